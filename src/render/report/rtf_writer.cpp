#include "render/report/rtf_writer.h"

#include "render/report/report_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace wattmark {

namespace {

constexpr double TwipsPerMillimetre = 1440 / 25.4;
constexpr int PictureDotsPerInch = 200; // drawings are embedded as pictures of this resolution

QByteArray twips(double millimetres)
{
    return QByteArray::number(std::lround(millimetres * TwipsPerMillimetre));
}

// The paragraph that holds a text or a picture, framed at `place` on the page: a picture's frame
// has its exact height, a text's frame at least its height (so that a word processor whose line
// height is a little larger does not cut the text off).
QByteArray framedParagraph(const QRectF &place, bool exactHeight)
{
    return "\\pard\\plain\\phpg\\pvpg\\posx" + twips(place.x()) + "\\posy" + twips(place.y()) + "\\absw"
        + twips(place.width()) + (exactHeight ? "\\absh-" : "\\absh") + twips(place.height())
        + "\\nowrap\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\sb0\\sa0\\sl0";
}

QByteArray textObject(const PlacedReportObject &object, const QPaintDevice *metricsDevice)
{
    // A frame has no vertical alignment of its own: a one-line text is placed where it would stand
    // in its object.
    QRectF place = object.place;
    if (!object.multiLine) {
        const QFontMetricsF metrics(object.font, metricsDevice);
        const double lineHeight = metrics.height() * 25.4 / metricsDevice->logicalDpiY();
        if (object.alignment & Qt::AlignVCenter)
            place.setTop(place.top() + std::max(0.0, (place.height() - lineHeight) / 2));
        else if (object.alignment & Qt::AlignBottom)
            place.setTop(std::max(place.top(), place.bottom() - lineHeight));
    }
    QByteArray rtf = framedParagraph(place, false);
    rtf += object.alignment & Qt::AlignRight ? "\\qr" : object.alignment & Qt::AlignHCenter ? "\\qc" : "\\ql";
    // Font sizes are in half points; a fitted size is rounded down so that it still fits.
    rtf += "\\f0\\fs" + QByteArray::number(std::max(2, static_cast<int>(std::floor(object.font.pointSizeF() * 2))));
    if (object.font.bold())
        rtf += "\\b";
    if (object.font.underline())
        rtf += "\\ul";
    rtf += ' ' + rtfText(object.text) + "\\par\n";
    return rtf;
}

QByteArray pictureObject(const PlacedReportObject &object)
{
    const QSize pixels(std::max(1L, std::lround(object.place.width() / 25.4 * PictureDotsPerInch)),
                       std::max(1L, std::lround(object.place.height() / 25.4 * PictureDotsPerInch)));
    const QImage image = reportPictureImage(*object.picture, pixels);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray rtf = framedParagraph(object.place, true);
    rtf += "\\ql{\\pict\\pngblip\\picw" + QByteArray::number(pixels.width()) + "\\pich"
        + QByteArray::number(pixels.height()) + "\\picwgoal" + twips(object.place.width()) + "\\pichgoal"
        + twips(object.place.height()) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype start = 0; start < hex.size(); start += 128)
        rtf += hex.mid(start, 128) + '\n';
    rtf += "}\\par\n";
    return rtf;
}

QByteArray frameObject(const PlacedReportObject &object)
{
    // A rectangle drawn on the page, in front of nothing and behind the text.
    return "{\\shp{\\*\\shpinst\\shpleft" + twips(object.place.left()) + "\\shptop" + twips(object.place.top())
        + "\\shpright" + twips(object.place.right()) + "\\shpbottom" + twips(object.place.bottom())
        + "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1\\shpz0"
          "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn posrelh}{\\sv 1}}{\\sp{\\sn posrelv}{\\sv 1}}{\\sp{\\sn "
          "fFilled}{\\sv 0}}{\\sp{\\sn lineWidth}{\\sv 9525}}"
          "{\\sp{\\sn lineColor}{\\sv 0}}}}\n";
}

} // namespace

QByteArray rtfText(const QString &text)
{
    QByteArray rtf;
    rtf.reserve(text.size());
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(unit);
        } else if (unit == u'\n') {
            rtf += "\\line ";
        } else if (unit == u'\t') {
            rtf += "\\tab ";
        } else if (unit == u'\r') {
            continue;
        } else if (unit < 0x20) {
            continue;
        } else if (unit < 0x80) {
            rtf += static_cast<char>(unit);
        } else {
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(unit)) + '?';
        }
    }
    return rtf;
}

QByteArray writeReportRtf(const FilledReport &report, const QString &creator)
{
    const QImage metricsDevice = documentMetricsDevice();

    const QSizeF page = report.layout->pageSize;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    rtf += "{\\fonttbl{\\f0\\fswiss\\fcharset0 " + rtfText(report.layout->fontFamily) + "{\\*\\falt Arial};}}\n";
    rtf += "{\\colortbl;\\red0\\green0\\blue0;}\n";
    rtf += "{\\*\\generator " + rtfText(creator) + ";}\n";
    rtf += "{\\info{\\title " + rtfText(report.title) + "}{\\doccomm " + rtfText(creator) + "}}\n";
    rtf += "\\paperw" + twips(page.width()) + "\\paperh" + twips(page.height())
        + "\\margl0\\margr0\\margt0\\margb0\\viewkind1\n";
    rtf += "\\sectd\\pgwsxn" + twips(page.width()) + "\\pghsxn" + twips(page.height())
        + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\n";
    for (int number = 0; number < report.pageCount(); ++number) {
        const std::vector<PlacedReportObject> objects = layoutReportPage(report, number, &metricsDevice);
        // Each page starts with one small paragraph, after the page break, that anchors its rectangles.
        rtf += number > 0 ? "\\pard\\plain\\fs2\\page " : "\\pard\\plain\\fs2 ";
        for (const PlacedReportObject &object : objects)
            if (object.kind == ReportObjectKind::Frame)
                rtf += frameObject(object);
        rtf += "\\par\n";
        for (const PlacedReportObject &object : objects) {
            switch (object.kind) {
            case ReportObjectKind::Text:
                rtf += textObject(object, &metricsDevice);
                break;
            case ReportObjectKind::Picture:
                rtf += pictureObject(object);
                break;
            case ReportObjectKind::Frame:
            case ReportObjectKind::Fill: // white on white paper
                break;
            }
        }
    }
    rtf += "\\pard\\plain\\fs2\\par\n}\n";
    return rtf;
}

} // namespace wattmark
