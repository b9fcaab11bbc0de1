#include "render/charts/chart_painter.h"

#include "render/charts/chart_frame.h"
#include "render/charts/chart_layout.h"
#include "render/charts/chart_plot.h"
#include "render/charts/chart_series_painter.h"

#include <QPaintDevice>
#include <QPainter>

#include <array>
#include <optional>

namespace wattmark {

namespace {

// The plot on a chart of `size` at the painter's origin: the frame first, the series over it.
void paintPlotAtOrigin(QPainter &painter, const Plot &plot, const ChartView &view, const QSizeF &size,
                       ChartMedium medium)
{
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const std::optional<ChartLayout> layout = layOutChart(plot, view, size, medium);
    if (!layout)
        return;
    ChartSeriesPainter series(painter, plot, *layout);
    ChartFrame frame(painter, *layout);
    frame.paintTitle();
    frame.paintLegend(series);
    frame.paintWalls();
    frame.paintAxes();
    series.paint();
}

// Paints in pixels of a 96 dpi screen whatever the device's resolution, clipped to `rect`.
void paintPlot(QPainter &painter, const QRectF &rect, const Plot &plot, const ChartView &view,
               ChartMedium medium = ChartMedium::Screen)
{
    paintInReferencePixels(painter, rect,
                           [&](const QSizeF &size) { paintPlotAtOrigin(painter, plot, view, size, medium); });
}

} // namespace

QColor seriesColor(int slot)
{
    // Lime and blue for the drive and the single series, set everywhere; the fast lines set all
    // five pens, and the other kinds take the same colours so a method keeps its colour.
    static const std::array<QColor, SeriesSlotCount> colors {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255),
                                                             QColor(0, 128, 0), QColor(255, 255, 0)};
    return slot >= 0 && slot < SeriesSlotCount ? colors[slot] : QColor(128, 128, 128);
}

void paintChart(QPainter &painter, const QRectF &rect, const ChartModel &model, const ChartView &view)
{
    paintPlot(painter, rect, plotOf(model, view), view);
}

void paintChartOnPaper(QPainter &painter, const QRectF &rect, const ChartModel &model, const ChartView &view)
{
    paintPlot(painter, rect, plotOf(model, view), view, ChartMedium::Paper);
}

void paintDutyChart(QPainter &painter, const QRectF &rect, const DutyChartModel &model, const ChartView &view)
{
    ChartView bars = view;
    bars.kind = ChartKind::VerticalBars;
    bars.setBlackAndWhitePatterns(false);
    paintPlot(painter, rect, dutyPlotOf(model), bars);
}

void paintChartKindMiniature(QPainter &painter, const QRectF &rect, ChartKind kind)
{
    ChartView view;
    view.kind = kind;
    view.depthPercent = 25; // deep enough to read as 3-D at the size of a button
    paintPlot(painter, rect, miniaturePlot(kind), view);
}

QImage chartImage(const ChartModel &model, const ChartView &view, const QSize &size, qreal devicePixelRatio)
{
    return paintedChartImage(size, devicePixelRatio,
                             [&](QPainter &painter, const QRectF &whole) { paintChart(painter, whole, model, view); });
}

QImage chartKindMiniature(ChartKind kind, const QSize &size, qreal devicePixelRatio)
{
    return paintedChartImage(size, devicePixelRatio, [&](QPainter &painter, const QRectF &whole) {
        paintChartKindMiniature(painter, whole, kind);
    });
}

} // namespace wattmark
