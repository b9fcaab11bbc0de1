/*
 * Paints an SVG picture scaled to cover the widget, kept as an image at the widget's size in
 * device pixels. The image is rendered again only after the size or the pixel ratio changes, or
 * after setPicture clears it.
 */
#include "ui/widgets/picture_widget.h"

#include "render/pictures/svg_picture.h"

#include <QPainter>

namespace wattmark {

PictureWidget::PictureWidget(QWidget *parent)
    : QWidget(parent)
{
    // Every paint draws an image of the widget's full size, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::setPicture(const QString &path)
{
    setPicture(path, {});
}

void PictureWidget::setPicture(const QString &path, const QHash<QString, QString> &texts)
{
    m_path = path;
    m_texts = texts;
    m_svg = texts.isEmpty() ? QByteArray() : svgWithTexts(path, texts);
    m_cache = QImage();
    update();
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.size() != size() * ratio) {
        m_cache = m_svg.isEmpty() ? renderSvgPicture(m_path, size(), ratio, Qt::KeepAspectRatioByExpanding, Qt::white)
                                  : renderSvgPicture(m_svg, size(), ratio, Qt::KeepAspectRatioByExpanding, Qt::white);
        // A picture that cannot be rendered paints plain white instead.
        if (m_cache.isNull()) {
            m_cache = QImage(size() * ratio, QImage::Format_RGB32);
            m_cache.setDevicePixelRatio(ratio);
            m_cache.fill(Qt::white);
        }
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_cache);
}

} // namespace wattmark
