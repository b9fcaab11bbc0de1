// The report's fill step: the customer block's lines, the operating data and duty table in their
// number formats (the 8,736 operating hours against the calendar year), the report options L1,
// L2, L3 and the letterhead option, the comparison tables copied row by row from the results
// page for fans and pumps, and the sensitivity page: its table in the tornado's order, its ranges
// and the report option that shows it.

#include "core/estimation/estimate.h"
#include "core/estimation/results_page.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"
#include "core/reports/report_fill.h"
#include "support/duty_strings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace wattmark;
using wattmark::testing::dutyOf;

// Tests ReportFill, which fills report template objects by name from the project's data and the
// program setup. A Project fixture parses input texts, runs the estimate and builds the results
// page once. Each fill() call then builds a new ReportFill, starts from placeholder content and
// records whether fillObject claimed the object. Data-driven tests compare the text given to
// single objects. Other tests switch setup options or the list of picture files that load, use a
// hand-built sensitivity result for the sensitivity page, or check the energy block's position in
// the layout JSON.
Q_DECLARE_METATYPE(wattmark::ApplicationKind)
Q_DECLARE_METATYPE(wattmark::ReportCustomer)

namespace {

// A sensitivity against the outlet damper, written out so that every kind of cell shows: the
// energy price swings the savings most, the duty cycle's low run cannot be computed, with the
// drive cost at its high end the drive never pays back, and the NPV cannot be told.
SensitivityResult handSensitivity()
{
    // Swings from the base savings of 1000 are: energy price 400 (800 to 1200), hours 200, static
    // head 70 (950 to 1020), duty cycle 50 (high end only), motor 20, drive efficiency 10, drive
    // cost 0. The sensitivity tests expect this order in rows 01 to 07, not the order listed here.
    SensitivityResult result;
    result.comparison = Method::Damper;
    // The figures are savings, payback and NPV, in that order, as the expected texts show: 800
    // gives "$ 800" and 1.6667 gives "1.667 Years".
    result.base = {1000, 2.0, std::nullopt};
    const auto row
        = [](SensitivityInput input, double low, double high, SensitivityFigures atLow, SensitivityFigures atHigh) {
              return SensitivityRow {input, low, high, atLow, atHigh};
          };
    result.rows = {row(SensitivityInput::EnergyPrice, 8, 12, {800, 2.5, {}}, {1200, 1.6667, {}}),
                   row(SensitivityInput::Hours, 7884, 9636, {900, 2.2222, {}}, {1100, 1.8182, {}}),
                   row(SensitivityInput::DutyCycle, 52.3, 58.1, {}, {1050, 1.9048, {}}),
                   row(SensitivityInput::StaticHead, 0, 10, {1020, 1.96, {}}, {950, 2.1053, {}}),
                   row(SensitivityInput::MotorEfficiency, 93, 97, {1010, 1.98, {}}, {990, 2.0202, {}}),
                   row(SensitivityInput::DriveEfficiency, 95, 99, {995, 2.01, {}}, {1005, 1.99, {}}),
                   row(SensitivityInput::DriveCost, 10200, 13800, {1000, 1.7, {}}, {1000, std::nullopt, {}})};
    // The combined range is low, base and high. An empty payback at the high end reads "Never"; an
    // empty NPV makes the base "n/a" and leaves the ends blank.
    result.annualSavings = {700, 1000, 1300};
    result.paybackYears = {1.5, 2.0, std::nullopt};
    result.npv = {};
    return result;
}

// A project as the estimation window has it after its last estimate: 24 h, 7 days, 52 weeks,
// `price` cents, 150 kW at 95 %, a drive of 12,000, the default duty cycle.
struct Project
{
    // The separators member is declared first, so English separators are in force while this body
    // parses "12,000", and they stay in force until the fixture is destroyed.
    explicit Project(ApplicationKind kind = ApplicationKind::Fan, std::array<bool, 2> customs = {false, false},
                     const QString &price = QStringLiteral("10"))
    {
        setup.customSelected = customs;
        setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};
        setup.currencySymbol = QStringLiteral("$");
        // In order: hours per day, days per week, weeks per year, price in cents, power, motor
        // efficiency, incentive, drive cost, and two empty texts.
        const InputTexts texts {
            QStringLiteral("24"), QStringLiteral("7"),   QStringLiteral("52"),     price,     QStringLiteral("150"),
            QStringLiteral("95"), QStringLiteral("2.5"), QStringLiteral("12,000"), QString(), QString()};
        data.kind = kind;
        data.inputs = readInputs(texts, dutyOf(DefaultDutyPercents), setup);
        // The results page is built only here from the setup of that moment. A test that changes
        // setup values the page depends on must rebuild it, as energyAndEnvironment does.
        computeEstimate(data.inputs, setup.curves, kind, results);
        data.resultsPage = resultsPageRows(summarizeEstimate(results, data.inputs, kind, setup), setup.currencySymbol);
        data.projectName = QStringLiteral("Supply fan AHU 3");
        data.customer = {QStringLiteral("Quenvar AG"),
                         QStringLiteral("Anna Berg"),
                         QStringLiteral("Dr."),
                         QStringLiteral("Main Street 1"),
                         QStringLiteral("Springfield, IL 62701"),
                         QStringLiteral("USA"),
                         QStringLiteral("123"),
                         QStringLiteral("456")};
        data.companyInfo = QStringLiteral("Our Company\nOur Street 2");
        data.preparedBy = QStringLiteral("Ben Miller\nSales");
    }

    // What the fill gives the object `name`, starting from the template's "placeholder".
    ReportObjectContent fill(const QString &name)
    {
        // A new ReportFill is made on every call, so setup or data changed after construction is
        // seen by the next fill. A picture path loads only if it is in loadable.
        const ReportFill reportFill(data, setup, [this](const QString &path) { return loadable.contains(path); });
        // The starting content is the text "placeholder", visible, with no picture. An object the
        // fill leaves alone keeps exactly this.
        ReportObjectContent object {QStringLiteral("placeholder"), true, QString()};
        // Holds the result of the latest fill only, so a check of touched refers to the last
        // object filled.
        touched = reportFill.fillObject(name, object);
        return object;
    }

    ScopedNumberSeparators separators {NumberSeparators::english()};
    ProgramSetup setup;
    EstimateResults results;
    ReportData data;
    QStringList loadable; // the picture files that read
    bool touched {false};
};

} // namespace

class TestReportFill : public QObject
{
    Q_OBJECT

private slots:
    void customerBlock_data();
    void customerBlock();
    void operatingData_data();
    void operatingData();
    void reportOptions();
    void companyLogo();
    void graphPictures();
    void comparisonTablesCopyResultsPage_data();
    void comparisonTablesCopyResultsPage();
    void otherObjectsKeepTemplateContent();
    void energyAndEnvironment();
    void countsOfOne_data();
    void countsOfOne();
    void energyAndEnvironmentFitsTheFreeSpace();
    void sensitivityPage_data();
    void sensitivityPage();
    void sensitivityPageShown_data();
    void sensitivityPageShown();
};

void TestReportFill::customerBlock_data()
{
    QTest::addColumn<ReportCustomer>("customer");
    QTest::addColumn<QString>("block");

    const ReportCustomer full {QStringLiteral("Quenvar AG"), QStringLiteral("Anna Berg"),   QStringLiteral("Dr."),
                               QStringLiteral("Main St 1"),  QStringLiteral("Springfield"), QStringLiteral("USA"),
                               QStringLiteral("123"),        QStringLiteral("456")};
    // The title goes before the name on one line, and telephone and fax share one line separated
    // by " / ".
    QTest::newRow("every line") << full
                                << "Quenvar AG\nDr. Anna Berg\nMain St 1\nSpringfield\nUSA\nTel: 123 / Fax: 456";
    ReportCustomer untitled = full;
    untitled.title.clear();
    untitled.fax.clear();
    QTest::newRow("no title, telephone only")
        << untitled << "Quenvar AG\nAnna Berg\nMain St 1\nSpringfield\nUSA\nTel: 123";
    ReportCustomer nameless = full;
    nameless.name.clear();
    nameless.telephone.clear();
    // Without a name the title is dropped as well, and no line is made for it.
    QTest::newRow("title without name, fax only") << nameless << "Quenvar AG\nMain St 1\nSpringfield\nUSA\nFax: 456";
    ReportCustomer sparse;
    sparse.country = QStringLiteral("USA");
    // Empty fields make no blank lines; with every field empty the block is an empty string.
    QTest::newRow("empty fields make no lines") << sparse << "USA";
    QTest::newRow("nothing") << ReportCustomer {} << "";
}

void TestReportFill::customerBlock()
{
    QFETCH(ReportCustomer, customer);
    QFETCH(QString, block);
    // The free function and the fill of CUSTOMER_INFO_FIELD must give the same block.
    QCOMPARE(wattmark::customerBlock(customer), block);

    Project project;
    project.data.customer = customer;
    QCOMPARE(project.fill(QStringLiteral("CUSTOMER_INFO_FIELD")).text, block);
}

void TestReportFill::operatingData_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<bool>("powerInKw");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");

    const auto fan = ApplicationKind::Fan;
    // 24 x 7 x 52 hours, not the 8760 hours of the calendar year the costs use.
    QTest::newRow("hours") << fan << true << "10"
                           << "HOURS_OF_OPERATION"
                           << "8,736 Hours";
    // Duty at 100 % is 1 % of 8,736 hours, i.e. 87.36, shown as "87.4 Hrs". At 60 %: 24 % of 8,736
    // is 2,096.64, shown as "2,096.6 Hrs".
    QTest::newRow("duty hours at 100 %") << fan << true << "10"
                                         << "TIMEH_100"
                                         << "87.4 Hrs";
    QTest::newRow("duty hours at 60 %") << fan << true << "10"
                                        << "TIMEH_60"
                                        << "2,096.6 Hrs";
    QTest::newRow("duty percent at 60 %") << fan << true << "10"
                                          << "TIMEP_60"
                                          << "24 %";
    // The duty at 10 % is 0 %.
    QTest::newRow("duty percent at 10 %") << fan << true << "10"
                                          << "TIMEP_10"
                                          << "0 %";
    // The price input "8" is in cents and is shown in currency units: 8 / 100 gives "$ 0.08".
    QTest::newRow("price in currency units") << fan << true << "8"
                                             << "KWHR_FIELD"
                                             << "$ 0.08";
    QTest::newRow("motor power in kW") << fan << true << "10"
                                       << "MTRHP_FIELD"
                                       << "150.0 kW";
    // Switching to HP changes only the unit; the value stays 150.0.
    QTest::newRow("motor power in HP") << fan << false << "10"
                                       << "MTRHP_FIELD"
                                       << "150.0 HP";
    QTest::newRow("motor efficiency") << fan << true << "10"
                                      << "MTREFF_FIELD"
                                      << "95.0 %";
    // 97.0 % is not one of the input texts; the fill takes it from the drive curve.
    QTest::newRow("drive efficiency from the drive curve") << fan << true << "10"
                                                           << "VFDEFF_FIELD"
                                                           << "97.0 %";
    QTest::newRow("incentive per HP") << fan << false << "10"
                                      << "INCENTIVE_FIELD"
                                      << "2.5 $/HP";
    // The drive cost is shown without decimals and with a thousands separator.
    QTest::newRow("drive cost") << fan << true << "10"
                                << "VFDCOST_FIELD"
                                << "$ 12,000";
    QTest::newRow("fan") << fan << true << "10"
                         << "APPLICATION_TYPE"
                         << "Fan Application";
    QTest::newRow("pump") << ApplicationKind::Pump << true << "10"
                          << "APPLICATION_TYPE"
                          << "Pump Application";
    QTest::newRow("project name") << fan << true << "10"
                                  << "PROJECT_NO_FIELD"
                                  << "Supply fan AHU 3";
    QTest::newRow("caption") << fan << true << "10"
                             << "FLD06"
                             << "Variable Frequency Drive Cost :";
    // Headings and fixed labels that were German in both languages are English in English.
    QTest::newRow("duty cycle heading") << fan << true << "10"
                                        << "HDR04"
                                        << "Duty Cycle";
    QTest::newRow("savings heading") << fan << true << "10"
                                     << "HDR03"
                                     << "Annual Energy Savings";
    QTest::newRow("operating hours") << fan << true << "10"
                                     << "LBLAH01"
                                     << "Annual Operating Hours:";
    QTest::newRow("customer label") << fan << true << "10"
                                    << "TO_Field"
                                    << "Customer:";
    QTest::newRow("closing line of the second page")
        << fan << true << "10"
        << "Memo30"
        << "Calculations are based on the data available. We accept no liability for the accuracy of the data "
           "provided or of the resulting report.";
    QTest::newRow("page label") << fan << true << "10"
                                << "PAGELBL02"
                                << "Page:";
    QTest::newRow("title of the second page") << fan << true << "10"
                                              << "PRINT_TITLE_FIELD2"
                                              << "Quenvar Wattmark";
    QTest::newRow("company address") << fan << true << "10"
                                     << "COMPANY_INFO_FIELD"
                                     << "Our Company\nOur Street 2";
    QTest::newRow("prepared by") << fan << true << "10"
                                 << "PREPBY_INFO_FIELD"
                                 << "Ben Miller\nSales";
}

void TestReportFill::operatingData()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(bool, powerInKw);
    QFETCH(QString, price);
    QFETCH(QString, object);
    QFETCH(QString, text);

    Project project(kind, {false, false}, price);
    project.setup.powerInKw = powerInKw;
    // The hours and percent rows depend on the default duty table putting 1 % at 100 % speed.
    QCOMPARE(project.data.inputs.dutyPercent[0], 1);
    QCOMPARE(project.fill(object).text, text);
    // Each listed object must be claimed by the fill, not merely keep a matching text.
    QVERIFY(project.touched);
}

void TestReportFill::reportOptions()
{
    Project project;
    QVERIFY(project.fill(QStringLiteral("TO_Field")).visible);
    QVERIFY(project.fill(QStringLiteral("MAIN_LOGO")).visible);

    // L1 off: the label hidden, the block empty; the frame around it is not the fill's.
    project.setup.reportOptions[ShowCustomerInformation] = false;
    QVERIFY(!project.fill(QStringLiteral("TO_Field")).visible);
    QCOMPARE(project.fill(QStringLiteral("CUSTOMER_INFO_FIELD")).text, QString());
    // This is the last fill before the touched check, so that check shows the fill left SHAPE2
    // alone.
    QVERIFY(project.fill(QStringLiteral("SHAPE2")).visible);
    QVERIFY(!project.touched);

    // L2 off: no title picture, the title line stays.
    project.setup.reportOptions[ShowTitle] = false;
    QVERIFY(!project.fill(QStringLiteral("MAIN_LOGO")).visible);
    QCOMPARE(project.fill(QStringLiteral("PRINT_TITLE_FIELD")).text, QStringLiteral("Quenvar Wattmark"));
}

void TestReportFill::companyLogo()
{
    Project project;
    project.setup.logoFileName = QStringLiteral("/logos/ours.png");
    // The letterhead option is on here, and the logo still shows once it loads.
    project.setup.reportOptions[PreprintedLetterhead] = true;

    // L3 off: the logo object is left as it is.
    project.setup.reportOptions[UseCustomLogo] = false;
    project.fill(QStringLiteral("COMPANY_LOGO_FIELD"));
    QVERIFY(!project.touched);

    // L3 on: the logo shows when its file reads, whatever the letterhead option said.
    project.setup.reportOptions[UseCustomLogo] = true;
    ReportObjectContent logo = project.fill(QStringLiteral("COMPANY_LOGO_FIELD"));
    // A logo file that does not load still sets the picture path but hides the object.
    QVERIFY(!logo.visible);
    QCOMPARE(logo.picture, QStringLiteral("/logos/ours.png"));
    project.loadable << QStringLiteral("/logos/ours.png");
    logo = project.fill(QStringLiteral("COMPANY_LOGO_FIELD"));
    QVERIFY(logo.visible);

    // An empty logo name hides the logo.
    project.setup.logoFileName.clear();
    QVERIFY(!project.fill(QStringLiteral("COMPANY_LOGO_FIELD")).visible);
}

void TestReportFill::graphPictures()
{
    Project project;
    // Three cases: a path that loads, a path that does not load, and an empty entry. Only the
    // first shows.
    project.data.graphPictures
        = {QStringLiteral("/private/graph1.svg"), QStringLiteral("/private/graph2.svg"), QString()};
    project.loadable << QStringLiteral("/private/graph1.svg");
    const ReportObjectContent first = project.fill(QStringLiteral("ENERGY_PICTURE1"));
    QVERIFY(first.visible);
    QCOMPARE(first.picture, QStringLiteral("/private/graph1.svg"));
    QVERIFY(!project.fill(QStringLiteral("ENERGY_PICTURE2")).visible);
    QVERIFY(!project.fill(QStringLiteral("ENERGY_PICTURE3")).visible);
}

void TestReportFill::comparisonTablesCopyResultsPage_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<bool>("custom1");
    QTest::addColumn<bool>("custom2");
    QTest::addColumn<int>("costRows");
    QTest::addColumn<int>("savingsRows");

    QTest::newRow("fan") << ApplicationKind::Fan << false << false << 4 << 3;
    QTest::newRow("fan, custom curve 2") << ApplicationKind::Fan << false << true << 5 << 4;
    // With the same custom curve, a pump shows one cost row and one savings row fewer than a fan.
    QTest::newRow("pump, custom curve 2: one row fewer") << ApplicationKind::Pump << false << true << 4 << 3;
    QTest::newRow("pump, both custom curves") << ApplicationKind::Pump << true << true << 5 << 4;
}

void TestReportFill::comparisonTablesCopyResultsPage()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(bool, custom1);
    QFETCH(bool, custom2);
    QFETCH(int, costRows);
    QFETCH(int, savingsRows);

    Project project(kind, {custom1, custom2});
    const ResultsPageRows &page = project.data.resultsPage;
    // Object names use the 1-based row number with two digits: row 0 becomes "COMPARE_SYSTEM_01".
    const auto name = [](const char *format, int row) {
        return QString::asprintf(format, row + 1);
    };
    int visibleCosts = 0;
    for (int row = 0; row < CostRowCount; ++row) {
        // The suffix picks the column: none for the method name, "C" for its cost, "S" and "CS"
        // for the savings table.
        const ReportObjectContent method = project.fill(name("COMPARE_SYSTEM_%02d", row));
        const ReportObjectContent cost = project.fill(name("COMPARE_SYSTEM_%02dC", row));
        QCOMPARE(method.text, page.costs[row].name);
        QCOMPARE(cost.text, page.costs[row].value);
        QCOMPARE(method.visible, page.costs[row].visible);
        QCOMPARE(cost.visible, page.costs[row].visible);
        visibleCosts += method.visible;
    }
    QCOMPARE(visibleCosts, costRows);
    int visibleSavings = 0;
    for (int row = 0; row < SavingsRowCount; ++row) {
        const ReportObjectContent method = project.fill(name("COMPARE_SYSTEM_%02dS", row));
        const ReportObjectContent saving = project.fill(name("COMPARE_SYSTEM_%02dCS", row));
        QCOMPARE(method.text, page.savings[row].name);
        QCOMPARE(saving.text, page.savings[row].value);
        QCOMPARE(saving.visible, page.savings[row].visible);
        // The visible count uses the method column; in the savings table only the value's
        // visibility is compared with the page.
        visibleSavings += method.visible;
        const ReportObjectContent payback = project.fill(name("SYSTEM_%02d_PAYBACK", row));
        QCOMPARE(project.fill(name("PAYBACK_SYSTEM_%02d", row)).text, page.paybacks[row].name);
        QCOMPARE(payback.text, page.paybacks[row].value);
        QCOMPARE(payback.visible, page.paybacks[row].visible);
    }
    QCOMPARE(visibleSavings, savingsRows);
    // Money and payback texts as the results page shows them.
    QVERIFY(project.fill(QStringLiteral("COMPARE_SYSTEM_01C")).text.startsWith(QStringLiteral("$ ")));
    QCOMPARE(project.fill(QStringLiteral("SYSTEM_01_PAYBACK")).text.right(6), QStringLiteral(" Years"));
}

void TestReportFill::otherObjectsKeepTemplateContent()
{
    Project project;
    // The fixed labels and closing lines are translated (see operatingData); frames, flow texts and
    // page numbers keep what the template holds.
    for (const char *name : {"Memo17", "Memo29", "Shape1", "FLD01A", "fld01", ""}) {
        const ReportObjectContent object = project.fill(QLatin1String(name));
        QVERIFY2(!project.touched, name);
        QCOMPARE(object.text, QStringLiteral("placeholder"));
        QVERIFY(object.visible);
    }
}

void TestReportFill::energyAndEnvironment()
{
    Project project;
    // A service life and an escalation different from the defaults, so both show up in the block.
    project.setup.energyValue = defaultEnergyValueSettings(Language::English);
    project.setup.energyValue.years = 12;
    project.setup.energyValue.escalationPercent = -1.5;
    // The fixture built the results page before these changes, so it is rebuilt here; the IRR is
    // taken from it below.
    project.data.resultsPage
        = resultsPageRows(summarizeEstimate(project.results, project.data.inputs, ApplicationKind::Fan, project.setup),
                          project.setup.currencySymbol);

    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_HDR")).text,
             QStringLiteral("Energy and environment: VFD versus No Speed Control"));
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_KWH")).text, QStringLiteral("1,078,250 kWh"));
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_CO2")).text, QStringLiteral("420.5 t"));
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_FACTOR")).text, QStringLiteral("0.390 kg CO2/kWh"));
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_SOURCE")).text, QStringLiteral("US average 2022 (EIA)"));
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_YEARS")).text, QStringLiteral("12 years"));
    // "6.0 %" is the discount rate of the default settings (the 1.06 below), and "-1.5 %" is the
    // escalation set above.
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_RATES")).text, QStringLiteral("6.0 % / -1.5 %"));

    // The incentive of 2.5 $/kW x 150 kW counts every year, as in the payback; it does not escalate.
    const double savings = 138315.78947368421 - 30483.048;
    // Starts from the drive cost of 12,000. In year y the savings are scaled by 0.985^(y-1) for
    // the -1.5 % escalation, the 375 incentive (2.5 x 150) is added, and the sum is discounted by
    // 1.06^y. Year 1 adds (savings + 375) / 1.06.
    double npv = -12000;
    for (int year = 1; year <= 12; ++year)
        npv += (savings * std::pow(0.985, year - 1) + 375) / std::pow(1.06, year);
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_NPV")).text, moneyText(QStringLiteral("$"), npv));
    // The IRR text is copied from the results page, not computed again.
    QCOMPARE(project.fill(QStringLiteral("ENERGYENV_IRR")).text, project.data.resultsPage.lifetime.irr);
    QVERIFY(project.data.resultsPage.lifetime.irr.endsWith(QStringLiteral(" %")));
}

void TestReportFill::countsOfOne_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("hoursPerDay");
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");

    // One hour a day on one day of one week.
    QTest::newRow("one hour") << false << 1 << 10 << "HOURS_OF_OPERATION"
                              << "1 Hour";
    QTest::newRow("two hours") << false << 2 << 10 << "HOURS_OF_OPERATION"
                               << "2 Hours";
    QTest::newRow("eine Stunde") << true << 1 << 10 << "HOURS_OF_OPERATION"
                                 << "1 Stunde";
    QTest::newRow("one year of service") << false << 1 << 1 << "ENERGYENV_YEARS"
                                         << "1 year";
    QTest::newRow("ein Jahr") << true << 1 << 1 << "ENERGYENV_YEARS"
                              << "1 Jahr";
    QTest::newRow("zwei Jahre") << true << 1 << 2 << "ENERGYENV_YEARS"
                                << "2 Jahre";
}

void TestReportFill::countsOfOne()
{
    QFETCH(bool, german);
    QFETCH(int, hoursPerDay);
    QFETCH(int, years);
    QFETCH(QString, object);
    QFETCH(QString, text);

    Project project;
    // Overwriting the inputs after the estimate changes only the operating hours read by the fill:
    // 1 x 1 x 1 gives one hour.
    project.data.inputs.hoursPerDay = hoursPerDay;
    project.data.inputs.daysPerWeek = 1;
    project.data.inputs.weeksPerYear = 1;
    project.setup.energyValue.years = years;
    QTranslator translator;
    if (german) {
        // The German translation comes from the application's resources; loading it must succeed,
        // or the German rows would test nothing.
        QVERIFY(translator.load(QStringLiteral(":/i18n/wattmark_de.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const QString filled = project.fill(object).text;
    // The translator is removed before the comparison, because a failing QCOMPARE returns at once
    // and would otherwise leave German installed for later tests.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(filled, text);
}

void TestReportFill::energyAndEnvironmentFitsTheFreeSpace()
{
    // The block sits in free space of the first page: inside a 190 mm wide printable area (A4 as
    // well as Letter), over no other object, and every one of its objects is filled.
    QFile file(QStringLiteral(WATTMARK_SOURCE_DIR "/resources/report/energy_report.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first page's objects are read; each one carries its name and its x, y, w and h.
    const QJsonArray firstPage = QJsonDocument::fromJson(file.readAll())[QStringLiteral("pages")][0].toArray();
    const auto rect = [](const QJsonValue &object) {
        return QRectF(object[QStringLiteral("x")].toDouble(), object[QStringLiteral("y")].toDouble(),
                      object[QStringLiteral("w")].toDouble(), object[QStringLiteral("h")].toDouble());
    };
    Project project;
    int blockObjects = 0;
    for (const QJsonValue &object : firstPage) {
        const QString name = object[QStringLiteral("name")].toString();
        if (!name.startsWith(QStringLiteral("ENERGYENV")))
            continue;
        ++blockObjects;
        // Only the horizontal extent is checked against the 0 to 190 mm printable width.
        QVERIFY2(rect(object).right() <= 190.0 && rect(object).left() >= 0, qPrintable(name));
        // The frame is excluded from the touched check; every other block object must be claimed
        // by the fill.
        if (name != QStringLiteral("ENERGYENV_FRAME")) {
            project.fill(name);
            QVERIFY2(project.touched, qPrintable(name));
        }
        for (const QJsonValue &other : firstPage) {
            const QString otherName = other[QStringLiteral("name")].toString();
            if (!otherName.startsWith(QStringLiteral("ENERGYENV")))
                QVERIFY2(!rect(object).intersects(rect(other)), qPrintable(name + u' ' + otherName));
        }
    }
    // Makes sure the loop found the block at all, so the test cannot pass with no objects checked.
    QVERIFY(blockObjects > 0);
}

QTEST_GUILESS_MAIN(TestReportFill)
#include "tst_report_fill.moc"

void TestReportFill::sensitivityPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The Damper comparison in handSensitivity() is named "Outlet Damper Control" in the title and
    // in the range heading.
    QTest::newRow("title names the comparison") << "SENS_TITLE"
                                                << "Savings Sensitivity: VFD versus Outlet Damper Control";
    QTest::newRow("widest first: name") << "SENS_INPUT_01"
                                        << "Energy price";
    // Energy price values are shown with two decimals in cents per kWh.
    QTest::newRow("widest first: low value") << "SENS_LOW_01"
                                             << "8.00 Cents/kWh";
    QTest::newRow("widest first: savings at low") << "SENS_SAVINGS_LOW_01"
                                                  << "$ 800";
    QTest::newRow("widest first: payback at high") << "SENS_PAYBACK_HIGH_01"
                                                   << "1.667 Years";
    // Hours are shown with a thousands separator and the unit "h".
    QTest::newRow("hours second") << "SENS_HIGH_02"
                                  << "9,636 h";
    QTest::newRow("static head before the duty cycle") << "SENS_INPUT_03"
                                                       << "Static head";
    QTest::newRow("savings not computable") << "SENS_SAVINGS_LOW_04"
                                            << "n/a";
    QTest::newRow("payback without savings") << "SENS_PAYBACK_LOW_04"
                                             << "n/a";
    QTest::newRow("duty cycle as mean flow") << "SENS_HIGH_04"
                                             << "58.1 % mean flow";
    QTest::newRow("no swing last") << "SENS_INPUT_07"
                                   << "Drive cost";
    QTest::newRow("drive cost in currency") << "SENS_LOW_07"
                                            << "$ 10,200";
    QTest::newRow("never pays back") << "SENS_PAYBACK_HIGH_07"
                                     << "Never";
    QTest::newRow("savings range low") << "SENS_RANGE_SAVINGS_LOW"
                                       << "$ 700";
    QTest::newRow("savings range base") << "SENS_RANGE_SAVINGS_BASE"
                                        << "$ 1,000";
    QTest::newRow("savings range high") << "SENS_RANGE_SAVINGS_HIGH"
                                        << "$ 1,300";
    // Payback in the range is shown with three decimals: 1.5 becomes "1.500 Years".
    QTest::newRow("payback range low") << "SENS_RANGE_PAYBACK_LOW"
                                       << "1.500 Years";
    QTest::newRow("payback range open above") << "SENS_RANGE_PAYBACK_HIGH"
                                              << "Never";
    QTest::newRow("NPV not computable") << "SENS_RANGE_NPV_BASE"
                                        << "n/a";
    // The empty NPV makes the high end blank, while its base reads "n/a".
    QTest::newRow("NPV without ends") << "SENS_RANGE_NPV_HIGH"
                                      << "";
    QTest::newRow("range heading") << "SENS_RANGE_HDR"
                                   << "Combined range against Outlet Damper Control";
    QTest::newRow("footer title") << "PRINT_TITLE_FIELD3"
                                  << "Quenvar Wattmark";
}

void TestReportFill::sensitivityPage()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    Project project;
    project.data.sensitivity = handSensitivity();
    QCOMPARE(project.fill(name).text, text);
    // Each sensitivity object must be claimed by the fill.
    QVERIFY(project.touched);
}

void TestReportFill::sensitivityPageShown_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("option on, sensitivity given") << true << true << true;
    QTest::newRow("option off") << false << true << false;
    QTest::newRow("no sensitivity given") << true << false << false;
}

void TestReportFill::sensitivityPageShown()
{
    QFETCH(bool, option);
    QFETCH(bool, computed);
    QFETCH(bool, shown);
    Project project;
    project.setup.sensitivityReport = option;
    if (computed)
        project.data.sensitivity = handSensitivity();
    // The tornado picture always loads, so only the option and the presence of a sensitivity
    // result decide whether the page shows.
    project.data.tornadoPicture = QStringLiteral("graph:sensitivity");
    project.loadable << project.data.tornadoPicture;
    const ReportFill fill(project.data, project.setup,
                          [&project](const QString &path) { return project.loadable.contains(path); });
    QCOMPARE(fill.showsPage(QStringLiteral("sensitivity")), shown);
    // An empty page name is always shown; an unknown page name is not.
    QVERIFY(fill.showsPage(QString()));
    QVERIFY(!fill.showsPage(QStringLiteral("another part")));
    // A page that is not shown leaves its objects to the template.
    ReportObjectContent tornado {QString(), false, QString()};
    QCOMPARE(fill.fillObject(QStringLiteral("SENS_TORNADO"), tornado), shown);
    QCOMPARE(tornado.visible, shown);
}
