#pragma once
// The series of a chart in the plot's box: bars and point markers as boxes, areas and lines as
// ribbons through the box's depth in 3-D, fast lines as plain strokes; and the samples of the
// legend, drawn the same way.

#include "render/charts/chart_layout.h"
#include "render/charts/chart_plot.h"

#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <QRectF>

#include <utility>
#include <vector>

class QPainter;

namespace wattmark {

class ChartSeriesPainter
{
public:
    ChartSeriesPainter(QPainter &painter, const Plot &plot, const ChartLayout &layout);

    // Every drawn series in the plot's kind.
    void paint();
    // The legend's sample of `series` in `swatch`.
    void paintSample(const PlotSeries &series, const QRectF &swatch);

private:
    // A bar or a point's marker: a box inside the plot's box, from x0 to x1, y0 to y1, z0 to z1.
    struct Box
    {
        double x0, x1, y0, y1, z0, z1;
        const PlotSeries *series;
    };

    void paintBars();
    void paintAreas();
    void paintLines();
    void paintPoints();
    void paintFastLines();
    void paintRibbons(const std::vector<const PlotSeries *> &order, bool areaTops);

    void paintBox(const Box &box, bool gradient);
    void fillFace(const QPolygonF &face, const QColor &color, Qt::BrushStyle pattern, const QBrush &solid);
    QBrush barGradient(const QColor &color, const QRectF &front) const;
    void strokeCased(const QPolygonF &line, const QColor &color);
    void strokeFast(const QPolygonF &line, const QColor &color);

    static bool isDrive(const PlotSeries &series);
    // The series from the last slot to the first, the drive's last: drawn in this order, the
    // drive, the series the charts are about, is in front of all.
    static std::vector<const PlotSeries *> inPaintingOrder(std::vector<const PlotSeries *> series);
    QPointF worldOf(const ChartPoint &point) const;
    double worldX(double horizontalValue) const { return m_layout.worldX(horizontalValue); }
    double worldY(double verticalValue) const { return m_layout.worldY(verticalValue); }
    QPointF at(double x, double y, double z) const { return m_layout.at(x, y, z); }
    double snap(double world) const { return m_layout.snap(world); }
    double px(double size) const { return m_layout.px(size); }

    QPainter &m_painter;
    const Plot &m_plot;
    const ChartLayout &m_layout;
    const ChartProjection &m_projection;
};

} // namespace wattmark
