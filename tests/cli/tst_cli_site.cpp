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

// WATTMARK_FIXTURES_DIR is a string literal supplied at build time, joined here with "/site" by
// literal concatenation.
QString siteFolder()
{
    return QStringLiteral(WATTMARK_FIXTURES_DIR "/site");
}

// The two prepends leave "--language en" before the caller's arguments, so every run compares
// English messages and number formats.
Run site(QStringList arguments)
{
    arguments.prepend(QStringLiteral("en"));
    arguments.prepend(QStringLiteral("--language"));
    return testing::runCli(QStringLiteral("site"), arguments);
}

// On a parse error it logs the message and the first 200 characters of stdout and returns an empty
// object, so the assertions that follow fail with that context in the log.
QJsonObject json(const Run &run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << run.out.left(200);
    return document.object();
}

// completeBaseName drops the folder and the last extension, turning ".../supply_fan.QVX" into
// "supply_fan".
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
    void currenciesAndPowerUnits();
    void workbookUnderTheUsersLocale_data();
    void workbookUnderTheUsersLocale();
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
    // The three estimated files come first, in falling savings (70,091, 34,732, 6,643), followed
    // by the two that failed.
    QCOMPARE(
        files(result),
        (QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan", "notes_not_a_project", "return_fan_duty_99"}));
    const QJsonObject supply = rows[0].toObject();
    QCOMPARE(supply[QStringLiteral("comparison")].toString(), QStringLiteral("outlet_damper"));
    QCOMPARE(supply[QStringLiteral("project")].toString(), QStringLiteral("Supply fan AHU 3"));
    // Figures are rounded after scaling, so the payback is checked to 0.001 years and the IRR to
    // 0.1 %.
    QCOMPARE(qRound(supply[QStringLiteral("annual_savings")].toDouble()), 70091);
    QCOMPARE(supply[QStringLiteral("drive_cost")].toDouble(), 12000.0);
    // 12,000 / 70,091 ≈ 0.1712 years, and × 1000 rounds to 171.
    QCOMPARE(qRound(supply[QStringLiteral("payback_years")].toDouble() * 1000), 171);
    QCOMPARE(qRound(supply[QStringLiteral("npv")].toDouble()), 547539);
    QCOMPARE(qRound(supply[QStringLiteral("irr_percent")].toDouble() * 10), 5861);
    QVERIFY(!supply.contains(QStringLiteral("error")));
    QCOMPARE(rows[1][QStringLiteral("comparison")].toString(), QStringLiteral("throttling_valve"));
    // The notes file has no project's sections, so its error names the missing "Application
    // Information".
    QVERIFY(rows[3][QStringLiteral("error")].toString().contains(QStringLiteral("Application Information")));
    QVERIFY(rows[4][QStringLiteral("error")].toString().contains(QStringLiteral("99%")));

    // 12,000 + 12,000 + 4,000; 70,091 + 34,732 + 6,643; 28,000 / (111,466 + 750 + 1,500).
    const QJsonObject totals = result[QStringLiteral("totals")].toObject();
    QCOMPARE(totals[QStringLiteral("drive_cost")].toDouble(), 28000.0);
    // The summed figures get a small tolerance because the totals add unrounded values.
    QVERIFY(std::abs(totals[QStringLiteral("annual_savings")].toDouble() - 111466) <= 1.5);
    // 0.2462 years; 28,000 / 113,716 ≈ 0.24623.
    QCOMPARE(qRound(totals[QStringLiteral("payback_years")].toDouble() * 10000), 2462);
    QVERIFY(std::abs(totals[QStringLiteral("npv")].toDouble() - 878394) <= 2);
    QVERIFY(std::abs(totals[QStringLiteral("energy_savings_kwh")].toDouble() - 1045292) <= 2);
    QCOMPARE(totals[QStringLiteral("currency")].toString(), QStringLiteral("€"));

    // The readable table says the same, the totals' figures in the columns of the rows' figures,
    // and a file's messages one sentence after the other.
    const Run text = site({siteFolder()});
    const QStringList lines = text.out.split(u'\n');
    // Returns the first line that contains the part, or an empty string when none does.
    const auto line = [&lines](const QString &part) {
        for (const QString &candidate : lines)
            if (candidate.contains(part))
                return candidate;
        return QString();
    };
    const QString totalsLine = line(QStringLiteral("Total (3 projects)"));
    const QString supplyLine = line(QStringLiteral("supply_fan.QVX"));
    QVERIFY2(totalsLine.contains(QStringLiteral("€ 111,466")), qPrintable(text.out));
    // Amounts are right-aligned, so their ends line up. "€ 111,466" is 9 characters and "€ 70,091"
    // is 8, and both ends must fall in the same column.
    QCOMPARE(totalsLine.indexOf(QStringLiteral("€ 111,466")) + 9, supplyLine.indexOf(QStringLiteral("€ 70,091")) + 8);
    // These two strings have the same length, so equal starts mean equal ends.
    QCOMPARE(totalsLine.indexOf(QStringLiteral("€ 28,000")), supplyLine.indexOf(QStringLiteral("€ 12,000")));
    // The totals' label stands in the project-name column.
    QCOMPARE(totalsLine.indexOf(QStringLiteral("Total")), supplyLine.indexOf(QStringLiteral("Supply fan AHU 3")));
    // The duty-cycle file's messages sit on its own line, one sentence after the other.
    QVERIFY2(line(QStringLiteral("return_fan_duty_99.QVX"))
                 .contains(QStringLiteral("should equal 100%. Percentages entered currently equal: 99%.")),
             qPrintable(text.out));
}

void TestCliSite::currenciesAndPowerUnits()
{
    // The supply fan in euros and kW, the exhaust fan made a project in dollars and HP.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(siteFolder() + QStringLiteral("/supply_fan.QVX"),
                        folder.filePath(QStringLiteral("supply_fan.QVX"))));
    QFile exhaust(siteFolder() + QStringLiteral("/exhaust_fan.QVX"));
    QVERIFY(exhaust.open(QIODevice::ReadOnly));
    QByteArray bytes = exhaust.readAll();
    // Checks that both markers exist before replacing, so a changed fixture fails here instead of
    // quietly leaving the file in euros and kW.
    QVERIFY(bytes.contains("[POWER]\r\n\r\nKW\r\n") && bytes.contains("[CURRENCY MODE]\r\n\r\n0\r\n"));
    bytes.replace("[POWER]\r\n\r\nKW\r\n", "[POWER]\r\n\r\nHP\r\n");
    // Currency mode 1, which the row then reports as "$".
    bytes.replace("[CURRENCY MODE]\r\n\r\n0\r\n", "[CURRENCY MODE]\r\n\r\n1\r\n");
    QFile dollars(folder.filePath(QStringLiteral("exhaust_fan_us.QVX")));
    // write returns the number of bytes written, so a short write fails the test.
    QVERIFY(dollars.open(QIODevice::WriteOnly) && dollars.write(bytes) == bytes.size());
    dollars.close();

    const Run run = site({QStringLiteral("--json"), folder.path()});
    // Both files are estimated, so the run succeeds despite the mixed currencies.
    QCOMPARE(run.exitCode, int(cli::ExitOk));
    const QJsonObject result = json(run);
    const QJsonArray rows = result[QStringLiteral("rows")].toArray();
    // rows[1] is the dollar copy, which follows the supply fan.
    QCOMPARE(rows[1][QStringLiteral("power_unit")].toString(), QStringLiteral("HP"));
    QCOMPARE(rows[1][QStringLiteral("currency")].toString(), QStringLiteral("$"));
    // Nothing adds euros and dollars: the site's amounts are null, each currency has its totals.
    const QJsonObject totals = result[QStringLiteral("totals")].toObject();
    // The project count still covers both files, although their amounts are not added.
    QCOMPARE(totals[QStringLiteral("projects")].toInt(), 2);
    QVERIFY(totals[QStringLiteral("annual_savings")].isNull());
    QVERIFY(totals[QStringLiteral("payback_years")].isNull());
    QVERIFY(totals[QStringLiteral("currency")].isNull());
    const QJsonArray byCurrency = result[QStringLiteral("totals_by_currency")].toArray();
    QCOMPARE(byCurrency.size(), 2);
    // Each currency holds a single row, so its totals equal that row, and the row's share is 100
    // %.
    for (int index = 0; index < 2; ++index) {
        QCOMPARE(byCurrency[index][QStringLiteral("currency")].toString(),
                 rows[index][QStringLiteral("currency")].toString());
        QCOMPARE(byCurrency[index][QStringLiteral("annual_savings")].toDouble(),
                 rows[index][QStringLiteral("annual_savings")].toDouble());
        QCOMPARE(rows[index][QStringLiteral("share_percent")].toDouble(), 100.0);
    }
    // A folder in one currency has no "totals_by_currency" key at all.
    QVERIFY(!json(site({QStringLiteral("--json"), siteFolder()})).contains(QStringLiteral("totals_by_currency")));

    // The text: a totals row for each currency and the note that says why.
    const Run text = site({folder.path()});
    // "project" is singular for a count of one, and there is one such totals line per currency.
    QCOMPARE(text.out.count(QStringLiteral("Total (1 project)")), 2);
    QVERIFY2(text.out.contains(QStringLiteral("different currencies")), qPrintable(text.out));
}

void TestCliSite::workbookUnderTheUsersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8");
    QTest::newRow("English") << QStringLiteral("C.UTF-8");
}

// The program as a user runs it, under the user's locale: the workbook's numbers are numbers to
// another reader under either locale.
void TestCliSite::workbookUnderTheUsersLocale()
{
    QFETCH(QString, locale);
    // A missing German locale skips only the German row; the reason comes from whyNoGermanLocale.
    if (locale.startsWith(QStringLiteral("de")))
        if (const QString why = testing::whyNoGermanLocale(); !why.isEmpty())
            QSKIP(qPrintable(why));
    SKIP_WITHOUT_HOST_TOOLS("the workbook");
    QTemporaryDir folder;
    const QString xlsx = folder.filePath(QStringLiteral("site.xlsx"));
    // runCliWithLocale starts the program with LC_ALL set to the row's locale, as a user's shell
    // would.
    const Run run = testing::runCliWithLocale(
        {QStringLiteral("site"), QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("-o"), xlsx,
         siteFolder() + QStringLiteral("/supply_fan.QVX"), siteFolder() + QStringLiteral("/cooling_water_pump.QVX")},
        "LC_ALL", locale);
    QVERIFY2(run.exitCode == int(cli::ExitOk), qPrintable(run.err));

    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The reader runs under the same locale, so a number stored as text with a decimal comma would
    // show up as a string.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    python.setProcessEnvironment(environment);
    // The script prints, for each cell, the Python type name and the rounded value; a text cell
    // would print "str" and its text, which fails the comparison.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
for cell in ('E2', 'H2', 'M2'):
    value = sheet[cell].value
    print(cell, type(value).__name__, round(value) if isinstance(value, (int, float)) else value)
)"),
                  xlsx});
    // Waits at most 60 seconds for Python.
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    // The motor power, the savings and the NPV of the first row, as numbers.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()),
             QStringLiteral("E2 int 150\nH2 float 70091\nM2 float 547539\n"));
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
    // Opening for writing and closing at once leaves a zero-byte file.
    empty.close();

    const Run run = site({QStringLiteral("--json"), folder.path()});
    QCOMPARE(run.exitCode, int(cli::ExitFailure));
    const QString cutOff = QStringLiteral("The file is incomplete: it ends inside line 28.");
    QVERIFY2(run.err.contains(QStringLiteral("abgeschnitten.QVX: ") + cutOff), qPrintable(run.err));
    // The empty file's reason appears exactly once on stderr, not once per failed step.
    QCOMPARE(run.err.count(QStringLiteral("The file is empty.")), 1);
    const QJsonObject result = json(run);
    QCOMPARE(files(result), (QStringList {"a_supply_fan", "abgeschnitten", "leer"}));
    const QJsonArray rows = result[QStringLiteral("rows")].toArray();
    QCOMPARE(rows[1][QStringLiteral("error")].toString(), cutOff);
    QCOMPARE(rows[2][QStringLiteral("error")].toString(), QStringLiteral("The file is empty."));
    const QJsonObject totals = result[QStringLiteral("totals")].toObject();
    // Only the whole project is counted, so its savings are the whole total.
    QCOMPARE(totals[QStringLiteral("projects")].toInt(), 1);
    QCOMPARE(totals[QStringLiteral("annual_savings")].toDouble(), rows[0][QStringLiteral("annual_savings")].toDouble());
}

void TestCliSite::orderFilterAndComparison_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("order"); // of the estimated rows
    QTest::addColumn<int>("savings"); // the total, rounded

    // With the sort options, the estimated rows change order while the failed files stay at the
    // end.
    QTest::newRow("payback, shortest first")
        << QStringList {"--sort", "payback"} << QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan"}
        << 111466;
    // NPV 547,539, 276,303, 54,552; kWh 700,843, 277,885, 66,564.
    QTest::newRow("npv") << QStringList {"--sort", "npv"}
                         << QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan"} << 111466;
    // The exhaust fan's payback exceeds 0.5 years, leaving 70,091 + 34,732 = 104,823.
    QTest::newRow("payback up to half a year") << QStringList {"--sort", "payback", "--max-payback", "0.5"}
                                               << QStringList {"supply_fan", "cooling_water_pump"} << 104823;
    // "0,2" is read as 0.2. Only the supply fan's 0.171 years passes, so the total is 70,091.
    QTest::newRow("a decimal comma") << QStringList {"--max-payback", "0,2"} << QStringList {"supply_fan"} << 70091;
    // The comparison changes every figure: measured against no speed control, the two rows that
    // pass 0.3 years sum to 166,142.
    QTest::newRow("no speed control") << QStringList {"--compare", "no-speed-control", "--max-payback", "0.3"}
                                      << QStringList {"supply_fan", "cooling_water_pump"} << 166142;
}

void TestCliSite::orderFilterAndComparison()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, order);
    QFETCH(int, savings);

    // QFETCH gives a local copy, so appending to options leaves the data row untouched.
    const QJsonObject result = json(site(options << QStringLiteral("--json") << siteFolder()));
    // Filtered-out rows disappear, while the two failed files always close the list.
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
    // A UTF-8 byte order mark, then the header's first columns.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "File,Project,"));
    // The output's lines end in CRLF; two files give four of them in all.
    QCOMPARE(bytes.count("\r\n"), 4);

    const QString xlsx = folder.filePath(QStringLiteral("site.xlsx"));
    run = site({QStringLiteral("-o"), xlsx, supply, pump});
    QCOMPARE(run.exitCode, int(cli::ExitOk));
    QFile xlsxFile(xlsx);
    QVERIFY(xlsxFile.open(QIODevice::ReadOnly));
    QVERIFY(xlsxFile.read(2) == "PK"); // a zip, as every .xlsx is; its contents are checked in the core's tests

    // A table page and the chart's page, the totals on the first.
    const QString pdf = folder.filePath(QStringLiteral("site.pdf"));
    // The whole folder includes the two failing files, so the exit code is ExitFailure although
    // the PDF is written.
    run = site({QStringLiteral("-o"), pdf, siteFolder()});
    QCOMPARE(run.exitCode, int(cli::ExitFailure)); // the two files that are not estimated
    // The exit code is checked before the skip, so it is tested even without the host tools.
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    QProcess text;
    // pdftotext writes to stdout ("-") and keeps the layout; it ends each page with a form feed.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(pages.count(u'\f'), 2);
    const QString first = pages.section(u'\f', 0, 0);
    QVERIFY2(first.contains(QStringLiteral("Total (3 projects)")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("€ 111,466")), qPrintable(first));
    // The first page also lists the files that were not estimated.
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
    // mkpath creates the subfolder; its name holds a space.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("hall 2")));
    QVERIFY(QFile::copy(siteFolder() + QStringLiteral("/supply_fan.QVX"), folder.filePath(QStringLiteral("a.QVX"))));
    QVERIFY(QFile::copy(siteFolder() + QStringLiteral("/exhaust_fan.QVX"),
                        folder.filePath(QStringLiteral("hall 2/b.QVX"))));
    // Without --recursive only files directly in the folder are read.
    QCOMPARE(files(json(site({QStringLiteral("--json"), folder.path()}))), QStringList {"a"});
    QCOMPARE(files(json(site({QStringLiteral("--json"), QStringLiteral("--recursive"), folder.path()}))),
             (QStringList {"a", "b"}));

    QTemporaryDir empty;
    // A folder without project files is a failure with its own message, not an empty table.
    const Run none = site({empty.path()});
    QCOMPARE(none.exitCode, int(cli::ExitFailure));
    QVERIFY2(none.err.contains(QStringLiteral("no project files found")), qPrintable(none.err));
}

void TestCliSite::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");

    // Each row gives the arguments and a fragment of the expected error message.
    QTest::newRow("nothing given") << QStringList {} << "no folder or file given";
    QTest::newRow("comparison") << QStringList {"--compare", "valve", "."} << "--compare must be";
    QTest::newRow("order") << QStringList {"--sort", "name", "."} << "--sort must be";
    QTest::newRow("negative payback") << QStringList {"--max-payback", "-1", "."} << "--max-payback must be";
    QTest::newRow("payback not a number") << QStringList {"--max-payback", "soon", "."} << "--max-payback must be";
    QTest::newRow("output format") << QStringList {"-o", "site.doc", "."} << "must end in .xlsx, .pdf or .csv";
    // Two output choices are refused together.
    QTest::newRow("two outputs") << QStringList {"--json", "--csv", "."} << "exclude each other";
}

void TestCliSite::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const Run run = site(arguments);
    // Usage errors have their own exit code and print nothing on stdout, not even an empty table.
    QCOMPARE(run.exitCode, int(cli::ExitUsage));
    QVERIFY2(run.err.contains(problem), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_MAIN(TestCliSite)
#include "tst_cli_site.moc"
