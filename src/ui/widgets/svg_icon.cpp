/*
 * Makes icons whose pictures are rendered from an SVG file at the size asked for, not scaled from
 * one bitmap. Each rendering goes into the application's pixmap cache under the path, the pixel
 * size and the icon mode, so icons of the same file share it. Modes other than Normal are derived
 * from the normal rendering through the style; the on/off state is never looked at.
 */
#include "ui/widgets/svg_icon.h"

#include "render/pictures/svg_picture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace wattmark {

namespace {

class SvgIconEngine final : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString &path)
        : m_path(path)
    { }

    QIconEngine *clone() const override { return new SvgIconEngine(m_path); }
    QString key() const override { return QStringLiteral("wattmark-svg"); }
    // Any size can be drawn, so the asked size is returned unchanged.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The rect is in points: at a ratio of 2 a 16x16 rect renders 32x32 pixels, which
        // drawPixmap shows in the rect.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize pixels(static_cast<int>(std::lround(rect.width() * scale)),
                           static_cast<int>(std::lround(rect.height() * scale)));
        painter->drawPixmap(rect, drawn(pixels, mode, scale));
    }

    // pixmap() assumes a ratio of 1, taking the size as device pixels.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override { return drawn(size, mode, 1.0); }

    // QIcon asks with the size in device pixels already.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return drawn(size, mode, scale);
    }

private:
    // The picture at `pixels` device pixels, for a screen of `scale` device pixels per point.
    QPixmap drawn(const QSize &pixels, QIcon::Mode mode, qreal scale) const
    {
        // An empty size gives a null pixmap, with nothing rendered or cached.
        if (pixels.isEmpty())
            return {};
        const QString cacheKey = QStringLiteral("wattmark-svg-icon:%1:%2x%3:%4")
                                     .arg(m_path)
                                     .arg(pixels.width())
                                     .arg(pixels.height())
                                     .arg(static_cast<int>(mode));
        QPixmap pixmap;
        if (!QPixmapCache::find(cacheKey, &pixmap)) {
            // Rendered at ratio 1 because `pixels` already counts device pixels.
            pixmap = QPixmap::fromImage(renderSvgPicture(m_path, pixels, 1.0, Qt::KeepAspectRatio, Qt::transparent));
            // Disabled and selected icons look as the style draws them for any other icon.
            if (!pixmap.isNull() && mode != QIcon::Normal) {
                QStyleOption option;
                option.palette = QApplication::palette();
                pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            }
            QPixmapCache::insert(cacheKey, pixmap);
        }
        // The ratio is set on the returned copy after the lookup, so one cache entry per pixel
        // size serves every ratio.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QString m_path;
};

} // namespace

QIcon svgIcon(const QString &path)
{
    return QIcon(new SvgIconEngine(path));
}

} // namespace wattmark
