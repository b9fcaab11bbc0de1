#include "render/charts/chart_series_painter.h"

#include "render/charts/chart_hatching.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

constexpr double BarWidthShare = 0.7; // of a category, for all bars of the category together
constexpr double BarDepthPerWidth = 1.5;
const QColor Black(0, 0, 0);

QColor mixed(const QColor &color, const QColor &with, double share)
{
    return QColor::fromRgbF(color.redF() * (1 - share) + with.redF() * share,
                            color.greenF() * (1 - share) + with.greenF() * share,
                            color.blueF() * (1 - share) + with.blueF() * share);
}

QColor outlineOf(const QColor &color)
{
    return mixed(color, Black, 0.55);
}

} // namespace

ChartSeriesPainter::ChartSeriesPainter(QPainter &painter, const Plot &plot, const ChartLayout &layout)
    : m_painter(painter)
    , m_plot(plot)
    , m_layout(layout)
    , m_projection(layout.projection)
{ }

void ChartSeriesPainter::paint()
{
    switch (m_plot.kind) {
    case ChartKind::Area:
        paintAreas();
        break;
    case ChartKind::Line:
        paintLines();
        break;
    case ChartKind::HorizontalBars:
    case ChartKind::VerticalBars:
        paintBars();
        break;
    case ChartKind::Points:
        paintPoints();
        break;
    case ChartKind::FastLines:
        paintFastLines();
        break;
    }
}

void ChartSeriesPainter::paintSample(const PlotSeries &series, const QRectF &swatch)
{
    switch (m_plot.kind) {
    case ChartKind::Line:
    case ChartKind::FastLines: {
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        const QLineF line(swatch.left(), swatch.center().y(), swatch.right(), swatch.center().y());
        if (m_plot.kind == ChartKind::Line)
            strokeCased(QPolygonF({line.p1(), line.p2()}), series.color);
        else
            strokeFast(QPolygonF({line.p1(), line.p2()}), series.color);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    case ChartKind::Points: {
        const double side = std::round(px(9));
        const QRectF marker(std::round(swatch.center().x() - side / 2) + 0.5,
                            std::round(swatch.center().y() - side / 2) + 0.5, side, side);
        fillFace(QPolygonF(marker), series.color, series.pattern, QBrush(series.color));
        break;
    }
    case ChartKind::HorizontalBars:
    case ChartKind::VerticalBars:
        fillFace(QPolygonF(swatch), series.color, series.pattern, barGradient(series.color, swatch));
        break;
    case ChartKind::Area:
        fillFace(QPolygonF(swatch), series.color, Qt::SolidPattern, QBrush(series.color));
        break;
    }
}

void ChartSeriesPainter::paintBars()
{
    const std::vector<const PlotSeries *> &drawn = m_layout.drawn;
    m_painter.setRenderHint(QPainter::Antialiasing, !m_projection.snapsToPixels() || m_projection.hasDepth());
    const bool horizontal = m_plot.kind == ChartKind::HorizontalBars;
    const PlotAxis &flowAxis = horizontal ? m_layout.vertical : m_layout.horizontal;
    const PlotAxis &valueAxis = horizontal ? m_layout.horizontal : m_layout.vertical;
    const double flowLength = horizontal ? m_projection.height() : m_projection.width();
    const double valueLength = horizontal ? m_projection.width() : m_projection.height();
    double spacing = 10;
    if (flowAxis.ticks.size() > 1)
        spacing = flowAxis.ticks[1] - flowAxis.ticks[0];
    const double category = flowAxis.map(flowAxis.minimum + spacing, flowLength);
    const double group = category * BarWidthShare;
    const double bar = group / static_cast<double>(std::max<size_t>(1, drawn.size()));
    // In 3-D a bar stands on the front plane, where the axis reads it, and is no deeper than
    // BarDepthPerWidth times its width: deeper, the tops and sides of the tall bars would bury
    // their narrow neighbours.
    const double barDepth = std::min(m_projection.depth(), snap(bar * BarDepthPerWidth));
    const double origin = valueAxis.map(std::clamp(0.0, valueAxis.minimum, valueAxis.maximum), valueLength);

    std::vector<Box> boxes;
    for (size_t index = 0; index < drawn.size(); ++index) {
        const PlotSeries *series = drawn[index];
        const double base = series->barsFromAxisMinimum ? 0.0 : origin;
        for (const ChartPoint &point : series->points) {
            const double centre = flowAxis.map(point.flow, flowLength);
            const double from = snap(centre - group / 2 + bar * static_cast<double>(index));
            const double to = snap(centre - group / 2 + bar * static_cast<double>(index + 1));
            const double level = snap(valueAxis.map(point.value, valueLength));
            Box box {};
            box.series = series;
            box.z0 = 0;
            box.z1 = barDepth;
            if (horizontal) {
                box.x0 = snap(base);
                box.x1 = level;
                box.y0 = from;
                box.y1 = std::max(from, to);
            } else {
                box.x0 = from;
                box.x1 = std::max(from, to);
                box.y0 = snap(base);
                box.y1 = level;
            }
            boxes.push_back(box);
        }
    }
    // Painter's order: the viewer looks from the front, above and to the right, so lower and
    // further left boxes are drawn first.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [horizontal](const Box &a, const Box &b) { return horizontal ? a.y0 < b.y0 : a.x0 < b.x0; });
    for (const Box &box : boxes)
        paintBox(box, true);
}

// A box with its seen faces: the front with `front` (or the pattern), the top and bottom lighter,
// the sides darker.
void ChartSeriesPainter::paintBox(const Box &box, bool gradient)
{
    const PlotSeries &series = *box.series;
    const double x0 = std::min(box.x0, box.x1), x1 = std::max(box.x0, box.x1);
    const double y0 = std::min(box.y0, box.y1), y1 = std::max(box.y0, box.y1);
    const double z0 = box.z0, z1 = box.z1;
    const QColor top = mixed(series.color, Qt::white, 0.3);
    const QColor side = mixed(series.color, Black, 0.3);
    const Qt::BrushStyle pattern = series.pattern;
    if (z1 > z0) {
        if (m_projection.faces({0, 1, 0}))
            fillFace(QPolygonF({at(x0, y1, z0), at(x1, y1, z0), at(x1, y1, z1), at(x0, y1, z1)}), top, pattern,
                     QBrush(top));
        if (m_projection.faces({0, -1, 0}) && y1 > y0)
            fillFace(QPolygonF({at(x0, y0, z0), at(x1, y0, z0), at(x1, y0, z1), at(x0, y0, z1)}), top, pattern,
                     QBrush(top));
        if (m_projection.faces({1, 0, 0}))
            fillFace(QPolygonF({at(x1, y0, z0), at(x1, y1, z0), at(x1, y1, z1), at(x1, y0, z1)}), side, pattern,
                     QBrush(side));
        if (m_projection.faces({-1, 0, 0}))
            fillFace(QPolygonF({at(x0, y0, z0), at(x0, y1, z0), at(x0, y1, z1), at(x0, y0, z1)}), side, pattern,
                     QBrush(side));
    }
    if (x1 > x0 && y1 > y0) {
        const QPolygonF front({at(x0, y0, z0), at(x1, y0, z0), at(x1, y1, z0), at(x0, y1, z0)});
        const QBrush fill = gradient ? barGradient(series.color, front.boundingRect()) : QBrush(series.color);
        fillFace(front, series.color, series.pattern, fill);
    }
}

void ChartSeriesPainter::paintAreas()
{
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    // The larger areas behind, so that each stays in sight; the drive in front of all.
    auto size = [](const PlotSeries *series) {
        double sum = 0;
        for (const ChartPoint &point : series->points)
            sum += point.value;
        return sum;
    };
    std::vector<const PlotSeries *> order = inPaintingOrder(m_layout.drawn);
    std::stable_sort(order.begin(), order.end(), [&](const PlotSeries *a, const PlotSeries *b) {
        if (isDrive(*a) != isDrive(*b))
            return isDrive(*b);
        return size(a) > size(b);
    });
    const double base = worldY(std::clamp(0.0, m_layout.vertical.minimum, m_layout.vertical.maximum));
    // Every area takes the box's whole depth, its front on the front plane as in the flat chart:
    // the front edge reads against the axis, the back edge against the grid on the back wall. The
    // tops and the right ends first; the fronts over them, as the flat chart draws its areas.
    if (m_projection.hasDepth()) {
        paintRibbons(order, true);
        const double depth = m_projection.depth();
        for (const PlotSeries *series : order) {
            const QPointF last = worldOf(series->points.back());
            if (!m_projection.faces({1, 0, 0}) || last.y() == base)
                continue;
            const QColor side = mixed(series->color, Black, 0.3);
            fillFace(QPolygonF({at(last.x(), base, 0), at(last.x(), last.y(), 0), at(last.x(), last.y(), depth),
                                at(last.x(), base, depth)}),
                     side, Qt::SolidPattern, QBrush(side));
        }
    }
    // The fronts, and over them their upper edges again, where they cover each other: first the
    // other series', then the drive's, so that nothing is drawn over the drive.
    const auto drive = std::find_if(order.begin(), order.end(), [](const PlotSeries *each) { return isDrive(*each); });
    for (const auto &[from, to] : {std::pair(order.begin(), drive), std::pair(drive, order.end())}) {
        for (auto series = from; series != to; ++series) {
            QPolygonF front;
            front << at(worldX((*series)->points.front().flow), base, 0);
            for (const ChartPoint &point : (*series)->points)
                front << at(worldX(point.flow), worldY(point.value), 0);
            front << at(worldX((*series)->points.back().flow), base, 0);
            fillFace(front, (*series)->color, Qt::SolidPattern, QBrush((*series)->color));
        }
        for (auto series = from; series != to; ++series) {
            QPolygonF edge;
            for (const ChartPoint &point : (*series)->points)
                edge << at(worldX(point.flow), worldY(point.value), 0);
            m_painter.setPen(QPen(outlineOf((*series)->color), 1.5));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawPolyline(edge);
        }
    }
}

void ChartSeriesPainter::paintLines()
{
    const std::vector<const PlotSeries *> order = inPaintingOrder(m_layout.drawn);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    if (!m_projection.hasDepth()) {
        for (const PlotSeries *series : order) {
            QPolygonF line;
            for (const ChartPoint &point : series->points)
                line << at(worldX(point.flow), worldY(point.value), 0);
            strokeCased(line, series->color);
        }
        return;
    }
    // Ribbons through the box's whole depth: the front edge reads against the axis, the back edge
    // against the grid.
    paintRibbons(order, false);
}

// The ribbons of `order` from the front plane to the back wall, one piece per pair of points. The
// viewer looks from the right (or straight on) and from above: of two pieces that overlap on the
// page, the one further right is nearer, and of two over the same flows, the higher. The pieces
// are drawn in that order, the drive's last of all on lines (the tops of areas lie behind every
// front anyway). Seen from below a ribbon is darker; the tops of areas are lighter.
void ChartSeriesPainter::paintRibbons(const std::vector<const PlotSeries *> &order, bool areaTops)
{
    struct Piece
    {
        QPointF a, b;
        const PlotSeries *series;
        bool inFront;
    };
    std::vector<Piece> pieces;
    for (const PlotSeries *series : order)
        for (size_t i = 0; i + 1 < series->points.size(); ++i)
            pieces.push_back(
                {worldOf(series->points[i]), worldOf(series->points[i + 1]), series, !areaTops && isDrive(*series)});
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &p, const Piece &q) {
        if (p.inFront != q.inFront)
            return q.inFront;
        if (p.a.x() != q.a.x())
            return p.a.x() < q.a.x();
        return p.a.y() + p.b.y() < q.a.y() + q.b.y();
    });
    const double depth = m_projection.depth();
    for (const Piece &piece : pieces) {
        const QPointF a = piece.a, b = piece.b;
        const bool seen = m_projection.faces({a.y() - b.y(), b.x() - a.x(), 0});
        if (areaTops && !seen)
            continue;
        const QColor &color = piece.series->color;
        const QColor face = areaTops ? mixed(color, Qt::white, 0.3) : seen ? color : mixed(color, Black, 0.35);
        fillFace(
            QPolygonF({at(a.x(), a.y(), 0), at(b.x(), b.y(), 0), at(b.x(), b.y(), depth), at(a.x(), a.y(), depth)}),
            face, Qt::SolidPattern, QBrush(face));
    }
}

// In 3-D the markers stand with their fronts on the front plane, where the axis reads them.
void ChartSeriesPainter::paintPoints()
{
    m_painter.setRenderHint(QPainter::Antialiasing, !m_projection.snapsToPixels() || m_projection.hasDepth());
    const double side = std::max(3.0, std::round(px(9)));
    const double half = side / 2 * m_projection.worldPerPixel();
    const double thickness = std::min(2 * half, m_projection.depth());
    for (const PlotSeries *drawn : inPaintingOrder(m_layout.drawn)) {
        const PlotSeries &series = *drawn;
        for (const ChartPoint &point : series.points) {
            const QPointF centre = worldOf(point);
            const double x = snap(centre.x() - half), y = snap(centre.y() - half);
            Box box {x, x + 2 * half, y, y + 2 * half, 0, thickness, &series};
            paintBox(box, false);
        }
    }
}

// Plain strokes on the front plane, where the axis reads them.
void ChartSeriesPainter::paintFastLines()
{
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PlotSeries *series : inPaintingOrder(m_layout.drawn)) {
        QPolygonF line;
        for (const ChartPoint &point : series->points)
            line << at(worldX(point.flow), worldY(point.value), 0);
        strokeFast(line, series->color);
    }
}

// The pattern over a light tint of the colour, or `solid` (a colour or a gradient); then the
// outline.
void ChartSeriesPainter::fillFace(const QPolygonF &face, const QColor &color, Qt::BrushStyle pattern,
                                  const QBrush &solid)
{
    m_painter.setPen(Qt::NoPen);
    if (pattern == Qt::SolidPattern) {
        m_painter.setBrush(solid);
        m_painter.drawPolygon(face);
    } else {
        m_painter.setBrush(mixed(color, Qt::white, 0.8));
        m_painter.drawPolygon(face);
        hatchFace(m_painter, face, pattern, mixed(color, Black, 0.5), m_layout.style.unit);
    }
    m_painter.setPen(QPen(outlineOf(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolygon(face);
}

void ChartSeriesPainter::strokeCased(const QPolygonF &line, const QColor &color)
{
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(outlineOf(color), px(2) + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPolyline(line);
    m_painter.setPen(QPen(color, px(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPolyline(line);
}

void ChartSeriesPainter::strokeFast(const QPolygonF &line, const QColor &color)
{
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPolyline(line);
}

QBrush ChartSeriesPainter::barGradient(const QColor &color, const QRectF &front) const
{
    QLinearGradient gradient;
    if (m_plot.kind == ChartKind::HorizontalBars) {
        gradient.setStart(front.left(), 0);
        gradient.setFinalStop(front.right(), 0);
        gradient.setColorAt(0, mixed(color, Qt::white, 0.55));
        gradient.setColorAt(1, color);
    } else {
        gradient.setStart(0, front.top());
        gradient.setFinalStop(0, front.bottom());
        gradient.setColorAt(0, color);
        gradient.setColorAt(1, mixed(color, Qt::white, 0.55));
    }
    return QBrush(gradient);
}

bool ChartSeriesPainter::isDrive(const PlotSeries &series)
{
    return series.slot == DriveSlot;
}

std::vector<const PlotSeries *> ChartSeriesPainter::inPaintingOrder(std::vector<const PlotSeries *> series)
{
    std::reverse(series.begin(), series.end());
    std::stable_partition(series.begin(), series.end(), [](const PlotSeries *each) { return !isDrive(*each); });
    return series;
}

QPointF ChartSeriesPainter::worldOf(const ChartPoint &point) const
{
    return {worldX(point.flow), worldY(point.value)};
}

} // namespace wattmark
