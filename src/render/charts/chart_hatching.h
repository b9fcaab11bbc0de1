#pragma once
// The hatch patterns of the bars and markers for black-and-white printers, drawn as lines of the
// chart's own scale: a pattern brush is laid out in device pixels by some paint engines, which
// makes it vanishingly fine on a printer or in a PDF.

#include <QColor>
#include <QLineF>
#include <QPolygonF>

#include <optional>

class QPainter;

namespace wattmark {

// The part of the line through `point` along `direction` that lies inside a convex polygon.
std::optional<QLineF> insideConvex(const QPolygonF &polygon, QPointF point, QPointF direction);

// Hatches the convex `face` with the lines of `pattern` in `color`, spaced for a chart whose
// sizes are `unit` times those of the reference chart. Patterns without lines are filled as Qt
// lays them out, scaled the same.
void hatchFace(QPainter &painter, const QPolygonF &face, Qt::BrushStyle pattern, const QColor &color, double unit);

} // namespace wattmark
