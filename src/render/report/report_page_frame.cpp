/*
 * Holds the page geometry and drawing shared by the reports. It maps sheets from millimetres to
 * named page sizes and sizes fonts for a painter drawing in points. It lays out the letterhead at
 * fixed point offsets from the margin and runs the page loop that drives a paged device.
 * writeReportPagesPdf sets up a PDF writer over a memory buffer from the frame. paintReportPages
 * then begins one painter, opens a new page before each page after the first, and calls the
 * caller's paint function for each page.
 */
#include "render/report/report_page_frame.h"

#include "render/report/report_template.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace wattmark {

namespace {

// The letterhead's places, in points.
const QSizeF LogoBox(120, 42);
constexpr double LogoGap = 12;
constexpr double TitleHeight = 22;
constexpr double SubtitleHeight = 20;
constexpr double CompanyHeight = 48;
constexpr double PageNumberHeight = 14;
// Offsets count down from the top margin: the rule lies 52 points below it and the content starts
// 8 points lower, at margin + 60.
constexpr double RuleTop = 52;
constexpr double ContentTop = 60;

} // namespace

QSizeF ReportPageFrame::pagePoints() const
{
    // QPageSize gives the upright size, and landscape swaps the sides: A4's 595 x 842 points
    // becomes 842 x 595.
    const QSizeF upright = sheet.size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? upright.transposed() : upright;
}

QPageSize reportSheet(const QSizeF &millimetres)
{
    // A size equal to the A4 or Letter sheet becomes the named size; any other size becomes a
    // custom size in millimetres.
    if (millimetres == paperSheetSize(PaperSize::A4))
        return QPageSize(QPageSize::A4);
    if (millimetres == paperSheetSize(PaperSize::Letter))
        return QPageSize(QPageSize::Letter);
    return QPageSize(millimetres, QPageSize::Millimeter);
}

QPageSize reportSheet(PaperSize paper)
{
    return reportSheet(paperSheetSize(paper));
}

QString reportFontFamily()
{
    return ReportTemplate::standard().fontFamily;
}

QFont reportFont(const QString &family, double points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    font.setKerning(true);
    return font;
}

QFont reportPointFont(const QPaintDevice *device, double points, bool bold)
{
    // The painter draws in points, but the font's point size is read at the device's logical dpi;
    // scaling by 72 / dpi cancels that. On a 1200 dpi PDF writer, 16 points becomes 0.96.
    return reportFont(reportFontFamily(), points * 72 / device->logicalDpiY(), bold);
}

double paintLetterhead(QPainter &painter, const ReportPageFrame &frame, const ReportLetterhead &letterhead)
{
    const QSizeF page = frame.pagePoints();
    const double margin = frame.margin;
    double left = margin;
    if (!letterhead.logoFile.isEmpty()) {
        QImageReader reader(letterhead.logoFile);
        const QImage logo = reader.read();
        if (!logo.isNull()) {
            // The logo is fitted into 120 x 42 with its proportions kept: a 600 x 100 logo becomes
            // 120 x 20 and moves the title to margin + 132.
            const QSizeF size = QSizeF(logo.size()).scaled(LogoBox, Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(margin, margin), size), logo);
            left += size.width() + LogoGap;
        }
    }
    painter.setPen(Qt::black);
    painter.setFont(reportPointFont(painter.device(), 16, true));
    painter.drawText(QRectF(left, margin, page.width() / 2, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     letterhead.title);
    painter.setFont(reportPointFont(painter.device(), 8));
    // The subtitle is elided to half the page width in the 8-point font's metrics, the same width
    // as its rectangle.
    painter.drawText(QRectF(left, margin + TitleHeight, page.width() / 2, SubtitleHeight), Qt::AlignLeft | Qt::AlignTop,
                     painter.fontMetrics().elidedText(letterhead.subtitle, Qt::ElideMiddle, int(page.width() / 2)));
    painter.drawText(QRectF(page.width() / 2, margin, page.width() / 2 - margin, CompanyHeight),
                     Qt::AlignRight | Qt::AlignTop, letterhead.company);
    // The page number's rectangle starts at the bottom margin line, so it sits inside the margin
    // band.
    painter.drawText(QRectF(margin, page.height() - margin, page.width() - 2 * margin, PageNumberHeight),
                     Qt::AlignRight, letterhead.pageNumber);
    painter.drawLine(QPointF(margin, margin + RuleTop), QPointF(page.width() - margin, margin + RuleTop));
    return margin + ContentTop;
}

bool paintReportPages(QPagedPaintDevice &device, int pageCount,
                      const std::function<void(QPainter &, int page)> &paintPage)
{
    QPainter painter;
    // A device that cannot be begun gives false with no page drawn.
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < pageCount; ++page) {
        // A new page is opened only between pages, since the device starts on its first page; a
        // failing newPage stops with false.
        if (page > 0 && !device.newPage())
            return false;
        paintPage(painter, page);
    }
    return painter.end();
}

QByteArray writeReportPagesPdf(const ReportPageFrame &frame, int pageCount,
                               const std::function<void(QPainter &, int page)> &paintPage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(frame.pdfDotsPerInch);
    pdf.setPageLayout(QPageLayout(frame.sheet, frame.orientation, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(frame.title);
    pdf.setCreator(frame.creator);
    // Any failure gives an empty array, which exportReport turns into the PDF's error.
    if (!paintReportPages(pdf, pageCount, paintPage))
        return {};
    return bytes;
}

} // namespace wattmark
