#include "render/pictures/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace wattmark {

QImage renderSvgPicture(const QString &path, const QSize &size, qreal devicePixelRatio, Qt::AspectRatioMode mode,
                        const QColor &background)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF picture = QSizeF(renderer.defaultSize()).scaled(QSizeF(size), mode);
    const QPointF origin((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2);
    renderer.render(&painter, QRectF(origin, picture));
    return image;
}

} // namespace wattmark
