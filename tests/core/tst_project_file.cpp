// Project files: the written layout, the round trip in both locales, the reader's sections,
// parameter lines and questions, the apply step, characters the code page cannot hold, files that
// cannot be read, and files that are not project files at all.

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/project/ansi_text.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/storage/file_write.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/exact_compare.h"
#include "support/reader_answers.h"
#include "support/registered_parameters.h"
#include "support/system_reason.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h> // mkfifo, where there are named pipes in the file system

using namespace wattmark;
using wattmark::testing::ReaderAnswers;

// These registrations let the QTest data columns below hold separators, message kinds and lists of
// kinds.
Q_DECLARE_METATYPE(wattmark::NumberSeparators)
Q_DECLARE_METATYPE(wattmark::ReaderMessage::Kind)
Q_DECLARE_METATYPE(QList<wattmark::ReaderMessage::Kind>)

namespace {

// A pump document in horsepower, with currency mode 3 and the custom symbol "kr". The texts
// include ö, ü, ß and an en dash, all of which Windows-1252 holds, plus two empty entries, so the
// info lines round-trip without loss.
ProjectDocument sampleDocument()
{
    ProjectDocument document;
    document.applicationType = 2;
    document.powerInKw = false;
    document.currencyMode = 3;
    document.customCurrency = QStringLiteral("kr");
    document.texts = {QStringLiteral("Jörg Müller"),    QStringLiteral("Dr."),
                      QStringLiteral("Stadtwerke Süd"), QStringLiteral("Hauptstraße 1"),
                      QStringLiteral("80331 München"),  QStringLiteral("Deutschland"),
                      QStringLiteral("+49 89 1234"),    QStringLiteral(""),
                      QStringLiteral("jm@example.de"),  QStringLiteral("Pumpe 7 – Kühlwasser"),
                      QStringLiteral("Bypass"),         QStringLiteral("")};
    return document;
}

// The date is fixed so the written bytes are the same on every run. The lossy-field list from
// encodeProjectFile is dropped here.
QByteArray writtenFile(const ParameterTable &table, const ProjectDocument &document = ProjectDocument {})
{
    return encodeProjectFile(document, table, RegisteredParameterCount, QDate(2026, 12, 12)).bytes;
}

} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void roundTrip_data();
    void roundTrip();
    void limitsReadBack_data();
    void limitsReadBack();
    void readerCases_data();
    void readerCases();
    void lineEnds_data();
    void lineEnds();
    void cancelRejectsTheFileAndKeepsTheTable_data();
    void cancelRejectsTheFileAndKeepsTheTable();
    void checkModeStoresNothing();
    void checkAndLoadAsksEachQuestionOnce_data();
    void checkAndLoadAsksEachQuestionOnce();
    void incompleteFiles_data();
    void incompleteFiles();
    void emptyFileIsToldOnce_data();
    void emptyFileIsToldOnce();
    void infoLines();
    void applyMakesTheFilesUnitsTheProgramsOwn();
    void charactersTheCodePageCannotHold();
    void filesThatCannotBeRead_data();
    void filesThatCannotBeRead();
    void filesThatAreNotProjectFiles();
};

void TestProjectFile::layout()
{
    ScopedNumberSeparators german(NumberSeparators::german());
    auto parameters = testing::registeredParameters();
    const QByteArray bytes = writtenFile(parameters->working, sampleDocument());
    // Every line, the last one included, ends in CR LF, and no two blank lines follow each other.
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.contains("\r\n\r\n\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    // Because the bytes end with a line end, split leaves one empty piece after it.
    QCOMPARE(lines.takeLast(), QByteArray());
    for (const QByteArray &line : lines)
        QVERIFY(line.endsWith('\r'));
    // Turns a 1-based file line number into that line's text without the trailing CR.
    auto line = [&](int number) {
        return QString::fromLatin1(lines[number - 1].chopped(1));
    };

    QCOMPARE(line(1), QStringLiteral("[FILE INFO]"));
    QCOMPARE(line(3), QStringLiteral("FILE TYPE  : QUENVAR ENERGY FILE 1.01.03"));
    QVERIFY(line(4).startsWith(QStringLiteral("DATE       : ")));
    QCOMPARE(line(6), QStringLiteral("[APPLICATION]"));
    QCOMPARE(line(8), QStringLiteral("PUMP"));
    QCOMPARE(line(12), QStringLiteral("HP"));
    QCOMPARE(line(16), QStringLiteral("3"));
    QCOMPARE(line(20), QStringLiteral("kr"));
    QCOMPARE(line(22), QStringLiteral("[DATA ENERGY SAVER]"));
    QCOMPARE(line(23), QString());
    // "P005=A1-05=150.0;" is 17 characters, and 16 blanks bring it to 33; the shorter
    // "P072=A1-72=0;" gets 20 blanks.
    QCOMPARE(line(24 + 4), QStringLiteral("P005=A1-05=150.0;") + QString(16, u' '));
    QCOMPARE(line(24 + 20), QStringLiteral("P021=A1-21=1.000;") + QString(16, u' '));
    QCOMPARE(line(24 + 71), QStringLiteral("P072=A1-72=0;") + QString(20, u' '));
    for (int tag = 1; tag <= RegisteredParameterCount; ++tag)
        QCOMPARE(line(23 + tag).size(), 33);
    QCOMPARE(line(96), QString());
    QCOMPARE(line(97), QStringLiteral("[INFO]"));
    // After [INFO] come exactly the document's texts, one per line.
    QCOMPARE(lines.size(), 97 + ProjectTextCount);
    QCOMPARE(fromWindows1252(lines[97].chopped(1)), QStringLiteral("Jörg Müller"));
    QCOMPARE(fromWindows1252(lines[106].chopped(1)), QStringLiteral("Pumpe 7 – Kühlwasser"));
}

// Writing under one set of separators and reading under another must give the same values, which
// the mixed rows check.
void TestProjectFile::roundTrip_data()
{
    QTest::addColumn<NumberSeparators>("writtenWith");
    QTest::addColumn<NumberSeparators>("readWith");
    QTest::newRow("english") << NumberSeparators::english() << NumberSeparators::english();
    QTest::newRow("german, read in english") << NumberSeparators::german() << NumberSeparators::english();
    QTest::newRow("english, read in german") << NumberSeparators::english() << NumberSeparators::german();
}

void TestProjectFile::roundTrip()
{
    QFETCH(NumberSeparators, writtenWith);
    QFETCH(NumberSeparators, readWith);

    auto written = testing::registeredParameters();
    ParameterTable &table = written->working;
    // The chosen values cover the different numbers of decimals the writer uses for different
    // parameters.
    table.setValue(4, 12.34f); // price, two decimals
    table.setValue(5, 7.5f); // motor power, one decimal
    table.setValue(9, 999999.0f); // drive cost, no decimals
    table.setValue(25, 0.7683f); // a curve value: written and read back with three decimals
    table.setValue(71, 1.0f);
    QByteArray bytes;
    {
        // These separators hold only inside this block, so the reading later runs under readWith
        // alone.
        ScopedNumberSeparators separators(writtenWith);
        bytes = writtenFile(table, sampleDocument());
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.QVX"));
    QVERIFY(writeFile(path, bytes));

    ScopedNumberSeparators separators(readWith);
    // Both modes must accept the file without a question and fill the document. Only Load stores
    // values, so the table is compared only in that mode.
    for (ReadMode mode : {ReadMode::Check, ReadMode::Load}) {
        // Each pass starts from a fresh table, so every tag must be stored by the read itself.
        auto read = testing::registeredParameters();
        ReaderAnswers answers;
        const ProjectReadResult result
            = readProjectFile(path, read->working, RegisteredParameterCount, mode, answers.question());
        QVERIFY(result.accepted);
        QVERIFY(answers.messages.isEmpty());
        QCOMPARE(result.document.texts, sampleDocument().texts);
        QCOMPARE(result.document.applicationType, 2);
        QCOMPARE(result.document.customCurrency, QStringLiteral("kr"));
        if (mode == ReadMode::Load) {
            // Values keep the decimals of their resolution: 0.7683 comes back as 0.768.
            for (int tag = 1; tag <= RegisteredParameterCount; ++tag) {
                const ParameterRecord *record = table.find(tag);
                // The expected value is the written value rounded to the record's decimals and
                // turned back into a float. For example, 0.7683 with three decimals becomes
                // "0.768" and is read as 0.768f.
                const float expected = toSingle(QString::number(record->value, 'f', record->decimals()).toDouble());
                COMPARE_EXACT(read->working.value(tag), expected);
            }
            COMPARE_EXACT(read->working.value(25), 0.768f);
        }
    }
}

void TestProjectFile::limitsReadBack_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("maximum");
    const auto parameters = testing::registeredParameters();
    // One row per tag and limit, named like "5 max".
    for (int tag = 1; tag <= RegisteredParameterCount; ++tag)
        for (bool maximum : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(tag).arg(maximum ? "max" : "min"))) << tag << maximum;
}

void TestProjectFile::limitsReadBack()
{
    QFETCH(int, tag);
    QFETCH(bool, maximum);

    // Every limit a box can be clamped to is written and read back as itself, without a message.
    auto written = testing::registeredParameters();
    const ParameterRecord *record = written->working.find(tag);
    QVERIFY(record);
    const float limit = maximum ? record->maximum : record->minimum;
    // The limit itself must be accepted as a value, or the row fails here.
    QVERIFY(written->working.setValue(tag, limit));
    const QByteArray bytes = writtenFile(written->working);

    // Neither mode may raise a question about an exact limit, and Load must read back the very
    // same float.
    for (ReadMode mode : {ReadMode::Check, ReadMode::Load}) {
        auto read = testing::registeredParameters();
        ReaderAnswers answers;
        const ProjectReadResult result
            = readProjectBytes(bytes, read->working, RegisteredParameterCount, mode, answers.question());
        QVERIFY(result.accepted);
        QCOMPARE(answers.messages.size(), 0);
        if (mode == ReadMode::Load)
            COMPARE_EXACT(read->working.value(tag), limit);
    }
}

void TestProjectFile::readerCases_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<ReaderMessage::Kind>>("messages");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<float>("motorPower");

    using K = ReaderMessage::Kind;
    QTest::newRow("unchanged") << QByteArray() << QByteArray() << true << QList<K> {} << "" << 150.0f;
    // Section headers and values are matched ignoring case and surrounding blanks.
    QTest::newRow("lower case, blanks around")
        << QByteArray("[POWER]\r\n\r\nKW") << QByteArray("  [power] \r\n\r\n kw ") << true << QList<K> {} << ""
        << 150.0f;
    // A currency mode of 4 counts as a missing currency section, and the file is refused.
    QTest::newRow("currency mode 4") << QByteArray("[CURRENCY MODE]\r\n\r\n0") << QByteArray("[CURRENCY MODE]\r\n\r\n4")
                                     << false << QList<K> {K::CurrencyMissing}
                                     << "Currency Mode Information is Missing! Unable to load this file." << 150.0f;
    // Both sections are reported, application first, each with its own question.
    QTest::newRow("no application, no power")
        << QByteArray("FAN\r\n\r\n[POWER]\r\n\r\nKW") << QByteArray("TRUCK\r\n\r\n[POWER]\r\n\r\nkWh") << false
        << QList<K> {K::ApplicationMissing, K::PowerMissing}
        << "Application Information is Missing! Unable to load this file." << 150.0f;
    // A value longer than the field is a line error, not a value that gets cut. The file is still
    // accepted and the old value is kept.
    QTest::newRow("nine-character value") << QByteArray("P005=A1-05=150.0;") << QByteArray("P005=A1-05=150.12345;")
                                          << true << QList<K> {K::LineError} << "Error in line : 28 !" << 150.0f;
    QTest::newRow("letter in the tag") << QByteArray("P005=A1-05") << QByteArray("P0x5=A1-05") << true
                                       << QList<K> {K::LineError} << "Error in line : 28 !" << 150.0f;
    QTest::newRow("tag 0") << QByteArray("P005=A1-05") << QByteArray("P000=A1-05") << true << QList<K> {K::LineError}
                           << "Error in line : 28 !" << 150.0f;
    // The line of another group is passed over: the file then lacks the motor's line.
    QTest::newRow("wrong shape is ignored")
        << QByteArray("P005=A1-05") << QByteArray("P005=B1-05") << true << QList<K> {K::Incomplete}
        << "The file is incomplete: it lacks the line of parameter A1-05." << 150.0f;
    // Tag 73 lies past the last registered tag.
    QTest::newRow("tag beyond the list") << QByteArray("P072=A1-72=0;") << QByteArray("P073=A1-73=1;") << true
                                         << QList<K> {K::TagOutOfRange} << "Line/Parameter # out of range !" << 150.0f;
    // A value outside the parameter's range is reported under the parameter's list number and is
    // not stored.
    QTest::newRow("motor power 6000") << QByteArray("P005=A1-05=150.0;") << QByteArray("P005=A1-05=6000;") << true
                                      << QList<K> {K::ValueOutOfRange} << "Parameter A1-05 out of range !" << 150.0f;
    // An unknown list number is reported, and the A1-05 line then counts as missing, which raises
    // a second question.
    QTest::newRow("list number nobody has")
        << QByteArray("P005=A1-05") << QByteArray("P005=A1-99") << true << QList<K> {K::NoMatch, K::Incomplete}
        << "Parameter A1-99 does not match !" << 150.0f;
    // Here the tag field is not three digits, yet the line is accepted and 75.5 is stored under
    // A1-05, unlike in the "P0x5" row.
    QTest::newRow("value read by list number")
        << QByteArray("P005=A1-05=150.0;") << QByteArray("P5:0=A1-05=75.5;") << true << QList<K> {} << "" << 75.5f;
    // A number with a second dot is read up to that dot and stored as 7.5, without a question.
    QTest::newRow("malformed number is read")
        << QByteArray("P005=A1-05=150.0;") << QByteArray("P005=A1-05=7.5.5;") << true << QList<K> {} << "" << 7.5f;
}

void TestProjectFile::readerCases()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, accepted);
    QFETCH(QList<ReaderMessage::Kind>, messages);
    QFETCH(QString, firstText);
    QFETCH(float, motorPower);

    auto parameters = testing::registeredParameters();
    QByteArray bytes = writtenFile(parameters->working);
    if (!from.isEmpty()) {
        QVERIFY(bytes.contains(from));
        bytes.replace(from, to);
    }
    ReaderAnswers answers;
    const ProjectReadResult result
        = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(answers.kinds(), messages);
    if (!messages.isEmpty())
        QCOMPARE(answers.messages[0].text, firstText);
    // The value is compared bit for bit, so any rounding difference in reading fails the row.
    COMPARE_EXACT(parameters->working.value(5), motorPower);
}

// The reader must accept LF, CR alone and CR LF, and also a last line that has no line end.
void TestProjectFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CR LF, no end after the last line") << QByteArray("\r\n");
}

void TestProjectFile::lineEnds()
{
    QFETCH(QByteArray, lineEnd);
    auto written = testing::registeredParameters();
    written->working.setValue(1, 8.0f);
    QByteArray bytes = writtenFile(written->working, sampleDocument());
    // Only CR LF pairs are replaced, so the blanks that pad each parameter line stay.
    bytes.replace("\r\n", lineEnd);
    // This removes the final CR LF. With the other endings the file keeps its last line end, in
    // the new form.
    if (lineEnd == "\r\n")
        bytes.chop(2);
    auto read = testing::registeredParameters();
    ReaderAnswers answers;
    const ProjectReadResult result
        = readProjectBytes(bytes, read->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    QVERIFY(result.accepted);
    QVERIFY(answers.messages.isEmpty());
    COMPARE_EXACT(read->working.value(1), 8.0f);
    QCOMPARE(result.document.texts, sampleDocument().texts);
}

// Each row makes exactly one question appear. The last row turns the tail of the file back into
// the data section and appends a bad line, so the question comes on the file's very last line.
void TestProjectFile::cancelRejectsTheFileAndKeepsTheTable_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("line error") << QByteArray("P006=A1-06=95.0;") << QByteArray("P006=A1-06=95.0X");
    QTest::newRow("out of range") << QByteArray("P006=A1-06=95.0;") << QByteArray("P006=A1-06=101;");
    QTest::newRow("at the very last line") << QByteArray("\r\n[INFO]\r\n") << QByteArray("\r\n[DATA ENERGY SAVER]\r\n");
}

void TestProjectFile::cancelRejectsTheFileAndKeepsTheTable()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    auto parameters = testing::registeredParameters();
    QByteArray bytes = writtenFile(parameters->working);
    // Tag 1 is changed from 24 to 8 ahead of the bad line, so a table still at 24 shows that
    // nothing read before the Cancel was kept.
    bytes.replace("P001=A1-01=24;", "P001=A1-01=8;"); // a value the file would change
    bytes.replace(from, to);
    if (QTest::currentDataTag() == QByteArray("at the very last line"))
        bytes += "P003=A1-03=5Z;\r\n";

    ReaderAnswers answers;
    // cancelAt counts messages from 1, so the first and only question is answered Cancel.
    answers.cancelAt = 1;
    const ProjectReadResult result
        = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    QVERIFY(!result.accepted);
    // Cancel ends the reading, so no further question follows.
    QCOMPARE(answers.messages.size(), 1);
    COMPARE_EXACT(parameters->working.value(1), 24.0f);
}

// In Check mode the out-of-range 6000 and the changed tag 1 pass without a question, while the
// malformed "7?" is still a line error. Nothing is stored.
void TestProjectFile::checkModeStoresNothing()
{
    auto parameters = testing::registeredParameters();
    QByteArray bytes = writtenFile(parameters->working);
    bytes.replace("P005=A1-05=150.0;", "P005=A1-05=6000;");
    bytes.replace("P001=A1-01=24;", "P001=A1-01=8;");
    bytes.replace("P002=A1-02=7;", "P002=A1-02=7?;");
    ReaderAnswers answers;
    const ProjectReadResult result
        = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Check, answers.question());
    QVERIFY(result.accepted);
    // The shape is checked, the values are not looked at.
    QCOMPARE(answers.kinds(), QList<ReaderMessage::Kind> {ReaderMessage::LineError});
    COMPARE_EXACT(parameters->working.value(1), 24.0f);
}

void TestProjectFile::checkAndLoadAsksEachQuestionOnce_data()
{
    QTest::addColumn<QByteArrayList>("edits"); // pairs: from, to; an empty "from" appends "to"
    QTest::addColumn<int>("cancelAt"); // the message answered Cancel, from 1; -1: none
    QTest::addColumn<QList<ReaderMessage::Kind>>("messages");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("passes");

    using K = ReaderMessage::Kind;
    const QByteArrayList unreadable {"P002=A1-02=7;", "P002=A1-02=7?;"};
    const QByteArrayList tooLarge {"P005=A1-05=150.0;", "P005=A1-05=6000;"};
    // The number of CR LF pairs is the number of lines written. An appended [SYSTEM CURVE] header
    // is therefore line fileLines + 1, and its bad STATIC HEAD line is fileLines + 2.
    const int fileLines = static_cast<int>(writtenFile(testing::registeredParameters()->working).count("\r\n"));
    QTest::newRow("line error, OK") << unreadable << -1 << QList<K> {K::LineError} << QList<int> {25} << true << 2;
    QTest::newRow("line error, Cancel") << unreadable << 1 << QList<K> {K::LineError} << QList<int> {25} << false << 1;
    QTest::newRow("two line errors, Cancel at the second")
        << unreadable + QByteArrayList {"P003=A1-03=52;", "P003=A1-03=5Z;"} << 2
        << QList<K> {K::LineError, K::LineError} << QList<int> {25, 26} << false << 1;
    QTest::newRow("a line error and a value out of range, OK")
        << unreadable + tooLarge << -1 << QList<K> {K::LineError, K::ValueOutOfRange} << QList<int> {25, 28} << true
        << 2;
    // Check does not look at values, so the out-of-range value is seen only in the Load pass. That
    // is why Cancel at this second question still shows two passes.
    QTest::newRow("a line error and a value out of range, Cancel at the second")
        << unreadable + tooLarge << 2 << QList<K> {K::LineError, K::ValueOutOfRange} << QList<int> {25, 28} << false
        << 2;
    QTest::newRow("a system curve line error, OK")
        << QByteArrayList {"", "[SYSTEM CURVE]\r\nSTATIC HEAD=3O\r\n"} << -1 << QList<K> {K::LineError}
        << QList<int> {fileLines + 2} << true << 2;
    const QByteArrayList withoutInfo {"\r\n[INFO]\r\n", "\r\n"};
    // Dropping the [INFO] header makes the file incomplete; OK loads it anyway.
    QTest::newRow("incomplete, OK") << withoutInfo << -1 << QList<K> {K::Incomplete} << QList<int> {0} << true << 2;
    QTest::newRow("incomplete, Cancel") << withoutInfo << 1 << QList<K> {K::Incomplete} << QList<int> {0} << false << 1;
    QTest::newRow("a line error in an incomplete file, OK")
        << unreadable + withoutInfo << -1 << QList<K> {K::LineError, K::Incomplete} << QList<int> {25, 0} << true << 2;
    // A missing power section refuses the file after the check pass, even with every question
    // answered OK.
    QTest::newRow("no power section: not loaded")
        << unreadable + QByteArrayList {"[POWER]", "[PAUER]"} << -1 << QList<K> {K::LineError, K::PowerMissing}
        << QList<int> {25, 0} << false << 1;
}

void TestProjectFile::checkAndLoadAsksEachQuestionOnce()
{
    QFETCH(QByteArrayList, edits);
    QFETCH(int, cancelAt);
    QFETCH(QList<ReaderMessage::Kind>, messages);
    QFETCH(QList<int>, lines);
    QFETCH(bool, accepted);
    QFETCH(int, passes);

    auto parameters = testing::registeredParameters();
    QByteArray bytes = writtenFile(parameters->working);
    bytes.replace("P001=A1-01=24;", "P001=A1-01=8;"); // a value the file would change
    for (qsizetype edit = 0; edit + 1 < edits.size(); edit += 2) {
        if (edits[edit].isEmpty()) {
            bytes += edits[edit + 1];
            continue;
        }
        QVERIFY2(bytes.contains(edits[edit]), edits[edit].constData());
        bytes.replace(edits[edit], edits[edit + 1]);
    }
    QList<ReadMode> modes;
    // Every pass goes through this lambda, so modes records the order and number of the passes
    // that checkAndLoadProject runs.
    const ProjectReadPass read = [&](ParameterTable &table, ReadMode mode, const ReaderQuestion &ask) {
        modes << mode;
        return readProjectBytes(bytes, table, RegisteredParameterCount, mode, ask);
    };
    ReaderAnswers answers;
    answers.cancelAt = cancelAt;
    const ProjectReadResult result
        = checkAndLoadProject(read, parameters->check, parameters->working, answers.question());

    QCOMPARE(result.accepted, accepted);
    QCOMPARE(answers.kinds(), messages);
    QList<int> asked;
    for (const ReaderMessage &message : std::as_const(answers.messages))
        asked << message.line;
    QCOMPARE(asked, lines);
    // The load pass runs only after a check pass that accepted the file, and stores only what
    // it accepts.
    QCOMPARE(modes, (QList<ReadMode> {ReadMode::Check, ReadMode::Load}.first(passes)));
    // Tag 1 holds the file's 8 only when the file was accepted. Tag 5 stays 150 in every row,
    // because 6000 is refused as out of range.
    COMPARE_EXACT(parameters->working.value(1), accepted ? 8.0f : 24.0f);
    COMPARE_EXACT(parameters->working.value(5), 150.0f);
}

void TestProjectFile::incompleteFiles_data()
{
    // Each row gives the contents, the kinds of questions, the text of the Incomplete question,
    // and its line: 0 when the file lacks something, rather than ending inside a line. It also
    // gives tag 5 after OK. The file is written with tag 1 at 8, tag 5 at 75.5 and the sample
    // texts.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<ReaderMessage::Kind>>("messages");
    QTest::addColumn<QString>("incomplete"); // the Incomplete question's text; empty: none
    QTest::addColumn<int>("line");
    QTest::addColumn<float>("motorPower"); // A1-05 after OK; 300 was there before, 150 is its default

    using K = ReaderMessage::Kind;
    auto parameters = testing::registeredParameters();
    parameters->working.setValue(1, 8.0f);
    parameters->working.setValue(5, 75.5f);
    const QByteArray file = writtenFile(parameters->working, sampleDocument());
    const auto upTo = [&file](const char *text, int more) {
        return file.left(file.indexOf(text) + more);
    };
    const auto without = [&file](const QByteArray &line) {
        QByteArray edited = file;
        return edited.replace(line + "\r\n", "");
    };
    // The whole 33-character motor line, blanks included.
    const QByteArray motorLine = file.mid(file.indexOf("P005="), 33);

    QTest::newRow("ends inside the motor's line") << upTo("P005=A1-05=75.5", 13) << QList<K> {K::Incomplete}
                                                  << "The file is incomplete: it ends inside line 28." << 28 << 150.0f;
    QTest::newRow("ends inside a tag, no message about the line")
        << upTo("P015=", 3) << QList<K> {K::Incomplete} << "The file is incomplete: it ends inside line 38." << 38
        << 75.5f;
    QTest::newRow("ends in the blanks after a value")
        << upTo("P019=", 20) << QList<K> {K::Incomplete} << "The file is incomplete: it ends inside line 42." << 42
        << 75.5f;
    // The cut falls at the start of a line, so no line is cut. Only the [INFO] section is reported
    // missing, not the curve lines before it.
    QTest::newRow("ends at a line end among the curves")
        << upTo("P041=", 0) << QList<K> {K::Incomplete} << "The file is incomplete: it lacks the section [INFO]." << 0
        << 75.5f;
    QTest::newRow("ends inside the [INFO] header") << upTo("[INFO]", 3) << QList<K> {K::Incomplete}
                                                   << "The file is incomplete: it ends inside line 97." << 97 << 75.5f;
    QTest::newRow("ends inside a system curve line")
        << file + "[SYSTEM CURVE]\r\n\r\nSTATIC HEAD=3" << QList<K> {K::Incomplete}
        << "The file is incomplete: it ends inside line 112." << 112 << 75.5f;
    QTest::newRow("without the motor's line")
        << without(motorLine) << QList<K> {K::Incomplete}
        << "The file is incomplete: it lacks the line of parameter A1-05." << 0 << 150.0f;
    // This drops the motor line, turns the A1-06 line into no parameter line, strips "P012=" off
    // its line and ends before A1-19. The message lists the four missing tags and then the
    // section. Tags after A1-19 are curve lines, which may be left out.
    QTest::newRow("without several inputs and [INFO]")
        << upTo("P019=", 0).replace(motorLine + "\r\n", "").replace("P006=", "X006=").replace("P012=", "")
        << QList<K> {K::Incomplete}
        << "The file is incomplete: it lacks the lines of parameters A1-05, A1-06, A1-12, A1-19 and the section "
           "[INFO]."
        << 0 << 150.0f;
    QTest::newRow("without [DATA ENERGY SAVER]")
        << QByteArray(file).replace("[DATA ENERGY SAVER]", "") << QList<K> {K::Incomplete}
        << "The file is incomplete: it lacks the section [DATA ENERGY SAVER]." << 0 << 150.0f;
    // This removes the lines from P010 up to P020, which are tags 10 to 19. A run of consecutive
    // missing tags is named as a range.
    QTest::newRow("ten duty percentages missing")
        << QByteArray(file).replace(file.mid(file.indexOf("P010="), file.indexOf("P020=") - file.indexOf("P010=")), "")
        << QList<K> {K::Incomplete} << "The file is incomplete: it lacks the lines of parameters A1-10 to A1-19." << 0
        << 75.5f;

    // A bad line is a bad line, not a missing one; and what the published format and our writer
    // may leave out is not missing.
    QTest::newRow("a bad motor line") << QByteArray(file).replace("P005=A1-05=75.5;", "P005=A1-05=75,5;")
                                      << QList<K> {K::LineError} << "" << 0 << 300.0f;
    QTest::newRow("no line end after the last [INFO] line") << file.chopped(2) << QList<K> {} << "" << 0 << 75.5f;
    // This removes every line from P020 through the line end that comes before the blank line and
    // [INFO].
    QTest::newRow("no curve lines") << QByteArray(file).replace(
        file.mid(file.indexOf("P020="), file.indexOf("\r\n\r\n[INFO]") + 2 - file.indexOf("P020=")), "")
                                    << QList<K> {} << "" << 0 << 75.5f;
    QTest::newRow("no [FILE INFO], no [CUSTOM CURRENCY]")
        << file.mid(file.indexOf("[APPLICATION]")).replace("[CUSTOM CURRENCY]\r\n\r\nkr\r\n", "") << QList<K> {} << ""
        << 0 << 75.5f;
    // The [INFO] header with its line end, but no text lines.
    QTest::newRow("[INFO] without its lines") << upTo("[INFO]", 8) << QList<K> {} << "" << 0 << 75.5f;
}

void TestProjectFile::incompleteFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<ReaderMessage::Kind>, messages);
    QFETCH(QString, incomplete);
    QFETCH(int, line);
    QFETCH(float, motorPower);

    // Read from memory and from a file in chunks, where the last line comes from the end of the
    // reading; answered OK, then Cancel.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.QVX"));
    QVERIFY(writeFile(path, contents));
    // fromFile reads the same bytes through readProjectFile instead of from memory.
    for (bool fromFile : {false, true}) {
        for (bool ok : {true, false}) {
            auto parameters = testing::registeredParameters();
            parameters->working.setValue(5, 300.0f);
            ReaderAnswers answers;
            // Cancel answers the first question.
            answers.cancelAt = ok ? -1 : 1;
            const ProjectReadResult result = fromFile
                ? readProjectFile(path, parameters->working, RegisteredParameterCount, ReadMode::Load,
                                  answers.question())
                : readProjectBytes(contents, parameters->working, RegisteredParameterCount, ReadMode::Load,
                                   answers.question());
            QCOMPARE(answers.kinds(), messages);
            // result.incomplete holds the Incomplete question's text, and is empty when there was
            // none.
            QCOMPARE(result.incomplete, incomplete);
            if (!incomplete.isEmpty()) {
                QCOMPARE(answers.messages.last().text, incomplete);
                QCOMPARE(answers.messages.last().line, line);
                // The Incomplete question offers Cancel.
                QVERIFY(answers.messages.last().offersCancel);
            }
            // Cancel refuses the file only where there is a question to answer.
            const bool accepted = ok || messages.isEmpty();
            QCOMPARE(result.accepted, accepted);
            // A refused file leaves tag 5 at 300.
            COMPARE_EXACT(parameters->working.value(5), accepted ? motorPower : 300.0f);
            // Without the data section, tag 1 is not read at all, so it is checked only when the
            // section is there.
            if (accepted && contents.contains("[DATA ENERGY SAVER]"))
                COMPARE_EXACT(parameters->working.value(1), 8.0f);
        }
    }
}

// A file holding only blanks and line ends counts as empty, just like one with no bytes.
void TestProjectFile::emptyFileIsToldOnce_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("blank lines") << QByteArray(" \r\n\t\r\n\r\n");
}

// In each mode the only question is FileEmpty; no missing-section questions follow it.
void TestProjectFile::emptyFileIsToldOnce()
{
    QFETCH(QByteArray, contents);
    for (ReadMode mode : {ReadMode::Check, ReadMode::Load}) {
        auto parameters = testing::registeredParameters();
        ReaderAnswers answers;
        const ProjectReadResult result
            = readProjectBytes(contents, parameters->working, RegisteredParameterCount, mode, answers.question());
        QVERIFY(!result.accepted);
        QCOMPARE(answers.kinds(), QList<ReaderMessage::Kind> {ReaderMessage::FileEmpty});
        QCOMPARE(answers.texts(), QStringList {QStringLiteral("The file is empty.")});
    }
}

// The default document's first info line is empty and is replaced by 70 x's, and four more lines
// follow the last text. The reader keeps InfoLinesKept lines and cuts the first text to 60
// characters, and the extra lines do not shift into the texts.
void TestProjectFile::infoLines()
{
    auto parameters = testing::registeredParameters();
    QByteArray bytes = writtenFile(parameters->working);
    // The extra lines are labelled 13 to 16, after the twelve text lines.
    for (int line = 13; line <= 16; ++line)
        bytes += "extra " + QByteArray::number(line) + "\r\n";
    bytes.replace("[INFO]\r\n\r\n", "[INFO]\r\n" + QByteArray(70, 'x') + "\r\n");
    ReaderAnswers answers;
    const ProjectReadResult result
        = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    QVERIFY(result.accepted);
    QCOMPARE(result.infoLineCount, InfoLinesKept);
    QCOMPARE(result.document.texts[0], QString(60, u'x'));
    QCOMPARE(result.document.texts[11], QString());
}

// applyProjectFile moves the file's units and currency into the program setup, into the form and,
// when a store is given, into the settings store.
void TestProjectFile::applyMakesTheFilesUnitsTheProgramsOwn()
{
    auto parameters = testing::registeredParameters();
    ProjectDocument document;
    document.powerInKw = false;
    document.currencyMode = 2;
    // The custom currency line is written empty, so the reader reports customCurrencySeen as false
    // and the CHF code set below is kept.
    document.customCurrency = QString(); // an empty custom currency line
    document.texts[10] = QString(40, u't');
    const QByteArray bytes = writtenFile(parameters->working, document);

    ReaderAnswers answers;
    ProjectReadResult result
        = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    QVERIFY(result.accepted);
    QVERIFY(!result.customCurrencySeen);

    ProgramSetup setup;
    SetupForm form;
    setup.customCurrencyCode = QStringLiteral("CHF");
    MemorySettingsStore store;
    // Currency mode 2 gives £ and Pence, and horsepower unchecks kW. The 40-character text 10
    // becomes a 30-character custom title. PS, CS and CC under PROGRAM record the power choice,
    // the currency mode and the kept code.
    QVERIFY(applyProjectFile(result, setup, form, &store));
    QCOMPARE(setup.currencySymbol, QStringLiteral("£"));
    QCOMPARE(setup.currencySubUnit, QStringLiteral("Pence"));
    QCOMPARE(setup.customCurrencyCode, QStringLiteral("CHF"));
    QVERIFY(form.currencyChecked[2]);
    QVERIFY(!setup.powerInKw);
    QVERIFY(!form.kwChecked);
    QCOMPARE(setup.customTitles[0], QString(30, u't'));
    QCOMPARE(store.value(QStringLiteral("PROGRAM"), QStringLiteral("PS")), std::optional<QString>(QStringLiteral("0")));
    QCOMPARE(store.value(QStringLiteral("PROGRAM"), QStringLiteral("CS")), std::optional<QString>(QStringLiteral("2")));
    QCOMPARE(store.value(QStringLiteral("PROGRAM"), QStringLiteral("CC")),
             std::optional<QString>(QStringLiteral("CHF")));

    // A user-defined currency shows the file's symbol.
    result.document.currencyMode = 3;
    result.document.customCurrency = QStringLiteral("kr");
    result.customCurrencySeen = true;
    // A null store is allowed, and then only the setup and the form change.
    applyProjectFile(result, setup, form, nullptr);
    QCOMPARE(setup.currencySymbol, QStringLiteral("kr"));
    // For a user-defined symbol, the sub unit is the symbol followed by "/100".
    QCOMPARE(setup.currencySubUnit, QStringLiteral("kr/100"));
    QCOMPARE(form.customCurrency, QStringLiteral("kr"));
}

// Characters outside Windows-1252 are written as '?'. Each field that lost any character is named
// in lossyFields: the custom currency first, then texts 4 and 9 under their field names.
void TestProjectFile::charactersTheCodePageCannotHold()
{
    auto parameters = testing::registeredParameters();
    ProjectDocument document;
    document.texts[4] = QStringLiteral("Łódź");
    document.texts[9] = QStringLiteral("Plant 🌀 7");
    document.customCurrency = QStringLiteral("₺");
    const EncodedProjectFile file
        = encodeProjectFile(document, parameters->working, RegisteredParameterCount, QDate(2026, 1, 2));
    QCOMPARE(file.lossyFields, (QStringList {"CURRCUSTOM", "ZipFor", "PROJECTNAME"}));
    // In "Łódź" only the characters the code page lacks turn into '?'; the ó keeps its single
    // byte.
    QVERIFY(file.bytes.contains("\r\n?\xf3"
                                "d?\r\n"));
    // The emoji, which takes two UTF-16 units, becomes a single '?'.
    QVERIFY(file.bytes.contains("\r\nPlant ? 7\r\n"));
}

void TestProjectFile::filesThatCannotBeRead_data()
{
    QTest::addColumn<QString>("file"); // in the test's folder, which holds "folder.QVX" and "pipe.QVX"
    QTest::addColumn<int>("errnoValue");
    QTest::addColumn<int>("windowsError"); // the same on Windows

    QTest::newRow("missing") << "missing.QVX" << ENOENT << int(testing::FileNotFound);
    // Opening a folder fails with EISDIR on every platform.
    QTest::newRow("a folder") << "folder.QVX" << EISDIR << int(testing::SameAsPosix);
#ifndef Q_OS_WIN
    QTest::newRow("a pipe") << "pipe.QVX" << EINVAL << int(testing::SameAsPosix); // must not wait for a writer
#endif
}

// Read at once or line by line, the failure names the file and gives the system's reason; no
// question is asked.
void TestProjectFile::filesThatCannotBeRead()
{
    QFETCH(QString, file);
    QFETCH(int, errnoValue);
    QFETCH(int, windowsError);

    // The folder and the pipe are created inside the test folder, under the names the rows use.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.QVX")));
#ifndef Q_OS_WIN
    // mkfifo returns 0 on success, and mode 0600 lets only the owner read and write.
    QCOMPARE(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.QVX"))).constData(), 0600), 0);
#endif
    const QString path = folder.filePath(file);
    auto parameters = testing::registeredParameters();
    ReaderAnswers answers;

    const ProjectReadResult read
        = readProjectFile(path, parameters->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    // readSmallFile with a 1024-byte limit must fail in the same way as the project reader.
    const SmallFile small = readSmallFile(path, 1024);
    // Both reports name the path and give the same system reason.
    for (const Done<FileFailure> &opened : {read.opened, small.opened}) {
        QVERIFY(!opened);
        QCOMPARE(opened.error().path, path);
        QCOMPARE(opened.error().reason, testing::systemReason(errnoValue, testing::WindowsError(windowsError)));
    }
    QVERIFY(!read.accepted);
    // A file that cannot be opened raises no question.
    QVERIFY(answers.messages.isEmpty());
}

void TestProjectFile::filesThatAreNotProjectFiles()
{
    QTemporaryDir folder;
    auto parameters = testing::registeredParameters();
    ReaderAnswers answers;
    auto read = [&](const QString &path) {
        return readProjectFile(path, parameters->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    };

    // Binary data with NUL bytes and one endless line: read to the end and refused for its
    // missing sections, the table untouched.
    QByteArray binary;
    // The loop only has to fill the data with varied bytes, NUL among them.
    for (int index = 0; index < 300000; ++index)
        binary.append(static_cast<char>((qint64(index) * 7919) % 256));
    // 8 MiB of 'P' with no line end make one line far longer than any project line.
    binary += QByteArray(8 * 1024 * 1024, 'P');
    const QString binaryPath = folder.filePath(QStringLiteral("binary.QVX"));
    QVERIFY(writeFile(binaryPath, binary));
    const ProjectReadResult garbage = read(binaryPath);
    QVERIFY(!garbage.accepted);
    // The file did open; it is refused for its contents.
    QVERIFY(garbage.opened);
    // answers collects every question, so only the last one is checked.
    QCOMPARE(answers.kinds().last(), ReaderMessage::CurrencyMissing);
    COMPARE_EXACT(parameters->working.value(5), 150.0f);
}

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_project_file.moc"
