/*
 * Writes the report's three graphs as SVG files and keeps them as charts. writeReportGraphs takes
 * the size of the template's graph frame on the setup's paper, converts it to pixels at
 * ChartReferenceDpi, builds each graph and writes it through writeGraphFile, keeping the built
 * chart. drawGraphsAsCharts then attaches those charts to the filled report's pictures, found by
 * file path, so the painter draws the chart rather than the file. Both sides take their paths from
 * reportPictureFiles, so they match.
 */
#include "render/report/report_pictures.h"

#include "core/estimation/chart_model.h"
#include "render/charts/chart_painter.h"
#include "render/report/report_template.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace wattmark {

namespace {

constexpr double MillimetresPerInch = 25.4;

// The chart as an SVG file of `size` pixels of 1/96 inch, laid out for paper.
bool writeGraphFile(const QString &path, const ReportChart &chart, const QSize &size)
{
    // The SVG is built in memory first; the file is only touched once it is complete.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(static_cast<int>(ChartReferenceDpi));
    generator.setSize(size);
    // Size and view box share the same pixels, so one unit is 1/ChartReferenceDpi inch.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.model.title.trimmed());
    generator.setDescription(QStringLiteral("Wattmark"));
    QPainter painter(&generator);
    paintChartOnPaper(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart.model, chart.view);
    painter.end();
    // QSaveFile replaces the file only on commit, so a failed write leaves any earlier file as it
    // was.
    QSaveFile file(path);
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.data().size() && file.commit();
}

} // namespace

ReportPictureFiles reportPictureFiles(const QString &folder)
{
    ReportPictureFiles files;
    for (int graph = 0; graph < ReportGraphCount; ++graph)
        files[graph] = QDir(folder).filePath(QStringLiteral("graph%1.svg").arg(graph + 1));
    return files;
}

std::optional<ReportGraphs> writeReportGraphs(const QString &folder, const EstimateResults &results,
                                              ApplicationKind kind, const ProgramSetup &setup, const ChartView &view)
{
    const QSizeF frameMillimetres = reportGraphFrameSize(setup.paperSize);
    // Without a folder, or without a graph frame in the template, nothing is written.
    if (folder.isEmpty() || frameMillimetres.isEmpty())
        return std::nullopt;
    // With ChartReferenceDpi at 96, a 180 x 90 mm frame gives 680.3 x 340.2, rounded to 680 x 340
    // pixels.
    const QSize size(static_cast<int>(std::lround(frameMillimetres.width() / MillimetresPerInch * ChartReferenceDpi)),
                     static_cast<int>(std::lround(frameMillimetres.height() / MillimetresPerInch * ChartReferenceDpi)));
    ReportGraphs graphs;
    graphs.files = reportPictureFiles(folder);
    // This order fixes the files: graph1 is cost, graph2 hours, graph3 time.
    const std::array<ResultGraph, ReportGraphCount> kinds {ResultGraph::Cost, ResultGraph::Hours, ResultGraph::Time};
    for (int graph = 0; graph < ReportGraphCount; ++graph) {
        auto chart = std::make_shared<ReportChart>(ReportChart {buildGraph(kinds[graph], results, kind, setup), view});
        // Stops at the first failure; files written before it stay on disk.
        if (!writeGraphFile(graphs.files[graph], *chart, size))
            return std::nullopt;
        graphs.charts[graph] = std::move(chart);
    }
    return graphs;
}

void drawGraphsAsCharts(FilledReport &report, const ReportGraphs &graphs)
{
    for (int graph = 0; graph < ReportGraphCount; ++graph) {
        const auto found = report.pictures.find(graphs.files[graph]);
        // Pictures without a matching path, or null ones, are left as they are.
        if (found != report.pictures.end() && !found->isNull())
            found->chart = graphs.charts[graph];
    }
}

} // namespace wattmark
