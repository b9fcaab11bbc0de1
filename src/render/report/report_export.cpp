/*
 * Maps report formats to extensions and paths, renders pages to images, and writes each export.
 * exportReport first lists the paths: one for PDF, RTF, HTML and TIFF, one per page for GIF, BMP
 * and JPEG. It then encodes every file in memory and hands them all to writeFilesTogether only
 * when none came out empty. PDF goes through the page frame with the template's sheet and margin.
 * The picture formats render each page onto a white RGB32 image at the chosen resolution.
 */
#include "render/report/report_export.h"

#include "core/state/program_state.h"
#include "core/state/recent_files.h"
#include "core/storage/file_write.h"
#include "render/report/gif_writer.h"
#include "render/report/html_writer.h"
#include "render/report/report_page_frame.h"
#include "render/report/report_painter.h"
#include "render/report/rtf_writer.h"
#include "render/report/tiff_writer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>

#include <cmath>
#include <vector>

namespace wattmark {

namespace {

constexpr int PdfDotsPerInch = 1200;
// 72 / 25.4 is about 2.835, so a 20 mm margin becomes about 56.7 points.
constexpr double PointsPerMillimetre = 72 / 25.4;

// Encodes into memory through QImageWriter. On failure it returns an empty array and puts the
// writer's message into error, which is dereferenced without a check. Quality -1, passed for BMP,
// leaves the writer's default.
QByteArray encodeImage(const QImage &image, const char *format, int quality, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return {};
    }
    return bytes;
}

} // namespace

QString reportFormatSuffix(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return QStringLiteral("pdf");
    case ReportFormat::Rtf:
        return QStringLiteral("rtf");
    case ReportFormat::Html:
        return QStringLiteral("html");
    case ReportFormat::Gif:
        return QStringLiteral("gif");
    case ReportFormat::Bmp:
        return QStringLiteral("bmp");
    case ReportFormat::Jpeg:
        return QStringLiteral("jpg");
    case ReportFormat::Tiff:
        return QStringLiteral("tif");
    }
    return {};
}

// The lower-cased extension is compared with each format's own suffix first, then with the three
// long forms. "report.TIFF" gives Tiff; "report.txt" and a name without a dot give none. The
// suffix is the text after the last dot, so "a.tar.pdf" gives Pdf.
std::optional<ReportFormat> reportFormatOfSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Walks the enumeration by index, relying on its values running without gaps from 0 to
    // ReportFormatCount - 1.
    for (int index = 0; index < ReportFormatCount; ++index)
        if (suffix == reportFormatSuffix(static_cast<ReportFormat>(index)))
            return static_cast<ReportFormat>(index);
    if (suffix == u"htm")
        return ReportFormat::Html;
    if (suffix == u"jpeg")
        return ReportFormat::Jpeg;
    if (suffix == u"tiff")
        return ReportFormat::Tiff;
    return std::nullopt;
}

std::optional<QString> reportExportPath(const QString &chosen, ReportFormat format)
{
    // Checked before anything else, so a project file's name gives no path at all rather than one
    // with an extension appended.
    if (hasProjectExtension(chosen))
        return std::nullopt;
    if (reportFormatOfSuffix(chosen) == format)
        return chosen;
    // "report." has an empty extension: the dot is not doubled.
    return chosen + (chosen.endsWith(u'.') ? QString() : QStringLiteral(".")) + reportFormatSuffix(format);
}

bool isPictureFormat(ReportFormat format)
{
    return format == ReportFormat::Gif || format == ReportFormat::Bmp || format == ReportFormat::Jpeg
        || format == ReportFormat::Tiff;
}

// Page 0 keeps path, and page n gets "_" and n + 1 before the extension: "out/report.gif" with
// page 1 gives "out/report_2.gif". Without a suffix, or for a name that is only an extension such
// as ".gif", the number goes at the end, giving ".gif_2".
QString reportPagePath(const QString &path, int page)
{
    if (page <= 0)
        return path;
    const QString number = QStringLiteral("_%1").arg(page + 1);
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    if (suffix.isEmpty() || file.completeBaseName().isEmpty())
        return path + number;
    // Cuts the suffix and its dot from the end of the whole path, so the directory part stays as
    // given.
    return path.left(path.size() - suffix.size() - 1) + number + u'.' + suffix;
}

QStringList reportExportFiles(const FilledReport &report, ReportFormat format, const QString &path)
{
    QStringList files {path};
    // TIFF is a picture format but not in this list, since it keeps all pages in one file.
    const bool pagePerFile = format == ReportFormat::Gif || format == ReportFormat::Bmp || format == ReportFormat::Jpeg;
    if (pagePerFile)
        for (int page = 1; page < report.pageCount(); ++page)
            files << reportPagePath(path, page);
    return files;
}

QString reportCreator()
{
    return ProductTitle + u' ' + ProgramVersion;
}

QPageSize reportPageSize(const FilledReport &report)
{
    return reportSheet(report.layout->pageSize);
}

// Pixel size is the page in millimetres / 25.4 * dpi, rounded: 210 x 297 mm at 150 dpi gives 1240
// x 1754. The resolution is also stored as dots per metre (150 / 0.0254 rounds to 5906), so the
// saved file carries the same dpi.
QImage renderReportPage(const FilledReport &report, int page, int dotsPerInch)
{
    const QSizeF size = report.layout->pageSize;
    QImage image(std::lround(size.width() / 25.4 * dotsPerInch), std::lround(size.height() / 25.4 * dotsPerInch),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(std::lround(dotsPerInch / 0.0254));
    // RGB32 has no transparency and a new QImage's pixels are not initialised, so the page is
    // filled white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintReportPage(painter, report, page);
    painter.end();
    return image;
}

namespace {

// The frame the report's pages are drawn through: the template's sheet upright and its margin.
ReportPageFrame reportPageFrame(const FilledReport &report)
{
    ReportPageFrame frame;
    frame.sheet = reportPageSize(report);
    frame.orientation = QPageLayout::Portrait;
    // The layout's margin is in millimetres and the frame's in points.
    frame.margin = report.layout->margin * PointsPerMillimetre;
    frame.pdfDotsPerInch = PdfDotsPerInch;
    frame.title = report.title;
    frame.creator = reportCreator();
    return frame;
}

} // namespace

QByteArray writeReportPdf(const FilledReport &report)
{
    return writeReportPagesPdf(reportPageFrame(report), report.pageCount(),
                               [&report](QPainter &painter, int page) { paintReportPage(painter, report, page); });
}

Done<FileFailure> exportReport(const FilledReport &report, ReportFormat format, const QString &path,
                               const ReportExportOptions &options)
{
    // Paths are listed for every format, but only GIF, BMP and JPEG use more than the first, and
    // their count sets how many pages those formats render.
    const QStringList paths = reportExportFiles(report, format, path);
    std::vector<FileContent> files;
    // One reason serves all files: a failing encoder writes its message here, and the failure
    // returned below carries it.
    QString reason;
    switch (format) {
    case ReportFormat::Pdf:
        files.push_back({path, writeReportPdf(report)});
        // PDF is checked at once with its own message, because writeReportPdf gives no reason.
        if (files.back().bytes.isEmpty())
            return Unexpected(FileFailure {
                path, QCoreApplication::translate("ReportExport", "the PDF document could not be made"), 0});
        break;
    case ReportFormat::Rtf:
        files.push_back({path, writeReportRtf(report, reportCreator())});
        break;
    case ReportFormat::Html:
        files.push_back({path, writeReportHtml(report, reportCreator())});
        break;
    case ReportFormat::Tiff: {
        QList<QImage> pages;
        // All pages are rendered and held in memory first, then encoded into one multi-page TIFF.
        for (int page = 0; page < report.pageCount(); ++page)
            pages << renderReportPage(report, page, options.dotsPerInch);
        files.push_back({path, encodeTiff(pages, &reason)});
        break;
    }
    case ReportFormat::Gif:
    case ReportFormat::Bmp:
    case ReportFormat::Jpeg:
        for (int page = 0; page < paths.size(); ++page) {
            const QImage image = renderReportPage(report, page, options.dotsPerInch);
            // BMP passes -1 for the writer's default quality, and JPEG passes the user's quality.
            QByteArray bytes = format == ReportFormat::Gif ? encodeGif(image, &reason)
                : format == ReportFormat::Bmp              ? encodeImage(image, "bmp", -1, &reason)
                                                           : encodeImage(image, "jpeg", options.jpegQuality, &reason);
            files.push_back({paths[page], std::move(bytes)});
        }
        break;
    }
    // Nothing is written until every file has bytes; the first empty one stops the export with its
    // path, so a failed encoding leaves the files on disk as they were.
    for (const FileContent &file : files)
        if (file.bytes.isEmpty())
            return Unexpected(FileFailure {file.path, reason, 0});
    return writeFilesTogether(files);
}

} // namespace wattmark
