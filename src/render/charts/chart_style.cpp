/*
 * Picks a chart's scale and fonts from its size and medium, and sets up what a chart is drawn
 * into. chartStyleFor yields the unit that ChartStyle::px multiplies reference sizes by.
 * paintInReferencePixels and paintedChartImage each hand a caller's paint function a painter in 96
 * dpi reference pixels or logical pixels, so those sizes come out the same on any device.
 */
#include "render/charts/chart_style.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

constexpr double ReferenceWidth = 800;
constexpr double ReferenceHeight = 500;
constexpr double PointsPerInch = 72;
constexpr double PaperUnit = 0.9; // a little tighter than the reference chart: the report's graphs are small

QFont chartFont(double pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Rounded to whole pixels and kept at 1 or more, since setPixelSize takes an int.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

ChartStyle chartStyleFor(const QSizeF &size, ChartMedium medium)
{
    ChartStyle style;
    if (medium == ChartMedium::Paper) {
        // Whole pixels of 1/96 inch that are no smaller than the smallest size: 10 px, 7.5 pt.
        const double smallest = std::ceil(SmallestPaperPointSize * ChartReferenceDpi / PointsPerInch);
        style.unit = PaperUnit;
        style.titleFont = chartFont(smallest + 2, true);
        style.captionFont = chartFont(smallest, true);
        style.labelFont = chartFont(smallest);
        style.legendFont = chartFont(smallest);
        return style;
    }
    // The square root damps growth. A 1600 x 1000 chart gives sqrt(2) ≈ 1.41, so a 15 px title
    // becomes 21 px. A 400 x 250 chart gives 0.71, which is raised to 0.85.
    style.unit
        = std::clamp(std::sqrt(std::min(size.width() / ReferenceWidth, size.height() / ReferenceHeight)), 0.85, 2.0);
    style.titleFont = chartFont(style.px(15), true);
    style.captionFont = chartFont(style.px(12), true);
    style.labelFont = chartFont(style.px(11));
    style.legendFont = chartFont(style.px(11.5));
    return style;
}

void paintInReferencePixels(QPainter &painter, const QRectF &rect, const std::function<void(const QSizeF &)> &paint)
{
    // The negated tests also turn away NaN sizes.
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return;
    const QPaintDevice *device = painter.device();
    // At 192 logical dpi the scale is 2, so a rectangle 400 px wide reaches `paint` as 200
    // reference pixels.
    const double dpiScale = device && device->logicalDpiX() > 0 ? device->logicalDpiX() / ChartReferenceDpi : 1.0;
    painter.save();
    // Intersecting keeps any clip the caller already set.
    painter.setClipRect(rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.translate(rect.topLeft());
    painter.scale(dpiScale, dpiScale);
    paint(rect.size() / dpiScale);
    painter.restore();
}

QImage paintedChartImage(const QSize &size, qreal devicePixelRatio,
                         const std::function<void(QPainter &, const QRectF &)> &paint)
{
    if (size.isEmpty() || !(devicePixelRatio > 0))
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage's pixels are undefined until filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace wattmark
