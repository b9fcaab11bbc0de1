// The estimate and its rankings: the default fan project's figures to the cent, the power unit,
// the calendar year, the duty cycle, the per-type result sets, the selection sort's order of equal
// values, the compared methods per type and custom selection, payback, and methods whose cost
// cannot be computed.

#include "core/estimation/estimate.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"

#include <QTest>

#include "support/duty_strings.h"
#include "support/exact_compare.h"
#include "support/sample_inputs.h"

#include <climits>

using namespace wattmark;
using wattmark::testing::dutyOf;

// QTest::addColumn and QFETCH need these types known to QMetaType; the data functions below keep
// Method, ApplicationKind and the two vectors in their rows.
Q_DECLARE_METATYPE(wattmark::Method)
Q_DECLARE_METATYPE(wattmark::ApplicationKind)
Q_DECLARE_METATYPE(std::vector<wattmark::Method>)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The inputs of a new project: 24 h, 7 days, 52 weeks, 10 cents, 150 kW at 95 %, drive 12000.
InputTexts defaultTexts()
{
    // The return is by value, so each test gets its own copy and may change single fields, such as
    // the motor efficiency or the drive cost, without touching the others.
    return testing::defaultInputTexts();
}

// Builds the setup every Estimate uses by default: curves rounded as the start-up load leaves
// them, plus the two custom titles.
ProgramSetup startedSetup()
{
    // After the start-up load the curves in effect are the three-decimal values of the boxes.
    ProgramSetup setup;
    // With the default rounding mode, nearbyint rounds to the nearest whole number. For example,
    // 0.12345 becomes 123.45, then 123, then 0.123. The cent-exact figures in defaultFanProject
    // assume these three-decimal curves.
    for (int curve = 0; curve < CurveCount; ++curve)
        for (int point = 0; point < FlowPointCount; ++point)
            setup.curves[curve][point] = std::nearbyint(setup.curves[curve][point] * 1000) / 1000;
    // methodName takes these titles, so comparedMethods can expect the custom methods' rows to
    // read "Bypass" and "Two speed".
    setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};
    return setup;
}

// Runs one whole estimate for a kind, a setup, the input texts and a duty cycle, and keeps every
// stage so tests can check inputs, per-method results and the ranked summary side by side.
struct Estimate
{
    // The defaults give the new fan project: the started setup, the default texts and the default
    // duty percents.
    explicit Estimate(ApplicationKind kind = ApplicationKind::Fan, ProgramSetup programSetup = startedSetup(),
                      InputTexts texts = defaultTexts(), std::array<int, FlowPointCount> duty = DefaultDutyPercents)
        : setup(std::move(programSetup))
        , inputs(readInputs(texts, dutyOf(duty), setup))
    {
        // computeEstimate fills results through its last argument. summarizeEstimate must run
        // after it, because it ranks the results that were just written.
        computeEstimate(inputs, setup.curves, kind, results);
        summary = summarizeEstimate(results, inputs, kind, setup);
    }

    // setup must stay declared before inputs. Members are initialised in declaration order, and
    // the initialiser of inputs reads setup.
    ProgramSetup setup;
    EstimateInputs inputs;
    EstimateResults results;
    EstimateSummary summary;
};

// Accepts any sequence of rows that have a method member, such as costs, savings or paybacks. It
// lists their methods in row order, so a whole ranking can be compared in one QCOMPARE.
std::vector<Method> methodsOf(const auto &rows)
{
    std::vector<Method> methods;
    for (const auto &row : rows)
        methods.push_back(row.method);
    return methods;
}

} // namespace

// Each private slot runs as one test. A slot ending in _data supplies rows to the slot of the same
// name, and that slot then runs once per row.
class TestEstimate : public QObject
{
    Q_OBJECT

private slots:
    void defaultFanProject();
    void horsepower();
    void annualHours_data();
    void annualHours();
    void dutyCycle_data();
    void dutyCycle();
    void resultSetsPerApplicationType();
    void selectionSortOrder_data();
    void selectionSortOrder();
    void comparedMethods_data();
    void comparedMethods();
    void payback_data();
    void payback();
    void notComputable_data();
    void notComputable();
    void inputsFromGermanTexts();
    void moneyAndPaybackTexts();
};

void TestEstimate::defaultFanProject()
{
    // The money texts below expect a comma between thousands, so English separators are set for
    // this test.
    ScopedNumberSeparators english(NumberSeparators::english());
    const Estimate fan;

    QCOMPARE(fan.results.annualHours, 8760);
    const DutyResult &duty = fan.results.dutyOf(ApplicationKind::Fan);
    // Each value is 8,760 hours times the duty percent. For example, 1 % gives 87.6 and 24 % gives
    // 2,102.4, while the last point, at 0 %, gives 0.
    const std::array<double, 10> flowHours {87.6, 175.2, 788.4, 1489.2, 2102.4, 1489.2, 1138.8, 963.6, 525.6, 0};
    for (int point = 0; point < FlowPointCount; ++point)
        COMPARE_EXACT(duty.flowHours[point], flowHours[point]);
    QCOMPARE(duty.totalFlowHours, 8760.0);

    const MethodResult &drive = fan.results.method(Method::Drive, ApplicationKind::Fan);
    // These are already rounded to the cent. At full flow, 150 / (0.95 × 0.97) × 0.10 is 16.2778,
    // shown as 16.28. At 90 % flow the factor 0.729 gives 11.8665, shown as 11.87.
    const std::array<double, 10> hourly {16.28, 11.87, 8.33, 5.58, 3.52, 2.03, 1.04, 0.44, 0.13, 0.02};
    for (int point = 0; point < FlowPointCount; ++point)
        COMPARE_EXACT(drive.hourlyCost[point], hourly[point]);
    // This is the sum of each cent-rounded hourly cost times its hours. For example, 16.28 × 87.6
    // + 11.87 × 175.2 + … + 0.13 × 525.6 gives exactly 30,483.048.
    QCOMPARE(QString::number(drive.annualCost, 'f', 3), QStringLiteral("30483.048"));
    // 8,760 × 150 / 0.95 × 0.10 is 138,315.789, with no rounding to the cent. Rounding the hourly
    // 15.789 to 15.79 first would give 138,320.40.
    QCOMPARE(QString::number(fan.results.noSpeedControlCost, 'f', 3), QStringLiteral("138315.789"));

    // Costs are ranked in ascending order, so the cheapest method, the drive, comes first.
    QCOMPARE(methodsOf(fan.summary.costs),
             (std::vector<Method> {Method::Drive, Method::InletVane, Method::Damper, Method::NoSpeedControl}));
    QCOMPARE(fan.summary.costs[0].name, QStringLiteral("Variable Speed Drive"));
    QCOMPARE(moneyText(QStringLiteral("€"), fan.summary.costs[0].annualCost), QStringLiteral("€ 30,483"));

    const SavingsRow &largest = fan.summary.savings[0];
    QCOMPARE(largest.method, Method::NoSpeedControl);
    // 138,315.789 − 30,483.048 is 107,832.741. rankedSavings keeps this rounded to the whole unit,
    // 107,833, and comparedMethods checks that the savings are ordered by that value.
    QCOMPARE(QString::number(largest.savings, 'f', 2), QStringLiteral("107832.74"));
    COMPARE_EXACT(largest.rankedSavings, 107833.0);
    QCOMPARE(fan.summary.paybacks[0].method, Method::NoSpeedControl);
    // 12,000 / 107,832.74 is 0.11128, shown with three decimals.
    QCOMPARE(paybackText(fan.summary.paybacks[0].years), QStringLiteral("0.111 Years"));
}

void TestEstimate::horsepower()
{
    ProgramSetup setup = startedSetup();
    setup.powerInKw = false;
    const Estimate kw;
    const Estimate hp(ApplicationKind::Fan, setup);

    // This is the no-speed-control cost above times 0.7457: 138,315.789 × 0.7457 gives 103,142.08.
    QCOMPARE(QString::number(hp.results.noSpeedControlCost, 'f', 2), QStringLiteral("103142.08"));
    COMPARE_EXACT(hp.results.noSpeedControlCost,
                  static_cast<double>(static_cast<long double>(8760) * 150 / 0.95 * 0.7457 * 0.1));
    // The factor applies before the cent rounding: 16.28 x 0.7457 would be 12.14, the hourly cost is 12.14
    // rounded from 12.1381...
    const MethodResult &drive = hp.results.method(Method::Drive, ApplicationKind::Fan);
    for (int point = 0; point < FlowPointCount; ++point) {
        // The expected value is built in long double and rounded to the cent only once at the end.
        // The code's hourly cost has to match it exactly.
        const long double exact
            = static_cast<long double>(kw.results.method(Method::Drive, ApplicationKind::Fan).pointPower[point])
            * 0.7457 * 0.1 / (0.95L * 0.97L);
        COMPARE_EXACT(drive.hourlyCost[point], roundToCent(exact));
    }
}

void TestEstimate::annualHours_data()
{
    QTest::addColumn<int>("perDay");
    QTest::addColumn<int>("perWeek");
    QTest::addColumn<int>("perYear");
    QTest::addColumn<qint64>("hours");

    // Only this row differs from the plain product. 24 × 7 × 52 is 8,736, yet 8,760 is expected,
    // the hours of a 365-day year. The 50-week row gives the product, 8,400.
    QTest::newRow("calendar year") << 24 << 7 << 52 << qint64(8760);
    QTest::newRow("50 weeks") << 24 << 7 << 50 << qint64(8400);
    QTest::newRow("one shift") << 8 << 5 << 52 << qint64(2080);
    // (2^31 − 1)² × 2 is 2^63 − 2^33 + 2, which still fits in qint64. The expected value is built
    // in qint64, so it cannot overflow.
    QTest::newRow("pasted huge values") << INT_MAX << INT_MAX << 2 << qint64(INT_MAX) * INT_MAX * 2;
}

void TestEstimate::annualHours()
{
    QFETCH(int, perDay);
    QFETCH(int, perWeek);
    QFETCH(int, perYear);
    QFETCH(qint64, hours);
    QCOMPARE(annualHoursOf(perDay, perWeek, perYear), hours);
}

void TestEstimate::dutyCycle_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<qint64>("total");

    QTest::newRow("default") << QStringList {"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"} << qint64(100);
    QTest::newRow("ten times ten") << QStringList(10, QStringLiteral("10")) << qint64(100);
    QTest::newRow("ninety") << QStringList {"10", "10", "10", "10", "10", "10", "10", "10", "10", ""} << qint64(90);
    // Cutting "000010" to five characters leaves "00001", which reads as 1. Adding the 90 gives
    // 91, and the empty boxes count as 0.
    QTest::newRow("cut to five characters")
        << QStringList {"000010", "90", "", "", "", "", "", "", "", ""} << qint64(91);
    QTest::newRow("letters give their leading number")
        << QStringList {"50abc", "50", "", "", "", "", "", "", "", ""} << qint64(100);
}

void TestEstimate::dutyCycle()
{
    QFETCH(QStringList, texts);
    QFETCH(qint64, total);
    std::array<QString, FlowPointCount> boxes;
    // std::copy writes past boxes if a row has more than FlowPointCount texts; every row here has
    // exactly ten.
    std::copy(texts.begin(), texts.end(), boxes.begin());
    QCOMPARE(dutyTotal(dutyStringsFromTexts(boxes)), total);
}

void TestEstimate::resultSetsPerApplicationType()
{
    const Estimate fan(ApplicationKind::Fan);
    EstimateResults results = fan.results;
    const double fanDrive = results.annualCost(Method::Drive, ApplicationKind::Fan);
    const double damper = results.annualCost(Method::Damper, ApplicationKind::Fan);

    // A pump estimate with another duty cycle leaves the fan's own sets as they were.
    std::array<int, FlowPointCount> duty {0, 0, 0, 0, 100, 0, 0, 0, 0, 0};
    const EstimateInputs pumpInputs = readInputs(defaultTexts(), dutyOf(duty), fan.setup);
    // The pump results are written into the copy that already holds the fan's sets. The checks
    // that follow show the two kinds keep separate sets.
    computeEstimate(pumpInputs, fan.setup.curves, ApplicationKind::Pump, results);
    COMPARE_EXACT(results.annualCost(Method::Drive, ApplicationKind::Fan), fanDrive);
    COMPARE_EXACT(results.annualCost(Method::Damper, ApplicationKind::Fan), damper);
    QCOMPARE(results.dutyOf(ApplicationKind::Fan).dutyPercent, DefaultDutyPercents);
    QCOMPARE(results.dutyOf(ApplicationKind::Pump).dutyPercent, duty);
    QVERIFY(results.annualCost(Method::Drive, ApplicationKind::Pump) != fanDrive);
    // No speed control runs at full power: the duty cycle makes no difference.
    COMPARE_EXACT(results.noSpeedControlCost, fan.results.noSpeedControlCost);
    // A flow point with duty 0 % adds nothing, whatever its hourly cost.
    const MethodResult &pumpDrive = results.method(Method::Drive, ApplicationKind::Pump);
    QVERIFY(pumpDrive.hourlyCost[0] > 0);
    COMPARE_EXACT(pumpDrive.pointCost[0], 0.0);
    // The pump duty puts all 100 % at point 4, so the annual cost is that single point's cost.
    COMPARE_EXACT(pumpDrive.annualCost, pumpDrive.pointCost[4]);
}

// Each pass swaps the first extreme value it finds into place, so equal values can change their
// order. In "5 5 3 ascending", the 3 swaps with NoSpeedControl, which then ends up behind Drive.
void TestEstimate::selectionSortOrder_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<std::vector<Method>>("order");

    // Entries are the methods NoSpeedControl, Drive, Damper, InletVane in that order.
    QTest::newRow("5 5 3 ascending") << std::vector<double> {5, 5, 3} << true
                                     << std::vector<Method> {Method::Damper, Method::Drive, Method::NoSpeedControl};
    // The first 5 found, Drive, swaps with the 3. The remaining 5, Damper, then swaps with
    // NoSpeedControl, giving Drive, Damper, NoSpeedControl.
    QTest::newRow("3 5 5 descending") << std::vector<double> {3, 5, 5} << false
                                      << std::vector<Method> {Method::Drive, Method::Damper, Method::NoSpeedControl};
    QTest::newRow("all equal") << std::vector<double> {1, 1, 1, 1} << true
                               << std::vector<Method> {Method::NoSpeedControl, Method::Drive, Method::Damper,
                                                       Method::InletVane};
    // The first 1, Drive, moves to the front. The second 1, InletVane, then swaps with
    // NoSpeedControl. The first remaining 2, Damper, stays where it is.
    QTest::newRow("2 1 2 1 ascending") << std::vector<double> {2, 1, 2, 1} << true
                                       << std::vector<Method> {Method::Drive, Method::InletVane, Method::Damper,
                                                               Method::NoSpeedControl};
}

void TestEstimate::selectionSortOrder()
{
    QFETCH(std::vector<double>, values);
    QFETCH(bool, ascending);
    QFETCH(std::vector<Method>, order);

    std::vector<RankedValue> entries;
    const std::array<Method, 4> methods {Method::NoSpeedControl, Method::Drive, Method::Damper, Method::InletVane};
    // Rows have at most four values, one for each method in the fixed list above.
    for (size_t index = 0; index < values.size(); ++index)
        entries.push_back({methods[index], values[index]});
    selectionSort(entries, ascending);
    std::vector<Method> sorted;
    for (const RankedValue &entry : entries)
        sorted.push_back(entry.method);
    QCOMPARE(sorted, order);
}

void TestEstimate::comparedMethods_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<bool>("custom1");
    QTest::addColumn<bool>("custom2");
    QTest::addColumn<std::vector<Method>>("paybackOrder");

    const Method none = Method::NoSpeedControl;
    // The expected order lists each compared method except the drive. The fan adds the damper and
    // the vane, the pump adds the valve, and a custom method appears only when it is selected.
    QTest::newRow("fan") << ApplicationKind::Fan << false << false
                         << std::vector<Method> {none, Method::Damper, Method::InletVane};
    QTest::newRow("fan, custom 2 alone") << ApplicationKind::Fan << false << true
                                         << std::vector<Method> {none, Method::Damper, Method::InletVane,
                                                                 Method::Custom2};
    QTest::newRow("fan, both") << ApplicationKind::Fan << true << true
                               << std::vector<Method> {none, Method::Damper, Method::InletVane, Method::Custom1,
                                                       Method::Custom2};
    QTest::newRow("pump") << ApplicationKind::Pump << false << false << std::vector<Method> {none, Method::Valve};
    QTest::newRow("pump, custom 1") << ApplicationKind::Pump << true << false
                                    << std::vector<Method> {none, Method::Valve, Method::Custom1};
    QTest::newRow("pump, both") << ApplicationKind::Pump << true << true
                                << std::vector<Method> {none, Method::Valve, Method::Custom1, Method::Custom2};
}

void TestEstimate::comparedMethods()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(bool, custom1);
    QFETCH(bool, custom2);
    QFETCH(std::vector<Method>, paybackOrder);

    ProgramSetup setup = startedSetup();
    setup.customSelected = {custom1, custom2};
    // Custom curves below the drive's cost and above everything, so both ends of the rankings move.
    setup.curves[static_cast<int>(Curve::Custom1)].fill(0.2);
    setup.curves[static_cast<int>(Curve::Custom2)].fill(1.0);
    const Estimate estimate(kind, setup);

    QCOMPARE(methodsOf(estimate.summary.paybacks), paybackOrder);
    // The cost ranking also includes the drive, while savings and paybacks are measured against
    // the drive and leave it out, which accounts for the one extra row.
    QCOMPARE(estimate.summary.costs.size(), paybackOrder.size() + 1);
    QCOMPARE(estimate.summary.savings.size(), paybackOrder.size());
    for (size_t row = 1; row < estimate.summary.costs.size(); ++row)
        QVERIFY(estimate.summary.costs[row - 1].annualCost <= estimate.summary.costs[row].annualCost);
    for (size_t row = 1; row < estimate.summary.savings.size(); ++row)
        QVERIFY(estimate.summary.savings[row - 1].rankedSavings >= estimate.summary.savings[row].rankedSavings);
    for (const SavingsRow &row : estimate.summary.savings) {
        // Savings are against the drive of the project's own type.
        COMPARE_EXACT(row.savings,
                      static_cast<double>(static_cast<long double>(estimate.results.annualCost(row.method, kind))
                                          - estimate.results.annualCost(Method::Drive, kind)));
        QCOMPARE(row.name, methodName(row.method, estimate.setup));
    }
    if (custom2)
        QCOMPARE(estimate.summary.costs[0].name, QStringLiteral("Two speed"));
}

void TestEstimate::payback_data()
{
    QTest::addColumn<double>("driveCost");
    QTest::addColumn<double>("savings");
    QTest::addColumn<double>("incentive");
    QTest::addColumn<QString>("shown");

    // Payback is the drive cost divided by the savings plus 150 times the incentive rate. With
    // −500 + 150 × 10 = 1,000, the result is 12,000 / 1,000 = 12. When that sum is 0 or below, the
    // text reads "Never".
    QTest::newRow("default") << 12000.0 << 107832.74 << 0.0 << "0.111 Years";
    QTest::newRow("no savings, no incentive") << 12000.0 << 0.0 << 0.0 << "Never";
    QTest::newRow("negative savings") << 12000.0 << -500.0 << 0.0 << "Never";
    QTest::newRow("incentive makes up for it") << 12000.0 << -500.0 << 10.0 << "12.000 Years";
    QTest::newRow("drive costs nothing") << 0.0 << 2500.0 << 0.0 << "0.000 Years";
}

void TestEstimate::payback()
{
    QFETCH(double, driveCost);
    QFETCH(double, savings);
    QFETCH(double, incentive);
    QFETCH(QString, shown);
    ScopedNumberSeparators english(NumberSeparators::english());
    // Motor power 150: the incentive amount is 150 x the rate.
    QCOMPARE(paybackText(paybackYears(driveCost, savings, 150, incentive)), shown);
}

void TestEstimate::notComputable_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("motorEfficiency");
    QTest::addColumn<std::vector<Method>>("notComputable");

    QTest::newRow("damper 0 at 50 %") << ApplicationKind::Fan << Curve::Damper << 5 << "95"
                                      << std::vector<Method> {Method::Damper};
    QTest::newRow("valve 0 where the duty is 0 %")
        << ApplicationKind::Pump << Curve::Valve << 9 << "95" << std::vector<Method> {Method::Valve};
    // The drive's efficiency curve at point 0 set to 0 makes only the drive fail. Its savings and
    // paybacks then fail for every method, as notComputable checks.
    QTest::newRow("drive efficiency 0") << ApplicationKind::Fan << Curve::Vfd << 0 << "95"
                                        << std::vector<Method> {Method::Drive};
    // With the motor efficiency emptied, the pump's three compared methods fail. The Custom2 curve
    // and point are never applied, because the test changes a curve only when an efficiency is
    // given.
    QTest::newRow("motor efficiency emptied")
        << ApplicationKind::Pump << Curve::Custom2 << 0 << ""
        << std::vector<Method> {Method::NoSpeedControl, Method::Drive, Method::Valve};
}

void TestEstimate::notComputable()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(Curve, curve);
    QFETCH(int, point);
    QFETCH(QString, motorEfficiency);
    QFETCH(std::vector<Method>, notComputable);

    ProgramSetup setup = startedSetup();
    if (!motorEfficiency.isEmpty())
        setup.curves[static_cast<int>(curve)][point] = 0;
    InputTexts texts = defaultTexts();
    texts.motorEfficiency = motorEfficiency;
    const Estimate estimate(kind, setup, texts);

    auto failing = [&](Method method) {
        return std::find(notComputable.begin(), notComputable.end(), method) != notComputable.end();
    };
    // Savings and paybacks are taken against the drive, so a failing drive makes every one of
    // those rows not computable.
    const bool driveFails = failing(Method::Drive);
    // Computable methods first, ranked; the others after them in list order.
    bool seenFailing = false;
    for (const CostRow &row : estimate.summary.costs) {
        QCOMPARE(row.computable, !failing(row.method));
        QVERIFY(!(seenFailing && row.computable));
        seenFailing = seenFailing || !row.computable;
        // A failing method keeps a finite annual cost, so the rankings never hold NaN or infinity.
        QVERIFY(std::isfinite(row.annualCost));
    }
    for (const SavingsRow &row : estimate.summary.savings) {
        QCOMPARE(row.computable, !driveFails && !failing(row.method));
        QVERIFY(std::isfinite(row.savings));
    }
    for (const PaybackRow &row : estimate.summary.paybacks)
        QCOMPARE(row.computable, !driveFails && !failing(row.method));
    QCOMPARE(notComputableText(), QStringLiteral("n/a"));
}

void TestEstimate::inputsFromGermanTexts()
{
    ScopedNumberSeparators german(NumberSeparators::german());
    InputTexts texts = defaultTexts();
    // With German separators the dot groups thousands and the comma is the decimal point, so
    // "1.500" reads as 1,500 and "7,5" reads as 7.5.
    texts.driveCost = QStringLiteral("1.500");
    texts.energyPrice = QString(); // emptied: read as 0
    texts.motorPower = QStringLiteral("7,5");
    texts.incentiveRate = QStringLiteral("2,5,5"); // pasted: the value its leading number gives
    const EstimateInputs inputs = readInputs(texts, dutyOf(DefaultDutyPercents), startedSetup());
    COMPARE_EXACT(inputs.driveCost, 1500.0);
    COMPARE_EXACT(inputs.energyPrice, 0.0);
    COMPARE_EXACT(inputs.motorPower, 7.5);
    // The efficiencies are entered as percents and read as fractions: 95 becomes 0.95, and the
    // drive's 97 becomes 0.97.
    COMPARE_EXACT(inputs.motorEfficiency, 0.95);
    COMPARE_EXACT(inputs.driveEfficiency, 0.97);
    COMPARE_EXACT(inputs.incentiveRate, 2.5);
    QCOMPARE(inputs.hoursPerDay, 24);
}

void TestEstimate::moneyAndPaybackTexts()
{
    ScopedNumberSeparators german(NumberSeparators::german());
    // Money is rounded to the whole unit and grouped with dots: 107,832.74 becomes 107.833, and
    // −1,234.4 becomes −1.234.
    QCOMPARE(moneyText(QStringLiteral("€"), 107832.74), QStringLiteral("€ 107.833"));
    QCOMPARE(moneyText(QStringLiteral("kr"), -1234.4), QStringLiteral("kr -1.234"));
    QCOMPARE(paybackText(0.1112837), QStringLiteral("0,111 Years"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication without a GUI. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestEstimate)
#include "tst_estimate.moc"
