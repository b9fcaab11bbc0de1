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

#include <clocale>
#include <cstdio>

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

// A project saving `savings` a year (none: n/a) in `currency` for a drive of `driveCost`.
SiteRow madeRow(const QString &name, const QString &currency, std::optional<double> savings, double driveCost = 1000,
                double motorPower = 10, bool powerInKw = true)
{
    SiteRow row;
    row.file = QStringLiteral("/site/%1.QVX").arg(name);
    row.estimated = true;
    row.project = name;
    row.kind = ApplicationKind::Fan;
    row.motorPower = motorPower;
    row.powerInKw = powerInKw;
    row.currency = currency;
    row.driveCost = driveCost;
    row.mechanical.method = Method::Damper;
    row.mechanical.annualSavings = savings;
    if (savings && *savings > 0)
        row.mechanical.paybackYears = driveCost / *savings;
    row.mechanical.energySavingsKwh = savings.value_or(0) * 10;
    return row;
}

// The workbook's cells as openpyxl reads them, with `environment`'s locale: `script` gets the
// file's path as its argument; its output lines, or the reader's complaint.
QStringList readWorkbook(const QString &path, const QString &script, const QString &locale)
{
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    python.setProcessEnvironment(environment);
    // Debian's own Python, where python3-openpyxl installs (a python3 earlier on the PATH may lack it).
    const QString debianPython = QStringLiteral("/usr/bin/python3");
    python.start(QFile::exists(debianPython) ? debianPython : QStringLiteral("python3"),
                 {QStringLiteral("-c"), script, path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {QStringLiteral("reader failed: ") + QString::fromUtf8(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
}

// The C library's numeric locale of this thread set to `name` for the lifetime of the object, as
// a Qt program has it from the user's locale; isSet() false when the locale is not installed.
class NumericLocale
{
public:
    explicit NumericLocale(const char *name)
        : m_saved(setlocale(LC_NUMERIC, nullptr))
        , m_set(setlocale(LC_NUMERIC, name) != nullptr)
    { }
    ~NumericLocale() { setlocale(LC_NUMERIC, m_saved.constData()); }
    bool isSet() const { return m_set; }

private:
    QByteArray m_saved;
    bool m_set;
};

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
    void sharesWithALosingProject_data();
    void sharesWithALosingProject();
    void totalsPerCurrency();
    void motorPowerSortsInKw_data();
    void motorPowerSortsInKw();
    void reasonOnOneLine_data();
    void reasonOnOneLine();
    void rowWithoutMechanicalControl();
    void projectFiles();
    void csvInTheUsersLocale_data();
    void csvInTheUsersLocale();
    void xlsxReadBackByAnotherReader_data();
    void xlsxReadBackByAnotherReader();
    void xlsxTotalsPerCurrency();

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
    const SiteTotals &totals = table.totals.front();
    QCOMPARE(qRound(totals.driveCost), driveCost);
    QVERIFY2(std::abs(totals.annualSavings - savings) <= 1.5, qPrintable(QString::number(totals.annualSavings)));
    if (payback < 0) {
        QVERIFY(!totals.paybackYears);
    } else {
        QVERIFY(totals.paybackYears);
        QCOMPARE(qRound(*totals.paybackYears * 10000), qRound(payback * 10000));
    }
    QCOMPARE(table.totals.size(), std::size_t(1));
    QCOMPARE(table.totals.front().currency, savings ? QStringLiteral("€") : QString());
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
    QVERIFY(std::abs(table.totals.front().energySavingsKwh - 1045292) <= 2);
    QVERIFY(std::abs(table.totals.front().npv - 878394) <= 2);
    QCOMPARE(table.totals.front().projects, 3);

    // The running total follows the order shown.
    const SiteTable ascending
        = arrangeSite(m_rows, SiteView {SiteComparison::Mechanical, SiteColumn::AnnualSavings, false, {}});
    QCOMPARE(qRound(*ascending.lines[0].runningSharePercent * 10), 60);
    QCOMPARE(qRound(*ascending.lines[1].runningSharePercent * 10), 371);
}

void TestSiteTable::sharesWithALosingProject_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<double>>("shares"); // in the order shown; -1: none
    QTest::addColumn<QList<double>>("running");

    // Savings 100, 50 and -30: the shares are of the 150 the saving projects add up to, so the
    // running total reaches 100 % at the last of them and never passes it.
    QTest::newRow("largest first") << true << QList<double> {66.7, 33.3, -1} << QList<double> {66.7, 100, -1};
    QTest::newRow("smallest first") << false << QList<double> {-1, 33.3, 66.7} << QList<double> {-1, 33.3, 100};
}

void TestSiteTable::sharesWithALosingProject()
{
    QFETCH(bool, descending);
    QFETCH(QList<double>, shares);
    QFETCH(QList<double>, running);

    const std::vector<SiteRow> rows {madeRow(QStringLiteral("a"), QStringLiteral("€"), 100.0),
                                     madeRow(QStringLiteral("b"), QStringLiteral("€"), -30.0),
                                     madeRow(QStringLiteral("c"), QStringLiteral("€"), 50.0)};
    const SiteTable table
        = arrangeSite(rows, SiteView {SiteComparison::Mechanical, SiteColumn::AnnualSavings, descending, {}});
    const auto percent = [](const std::optional<double> &value) {
        return value ? std::round(*value * 10) / 10 : -1.0;
    };
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(percent(table.lines[std::size_t(index)].sharePercent), shares[index]);
        QCOMPARE(percent(table.lines[std::size_t(index)].runningSharePercent), running[index]);
    }
    // The totals are what the site saves: the loss counts.
    QCOMPARE(table.totals.front().annualSavings, 120.0);
    QCOMPARE(table.totals.front().projects, 3);
}

void TestSiteTable::totalsPerCurrency()
{
    ScopedNumberSeparators english(NumberSeparators::english());
    const QString euro = QStringLiteral("€");
    const QString dollar = QStringLiteral("$");
    const std::vector<SiteRow> rows {
        madeRow(QStringLiteral("hall"), euro, 1000.0, 500), madeRow(QStringLiteral("plant"), dollar, 3000.0, 1500),
        madeRow(QStringLiteral("yard"), euro, 500.0, 500), madeRow(QStringLiteral("roof"), dollar, std::nullopt, 9000)};
    const SiteTable table = arrangeSite(rows, SiteView {});

    // One totals row per currency, in the order the currencies come: never € and $ added.
    QVERIFY(table.mixedCurrencies());
    QCOMPARE(table.totals.size(), std::size_t(2));
    const SiteTotals &dollars = table.totals[0];
    const SiteTotals &euros = table.totals[1];
    QCOMPARE(dollars.currency, dollar);
    QCOMPARE(dollars.projects, 1); // the roof has no savings and counts in no total
    QCOMPARE(dollars.annualSavings, 3000.0);
    QCOMPARE(dollars.driveCost, 1500.0);
    QCOMPARE(*dollars.paybackYears, 0.5);
    QCOMPARE(euros.currency, euro);
    QCOMPARE(euros.projects, 2);
    QCOMPARE(euros.annualSavings, 1500.0);
    QCOMPARE(euros.driveCost, 1000.0);
    QCOMPARE(*euros.paybackYears, 1000.0 / 1500);
    QCOMPARE(table.totalsOf(euro), &euros);

    // The shares are of the savings in the row's currency.
    QCOMPARE(fileNames(rows, table), (QStringList {"plant", "hall", "yard", "roof"}));
    QCOMPARE(*table.lines[0].sharePercent, 100.0);
    QCOMPARE(qRound(*table.lines[1].sharePercent * 10), 667);
    QCOMPARE(*table.lines[2].runningSharePercent, 100.0);
    QVERIFY(!table.lines[3].sharePercent);

    QCOMPARE(siteTotalText(dollars, SiteColumn::AnnualSavings), QStringLiteral("$ 3,000"));
    QCOMPARE(siteTotalText(euros, SiteColumn::AnnualSavings), QStringLiteral("€ 1,500"));
    QVERIFY(!siteMixedCurrencyNote(table).isEmpty());
    QVERIFY(siteMixedCurrencyNote(arrangeSite({rows[0], rows[2]}, SiteView {})).isEmpty());

    // The CSV: a totals row for each currency, with its currency, and no sum of both.
    const QStringList lines
        = QString::fromUtf8(siteCsv(rows, table, SiteComparison::Mechanical, NumberSeparators::english()).mid(3))
              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 4 + 2);
    QVERIFY2(lines[5].contains(QStringLiteral(",3000.00,")) && lines[5].contains(QStringLiteral(",$,")),
             qPrintable(lines[5]));
    QVERIFY2(lines[6].contains(QStringLiteral(",1500.00,")) && lines[6].contains(QStringLiteral(",€,")),
             qPrintable(lines[6]));
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("4500")));
}

void TestSiteTable::motorPowerSortsInKw_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("order");

    // 40 HP are 29.8 kW: less than 30 kW, though 40 is the larger number.
    QTest::newRow("largest first") << true << QStringList {"large", "medium", "imperial"};
    QTest::newRow("smallest first") << false << QStringList {"imperial", "medium", "large"};
}

void TestSiteTable::motorPowerSortsInKw()
{
    QFETCH(bool, descending);
    QFETCH(QStringList, order);

    ScopedNumberSeparators english(NumberSeparators::english());
    const std::vector<SiteRow> rows {madeRow(QStringLiteral("imperial"), QStringLiteral("€"), 100.0, 1000, 40, false),
                                     madeRow(QStringLiteral("large"), QStringLiteral("€"), 100.0, 1000, 35, true),
                                     madeRow(QStringLiteral("medium"), QStringLiteral("€"), 100.0, 1000, 30, true)};
    const SiteTable table
        = arrangeSite(rows, SiteView {SiteComparison::Mechanical, SiteColumn::MotorPower, descending, {}});
    QCOMPARE(fileNames(rows, table), order);
    // Each shows its own unit, and the exports write the unit beside the number.
    QCOMPARE(siteCellText(rows[0], {}, SiteColumn::MotorPower, SiteComparison::Mechanical), QStringLiteral("40.0 HP"));
    QCOMPARE(siteCellText(rows[1], {}, SiteColumn::MotorPower, SiteComparison::Mechanical), QStringLiteral("35.0 kW"));
    const QStringList lines
        = QString::fromUtf8(siteCsv(rows, table, SiteComparison::Mechanical, NumberSeparators::english()).mid(3))
              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY2(lines[0].endsWith(QStringLiteral(",Power unit")), qPrintable(lines[0]));
    const QString imperial = lines[1 + order.indexOf(QStringLiteral("imperial"))];
    QVERIFY2(imperial.contains(QStringLiteral(",Fan,40.0,")) && imperial.endsWith(QStringLiteral(",HP")),
             qPrintable(imperial));
}

void TestSiteTable::reasonOnOneLine_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("line");

    QTest::newRow("messages without a full stop") << "Application Information is Missing\nUnable to load the file"
                                                  << "Application Information is Missing. Unable to load the file.";
    QTest::newRow("sentences kept as they are") << "Is the file cut off?\nThe duty cycle totals 99%."
                                                << "Is the file cut off? The duty cycle totals 99%.";
    QTest::newRow("blank lines and blanks left out") << "  First \n\n Second:\n"
                                                     << "First. Second:";
}

void TestSiteTable::reasonOnOneLine()
{
    QFETCH(QString, error);
    QFETCH(QString, line);
    SiteRow row;
    row.file = QStringLiteral("/site/a.QVX");
    row.error = error;
    QCOMPARE(siteReasonLine(row), line);
    QCOMPARE(siteCellText(row, {}, SiteColumn::Project, SiteComparison::Mechanical), line);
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
    QCOMPARE(table.totals.front().projects, 0);
    QCOMPARE(table.totals.front().driveCost, 0.0);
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
// row and the totals as value|number format|bold, and the frozen pane. Written under a German
// numeric locale too, as a Qt program has it from the user's locale: the file's numbers have a
// decimal point whatever the locale, and the reader runs under the same locale.
void TestSiteTable::xlsxReadBackByAnotherReader_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8");
    QTest::newRow("English") << QByteArray("C.UTF-8");
}

void TestSiteTable::xlsxReadBackByAnotherReader()
{
    QFETCH(QByteArray, locale);
    if (!siteXlsxAvailable())
        QSKIP("built without the spreadsheet library");
    ScopedNumberSeparators english(NumberSeparators::english());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    const SiteView view;
    const SiteTable table = arrangeSite(m_rows, view);
    {
        const NumericLocale numeric(locale.constData());
        if (!numeric.isSet())
            QSKIP(qPrintable(QStringLiteral("the locale %1 is not installed (locale -a)").arg(locale)));
        const Done<FileFailure> written = writeSiteXlsx(path, m_rows, table, view.comparison);
        QVERIFY2(written, written ? "" : qPrintable(written.error().text()));
        // Only the writer's own thread had the C numbers, and only while it wrote.
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        QCOMPARE(QByteArray(text), locale.startsWith("de") ? QByteArray("1,5") : QByteArray("1.5"));
    }

    SKIP_WITHOUT_HOST_TOOLS("the workbook");
    const QString script = QStringLiteral(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(sheet.freeze_panes)
for row in (1, 2, 7):
    print(' ; '.join('%s|%s|%s' % (c.value, c.number_format, c.font.b) for c in sheet[row][:21]))
print(sheet.column_dimensions['C'].width > sheet.column_dimensions['D'].width)
print(type(sheet['E2'].value).__name__, type(sheet['H2'].value).__name__, type(sheet['O2'].value).__name__)
)");
    const QStringList lines = readWorkbook(path, script, QString::fromLatin1(locale));
    QVERIFY2(lines.size() > 5, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines[0], QStringLiteral("A2"));
    const QStringList header = lines[1].split(QStringLiteral(" ; "));
    QCOMPARE(header[0], QStringLiteral("File|General|True"));
    QCOMPARE(header[7], QStringLiteral("Annual savings|General|True"));
    QCOMPARE(header[20], QStringLiteral("Power unit|General|True"));
    // Numbers as numbers, with the currency of the row, percent as percent, the motor power with
    // its unit.
    const QStringList supply = lines[2].split(QStringLiteral(" ; "));
    QCOMPARE(supply[0], QStringLiteral("supply_fan.QVX|General|False"));
    QCOMPARE(supply[4], QStringLiteral("150|0.0 \"kW\"|False"));
    QVERIFY2(supply[7].startsWith(QStringLiteral("70091.")), qPrintable(supply[7]));
    QVERIFY2(supply[7].endsWith(QStringLiteral("|\"€\" #,##0.00|False")), qPrintable(supply[7]));
    QCOMPARE(supply[10], QStringLiteral("12000|\"€\" #,##0.00|False"));
    QVERIFY2(supply[14].startsWith(QStringLiteral("0.628")) && supply[14].endsWith(QStringLiteral("|0.0%|False")),
             qPrintable(supply[14]));
    QCOMPARE(supply[20], QStringLiteral("kW|General|False"));
    // The totals: formulas over the three rows with savings (rows 2 to 6 hold the five files).
    const QStringList totals = lines[3].split(QStringLiteral(" ; "));
    QCOMPARE(totals[1], QStringLiteral("Total (3 projects)|General|True"));
    QCOMPARE(totals[7], QStringLiteral("=SUMIF(H2:H6,\">-1E+307\",H2:H6)|\"€\" #,##0.00|True"));
    QCOMPARE(totals[10], QStringLiteral("=SUMIF(H2:H6,\">-1E+307\",K2:K6)|\"€\" #,##0.00|True"));
    QCOMPARE(totals[11], QStringLiteral("=IF(H7+S7>0,K7/(H7+S7),\"Never\")|0.00|True"));
    QCOMPARE(lines[4], QStringLiteral("True"));
    QCOMPARE(lines[5], QStringLiteral("int float float"));
}

// A site of two currencies: a totals row for each, summing its own currency's rows only, with the
// figures the program computed as the cells' values.
void TestSiteTable::xlsxTotalsPerCurrency()
{
    if (!siteXlsxAvailable())
        QSKIP("built without the spreadsheet library");
    ScopedNumberSeparators english(NumberSeparators::english());
    const std::vector<SiteRow> rows {madeRow(QStringLiteral("hall"), QStringLiteral("€"), 1000.0, 500),
                                     madeRow(QStringLiteral("plant"), QStringLiteral("$"), 3000.0, 1500),
                                     madeRow(QStringLiteral("yard"), QStringLiteral("€"), 500.0, 500)};
    const SiteTable table = arrangeSite(rows, SiteView {});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.xlsx"));
    const Done<FileFailure> written = writeSiteXlsx(path, rows, table, SiteComparison::Mechanical);
    QVERIFY2(written, written ? "" : qPrintable(written.error().text()));

    SKIP_WITHOUT_HOST_TOOLS("the workbook");
    const QString script = QStringLiteral(R"(
import sys, openpyxl
formulas = openpyxl.load_workbook(sys.argv[1]).active
values = openpyxl.load_workbook(sys.argv[1], data_only=True).active
for row in (5, 6):
    print(' ; '.join(str(formulas.cell(row, column).value) for column in (2, 8, 11, 18)))
    print(' ; '.join(str(values.cell(row, column).value) for column in (8, 11, 12)))
)");
    const QStringList lines = readWorkbook(path, script, QStringLiteral("C.UTF-8"));
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines[0],
             QStringLiteral("Total (1 project) ; =SUMIFS(H2:H4,H2:H4,\">-1E+307\",R2:R4,\"$\") ; "
                            "=SUMIFS(K2:K4,H2:H4,\">-1E+307\",R2:R4,\"$\") ; $"));
    QCOMPARE(lines[1], QStringLiteral("3000 ; 1500 ; 0.5"));
    QCOMPARE(lines[2],
             QStringLiteral("Total (2 projects) ; =SUMIFS(H2:H4,H2:H4,\">-1E+307\",R2:R4,\"€\") ; "
                            "=SUMIFS(K2:K4,H2:H4,\">-1E+307\",R2:R4,\"€\") ; €"));
    QVERIFY2(lines[3].startsWith(QStringLiteral("1500 ; 1000 ; 0.666")), qPrintable(lines[3]));
}

QTEST_GUILESS_MAIN(TestSiteTable)
#include "tst_site_table.moc"
