#pragma once
// Where the parts of a chart go: the title on top, the legend on the right, the axis captions and
// labels, and the room left for the plot's box with its projection and axes. The labels' room and
// the axes' scales depend on each other; the layout settles them together.

#include "render/charts/chart_plot.h"
#include "render/charts/chart_projection.h"
#include "render/charts/chart_style.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wattmark {

// One axis of the plot: the flow or the value, along the box's x or y.
struct PlotAxis
{
    double minimum {0};
    double maximum {1};
    std::vector<double> ticks;
    std::vector<QString> labels; // one per tick; empty where the label is left out
    bool categories {false}; // bars stand at the ticks

    // The position of `value` along an axis of `length`.
    double map(double value, double length) const
    {
        return maximum > minimum ? (value - minimum) / (maximum - minimum) * length : 0;
    }
};

struct ChartLayout
{
    ChartStyle style;
    bool texts {true}; // title, legend, captions and labels; a chart too small to read them has none
    bool horizontalIsValue {false}; // the horizontal bars: the value across, the flow up
    std::vector<const PlotSeries *> drawn; // the series with points, in slot order

    QStringList titleLines;
    QRectF titleRect;
    QRectF legendRect; // null without a legend
    std::vector<const PlotSeries *> legendRows;
    double legendRowHeight {0};
    QString horizontalCaption;
    QString verticalCaption;
    QRectF bottomCaptionRect; // null without a caption below the plot
    std::optional<double> leftCaptionX; // the baseline of the upright caption left of the plot

    QRectF room; // of the plot's box
    ChartProjection projection;
    PlotAxis horizontal;
    PlotAxis vertical;

    double px(double size) const { return style.px(size); }
    // The box's positions of values on the horizontal and the vertical axis.
    double worldX(double horizontalValue) const { return horizontal.map(horizontalValue, projection.width()); }
    double worldY(double verticalValue) const { return vertical.map(verticalValue, projection.height()); }
    QPointF at(double x, double y, double z) const { return projection.toDevice(x, y, z); }
    // Positions of structure (walls, grid, bars) on whole pixels in the straight views.
    double snap(double world) const { return projection.snap(world); }
};

// The layout of `plot` in `view` on a chart of `size` pixels; none when the plot has no room left.
std::optional<ChartLayout> layOutChart(const Plot &plot, const ChartView &view, const QSizeF &size,
                                       ChartMedium medium = ChartMedium::Screen);

} // namespace wattmark
