#include "core/project/project_reader.h"

#include "core/estimation/system_curve.h"
#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/project/ansi_text.h"
#include "core/project/project_lines.h"
#include "core/setup/settings_keys.h"
#include "core/storage/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cmath>
#include <vector>

namespace wattmark {

namespace {

using namespace projectlines;

// Only the first characters of a line can matter: a longer line is read up to here and the rest
// passed over, so a file of one huge line needs no more memory than a short one.
constexpr qsizetype MaxLineKept = 1024;

class Reader
{
public:
    Reader(ParameterTable &table, int parameterCount, ReadMode mode, const ReaderQuestion &ask, FileRules rules)
        : m_table(table)
        , m_parameterCount(parameterCount)
        , m_mode(mode)
        , m_rules(rules)
        , m_ask(ask)
    {
        if (mode == ReadMode::Load)
            for (int tag = 1; tag <= MaxParameters; ++tag)
                if (ParameterRecord *record = table.find(tag))
                    m_records.push_back(record);
        m_values.resize(m_records.size());
    }

    // False once the user cancelled. `terminated`: the line ended with its line end, as every line
    // but a cut-off file's last does.
    bool line(const QByteArray &raw, bool terminated)
    {
        ++m_lineNumber;
        lineKey(raw, m_key);
        const QByteArray &key = m_key;
        m_anyText = m_anyText || !key.isEmpty();
        if (const Section header = headerSection(key, m_rules); header != Section::None) {
            m_section = header;
            m_dataSectionSeen = m_dataSectionSeen || header == Section::DataEnergySaver;
            m_infoSeen = m_infoSeen || header == Section::Info;
            return true;
        }
        // The rest of a value line is missing: what is there is not its value ("P005=A1-05=4" may
        // have been 45.0), so it is not read.
        if (!terminated && !key.isEmpty() && holdsValues(m_section)) {
            m_cutLine = m_lineNumber;
            return true;
        }
        switch (m_section) {
        case Section::Power:
            if (key == "KW" || key == "HP") {
                m_result.document.powerInKw = key == "KW";
                m_powerSeen = true;
            }
            break;
        case Section::CurrencyMode:
            if (key.size() == 1 && key[0] >= '0' && key[0] <= '3') {
                m_result.document.currencyMode = key[0] - '0';
                m_currencySeen = true;
            }
            break;
        case Section::CustomCurrency:
            if (!key.isEmpty()) {
                m_result.document.customCurrency = fromWindows1252(raw.left(CustomCurrencyKept));
                m_result.customCurrencySeen = true;
            }
            break;
        case Section::Application:
            if (key == "FAN" || key == "PUMP" || key == "COOLING TOWER") {
                m_result.document.applicationType = key == "FAN" ? 1 : key == "PUMP" ? 2 : 3;
                m_applicationSeen = true;
            }
            break;
        case Section::DataEnergySaver:
            return parameter(key);
        case Section::Info:
            if (m_result.infoLineCount < InfoLinesKept) {
                if (m_result.infoLineCount < ProjectTextCount)
                    m_result.document.texts[m_result.infoLineCount]
                        = fromWindows1252(raw.left(80).left(InfoLineLength));
                ++m_result.infoLineCount;
            }
            break;
        case Section::SystemCurve:
            return systemCurve(key);
        case Section::MeasuredSource:
            readMeasuredSourceLine(raw, m_result.document.measuredSource);
            break;
        case Section::Sensitivity:
            return sensitivity(key);
        case Section::FileInfo:
        case Section::None:
            break;
        }
        return true;
    }

    ProjectReadResult finish()
    {
        // An empty file lacks everything: one message says so, rather than three.
        if (!m_anyText) {
            m_ask(ReaderMessage {ReaderMessage::FileEmpty,
                                 QCoreApplication::translate("TTranslationForm", "The file is empty.", "file empty"), 0,
                                 false});
            return m_result;
        }
        if (!m_applicationSeen)
            m_ask(ReaderMessage {
                ReaderMessage::ApplicationMissing,
                QCoreApplication::translate("TTranslationForm",
                                            "Application Information is Missing! Unable to load this file.", "IDS_25"),
                0, false});
        if (!m_powerSeen)
            m_ask(ReaderMessage {
                ReaderMessage::PowerMissing,
                QCoreApplication::translate("TTranslationForm",
                                            "Power Mode Information is Missing! Unable to load this file.", "IDS_26"),
                0, false});
        if (!m_currencySeen)
            m_ask(ReaderMessage {ReaderMessage::CurrencyMissing,
                                 QCoreApplication::translate("TTranslationForm",
                                                             "Currency Mode Information is Missing! Unable to load "
                                                             "this file.",
                                                             "IDS_27"),
                                 0, false});
        m_result.accepted = m_applicationSeen && m_powerSeen && m_currencySeen;
        if (!m_result.accepted)
            return m_result;
        m_result.incomplete = incompleteText(m_cutLine, m_dataSectionSeen, m_inputsSeen, m_infoSeen);
        if (!m_result.incomplete.isEmpty())
            m_result.accepted = m_ask(ReaderMessage {ReaderMessage::Incomplete, m_result.incomplete, m_cutLine, true});
        return m_result;
    }

    // The values of the parameter lines, stored only once the whole file has been accepted. An
    // input the file lacks takes a new project's value.
    void storeValues()
    {
        for (std::size_t index = 0; index < m_records.size(); ++index)
            if (m_values[index])
                m_records[index]->value = *m_values[index];
        if (m_result.incomplete.isEmpty())
            return;
        for (ParameterRecord *record : m_records)
            if (isInput(*record) && !m_inputsSeen[record->listNumber])
                m_table.resetToDefault(record->tag);
    }

    ProjectReadResult cancelled() const
    {
        ProjectReadResult result = m_result;
        result.accepted = false;
        return result;
    }

private:
    bool question(ReaderMessage::Kind kind, const QString &text) { return m_ask({kind, text, m_lineNumber, true}); }

    static bool isInput(const ParameterRecord &record)
    {
        return record.groupCode[0] == 'A' && record.groupCode[1] == '1' && record.listNumber >= 1
            && record.listNumber <= ProjectInputCount;
    }

    // A line of parameter A1-nn that the file has, readable or not (a bad line is not a missing one).
    void seen(const ParameterLine &line)
    {
        if (line.group[0] == 'A' && line.group[1] == '1' && line.listNumber >= 1
            && line.listNumber <= ProjectInputCount)
            m_inputsSeen[std::size_t(line.listNumber)] = true;
    }

    bool parameter(const QByteArray &key)
    {
        if (key.isEmpty())
            return true;
        ParameterLine line;
        const LineShape shape = parseParameterLine(key, line);
        if (shape != LineShape::Ignored)
            seen(line);
        switch (shape) {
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
        if (line.tag > m_parameterCount)
            return question(
                ReaderMessage::TagOutOfRange,
                QCoreApplication::translate("TTranslationForm", "Line/Parameter # out of range !", "IDS_16"));

        const auto name = [&line] {
            return QCoreApplication::translate("TTranslationForm", "Parameter ", "IDS_12")
                + QLatin1String(line.group.data(), 2) + u'-' + QLatin1String(line.list.data(), 2);
        };
        bool matched = false;
        for (std::size_t index = 0; index < m_records.size(); ++index) {
            ParameterRecord *record = m_records[index];
            if (record->listNumber != line.listNumber || record->groupCode[0] != line.group[0]
                || record->groupCode[1] != line.group[1])
                continue;
            matched = true;
            // Compared in the precision the value is kept in: the writer's "0.2" for a minimum of
            // 0.2f is the minimum itself, not a hair below it.
            const float value = toSingle(line.value);
            if (value < record->minimum || value > record->maximum) {
                if (!question(ReaderMessage::ValueOutOfRange,
                              name() + QCoreApplication::translate("TTranslationForm", " out of range !", "IDS_13")))
                    return false;
                continue;
            }
            // A later line for the same entry overrides an earlier one.
            m_values[index] = value;
        }
        if (!matched)
            return question(ReaderMessage::NoMatch,
                            name() + QCoreApplication::translate("TTranslationForm", " does not match !", "IDS_15"));
        return true;
    }

    // A line "KEY=value" of the system curve section. Unknown keys and lines without "=" are
    // passed over; a value that is not a number is a line error. The load pass brings a value out
    // of its range into it, as the System Data page's box does with a typed one, and asks whether
    // to go on with that value.
    bool systemCurve(const QByteArray &key)
    {
        const qsizetype equals = key.indexOf('=');
        if (equals < 0)
            return true;
        const QByteArray name = key.left(equals).trimmed();
        const bool staticHead = name == StaticHeadKey;
        if (!staticHead && name != MinimumSpeedKey)
            return true;
        const QByteArray valueText = key.mid(equals + 1).trimmed();
        const ParsedNumber<double> value = parsePlainNumber(valueText);
        if (!value.ok || valueText.isEmpty() || !std::isfinite(value.value))
            return question(ReaderMessage::LineError,
                            QCoreApplication::translate("TTranslationForm", "Error in line : ", "IDS_21")
                                + QString::number(m_lineNumber) + QStringLiteral(" !"));
        if (m_mode == ReadMode::Check)
            return true;
        const double used
            = clampedPercent(value.value, staticHead ? StaticHeadMaximumPercent : MinimumSpeedMaximumPercent);
        if (used != value.value
            && !question(ReaderMessage::ValueOutOfRange, systemCurveOutOfRange(staticHead, value.value, used)))
            return false;
        (staticHead ? m_result.document.staticHeadPercent : m_result.document.minimumSpeedPercent) = used;
        return true;
    }

    // A line "KEY=value" of the sensitivity section: a value that is not a number is a line error.
    bool sensitivity(const QByteArray &key)
    {
        SensitivityOverrides read = m_result.document.sensitivity;
        if (readSensitivityLine(key, read) == SensitivityLine::NotANumber)
            return question(ReaderMessage::LineError,
                            QCoreApplication::translate("TTranslationForm", "Error in line : ", "IDS_21")
                                + QString::number(m_lineNumber) + QStringLiteral(" !"));
        if (m_mode == ReadMode::Load)
            m_result.document.sensitivity = read;
        return true;
    }

    ParameterTable &m_table;
    std::vector<ParameterRecord *> m_records; // the registered entries, in tag order
    int m_parameterCount;
    ReadMode m_mode;
    FileRules m_rules;
    const ReaderQuestion &m_ask;
    Section m_section {Section::None};
    bool m_applicationSeen {false};
    bool m_powerSeen {false};
    bool m_currencySeen {false};
    bool m_anyText {false}; // a line that is not blank
    bool m_dataSectionSeen {false};
    bool m_infoSeen {false};
    std::bitset<ProjectInputCount + 1> m_inputsSeen; // by list number
    int m_cutLine {0}; // the last line, when it is a value line without its line end
    int m_lineNumber {0};
    QByteArray m_key;
    // The value each entry of m_records gets from the file, once it is accepted. One per entry,
    // however many lines the file has.
    std::vector<std::optional<float>> m_values;
    ProjectReadResult m_result;
};

// Splits a byte stream into lines ending in CR LF, LF or CR, keeping at most MaxLineKept bytes of
// each. A CR LF split across two chunks is one line end.
class LineSplitter
{
public:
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
            if (end < size && !m_pending) {
                // The whole line lies in this chunk: handed on where it is.
                m_afterCr = data[end] == '\r';
                if (!onLine(QByteArray::fromRawData(data + index, std::min(end - index, MaxLineKept)), true))
                    return false;
                index = end + 1;
                continue;
            }
            const qsizetype room = MaxLineKept - m_line.size();
            if (room > 0)
                m_line.append(data + index, std::min(room, end - index));
            m_pending = m_pending || end > index;
            if (end == size)
                break;
            m_afterCr = data[end] == '\r';
            index = end + 1;
            if (!endLine(onLine, true))
                return false;
        }
        return true;
    }

    // The last line, when the data did not end with a line end.
    template<typename OnLine> bool finish(OnLine &&onLine) { return !m_pending || endLine(onLine, false); }

private:
    template<typename OnLine> bool endLine(OnLine &onLine, bool terminated)
    {
        const bool goOn = onLine(m_line, terminated);
        m_line.truncate(0);
        m_pending = false;
        return goOn;
    }

    QByteArray m_line;
    bool m_pending {false};
    bool m_afterCr {false};
};

ProjectReadResult readWith(const std::function<Done<FileFailure>(LineSplitter &, Reader &, bool &)> &source,
                           ParameterTable &table, int parameterCount, ReadMode mode, const ReaderQuestion &ask,
                           FileRules rules)
{
    Reader reader(table, parameterCount, mode, ask, rules);
    LineSplitter splitter;
    bool cancelled = false;
    if (Done<FileFailure> opened = source(splitter, reader, cancelled); !opened) {
        ProjectReadResult failed;
        failed.opened = std::move(opened);
        return failed;
    }
    if (cancelled)
        return reader.cancelled();
    ProjectReadResult result = reader.finish();
    if (result.accepted) {
        reader.storeValues();
        // The measured source holds only while the duty cycle is the one the log gave.
        if (mode == ReadMode::Load)
            result.document.measuredSource
                = checkedMeasuredSource(result.document.measuredSource, tableDutyPercents(table));
    }
    return result;
}

} // namespace

ProjectReadResult readProjectBytes(const QByteArray &bytes, ParameterTable &table, int parameterCount, ReadMode mode,
                                   const ReaderQuestion &ask, FileRules rules)
{
    return readWith(
        [&bytes](LineSplitter &splitter, Reader &reader, bool &cancelled) -> Done<FileFailure> {
            auto onLine = [&reader](const QByteArray &line, bool terminated) {
                return reader.line(line, terminated);
            };
            cancelled = !splitter.feed(bytes.constData(), bytes.size(), onLine) || !splitter.finish(onLine);
            return {};
        },
        table, parameterCount, mode, ask, rules);
}

namespace {

// Opens a project file for reading. Only a regular file is opened: a folder has no lines, and a
// pipe or a device could make the program wait for ever.
Done<FileFailure> openRegularFile(const QString &path, QFile &file)
{
    const QFileInfo info(path);
    if (info.exists() && info.isDir())
        return Unexpected(FileFailure::fromErrno(path, EISDIR));
    if (info.exists() && !info.isFile())
        return Unexpected(FileFailure::fromErrno(path, EINVAL));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(FileFailure::fromDevice(file, path));
    return {};
}

} // namespace

ProjectReadResult readProjectFile(const QString &path, ParameterTable &table, int parameterCount, ReadMode mode,
                                  const ReaderQuestion &ask, FileRules rules)
{
    return readWith(
        [&path](LineSplitter &splitter, Reader &reader, bool &cancelled) -> Done<FileFailure> {
            QFile file;
            if (Done<FileFailure> opened = openRegularFile(path, file); !opened)
                return opened;
            auto onLine = [&reader](const QByteArray &line, bool terminated) {
                return reader.line(line, terminated);
            };
            QByteArray chunk(std::clamp<qint64>(file.size() + 1, 4096, 64 * 1024), Qt::Uninitialized);
            for (;;) {
                const qint64 read = file.read(chunk.data(), chunk.size());
                if (read < 0)
                    return Unexpected(FileFailure::fromDevice(file, path));
                if (read == 0)
                    break;
                if (!splitter.feed(chunk.constData(), read, onLine)) {
                    cancelled = true;
                    return {};
                }
            }
            cancelled = !splitter.finish(onLine);
            return {};
        },
        table, parameterCount, mode, ask, rules);
}

ProjectReadResult checkAndLoadProject(const ProjectReadPass &read, ParameterTable &check, ParameterTable &working,
                                      const ReaderQuestion &ask)
{
    // Per kind: the questions the check pass asked, and those the load pass has passed over.
    std::array<qint64, ReaderMessage::Incomplete + 1> asked {};
    std::array<qint64, ReaderMessage::Incomplete + 1> passedOver {};
    const ProjectReadResult checked = read(check, ReadMode::Check, [&](const ReaderMessage &message) {
        if (message.offersCancel)
            ++asked[message.kind];
        return ask(message);
    });
    if (!checked.accepted)
        return checked;
    return read(working, ReadMode::Load, [&](const ReaderMessage &message) {
        if (message.offersCancel && passedOver[message.kind] < asked[message.kind]) {
            ++passedOver[message.kind];
            return true;
        }
        return ask(message);
    });
}

SmallFile readSmallFile(const QString &path, qint64 maxSize)
{
    SmallFile result;
    QFile file;
    result.opened = openRegularFile(path, file);
    if (!result.opened)
        return result;
    if (file.size() > maxSize) {
        result.tooLarge = true;
        return result;
    }
    result.bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        result.opened = Unexpected(FileFailure::fromDevice(file, path));
    else if (result.bytes.size() > maxSize)
        result.tooLarge = true;
    return result;
}

Done<SettingsProblem> applyProjectFile(const ProjectReadResult &read, ProgramSetup &setup, SetupForm &form,
                                       SettingsStore *store)
{
    const ProjectDocument &document = read.document;
    for (int custom = 0; custom < 2; ++custom) {
        setup.customTitles[custom] = document.texts[10 + custom].left(CustomTitleKept);
        form.customTitles[custom] = setup.customTitles[custom];
    }
    if (read.customCurrencySeen)
        setup.customCurrencyCode = document.customCurrency.left(CustomCurrencyKept);
    setup.setCurrency(document.currencyMode, setup.customCurrencyCode);
    form.checkCurrency(setup.currencyMode);
    if (setup.currencyMode == 3)
        form.customCurrency = setup.customCurrencyCode;
    setup.powerInKw = document.powerInKw;
    form.kwChecked = document.powerInKw;

    if (!store)
        return {};
    SettingsSession session(*store);
    writeFlag(*store, keys::Program, keys::PowerInKw, setup.powerInKw);
    store->setValue(keys::Program, keys::CurrencyMode, QString::number(setup.currencyMode));
    store->setValue(keys::Program, keys::CustomCurrency, setup.customCurrencyCode);
    return session.close();
}

} // namespace wattmark
