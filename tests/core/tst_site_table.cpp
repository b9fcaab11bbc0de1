// The site overview's table on a folder of five files: a supply fan, an exhaust fan with an
// incentive, a pump, a fan whose duty cycle totals 99 and a file that is no project at all. The
// expected figures are the single projects' results pages added up by hand:
//   against the mechanical control: supply fan damper € 70,091 (drive € 12,000), pump valve
//   € 34,732 (€ 12,000, incentive 75 kW x 20 = 1,500), exhaust fan damper € 6,643 (€ 4,000,
//   incentive 30 kW x 25 = 750); against no speed control € 107,833, € 58,309 and € 10,236.

#include "core/numbers/number_format.h"
#include "core/site/site_csv.h"
#include "core/site/site_table.h"
#include "core/site/site_texts.h"
#include "core/site/site_xlsx.h"
#include "support/host_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;

namespace {

QString siteFolder()
{
    return QStringLiteral(WATTMARK_FIXTURES_DIR "/site");
}

QStringList fileNames(const std::vector<SiteRow> &rows, const SiteTable &table)
{
    QStringList names;
    for (const SiteLine &line : table.lines)
        names << QFileInfo(rows[std::size_t(line.row)].file).completeBaseName();
    return names;
}

const SiteRow &rowNamed(const std::vector<SiteRow> &rows, const QString &baseName)
{
    for (const SiteRow &row : rows)
        if (QFileInfo(row.file).completeBaseName() == baseName)
            return row;
    qFatal("no row %s", qPrintable(baseName));
}

} // namespace

class TestSiteTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsOfTheFolder();
    void arrange_data();
    void arrange();
    void sharesAndRunningTotal();
    void rowWithoutMechanicalControl();
    void projectFiles();
    void csvInTheUsersLocale_data();
    void csvInTheUsersLocale();
    void xlsxReadBackByAnotherReader();

private:
    std::vector<SiteRow> m_rows;
};

void TestSiteTable::initTestCase()
{
    ScopedNumberSeparators english(NumberSeparators::english());
    m_rows = estimateSite(siteProjectFiles({siteFolder()}, false), ProgramSetup());
    QCOMPARE(m_rows.size(), std::size_t(5));
}

void TestSiteTable::rowsOfTheFolder()
{
    const SiteRow &supply = rowNamed(m_rows, QStringLiteral("supply_fan"));
    QVERIFY(supply.estimated);
    QCOMPARE(supply.project, QStringLiteral("Supply fan AHU 3"));
    QCOMPARE(supply.customer, QStringLiteral("Mühlenwerk GmbH"));
    QCOMPARE(supply.kind, ApplicationKind::Fan);
    QCOMPARE(supply.currency, QStringLiteral("€"));
    QCOMPARE(supply.mechanical.method, std::optional<Method>(Method::Damper)); // € 100,574 > vane € 75,313
    QCOMPARE(qRound(*supply.mechanical.methodAnnualCost), 100574);
    QCOMPARE(qRound(*supply.mechanical.driveAnnualCost), 30483);
    QCOMPARE(qRound(*supply.mechanical.energySavingsKwh), 700843);
    QCOMPARE(qRound(*supply.mechanical.npv), 547539);
    QCOMPARE(qRound(supply.mechanical.irr->rate * 1000), 5861);
    QCOMPARE(supply.noSpeedControl.method, std::optional<Method>(Method::NoSpeedControl));
    QCOMPARE(qRound(*supply.noSpeedControl.annualSavings), 107833);

    const SiteRow &pump = rowNamed(m_rows, QStringLiteral("cooling_water_pump"));
    QCOMPARE(pump.kind, ApplicationKind::Pump);
    QCOMPARE(pump.mechanical.method, std::optional<Method>(Method::Valve));
    QCOMPARE(qRound(*pump.mechanical.annualSavings), 34732);
    QCOMPARE(qRound(*pump.mechanical.paybackYears * 1000), 331);
    QCOMPARE(pump.incentive, 1500.0);

    // Both stay in the table, with what the user is told of them.
    const SiteRow &duty = rowNamed(m_rows, QStringLiteral("return_fan_duty_99"));
    QVERIFY(!duty.estimated);
    // One line for a table cell, its sentences kept apart.
    QCOMPARE(duty.error,
             QStringLiteral("Total Duty Cycle Percentages should equal 100%. Percentages entered currently "
                            "equal: 99%."));
    const SiteRow &notProject = rowNamed(m_rows, QStringLiteral("notes_not_a_project"));
    QVERIFY(!notProject.estimated);
    QVERIFY2(notProject.error.contains(QStringLiteral("Application Information is Missing")),
             qPrintable(notProject.error));
}

void TestSiteTable::arrange_data()
{
    QTest::addColumn<SiteView>("view");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("driveCost");
    QTest::addColumn<int>("savings"); // rounded
    QTest::addColumn<double>("payback"); // -1: none

    const QStringList notEstimated {QStringLiteral("notes_not_a_project"), QStringLiteral("return_fan_duty_99")};
    const QString supply = QStringLiteral("supply_fan");
    const QString pump = QStringLiteral("cooling_water_pump");
    const QString exhaust = QStringLiteral("exhaust_fan");

    // 28,000 / (111,466 + 2,250)
    QTest::newRow("default: savings, largest first")
        << SiteView {} << QStringList {supply, pump, exhaust} + notEstimated << 28000 << 111466 << 0.2462;
    QTest::newRow("savings, smallest first")
        << SiteView {SiteComparison::Mechanical, SiteColumn::AnnualSavings, false, {}}
        << QStringList {exhaust, pump, supply} + notEstimated << 28000 << 111466 << 0.2462;
    // 0.171, 0.331, 0.541 years
    QTest::newRow("payback, shortest first")
        << SiteView {SiteComparison::Mechanical, SiteColumn::Payback, false, {}}
        << QStringList {supply, pump, exhaust} + notEstimated << 28000 << 111466 << 0.2462;
    QTest::newRow("payback, longest first")
        << SiteView {SiteComparison::Mechanical, SiteColumn::Payback, true, {}}
        << QStringList {exhaust, pump, supply} + notEstimated << 28000 << 111466 << 0.2462;
    // Drive cost 12,000, 12,000, 4,000: equal values keep the file order.
    QTest::newRow("drive cost, largest first")
        << SiteView {SiteComparison::Mechanical, SiteColumn::DriveCost, true, {}}
        << QStringList {pump, supply, exhaust} + notEstimated << 28000 << 111466 << 0.2462;
    QTest::newRow("file name") << SiteView {SiteComparison::Mechanical, SiteColumn::File, false, {}}
                               << QStringList {pump, exhaust, supply} + notEstimated << 28000 << 111466 << 0.2462;
    // 24,000 / (104,823 + 1,500); the files without figures are never filtered away.
    QTest::newRow("payback up to 0.5 years")
        << SiteView {SiteComparison::Mechanical, SiteColumn::AnnualSavings, true, 0.5}
        << QStringList {supply, pump} + notEstimated << 24000 << 104823 << 0.2257;
    QTest::newRow("payback up to 0.1 years: nothing left to total")
        << SiteView {SiteComparison::Mechanical, SiteColumn::AnnualSavings, true, 0.1} << notEstimated << 0 << 0
        << -1.0;
    // 28,000 / (176,378 + 2,250)
    QTest::newRow("against no speed control")
        << SiteView {SiteComparison::NoSpeedControl, SiteColumn::AnnualSavings, true, {}}
        << QStringList {supply, pump, exhaust} + notEstimated << 28000 << 176378 << 0.1568;
    // 0.111, 0.201, 0.364 years against no speed control: the exhaust fan is in now.
    QTest::newRow("no speed control, payback up to 0.4 years")
        << SiteView {SiteComparison::NoSpeedControl, SiteColumn::Payback, false, 0.4}
        << QStringList {supply, pump, exhaust} + notEstimated << 28000 << 176378 << 0.1568;
}

void TestSiteTable::arrange()
{
    QFETCH(SiteView, view);
    QFETCH(QStringList, order);
    QFETCH(int, driveCost);
    QFETCH(int, savings);
    QFETCH(double, payback);

    const SiteTable table = arrangeSite(m_rows, view);
    QCOMPARE(fileNames(m_rows, table), order);
    QCOMPARE(qRound(table.totals.driveCost), driveCost);
    QVERIFY2(std::abs(table.totals.annualSavings - savings) <= 1.5,
             qPrintable(QString::number(table.totals.annualSavings)));
    if (payback < 0) {
        QVERIFY(!table.totals.paybackYears);
    } else {
        QVERIFY(table.totals.paybackYears);
        QCOMPARE(qRound(*table.totals.paybackYears * 10000), qRound(payback * 10000));
    }
    QCOMPARE(table.totals.currency, savings ? QStringLiteral("€") : QString());
}

void TestSiteTable::sharesAndRunningTotal()
{
    const SiteTable table = arrangeSite(m_rows, SiteView {});
    // 70,091 / 111,466, 34,732 / 111,466 and 6,643 / 111,466.
    const std::vector<std::pair<int, int>> expected {{629, 629}, {312, 940}, {60, 1000}};
    for (std::size_t index = 0; index < expected.size(); ++index) {
        QCOMPARE(qRound(*table.lines[index].sharePercent * 10), expected[index].first);
        QCOMPARE(qRound(*table.lines[index].runningSharePercent * 10), expected[index].second);
    }
    QVERIFY(!table.lines[3].sharePercent);
    // kWh 700,843 + 277,885 + 66,564; NPV 547,539 + 276,303 + 54,552 (each rounded for the check).
    QVERIFY(std::abs(table.totals.energySavingsKwh - 1045292) <= 2);
    QVERIFY(std::abs(table.totals.npv - 878394) <= 2);
    QCOMPARE(table.totals.projects, 3);

    // The running total follows the order shown.
    const SiteTable ascending
        = arrangeSite(m_rows, SiteView {SiteComparison::Mechanical, SiteColumn::AnnualSavings, false, {}});
    QCOMPARE(qRound(*ascending.lines[0].runningSharePercent * 10), 60);
    QCOMPARE(qRound(*ascending.lines[1].runningSharePercent * 10), 371);
}

void TestSiteTable::rowWithoutMechanicalControl()
{
    ScopedNumberSeparators english(NumberSeparators::english());
    // Its damper curve has a 0: the inlet vane is the only mechanical control left.
    ProjectEstimator estimator;
    const SiteRow row = estimateSiteRow(estimator, QStringLiteral(WATTMARK_FIXTURES_DIR "/fan_zero_curve_value.QVX"));
    QCOMPARE(row.mechanical.method, std::optional<Method>(Method::InletVane));
    QCOMPARE(qRound(*row.mechanical.annualSavings), 44830);

    // With no mechanical control to compare, the row shows n/a and counts in no total.
    SiteRow none = row;
    none.mechanical = SiteFigures {};
    none.mechanical.driveAnnualCost = row.mechanical.driveAnnualCost;
    const SiteTable table = arrangeSite({none}, SiteView {});
    QCOMPARE(table.lines.size(), std::size_t(1));
    QCOMPARE(table.totals.projects, 0);
    QCOMPARE(table.totals.driveCost, 0.0);
    QCOMPARE(siteCellText(none, table.lines[0], SiteColumn::AnnualSavings, SiteComparison::Mechanical),
             QStringLiteral("n/a"));
    QCOMPARE(siteCellText(none, table.lines[0], SiteColumn::Payback, SiteComparison::Mechanical),
             QStringLiteral("n/a"));
}

void TestSiteTable::projectFiles()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("hall 2")));
    for (const char *name : {"b.QVX", "a.qvx", "readme.txt", "hall 2/c.QVX"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto names = [&](const QStringList &files) {
        QStringList relative;
        for (const QString &file : files)
            relative << QDir(folder.path()).relativeFilePath(file);
        return relative;
    };
    QCOMPARE(names(siteProjectFiles({folder.path()}, false)), (QStringList {"a.qvx", "b.QVX"}));
    QCOMPARE(names(siteProjectFiles({folder.path()}, true)), (QStringList {"a.qvx", "b.QVX", "hall 2/c.QVX"}));
    // A file named is taken as it is, whatever its name.
    QCOMPARE(names(siteProjectFiles({folder.filePath("readme.txt")}, false)), QStringList {"readme.txt"});
}

void TestSiteTable::csvInTheUsersLocale_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<QString>("supplyLine"); // the start of the first row
    QTest::addColumn<QString>("totalsEnd"); // the savings .. NPV fields of the totals row

    QTest::newRow("German: semicolons and decimal commas")
        << NumberSeparators::german()
        << QStringLiteral("supply_fan.QVX;Supply fan AHU 3;Mühlenwerk GmbH;Fan;150,0;30483,")
        << QStringLiteral(";24000,00;0,23;");
    QTest::newRow("English: commas and decimal points")
        << NumberSeparators::english()
        << QStringLiteral("supply_fan.QVX,Supply fan AHU 3,Mühlenwerk GmbH,Fan,150.0,30483.")
        << QStringLiteral(",24000.00,0.23,");
}

void TestSiteTable::csvInTheUsersLocale()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(QString, supplyLine);
    QFETCH(QString, totalsEnd);

    std::vector<SiteRow> rows = m_rows;
    // A text with the separator in it is quoted.
    rows.front().project = QStringLiteral("Line; \"A\", 2");
    const SiteView view {SiteComparison::Mechanical, SiteColumn::AnnualSavings, true, 0.5};
    const QByteArray csv = siteCsv(rows, arrangeSite(rows, view), view.comparison, separators);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 4 + 1); // header, two rows with figures and two without, totals
    const QChar separator = separators.decimal == u',' ? u';' : u',';
    QVERIFY(lines[0].startsWith(QStringLiteral("File") + separator + QStringLiteral("Project")));
    QVERIFY2(lines[1].startsWith(supplyLine), qPrintable(lines[1]));
    QVERIFY2(lines[2].contains(QStringLiteral("\"Line; \"\"A\"\", 2\"")), qPrintable(lines[2]));
    QVERIFY2(lines[4].contains(QStringLiteral("99%")), qPrintable(lines[4]));
    QVERIFY2(lines[5].contains(totalsEnd), qPrintable(lines[5]));
    QVERIFY2(lines[5].contains(separator + QStringLiteral("Total (2 projects)") + separator), qPrintable(lines[5]));
}

// The workbook as another program reads it: openpyxl prints each cell of the header, the first
// row and the totals as value|number format|bold, and the frozen pane.
void TestSiteTable::xlsxReadBackByAnotherReader()
{
    if (!siteXlsxAvailable())
        QSKIP("built without the spreadsheet library");
    ScopedNumberSeparators english(NumberSeparators::english());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    const SiteView view;
    const SiteTable table = arrangeSite(m_rows, view);
    const FileOutcome failure = writeSiteXlsx(path, m_rows, table, view.comparison);
    QVERIFY2(!failure, failure ? qPrintable(failure->text()) : "");

    SKIP_WITHOUT_HOST_TOOLS("the workbook");
    const QString script = QStringLiteral(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(sheet.freeze_panes)
for row in (1, 2, 7):
    print(' ; '.join('%s|%s|%s' % (c.value, c.number_format, c.font.b) for c in sheet[row][:16]))
print(sheet.column_dimensions['C'].width > sheet.column_dimensions['D'].width)
)");
    QProcess python;
    // Debian's own Python, where python3-openpyxl installs (a python3 earlier on the PATH may lack it).
    const QString debianPython = QStringLiteral("/usr/bin/python3");
    python.start(QFile::exists(debianPython) ? debianPython : QStringLiteral("python3"),
                 {QStringLiteral("-c"), script, path});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
    QCOMPARE(lines[0], QStringLiteral("A2"));
    const QStringList header = lines[1].split(QStringLiteral(" ; "));
    QCOMPARE(header[0], QStringLiteral("File|General|True"));
    QCOMPARE(header[7], QStringLiteral("Annual savings|General|True"));
    // Numbers as numbers, with the currency of the row, percent as percent.
    const QStringList supply = lines[2].split(QStringLiteral(" ; "));
    QCOMPARE(supply[0], QStringLiteral("supply_fan.QVX|General|False"));
    QVERIFY2(supply[7].startsWith(QStringLiteral("70091.")), qPrintable(supply[7]));
    QVERIFY2(supply[7].endsWith(QStringLiteral("|\"€\" #,##0.00|False")), qPrintable(supply[7]));
    QCOMPARE(supply[10], QStringLiteral("12000|\"€\" #,##0.00|False"));
    QVERIFY2(supply[14].startsWith(QStringLiteral("0.628")) && supply[14].endsWith(QStringLiteral("|0.0%|False")),
             qPrintable(supply[14]));
    // The totals: formulas over the three rows with savings (rows 2 to 6 hold the five files).
    const QStringList totals = lines[3].split(QStringLiteral(" ; "));
    QCOMPARE(totals[1], QStringLiteral("Total (3 projects)|General|True"));
    QCOMPARE(totals[7], QStringLiteral("=SUMIF(H2:H6,\">-1E+307\",H2:H6)|\"€\" #,##0.00|True"));
    QCOMPARE(totals[10], QStringLiteral("=SUMIF(H2:H6,\">-1E+307\",K2:K6)|\"€\" #,##0.00|True"));
    QCOMPARE(totals[11], QStringLiteral("=IF(H7+S7>0,K7/(H7+S7),\"Never\")|0.00|True"));
    QCOMPARE(lines[4], QStringLiteral("True"));
}

QTEST_GUILESS_MAIN(TestSiteTable)
#include "tst_site_table.moc"
