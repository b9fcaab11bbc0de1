#pragma once
// The result charts drawn with QPainter onto any paint device: a widget in its paintEvent, a
// printer page, a QImage, an SVG or a PDF. One look everywhere: white background, the plot as a box
// with a transparent back wall and a silver left wall in 3-D, the legend on the right with dividing
// lines, axes scaled to round steps, texts in Liberation Sans.
//
// Sizes are those of a 96 dpi screen and follow the device's resolution, so a chart on a 600 dpi
// printer looks like the one on the screen, only sharper; texts grow a little with large charts.

#include "core/estimation/chart_model.h"
#include "render/charts/chart_style.h"
#include "render/charts/chart_view.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace wattmark {

// The colour of a series slot (0..4), the same in every chart kind: lime, red, blue, green and
// yellow.
QColor seriesColor(int slot);

// The graph of `model` in the view's chart kind into `rect` of the painter's device. Nothing is
// drawn outside `rect`; the painter's state is left as it was.
void paintChart(QPainter &painter, const QRectF &rect, const ChartModel &model, const ChartView &view);

// The same for a printed page (the report): the chart laid out for the size `rect` has on paper, at
// the device's resolution, its texts text of at least SmallestPaperPointSize points, its lines at
// least a pixel of a 96 dpi screen wide, however fine the device.
void paintChartOnPaper(QPainter &painter, const QRectF &rect, const ChartModel &model, const ChartView &view);

// The duty chart as bars (the view's 3-D settings apply; its kind and patterns do not).
void paintDutyChart(QPainter &painter, const QRectF &rect, const DutyChartModel &model, const ChartView &view);

// A picture of a chart kind for the graph type dialog's buttons: a small sample graph in 3-D, no
// texts.
void paintChartKindMiniature(QPainter &painter, const QRectF &rect, ChartKind kind);

// The chart as an image of `size` logical pixels on white (report pictures, exports).
QImage chartImage(const ChartModel &model, const ChartView &view, const QSize &size, qreal devicePixelRatio = 1.0);
QImage chartKindMiniature(ChartKind kind, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace wattmark
