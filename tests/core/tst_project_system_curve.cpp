// The drive's system curve in the project file: written only when used, after the [INFO] lines;
// read back by our reader; a reader of the published format opens such a file with the same values
// and no message; keys, values out of range, unknown keys and malformed values.

#include "core/numbers/number_format.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"

#include <QTest>

#include "support/reader_answers.h"
#include "support/registered_parameters.h"

#include <memory>

using namespace wattmark;
using wattmark::testing::ReaderAnswers;

// Checks how the project file carries the drive's system curve (static head and minimum speed, in
// percent). Documents are encoded through the encodeProjectFile wrapper and read back with
// readProjectBytes in both the checking and the loading pass, with our file rules and with the
// published ones. Section lines are also written by hand and appended to a file that has no
// section, so line numbers in error messages can be predicted from that file. Each read gets a
// fresh parameter table from registeredParameters() and its own ReaderAnswers to collect the
// messages.
Q_DECLARE_METATYPE(QList<wattmark::ReaderMessage::Kind>)

namespace {

// Every test uses the same document: application type 2 and twelve texts, two of them empty (index
// 7 and the last one). Only the two system-curve values vary, so any difference in the bytes comes
// from the section.
ProjectDocument pumpDocument(double staticHead, double minimumSpeed)
{
    ProjectDocument document;
    document.applicationType = 2;
    // Index 10 holds "Bypass" and index 11 is empty, which is why a file without the section ends
    // in "Bypass\r\n\r\n".
    document.texts = {QStringLiteral("Jörg Müller"),   QStringLiteral("Dr."),
                      QStringLiteral("Stadtwerke"),    QStringLiteral("Hauptstr. 1"),
                      QStringLiteral("München"),       QStringLiteral("Deutschland"),
                      QStringLiteral("+49 89"),        QString(),
                      QStringLiteral("jm@example.de"), QStringLiteral("Pumpe 7"),
                      QStringLiteral("Bypass"),        QString()};
    // With both values 0 no section is written, as the "not used" row shows; a nonzero minimum
    // speed alone still writes both keys.
    document.staticHeadPercent = staticHead;
    document.minimumSpeedPercent = minimumSpeed;
    return document;
}

// Passes the same date on every call, so two encodes of one document can be compared byte for byte
// (see the startsWith check in writtenOnlyWhenUsed).
QByteArray written(const ProjectDocument &document, const ParameterTable &table)
{
    return encodeProjectFile(document, table, RegisteredParameterCount, QDate(2026, 12, 12)).bytes;
}

// The reference file without a section. Line numbers and the hand-written sections are measured
// against it. Each call builds a new parameter table, so earlier setValue calls cannot reach it.
QByteArray plainFile()
{
    auto parameters = testing::registeredParameters();
    return written(pumpDocument(0, 0), parameters->working);
}

// The number of the line `index` (from 0) of a section appended to plainFile().
QString appendedLine(int index)
{
    // The count of "\r\n" is the number of lines in plainFile(), and +1 makes the number 1-based.
    // With N line ends, index 0 (the section header) is line N+1 and index 1 is line N+2, the
    // number the line-error messages carry.
    return QString::number(plainFile().count("\r\n") + 1 + index);
}

// A file of ours with `systemCurve` (lines without their ends) after the [INFO] lines.
QByteArray withSystemCurve(const QStringList &systemCurve)
{
    // Lines are appended as Latin-1 with the file's own "\r\n" ends. Because plainFile() ends in
    // an empty line, the section follows a blank line just as the writer places it.
    QByteArray bytes = plainFile();
    for (const QString &line : systemCurve)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

class TestProjectSystemCurve : public QObject
{
    Q_OBJECT

private slots:
    void writtenOnlyWhenUsed_data();
    void writtenOnlyWhenUsed();
    void roundTrip();
    void publishedReaderOpensItUnchanged();
    void sectionLines_data();
    void sectionLines();
};

void TestProjectSystemCurve::writtenOnlyWhenUsed_data()
{
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<double>("minimumSpeed");
    QTest::addColumn<QByteArray>("tail");

    // The last text line and the empty twelfth text end the file; nothing follows the information
    // lines.
    QTest::newRow("not used") << 0.0 << 0.0 << QByteArray("Bypass\r\n\r\n");
    // The writer puts an empty line before the header and another after it. Each value gets one
    // decimal with a point, even though German separators are active in the test.
    QTest::newRow("both") << 30.0 << 20.0
                          << QByteArray("\r\n[SYSTEM CURVE]\r\n\r\nSTATIC HEAD=30.0\r\nMINIMUM SPEED=20.0\r\n");
    QTest::newRow("minimum speed only") << 0.0 << 12.5
                                        << QByteArray(
                                               "\r\n[SYSTEM CURVE]\r\n\r\nSTATIC HEAD=0.0\r\nMINIMUM SPEED=12.5\r\n");
}

void TestProjectSystemCurve::writtenOnlyWhenUsed()
{
    QFETCH(double, staticHead);
    QFETCH(double, minimumSpeed);
    QFETCH(QByteArray, tail);
    // The file's numbers never take the user's separators.
    ScopedNumberSeparators german(NumberSeparators::german());
    auto parameters = testing::registeredParameters();
    const QByteArray bytes = written(pumpDocument(staticHead, minimumSpeed), parameters->working);
    // On failure the message shows the last 80 bytes, which is enough to see the section.
    QVERIFY2(bytes.endsWith(tail), bytes.right(80).constData());
    // Everything before the section is the file as it is written without one.
    QVERIFY(bytes.startsWith(written(pumpDocument(0, 0), parameters->working)));
}

void TestProjectSystemCurve::roundTrip()
{
    auto parameters = testing::registeredParameters();
    // A nonzero parameter value shows that the loading pass still takes the parameters when a
    // section follows the information lines.
    parameters->working.setValue(5, 75.5f);
    const ProjectDocument document = pumpDocument(30, 20);
    const QByteArray bytes = written(document, parameters->working);

    // Each pass gets a fresh table and fresh answers, so one pass's values or messages cannot leak
    // into the other.
    for (ReadMode mode : {ReadMode::Check, ReadMode::Load}) {
        auto read = testing::registeredParameters();
        ReaderAnswers answers;
        const ProjectReadResult result
            = readProjectBytes(bytes, read->working, RegisteredParameterCount, mode, answers.question());
        QVERIFY(result.accepted);
        // A well-formed section within range raises no message and asks no question.
        QVERIFY(answers.messages.isEmpty());
        // The section's lines are not counted as information lines.
        QCOMPARE(result.infoLineCount, ProjectTextCount);
        QCOMPARE(result.document.texts, document.texts);
        // The checking pass checks the lines' shape only; the loading pass takes the values.
        QCOMPARE(result.document.staticHeadPercent, mode == ReadMode::Load ? 30.0 : 0.0);
        QCOMPARE(result.document.minimumSpeedPercent, mode == ReadMode::Load ? 20.0 : 0.0);
        if (mode == ReadMode::Load)
            QCOMPARE(read->working.value(5), 75.5f);
    }
}

void TestProjectSystemCurve::publishedReaderOpensItUnchanged()
{
    // A reader that knows only the published sections takes "[SYSTEM CURVE]" and the blank line
    // after it for the unused information lines 13 and 14 and ignores the rest: same values, same
    // texts, no message, in both passes.
    auto parameters = testing::registeredParameters();
    // A distinctive value that must come through the published reader unchanged (checked at the
    // end of the loop).
    parameters->working.setValue(9, 15000);
    const ProjectDocument document = pumpDocument(30, 20);
    const QByteArray bytes = written(document, parameters->working);

    // Our own reader loads the same bytes first, to give the expected value of every tag for the
    // comparison in the loop.
    auto ours = testing::registeredParameters();
    ReaderAnswers oursAnswers;
    QVERIFY(readProjectBytes(bytes, ours->working, RegisteredParameterCount, ReadMode::Load, oursAnswers.question())
                .accepted);
    for (ReadMode mode : {ReadMode::Check, ReadMode::Load}) {
        auto published = testing::registeredParameters();
        ReaderAnswers answers;
        const ProjectReadResult result = readProjectBytes(bytes, published->working, RegisteredParameterCount, mode,
                                                          answers.question(), FileRules::Published);
        QVERIFY(result.accepted);
        QVERIFY(answers.messages.isEmpty());
        // The published rules report InfoLinesKept rather than ProjectTextCount, because they take
        // the header and the blank line as further information lines.
        QCOMPARE(result.infoLineCount, InfoLinesKept);
        QCOMPARE(result.document.texts, document.texts);
        QCOMPARE(result.document.applicationType, 2);
        // The published rules never fill the system curve, so static head stays 0 in both passes.
        QCOMPARE(result.document.staticHeadPercent, 0.0);
        if (mode == ReadMode::Load) {
            // Tags are numbered from 1 up to RegisteredParameterCount inclusive.
            for (int tag = 1; tag <= RegisteredParameterCount; ++tag)
                QCOMPARE(published->working.value(tag), ours->working.value(tag));
            QCOMPARE(published->working.value(9), 15000.0f);
        }
    }
}

void TestProjectSystemCurve::sectionLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<double>("minimumSpeed");
    QTest::addColumn<QStringList>("messages"); // in the loading pass
    QTest::addColumn<int>("checkMessages"); // in the checking pass

    // With no section, both values keep their default of 0 and no message is raised.
    QTest::newRow("no section") << QStringList {} << 0.0 << 0.0 << QStringList {} << 0;
    // Header and keys are matched regardless of case and of surrounding blanks. "25" without
    // decimals is accepted.
    QTest::newRow("lower case, blanks around keys and values")
        << QStringList {QStringLiteral("  [system curve] "), QStringLiteral(" static head = 45.5 "),
                        QStringLiteral("Minimum Speed=25")}
        << 45.5 << 25.0 << QStringList {} << 0;
    // Both limits are inclusive: 95 for static head and 100 for minimum speed.
    QTest::newRow("limits") << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("STATIC HEAD=95"),
                                            QStringLiteral("MINIMUM SPEED=100.0")}
                            << 95.0 << 100.0 << QStringList {} << 0;
    // Out of range: brought into it as the boxes bring a typed value, and the message says so.
    QTest::newRow("above the range")
        << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("STATIC HEAD=95.01"),
                        QStringLiteral("MINIMUM SPEED=100.5")}
        << 95.0 << 100.0
        << QStringList {QStringLiteral("Static Head 95.01 % is out of the range 0 to 95 %: 95.0 % is used."),
                        QStringLiteral("Minimum Speed 100.5 % is out of the range 0 to 100 %: 100.0 % is used.")}
        << 0;
    // Negative values are raised to 0. The message repeats the value as it was written ("-1",
    // "-0.25") and gives the value used with one decimal.
    QTest::newRow("below the range")
        << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("STATIC HEAD=-1"),
                        QStringLiteral("MINIMUM SPEED=-0.25")}
        << 0.0 << 0.0
        << QStringList {QStringLiteral("Static Head -1 % is out of the range 0 to 95 %: 0.0 % is used."),
                        QStringLiteral("Minimum Speed -0.25 % is out of the range 0 to 100 %: 0.0 % is used.")}
        << 0;
    // Static head has a smaller range than minimum speed, so 100 is clamped to 95. The missing
    // minimum speed key leaves that value at 0 without a message.
    QTest::newRow("static head 100")
        << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("STATIC HEAD=100")} << 95.0 << 0.0
        << QStringList {QStringLiteral("Static Head 100 % is out of the range 0 to 95 %: 95.0 % is used.")} << 0;
    // Neither an unknown key nor a key without "=" raises a message in either pass; the valid line
    // after them is still read.
    QTest::newRow("unknown keys and lines without a value are ignored")
        << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("PUMP EFFICIENCY=80"),
                        QStringLiteral("STATIC HEAD"), QStringLiteral("MINIMUM SPEED=20")}
        << 0.0 << 20.0 << QStringList {} << 0;
    // The file's numbers always use a point, so "30,5" is a line error. The message names the line
    // after the header, the file is still accepted and the value stays 0. This error is already
    // reported in the checking pass.
    QTest::newRow("a decimal comma is a line error")
        << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("STATIC HEAD=30,5")} << 0.0 << 0.0
        << QStringList {QStringLiteral("Error in line : ") + appendedLine(1) + QStringLiteral(" !")} << 1;
    // "MINIMUM SPEED=" with nothing after the "=" is an error, unlike "STATIC HEAD" with no "=" at
    // all, which is ignored.
    QTest::newRow("an empty value is a line error")
        << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("MINIMUM SPEED=")} << 0.0 << 0.0
        << QStringList {QStringLiteral("Error in line : ") + appendedLine(1) + QStringLiteral(" !")} << 1;
    // A repeated key raises no message and the last value read is kept.
    QTest::newRow("a later line overrides")
        << QStringList {QStringLiteral("[SYSTEM CURVE]"), QStringLiteral("STATIC HEAD=10"),
                        QStringLiteral("STATIC HEAD=20")}
        << 20.0 << 0.0 << QStringList {} << 0;
}

void TestProjectSystemCurve::sectionLines()
{
    QFETCH(QStringList, lines);
    QFETCH(double, staticHead);
    QFETCH(double, minimumSpeed);
    QFETCH(QStringList, messages);
    QFETCH(int, checkMessages);
    const QByteArray bytes = withSystemCurve(lines);

    auto check = testing::registeredParameters();
    ReaderAnswers checkAnswers;
    // The checking pass reads into the table's check member, not into working, and only its
    // message count is compared. Range messages arise only when loading (0 in those rows), while
    // line errors come in both passes (1).
    QVERIFY(readProjectBytes(bytes, check->check, RegisteredParameterCount, ReadMode::Check, checkAnswers.question())
                .accepted);
    QCOMPARE(checkAnswers.messages.size(), checkMessages);

    auto load = testing::registeredParameters();
    ReaderAnswers answers;
    const ProjectReadResult result
        = readProjectBytes(bytes, load->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    QVERIFY(result.accepted);
    // The loading pass's messages must match exactly and in order.
    QCOMPARE(answers.texts(), messages);
    QCOMPARE(result.document.staticHeadPercent, staticHead);
    QCOMPARE(result.document.minimumSpeedPercent, minimumSpeed);
    // The customer texts are the ones before the section, whatever it holds.
    QCOMPARE(result.infoLineCount, ProjectTextCount);
    // The section cannot shift the texts: index 10 still holds the text written there.
    QCOMPARE(result.document.texts[10], QStringLiteral("Bypass"));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestProjectSystemCurve)
#include "tst_project_system_curve.moc"
