#pragma once
// The report's graph pictures: before every output the cost, hours and time graphs are drawn as
// SVG files into a folder of the program's own, for the report's second page.

#include "core/estimation/estimate.h"
#include "core/reports/report_fill.h"
#include "render/charts/chart_view.h"

#include <QString>

#include <array>
#include <optional>

namespace wattmark {

using ReportPictureFiles = std::array<QString, ReportGraphCount>;

// The three picture files of `folder`.
ReportPictureFiles reportPictureFiles(const QString &folder);

// The cost, hours and time graphs of an estimate, drawn in `view` (the kind and the view of the
// graphs page) into `folder` ("graph1.svg" ... "graph3.svg", overwritten each time); std::nullopt as
// soon as one cannot be written (the rest are not tried).
std::optional<ReportPictureFiles> writeReportGraphs(const QString &folder, const EstimateResults &results,
                                                    ApplicationKind kind, const ProgramSetup &setup,
                                                    const ChartView &view);

} // namespace wattmark
