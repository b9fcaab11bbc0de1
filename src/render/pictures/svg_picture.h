#pragma once
// The program's own pictures are SVG files in the resources; they are drawn at the size and pixel
// ratio they are shown at, so they stay sharp on any screen and printer.

#include <QImage>
#include <QSize>
#include <QString>

namespace wattmark {

// The picture drawn into an image of `size` logical pixels over `background`. IgnoreAspectRatio
// stretches it; KeepAspectRatioByExpanding keeps its proportions, centres it and cuts what goes
// beyond the image; KeepAspectRatio fits it whole. A null image when the file is missing or not a
// valid SVG.
QImage renderSvgPicture(const QString &path, const QSize &size, qreal devicePixelRatio = 1.0,
                        Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio, const QColor &background = Qt::transparent);

} // namespace wattmark
