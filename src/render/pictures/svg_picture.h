#pragma once
// The program's own pictures are SVG files in the resources; they are drawn at the size and pixel
// ratio they are shown at, so they stay sharp on any screen and printer.

#include <QByteArray>
#include <QHash>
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
// The same for a picture given as its SVG text.
QImage renderSvgPicture(const QByteArray &svg, const QSize &size, qreal devicePixelRatio = 1.0,
                        Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio, const QColor &background = Qt::transparent);

// The SVG text of the file at `path` with the words of its text elements replaced: `texts` maps
// an element's id to the text it shows instead (a picture's words in the user's language). An
// element whose id is not in `texts` keeps its words. Empty when the file cannot be read.
QByteArray svgWithTexts(const QString &path, const QHash<QString, QString> &texts);

} // namespace wattmark
