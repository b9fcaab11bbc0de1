// The result graphs and the duty chart: which slots a graph fills for fans and pumps and the custom
// selections, their points and legend, the texts, the hours of the default fan project, a duty of
// 0 %, a method that cannot be computed, and the bar colour of the duty chart.

#include "core/estimation/chart_model.h"
#include "core/numbers/number_format.h"

#include <QTest>

#include "support/exact_compare.h"
#include "support/sample_inputs.h"

#include <cmath>

using namespace wattmark;

// The enums must be declared as metatypes so that QTest::addColumn and QFETCH can hold them in
// data rows.
Q_DECLARE_METATYPE(wattmark::ApplicationKind)
Q_DECLARE_METATYPE(wattmark::ResultGraph)

namespace {

using Duty = std::array<int, FlowPointCount>;

// A new project's inputs (24 h, 7 days, 52 weeks, 10 cents, 150 kW at 95 %) with `duty`.
struct Project
{
    // English separators are set by a scoped object inside the constructor, so the duty numbers
    // and default input texts are parsed with '.' decimals whatever the test row's separators are.
    // The custom titles become the legend texts of custom slots 4 and 5, and the constructor ends
    // by computing the results.
    explicit Project(ApplicationKind projectKind, std::array<bool, 2> custom = {false, false},
                     Duty duty = DefaultDutyPercents)
        : kind(projectKind)
    {
        ScopedNumberSeparators english(NumberSeparators::english());
        setup.customSelected = custom;
        setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};
        setup.currencySymbol = QStringLiteral("€");
        std::array<QString, FlowPointCount> dutyTexts;
        for (int point = 0; point < FlowPointCount; ++point)
            dutyTexts[point] = QString::number(duty[point]);
        const InputTexts texts = testing::defaultInputTexts();
        inputs = readInputs(texts, dutyStringsFromTexts(dutyTexts), setup);
        compute();
    }

    // Curves are read from setup on every call, so a test can edit setup.curves and call compute()
    // again, as methodThatCannotBeComputed does.
    void compute() { computeEstimate(inputs, setup.curves, kind, results); }

    ApplicationKind kind;
    ProgramSetup setup;
    EstimateInputs inputs;
    EstimateResults results;
};

// The (0, 0) point, then flow 10 ... 100 from a quantity held 100 % flow first.
std::vector<ChartPoint> expectedPoints(const std::array<double, FlowPointCount> &values)
{
    // Worked example: k = 1 gives flow 10 with values[9], and k = 10 gives flow 100 with
    // values[0]. For FlowPointCount 10 the vector holds 11 points.
    std::vector<ChartPoint> points {{0, 0}};
    for (int k = 1; k <= FlowPointCount; ++k)
        points.push_back({10.0 * k, values[FlowPointCount - k]});
    return points;
}

QString pointsText(const std::vector<ChartPoint> &points)
{
    QStringList texts;
    for (const ChartPoint &point : points)
        texts << QStringLiteral("(%1, %2)").arg(point.flow).arg(point.value, 0, 'g', 17);
    return texts.join(u' ');
}

QStringList legend(const ChartModel &model)
{
    QStringList texts;
    // Only series whose listedInLegend holds contribute, in slot order, so inactive slots leave no
    // gap in the list.
    for (const ChartSeries &series : model.series)
        if (series.listedInLegend())
            texts << series.legendText();
    return texts;
}

QString activeSlots(const ChartModel &model)
{
    QString active;
    // Gives the digit of the slot if it is active and '-' if not. The fan cost graph is "123--";
    // the pump without custom curves is "12---".
    for (int slot = 0; slot < SeriesSlotCount; ++slot)
        active += model.series[slot].active ? QChar(u'1' + slot) : QChar(u'-');
    return active;
}

const MethodResult *methodOfSlot(const Project &project, int slot)
{
    const bool pump = project.kind == ApplicationKind::Pump;
    // The slot order is drive, then damper or valve by application kind, then inlet vane, custom 1
    // and custom 2. For a pump, slot 3 still maps to the inlet vane, which the pump graph leaves
    // inactive.
    const std::array<Method, SeriesSlotCount> methods {Method::Drive, pump ? Method::Valve : Method::Damper,
                                                       Method::InletVane, Method::Custom1, Method::Custom2};
    return &project.results.method(methods[slot], project.kind);
}

} // namespace

class TestChartModel : public QObject
{
    Q_OBJECT

private slots:
    void costGraphSeries_data();
    void costGraphSeries();
    void texts_data();
    void texts();
    void hoursOfDefaultFanProject();
    void singleSeriesGraphs_data();
    void singleSeriesGraphs();
    void dutyOfZeroPercent_data();
    void dutyOfZeroPercent();
    void selectedGraphAndLegendRestored();
    void methodThatCannotBeComputed();
    void dutyChart_data();
    void dutyChart();
};

void TestChartModel::costGraphSeries_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<bool>("custom1");
    QTest::addColumn<bool>("custom2");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("legend");

    // Custom 2 alone fills slot 5 and leaves slot 4 empty, and its title follows the built-in
    // methods in the legend. A pump has no inlet vane series, so its slot 3 stays empty even with
    // both custom curves.
    QTest::newRow("fan") << ApplicationKind::Fan << false << false << "123--"
                         << QStringList {"Inverter", "Outlet Damper", "Inlet Vane"};
    QTest::newRow("pump") << ApplicationKind::Pump << false << false << "12---"
                          << QStringList {"Inverter", "Throttling Valve"};
    QTest::newRow("fan, custom 2 without custom 1")
        << ApplicationKind::Fan << false << true << "123-5"
        << QStringList {"Inverter", "Outlet Damper", "Inlet Vane", "Two speed"};
    QTest::newRow("pump, both custom curves") << ApplicationKind::Pump << true << true << "12-45"
                                              << QStringList {"Inverter", "Throttling Valve", "Bypass", "Two speed"};
}

void TestChartModel::costGraphSeries()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(bool, custom1);
    QFETCH(bool, custom2);
    QFETCH(QString, active);
    QFETCH(QStringList, legend);

    const Project project(kind, {custom1, custom2});
    const ChartModel model = buildCostGraph(project.results, kind, project.setup);
    QCOMPARE(model.graph, ResultGraph::Cost);
    QCOMPARE(activeSlots(model), active);
    QCOMPARE(::legend(model), legend);
    for (int slot = 0; slot < SeriesSlotCount; ++slot) {
        const ChartSeries &series = model.series[slot];
        // shownInLegend holds for every slot, even an inactive one, so whether a series is listed
        // depends on listedInLegend (active and titled).
        QVERIFY(series.shownInLegend);
        if (series.active) {
            // The method's cost at each flow point, 10 % flow first after the (0, 0) point.
            QCOMPARE(pointsText(series.points), pointsText(expectedPoints(methodOfSlot(project, slot)->pointCost)));
        } else {
            // Not filled: only the (0, 0) point every series receives, and no title.
            QCOMPARE(pointsText(series.points), QStringLiteral("(0, 0)"));
            QCOMPARE(series.title, QString());
        }
    }
}

void TestChartModel::texts_data()
{
    QTest::addColumn<ResultGraph>("graph");
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("valueCaption");
    QTest::addColumn<QString>("pointsValueCaption");

    // The cost captions take the currency symbol from setup. For hours and time, the bar chart's
    // caption ends with a space that the point chart's caption does not have.
    QTest::newRow("cost, fan") << ResultGraph::Cost << ApplicationKind::Fan << "Annual Operating Cost / Fan Application"
                               << "Operating cost €"
                               << "Operating cost €";
    QTest::newRow("cost, pump") << ResultGraph::Cost << ApplicationKind::Pump
                                << "Annual Operating Cost / Pumping Application"
                                << "Operating cost €"
                                << "Operating cost €";
    QTest::newRow("hours, fan") << ResultGraph::Hours << ApplicationKind::Fan
                                << "Annual Hours of operation per percentage Flow Graph for Fans"
                                << "Annual Hours "
                                << "Annual Hours";
    QTest::newRow("hours, pump") << ResultGraph::Hours << ApplicationKind::Pump
                                 << "Annual Hours of operation per percentage Flow Graph for Pumps"
                                 << "Annual Hours "
                                 << "Annual Hours";
    QTest::newRow("time, fan") << ResultGraph::Time << ApplicationKind::Fan
                               << "Percentage Time per percentage Flow Graph for Fans"
                               << "Percentage Time (%) "
                               << "Percentage Time (%)";
    QTest::newRow("time, pump") << ResultGraph::Time << ApplicationKind::Pump
                                << "Percentage Time per percentage Flow Graph for Pumps"
                                << "Percentage Time (%) "
                                << "Percentage Time (%)";
}

void TestChartModel::texts()
{
    QFETCH(ResultGraph, graph);
    QFETCH(ApplicationKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, valueCaption);
    QFETCH(QString, pointsValueCaption);

    const Project project(kind);
    const ChartModel model = buildGraph(graph, project.results, kind, project.setup);
    QCOMPARE(model.title, title);
    QCOMPARE(model.flowCaption, QStringLiteral("Percentage Flow (%)"));
    // Only the point chart has its own value caption; the horizontal bars carry the same caption on
    // their bottom axis.
    for (ChartKind chart : AllChartKinds)
        QCOMPARE(model.valueAxisCaption(chart), chart == ChartKind::Points ? pointsValueCaption : valueCaption);
}

void TestChartModel::hoursOfDefaultFanProject()
{
    const Project fan(ApplicationKind::Fan);
    const ChartModel model = buildHoursGraph(fan.results, ApplicationKind::Fan);
    // These are the default fan duty's hours per flow point, with the (0, 0) point first. The 0 at
    // 10 % flow comes from a duty of 0 % there.
    const std::vector<ChartPoint> expected {{0, 0},       {10, 0},      {20, 525.6},  {30, 963.6},
                                            {40, 1138.8}, {50, 1489.2}, {60, 2102.4}, {70, 1489.2},
                                            {80, 788.4},  {90, 175.2},  {100, 87.6}};
    const std::vector<ChartPoint> &points = model.series[SingleSeriesSlot].points;
    QCOMPARE(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // COMPARE_EXACT requires the same double, not one within QCOMPARE's fuzzy tolerance.
        COMPARE_EXACT(points[i].flow, expected[i].flow);
        COMPARE_EXACT(points[i].value, expected[i].value);
    }
}

void TestChartModel::singleSeriesGraphs_data()
{
    QTest::addColumn<ResultGraph>("graph");
    QTest::addColumn<ApplicationKind>("kind");
    QTest::newRow("hours, fan") << ResultGraph::Hours << ApplicationKind::Fan;
    QTest::newRow("hours, pump") << ResultGraph::Hours << ApplicationKind::Pump;
    QTest::newRow("time, fan") << ResultGraph::Time << ApplicationKind::Fan;
    QTest::newRow("time, pump") << ResultGraph::Time << ApplicationKind::Pump;
}

void TestChartModel::singleSeriesGraphs()
{
    QFETCH(ResultGraph, graph);
    QFETCH(ApplicationKind, kind);

    // The pump's duty differs from the fan's, and both sets are held: the graph takes the set of
    // its application type.
    const Duty pumpDuty {5, 5, 10, 10, 20, 20, 10, 10, 5, 5};
    // The pump estimate is computed into the fan project's results, so one results object holds
    // both duty sets. The graph must then pick the set of the kind it is given through dutyOf.
    Project project(ApplicationKind::Fan, {true, true});
    const Project pump(ApplicationKind::Pump, {true, true}, pumpDuty);
    computeEstimate(pump.inputs, pump.setup.curves, ApplicationKind::Pump, project.results);

    const ChartModel model = buildGraph(graph, project.results, kind, project.setup);
    // One series in slot 3, drawn but not in the legend; no legend at all, custom curves or not.
    QCOMPARE(activeSlots(model), QStringLiteral("--3--"));
    QVERIFY(!model.series[SingleSeriesSlot].shownInLegend);
    QVERIFY(!model.hasLegend());
    for (const ChartSeries &series : model.series)
        QCOMPARE(series.title, QString());

    const DutyResult &duty = project.results.dutyOf(kind);
    std::array<double, FlowPointCount> values {};
    for (int point = 0; point < FlowPointCount; ++point)
        values[point] = graph == ResultGraph::Hours ? duty.flowHours[point] : duty.dutyPercent[point];
    QCOMPARE(pointsText(model.series[SingleSeriesSlot].points), pointsText(expectedPoints(values)));
    // The last point is 100 % flow, which expectedPoints takes from duty index 0: 5 for the pump
    // duty and DefaultDutyPercents[0] for the fan.
    if (graph == ResultGraph::Time)
        QCOMPARE(model.series[SingleSeriesSlot].points.back().value,
                 kind == ApplicationKind::Pump ? 5.0 : double(DefaultDutyPercents[0]));
}

void TestChartModel::dutyOfZeroPercent_data()
{
    QTest::addColumn<ResultGraph>("graph");
    QTest::newRow("cost") << ResultGraph::Cost;
    QTest::newRow("hours") << ResultGraph::Hours;
    QTest::newRow("time") << ResultGraph::Time;
}

void TestChartModel::dutyOfZeroPercent()
{
    QFETCH(ResultGraph, graph);

    // 0 % at 60 % flow (index 4).
    const Duty duty {1, 2, 9, 17, 0, 41, 13, 11, 6, 0};
    const Project project(ApplicationKind::Fan, {true, false}, duty);
    const ChartModel model = buildGraph(graph, project.results, ApplicationKind::Fan, project.setup);
    for (const ChartSeries &series : model.series) {
        if (!series.active)
            continue;
        QCOMPARE(series.points[6].flow, 60.0);
        QCOMPARE(series.points[6].value, 0.0);
        QVERIFY(series.points[5].value > 0); // 50 % flow has time, so a figure
    }
}

void TestChartModel::selectedGraphAndLegendRestored()
{
    const Project fan(ApplicationKind::Fan);
    // Indices outside 0 to ResultGraphCount - 1 give no model. Index 0 gives the cost graph, 1
    // hours and 2 time.
    QVERIFY(!buildSelectedGraph(-1, fan.results, ApplicationKind::Fan, fan.setup));
    QVERIFY(!buildSelectedGraph(ResultGraphCount, fan.results, ApplicationKind::Fan, fan.setup));

    const std::optional<ChartModel> hours = buildSelectedGraph(1, fan.results, ApplicationKind::Fan, fan.setup);
    QVERIFY(hours);
    QCOMPARE(hours->graph, ResultGraph::Hours);
    QCOMPARE(legend(*hours), QStringList());
    QCOMPARE(buildSelectedGraph(2, fan.results, ApplicationKind::Fan, fan.setup)->graph, ResultGraph::Time);

    // Back to the cost graph: slots 1 to 3 are listed again.
    const std::optional<ChartModel> cost = buildSelectedGraph(0, fan.results, ApplicationKind::Fan, fan.setup);
    // Building the hours graph first must not leave the cost graph without its legend entries.
    QCOMPARE(legend(*cost), (QStringList {"Inverter", "Outlet Damper", "Inlet Vane"}));
}

void TestChartModel::methodThatCannotBeComputed()
{
    // A damper curve value of 0 and custom curve 1 with every value 0.
    Project fan(ApplicationKind::Fan, {true, false});
    // Zeroing one damper value, at index 3, is enough to make the damper method not computable,
    // just as a custom curve made entirely of zeros is.
    fan.setup.curves[static_cast<int>(Curve::Damper)][3] = 0;
    fan.setup.curves[static_cast<int>(Curve::Custom1)].fill(0);
    fan.compute();
    QVERIFY(!fan.results.damper.computable);
    QVERIFY(!fan.results.custom1.computable);

    const ChartModel model = buildCostGraph(fan.results, ApplicationKind::Fan, fan.setup);
    // A method that cannot be computed keeps its active slot and its legend entry with " (n/a)"
    // added, but it is not drawn and holds only (0, 0). The loop after it checks that no series
    // holds a NaN or infinite value.
    QCOMPARE(legend(model), (QStringList {"Inverter", "Outlet Damper (n/a)", "Inlet Vane", "Bypass (n/a)"}));
    for (int slot : {1, 3}) {
        const ChartSeries &series = model.series[slot];
        QVERIFY(series.active);
        QVERIFY(!series.drawn());
        QCOMPARE(pointsText(series.points), QStringLiteral("(0, 0)"));
    }
    for (const ChartSeries &series : model.series)
        for (const ChartPoint &point : series.points)
            QVERIFY(std::isfinite(point.value));
}

void TestChartModel::dutyChart_data()
{
    QTest::addColumn<qint64>("typedTotal");
    QTest::addColumn<Rgb>("color");
    // The bar colour is blue only when the typed total is exactly 100; 90 and 101 both give red.
    QTest::newRow("total 100") << qint64(100) << RgbBlue;
    QTest::newRow("total 90") << qint64(90) << RgbRed;
    QTest::newRow("total 101") << qint64(101) << RgbRed;
}

void TestChartModel::dutyChart()
{
    QFETCH(qint64, typedTotal);
    QFETCH(Rgb, color);

    const DutyChartModel model = buildDutyChart(DefaultDutyPercents, typedTotal);
    QCOMPARE(model.barColor, color);
    QCOMPARE(model.title, QStringLiteral("   Duty Cycle"));
    QCOMPARE(model.flowCaption, QStringLiteral("Percentage Flow (%)"));
    QCOMPARE(model.valueCaption, QStringLiteral("Percentage Time (%) "));
    // The flow axis ends at 105, above the last bar at 100 % flow. The points follow the same
    // order as the result graphs: (0, 0), then 10 % flow from duty index 9 up to 100 % flow from
    // index 0.
    QCOMPARE(model.flowAxisMaximum, 105.0);
    // 10 % flow first, 100 % flow last.
    std::array<double, FlowPointCount> percents {};
    for (int point = 0; point < FlowPointCount; ++point)
        percents[point] = DefaultDutyPercents[point];
    QCOMPARE(pointsText(model.points), pointsText(expectedPoints(percents)));
}

QTEST_GUILESS_MAIN(TestChartModel)
#include "tst_chart_model.moc"
