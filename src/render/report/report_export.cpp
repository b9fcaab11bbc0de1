#include "report/report_export.h"

#include "report/gif_writer.h"
#include "report/html_writer.h"
#include "report/report_painter.h"
#include "report/rtf_writer.h"
#include "report/tiff_writer.h"
#include "state/program_state.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>
#include <memory>
#include <vector>

namespace wattmark {

namespace {

constexpr int PdfDotsPerInch = 1200;

struct OutputFile
{
    QString path;
    QByteArray bytes;
};

// Every file written beside its place first and moved there only when all are complete; a file
// already moved is taken away again when a later one fails.
std::optional<QString> writeAll(const std::vector<OutputFile> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const OutputFile &file : files) {
        auto save = std::make_unique<QSaveFile>(file.path);
        if (!save->open(QIODevice::WriteOnly) || save->write(file.bytes) != file.bytes.size())
            return file.path + QStringLiteral(": ") + save->errorString();
        pending.push_back(std::move(save));
    }
    QStringList committed;
    for (auto &save : pending) {
        if (!save->commit()) {
            const QString problem = save->fileName() + QStringLiteral(": ") + save->errorString();
            for (const QString &path : committed)
                QFile::remove(path);
            return problem;
        }
        committed << save->fileName();
    }
    return std::nullopt;
}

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

std::optional<ReportFormat> reportFormatOfSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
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

bool isPictureFormat(ReportFormat format)
{
    return format == ReportFormat::Gif || format == ReportFormat::Bmp || format == ReportFormat::Jpeg
        || format == ReportFormat::Tiff;
}

QString secondPagePath(const QString &path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    if (suffix.isEmpty() || file.completeBaseName().isEmpty())
        return path + QStringLiteral("_2");
    return path.left(path.size() - suffix.size() - 1) + QStringLiteral("_2.") + suffix;
}

QStringList reportExportFiles(const FilledReport &report, ReportFormat format, const QString &path)
{
    QStringList files {path};
    const bool pagePerFile = format == ReportFormat::Gif || format == ReportFormat::Bmp || format == ReportFormat::Jpeg;
    if (pagePerFile && report.pageCount() > 1)
        files << secondPagePath(path);
    return files;
}

QString reportCreator()
{
    return ProductTitle + u' ' + ProgramVersion;
}

QImage renderReportPage(const FilledReport &report, int page, int dotsPerInch)
{
    const QSizeF size = report.layout->pageSize;
    QImage image(std::lround(size.width() / 25.4 * dotsPerInch), std::lround(size.height() / 25.4 * dotsPerInch),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(std::lround(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintReportPage(painter, report, page);
    painter.end();
    return image;
}

QByteArray writeReportPdf(const FilledReport &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(PdfDotsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(report.layout->pageSize, QPageSize::Millimeter), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(report.title);
    pdf.setCreator(reportCreator());
    if (!paintReport(pdf, report))
        return {};
    return bytes;
}

std::optional<QString> exportReport(const FilledReport &report, ReportFormat format, const QString &path,
                                    const ReportExportOptions &options)
{
    const QStringList paths = reportExportFiles(report, format, path);
    std::vector<OutputFile> files;
    QString error;
    switch (format) {
    case ReportFormat::Pdf:
        files.push_back({path, writeReportPdf(report)});
        if (files.back().bytes.isEmpty())
            return QStringLiteral("the PDF document could not be made");
        break;
    case ReportFormat::Rtf:
        files.push_back({path, writeReportRtf(report, reportCreator())});
        break;
    case ReportFormat::Html:
        files.push_back({path, writeReportHtml(report, reportCreator())});
        break;
    case ReportFormat::Tiff: {
        QList<QImage> pages;
        for (int page = 0; page < report.pageCount(); ++page)
            pages << renderReportPage(report, page, options.dotsPerInch);
        files.push_back({path, encodeTiff(pages, &error)});
        break;
    }
    case ReportFormat::Gif:
    case ReportFormat::Bmp:
    case ReportFormat::Jpeg:
        for (int page = 0; page < paths.size(); ++page) {
            const QImage image = renderReportPage(report, page, options.dotsPerInch);
            QByteArray bytes = format == ReportFormat::Gif ? encodeGif(image, &error)
                : format == ReportFormat::Bmp              ? encodeImage(image, "bmp", -1, &error)
                                                           : encodeImage(image, "jpeg", options.jpegQuality, &error);
            files.push_back({paths[page], std::move(bytes)});
        }
        break;
    }
    for (const OutputFile &file : files)
        if (file.bytes.isEmpty())
            return error.isEmpty() ? file.path : file.path + QStringLiteral(": ") + error;
    return writeAll(files);
}

} // namespace wattmark
