/*
 * Reads and writes the project file. Writing builds every line as text in encodeProjectFile,
 * encodes it to Windows-1252 and hands the bytes to saveFileAtomically. Reading passes the bytes,
 * from memory or from a file in chunks, through LineSplitter, which hands each line to Reader.
 * Reader tracks the current section, loads parameter lines into the records it gathered and asks
 * the caller through ReaderQuestion at each doubtful line; a false answer stops the read. readWith
 * loads into a copy of the table and swaps it in only when the file is accepted, and
 * applyProjectFile then carries the read settings into the setup, the form and, when given, the
 * settings store.
 */
#include "project/project_file.h"

#include "numbers/locale_parse.h"
#include "numbers/number_format.h"
#include "project/ansi_text.h"
#include "setup/settings_store.h"
#include "state/program_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace wattmark {

const std::array<const char *, ProjectTextCount> ProjectTextFields {
    "PREPFOR", "Titlefor", "Companyfor", "AddressFor",  "ZipFor",       "CountryFor",
    "Telfor",  "Faxfor",   "EmailFor",   "PROJECTNAME", "CustomTitle1", "CustomTitle2"};

namespace {

// ---- writing

int fileDecimals(float resolution)
{
    // The resolution is compared exactly: 10 gives 1 decimal and 1000 gives 3, while any other
    // value, such as 5 or 10000, gives 4.
    if (resolution == 1)
        return 0;
    if (resolution == 10)
        return 1;
    if (resolution == 100)
        return 2;
    if (resolution == 1000)
        return 3;
    return 4;
}

// Pads to two digits: 5 becomes "05", and 12 stays "12".
QString twoDigits(int number)
{
    return number < 10 ? u'0' + QString::number(number) : QString::number(number);
}

// ---- reading

enum class Section { None, DataEnergySaver, Application, FileInfo, Info, Power, CurrencyMode, CustomCurrency };

// Only the first characters of a line can matter: a longer line is read up to here and the rest
// passed over, so a file of one huge line needs no more memory than a short one.
constexpr qsizetype MaxLineKept = 1024;

// Matches only the seven headers of the format, on a key already trimmed and upper-cased by
// lineKey, so "  [power] " is found as Section::Power.
Section headerSection(const QString &key)
{
    static const std::array<std::pair<const char *, Section>, 7> headers {{
        {"[DATA ENERGY SAVER]", Section::DataEnergySaver},
        {"[APPLICATION]", Section::Application},
        {"[FILE INFO]", Section::FileInfo},
        {"[INFO]", Section::Info},
        {"[POWER]", Section::Power},
        {"[CURRENCY MODE]", Section::CurrencyMode},
        {"[CUSTOM CURRENCY]", Section::CustomCurrency},
    }};
    for (const auto &[header, section] : headers)
        if (key == QLatin1String(header))
            return section;
    return Section::None;
}

// Blanks and control characters off both ends, letters a-z upper case.
QString lineKey(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    // Every character up to U+0020 counts as blank, so tabs, CR and NUL are trimmed too; only
    // ASCII a-z is upper-cased, so accented letters stay as written.
    while (begin < end && line[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && line[end - 1].unicode() <= u' ')
        --end;
    QString key = line.mid(begin, end - begin);
    for (QChar &character : key)
        if (character >= u'a' && character <= u'z')
            character = QChar(character.unicode() - u'a' + u'A');
    return key;
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// One parsed parameter line: the tag before the first separator, the two group characters, the
// list number and the value.
struct ParameterLine
{
    int tag {0};
    QString group;
    QString list; // the two list-number characters as written
    int listNumber {0};
    double value {0};
};

enum class LineShape { Ignored, Error, Valid };

// Sorts a key into three shapes. A key shorter than 12 characters, or without "A1-" and two digits
// at positions 5 to 9, is Ignored; a key shaped like a parameter line but malformed is an Error;
// the rest are Valid. For "P005=A1-05=150.0;" the tag is 5, the list "05" and the value 150.0. The
// character at position 10 is not checked.
LineShape parseParameterLine(const QString &key, ParameterLine &line)
{
    if (key.size() < 12 || key[0] != u'P' || key[5] != u'A' || key[6] != u'1' || key[7] != u'-' || !isDigit(key[8])
        || !isDigit(key[9]))
        return LineShape::Ignored;
    line.group = key.mid(5, 2);
    line.list = key.mid(8, 2);
    line.listNumber = line.list.toInt();

    QString tagText;
    bool separated = false;
    // The tag is the digits at positions 1 to 4 up to the first ',', ':' or '='. Any other
    // character there is an Error, and so is a key with no separator, as in "P1234A1-05".
    for (qsizetype index = 1; index <= 4 && !separated; ++index) {
        const QChar character = key[index];
        if (character == u',' || character == u':' || character == u'=')
            separated = true;
        else if (isDigit(character))
            tagText += character;
        else
            return LineShape::Error;
    }
    if (!separated)
        return LineShape::Error;

    QString valueText;
    bool ended = false;
    // The value must end with ';' within positions 11 to 19, so it has at most nine characters,
    // all digits, '-' or '.'; their order is left to parsePlainNumber.
    for (qsizetype index = 11; index <= 19 && index < key.size(); ++index) {
        const QChar character = key[index];
        if (character == u';') {
            ended = true;
            break;
        }
        if (character != u'-' && character != u'.' && !isDigit(character))
            return LineShape::Error;
        valueText += character;
    }
    if (!ended || valueText.isEmpty())
        return LineShape::Error;

    // A tag with no digits or only zeros, such as "P=" or "P000=", is an Error.
    line.tag = tagText.toInt();
    if (line.tag == 0)
        return LineShape::Error;
    line.value = parsePlainNumber(valueText).value;
    return LineShape::Valid;
}

// Holds the state of one read: the current section, which of the three required sections were
// seen, the line count for messages and the result being built. line() takes each line in order,
// and finish() or cancelled() closes the read.
class Reader
{
public:
    Reader(ParameterTable &table, int parameterCount, ReadMode mode, const ReaderQuestion &ask)
        : m_parameterCount(parameterCount)
        , m_mode(mode)
        , m_ask(ask)
    {
        // Only a load matches values, so a check keeps no records and never changes the table. The
        // pointers point into the table given, which must outlive the reader.
        if (mode == ReadMode::Load)
            for (int tag = 1; tag <= MaxParameters; ++tag)
                if (ParameterRecord *record = table.find(tag))
                    m_records.push_back(record);
    }

    // False once the user cancelled.
    bool line(const QString &raw)
    {
        // Every line is counted, blank ones too, so the number in a message is the line's place in
        // the file.
        ++m_lineNumber;
        const QString key = lineKey(raw);
        // A line with any other bracketed header, "[SYSTEM CURVE]" included, is not a header here
        // and is handled as an ordinary line of the current section.
        if (const Section header = headerSection(key); header != Section::None) {
            m_section = header;
            return true;
        }
        switch (m_section) {
        case Section::Power:
            if (key == u"KW" || key == u"HP") {
                m_result.document.powerInKw = key == u"KW";
                m_powerSeen = true;
            }
            break;
        case Section::CurrencyMode:
            // Only a single digit from 0 to 3 is taken; anything else leaves the mode unseen,
            // which finish() reports.
            if (key.size() == 1 && key[0] >= u'0' && key[0] <= u'3') {
                m_result.document.currencyMode = key[0].unicode() - u'0';
                m_currencySeen = true;
            }
            break;
        case Section::CustomCurrency:
            if (!key.isEmpty()) {
                // The raw line is kept, blanks included, up to CustomCurrencyKept characters; the
                // key only decides whether the line is empty.
                m_result.document.customCurrency = raw.left(CustomCurrencyKept);
                m_result.customCurrencySeen = true;
            }
            break;
        case Section::Application:
            // COOLING TOWER gives 3; a line with any other word is passed over.
            if (key == u"FAN" || key == u"PUMP" || key == u"COOLING TOWER") {
                m_result.document.applicationType = key == u"FAN" ? 1 : key == u"PUMP" ? 2 : 3;
                m_applicationSeen = true;
            }
            break;
        case Section::DataEnergySaver:
            return parameter(key);
        case Section::Info:
            // The first InfoLinesKept lines after [INFO], blank ones included, are counted. The
            // first ProjectTextCount of them become the texts, each cut to InfoLineLength
            // characters, and every later line is passed over.
            if (m_result.infoLineCount < InfoLinesKept) {
                if (m_result.infoLineCount < ProjectTextCount)
                    m_result.document.texts[m_result.infoLineCount] = raw.left(80).left(InfoLineLength);
                ++m_result.infoLineCount;
            }
            break;
        case Section::FileInfo:
        case Section::None:
            break;
        }
        return true;
    }

    // Each of the three sections left unseen gets its own message, with no line number and not as
    // a question, so its answer is not used. The file is accepted only when all three were seen.
    ProjectReadResult finish()
    {
        const std::array<std::tuple<bool, ReaderMessage::Kind, QString>, 3> required {{
            {m_applicationSeen, ReaderMessage::ApplicationMissing,
             QCoreApplication::translate("TTranslationForm",
                                         "Application Information is Missing! Unable to load this file.", "IDS_25")},
            {m_powerSeen, ReaderMessage::PowerMissing,
             QCoreApplication::translate("TTranslationForm",
                                         "Power Mode Information is Missing! Unable to load this file.", "IDS_26")},
            {m_currencySeen, ReaderMessage::CurrencyMissing,
             QCoreApplication::translate("TTranslationForm",
                                         "Currency Mode Information is Missing! Unable to load this file.", "IDS_27")},
        }};
        bool complete = true;
        for (const auto &[seen, kind, text] : required) {
            if (!seen) {
                m_ask(ReaderMessage {kind, text, 0, false});
                complete = false;
            }
        }
        m_result.accepted = complete;
        return m_result;
    }

    // The result so far, never accepted, so readWith leaves the table as it was.
    ProjectReadResult cancelled() const
    {
        ProjectReadResult result = m_result;
        result.accepted = false;
        return result;
    }

private:
    // Asks a question tied to the current line; true goes on past the line, and false cancels the
    // read.
    bool question(ReaderMessage::Kind kind, const QString &text) { return m_ask({kind, text, m_lineNumber, true}); }

    // Handles one line of [DATA ENERGY SAVER]. A check stops once the line's shape is valid. A
    // load also requires the tag to be within parameterCount and then matches records by group and
    // list number, not by tag.
    bool parameter(const QString &key)
    {
        if (key.isEmpty())
            return true;
        ParameterLine line;
        switch (parseParameterLine(key, line)) {
        case LineShape::Ignored:
            return true;
        case LineShape::Error:
            return question(ReaderMessage::LineError,
                            QCoreApplication::translate("TTranslationForm", "Error in line : ", "IDS_21")
                                + QString::number(m_lineNumber) + QStringLiteral(" !"));
        case LineShape::Valid:
            break;
        }
        if (m_mode == ReadMode::Check)
            return true;
        // A tag above parameterCount is never loaded, whatever the answer.
        if (line.tag > m_parameterCount)
            return question(
                ReaderMessage::TagOutOfRange,
                QCoreApplication::translate("TTranslationForm", "Line/Parameter # out of range !", "IDS_16"));

        const QString name
            = QCoreApplication::translate("TTranslationForm", "Parameter ", "IDS_12") + line.group + u'-' + line.list;
        bool matched = false;
        // Every record with the same group and list number takes the value, so a later line for
        // the same parameter overwrites an earlier one.
        for (ParameterRecord *record : m_records) {
            if (record->listNumber != line.listNumber || record->groupCode[0] != line.group[0]
                || record->groupCode[1] != line.group[1])
                continue;
            matched = true;
            // A value outside the record's limits leaves that record as it was. Going on moves to
            // the next record, and cancelling ends the read.
            if (line.value < record->minimum || line.value > record->maximum) {
                if (!question(ReaderMessage::ValueOutOfRange,
                              name + QCoreApplication::translate("TTranslationForm", " out of range !", "IDS_13")))
                    return false;
                continue;
            }
            record->value = toSingle(line.value);
        }
        if (!matched)
            return question(ReaderMessage::NoMatch,
                            name + QCoreApplication::translate("TTranslationForm", " does not match !", "IDS_15"));
        return true;
    }

    std::vector<ParameterRecord *> m_records; // the registered entries, in tag order
    int m_parameterCount;
    ReadMode m_mode;
    // Held by reference: the caller's ReaderQuestion must outlive the reader.
    const ReaderQuestion &m_ask;
    Section m_section {Section::None};
    bool m_applicationSeen {false};
    bool m_powerSeen {false};
    bool m_currencySeen {false};
    int m_lineNumber {0};
    ProjectReadResult m_result;
};

// Splits a byte stream into lines ending in CR LF, LF or CR, keeping at most MaxLineKept bytes of
// each. A CR LF split across two chunks is one line end.
class LineSplitter
{
public:
    // Passes each complete line to onLine and returns false as soon as onLine does. Fed "A\r" and
    // then "\nB", it gives "A" at the CR, skips the LF that opens the second chunk, and keeps "B"
    // for finish().
    template<typename OnLine> bool feed(const char *data, qsizetype size, OnLine &&onLine)
    {
        qsizetype index = 0;
        while (index < size) {
            if (m_afterCr) {
                m_afterCr = false;
                if (data[index] == '\n') {
                    ++index;
                    continue;
                }
            }
            qsizetype end = index;
            while (end < size && data[end] != '\r' && data[end] != '\n')
                ++end;
            // Once the line holds MaxLineKept bytes the rest is dropped, but the scan still goes
            // on to the line end.
            const qsizetype room = MaxLineKept - m_line.size();
            if (room > 0)
                m_line.append(data + index, std::min(room, end - index));
            // m_pending records that the line has bytes, kept or dropped, so finish() knows
            // whether a last line is open. An empty line between two line ends is still passed on,
            // which keeps the line numbers right.
            m_pending = m_pending || end > index;
            // No line end in this chunk: the line continues in the next one.
            if (end == size)
                break;
            // A CR at the very end of a chunk leaves m_afterCr set, so an LF opening the next
            // chunk is not taken as a second line end.
            m_afterCr = data[end] == '\r';
            index = end + 1;
            if (!endLine(onLine))
                return false;
        }
        return true;
    }

    // The last line, when the data did not end with a line end.
    template<typename OnLine> bool finish(OnLine &&onLine) { return !m_pending || endLine(onLine); }

private:
    template<typename OnLine> bool endLine(OnLine &onLine)
    {
        // The bytes of a line are decoded from Windows-1252 only here, once per line.
        const bool goOn = onLine(fromWindows1252(m_line));
        m_line.truncate(0);
        m_pending = false;
        return goOn;
    }

    QByteArray m_line;
    bool m_pending {false};
    bool m_afterCr {false};
};

// Runs one read. `source` feeds the splitter and sets `cancelled` when the reader stops. When the
// data cannot be read it returns a system error, and the result then holds only that error.
ProjectReadResult readWith(const std::function<std::optional<SystemError>(LineSplitter &, Reader &, bool &)> &source,
                           ParameterTable &table, int parameterCount, ReadMode mode, const ReaderQuestion &ask)
{
    // Values are loaded into a copy that takes the table's place only when the file is accepted.
    std::optional<ParameterTable> loaded;
    // A check reads into the table itself; Reader never writes to it in that mode.
    if (mode == ReadMode::Load)
        loaded = table;
    Reader reader(loaded ? *loaded : table, parameterCount, mode, ask);
    LineSplitter splitter;
    bool cancelled = false;
    if (const auto error = source(splitter, reader, cancelled)) {
        ProjectReadResult failed;
        failed.systemError = error;
        return failed;
    }
    if (cancelled)
        return reader.cancelled();
    ProjectReadResult result = reader.finish();
    // The copy replaces the table only on an accepted load, so a read error, a cancel or a missing
    // section leaves the table unchanged.
    if (result.accepted && loaded)
        table = std::move(*loaded);
    return result;
}

// QFileDevice::NoError is 0. A failure that carries no error code still yields code 1, so the code
// returned is never 0.
SystemError fileError(const QFileDevice &file)
{
    return SystemError {static_cast<int>(file.error()) == 0 ? 1 : static_cast<int>(file.error()), file.errorString()};
}

} // namespace

// Builds the file line of one record. It holds the tag padded to three digits, "=", the two group
// characters, "-", the list number in two digits and "=". Then come the value with the decimals
// its resolution gives in a field of 15, the unit padded to 7, and the description. Tag 5 of group
// A1, list 5, begins "P005=A1-05=".
QString parameterLine(const ParameterRecord &record)
{
    const QString prefix = record.tag < 10 ? QStringLiteral("P00")
        : record.tag < 100                 ? QStringLiteral("P0")
                                           : QStringLiteral("P");
    return prefix + QString::number(record.tag) + u'=' + QString::fromLatin1(record.groupCode.data(), 2) + u'-'
        + twoDigits(record.listNumber) + u'='
        + FormatFileField(fileDecimals(record.resolution), 15, static_cast<double>(record.value))
        + PadRight(record.unit, 7) + record.description;
}

EncodedProjectFile encodeProjectFile(const ProjectDocument &document, const ParameterTable &table, int parameterCount,
                                     const QDate &date)
{
    QStringList lines;
    // Each section is its header, a blank line, one content line and another blank line.
    auto section = [&lines](const char *header, const QString &content) {
        lines << QLatin1String(header) << QString() << content << QString();
    };
    lines << QStringLiteral("[FILE INFO]") << QString()
          << QStringLiteral("FILE TYPE  : ") + FileTypeId + u' ' + ProgramVersion
          << QStringLiteral("DATE       : ") + QLocale::system().toString(date, QLocale::ShortFormat) << QString();
    // Only type 2 is written as PUMP; every other type, 3 included, is written as FAN.
    section("[APPLICATION]", document.applicationType == 2 ? QStringLiteral("PUMP") : QStringLiteral("FAN"));
    section("[POWER]", document.powerInKw ? QStringLiteral("KW") : QStringLiteral("HP"));
    section("[CURRENCY MODE]", QString::number(document.currencyMode));
    section("[CUSTOM CURRENCY]", document.customCurrency.left(CustomCurrencyKept));
    lines << QStringLiteral("[DATA ENERGY SAVER]") << QString();
    // Tags without a record are skipped, so the lines stay in tag order.
    for (int tag = 1; tag <= parameterCount; ++tag)
        if (const ParameterRecord *record = table.find(tag))
            lines << parameterLine(*record);
    lines << QString() << QStringLiteral("[INFO]");

    EncodedProjectFile file;
    bool customCurrencyLossy = false;
    // One flag serves every line before the texts; a character lost on any of them is reported
    // under CURRCUSTOM.
    for (const QString &line : std::as_const(lines)) {
        file.bytes += toWindows1252(line, &customCurrencyLossy);
        file.bytes += "\r\n";
    }
    if (customCurrencyLossy)
        file.lossyFields << QStringLiteral("CURRCUSTOM");
    // The texts follow [INFO] with no blank line, because the reader takes the lines right after
    // that header as the texts, in this order.
    for (int text = 0; text < ProjectTextCount; ++text) {
        // A line break inside a text would shift every line after it.
        QString line = document.texts[text];
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        bool lossy = false;
        file.bytes += toWindows1252(line, &lossy);
        file.bytes += "\r\n";
        // A lossy text is reported by the object name of its field.
        if (lossy)
            file.lossyFields << QLatin1String(ProjectTextFields[text]);
    }
    return file;
}

// QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed or short
// write leaves any existing file as it was.
std::optional<SystemError> saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileError(file);
    // A short write counts as a failure; its error is taken before the write is cancelled.
    if (file.write(bytes) != bytes.size()) {
        const SystemError error = fileError(file);
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return fileError(file);
    return std::nullopt;
}

// Reads a project held in memory. The data is fed in one piece, and finish() is not called once
// feed() has cancelled.
ProjectReadResult readProjectBytes(const QByteArray &bytes, ParameterTable &table, int parameterCount, ReadMode mode,
                                   const ReaderQuestion &ask)
{
    return readWith(
        [&bytes](LineSplitter &splitter, Reader &reader, bool &cancelled) -> std::optional<SystemError> {
            auto onLine = [&reader](const QString &line) {
                return reader.line(line);
            };
            cancelled = !splitter.feed(bytes.constData(), bytes.size(), onLine) || !splitter.finish(onLine);
            return std::nullopt;
        },
        table, parameterCount, mode, ask);
}

ProjectReadResult readProjectFile(const QString &path, ParameterTable &table, int parameterCount, ReadMode mode,
                                  const ReaderQuestion &ask)
{
    return readWith(
        [&path](LineSplitter &splitter, Reader &reader, bool &cancelled) -> std::optional<SystemError> {
            // Only a regular file is opened: a folder has no lines, and a pipe or a device could
            // make the program wait for ever.
            const QFileInfo info(path);
            // A path that does not exist falls through to open(), which reports the error.
            if (info.exists() && info.isDir())
                return SystemError::fromErrno(EISDIR);
            if (info.exists() && !info.isFile())
                return SystemError::fromErrno(EINVAL);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return fileError(file);
            auto onLine = [&reader](const QString &line) {
                return reader.line(line);
            };
            // The buffer is one byte larger than the file, clamped between 4 KiB and 64 KiB. A
            // 2,000-byte file gets 4,096 bytes, a 10,000-byte one gets 10,001, and a large one
            // gets 65,536; a read of 0 bytes ends the loop.
            QByteArray chunk(std::clamp<qint64>(file.size() + 1, 4096, 64 * 1024), Qt::Uninitialized);
            for (;;) {
                const qint64 read = file.read(chunk.data(), chunk.size());
                if (read < 0)
                    return fileError(file);
                if (read == 0)
                    break;
                // A cancel stops reading at once, and the rest of the file is never read.
                if (!splitter.feed(chunk.constData(), read, onLine)) {
                    cancelled = true;
                    return std::nullopt;
                }
            }
            cancelled = !splitter.finish(onLine);
            return std::nullopt;
        },
        table, parameterCount, mode, ask);
}

// Carries a read project's settings into the setup and the form. When a store is given, it then
// saves power and currency under PROGRAM. Texts 10 and 11 are the two custom titles, cut to
// CustomTitleKept.
std::optional<SettingsProblem> applyProjectFile(const ProjectReadResult &read, ProgramSetup &setup, SetupForm &form,
                                                SettingsStore *store)
{
    const ProjectDocument &document = read.document;
    for (int custom = 0; custom < 2; ++custom) {
        setup.customTitles[custom] = document.texts[10 + custom].left(CustomTitleKept);
        form.customTitles[custom] = setup.customTitles[custom];
    }
    // The custom currency changes only when the file had a non-empty line for it; otherwise the
    // setup's code is kept and used with the file's mode.
    if (read.customCurrencySeen)
        setup.customCurrencyCode = document.customCurrency.left(CustomCurrencyKept);
    setup.setCurrency(document.currencyMode, setup.customCurrencyCode);
    form.checkCurrency(setup.currencyMode);
    // The form shows the custom code only in mode 3.
    if (setup.currencyMode == 3)
        form.customCurrency = setup.customCurrencyCode;
    setup.powerInKw = document.powerInKw;
    form.kwChecked = document.powerInKw;

    // Without a store the changes stay in memory, and nothing can fail.
    if (!store)
        return std::nullopt;
    // The three values are written within one session, whose close() reports any problem.
    SettingsSession session(*store);
    writeFlag(*store, QStringLiteral("PROGRAM"), QStringLiteral("PS"), setup.powerInKw);
    store->setValue(QStringLiteral("PROGRAM"), QStringLiteral("CS"), QString::number(setup.currencyMode));
    store->setValue(QStringLiteral("PROGRAM"), QStringLiteral("CC"), setup.customCurrencyCode);
    return session.close();
}

} // namespace wattmark
