/*
 * Turns a filled report into one HTML string: a style sheet sized to the layout's page, then for
 * each page a positioned div holding the objects that layoutReportPage places on it. Text objects
 * become flex divs whose alignment maps onto justify-content and align-items. Pictures become img
 * elements with base64 data URIs, frames become bordered empty divs, and fills are skipped. The
 * report's texts (creator, title, object texts and names) pass through htmlEscaped before they
 * enter markup or an attribute. Positions and sizes go out in millimetres through the same mm
 * helper for the page and for each object.
 */
#include "render/report/html_writer.h"

#include "core/numbers/number_format.h"
#include "render/report/report_graphs.h"
#include "render/report/report_painter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cmath>

namespace wattmark {

namespace {

// C0 (tab and line feed included), DEL and C1.
bool isControlCharacter(char16_t unit)
{
    // Covers 0x00 to 0x1F and 0x7F to 0x9F: for example U+0009 (tab) and U+0085 count, U+00A0
    // (no-break space) does not.
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

QString mm(double value)
{
    return FormatPlainNumber(2, value) + QStringLiteral("mm");
}

// The style sheet's ".page > *" rule makes every object absolute, so left and top count from the
// page div's top left corner.
QString placeStyle(const QRectF &place)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(mm(place.x()), mm(place.y()), mm(place.width()), mm(place.height()));
}

QString textObject(const PlacedReportObject &object)
{
    const Qt::Alignment alignment = object.alignment;
    QString style = placeStyle(object.place);
    // Two decimals ('f', 2), so a 9.5 point font goes out as 9.50pt.
    style += QStringLiteral(";font-size:%1pt").arg(object.font.pointSizeF(), 0, 'f', 2);
    if (object.font.bold())
        style += QStringLiteral(";font-weight:bold");
    if (object.font.underline())
        style += QStringLiteral(";text-decoration:underline");
    // Right is tested before centre; AlignLeft, AlignJustify or no horizontal flag fall to the
    // start. Since .t makes the div a flex box, justify-content places the span and text-align
    // places the lines inside it.
    style += alignment & Qt::AlignRight ? QStringLiteral(";justify-content:flex-end;text-align:right")
        : alignment & Qt::AlignHCenter  ? QStringLiteral(";justify-content:center;text-align:center")
                                        : QStringLiteral(";justify-content:flex-start;text-align:left");
    // Vertical alignment follows the same rule: bottom before centre, with top or no vertical flag
    // going to the start through align-items.
    style += alignment & Qt::AlignBottom ? QStringLiteral(";align-items:flex-end")
        : alignment & Qt::AlignVCenter   ? QStringLiteral(";align-items:center")
                                         : QStringLiteral(";align-items:flex-start");
    // Multi-line objects add class m, whose rules wrap the text and stretch the span to full
    // width. Single-line ones keep white-space: pre and are clipped by overflow: hidden.
    return QStringLiteral("<div class=\"%1\" style=\"%2\"><span>%3</span></div>\n")
        .arg(object.multiLine ? QStringLiteral("t m") : QStringLiteral("t"), style, htmlEscaped(object.text));
}

QString pictureObject(const PlacedReportObject &object)
{
    // A graph goes in as an SVG drawing of its chart, a drawing as it is; any other picture as PNG.
    QByteArray data;
    QString type;
    if (object.picture->chart) {
        data = reportChartSvg(*object.picture->chart, object.picture->size.toSize());
        type = QStringLiteral("image/svg+xml");
    } else if (object.picture->tornado) {
        data = reportTornadoSvg(*object.picture->tornado, object.picture->size.toSize());
        type = QStringLiteral("image/svg+xml");
    } else if (object.picture->drawing) {
        // The drawing's SVG is taken byte for byte from picturePath; a file that cannot be opened
        // leaves data empty for the PNG step below.
        QFile file(object.picturePath);
        if (file.open(QIODevice::ReadOnly)) {
            data = file.readAll();
            type = QStringLiteral("image/svg+xml");
        }
    }
    // Every case that leaves data empty ends here: a drawing whose file failed or read empty, and
    // any picture that is neither chart, tornado nor drawing.
    if (data.isEmpty()) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // A drawing is rendered at twice its size, so a 300 x 200 picture becomes 600 x 400
        // pixels, while the img is still sized by the object's place.
        const QImage image = object.picture->drawing
            ? reportPictureImage(*object.picture, object.picture->size.toSize() * 2)
            : object.picture->image;
        image.save(&buffer, "PNG");
        type = QStringLiteral("image/png");
    }
    // The picture's place comes from its style like every other object, and alt carries the
    // escaped object name.
    return QStringLiteral("<img src=\"data:%1;base64,%2\" alt=\"%3\" style=\"%4\" />\n")
        .arg(type, QString::fromLatin1(data.toBase64()), htmlEscaped(object.name), placeStyle(object.place));
}

// %1 and %2 take the page width and height in mm and %3 the layout's font family. The same two
// sizes set the print @page, so each page div prints onto one sheet, with break-after starting the
// next.
const char *const StyleSheet = R"(body { margin: 0; background: #8a8f94; }
.page { position: relative; width: %1; height: %2; margin: 8mm auto; background: #fff; overflow: hidden;
        box-shadow: 0 1mm 4mm rgba(0, 0, 0, 0.35); }
.page > * { position: absolute; box-sizing: border-box; margin: 0; }
.t { display: flex; overflow: hidden; white-space: pre; color: #000; line-height: 1.15;
     font-family: "%3", Arial, Helvetica, sans-serif; }
.t.m { white-space: pre-wrap; }
.t.m span { width: 100%; }
.f { border: 0.25mm solid #000; }
@media print {
  @page { size: %1 %2; margin: 0; }
  body { background: none; }
  .page { margin: 0; box-shadow: none; break-after: page; }
}
)";

} // namespace

// Works one UTF-16 unit at a time, reserving the input's length as a lower bound since references
// only add units. Surrogate halves pass through unchanged because they lie outside the control
// ranges.
QString htmlEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        case u'\'':
            escaped += QStringLiteral("&#39;");
            break;
        case u'\t':
        case u'\n':
            escaped += character; // the text's style keeps them, as the RTF writer's \tab and \line do
            break;
        default:
            // Other control characters (ESC, BEL, NUL, CR, DEL, C1) are dropped, as the RTF writer drops
            // them: they have no place in an HTML text, and an XML reader refuses the document.
            if (!isControlCharacter(character.unicode()))
                escaped += character;
        }
    }
    return escaped;
}

// One metrics device serves the layout of every page, so all text is measured against the same
// device.
QByteArray writeReportHtml(const FilledReport &report, const QString &creator)
{
    const QImage metricsDevice = documentMetricsDevice();

    const QSizeF page = report.layout->pageSize;
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n");
    html += QStringLiteral("<meta name=\"generator\" content=\"%1\" />\n").arg(htmlEscaped(creator));
    html += QStringLiteral("<title>%1</title>\n").arg(htmlEscaped(report.title));
    html += QStringLiteral("<style>\n")
        + QString::fromLatin1(StyleSheet).arg(mm(page.width()), mm(page.height()), report.layout->fontFamily)
        + QStringLiteral("</style>\n</head>\n<body>\n");
    // Ids count from 1, so page 0 becomes "page1".
    for (int number = 0; number < report.pageCount(); ++number) {
        html += QStringLiteral("<div class=\"page\" id=\"page%1\">\n").arg(number + 1);
        for (const PlacedReportObject &object : layoutReportPage(report, number, &metricsDevice)) {
            switch (object.kind) {
            case ReportObjectKind::Text:
                html += textObject(object);
                break;
            case ReportObjectKind::Picture:
                html += pictureObject(object);
                break;
            case ReportObjectKind::Frame:
                html += QStringLiteral("<div class=\"f\" style=\"%1\"></div>\n").arg(placeStyle(object.place));
                break;
            case ReportObjectKind::Fill:
                break; // white on a white page
            }
        }
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    // The meta tag declares utf-8, matching this encoding of the whole string.
    return html.toUtf8();
}

} // namespace wattmark
