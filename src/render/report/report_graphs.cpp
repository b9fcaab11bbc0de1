/*
 * Builds the report's three estimate charts as shared chart models with the view, in the order
 * cost, hours, time. Converts the template's graph and tornado frames from millimetres into
 * reference pixels. Renders a chart or the tornado to SVG in paper layout for a format that embeds
 * them.
 */
#include "render/report/report_graphs.h"

#include "core/estimation/chart_model.h"
#include "render/charts/chart_export.h"
#include "render/charts/chart_style.h"
#include "render/charts/tornado_painter.h"
#include "render/report/report_template.h"

#include <QPainter>

#include <cmath>

namespace wattmark {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Millimetres / 25.4 * ChartReferenceDpi, rounded: at 96 dots per inch, as the header gives, a 170
// mm frame gives 643 pixels.
QSize referencePixels(const QSizeF &millimetres)
{
    return QSize(static_cast<int>(std::lround(millimetres.width() / MillimetresPerInch * ChartReferenceDpi)),
                 static_cast<int>(std::lround(millimetres.height() / MillimetresPerInch * ChartReferenceDpi)));
}

} // namespace

ReportGraphCharts reportGraphCharts(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup,
                                    const ChartView &view)
{
    // The order must match GraphPictureNames in the builder, which pairs index 0 with cost, 1 with
    // hours and 2 with time.
    const std::array<ResultGraph, ReportGraphCount> graphs {ResultGraph::Cost, ResultGraph::Hours, ResultGraph::Time};
    ReportGraphCharts charts;
    for (int graph = 0; graph < ReportGraphCount; ++graph)
        charts[graph]
            = std::make_shared<const ReportChart>(ReportChart {buildGraph(graphs[graph], results, kind, setup), view});
    return charts;
}

QSize reportGraphSize(PaperSize paper)
{
    return referencePixels(reportGraphFrameSize(paper));
}

QSize reportTornadoSize(PaperSize paper)
{
    return referencePixels(reportTornadoFrameSize(paper));
}

QByteArray reportChartSvg(const ReportChart &chart, const QSize &size)
{
    return chartSvg(chart.model, chart.view, size, ChartLayout::Paper);
}

QByteArray reportTornadoSvg(const TornadoModel &tornado, const QSize &size)
{
    return svgPicture(size, tornado.title, [&](QPainter &painter, const QRectF &whole) {
        paintTornado(painter, whole, tornado, ChartMedium::Paper);
    });
}

} // namespace wattmark
