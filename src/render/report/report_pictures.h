#pragma once
// The report's graphs: before every output the cost, hours and time graphs are drawn as SVG files
// into a folder of the program's own, for the report's second page, and kept as charts that the
// report draws straight onto its pages.

#include "core/estimation/estimate.h"
#include "core/reports/report_fill.h"
#include "render/charts/chart_view.h"
#include "render/report/filled_report.h"

#include <QSizeF>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace wattmark {

using ReportPictureFiles = std::array<QString, ReportGraphCount>;

struct ReportGraphs
{
    ReportPictureFiles files; // for the fill step and the formats that embed a file
    std::array<std::shared_ptr<const ReportChart>, ReportGraphCount> charts;
};

// The three picture files of `folder`.
ReportPictureFiles reportPictureFiles(const QString &folder);

// The cost, hours and time graphs of an estimate in `view` (the kind and the view of the graphs
// page), written into `folder` ("graph1.svg" ... "graph3.svg", overwritten each time) laid out for
// the report's graph frames on the setup's paper; std::nullopt as soon as one cannot be written
// (the rest are not tried).
std::optional<ReportGraphs> writeReportGraphs(const QString &folder, const EstimateResults &results,
                                              ApplicationKind kind, const ProgramSetup &setup, const ChartView &view);

// The report's pictures of the graph files drawn as their charts.
void drawGraphsAsCharts(FilledReport &report, const ReportGraphs &graphs);

} // namespace wattmark
