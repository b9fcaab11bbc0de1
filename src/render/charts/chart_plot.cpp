/*
 * Turns chart models into Plot values ready for layout and painting, dropping points that are not
 * finite. Each active slot of a model becomes a PlotSeries with its slot's colour; bar and point
 * charts also take the view's pattern. The duty chart yields a single unlisted bar series.
 * Miniatures get three fixed sample series and no texts.
 */
#include "render/charts/chart_plot.h"

#include "render/charts/chart_painter.h"

#include <array>
#include <cmath>

namespace wattmark {

namespace {

// Drops each point whose flow or value is NaN or infinite, keeping the order of the rest.
std::vector<ChartPoint> finitePoints(const std::vector<ChartPoint> &points)
{
    std::vector<ChartPoint> finite;
    finite.reserve(points.size());
    for (const ChartPoint &point : points)
        if (std::isfinite(point.flow) && std::isfinite(point.value))
            finite.push_back(point);
    return finite;
}

} // namespace

bool isBarKind(ChartKind kind)
{
    return kind == ChartKind::HorizontalBars || kind == ChartKind::VerticalBars;
}

Plot plotOf(const ChartModel &model, const ChartView &view)
{
    Plot plot;
    plot.kind = view.kind;
    plot.title = model.title;
    plot.valueCaption = model.valueAxisCaption(view.kind);
    plot.flowCaption = model.flowCaption;
    // The bars are filled with the pattern, the points' markers too; the areas and lines have their
    // markers hidden, so a pattern shows nowhere.
    const bool patterned = isBarKind(view.kind) || view.kind == ChartKind::Points;
    for (int slot = 0; slot < SeriesSlotCount; ++slot) {
        const ChartSeries &series = model.series[slot];
        // Inactive slots are left out entirely, neither drawn nor listed. An active series that is
        // not drawn has no points but can still be listed in the legend.
        if (!series.active)
            continue;
        PlotSeries drawn;
        drawn.slot = slot;
        drawn.color = seriesColor(slot);
        drawn.pattern = patterned ? view.patterns[slot] : Qt::SolidPattern;
        if (series.drawn())
            drawn.points = finitePoints(series.points);
        drawn.legendText = series.legendText();
        drawn.listed = series.listedInLegend();
        drawn.barsFromAxisMinimum = view.kind == ChartKind::HorizontalBars && slot == 1;
        plot.series.push_back(std::move(drawn));
    }
    return plot;
}

Plot dutyPlotOf(const DutyChartModel &model)
{
    Plot plot;
    plot.kind = ChartKind::VerticalBars;
    plot.title = model.title;
    plot.valueCaption = model.valueCaption;
    plot.flowCaption = model.flowCaption;
    plot.flowMaximum = model.flowAxisMaximum;
    // Left at slot 0 and unlisted, so the duty chart has no legend rows.
    PlotSeries series;
    series.color = QColor::fromRgb(model.barColor);
    series.points = finitePoints(model.points);
    plot.series.push_back(std::move(series));
    return plot;
}

Plot miniaturePlot(ChartKind kind)
{
    static constexpr std::array<std::array<double, 5>, 3> values {
        {{1.5, 2.5, 4, 6, 8.5}, {5.5, 6.5, 7.5, 8.5, 9.5}, {3.5, 4.5, 5.5, 7, 9}}};
    Plot plot;
    plot.kind = kind;
    plot.texts = false;
    for (int slot = 0; slot < 3; ++slot) {
        PlotSeries series;
        series.slot = slot;
        series.color = seriesColor(slot);
        for (int k = 0; k < 5; ++k)
            series.points.push_back({20.0 * (k + 1), values[slot][k]});
        plot.series.push_back(std::move(series));
    }
    return plot;
}

} // namespace wattmark
