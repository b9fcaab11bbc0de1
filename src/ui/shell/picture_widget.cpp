/*
 * Draws an SVG file scaled to cover the widget. It renders into a cached image at device
 * resolution and repaints from that image. The SVG is read again only when the widget's pixel size
 * changes or a new path is set.
 */
#include "shell/picture_widget.h"

#include <QPainter>
#include <QSvgRenderer>

namespace wattmark {

PictureWidget::PictureWidget(QWidget *parent)
    : QWidget(parent)
{
    // The cached image always covers the whole widget, and is plain white when the SVG cannot be
    // loaded.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::setPicture(const QString &path)
{
    m_path = path;
    // Emptying the cache makes the next paint render the new file.
    m_cache = QImage();
    update();
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_cache.size() != pixels) {
        m_cache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::white);
        QSvgRenderer renderer(m_path);
        if (renderer.isValid()) {
            QPainter painter(&m_cache);
            painter.setRenderHint(QPainter::Antialiasing);
            // For example, a 200x100 picture in a 300x300 widget scales to 600x300, and the origin
            // becomes (-150, 0), so 150 pixels are cut from each side.
            const QSizeF picture = renderer.defaultSize().scaled(size(), Qt::KeepAspectRatioByExpanding);
            const QPointF origin((width() - picture.width()) / 2, (height() - picture.height()) / 2);
            renderer.render(&painter, QRectF(origin, picture));
        }
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_cache);
}

} // namespace wattmark
