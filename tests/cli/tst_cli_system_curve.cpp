// wattmark-cli and the drive's system curve: the values of the file and of --static-head and
// --min-speed, the figures they give (today's to the cent when both are 0), the warnings in the
// text and the JSON, bad option values, and the report's note.

#include "support/cli_run.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// Parses the command's standard output as one JSON document and returns its top-level array. Each
// test then takes the first element, which is the object for the single project file it passed.
QJsonArray json(const CliRun &run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).array();
}

// The annual costs of every method, by id.
QMap<QString, double> annualCosts(const QJsonObject &object)
{
    // Each method object adds its id and annual cost; a missing key reads as an empty id or as 0.0
    // through the QJsonValue defaults. Because the map is keyed and ordered by id, two runs can be
    // compared method by method whatever order the JSON lists them in.
    QMap<QString, double> costs;
    for (const QJsonValue &method : object[QStringLiteral("methods")].toArray())
        costs.insert(method[QStringLiteral("id")].toString(), method[QStringLiteral("annual_cost")].toDouble());
    return costs;
}

} // namespace

// Runs the command-line tool through runCli, or the full program through runProgram for the
// report, then checks exit codes, standard error and the text, JSON or HTML output for the static
// head and minimum speed.
class TestCliSystemCurve : public QObject
{
    Q_OBJECT

private slots:
    void valuesOfTheFileAndTheOptions_data();
    void valuesOfTheFileAndTheOptions();
    void fileValuesOutOfRange_data();
    void fileValuesOutOfRange();
    void zeroGivesTodaysFigures();
    void textOutput();
    void dutyCycleErrorObject();
    void badOptionValues_data();
    void badOptionValues();
    void reportNote();
};

// Each row gives the arguments after --json, the static head and minimum speed the JSON must
// report, and the expected starts of the warnings in order. In "one value replaced", --min-speed
// 20 overrides only the file's 60, so the head stays at the file's 30 and the 29.3 % warning
// disappears.
void TestCliSystemCurve::valuesOfTheFileAndTheOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<double>("minimumSpeed");
    QTest::addColumn<QStringList>("warningStarts");

    const QString fan = fixturePath("default_fan.QVX");
    const QString lifted = fixturePath("pump_static_head.QVX");
    QTest::newRow("a file without the section") << QStringList {fan} << 0.0 << 0.0 << QStringList {};
    QTest::newRow("the file's values") << QStringList {
        lifted} << 30.0 << 60.0 << QStringList {QStringLiteral("At its minimum speed the drive delivers 29.3 %")};
    QTest::newRow("one value replaced") << QStringList {QStringLiteral("--min-speed"), QStringLiteral("20"), lifted}
                                        << 30.0 << 20.0 << QStringList {};
    QTest::newRow("what-if on a file without the section")
        << QStringList {QStringLiteral("--static-head=75.5"), fan} << 75.5 << 0.0
        << QStringList {QStringLiteral("The static head is above 70 %")};
}

void TestCliSystemCurve::valuesOfTheFileAndTheOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, staticHead);
    QFETCH(double, minimumSpeed);
    QFETCH(QStringList, warningStarts);
    const CliRun run = runCli(QStringLiteral("estimate"), QStringList {QStringLiteral("--json")} + arguments);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject object = json(run).first().toObject();
    QCOMPARE(object[QStringLiteral("static_head_percent")].toDouble(), staticHead);
    QCOMPARE(object[QStringLiteral("min_speed_percent")].toDouble(), minimumSpeed);
    const QJsonArray warnings = object[QStringLiteral("warnings")].toArray();
    // The counts are compared first so that a missing or extra warning fails. Each warning is then
    // matched only by its start, because the rest of its text is not fixed here.
    QCOMPARE(warnings.size(), warningStarts.size());
    for (int index = 0; index < warnings.size(); ++index)
        QVERIFY2(warnings[index].toString().startsWith(warningStarts[index]), qPrintable(warnings[index].toString()));
}

// Each row swaps one line of the pump fixture and expects the clamped value. 95.01 and 100 become
// 95, -1 becomes 0, and 1e3 becomes 100. The message repeats the value as read, with 1e3 shown as
// "1,000", and the value used with one decimal.
void TestCliSystemCurve::fileValuesOutOfRange_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<double>("minimumSpeed");
    QTest::addColumn<QString>("message");

    const QByteArray head("STATIC HEAD=30.0");
    const QByteArray speed("MINIMUM SPEED=60.0");
    QTest::newRow("head a hair above 95") << head << QByteArray("STATIC HEAD=95.01") << 95.0 << 60.0
                                          << "Static Head 95.01 % is out of the range 0 to 95 %: 95.0 % is used.";
    QTest::newRow("head 100") << head << QByteArray("STATIC HEAD=100") << 95.0 << 60.0
                              << "Static Head 100 % is out of the range 0 to 95 %: 95.0 % is used.";
    QTest::newRow("head below 0") << head << QByteArray("STATIC HEAD=-1") << 0.0 << 60.0
                                  << "Static Head -1 % is out of the range 0 to 95 %: 0.0 % is used.";
    QTest::newRow("speed above 100") << speed << QByteArray("MINIMUM SPEED=1e3") << 30.0 << 100.0
                                     << "Minimum Speed 1,000 % is out of the range 0 to 100 %: 100.0 % is used.";
}

void TestCliSystemCurve::fileValuesOutOfRange()
{
    // Brought into the range as the System Data page's boxes bring a typed value, and told once.
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(double, staticHead);
    QFETCH(double, minimumSpeed);
    QFETCH(QString, message);

    QFile fixture(fixturePath("pump_static_head.QVX"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    // The check that the line is present makes sure the replace really changes the file. Otherwise
    // the run would quietly test the unmodified fixture.
    QVERIFY(bytes.contains(from));
    bytes.replace(from, to);
    // The edited bytes go to a copy in a temporary folder, so the shared fixture stays untouched
    // for the other tests.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lifted.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes to disk before the tool opens the path.
    file.close();

    const CliRun run = runCli(QStringLiteral("estimate"), {QStringLiteral("--json"), path});
    // A value out of range is brought into range and the run still succeeds with exit code 0.
    // Standard error must then hold exactly one line: the path, ": " and the message.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, path + QStringLiteral(": ") + message + u'\n');
    const QJsonObject object = json(run).first().toObject();
    QCOMPARE(object[QStringLiteral("static_head_percent")].toDouble(), staticHead);
    QCOMPARE(object[QStringLiteral("min_speed_percent")].toDouble(), minimumSpeed);
}

void TestCliSystemCurve::zeroGivesTodaysFigures()
{
    // The lifted pump is the pump with both custom curves plus the section: with the section set
    // to 0 by the options it gives that project's JSON, and with it the drive alone costs more.
    const QString plain = fixturePath("pump_two_custom_curves.QVX");
    const QString lifted = fixturePath("pump_static_head.QVX");
    // The two custom curves project and the lifted project with both values forced to 0 by options
    // must give the same JSON object. The "file" key is dropped because the paths differ; QCOMPARE
    // on QJsonObject compares every other key and value.
    const CliRun today = runCli(QStringLiteral("estimate"), {QStringLiteral("--json"), plain});
    const CliRun zero = runCli(QStringLiteral("estimate"),
                               {QStringLiteral("--json"), QStringLiteral("--static-head"), QStringLiteral("0"),
                                QStringLiteral("--min-speed"), QStringLiteral("0"), lifted});
    const CliRun withHead = runCli(QStringLiteral("estimate"), {QStringLiteral("--json"), lifted});
    QJsonObject todayObject = json(today).first().toObject();
    QJsonObject zeroObject = json(zero).first().toObject();
    for (QJsonObject *object : {&todayObject, &zeroObject})
        object->remove(QStringLiteral("file"));
    QCOMPARE(zeroObject, todayObject);

    const QMap<QString, double> before = annualCosts(todayObject);
    const QMap<QString, double> after = annualCosts(json(withHead).first().toObject());
    // The loop runs over the ids of the run without the section. The variable_speed_drive cost
    // must rise with a 30 % head and 60 % minimum speed, while every other method's annual cost
    // must stay the same.
    for (const QString &id : before.keys()) {
        if (id == QStringLiteral("variable_speed_drive"))
            QVERIFY(after[id] > before[id]);
        else
            QCOMPARE(after[id], before[id]);
    }
}

void TestCliSystemCurve::textOutput()
{
    // Without --json the text output shows one system-curve line, with both values to one decimal,
    // and the warning prefixed with "Warning: ". A file without the section must print neither.
    const CliRun lifted = runCli(QStringLiteral("estimate"), {fixturePath("pump_static_head.QVX")});
    QCOMPARE(lifted.exitCode, 0);
    QVERIFY(
        lifted.out.contains(QStringLiteral("  System curve of the drive: static head 30.0 %, minimum speed 60.0 %\n")));
    QVERIFY(lifted.out.contains(QStringLiteral("  Warning: At its minimum speed the drive delivers 29.3 % flow")));
    const CliRun plain = runCli(QStringLiteral("estimate"), {fixturePath("default_fan.QVX")});
    QVERIFY(!plain.out.contains(QStringLiteral("System curve")));
    QVERIFY(!plain.out.contains(QStringLiteral("Warning")));
}

void TestCliSystemCurve::dutyCycleErrorObject()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("duty.QVX"));
    // The helper writes a fan project to the temporary path. Run with --static-head 40, the
    // estimate must fail with exit code 1. Even so, the JSON object keeps the head used, a minimum
    // speed of 0 and an empty warnings array next to its "error" key.
    QVERIFY(writeFanWithDutyAt60(path, 20));
    const CliRun run = runCli(QStringLiteral("estimate"),
                              {QStringLiteral("--json"), QStringLiteral("--static-head"), QStringLiteral("40"), path});
    QCOMPARE(run.exitCode, 1);
    const QJsonObject object = json(run).first().toObject();
    QVERIFY(object.contains(QStringLiteral("error")));
    QCOMPARE(object[QStringLiteral("static_head_percent")].toDouble(), 40.0);
    QCOMPARE(object[QStringLiteral("min_speed_percent")].toDouble(), 0.0);
    QCOMPARE(object[QStringLiteral("warnings")].toArray(), QJsonArray());
}

void TestCliSystemCurve::badOptionValues_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    // Each row pairs a command with one bad value: above the range, not a number, a decimal comma
    // ("30,5" is refused), a negative value, or an empty value after "=". The chart and report
    // rows also give -o, so the bad value is the only fault.
    const QString head = QStringLiteral("--static-head must be a number from 0 to 95.");
    const QString speed = QStringLiteral("--min-speed must be a number from 0 to 100.");
    QTest::newRow("estimate, head above 95") << "estimate" << QStringList {"--static-head", "96"} << head;
    QTest::newRow("estimate, head not a number") << "estimate" << QStringList {"--static-head", "abc"} << head;
    QTest::newRow("estimate, decimal comma") << "estimate" << QStringList {"--min-speed", "30,5"} << speed;
    QTest::newRow("chart, negative speed") << "chart" << QStringList {"--min-speed", "-1", "-o", "x.png"} << speed;
    QTest::newRow("report, empty head") << "report" << QStringList {"--static-head=", "-o", "x.pdf"} << head;
}

void TestCliSystemCurve::badOptionValues()
{
    QFETCH(QString, command);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const CliRun run = runCli(command, options + QStringList {fixturePath("default_fan.QVX")});
    // A bad option gives exit code 2, apart from the 1 of a failed estimate. Standard error starts
    // with "wattmark-cli <command>: " and the message, and nothing is written to standard output.
    // Only the first 200 characters of standard error go into the failure text.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("wattmark-cli ") + command + QStringLiteral(": ") + message),
             qPrintable(run.err.left(200)));
    QVERIFY(run.out.isEmpty());
}

void TestCliSystemCurve::reportNote()
{
    QTemporaryDir folder;
    const QString html = folder.filePath(QStringLiteral("report.html"));
    // The drawing commands need the program's GUI start: the real tool runs them.
    const CliRun run = runProgram({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("report"),
                                   fixturePath("pump_static_head.QVX"), QStringLiteral("-o"), html});
    QCOMPARE(run.exitCode, 0);
    QFile file(html);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll())
                .contains(QStringLiteral("Static head 30.0 %, min. speed 60.0 %: min. speed up to 20 % flow")));
}

QTEST_GUILESS_MAIN(TestCliSystemCurve)
#include "tst_cli_system_curve.moc"
