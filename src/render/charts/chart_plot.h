#pragma once
// What a chart draws: the series of a chart model in a view, of the duty chart, or of a chart
// kind's miniature, with their colours, fill patterns and legend texts, and the texts around them.

#include "core/estimation/chart_model.h"
#include "render/charts/chart_view.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace wattmark {

// The slot of the variable speed drive, the series the charts are about.
inline constexpr int DriveSlot = 0;

// A series as it is drawn.
struct PlotSeries
{
    int slot {0};
    QColor color;
    Qt::BrushStyle pattern {Qt::SolidPattern};
    std::vector<ChartPoint> points; // finite points only; empty when nothing is drawn
    QString legendText;
    bool listed {false};
    bool barsFromAxisMinimum {false};
};

struct Plot
{
    ChartKind kind {ChartKind::VerticalBars};
    QString title;
    QString valueCaption;
    QString flowCaption;
    std::vector<PlotSeries> series; // the active series in slot order
    std::optional<double> flowMaximum;
    bool texts {true};
};

bool isBarKind(ChartKind kind);

Plot plotOf(const ChartModel &model, const ChartView &view);
Plot dutyPlotOf(const DutyChartModel &model);
// A small sample graph of three series, without texts.
Plot miniaturePlot(ChartKind kind);

} // namespace wattmark
