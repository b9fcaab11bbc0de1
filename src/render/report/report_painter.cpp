/*
 * Lays out and draws the filled report's pages. layoutReportPage turns the visible objects of one
 * page into PlacedReportObjects: the page number is put into texts, each text's font is stepped
 * down until it fits its place as measured on the given device, and pictures get their aspect-kept
 * area, while places stay in millimetres. paintReportPage lays out again for the painter's own
 * device and draws the objects in order, converting millimetres to that device's pixels.
 * reportPictureImage renders one picture into a white image, and paintReport passes
 * paintReportPage to paintReportPages for each page. Fitting depends on the device's logical
 * resolution, so one page can get different font sizes on two devices.
 */
#include "render/report/report_painter.h"

#include "render/charts/chart_painter.h"
#include "render/charts/tornado_painter.h"
#include "render/report/report_page_frame.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace wattmark {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double FrameLineWidth = 0.25; // millimetres
// Replaced in texts by the page number counted from 1.
const QString PageNumberField = QStringLiteral("[Page#]");

// The template object's font at `pointSize`.
QFont objectFont(const ReportTemplate &layout, const ReportTemplateObject &object, double pointSize)
{
    return reportFont(layout.fontFamily, pointSize, object.bold, object.underline);
}

// The text's size on `device` against its place (both in device pixels).
bool fits(const QFont &font, const QPaintDevice *device, const QString &text, const QSizeF &place, bool multiLine)
{
    // Measured on the device itself, so widths are in the same pixels as `place`, which callers
    // convert with that device's resolution.
    const QFontMetricsF metrics(font, device);
    if (!multiLine)
        return metrics.horizontalAdvance(text) <= place.width();
    // The near-unlimited height lets the wrapped text take as many lines as it needs; the width is
    // checked too, since the needed rectangle can come out wider than the one given.
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, place.width(), 1e9), Qt::TextWordWrap, text);
    return needed.height() <= place.height() && needed.width() <= place.width();
}

// The template's point size, or a smaller one (in steps of a quarter point) at which the text fits.
double fittedPointSize(const ReportTemplate &layout, const ReportTemplateObject &object, const QString &text,
                       const QPaintDevice *device, const QSizeF &place)
{
    double size = object.fontSize;
    // Empty text, or text that already fits, keeps the template's size.
    if (text.isEmpty() || fits(objectFont(layout, object, size), device, text, place, object.multiLine))
        return size;
    if (!object.multiLine) {
        // Text width grows in proportion to the size: one estimate, then a few checks.
        const QFontMetricsF metrics(objectFont(layout, object, size), device);
        // Rounded down to a quarter point: size 10, place 180 px, advance 250 px gives 7.2, then
        // 28.8 quarters floored to 28, so 7.0. A multi-line text skips this estimate and steps
        // down from the template's size.
        size = std::floor(size * place.width() / metrics.horizontalAdvance(text) * 4) / 4;
    }
    // Stops at the smallest size even if the text still does not fit; the caller elides
    // single-line texts in that case.
    while (size > SmallestFittedPointSize
           && !fits(objectFont(layout, object, size), device, text, place, object.multiLine))
        size -= 0.25;
    // Clamps an estimate that fell below the smallest size, in which case the loop never ran.
    return std::max(size, SmallestFittedPointSize);
}

// The area a picture of `size` takes in `place`: the whole place, or the largest area of the
// picture's proportions, aligned as the object says.
QRectF pictureArea(const QRectF &place, const QSizeF &size, const ReportTemplateObject &object)
{
    // A picture that fills its place, or one with no size, takes the whole place.
    if (!object.keepAspectRatio || size.isEmpty())
        return place;
    // Only the picture's proportions count: a 400 x 200 picture in a 100 x 100 mm place gets 100 x
    // 50 mm, and with vertical centring its top moves down by 25 mm.
    const QSizeF fitted = size.scaled(place.size(), Qt::KeepAspectRatio);
    QRectF area(place.topLeft(), fitted);
    // Left and top alignment leave the area at the place's top left corner.
    if (object.alignment & Qt::AlignHCenter)
        area.moveLeft(place.left() + (place.width() - fitted.width()) / 2);
    else if (object.alignment & Qt::AlignRight)
        area.moveRight(place.right());
    if (object.alignment & Qt::AlignVCenter)
        area.moveTop(place.top() + (place.height() - fitted.height()) / 2);
    else if (object.alignment & Qt::AlignBottom)
        area.moveBottom(place.bottom());
    return area;
}

// A chart or the tornado, laid out for paper in `place`.
void paintReportGraph(QPainter &painter, const QRectF &place, const ReportPicture &picture)
{
    // A chart wins over a tornado; a picture with neither draws nothing here.
    if (picture.chart)
        paintChartOnPaper(painter, place, picture.chart->model, picture.chart->view);
    else if (picture.tornado)
        paintTornado(painter, place, *picture.tornado, ChartMedium::Paper);
}

// Scales x and y separately, since a device's horizontal and vertical resolutions can differ.
QRectF toDevice(const QRectF &millimetres, double xScale, double yScale)
{
    return QRectF(millimetres.x() * xScale, millimetres.y() * yScale, millimetres.width() * xScale,
                  millimetres.height() * yScale);
}

} // namespace

QImage documentMetricsDevice()
{
    constexpr int DotsPerInch = 1200;
    QImage device(1, 1, QImage::Format_RGB32);
    // 1200 dots per inch over 0.0254 metres per inch is about 47244 dots per metre, which the
    // metrics turn back into a logical resolution of 1200.
    device.setDotsPerMeterX(std::lround(DotsPerInch / 0.0254));
    device.setDotsPerMeterY(std::lround(DotsPerInch / 0.0254));
    return device;
}

std::vector<PlacedReportObject> layoutReportPage(const FilledReport &report, int page, const QPaintDevice *device)
{
    std::vector<PlacedReportObject> placed;
    // A page outside the report gives an empty list.
    if (page < 0 || page >= report.pageCount())
        return placed;
    // Device pixels per millimetre: at 300 dpi, 300 / 25.4 is about 11.8.
    const double xScale = device->logicalDpiX() / MillimetresPerInch;
    const double yScale = device->logicalDpiY() / MillimetresPerInch;
    for (const FilledReportObject &object : report.pages[page]) {
        const ReportTemplateObject &layout = *object.layout;
        // Hidden objects are left out of the list altogether, so callers never see them.
        if (!object.content.visible)
            continue;
        PlacedReportObject item;
        item.kind = layout.kind;
        item.name = layout.name;
        item.place = layout.place;
        item.alignment = layout.alignment;
        item.multiLine = layout.multiLine;
        switch (layout.kind) {
        case ReportObjectKind::Text: {
            item.text = object.content.text;
            // The number goes in before the empty check and the fitting, so its width counts
            // towards the fit.
            item.text.replace(PageNumberField, QString::number(page + 1));
            if (item.text.isEmpty())
                continue;
            // The place in device pixels, the units `fits` measures in.
            const QSizeF place(layout.place.width() * xScale, layout.place.height() * yScale);
            item.font
                = objectFont(*report.layout, layout, fittedPointSize(*report.layout, layout, item.text, device, place));
            // What does not fit even at the smallest size ends in an ellipsis rather than being cut.
            if (!layout.multiLine && !fits(item.font, device, item.text, place, false))
                item.text = QFontMetricsF(item.font, device).elidedText(item.text, Qt::ElideRight, place.width());
            break;
        }
        case ReportObjectKind::Picture:
            // An object whose picture cannot be found is dropped from the page.
            item.picture = report.pictureOf(object);
            if (!item.picture)
                continue;
            // The filled content's picture path wins over the template's own picture.
            item.picturePath = object.content.picture.isEmpty() ? layout.picture : object.content.picture;
            // A chart is laid out for its place and takes all of it.
            if (!item.picture->isGraph())
                item.place = pictureArea(layout.place, item.picture->size, layout);
            break;
        case ReportObjectKind::Frame:
        case ReportObjectKind::Fill:
            break;
        }
        placed.push_back(std::move(item));
    }
    return placed;
}

void paintReportPage(QPainter &painter, const FilledReport &report, int page)
{
    // Laid out on the painter's own device, so texts are fitted with the metrics they are drawn
    // with.
    QPaintDevice *device = painter.device();
    const double xScale = device->logicalDpiX() / MillimetresPerInch;
    const double yScale = device->logicalDpiY() / MillimetresPerInch;
    // Saved and restored so the hints, font, pen and brush set below do not stay on the caller's
    // painter.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const PlacedReportObject &object : layoutReportPage(report, page, device)) {
        const QRectF place = toDevice(object.place, xScale, yScale);
        switch (object.kind) {
        case ReportObjectKind::Text: {
            painter.setFont(object.font);
            painter.setPen(Qt::black);
            // The template's alignment doubles as the text flags; multi-line texts add word
            // wrapping.
            int flags = static_cast<int>(object.alignment);
            if (object.multiLine)
                flags |= Qt::TextWordWrap;
            painter.drawText(place, flags, object.text);
            break;
        }
        case ReportObjectKind::Picture:
            // Non-graph pictures were already given their aspect-kept area in layout, so they are
            // drawn to fill it.
            if (object.picture->isGraph())
                paintReportGraph(painter, place, *object.picture);
            else if (object.picture->drawing)
                object.picture->drawing->render(&painter, place);
            else
                painter.drawImage(place, object.picture->image);
            break;
        case ReportObjectKind::Frame: {
            // The line width follows the horizontal scale: 0.25 mm at 300 dpi is about 2.95 px.
            const double line = FrameLineWidth * xScale;
            painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            // Inset by half the line width so the whole stroke lies inside the place.
            painter.drawRect(place.adjusted(line / 2, line / 2, -line / 2, -line / 2));
            break;
        }
        case ReportObjectKind::Fill:
            // Covers, in drawing order, whatever earlier objects drew under it.
            painter.fillRect(place, Qt::white);
            break;
        }
    }
    painter.restore();
}

QImage reportPictureImage(const ReportPicture &picture, const QSize &size)
{
    // White first, so transparent parts of a picture come out white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (picture.isGraph() && picture.size.width() > 0 && size.width() > 0) {
        // The chart as on the page: its own size is that of its place, at 96 dots per inch.
        const double dotsPerInch = ChartReferenceDpi * size.width() / picture.size.width();
        image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    }
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (picture.isGraph())
        paintReportGraph(painter, QRectF(QPointF(0, 0), size), picture);
    else if (picture.drawing)
        picture.drawing->render(&painter, QRectF(QPointF(0, 0), size));
    else
        painter.drawImage(QRectF(QPointF(0, 0), size), picture.image);
    // Ended before returning so all painting is finished in the image.
    painter.end();
    return image;
}

bool paintReport(QPagedPaintDevice &device, const FilledReport &report)
{
    // paintReportPages gets the page count and a callback that draws one page; its result is
    // passed on.
    return paintReportPages(device, report.pageCount(),
                            [&report](QPainter &painter, int page) { paintReportPage(painter, report, page); });
}

} // namespace wattmark
