// The sensitivity of the drive's savings: every input's low and high run against an estimate
// written out by hand (the hourly costs rounded to the cent), for the default fan, the default
// pump and a pump with static head; the combined ranges; the bounds the inputs keep; the
// comparison method; the tornado's order; the base figures equal to the results page's.

#include "core/estimation/estimate.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"
#include "core/sensitivity/sensitivity.h"
#include "support/duty_strings.h"
#include "support/sample_inputs.h"

#include <QTest>

#include <cmath>

using namespace wattmark;

// Registering these types with Qt's meta-type system lets the data functions below use them as
// columns with QTest::addColumn and read them back with QFETCH.
Q_DECLARE_METATYPE(wattmark::SensitivityInput)
Q_DECLARE_METATYPE(wattmark::ApplicationKind)
Q_DECLARE_METATYPE(wattmark::Method)

namespace {

// One project as the hand calculation sees it.
struct HandProject
{
    // The price is in currency per kWh: the input text's figure divided by 100, so "12.5" in the
    // static-head pump becomes 0.125 here.
    double price {0.10}; // per kWh
    double hours {8760};
    // One percentage for each flow point, indexed from full flow (point 0) down to 10 % flow (the
    // last point).
    std::array<int, FlowPointCount> duty {DefaultDutyPercents};
    double staticHead {0}; // fraction
    double motorEfficiency {0.95};
    double driveEfficiency {0.97};
    double driveCost {12000};
    double motorPower {150};
    double kwPerUnit {1};
    // A yearly sum added to the savings in the payback and in every NPV year, not a rate: 75 hp ×
    // 20 gives 1500.
    double incentive {0}; // a year: motor power x incentive rate
};

// Rounds to the nearest cent, as the hand estimate does for each hourly cost: 16.2778 becomes
// 1627.78, then 1628, then 16.28.
double cent(double value)
{
    return std::rint(value * 100) / 100;
}

// A year's cost: each flow point's hourly cost rounded to the cent, times its hours.
double annualCostByHand(const HandProject &project, const std::array<double, FlowPointCount> *curve)
{
    // With a curve, this prices the comparison method; with null, it prices the drive, which alone
    // applies the static head and the drive efficiency.
    double total = 0;
    for (int point = 0; point < FlowPointCount; ++point) {
        // Point 0 is 100 % flow and point 9 is 10 % flow.
        const double flow = (10 - point) / 10.0;
        // The cube law for flow: at 50 % flow, 150 kW needs 18.75 kW before any curve or
        // efficiency.
        double power = project.motorPower * flow * flow * flow;
        double efficiency = project.motorEfficiency;
        if (curve) {
            // The comparison curve value scales the cube-law power at this point. A larger curve
            // value lowers the power.
            power /= (*curve)[point];
        } else {
            if (project.staticHead > 0)
                power = project.motorPower * flow * (project.staticHead + (1 - project.staticHead) * flow * flow);
            efficiency *= project.driveEfficiency;
        }
        // The cost is rounded per hour before it is multiplied by the hours and the duty share. At
        // full flow, for the default fan, this gives 15 / 0.9215 = 16.2778, rounded to 16.28 an
        // hour.
        total += cent(power * project.kwPerUnit * project.price / efficiency) * project.hours * project.duty[point]
            / 100.0;
    }
    return total;
}

// Savings are the comparison method's yearly cost minus the drive's. The curve is picked by
// casting the Curve enum to an index into the default curve table.
double savingsByHand(const HandProject &project, Curve comparison)
{
    const CurveTable curves = defaultCurves();
    return annualCostByHand(project, &curves[static_cast<int>(comparison)]) - annualCostByHand(project, nullptr);
}

// Ten years at 6 %, the savings growing 2 % a year, the incentive every year.
double npvByHand(const HandProject &project, double savings)
{
    // The drive cost is paid at year 0. In year n the savings are grown by 1.02^(n−1), and the
    // incentive is added before discounting by 1.06^n.
    double value = -project.driveCost;
    for (int year = 1; year <= 10; ++year)
        value += (savings * std::pow(1.02, year - 1) + project.incentive) / std::pow(1.06, year);
    return value;
}

// Pairs the parsed inputs that the code under test reads with the HandProject that the hand
// calculation uses. The tests compare the two, so both must describe the same project.
struct Project
{
    EstimateInputs inputs;
    ApplicationKind kind {ApplicationKind::Fan};
    HandProject hand;
    Curve comparison {Curve::Damper};
};

Project defaultFan()
{
    Project project;
    // A default ProgramSetup keeps the motor power in kW, which matches kwPerUnit of 1 in the
    // default HandProject.
    project.inputs = readInputs(testing::defaultInputTexts(), testing::defaultDuty(), ProgramSetup {});
    // The outlet damper costs more than the inlet vane on the default curves.
    project.comparison = Curve::Damper;
    return project;
}

Project defaultPump()
{
    // Only the kind and the comparison change. The inputs and the hand project stay the fan's, so
    // the hand calculation for this pump uses the same cube law with no static head.
    Project project = defaultFan();
    project.kind = ApplicationKind::Pump;
    project.comparison = Curve::Valve;
    return project;
}

// A pump in horsepower with 30 % static head and an incentive of 20 a horsepower.
Project pumpWithStaticHead()
{
    Project project;
    InputTexts texts = testing::defaultInputTexts();
    texts.energyPrice = QStringLiteral("12.5");
    texts.motorPower = QStringLiteral("75");
    texts.incentiveRate = QStringLiteral("20");
    texts.staticHead = QStringLiteral("30");
    ProgramSetup setup;
    // With powerInKw false, the motor power text is read in horsepower. The hand side converts it
    // through KwPerHp.
    setup.powerInKw = false;
    // The incentive rate is given per unit of motor power. That is why the hand incentive below is
    // the product 75 × 20.
    project.inputs = readInputs(texts, testing::defaultDuty(), setup);
    project.kind = ApplicationKind::Pump;
    project.comparison = Curve::Valve;
    project.hand.price = 0.125;
    project.hand.motorPower = 75;
    project.hand.kwPerUnit = KwPerHp;
    project.hand.staticHead = 0.30;
    project.hand.incentive = 75 * 20;
    return project;
}

// Any name other than "fan" or "pump" gives the static-head pump. The data tables use "static
// head" for it.
Project projectNamed(const QString &name)
{
    if (name == u"fan")
        return defaultFan();
    if (name == u"pump")
        return defaultPump();
    return pumpWithStaticHead();
}

// The estimate is computed first, only to find the default comparison method. The sensitivity then
// runs against that method with the given spans, which are the default spans when none are passed.
SensitivityResult analysed(const Project &project, const SensitivityRanges &ranges = {})
{
    EstimateResults results;
    computeEstimate(project.inputs, ProgramSetup {}.curves, project.kind, results);
    return computeSensitivity(project.inputs, ProgramSetup {}.curves, project.kind,
                              defaultComparison(results, project.kind), ranges, EnergyValueSettings {});
}

// The hand project with `input` at the low (-1) or high (+1) end of its default span.
HandProject movedByHand(HandProject project, SensitivityInput input, int direction)
{
    // Each case mirrors a default span of the code under test. The expected low and high values in
    // runsEqualTheHandCalculation_data must agree with these moves.
    switch (input) {
    case SensitivityInput::EnergyPrice:
        project.price *= 1 + direction * 0.20;
        break;
    case SensitivityInput::Hours:
        // 7884 is 8760 × 0.9, a 10 % cut. The base here is already a full year, so the high end
        // stays at 8760.
        project.hours = direction < 0 ? 7884 : 8760; // a year has no more hours than 8760
        break;
    case SensitivityInput::DutyCycle:
        // The low array moves the duty one flow point toward low flow, and the high array one
        // point toward full flow. Each array still sums to 100.
        project.duty = direction < 0 ? std::array<int, FlowPointCount> {0, 1, 2, 9, 17, 24, 17, 13, 11, 6}
                                     : std::array<int, FlowPointCount> {3, 9, 17, 24, 17, 13, 11, 6, 0, 0};
        break;
    case SensitivityInput::StaticHead:
        // The head moves by 10 points but is floored at zero. For the default fan and pump, the
        // low run therefore equals the base and the high run is 10 %.
        project.staticHead = std::max(0.0, project.staticHead + direction * 0.10);
        break;
    case SensitivityInput::MotorEfficiency:
        project.motorEfficiency += direction * 0.02;
        break;
    case SensitivityInput::DriveEfficiency:
        // Only the drive efficiency is capped at 1 here. The motor efficiency simply moves 2
        // points each way.
        project.driveEfficiency = std::min(1.0, project.driveEfficiency + direction * 0.02);
        break;
    case SensitivityInput::DriveCost:
        // ±15 % of 12000 gives 10200 and 13800, the drive-cost row's expected values.
        project.driveCost *= 1 + direction * 0.15;
        break;
    }
    return project;
}

void compareMoney(std::optional<double> actual, double expected)
{
    QVERIFY(actual.has_value());
    // The tolerance is relative for sums above 1 and absolute for smaller ones. Savings of 50000
    // may differ by 0.05, while a payback of 0.5 years must match within 1e-6.
    QVERIFY2(std::abs(*actual - expected) < 1e-6 * std::max(1.0, std::abs(expected)),
             qPrintable(QStringLiteral("%1 != %2").arg(*actual, 0, 'f', 6).arg(expected, 0, 'f', 6)));
}

} // namespace

class TestSensitivity : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the separators so that the expected strings in rangeTexts, such as "70,107" and
    // "0.125", do not depend on the machine's locale.
    void initTestCase() { setNumberSeparators({u'.', u','}); }

    void runsEqualTheHandCalculation_data();
    void runsEqualTheHandCalculation();
    void combinedRangesEqualTheHandCalculation_data();
    void combinedRangesEqualTheHandCalculation();
    void baseEqualsTheResultsPage_data();
    void baseEqualsTheResultsPage();
    void inputsKeepTheirBounds();
    void combinedRange_data();
    void combinedRange();
    void defaultComparison_data();
    void defaultComparison();
    void shiftedDuty_data();
    void shiftedDuty();
    void tornadoPutsTheWidestFirst();
    void rangeTexts();
};

void TestSensitivity::runsEqualTheHandCalculation_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<SensitivityInput>("input");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // The name is used only in the row title. The project string is what projectNamed matches.
    const struct
    {
        const char *name;
        QString project;
    } projects[] {{"fan", QStringLiteral("fan")},
                  {"pump", QStringLiteral("pump")},
                  {"pump with static head", QStringLiteral("static head")}};
    for (const auto &project : projects) {
        const bool staticHead = project.project == u"static head";
        // The price row's values are in the input's own units (10 or 12.5), not the hand project's
        // per-kWh figure.
        const double price = staticHead ? 12.5 : 10;
        const auto row = [&](const char *input, SensitivityInput which, double low, double high) {
            QTest::addRow("%s, %s", project.name, input) << project.project << which << low << high;
        };
        row("energy price", SensitivityInput::EnergyPrice, price * 0.8, price * 1.2);
        row("hours", SensitivityInput::Hours, 7884, 8760);
        // The mean flow of the default duty cycle is 54.5 %; one flow point down 10 points less,
        // up 9.9 points more, the 1 % at full flow staying where it is.
        row("duty cycle", SensitivityInput::DutyCycle, 44.5, 64.4);
        // The span is absolute: the 30 % head moves to 20 % and 40 %. Heads that start at zero
        // cannot go below zero.
        row("static head", SensitivityInput::StaticHead, staticHead ? 20 : 0, staticHead ? 40 : 10);
        row("motor efficiency", SensitivityInput::MotorEfficiency, 93, 97);
        row("drive efficiency", SensitivityInput::DriveEfficiency, 95, 99);
        row("drive cost", SensitivityInput::DriveCost, 10200, 13800);
    }
}

void TestSensitivity::runsEqualTheHandCalculation()
{
    QFETCH(QString, project);
    QFETCH(SensitivityInput, input);
    QFETCH(double, low);
    QFETCH(double, high);

    const Project chosen = projectNamed(project);
    const SensitivityResult result = analysed(chosen);
    // The default comparison must be the same method that the Project names as its curve.
    // Otherwise the hand savings would price a different curve.
    QCOMPARE(result.comparison,
             chosen.comparison == Curve::Valve        ? Method::Valve
                 : chosen.comparison == Curve::Damper ? Method::Damper
                                                      : Method::InletVane);
    // Rows are indexed by the SensitivityInput enum, so each row's own input must match its
    // position.
    const SensitivityRow &row = result.rows[static_cast<int>(input)];
    QCOMPARE(row.input, input);
    QVERIFY(std::abs(row.low - low) < 1e-9);
    QVERIFY(std::abs(row.high - high) < 1e-9);

    for (int direction : {-1, +1}) {
        const HandProject hand = movedByHand(chosen.hand, input, direction);
        const double savings = savingsByHand(hand, chosen.comparison);
        const SensitivityFigures &figures = direction < 0 ? row.atLow : row.atHigh;
        compareMoney(figures.annualSavings, savings);
        // The payback adds the yearly incentive to the savings. For the static-head pump, that is
        // savings plus 1500 a year.
        compareMoney(figures.paybackYears, hand.driveCost / (savings + hand.incentive));
        compareMoney(figures.npv, npvByHand(hand, savings));
    }
}

void TestSensitivity::combinedRangesEqualTheHandCalculation_data()
{
    QTest::addColumn<QString>("project");
    QTest::newRow("fan") << QStringLiteral("fan");
    QTest::newRow("pump") << QStringLiteral("pump");
    QTest::newRow("pump with static head") << QStringLiteral("static head");
}

void TestSensitivity::combinedRangesEqualTheHandCalculation()
{
    QFETCH(QString, project);
    const Project chosen = projectNamed(project);
    const SensitivityResult result = analysed(chosen);

    const double baseSavings = savingsByHand(chosen.hand, chosen.comparison);
    // The base run uses the unmoved hand project, so it must agree with result.base and with
    // baseEqualsTheResultsPage.
    const double basePayback = chosen.hand.driveCost / (baseSavings + chosen.hand.incentive);
    const double baseNpv = npvByHand(chosen.hand, baseSavings);
    double savingsBelow = 0, savingsAbove = 0, paybackBelow = 0, paybackAbove = 0, npvBelow = 0, npvAbove = 0;
    // Each input adds its squared largest shortfall below the base and its squared largest excess
    // above it. An input that moves a figure only one way adds nothing to the other side. With a
    // base of 100 and runs of 97/104 and 96/103, the range is 100 ± √(9+16), which gives 95 to
    // 105.
    const auto add = [](double base, double atLow, double atHigh, double &below, double &above) {
        const double lowest = std::min({base, atLow, atHigh});
        const double highest = std::max({base, atLow, atHigh});
        below += (base - lowest) * (base - lowest);
        above += (highest - base) * (highest - base);
    };
    for (SensitivityInput input : AllSensitivityInputs) {
        const HandProject low = movedByHand(chosen.hand, input, -1);
        const HandProject high = movedByHand(chosen.hand, input, +1);
        const double savingsLow = savingsByHand(low, chosen.comparison);
        const double savingsHigh = savingsByHand(high, chosen.comparison);
        add(baseSavings, savingsLow, savingsHigh, savingsBelow, savingsAbove);
        // The payback is computed from each moved project's own drive cost and incentive. That is
        // how the drive-cost input reaches the payback's range.
        add(basePayback, low.driveCost / (savingsLow + low.incentive), high.driveCost / (savingsHigh + high.incentive),
            paybackBelow, paybackAbove);
        add(baseNpv, npvByHand(low, savingsLow), npvByHand(high, savingsHigh), npvBelow, npvAbove);
    }
    compareMoney(result.annualSavings.base, baseSavings);
    compareMoney(result.annualSavings.low, baseSavings - std::sqrt(savingsBelow));
    compareMoney(result.annualSavings.high, baseSavings + std::sqrt(savingsAbove));
    compareMoney(result.paybackYears.base, basePayback);
    compareMoney(result.paybackYears.low, basePayback - std::sqrt(paybackBelow));
    compareMoney(result.paybackYears.high, basePayback + std::sqrt(paybackAbove));
    compareMoney(result.npv.base, baseNpv);
    compareMoney(result.npv.low, baseNpv - std::sqrt(npvBelow));
    compareMoney(result.npv.high, baseNpv + std::sqrt(npvAbove));
    // The savings' range is real: every input but the drive cost moves them.
    QVERIFY(*result.annualSavings.low<baseSavings && * result.annualSavings.high> baseSavings);
}

void TestSensitivity::baseEqualsTheResultsPage_data()
{
    // Reuses the three project rows.
    combinedRangesEqualTheHandCalculation_data();
}

void TestSensitivity::baseEqualsTheResultsPage()
{
    // Against every method the drive can be compared with, not only the default one.
    QFETCH(QString, project);
    const Project chosen = projectNamed(project);
    ProgramSetup setup;
    // Selecting both custom entries widens the choices beyond the built-in methods. Every one of
    // them must match the results page.
    setup.customSelected = {true, true};
    EstimateResults results;
    computeEstimate(chosen.inputs, setup.curves, chosen.kind, results);
    const EstimateSummary summary = summarizeEstimate(results, chosen.inputs, chosen.kind, setup);
    const std::vector<Method> choices = comparisonChoices(results, chosen.kind, setup.customSelected);
    // There is one payback row per comparable method. A mismatch would mean some method's base is
    // never checked below.
    QCOMPARE(choices.size(), summary.paybacks.size());
    for (Method method : choices) {
        const SensitivityResult result = computeSensitivity(chosen.inputs, setup.curves, chosen.kind, method,
                                                            SensitivityRanges {}, setup.energyValue);
        for (const SavingsRow &row : summary.savings)
            if (row.method == method)
                QCOMPARE(*result.base.annualSavings, row.savings);
        for (const PaybackRow &row : summary.paybacks)
            if (row.method == method)
                QCOMPARE(result.base.paybackYears, row.years);
        // Assumes each chosen method has an entry in summary.energy; find is dereferenced without
        // a check.
        QCOMPARE(result.base.npv, summary.energy.find(method)->lifetime.npv);
    }
}

void TestSensitivity::inputsKeepTheirBounds()
{
    // Wide spans on a project near the inputs' ends: a static head of 90 %, a drive of 99 %.
    Project project = pumpWithStaticHead();
    // Moves the parsed inputs directly. The hand project is not used in this test.
    project.inputs.staticHeadPercent = 90;
    project.inputs.driveEfficiency = 0.99;
    project.inputs.motorEfficiency = 0.99;
    project.inputs.hoursPerDay = 20;
    SensitivityRanges ranges;
    // The static-head span is in points (90 − 50 = 40 low). The hours span is a relative 50 %
    // (7280 × 0.5 = 3640 low).
    ranges.span(SensitivityInput::StaticHead) = 50;
    ranges.span(SensitivityInput::Hours) = 50;
    const SensitivityResult result = analysed(project, ranges);
    const auto row = [&result](SensitivityInput input) {
        return result.rows[static_cast<int>(input)];
    };
    QCOMPARE(row(SensitivityInput::StaticHead).low, 40.0);
    // 90 + 50 would be 140, but the test expects the high end to stop at 95.
    QCOMPARE(row(SensitivityInput::StaticHead).high, 95.0);
    // 99 % + 2 points would exceed 100, so both efficiencies are expected to stop at 100 %.
    QCOMPARE(row(SensitivityInput::DriveEfficiency).high, 100.0);
    QCOMPARE(row(SensitivityInput::MotorEfficiency).high, 100.0);
    // 20 h x 7 x 52 = 7280 hours: half of that less, and up to a year but not half more.
    QCOMPARE(row(SensitivityInput::Hours).low, 3640.0);
    // 7280 × 1.5 = 10920, but the high end is expected to stop at a year's 8760 hours.
    QCOMPARE(row(SensitivityInput::Hours).high, 8760.0);
    // The drive cost moves the payback and the lifetime value, never the savings.
    const SensitivityRow cost = row(SensitivityInput::DriveCost);
    QCOMPARE(cost.atLow.annualSavings, result.base.annualSavings);
    QCOMPARE(cost.atHigh.annualSavings, result.base.annualSavings);
    QVERIFY(*cost.atLow.paybackYears < *result.base.paybackYears);
    QVERIFY(*cost.atHigh.npv < *result.base.npv);
    // The payback's range never reaches below zero years.
    QVERIFY(*result.paybackYears.low >= 0);
}

void TestSensitivity::combinedRange_data()
{
    using Runs = std::vector<std::pair<std::optional<double>, std::optional<double>>>;
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<bool>("openAbove");
    QTest::addColumn<std::optional<double>>("low");
    QTest::addColumn<std::optional<double>>("high");

    // Base 100 throughout.
    QTest::newRow("3-4-5 on each side") << Runs {{97, 104}, {96, 103}} << false << std::optional<double>(95.0)
                                        << std::optional<double>(105.0);
    QTest::newRow("an input that only lowers")
        << Runs {{90, 95}, {100, 100}} << false << std::optional<double>(90.0) << std::optional<double>(100.0);
    QTest::newRow("falling with the input")
        << Runs {{106, 92}} << false << std::optional<double>(92.0) << std::optional<double>(106.0);
    QTest::newRow("a run without the figure is left out")
        << Runs {{std::nullopt, 110}} << false << std::optional<double>(100.0) << std::optional<double>(110.0);
    QTest::newRow("never paying back leaves the top open")
        << Runs {{90, std::nullopt}} << true << std::optional<double>(90.0) << std::optional<double>();
}

void TestSensitivity::combinedRange()
{
    using Runs = std::vector<std::pair<std::optional<double>, std::optional<double>>>;
    QFETCH(Runs, runs);
    QFETCH(bool, openAbove);
    QFETCH(std::optional<double>, low);
    QFETCH(std::optional<double>, high);
    const FigureRange range = wattmark::combinedRange(100.0, runs, openAbove);
    QCOMPARE(range.base, std::optional<double>(100.0));
    QCOMPARE(range.low, low);
    QCOMPARE(range.high, high);
    // Without a base value there is no range to build, whatever the runs hold.
    QCOMPARE(wattmark::combinedRange(std::nullopt, runs, openAbove).low, std::optional<double>());
}

void TestSensitivity::defaultComparison_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<int>("zeroedCurve"); // a curve value of 0 makes its method not computable
    QTest::addColumn<Method>("comparison");

    QTest::newRow("fan: the costlier damper") << ApplicationKind::Fan << -1 << Method::Damper;
    QTest::newRow("fan without the damper")
        << ApplicationKind::Fan << static_cast<int>(Curve::Damper) << Method::InletVane;
    QTest::newRow("pump: the valve") << ApplicationKind::Pump << -1 << Method::Valve;
    QTest::newRow("pump without the valve")
        << ApplicationKind::Pump << static_cast<int>(Curve::Valve) << Method::NoSpeedControl;
}

void TestSensitivity::defaultComparison()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(int, zeroedCurve);
    QFETCH(Method, comparison);
    CurveTable curves = defaultCurves();
    if (zeroedCurve >= 0)
        curves[zeroedCurve][3] = 0;
    // Both kinds use the fan's inputs; only the kind passed to computeEstimate changes.
    const EstimateInputs inputs = defaultFan().inputs;
    EstimateResults results;
    computeEstimate(inputs, curves, kind, results);
    QCOMPARE(wattmark::defaultComparison(results, kind), comparison);
    // The choices are the computable methods the results page compares.
    const std::vector<Method> choices = comparisonChoices(results, kind, {false, false});
    QVERIFY(std::find(choices.begin(), choices.end(), comparison) != choices.end());
    // The method whose curve was zeroed must also be absent from the choices.
    if (zeroedCurve >= 0)
        QVERIFY(std::find(choices.begin(), choices.end(),
                          zeroedCurve == static_cast<int>(Curve::Valve) ? Method::Valve : Method::Damper)
                == choices.end());
}

void TestSensitivity::shiftedDuty_data()
{
    using Duty = std::array<int, FlowPointCount>;
    QTest::addColumn<Duty>("duty");
    QTest::addColumn<int>("points");
    QTest::addColumn<Duty>("shifted");

    // Negative points move shares toward the last index, which is lower flow. Shares pushed past
    // the end pile up there: 40 + 50 = 90.
    QTest::newRow("down one") << Duty {10, 0, 0, 0, 0, 0, 0, 0, 40, 50} << -1 << Duty {0, 10, 0, 0, 0, 0, 0, 0, 0, 90};
    // Positive points move shares toward index 0. Here 10 + 20 merge into 30 at full flow, and the
    // total stays 100.
    QTest::newRow("up one") << Duty {10, 20, 0, 0, 0, 0, 0, 0, 40, 30} << 1 << Duty {30, 0, 0, 0, 0, 0, 0, 40, 30, 0};
    // A shift of three moves index 3 to 0 and index 9 to 6.
    QTest::newRow("up three") << Duty {0, 0, 0, 50, 0, 0, 0, 0, 0, 50} << 3 << Duty {50, 0, 0, 0, 0, 0, 50, 0, 0, 0};
    QTest::newRow("not at all") << Duty {DefaultDutyPercents} << 0 << Duty {DefaultDutyPercents};
}

void TestSensitivity::shiftedDuty()
{
    using Duty = std::array<int, FlowPointCount>;
    QFETCH(Duty, duty);
    QFETCH(int, points);
    QFETCH(Duty, shifted);
    QCOMPARE(wattmark::shiftedDuty(duty, points), shifted);
}

void TestSensitivity::tornadoPutsTheWidestFirst()
{
    const SensitivityResult result = analysed(defaultFan());
    const std::vector<SensitivityRow> rows = tornadoOrder(result);
    QCOMPARE(rows.size(), static_cast<size_t>(SensitivityInputCount));
    // The width is the absolute gap between the high-run and low-run savings, so an input that
    // lowers the savings as it rises still counts by its size.
    const auto width = [](const SensitivityRow &row) {
        return std::abs(*row.atHigh.annualSavings - *row.atLow.annualSavings);
    };
    for (size_t index = 1; index < rows.size(); ++index)
        QVERIFY(width(rows[index - 1]) >= width(rows[index]));
    // The energy price moves the savings most; the drive cost does not move them at all.
    QCOMPARE(rows.front().input, SensitivityInput::EnergyPrice);
    // The drive cost leaves the savings unchanged, so its width is zero and it sorts last.
    QCOMPARE(rows.back().input, SensitivityInput::DriveCost);
}

void TestSensitivity::rangeTexts()
{
    // The values are low, base, high. Each is rounded to a whole unit with thousands grouping, so
    // 54899.6 shows as 54,900.
    const FigureRange money {54899.6, 70107.4, 85600.2};
    QCOMPARE(moneyRangeText(money, QStringLiteral("€")), QStringLiteral("€ 70,107 (€ 54,900 to € 85,600)"));
    // With no low and no high, only the base is shown, without parentheses.
    QCOMPARE(moneyRangeText({std::nullopt, 10.0, std::nullopt}, QStringLiteral("$")), QStringLiteral("$ 10"));
    QCOMPARE(moneyRangeText({}, QStringLiteral("$")), QStringLiteral("n/a"));
    // Paybacks show three decimals and the unit "Years".
    QCOMPARE(paybackRangeText({0.1, 0.125, 0.15}, true), QStringLiteral("0.125 Years (0.100 to 0.150 Years)"));
    // A missing high end shows "Never" as the top of the range.
    QCOMPARE(paybackRangeText({0.1, 0.125, std::nullopt}, true), QStringLiteral("0.125 Years (0.100 to Never)"));
    QCOMPARE(paybackRangeText({}, true), QStringLiteral("Never"));
    // The flag decides what an empty range shows: "Never" when true and "n/a" when false.
    QCOMPARE(paybackRangeText({}, false), QStringLiteral("n/a"));
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestSensitivity)
#include "tst_sensitivity.moc"
