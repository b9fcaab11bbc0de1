#pragma once
// The program's own pictures are SVG files in the resources; they are drawn at the size and pixel
// ratio they are shown at, so they stay sharp on any screen and printer.

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace wattmark {

// The picture drawn into a transparent image of `size` logical pixels; a null image when the
// file is missing or not a valid SVG.
QImage renderSvgPicture(const QString &path, const QSize &size, qreal devicePixelRatio = 1.0);

// The picture drawn into `target` of an open painter; false when it could not be drawn.
bool paintSvgPicture(QPainter &painter, const QString &path, const QRectF &target);

} // namespace wattmark
