#include "render/report/report_pictures.h"

#include "core/estimation/chart_model.h"
#include "render/charts/chart_export.h"

#include <QDir>

namespace wattmark {

ReportPictureFiles reportPictureFiles(const QString &folder)
{
    ReportPictureFiles files;
    for (int graph = 0; graph < ReportGraphCount; ++graph)
        files[graph] = QDir(folder).filePath(QStringLiteral("graph%1.svg").arg(graph + 1));
    return files;
}

std::optional<ReportPictureFiles> writeReportGraphs(const QString &folder, const EstimateResults &results,
                                                    ApplicationKind kind, const ProgramSetup &setup,
                                                    const ChartView &view)
{
    if (folder.isEmpty())
        return std::nullopt;
    // The pictures fill a place of 181 by 60 mm on the page.
    constexpr QSize PictureSize {905, 300};
    const ReportPictureFiles files = reportPictureFiles(folder);
    const std::array<ResultGraph, ReportGraphCount> graphs {ResultGraph::Cost, ResultGraph::Hours, ResultGraph::Time};
    for (int graph = 0; graph < ReportGraphCount; ++graph) {
        const ChartModel model = buildGraph(graphs[graph], results, kind, setup);
        if (!writeChartFile(files[graph], ChartFileFormat::Svg, model, view, PictureSize))
            return std::nullopt;
    }
    return files;
}

} // namespace wattmark
