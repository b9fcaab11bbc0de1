/*
 * Builds chart models from an estimate's results. Each builder starts from the cleared model, sets
 * the texts, then fills series slots through `flowPoints`, which turns the results' 100
 * %-flow-first arrays into ascending flow behind a (0, 0) point. The cost graph titles and fills
 * the method slots. The energy graph reuses the cost graph and swaps each active slot's points for
 * kWh per point. The hours and time graphs fill only the single slot, and `buildGraph` and
 * `buildSelectedGraph` choose a builder by graph or list index.
 */
#include "core/estimation/chart_model.h"

#include "core/estimation/energy_value.h"
#include "core/estimation/results_ranking.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

// The points of a quantity held 100 % flow first: (0, 0), then flow 10 ... 100.
template<typename T> std::vector<ChartPoint> flowPoints(const std::array<T, FlowPointCount> &values)
{
    // Eleven points result. With FlowPointCount 10, k = 1 reads values[9] as flow 10, and k = 10
    // reads values[0] as flow 100.
    std::vector<ChartPoint> points;
    points.reserve(FlowPointCount + 1);
    points.push_back({0, 0});
    for (int k = 1; k <= FlowPointCount; ++k)
        points.push_back({10.0 * k, static_cast<double>(values[FlowPointCount - k])});
    return points;
}

// The series is made active even when it cannot be computed. It then stays in the legend, marked
// through `legendText`, while its points stay the cleared (0, 0).
void fillMethod(ChartSeries &series, const MethodResult &method)
{
    series.active = true;
    series.computable = method.computable;
    // The figures of a method that cannot be computed mean nothing: only the (0, 0) point stays.
    if (method.computable)
        series.points = flowPoints(method.pointCost);
}

// The same rule as `fillMethod`, for an energy array that may be absent.
void fillEnergy(ChartSeries &series, const std::optional<std::array<double, FlowPointCount>> &energy)
{
    series.active = true;
    series.computable = energy.has_value();
    if (energy)
        series.points = flowPoints(*energy);
}

// Built on the cleared model, so every other slot is inactive. The single slot is also hidden from
// the legend, so `hasLegend` is false for the hours and time graphs.
ChartModel singleSeriesGraph(ResultGraph graph, ApplicationKind kind, QString title, QString valueCaption,
                             QString pointsValueCaption, std::vector<ChartPoint> points)
{
    ChartModel model = clearedChartModel();
    model.graph = graph;
    model.application = kind;
    model.title = std::move(title);
    model.valueCaption = std::move(valueCaption);
    model.pointsValueCaption = std::move(pointsValueCaption);
    model.flowCaption = QCoreApplication::translate("TFANFORM", "Percentage Flow (%)", "IDS_7");
    ChartSeries &series = model.series[SingleSeriesSlot];
    series.active = true;
    series.shownInLegend = false;
    series.points = std::move(points);
    return model;
}

// Only Pump stays Pump; every other kind is read and shown as a fan.
ApplicationKind fanOrPump(ApplicationKind kind)
{
    return kind == ApplicationKind::Pump ? ApplicationKind::Pump : ApplicationKind::Fan;
}

} // namespace

// The enumerators carry the numbers 1..6, so the cast maps a number straight to its kind.
std::optional<ChartKind> chartKindFromNumber(int number)
{
    if (number < 1 || number > ChartKindCount)
        return std::nullopt;
    return static_cast<ChartKind>(number);
}

QString ChartSeries::legendText() const
{
    if (computable)
        return title;
    return title + QStringLiteral(" (") + notComputableText() + u')';
}

bool ChartModel::hasLegend() const
{
    for (const ChartSeries &one : series)
        if (one.listedInLegend())
            return true;
    return false;
}

// Series default to inactive and untitled, and the texts to empty. Only the points need setting
// here.
ChartModel clearedChartModel()
{
    ChartModel model;
    for (ChartSeries &series : model.series)
        series.points = {{0, 0}};
    return model;
}

ChartModel buildCostGraph(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup)
{
    // Testing `kind` directly agrees with `model.application`, since `fanOrPump` keeps only Pump
    // as Pump.
    const bool pump = kind == ApplicationKind::Pump;
    ChartModel model = clearedChartModel();
    model.graph = ResultGraph::Cost;
    model.application = fanOrPump(kind);
    model.title = pump
        ? QCoreApplication::translate("TFANFORM", "Annual Operating Cost / Pumping Application", "IDS_23")
        : QCoreApplication::translate("TFANFORM", "Annual Operating Cost / Fan Application", "IDS_5");
    model.valueCaption = QCoreApplication::translate("TFANFORM", "Operating cost ", "IDS_6") + setup.currencySymbol;
    model.pointsValueCaption = model.valueCaption;
    model.flowCaption = QCoreApplication::translate("TFANFORM", "Percentage Flow (%)", "IDS_7");

    auto &series = model.series;
    series[0].title = QCoreApplication::translate("TFANFORM", "Inverter", "IDS_0");
    series[1].title = pump ? QCoreApplication::translate("TFANFORM", "Throttling Valve", "IDS_4")
                           : QCoreApplication::translate("TFANFORM", "Outlet Damper", "IDS_1");
    // For a pump, slot 3 stays untitled and is never filled, so it stays inactive.
    series[2].title = pump ? QString() : QCoreApplication::translate("TFANFORM", "Inlet Vane", "IDS_2");
    // Custom slots 4 and 5 are titled and filled only when the setup selects them; otherwise they
    // stay inactive.
    for (int custom = 0; custom < 2; ++custom)
        if (setup.customSelected[custom])
            series[3 + custom].title = setup.customTitles[custom];

    // Results are looked up by the mapped application, so a kind other than Pump reads the fan
    // results.
    fillMethod(series[0], results.method(Method::Drive, model.application));
    fillMethod(series[1], results.method(pump ? Method::Valve : Method::Damper, model.application));
    if (!pump)
        fillMethod(series[2], results.method(Method::InletVane, model.application));
    for (int custom = 0; custom < 2; ++custom)
        if (setup.customSelected[custom])
            fillMethod(series[3 + custom],
                       results.method(custom == 0 ? Method::Custom1 : Method::Custom2, model.application));
    return model;
}

ChartModel buildEnergyGraph(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup)
{
    // The cost graph's titles, slots and legend, with the energy in place of the cost.
    ChartModel model = buildCostGraph(results, kind, setup);
    const bool pump = model.application == ApplicationKind::Pump;
    model.graph = ResultGraph::Energy;
    model.title = pump ? QCoreApplication::translate("TFANFORM", "Annual Energy / Pumping Application", "energy graph")
                       : QCoreApplication::translate("TFANFORM", "Annual Energy / Fan Application", "energy graph");
    model.valueCaption = QCoreApplication::translate("TFANFORM", "Energy (kWh)", "energy graph");
    model.pointsValueCaption = model.valueCaption;
    // Maps slots to methods in the cost graph's order. A pump has no method for slot 3.
    const std::array<std::optional<Method>, SeriesSlotCount> methods {
        Method::Drive, pump ? Method::Valve : Method::Damper,
        pump ? std::nullopt : std::optional<Method>(Method::InletVane), Method::Custom1, Method::Custom2};
    for (int slot = 0; slot < SeriesSlotCount; ++slot) {
        ChartSeries &series = model.series[slot];
        // Slots the cost graph left inactive are skipped. The reset matters because `fillEnergy`
        // only overwrites points when the energy exists, so otherwise cost points would stay under
        // an energy title.
        if (!methods[slot] || !series.active)
            continue;
        series.points = {{0, 0}};
        fillEnergy(series, pointEnergyKwh(results, *methods[slot], model.application));
    }
    return model;
}

ChartModel buildHoursGraph(const EstimateResults &results, ApplicationKind kind)
{
    const bool pump = kind == ApplicationKind::Pump;
    return singleSeriesGraph(
        ResultGraph::Hours, fanOrPump(kind),
        pump ? QCoreApplication::translate("TFANFORM", "Annual Hours of operation per percentage Flow Graph for Pumps",
                                           "IDS_59")
             : QCoreApplication::translate("TFANFORM", "Annual Hours of operation per percentage Flow Graph for Fans",
                                           "IDS_41"),
        QCoreApplication::translate("TFANFORM", "Annual Hours ", "IDS_42"),
        QCoreApplication::translate("TFANFORM", "Annual Hours", "IDS_51"),
        flowPoints(results.dutyOf(fanOrPump(kind)).flowHours));
}

ChartModel buildTimeGraph(const EstimateResults &results, ApplicationKind kind)
{
    const bool pump = kind == ApplicationKind::Pump;
    return singleSeriesGraph(
        ResultGraph::Time, fanOrPump(kind),
        pump ? QCoreApplication::translate("TFANFORM", "Percentage Time per percentage Flow Graph for Pumps", "IDS_95")
             : QCoreApplication::translate("TFANFORM", "Percentage Time per percentage Flow Graph for Fans", "IDS_77"),
        QCoreApplication::translate("TFANFORM", "Percentage Time (%) ", "IDS_78"),
        QCoreApplication::translate("TFANFORM", "Percentage Time (%)", "IDS_87"),
        flowPoints(results.dutyOf(fanOrPump(kind)).dutyPercent));
}

ChartModel buildGraph(ResultGraph graph, const EstimateResults &results, ApplicationKind kind,
                      const ProgramSetup &setup)
{
    // Cost breaks out to the final return, so any value outside the enumerators also gets the cost
    // graph.
    switch (graph) {
    case ResultGraph::Hours:
        return buildHoursGraph(results, kind);
    case ResultGraph::Time:
        return buildTimeGraph(results, kind);
    case ResultGraph::Energy:
        return buildEnergyGraph(results, kind, setup);
    case ResultGraph::Cost:
        break;
    }
    return buildCostGraph(results, kind, setup);
}

std::optional<ChartModel> buildSelectedGraph(int itemIndex, const EstimateResults &results, ApplicationKind kind,
                                             const ProgramSetup &setup)
{
    // An index outside 0..3 yields none, and no model is built.
    if (itemIndex < 0 || itemIndex >= ResultGraphCount)
        return std::nullopt;
    return buildGraph(static_cast<ResultGraph>(itemIndex), results, kind, setup);
}

// The title gets three leading spaces. The bars are blue only for a total of exactly 100, so 99 or
// 101 turns them red, and the flow axis keeps its default maximum of 105.
DutyChartModel buildDutyChart(const std::array<int, FlowPointCount> &dutyPercent, std::int64_t typedTotal)
{
    DutyChartModel model;
    model.title = QStringLiteral("   ") + QCoreApplication::translate("TFANFORM", "Duty Cycle", "HDR04A");
    model.valueCaption = QCoreApplication::translate("TFANFORM", "Percentage Time (%) ", "IDS_78");
    model.flowCaption = QCoreApplication::translate("TFANFORM", "Percentage Flow (%)", "IDS_7");
    model.points = flowPoints(dutyPercent);
    model.barColor = typedTotal == 100 ? RgbBlue : RgbRed;
    return model;
}

} // namespace wattmark
