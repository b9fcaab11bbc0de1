// wattmark-cli site on the fixture folder of the site overview (two fans, a pump, a duty cycle of
// 99 and a file that is no project): the JSON rows and totals in each order, the filter and the
// comparison, the files it writes (CSV, Excel, PDF), the subfolders, and the usage errors.

#include "cli/cli_main.h"
#include "support/cli_run.h"
#include "support/host_tools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;

namespace {

using Run = testing::CliRun;

QString siteFolder()
{
    return QStringLiteral(WATTMARK_FIXTURES_DIR "/site");
}

Run site(QStringList arguments)
{
    arguments.prepend(QStringLiteral("en"));
    arguments.prepend(QStringLiteral("--language"));
    return testing::runCli(QStringLiteral("site"), arguments);
}

QJsonObject json(const Run &run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << run.out.left(200);
    return document.object();
}

QStringList files(const QJsonObject &site)
{
    QStringList names;
    for (const QJsonValue &row : site[QStringLiteral("rows")].toArray())
        names << QFileInfo(row[QStringLiteral("file")].toString()).completeBaseName();
    return names;
}

} // namespace

class TestCliSite : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndTotals();
    void incompleteFilesAreNotEstimated();
    void orderFilterAndComparison_data();
    void orderFilterAndComparison();
    void filesWritten();
    void subfolders();
    void usageErrors_data();
    void usageErrors();
};

void TestCliSite::rowsAndTotals()
{
    const Run run = site({QStringLiteral("--json"), siteFolder()});
    // Two files could not be estimated: said on stderr, kept in the rows, and the exit code says so.
    QCOMPARE(run.exitCode, int(cli::ExitFailure));
    QVERIFY2(run.err.contains(QStringLiteral("return_fan_duty_99.QVX: Total Duty Cycle Percentages")),
             qPrintable(run.err));
    const QJsonObject result = json(run);
    const QJsonArray rows = result[QStringLiteral("rows")].toArray();
    QCOMPARE(
        files(result),
        (QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan", "notes_not_a_project", "return_fan_duty_99"}));
    const QJsonObject supply = rows[0].toObject();
    QCOMPARE(supply[QStringLiteral("comparison")].toString(), QStringLiteral("outlet_damper"));
    QCOMPARE(supply[QStringLiteral("project")].toString(), QStringLiteral("Supply fan AHU 3"));
    QCOMPARE(qRound(supply[QStringLiteral("annual_savings")].toDouble()), 70091);
    QCOMPARE(supply[QStringLiteral("drive_cost")].toDouble(), 12000.0);
    QCOMPARE(qRound(supply[QStringLiteral("payback_years")].toDouble() * 1000), 171);
    QCOMPARE(qRound(supply[QStringLiteral("npv")].toDouble()), 547539);
    QCOMPARE(qRound(supply[QStringLiteral("irr_percent")].toDouble() * 10), 5861);
    QVERIFY(!supply.contains(QStringLiteral("error")));
    QCOMPARE(rows[1][QStringLiteral("comparison")].toString(), QStringLiteral("throttling_valve"));
    QVERIFY(rows[3][QStringLiteral("error")].toString().contains(QStringLiteral("Application Information")));
    QVERIFY(rows[4][QStringLiteral("error")].toString().contains(QStringLiteral("99%")));

    // 12,000 + 12,000 + 4,000; 70,091 + 34,732 + 6,643; 28,000 / (111,466 + 750 + 1,500).
    const QJsonObject totals = result[QStringLiteral("totals")].toObject();
    QCOMPARE(totals[QStringLiteral("drive_cost")].toDouble(), 28000.0);
    QVERIFY(std::abs(totals[QStringLiteral("annual_savings")].toDouble() - 111466) <= 1.5);
    QCOMPARE(qRound(totals[QStringLiteral("payback_years")].toDouble() * 10000), 2462);
    QVERIFY(std::abs(totals[QStringLiteral("npv")].toDouble() - 878394) <= 2);
    QVERIFY(std::abs(totals[QStringLiteral("energy_savings_kwh")].toDouble() - 1045292) <= 2);
    QCOMPARE(totals[QStringLiteral("currency")].toString(), QStringLiteral("€"));

    // The readable table says the same.
    const Run text = site({siteFolder()});
    QVERIFY2(text.out.contains(QStringLiteral("Total (3 projects)")), qPrintable(text.out));
    QVERIFY2(text.out.contains(QStringLiteral("€ 111,466")), qPrintable(text.out));
}

void TestCliSite::incompleteFilesAreNotEstimated()
{
    // A file cut off inside a parameter line and an empty one beside a whole project: each keeps
    // its row with its reason told once, counts in no total, and the exit code says so.
    QTemporaryDir folder;
    const QString supply = folder.filePath(QStringLiteral("a_supply_fan.QVX"));
    QVERIFY(QFile::copy(testing::fixturePath("site/supply_fan.QVX"), supply));
    QFile source(supply);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QFile cut(folder.filePath(QStringLiteral("abgeschnitten.QVX")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.indexOf("P005=") + 12));
    cut.close();
    QFile empty(folder.filePath(QStringLiteral("leer.QVX")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    const Run run = site({QStringLiteral("--json"), folder.path()});
    QCOMPARE(run.exitCode, int(cli::ExitFailure));
    const QString cutOff = QStringLiteral("The file is incomplete: it ends inside line 28.");
    QVERIFY2(run.err.contains(QStringLiteral("abgeschnitten.QVX: ") + cutOff), qPrintable(run.err));
    QCOMPARE(run.err.count(QStringLiteral("The file is empty.")), 1);
    const QJsonObject result = json(run);
    QCOMPARE(files(result), (QStringList {"a_supply_fan", "abgeschnitten", "leer"}));
    const QJsonArray rows = result[QStringLiteral("rows")].toArray();
    QCOMPARE(rows[1][QStringLiteral("error")].toString(), cutOff);
    QCOMPARE(rows[2][QStringLiteral("error")].toString(), QStringLiteral("The file is empty."));
    const QJsonObject totals = result[QStringLiteral("totals")].toObject();
    QCOMPARE(totals[QStringLiteral("projects")].toInt(), 1);
    QCOMPARE(totals[QStringLiteral("annual_savings")].toDouble(), rows[0][QStringLiteral("annual_savings")].toDouble());
}

void TestCliSite::orderFilterAndComparison_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("order"); // of the estimated rows
    QTest::addColumn<int>("savings"); // the total, rounded

    QTest::newRow("payback, shortest first")
        << QStringList {"--sort", "payback"} << QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan"}
        << 111466;
    // NPV 547,539, 276,303, 54,552; kWh 700,843, 277,885, 66,564.
    QTest::newRow("npv") << QStringList {"--sort", "npv"}
                         << QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan"} << 111466;
    QTest::newRow("payback up to half a year") << QStringList {"--sort", "payback", "--max-payback", "0.5"}
                                               << QStringList {"supply_fan", "cooling_water_pump"} << 104823;
    QTest::newRow("a decimal comma") << QStringList {"--max-payback", "0,2"} << QStringList {"supply_fan"} << 70091;
    QTest::newRow("no speed control") << QStringList {"--compare", "no-speed-control", "--max-payback", "0.3"}
                                      << QStringList {"supply_fan", "cooling_water_pump"} << 166142;
}

void TestCliSite::orderFilterAndComparison()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, order);
    QFETCH(int, savings);

    const QJsonObject result = json(site(options << QStringLiteral("--json") << siteFolder()));
    QCOMPARE(files(result), (order + QStringList {"notes_not_a_project", "return_fan_duty_99"}));
    QVERIFY2(
        std::abs(result[QStringLiteral("totals")][QStringLiteral("annual_savings")].toDouble() - savings) <= 1.5,
        qPrintable(QString::number(result[QStringLiteral("totals")][QStringLiteral("annual_savings")].toDouble())));
}

void TestCliSite::filesWritten()
{
    QTemporaryDir folder;
    const QString supply = siteFolder() + QStringLiteral("/supply_fan.QVX");
    const QString pump = siteFolder() + QStringLiteral("/cooling_water_pump.QVX");

    // Files named one by one: all estimated, so the exit code is 0.
    const QString csv = folder.filePath(QStringLiteral("site.csv"));
    Run run = site({QStringLiteral("-o"), csv, supply, pump});
    QCOMPARE(run.exitCode, int(cli::ExitOk));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = csvFile.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "File,Project,"));
    QCOMPARE(bytes.count("\r\n"), 4);

    const QString xlsx = folder.filePath(QStringLiteral("site.xlsx"));
    run = site({QStringLiteral("-o"), xlsx, supply, pump});
    QCOMPARE(run.exitCode, int(cli::ExitOk));
    QFile xlsxFile(xlsx);
    QVERIFY(xlsxFile.open(QIODevice::ReadOnly));
    QVERIFY(xlsxFile.read(2) == "PK"); // a zip, as every .xlsx is; its contents are checked in the core's tests

    // A table page and the chart's page, the totals on the first.
    const QString pdf = folder.filePath(QStringLiteral("site.pdf"));
    run = site({QStringLiteral("-o"), pdf, siteFolder()});
    QCOMPARE(run.exitCode, int(cli::ExitFailure)); // the two files that are not estimated
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(pages.count(u'\f'), 2);
    const QString first = pages.section(u'\f', 0, 0);
    QVERIFY2(first.contains(QStringLiteral("Total (3 projects)")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("€ 111,466")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("return_fan_duty_99.QVX")), qPrintable(first));
    QVERIFY2(pages.section(u'\f', 1, 1).contains(QStringLiteral("Pareto")), qPrintable(pages));

    // A file that cannot be written: said, and nothing reported as done.
    run = site({QStringLiteral("-o"), folder.filePath(QStringLiteral("no/such/folder/site.xlsx")), supply});
    QCOMPARE(run.exitCode, int(cli::ExitFailure));
    QVERIFY2(run.err.contains(QStringLiteral("site.xlsx")), qPrintable(run.err));
}

void TestCliSite::subfolders()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("hall 2")));
    QVERIFY(QFile::copy(siteFolder() + QStringLiteral("/supply_fan.QVX"), folder.filePath(QStringLiteral("a.QVX"))));
    QVERIFY(QFile::copy(siteFolder() + QStringLiteral("/exhaust_fan.QVX"),
                        folder.filePath(QStringLiteral("hall 2/b.QVX"))));
    QCOMPARE(files(json(site({QStringLiteral("--json"), folder.path()}))), QStringList {"a"});
    QCOMPARE(files(json(site({QStringLiteral("--json"), QStringLiteral("--recursive"), folder.path()}))),
             (QStringList {"a", "b"}));

    QTemporaryDir empty;
    const Run none = site({empty.path()});
    QCOMPARE(none.exitCode, int(cli::ExitFailure));
    QVERIFY2(none.err.contains(QStringLiteral("no project files found")), qPrintable(none.err));
}

void TestCliSite::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");

    QTest::newRow("nothing given") << QStringList {} << "no folder or file given";
    QTest::newRow("comparison") << QStringList {"--compare", "valve", "."} << "--compare must be";
    QTest::newRow("order") << QStringList {"--sort", "name", "."} << "--sort must be";
    QTest::newRow("negative payback") << QStringList {"--max-payback", "-1", "."} << "--max-payback must be";
    QTest::newRow("payback not a number") << QStringList {"--max-payback", "soon", "."} << "--max-payback must be";
    QTest::newRow("output format") << QStringList {"-o", "site.doc", "."} << "must end in .xlsx, .pdf or .csv";
    QTest::newRow("two outputs") << QStringList {"--json", "--csv", "."} << "exclude each other";
}

void TestCliSite::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const Run run = site(arguments);
    QCOMPARE(run.exitCode, int(cli::ExitUsage));
    QVERIFY2(run.err.contains(problem), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_MAIN(TestCliSite)
#include "tst_cli_site.moc"
