// The measured source of the duty cycle in the project file: written only when a log was used,
// after the system curve; read back in Windows-1252; dropped when the duty cycle is no longer the
// one the log gave or the section is incomplete; passed over by a reader of the published format;
// and the report's line.

#include "core/measured/measured_source.h"

#include "core/numbers/number_format.h"
#include "core/parameters/parameter_tags.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/state/language.h"

#include <QTest>

#include "support/reader_answers.h"
#include "support/registered_parameters.h"

using namespace wattmark;
using wattmark::testing::ReaderAnswers;

namespace {

// The ten duty percentages add up to 100, and index 5 holds 27, the value that later appears in
// the written file as "P015=A1-15=27;".
constexpr std::array<int, FlowPointCount> LogDuty {0, 1, 3, 10, 21, 27, 20, 12, 5, 1};

MeasuredSource yearLog()
{
    MeasuredSource source;
    source.fileName = QStringLiteral("Kältezentrale 2026.csv");
    source.column = QStringLiteral("Durchfluss m³/h");
    source.first = QStringLiteral("2026-01-01T00:00:00");
    source.last = QStringLiteral("2026-12-31T23:59:00");
    // 525600 is 365 × 24 × 60, one sample per minute from the first to the last timestamp. The gap
    // count of 2 is only carried through and compared.
    source.samples = 525600;
    source.gaps = 2;
    source.dutyPercent = LogDuty;
    return source;
}

// Fixed texts go in slots 0 and 9, so tests can check that the section's lines never overwrite
// them. A static head of 0 is the default case.
ProjectDocument documentWith(const MeasuredSource &source, double staticHead = 0)
{
    ProjectDocument document;
    document.texts[0] = QStringLiteral("Stadtwerke");
    document.texts[9] = QStringLiteral("Pumpe 7");
    document.staticHeadPercent = staticHead;
    document.measuredSource = source;
    return document;
}

void setDuty(ParameterTable &table, const std::array<int, FlowPointCount> &duty)
{
    for (int point = 0; point < FlowPointCount; ++point)
        table.setValue(tags::dutyPercent(point), static_cast<float>(duty[point]));
}

// Each call takes a fresh set of registered parameters and puts the given duty cycle into the
// working table. It encodes with a fixed date, so two calls differ only in what the document
// itself changes.
QByteArray written(const ProjectDocument &document, const std::array<int, FlowPointCount> &duty)
{
    auto parameters = testing::registeredParameters();
    setDuty(parameters->working, duty);
    return encodeProjectFile(document, parameters->working, RegisteredParameterCount, QDate(2026, 12, 12)).bytes;
}

// Any message the reader asks or reports is printed as a warning instead of failing the test. Each
// test then asserts on the result fields it cares about.
ProjectReadResult read(const QByteArray &bytes, FileRules rules = FileRules::Ours)
{
    auto parameters = testing::registeredParameters();
    ReaderAnswers answers;
    ProjectReadResult result = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Load,
                                                answers.question(), rules);
    if (!answers.messages.isEmpty())
        qWarning("%s", qPrintable(answers.texts().join(u'\n')));
    return result;
}

} // namespace

class TestProjectMeasuredSource : public QObject
{
    Q_OBJECT

private slots:
    void writtenOnlyWhenUsed();
    void roundTrip_data();
    void roundTrip();
    void droppedWhenNoLongerMeasured_data();
    void droppedWhenNoLongerMeasured();
    void publishedReaderPassesOverIt();
    void reportLine_data();
    void reportLine();
};

void TestProjectMeasuredSource::writtenOnlyWhenUsed()
{
    // An empty source must add nothing to the file, so this output is the baseline for the
    // measured case.
    const QByteArray typed = written(documentWith({}), LogDuty);
    QVERIFY(!typed.contains("[MEASURED DUTY]"));
    const QByteArray measured = written(documentWith(yearLog()), LogDuty);
    // The section is appended after everything else. The measured file is the typed file plus
    // trailing bytes, and the comparison below checks exactly those bytes, with CRLF endings and
    // the non-ASCII characters written as single Windows-1252 bytes.
    QVERIFY(measured.startsWith(typed));
    QCOMPARE(measured.mid(typed.size()),
             QByteArray("[MEASURED DUTY]\r\n\r\nFILE=K\xE4ltezentrale 2026.csv\r\nCOLUMN=Durchfluss m\xB3/h\r\n"
                        "FIRST=2026-01-01T00:00:00\r\nLAST=2026-12-31T23:59:00\r\nSAMPLES=525600\r\nGAPS=2\r\n"
                        "DUTY=0,1,3,10,21,27,20,12,5,1\r\n"));
}

void TestProjectMeasuredSource::roundTrip_data()
{
    QTest::addColumn<double>("staticHead");
    QTest::newRow("alone") << 0.0;
    // A nonzero static head puts other content before the section, so reading must stop at the
    // section's own header and keep both parts.
    QTest::newRow("after the system curve") << 40.0;
}

void TestProjectMeasuredSource::roundTrip()
{
    QFETCH(double, staticHead);
    const ProjectReadResult result = read(written(documentWith(yearLog(), staticHead), LogDuty));
    QVERIFY(result.accepted);
    // Every field must survive the round trip, including the non-ASCII file name and column.
    QCOMPARE(result.document.measuredSource, yearLog());
    QCOMPARE(result.document.staticHeadPercent, staticHead);
    QCOMPARE(result.document.texts[9], QStringLiteral("Pumpe 7"));
}

void TestProjectMeasuredSource::droppedWhenNoLongerMeasured_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");

    // Changing the stored percentage from 27 to 26 makes the table disagree with the log's duty
    // cycle. The source must then be dropped, because it no longer describes the values in use.
    QTest::newRow("a percentage changed in the file") << QByteArray("P015=A1-15=27;") << QByteArray("P015=A1-15=26;");
    QTest::newRow("no samples") << QByteArray("SAMPLES=525600") << QByteArray("SAMPLES=0");
    QTest::newRow("no span") << QByteArray("FIRST=2026-01-01T00:00:00") << QByteArray("FIRST=");
    // With nine values the duty list no longer has FlowPointCount entries.
    QTest::newRow("duty of nine") << QByteArray("DUTY=0,1,3,10,21,27,20,12,5,1")
                                  << QByteArray("DUTY=0,1,3,10,21,27,20,12,5");
    QTest::newRow("duty not numbers") << QByteArray("DUTY=0,1,3,10,21,27,20,12,5,1")
                                      << QByteArray("DUTY=0,1,3,10,21,27,20,12,5,x");
}

void TestProjectMeasuredSource::droppedWhenNoLongerMeasured()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray bytes = written(documentWith(yearLog()), LogDuty);
    // This guards against the row silently doing nothing if the writer's format changes.
    QVERIFY(bytes.contains(from));
    bytes.replace(from, to);
    const ProjectReadResult result = read(bytes);
    // A bad section is not a reason to reject the file; only the measured source is lost.
    QVERIFY(result.accepted);
    QVERIFY(!result.document.measuredSource.used());
}

// A reader of the published format takes the section's lines for information lines past the ones
// it keeps: same texts, same values, no message.
void TestProjectMeasuredSource::publishedReaderPassesOverIt()
{
    const QByteArray bytes = written(documentWith(yearLog()), LogDuty);
    const ProjectReadResult published = read(bytes, FileRules::Published);
    QVERIFY(published.accepted);
    // The published reader counts exactly the information lines it keeps.
    QCOMPARE(published.infoLineCount, InfoLinesKept);
    // The published reader must keep the same texts as a document without a source, so the
    // section's lines never leak into them.
    QCOMPARE(published.document.texts, documentWith({}).texts);
    QVERIFY(!published.document.measuredSource.used());
}

void TestProjectMeasuredSource::reportLine_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << false
                             << QStringLiteral(
                                    "Duty cycle from measured data: 01/01/2026 to 12/31/2026, 525,600 values");
    // German last: its translations stay installed.
    QTest::newRow("German") << true
                            << QStringLiteral("Arbeitszyklus aus Messdaten: 01.01.2026 bis 31.12.2026, 525.600 Werte");
}

void TestProjectMeasuredSource::reportLine()
{
    QFETCH(bool, german);
    // The separators decide the grouping mark: 525,600 in English and 525.600 in German.
    ScopedNumberSeparators separators(german ? NumberSeparators::german() : NumberSeparators::english());
    if (german)
        QVERIFY(installTranslations(*QCoreApplication::instance(), Language::German));
    QTEST(measuredSourceReportLine(yearLog()), "line");
    // An unused source yields an empty line.
    QCOMPARE(measuredSourceReportLine({}), QString());
}

// QTEST_GUILESS_MAIN creates the QCoreApplication instance that installTranslations is given.
QTEST_GUILESS_MAIN(TestProjectMeasuredSource)
#include "tst_project_measured_source.moc"
