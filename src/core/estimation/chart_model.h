#pragma once
// What the result charts of the Energy Graphs page and the report pictures show: one of four
// graphs over the ten flow points (the annual cost of each control method, the annual operating
// hours, the share of operating time, the annual energy of each control method), and the duty
// chart of the System Data page. The report pictures the first three.
//
// A model holds the texts, the five series slots with their points and the activity and legend
// rules; the chart kind, the 3-D view and the fill patterns are the view's (render/charts). The
// same model is drawn in every chart kind: all six charts always hold the same graph.

#include "core/estimation/estimate.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace wattmark {

// The graphs of the list "Select Energy Graph:", by item index.
enum class ResultGraph { Cost = 0, Hours = 1, Time = 2, Energy = 3 };
inline constexpr int ResultGraphCount = 4;

// The six chart kinds, numbered as the graph type dialog and the program-wide chart kind number them.
enum class ChartKind { Area = 1, Line = 2, HorizontalBars = 3, Points = 4, VerticalBars = 5, FastLines = 6 };
inline constexpr int ChartKindCount = 6;
inline constexpr std::array<ChartKind, ChartKindCount> AllChartKinds {ChartKind::Area,           ChartKind::Line,
                                                                      ChartKind::HorizontalBars, ChartKind::Points,
                                                                      ChartKind::VerticalBars,   ChartKind::FastLines};
// The kind of a chart kind number 1..6; none for any other number.
std::optional<ChartKind> chartKindFromNumber(int number);

// Series slots 1..5 are indices 0..4: the drive, the damper or valve, the inlet vane (or the single
// series of the hours and time graphs), custom curve 1, custom curve 2.
inline constexpr int SeriesSlotCount = 5;
inline constexpr int SingleSeriesSlot = 2; // slot 3

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb RgbBlue = 0x0000ff;
inline constexpr Rgb RgbRed = 0xff0000;

struct ChartPoint
{
    double flow {0}; // percent
    double value {0};

    friend bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

struct ChartSeries
{
    QString title; // the slot's legend name; may be empty
    bool active {false}; // an inactive series is neither drawn nor listed
    bool shownInLegend {true};
    // A control method whose figures cannot be computed (a curve value of 0, ...): the series keeps
    // its legend entry, marked "n/a", and draws nothing.
    bool computable {true};
    // (0, 0) first, then flow 10, 20 ... 100. A series that is not filled holds only (0, 0).
    std::vector<ChartPoint> points;

    bool drawn() const { return active && computable; }
    bool listedInLegend() const { return active && shownInLegend; }
    // The legend text: the title, followed by " (n/a)" for a method that cannot be computed.
    QString legendText() const;
};

struct ChartModel
{
    ResultGraph graph {ResultGraph::Cost};
    ApplicationKind application {ApplicationKind::Fan};
    QString title;
    QString valueCaption;
    QString pointsValueCaption; // the point chart's value caption (no trailing blank)
    QString flowCaption;
    std::array<ChartSeries, SeriesSlotCount> series;

    // The caption of the value axis: the left axis, or the bottom axis of the horizontal bars, where
    // the flow is on the left.
    const QString &valueAxisCaption(ChartKind kind) const
    {
        return kind == ChartKind::Points ? pointsValueCaption : valueCaption;
    }
    // Whether any series is listed in the legend.
    bool hasLegend() const;
};

// Every series emptied but for its (0, 0) point, inactive, untitled; no texts. What the charts
// hold after "clear charts".
ChartModel clearedChartModel();

// The three graphs for the application type (Fan or Pump; anything else is taken as a fan), from
// the results of its last estimate and the setup in effect (currency symbol, custom selections and
// titles).
ChartModel buildCostGraph(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup);
ChartModel buildHoursGraph(const EstimateResults &results, ApplicationKind kind);
ChartModel buildTimeGraph(const EstimateResults &results, ApplicationKind kind);
// The energy graph: the cost graph's series and legend, each method's energy per flow point in kWh.
ChartModel buildEnergyGraph(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup);
ChartModel buildGraph(ResultGraph graph, const EstimateResults &results, ApplicationKind kind,
                      const ProgramSetup &setup);
// The graph of the list's item index; none for an index outside 0..3 (the charts keep what they hold).
std::optional<ChartModel> buildSelectedGraph(int itemIndex, const EstimateResults &results, ApplicationKind kind,
                                             const ProgramSetup &setup);

// The duty chart beside the duty percentages: ten bars of the percentages over the flow, blue
// while the typed percentages total 100, red otherwise.
struct DutyChartModel
{
    QString title;
    QString valueCaption;
    QString flowCaption;
    std::vector<ChartPoint> points; // (0, 0), then flow 10 ... 100
    Rgb barColor {RgbBlue};
    double flowAxisMaximum {105};
};

// `dutyPercent` as the last estimate left it (100 % flow first); `typedTotal` the total of the
// percentages the edits show now.
DutyChartModel buildDutyChart(const std::array<int, FlowPointCount> &dutyPercent, std::int64_t typedTotal);

} // namespace wattmark
