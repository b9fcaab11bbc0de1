// Energy, CO2 and lifetime value: the worked cash-flow figures, the default fan project's energy
// and CO2 against an independent sum, the power unit, methods that cannot be computed, the rates
// that must never reach the arithmetic, and the setup values' range check and store.

#include "core/estimation/chart_model.h"
#include "core/estimation/energy_value.h"
#include "core/estimation/estimate.h"
#include "core/estimation/results_page.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/setup/energy_value_settings.h"
#include "support/duty_strings.h"
#include "support/sample_inputs.h"

#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace wattmark;
using wattmark::testing::defaultDuty;

Q_DECLARE_METATYPE(wattmark::EnergyValueField)
Q_DECLARE_METATYPE(wattmark::ReturnRate::Place)

namespace {

struct Project
{
    explicit Project(ProgramSetup programSetup = {}, QString motorEfficiency = QStringLiteral("95"),
                     QString incentive = QStringLiteral("0"))
        : setup(std::move(programSetup))
    {
        InputTexts texts = testing::defaultInputTexts();
        texts.motorEfficiency = motorEfficiency;
        texts.incentiveRate = incentive;
        inputs = readInputs(texts, defaultDuty(), setup);
        computeEstimate(inputs, setup.curves, ApplicationKind::Fan, results);
        summary = summarizeEstimate(results, inputs, ApplicationKind::Fan, setup);
        rows = resultsPageRows(summary, QStringLiteral("€"));
    }

    ProgramSetup setup;
    EstimateInputs inputs;
    EstimateResults results;
    EstimateSummary summary;
    ResultsPageRows rows;
};

// The drive's energy written out on its own: 150 kW x flow cubed / (0.95 x 0.97) x hours.
double driveEnergyByHand()
{
    double total = 0;
    for (int point = 0; point < FlowPointCount; ++point) {
        const double flow = (10 - point) / 10.0;
        total += 150 * flow * flow * flow / (0.95 * 0.97) * (8760 * DefaultDutyPercents[point] / 100.0);
    }
    return total;
}

} // namespace

class TestEnergyValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setNumberSeparators({u'.', u','}); }

    void cashFlowFigures_data();
    void cashFlowFigures();
    void ratesThatWouldDivideByZero();
    void serviceLife_data();
    void serviceLife();

    void defaultFanProject();
    void horsepowerScalesTheEnergy();
    void methodsThatCannotBeComputed();
    void energyGraph();

    void rangeCheck_data();
    void rangeCheck();
    void storedValues();
};

void TestEnergyValue::cashFlowFigures_data()
{
    QTest::addColumn<double>("investment");
    QTest::addColumn<double>("savings");
    QTest::addColumn<double>("incentive");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("escalation");
    QTest::addColumn<double>("npv"); // to the unit
    QTest::addColumn<double>("irrPercent"); // to 0.1 %, or the bound passed; NaN: no rate
    QTest::addColumn<ReturnRate::Place>("irrPlace");
    QTest::addColumn<QString>("irrText");
    QTest::addColumn<double>("lifetime");

    const double none = std::nan("");
    const auto in = ReturnRate::Place::InRange;
    const auto above = ReturnRate::Place::AboveRange;
    const auto below = ReturnRate::Place::BelowRange;
    // The figures the issue works through.
    QTest::newRow("worked, flat prices") << 30000.0 << 10000.0 << 0.0 << 10 << 0.08 << 0.0 << 37101.0 << 31.1 << in
                                         << "31.1 %" << 100000.0;
    QTest::newRow("worked, prices +3 %") << 30000.0 << 10000.0 << 0.0 << 10 << 0.08 << 0.03 << 45501.0 << 33.9 << in
                                         << "33.9 %" << 114639.0;
    // The incentive is a yearly amount and does not escalate: 8,000 + 2,000 is 10,000 a year.
    QTest::newRow("incentive counted yearly")
        << 30000.0 << 8000.0 << 2000.0 << 10 << 0.08 << 0.0 << 37101.0 << 31.1 << in << "31.1 %" << 100000.0;
    QTest::newRow("one year, 10 % return")
        << 100.0 << 110.0 << 0.0 << 1 << 0.0 << 0.0 << 10.0 << 10.0 << in << "10.0 %" << 110.0;
    QTest::newRow("falling prices") << 30000.0 << 10000.0 << 0.0 << 10 << 0.08 << -0.10 << 16583.0 << 21.7 << in
                                    << "21.7 %" << 65132.0;
    // A drive that earns twelve times its cost in its one year returns 1,100 %: beyond the range,
    // shown as its bound rather than as no rate at all.
    QTest::newRow("one year, 1,100 % return")
        << 100.0 << 1200.0 << 0.0 << 1 << 0.0 << 0.0 << 1100.0 << 1000.0 << above << "> 1,000 %" << 1200.0;
    QTest::newRow("cheap drive, large savings")
        << 1000.0 << 20000.0 << 0.0 << 10 << 0.06 << 0.02 << 158660.0 << 1000.0 << above << "> 1,000 %" << 218994.0;
    // Five back on a thousand in one year is -99.5 %.
    QTest::newRow("one year, -99.5 % return")
        << 1000.0 << 5.0 << 0.0 << 1 << 0.06 << 0.0 << -995.0 << -99.0 << below << "< -99 %" << 5.0;
    // Savings that never pay back: the value falls short at every rate, and the cash flows never
    // change sign.
    QTest::newRow("losses, no rate") << 30000.0 << -1000.0 << 0.0 << 10 << 0.06 << 0.02 << -37983.0 << none << in
                                     << "n/a" << -10950.0;
    // A drive that costs nothing is worth something at every rate: no rate makes the value 0.
    QTest::newRow("free drive, no rate") << 0.0 << 1000.0 << 0.0 << 5 << 0.06 << 0.0 << 4212.0 << none << in << "n/a"
                                         << 5000.0;
    QTest::newRow("nothing saved, no rate")
        << 30000.0 << 0.0 << 0.0 << 10 << 0.06 << 0.02 << -30000.0 << none << in << "n/a" << 0.0;
}

void TestEnergyValue::cashFlowFigures()
{
    QFETCH(double, investment);
    QFETCH(double, savings);
    QFETCH(double, incentive);
    QFETCH(int, years);
    QFETCH(double, discount);
    QFETCH(double, escalation);
    QFETCH(double, npv);
    QFETCH(double, irrPercent);
    QFETCH(ReturnRate::Place, irrPlace);
    QFETCH(QString, irrText);
    QFETCH(double, lifetime);

    const CashFlows flows {investment, savings, incentive, years, escalation};
    const LifetimeValue value = lifetimeValue(flows, discount);
    QVERIFY(value.computable);
    QVERIFY(value.npv);
    QCOMPARE(std::round(*value.npv), npv);
    QCOMPARE(std::round(*value.lifetimeSavings), lifetime);
    QCOMPARE(returnRateText(value.irr), irrText);
    if (std::isnan(irrPercent)) {
        QVERIFY(!value.irr);
        return;
    }
    QVERIFY(value.irr);
    QCOMPARE(value.irr->place, irrPlace);
    QCOMPARE(std::round(value.irr->rate * 1000) / 10, irrPercent);
    // The rate found really makes the value 0; a bound passed leaves it on the side it had there.
    const double atRate = *netPresentValue(flows, value.irr->rate);
    if (irrPlace == ReturnRate::Place::InRange)
        QVERIFY(std::abs(atRate) < 1e-4);
    else
        QVERIFY(irrPlace == ReturnRate::Place::AboveRange ? atRate > 0 : atRate < 0);
}

void TestEnergyValue::ratesThatWouldDivideByZero()
{
    const CashFlows flows {30000, 10000, 0, 10, 0};
    QVERIFY(!netPresentValue(flows, -1.0));
    QVERIFY(!netPresentValue(flows, -2.5));
    QVERIFY(!netPresentValue(flows, std::nan("")));
    QVERIFY(!lifetimeValue(flows, -1.0).computable);
    // The search stays above -100 %: its lowest rate is -99 %.
    const CashFlows nearTotalLoss {1000, 15, 0, 1, 0};
    const auto rate = internalRateOfReturn(nearTotalLoss);
    QVERIFY(rate);
    QCOMPARE(std::round(rate->rate * 1000) / 10, -98.5);
    QCOMPARE(rate->place, ReturnRate::Place::InRange);
    // -99.5 % is below the range: the search gives its bound, never a rate of -100 %.
    QCOMPARE(internalRateOfReturn({1000, 5, 0, 1, 0}),
             std::optional<ReturnRate>(ReturnRate {LowestReturnRate, ReturnRate::Place::BelowRange}));
}

void TestEnergyValue::serviceLife_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("text");

    QTest::newRow("one year") << false << 1 << "1 year";
    QTest::newRow("two years") << false << 2 << "2 years";
    QTest::newRow("thirty years") << false << 30 << "30 years";
    QTest::newRow("ein Jahr") << true << 1 << "1 Jahr";
    QTest::newRow("zehn Jahre") << true << 10 << "10 Jahre";
}

void TestEnergyValue::serviceLife()
{
    QFETCH(bool, german);
    QFETCH(int, years);
    QFETCH(QString, text);

    QTranslator translator;
    if (german) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/wattmark_de.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    EnergyValueSettings settings = defaultEnergyValueSettings(Language::English);
    settings.years = years;
    const QString life = serviceLifeText(years);
    const QString terms = lifetimeTermsText(settings);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(life, text);
    // The lifetime terms of the results page and the command line name it the same way.
    QVERIFY2(terms.startsWith(text + u','), qPrintable(terms));
}

void TestEnergyValue::defaultFanProject()
{
    ProgramSetup setup;
    setup.energyValue = defaultEnergyValueSettings(Language::German);
    const Project project(setup);

    const double noSpeedControl = 8760.0 * 150 / 0.95;
    QCOMPARE(*annualEnergyKwh(project.results, Method::NoSpeedControl, ApplicationKind::Fan), noSpeedControl);
    const double drive = *annualEnergyKwh(project.results, Method::Drive, ApplicationKind::Fan);
    QVERIFY(std::abs(drive - driveEnergyByHand()) < 1e-6);
    // The energy at the price gives the cost up to the hourly cost's rounding to the cent.
    QVERIFY(std::abs(drive * 0.10 - project.results.drive[0].annualCost) < 0.005 * 8760);

    const MethodEnergyValue *main = project.summary.energy.find(Method::NoSpeedControl);
    QVERIFY(main);
    QVERIFY(std::abs(*main->energySavingsKwh - (noSpeedControl - driveEnergyByHand())) < 1e-6);
    QVERIFY(std::abs(*main->co2AvoidedKg - *main->energySavingsKwh * 0.363) < 1e-6);
    // The damper and the vane save energy too, and the drive is not compared with itself.
    QVERIFY(*project.summary.energy.find(Method::Damper)->energySavingsKwh > 0);
    QVERIFY(!project.summary.energy.find(Method::Drive)->energySavingsKwh);

    // What the page shows beside the savings of no speed control, and below the paybacks.
    const ResultsPageRow &first = project.rows.savings[0];
    QCOMPARE(first.method, Method::NoSpeedControl);
    QCOMPARE(first.energy, QStringLiteral("1,078,250 kWh"));
    QCOMPARE(first.co2, QStringLiteral("391.4 t"));
    const LifetimeTexts &lifetime = project.rows.lifetime;
    QCOMPARE(lifetime.energySaved, first.energy);
    QCOMPARE(lifetime.co2Avoided, first.co2);
    QCOMPARE(lifetime.npv, QStringLiteral("€ 848,828"));
    QCOMPARE(lifetime.lifetimeSavings, QStringLiteral("€ 1,180,738"));
    QCOMPARE(lifetime.irr, QStringLiteral("900.6 %"));
    QCOMPARE(lifetime.emissionFactor, QStringLiteral("0.363 kg CO2/kWh"));
    QCOMPARE(lifetime.emissionSource, QStringLiteral("Strommix Deutschland 2024 (UBA, vorläufig)"));
    QCOMPARE(lifetime.terms, QStringLiteral("10 years, discount rate 6.0 %, energy price +2.0 %/year"));
    QVERIFY(!lifetime.npvWarning);
}

void TestEnergyValue::horsepowerScalesTheEnergy()
{
    ProgramSetup kilowatt;
    ProgramSetup horsepower;
    horsepower.powerInKw = false;
    const Project inKw(kilowatt);
    const Project inHp(horsepower);
    for (Method method : {Method::NoSpeedControl, Method::Drive, Method::Damper, Method::InletVane}) {
        const double kw = *annualEnergyKwh(inKw.results, method, ApplicationKind::Fan);
        const double hp = *annualEnergyKwh(inHp.results, method, ApplicationKind::Fan);
        QVERIFY2(std::abs(hp - kw * KwPerHp) < 1e-6 * kw, qPrintable(QString::number(static_cast<int>(method))));
    }
}

void TestEnergyValue::methodsThatCannotBeComputed()
{
    // A damper curve value of 0: the damper's figures are "n/a"; the others stay.
    ProgramSetup zeroCurve;
    zeroCurve.curves[static_cast<int>(Curve::Damper)][3] = 0;
    const Project damperless(zeroCurve);
    QVERIFY(!annualEnergyKwh(damperless.results, Method::Damper, ApplicationKind::Fan));
    const MethodEnergyValue *damper = damperless.summary.energy.find(Method::Damper);
    QVERIFY(!damper->energySavingsKwh && !damper->co2AvoidedKg && !damper->lifetime.computable);
    QVERIFY(damperless.summary.energy.find(Method::NoSpeedControl)->lifetime.computable);
    for (const ResultsPageRow &row : damperless.rows.savings) {
        if (row.method == Method::Damper) {
            QCOMPARE(row.energy, notComputableText());
            QCOMPARE(row.co2, notComputableText());
        } else if (row.visible) {
            QVERIFY(row.energy.endsWith(QStringLiteral(" kWh")));
        }
    }

    // An emptied motor efficiency: nothing can be computed, every new figure reads "n/a".
    const Project noEfficiency(ProgramSetup {}, QString());
    const LifetimeTexts &lifetime = noEfficiency.rows.lifetime;
    for (const QString &text :
         {lifetime.energySaved, lifetime.co2Avoided, lifetime.npv, lifetime.irr, lifetime.lifetimeSavings,
          noEfficiency.rows.savings[0].energy, noEfficiency.rows.savings[0].co2})
        QCOMPARE(text, notComputableText());
    QVERIFY(lifetime.npvWarning);
}

void TestEnergyValue::energyGraph()
{
    ProgramSetup setup;
    setup.customSelected = {false, true};
    setup.customTitles = {QStringLiteral("One"), QStringLiteral("Two")};
    setup.curves[static_cast<int>(Curve::InletVane)][5] = 0;
    const Project project(setup);
    // The fourth entry of the graph list; the first three keep their graphs.
    QCOMPARE(buildSelectedGraph(3, project.results, ApplicationKind::Fan, setup)->graph, ResultGraph::Energy);
    QCOMPARE(buildSelectedGraph(2, project.results, ApplicationKind::Fan, setup)->graph, ResultGraph::Time);
    QVERIFY(!buildSelectedGraph(4, project.results, ApplicationKind::Fan, setup));

    const ChartModel model = buildEnergyGraph(project.results, ApplicationKind::Fan, setup);
    QCOMPARE(model.valueCaption, QStringLiteral("Energy (kWh)"));
    const std::array<std::optional<Method>, SeriesSlotCount> methodOfSlot {
        Method::Drive, Method::Damper, Method::InletVane, std::nullopt, Method::Custom2};
    for (int slot = 0; slot < SeriesSlotCount; ++slot) {
        const ChartSeries &series = model.series[slot];
        if (!methodOfSlot[slot]) {
            QVERIFY(!series.active);
            continue;
        }
        QVERIFY(series.active);
        const auto annual = annualEnergyKwh(project.results, *methodOfSlot[slot], ApplicationKind::Fan);
        // The vane's curve has a 0: its series keeps its legend entry and draws nothing.
        QCOMPARE(series.computable, annual.has_value());
        if (!annual) {
            QCOMPARE(series.points.size(), size_t {1});
            continue;
        }
        QCOMPARE(series.points.size(), size_t {FlowPointCount + 1});
        double total = 0;
        for (const ChartPoint &point : series.points)
            total += point.value;
        QVERIFY(std::abs(total - *annual) < 1e-6);
        // 100 % flow is the last point.
        QCOMPARE(series.points.back().flow, 100.0);
        QCOMPARE(series.points.back().value,
                 (*pointEnergyKwh(project.results, *methodOfSlot[slot], ApplicationKind::Fan))[0]);
    }
}

void TestEnergyValue::rangeCheck_data()
{
    QTest::addColumn<EnergyValueField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: refused, the text is not a number
    QTest::addColumn<bool>("beep");

    QTest::newRow("factor in range") << EnergyValueField::EmissionFactor << "0.4"
                                     << "0.400" << false;
    QTest::newRow("factor above 2") << EnergyValueField::EmissionFactor << "2.5"
                                    << "2.000" << true;
    QTest::newRow("factor below 0") << EnergyValueField::EmissionFactor << "-0.1"
                                    << "0.000" << true;
    QTest::newRow("factor not a number") << EnergyValueField::EmissionFactor << "abc"
                                         << "" << true;
    QTest::newRow("years 0") << EnergyValueField::Years << "0"
                             << "1" << true;
    QTest::newRow("years 31") << EnergyValueField::Years << "31"
                              << "30" << true;
    QTest::newRow("years grouped") << EnergyValueField::Years << "1,500"
                                   << "30" << true;
    QTest::newRow("years with a comma for a point") << EnergyValueField::Years << "1,5"
                                                    << "" << true;
    QTest::newRow("discount -100 %") << EnergyValueField::DiscountRate << "-100"
                                     << "0.0" << true;
    QTest::newRow("discount 35 %") << EnergyValueField::DiscountRate << "35"
                                   << "30.0" << true;
    QTest::newRow("escalation -15 %") << EnergyValueField::Escalation << "-15"
                                      << "-10.0" << true;
    QTest::newRow("escalation 2.5 %") << EnergyValueField::Escalation << "2.5"
                                      << "2.5" << false;
}

void TestEnergyValue::rangeCheck()
{
    QFETCH(EnergyValueField, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, beep);
    const auto checked = checkEnergyValueText(field, typed);
    QVERIFY(checked);
    QCOMPARE(checked->text, shown);
    QCOMPARE(checked->beep, beep);
    QCOMPARE(checked->refused, shown.isEmpty());
    QVERIFY(!checkEnergyValueText(field, QString())); // an empty box stays empty
    // What the window takes from a box: the checked value, or the one in effect for a refused text.
    const double inEffect = 1.25;
    if (checked->refused)
        QCOMPARE(energyValueFromText(field, typed, inEffect), inEffect);
    else
        QCOMPARE(energyValueFromText(field, typed, inEffect), parseLocaleNumber(shown).value);
}

void TestEnergyValue::storedValues()
{
    // Nothing stored: the language's defaults, written back.
    MemorySettingsStore store;
    const EnergyValueSettings english = readEnergyValueSettings(store, Language::English);
    QCOMPARE(english.emissionFactor, 0.390);
    QCOMPARE(english.emissionSource, QStringLiteral("US average 2022 (EIA)"));
    QCOMPARE(english.years, 10);
    QCOMPARE(english.discountPercent, 6.0);
    QCOMPARE(english.escalationPercent, 2.0);
    QCOMPARE(store.value(QStringLiteral("VALUE"), QStringLiteral("CO2FACTOR")).value_or(QString()),
             QStringLiteral("0.390"));
    QCOMPARE(defaultEnergyValueSettings(Language::German).emissionFactor, 0.363);

    // The boxes as typed, saved and read again; an emptied box keeps its value.
    setNumberSeparators({u',', u'.'});
    EnergyValueForm form = energyValueForm(english);
    QCOMPARE(form.numbers[0], QStringLiteral("0,390"));
    form.numbers[static_cast<int>(EnergyValueField::EmissionFactor)] = QStringLiteral("0,4126");
    form.numbers[static_cast<int>(EnergyValueField::Years)] = QStringLiteral("15");
    form.numbers[static_cast<int>(EnergyValueField::DiscountRate)] = QString();
    form.numbers[static_cast<int>(EnergyValueField::Escalation)] = QStringLiteral("-3,5");
    form.source = QStringLiteral("Eigener Liefervertrag 2025");
    const EnergyValueSettings typed = energyValueSettingsFromForm(form, english);
    setNumberSeparators({u'.', u','});
    QCOMPARE(typed.emissionFactor, 0.413);
    QCOMPARE(typed.years, 15);
    QCOMPARE(typed.discountPercent, 6.0);
    QCOMPARE(typed.escalationPercent, -3.5);
    QVERIFY(writeEnergyValueSettings(store, typed));
    QCOMPARE(readEnergyValueSettings(store, Language::English), typed);
    QCOMPARE(peekEnergyValueSettings(store, Language::German), typed);

    // A stored value out of range or not a number is the default again.
    store.setValue(QStringLiteral("VALUE"), QStringLiteral("LIFEYEARS"), QStringLiteral("99"));
    store.setValue(QStringLiteral("VALUE"), QStringLiteral("DISCOUNT"), QStringLiteral("six"));
    QCOMPARE(peekEnergyValueSettings(store, Language::English).years, 10);
    const EnergyValueSettings repaired = readEnergyValueSettings(store, Language::English);
    QCOMPARE(repaired.years, 10);
    QCOMPARE(repaired.discountPercent, 6.0);
    QCOMPARE(store.value(QStringLiteral("VALUE"), QStringLiteral("LIFEYEARS")).value_or(QString()),
             QStringLiteral("10"));
}

QTEST_GUILESS_MAIN(TestEnergyValue)
#include "tst_energy_value.moc"
