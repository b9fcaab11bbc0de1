/*
 * Turns report content into a filled report by attaching pictures made in memory. The three
 * estimate charts go in under fixed graph names, and the sensitivity tornado under its own name
 * when the data has a sensitivity and the setup asks for it. The names go into the copied data's
 * picture fields and the pictures into a hash keyed by the same names. prepareReport then pairs
 * them, using the standard template for the setup's paper.
 */
#include "render/report/report_builder.h"

#include "render/report/report_graphs.h"
#include "render/report/report_template.h"

#include <array>

namespace wattmark {

namespace {

// The names the graphs' pictures go by in the report; no file has them.
const std::array<QString, ReportGraphCount> GraphPictureNames {
    QStringLiteral("graph:cost"), QStringLiteral("graph:hours"), QStringLiteral("graph:time")};
const QString TornadoPictureName = QStringLiteral("graph:sensitivity");

} // namespace

FilledReport buildReport(const ReportData &content, const EstimateResults &results, const ProgramSetup &setup,
                         const ChartView &view)
{
    const ReportGraphCharts charts = reportGraphCharts(results, content.kind, setup, view);
    const QSize graphSize = reportGraphSize(setup.paperSize);
    ReportData data = content;
    QHash<QString, ReportPicture> graphs;
    for (int graph = 0; graph < ReportGraphCount; ++graph) {
        ReportPicture picture;
        picture.chart = charts[graph];
        picture.size = graphSize;
        graphs.insert(GraphPictureNames[graph], std::move(picture));
        data.graphPictures[graph] = GraphPictureNames[graph];
    }
    if (data.sensitivity && setup.sensitivityReport) {
        ReportPicture tornado;
        tornado.tornado = std::make_shared<const TornadoModel>(buildTornadoModel(*data.sensitivity, setup));
        tornado.size = reportTornadoSize(setup.paperSize);
        graphs.insert(TornadoPictureName, std::move(tornado));
        data.tornadoPicture = TornadoPictureName;
    }
    return prepareReport(data, setup, ReportTemplate::standard(setup.paperSize), std::move(graphs));
}

} // namespace wattmark
