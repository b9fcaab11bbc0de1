/*
 * Hatches convex faces with straight lines cut to each face by geometry. hatchFace works out which
 * line families the brush style has and steps each family across the face's bounding box on
 * multiples of the spacing. For each line it asks insideConvex for the part that lies inside the
 * face. Styles with no lines are filled with a Qt pattern brush scaled by `unit`. After hatching,
 * the painter keeps the 1-pixel pen and has no brush.
 */
#include "render/charts/chart_hatching.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wattmark {

// Solves point + t·direction = a + s·edge for each edge with 2-D cross products, skipping edges
// parallel to the line. Each hit with s in [0, 1] bounds t, and the smallest and largest t are the
// ends of the chord. A line that only grazes a vertex gives a chord shorter than 1e-9 and yields
// none.
std::optional<QLineF> insideConvex(const QPolygonF &polygon, QPointF point, QPointF direction)
{
    auto cross = [](QPointF a, QPointF b) {
        return a.x() * b.y() - a.y() * b.x();
    };
    double low = 0, high = 0;
    bool found = false;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF edge = polygon[(i + 1) % polygon.size()] - a;
        const double denominator = cross(direction, edge);
        if (std::abs(denominator) < 1e-12)
            continue;
        const double along = cross(a - point, edge) / denominator;
        const double onEdge = cross(a - point, direction) / denominator;
        if (onEdge < 0 || onEdge > 1)
            continue;
        low = found ? std::min(low, along) : along;
        high = found ? std::max(high, along) : along;
        found = true;
    }
    if (!found || high - low < 1e-9)
        return std::nullopt;
    return QLineF(point + direction * low, point + direction * high);
}

void hatchFace(QPainter &painter, const QPolygonF &face, Qt::BrushStyle pattern, const QColor &color, double unit)
{
    const bool horizontal = pattern == Qt::HorPattern || pattern == Qt::CrossPattern;
    const bool vertical = pattern == Qt::VerPattern || pattern == Qt::CrossPattern;
    const bool rising = pattern == Qt::BDiagPattern || pattern == Qt::DiagCrossPattern;
    const bool falling = pattern == Qt::FDiagPattern || pattern == Qt::DiagCrossPattern;
    if (!horizontal && !vertical && !rising && !falling) {
        QBrush brush(color, pattern); // the dense patterns: as Qt lays them out
        brush.setTransform(QTransform::fromScale(unit, unit));
        painter.setBrush(brush);
        painter.drawPolygon(face);
        return;
    }
    const QRectF bounds = face.boundingRect();
    // Six pixels at unit 1, never closer than 3: at unit 0.4, round(2.4) is 2, so the spacing
    // becomes 3.
    const double spacing = std::max(3.0, std::round(6 * unit));
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // Each line cut to the face by geometry, not by clipping, which not every paint engine keeps
    // (an SVG drops it). On multiples of the spacing, so neighbouring faces continue each other's
    // lines.
    auto draw = [&](QPointF point, QPointF direction) {
        if (const std::optional<QLineF> line = insideConvex(face, point, direction))
            painter.drawLine(*line);
    };
    // Rounds down to a multiple of the step, so the same lines run through every face: with top 13
    // and spacing 6, the first line is at 12.
    auto first = [](double from, double step) {
        return std::floor(from / step) * step;
    };
    if (horizontal)
        for (double y = first(bounds.top(), spacing); y <= bounds.bottom(); y += spacing)
            draw({0, y + 0.5}, {1, 0});
    if (vertical)
        for (double x = first(bounds.left(), spacing); x <= bounds.right(); x += spacing)
            draw({x + 0.5, 0}, {0, 1});
    // Neighbouring lines x ± y = c lie Δc/√2 apart, so stepping c by spacing·√2 keeps the
    // diagonals as far apart as the straight lines.
    const double diagonal = spacing * std::numbers::sqrt2;
    if (rising) // x + y = c, up to the right
        for (double c = first(bounds.left() + bounds.top(), diagonal); c <= bounds.right() + bounds.bottom();
             c += diagonal)
            draw({c, 0}, {1, -1});
    if (falling) // x - y = c, down to the right
        for (double c = first(bounds.left() - bounds.bottom(), diagonal); c <= bounds.right() - bounds.top();
             c += diagonal)
            draw({c, 0}, {1, 1});
}

} // namespace wattmark
