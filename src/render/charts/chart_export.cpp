/*
 * Renders a chart into PNG, SVG or PDF bytes in an in-memory buffer and passes them to writeFile.
 * PNG comes from chartImage, SVG and PDF from painting the chart; writeChartFile turns an empty
 * size, or a non-empty reason from the PNG or PDF helper, into a FileFailure before anything is
 * written.
 */
#include "render/charts/chart_export.h"

#include "core/storage/file_write.h"
#include "render/charts/chart_painter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace wattmark {

namespace {

// Resolution of the PDF's device units; the page size itself is set in points, so this sets only
// how finely the chart is painted.
constexpr int PdfDpi = 1200;

QByteArray pngBytes(const ChartModel &model, const ChartView &view, const QSize &size, QString &error)
{
    const QImage image = chartImage(model, view, size);
    if (image.isNull()) {
        error = QCoreApplication::translate("ChartExport", "the picture is too large.");
        return {};
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        error = writer.errorString();
        return {};
    }
    return buffer.data();
}

QByteArray pdfBytes(const ChartModel &model, const ChartView &view, const QSize &size, QString &error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfDpi);
    // Pixels become points at 72 per inch: if ChartReferenceDpi is 96, 960 pixels give 720 points,
    // ten inches.
    writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / ChartReferenceDpi, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(model.title.trimmed());
    writer.setCreator(QStringLiteral("Wattmark"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QCoreApplication::translate("ChartExport", "the PDF could not be started.");
        return {};
    }
    // With zero margins the writer's width and height cover the whole page in units of PdfDpi, so
    // ten inches give 12000.
    paintChart(painter, QRectF(0, 0, writer.width(), writer.height()), model, view);
    // Ending the painter finishes the document in the buffer, so it must come before the data is
    // read.
    painter.end();
    return buffer.data();
}

} // namespace

QByteArray svgPicture(const QSize &size, const QString &title,
                      const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(static_cast<int>(ChartReferenceDpi));
    generator.setSize(size);
    // A view box equal to the size makes one drawing unit one pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Wattmark"));
    QPainter painter(&generator);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return buffer.data();
}

QByteArray chartSvg(const ChartModel &model, const ChartView &view, const QSize &size, ChartLayout layout)
{
    return svgPicture(size, model.title.trimmed(), [&](QPainter &painter, const QRectF &whole) {
        if (layout == ChartLayout::Paper)
            paintChartOnPaper(painter, whole, model, view);
        else
            paintChart(painter, whole, model, view);
    });
}

std::optional<ChartFileFormat> chartFileFormatOf(const QString &path)
{
    // Only the last suffix counts, lowercased: "Chart.PNG" is Png, "a.tar.svg" is Svg, and a name
    // with no extension gives none.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return ChartFileFormat::Png;
    if (suffix == u"svg")
        return ChartFileFormat::Svg;
    if (suffix == u"pdf")
        return ChartFileFormat::Pdf;
    return std::nullopt;
}

Done<FileFailure> writeChartFile(const QString &path, ChartFileFormat format, const ChartModel &model,
                                 const ChartView &view, const QSize &size)
{
    if (size.isEmpty())
        return Unexpected(FileFailure {path, QCoreApplication::translate("ChartExport", "the chart has no size."), 0});
    QString reason;
    QByteArray bytes;
    switch (format) {
    case ChartFileFormat::Png:
        bytes = pngBytes(model, view, size, reason);
        break;
    case ChartFileFormat::Svg:
        bytes = chartSvg(model, view, size);
        break;
    case ChartFileFormat::Pdf:
        bytes = pdfBytes(model, view, size, reason);
        break;
    }
    // Only the PNG and PDF helpers set a reason; the SVG path has no failure here.
    if (!reason.isEmpty())
        return Unexpected(FileFailure {path, reason, 0});
    return writeFile(path, bytes);
}

} // namespace wattmark
