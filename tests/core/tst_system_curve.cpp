// The drive on a system with static head and with a minimum speed: the power at the worked figures
// of the guides, the minimum flow, the cube law kept to the cent when neither is used, the
// mechanical methods untouched, and the warnings and the report's note.

#include "core/estimation/estimate.h"
#include "core/estimation/results_ranking.h"
#include "core/estimation/system_curve.h"
#include "core/numbers/number_format.h"

#include <QTest>

#include "support/duty_strings.h"
#include "support/exact_compare.h"

using namespace wattmark;
using wattmark::testing::dutyOf;

Q_DECLARE_METATYPE(wattmark::ApplicationKind)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A new project's inputs (24 h, 7 days, 52 weeks, 10 cents, 150 kW at 95 %, drive 12000) with the
// system curve given as the System Data page's edits hold it.
EstimateInputs inputsWith(const QString &staticHead, const QString &minimumSpeed,
                          const std::array<int, FlowPointCount> &duty = DefaultDutyPercents)
{
    // The tests set English separators before calling this, so the grouped "12,000" and figures
    // such as "30.5" in the static head and minimum speed are read as typed. The two system-curve
    // edits come last, after the eight project figures.
    const InputTexts texts {QStringLiteral("24"), QStringLiteral("7"),      QStringLiteral("52"),
                            QStringLiteral("10"), QStringLiteral("150"),    QStringLiteral("95"),
                            QStringLiteral("0"),  QStringLiteral("12,000"), staticHead,
                            minimumSpeed};
    // The default duty cycle is turned into duty strings before reading. The default ProgramSetup
    // is used, so no saved setup affects the inputs.
    return readInputs(texts, dutyOf(duty), ProgramSetup {});
}

// Runs one estimate on construction, keeping the inputs and the results for the checks. The setup
// is declared before the inputs, so its curves exist before computeEstimate fills the results.
struct Estimate
{
    Estimate(ApplicationKind kind, const EstimateInputs &estimateInputs)
        : inputs(estimateInputs)
    {
        // The results are filled in place as an out parameter. Every member is initialised before
        // the constructor body runs, so the default setup's curves are ready here.
        computeEstimate(inputs, setup.curves, kind, results);
    }
    ProgramSetup setup;
    EstimateInputs inputs;
    EstimateResults results;
};

} // namespace

class TestSystemCurve : public QObject
{
    Q_OBJECT

private slots:
    void drivePower_data();
    void drivePower();
    void minimumFlow();
    void cubeLawKeptToTheCent_data();
    void cubeLawKeptToTheCent();
    void staticHeadRaisesOnlyTheDrive();
    void inputsClamped_data();
    void inputsClamped();
    void warnings_data();
    void warnings();
    void reportNote();
};

// The expected powers fit power = flow × (h + (1 − h) × flow²), where h is the static head as a
// fraction. For 30 % head at 50 % flow that is 0.5 × (0.3 + 0.7 × 0.25) = 0.2375. Below the flow
// that the minimum speed reaches, the power holds at the value of that flow.
void TestSystemCurve::drivePower_data()
{
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<double>("minimumSpeed");
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("power");

    QTest::newRow("30 % head, 50 % flow") << 30.0 << 0.0 << 0.5 << 0.2375;
    QTest::newRow("30 % head, 70 % flow (the guides' 45 %)") << 30.0 << 0.0 << 0.7 << 0.4501;
    QTest::newRow("30 % head, 90 % flow") << 30.0 << 0.0 << 0.9 << 0.7803;
    QTest::newRow("30 % head, full flow") << 30.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("70 % head, 50 % flow") << 70.0 << 0.0 << 0.5 << 0.3875;
    // With no head, 30 % speed reaches 30 % flow. So 10 % and 20 % flow both cost 0.3³ = 0.027,
    // and 40 % flow follows the cube, 0.4³ = 0.064.
    QTest::newRow("no head, 30 % speed, 10 % flow") << 0.0 << 30.0 << 0.1 << 0.027;
    QTest::newRow("no head, 30 % speed, 20 % flow") << 0.0 << 30.0 << 0.2 << 0.027;
    QTest::newRow("no head, 30 % speed, 40 % flow") << 0.0 << 30.0 << 0.4 << 0.064;
    // The minimum flow is sqrt((0.36 − 0.3) / 0.7) ≈ 0.29277. The power is held at 0.29277 × (0.3
    // + 0.7 × 0.0857) ≈ 0.1054.
    QTest::newRow("30 % head, 60 % speed, 10 % flow") << 30.0 << 60.0 << 0.1 << 0.10540;
    // 60 % speed gives 0.36 of the pressure, less than the 0.5 head. The minimum flow is then
    // zero, and 10 % flow uses the plain curve.
    QTest::newRow("speed below what the head needs") << 50.0 << 60.0 << 0.1 << 0.1 * (0.5 + 0.5 * 0.01);
    QTest::newRow("full minimum speed: full power") << 40.0 << 100.0 << 0.3 << 1.0;
}

void TestSystemCurve::drivePower()
{
    QFETCH(double, staticHead);
    QFETCH(double, minimumSpeed);
    QFETCH(double, flow);
    QFETCH(double, power);
    // The tolerance suits expected figures given to four decimals. On failure the message prints
    // the computed fraction.
    QVERIFY2(std::abs(static_cast<double>(drivePowerFraction(flow, staticHead, minimumSpeed)) - power) < 5e-5,
             qPrintable(QString::number(static_cast<double>(drivePowerFraction(flow, staticHead, minimumSpeed)))));
}

void TestSystemCurve::minimumFlow()
{
    // The flow at minimum speed n is sqrt((n² − h) / (1 − h)). For (30, 60) that is sqrt(0.06 /
    // 0.7) ≈ 0.29277. For (30, 50), n² = 0.25 is below 0.3, giving 0. For (95, 100), (1 − 0.95) /
    // 0.05 = 1.
    QVERIFY(std::abs(static_cast<double>(minimumFlowFraction(30, 60)) - 0.29277) < 5e-6);
    QCOMPARE(static_cast<double>(minimumFlowFraction(30, 50)), 0.0); // the head needs more speed
    QVERIFY(std::abs(static_cast<double>(minimumFlowFraction(0, 30)) - 0.3) < 1e-15);
    QCOMPARE(static_cast<double>(minimumFlowFraction(95, 100)), 1.0);
}

void TestSystemCurve::cubeLawKeptToTheCent_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<QString>("minimumSpeed");

    QTest::newRow("fan, no minimum speed") << ApplicationKind::Fan << QStringLiteral("0");
    QTest::newRow("pump, no minimum speed") << ApplicationKind::Pump << QStringLiteral("0.0");
    // A 10 % minimum speed with no head reaches 10 % flow, the lowest point, so no point is held
    // and the cube law still applies.
    QTest::newRow("fan, 10 % speed reaches 10 % flow") << ApplicationKind::Fan << QStringLiteral("10.0");
    // An empty edit reads as zero, as the clamping test shows for text that is not a number.
    QTest::newRow("pump, empty edits") << ApplicationKind::Pump << QString();
}

void TestSystemCurve::cubeLawKeptToTheCent()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(QString, minimumSpeed);
    ScopedNumberSeparators english(NumberSeparators::english());
    // An empty static head reads as 0 %, so only the minimum speed varies between rows.
    const Estimate estimate(kind, inputsWith(QString(), minimumSpeed));
    QVERIFY(followsCubeLaw(estimate.inputs.staticHeadPercent, estimate.inputs.minimumSpeedPercent));

    // The default project's drive, as it has always been computed.
    const MethodResult &drive = estimate.results.method(Method::Drive, kind);
    // Hourly costs per flow point, from full flow down to 10 %, already rounded to the cent. They
    // are compared exactly. Point 0 is 150 kW × 0.1 / (0.95 × 0.97) ≈ 16.28.
    const std::array<double, 10> hourly {16.28, 11.87, 8.33, 5.58, 3.52, 2.03, 1.04, 0.44, 0.13, 0.02};
    for (int point = 0; point < FlowPointCount; ++point)
        COMPARE_EXACT(drive.hourlyCost[point], hourly[point]);
    QCOMPARE(QString::number(drive.annualCost, 'f', 3), QStringLiteral("30483.048"));
    for (int point = 0; point < FlowPointCount; ++point) {
        // Point 0 is full flow and point 9 is 10 % flow. The expected power is 150 kW times flow
        // cubed, formed in long double and compared bit for bit.
        const long double flow = 0.1L * (10 - point);
        COMPARE_EXACT(drive.pointPower[point], static_cast<double>(flow * flow * flow * 150));
    }
    QVERIFY(systemCurveWarningTexts(estimate.inputs).isEmpty());
    // The note depends only on the typed minimum speed. The 10 % row gets a note even though the
    // cube law is kept. The rows with zero or empty speed get none.
    QCOMPARE(systemCurveNote(estimate.inputs).isEmpty(), minimumSpeed != QStringLiteral("10.0"));
}

void TestSystemCurve::staticHeadRaisesOnlyTheDrive()
{
    ScopedNumberSeparators english(NumberSeparators::english());
    const Estimate cubeLaw(ApplicationKind::Pump, inputsWith(QStringLiteral("0"), QStringLiteral("0")));
    const Estimate lifted(ApplicationKind::Pump, inputsWith(QStringLiteral("30.0"), QStringLiteral("0")));

    // At 70 % flow: 0.4501 of 150 kW, 95 % motor and 97 % drive efficiency, 10 cents.
    const MethodResult &drive = lifted.results.method(Method::Drive, ApplicationKind::Pump);
    // Point 3 is 70 % flow, where 30 % head gives 0.7 × (0.3 + 0.7 × 0.49) = 0.4501 of full power.
    QVERIFY(std::abs(drive.pointPower[3] - 0.4501 * 150) < 1e-9);
    COMPARE_EXACT(drive.hourlyCost[3], roundToCent(0.4501L * 150 * 0.1L / (0.95L * 0.97L)));
    QVERIFY(drive.annualCost > cubeLaw.results.method(Method::Drive, ApplicationKind::Pump).annualCost);
    // At full flow the curve gives 1.0 whatever the head, so the first point costs the same as
    // under the cube law.
    COMPARE_EXACT(drive.hourlyCost[0], cubeLaw.results.method(Method::Drive, ApplicationKind::Pump).hourlyCost[0]);

    // The valve, the custom curves and no speed control run at full speed and do not change.
    for (Method method : {Method::Valve, Method::Custom1, Method::Custom2, Method::NoSpeedControl})
        COMPARE_EXACT(lifted.results.annualCost(method, ApplicationKind::Pump),
                      cubeLaw.results.annualCost(method, ApplicationKind::Pump));
    // The savings shrink by exactly the drive's extra cost.
    const EstimateSummary before = summarizeEstimate(cubeLaw.results, cubeLaw.inputs, ApplicationKind::Pump, {});
    // Pump savings and paybacks are compared before and after adding the head. Both use the same
    // project figures, so only the drive's cost differs.
    const EstimateSummary after = summarizeEstimate(lifted.results, lifted.inputs, ApplicationKind::Pump, {});
    QVERIFY(after.savings[0].savings < before.savings[0].savings);
    // The payback years are dereferenced, so both summaries must carry a value for the first
    // comparison.
    QVERIFY(*after.paybacks[0].years > *before.paybacks[0].years);
}

void TestSystemCurve::inputsClamped_data()
{
    QTest::addColumn<QString>("staticHead");
    QTest::addColumn<QString>("minimumSpeed");
    QTest::addColumn<double>("staticHeadPercent");
    QTest::addColumn<double>("minimumSpeedPercent");

    QTest::newRow("as typed") << QStringLiteral("30.5") << QStringLiteral("20") << 30.5 << 20.0;
    // The static head is capped at 95 % and the minimum speed at 100 %.
    QTest::newRow("above the ranges") << QStringLiteral("100") << QStringLiteral("250") << 95.0 << 100.0;
    QTest::newRow("not numbers") << QStringLiteral("x") << QStringLiteral("") << 0.0 << 0.0;
}

void TestSystemCurve::inputsClamped()
{
    QFETCH(QString, staticHead);
    QFETCH(QString, minimumSpeed);
    QFETCH(double, staticHeadPercent);
    QFETCH(double, minimumSpeedPercent);
    ScopedNumberSeparators english(NumberSeparators::english());
    const Estimate estimate(ApplicationKind::Pump, inputsWith(staticHead, minimumSpeed));
    QCOMPARE(estimate.inputs.staticHeadPercent, staticHeadPercent);
    QCOMPARE(estimate.inputs.minimumSpeedPercent, minimumSpeedPercent);
    // Even with clamped or unreadable edits, every drive hourly cost must be a finite number and
    // not negative.
    for (double cost : estimate.results.method(Method::Drive, ApplicationKind::Pump).hourlyCost)
        QVERIFY(std::isfinite(cost) && cost >= 0);
}

void TestSystemCurve::warnings_data()
{
    QTest::addColumn<QString>("staticHead");
    QTest::addColumn<QString>("minimumSpeed");
    QTest::addColumn<std::vector<int>>("duty");
    QTest::addColumn<bool>("highStaticHead");
    QTest::addColumn<std::vector<int>>("flowsAtMinimumSpeed");

    // Each duty list gives the percentage of time at each of the ten flow points, from full flow
    // down, as inputsWith copies it into the fixed array.
    const std::vector<int> standard(DefaultDutyPercents.begin(), DefaultDutyPercents.end());
    QTest::newRow("none") << QStringLiteral("30") << QStringLiteral("0") << standard << false << std::vector<int> {};
    // The high-head warning starts only strictly above 70 %.
    QTest::newRow("70 % is not above 70 %")
        << QStringLiteral("70") << QStringLiteral("0") << standard << false << std::vector<int> {};
    QTest::newRow("70.1 % head") << QStringLiteral("70.1") << QStringLiteral("0") << standard << true
                                 << std::vector<int> {};
    // The default duty cycle has no time at 10 % flow: only 20 % is run at minimum speed.
    QTest::newRow("30 % speed, default duty")
        << QStringLiteral("0") << QStringLiteral("30") << standard << false << std::vector<int> {20};
    // The duty puts time at every point, so both 20 % and 10 % flow lie below the 30 % that the
    // minimum speed reaches. They are listed from higher to lower flow.
    QTest::newRow("30 % speed, time at 10 % flow")
        << QStringLiteral("0") << QStringLiteral("30") << std::vector<int> {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}
        << false << std::vector<int> {20, 10};
    QTest::newRow("10 % speed reaches every point")
        << QStringLiteral("0") << QStringLiteral("10") << std::vector<int> {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}
        << false << std::vector<int> {};
    // 80 % head with 95 % speed reaches sqrt((0.9025 − 0.8) / 0.2) ≈ 0.716 of flow. So every point
    // from 70 % flow down with time in the default duty runs at minimum speed.
    QTest::newRow("both") << QStringLiteral("80") << QStringLiteral("95") << standard << true
                          << std::vector<int> {70, 60, 50, 40, 30, 20};
}

void TestSystemCurve::warnings()
{
    QFETCH(QString, staticHead);
    QFETCH(QString, minimumSpeed);
    QFETCH(std::vector<int>, duty);
    QFETCH(bool, highStaticHead);
    QFETCH(std::vector<int>, flowsAtMinimumSpeed);
    ScopedNumberSeparators english(NumberSeparators::english());
    // Zero-filled first, so a duty list shorter than the point count would leave the remaining
    // points at no time.
    std::array<int, FlowPointCount> percents {};
    std::copy(duty.begin(), duty.end(), percents.begin());
    const EstimateInputs inputs = inputsWith(staticHead, minimumSpeed, percents);

    const SystemCurveWarnings warnings = systemCurveWarnings(inputs);
    QCOMPARE(warnings.highStaticHead, highStaticHead);
    QCOMPARE(warnings.flowsAtMinimumSpeed, flowsAtMinimumSpeed);
    const QStringList texts = systemCurveWarningTexts(inputs);
    // One text per kind of warning: one for high head and one for the list of flows at minimum
    // speed.
    QCOMPARE(texts.size(), int(highStaticHead) + int(!flowsAtMinimumSpeed.empty()));
    if (highStaticHead)
        QVERIFY(texts.first().contains(QStringLiteral("saves little")));
    if (!flowsAtMinimumSpeed.empty())
        QVERIFY(texts.last().endsWith(QString::number(flowsAtMinimumSpeed.back()) + QStringLiteral(" %.")));
}

void TestSystemCurve::reportNote()
{
    ScopedNumberSeparators english(NumberSeparators::english());
    QCOMPARE(systemCurveNote(inputsWith(QStringLiteral("0"), QStringLiteral("0"))), QString());
    QCOMPARE(systemCurveNote(inputsWith(QStringLiteral("30"), QStringLiteral("20"))),
             QStringLiteral("Static head 30.0 %, min. speed 20.0 %"));
    QCOMPARE(systemCurveNote(inputsWith(QStringLiteral("80"), QStringLiteral("95"))),
             QStringLiteral("Static head 80.0 %, min. speed 95.0 %: little saving; min. speed up to 70 % flow"));
    // The German separators take effect for the rest of the test, so the note writes its
    // percentages with a decimal comma.
    ScopedNumberSeparators german(NumberSeparators::german());
    QCOMPARE(systemCurveNote(inputsWith(QStringLiteral("0"), QStringLiteral("30"))),
             QStringLiteral("Static head 0,0 %, min. speed 30,0 %: min. speed up to 20 % flow"));
}

QTEST_GUILESS_MAIN(TestSystemCurve)
#include "tst_system_curve.moc"
