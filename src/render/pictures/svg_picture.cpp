/*
 * Draws SVG pictures into images sized for their display and rewrites the words of their text
 * elements. Both renderSvgPicture overloads build a QSvgRenderer, from a file or from SVG text,
 * and share renderSvg. svgWithTexts produces SVG text that can be passed to the QByteArray
 * overload.
 */
#include "render/pictures/svg_picture.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace wattmark {

namespace {

QImage renderSvg(QSvgRenderer &renderer, const QSize &size, qreal devicePixelRatio, Qt::AspectRatioMode mode,
                 const QColor &background)
{
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // The image is allocated in device pixels but painted in logical coordinates once the ratio is
    // set.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Example: a 100 by 50 picture in a 200 by 200 image becomes 200 by 100 with KeepAspectRatio
    // and is placed at y 50. With KeepAspectRatioByExpanding it becomes 400 by 200 at x -100, and
    // the sides are clipped.
    const QSizeF picture = QSizeF(renderer.defaultSize()).scaled(QSizeF(size), mode);
    const QPointF origin((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2);
    renderer.render(&painter, QRectF(origin, picture));
    return image;
}

} // namespace

QImage renderSvgPicture(const QString &path, const QSize &size, qreal devicePixelRatio, Qt::AspectRatioMode mode,
                        const QColor &background)
{
    QSvgRenderer renderer(path);
    return renderSvg(renderer, size, devicePixelRatio, mode, background);
}

QImage renderSvgPicture(const QByteArray &svg, const QSize &size, qreal devicePixelRatio, Qt::AspectRatioMode mode,
                        const QColor &background)
{
    QSvgRenderer renderer(svg);
    return renderSvg(renderer, size, devicePixelRatio, mode, background);
}

QByteArray svgWithTexts(const QString &path, const QHash<QString, QString> &texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString svg = QString::fromUtf8(file.readAll());
    // Every key is applied to the whole text, so all elements sharing an id get the same words.
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        // <text id="ID" ...>words</text>: the words between the element's tags.
        const QRegularExpression element(QStringLiteral(R"((<text\b[^>]*\bid="%1"[^>]*>)[^<]*(</text>))")
                                             .arg(QRegularExpression::escape(text.key())));
        // The captured opening and closing tags are kept, and the value is HTML-escaped so that
        // its characters cannot form markup. Only an element whose content holds no other tag
        // matches, because the pattern allows no '<' between the tags.
        svg.replace(element, QStringLiteral("\\1") + text.value().toHtmlEscaped() + QStringLiteral("\\2"));
    }
    return svg.toUtf8();
}

} // namespace wattmark
