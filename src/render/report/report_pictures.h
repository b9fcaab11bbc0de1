#pragma once
// The report's graph pictures: before every output the cost, hours and time graphs are drawn as
// SVG files into a folder of the program's own, for the report's second page.

#include "charts/chart_view.h"
#include "estimation/estimate.h"
#include "reports/report_fill.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace wattmark {

using ReportPictureFiles = std::array<QString, ReportGraphCount>;

// Draws the three graphs into `folder` ("graph1.svg" ... "graph3.svg", overwritten each time) and
// returns their paths; std::nullopt as soon as one cannot be written (the rest are not tried).
using ReportPictureMaker = std::function<std::optional<ReportPictureFiles>(const QString &folder)>;

// The three picture files of `folder`.
ReportPictureFiles reportPictureFiles(const QString &folder);

// Writes the three files empty, so that the report hides its graph pictures (and never shows the
// pictures of an earlier run); fails where drawing them would fail: when the folder cannot be written.
std::optional<ReportPictureFiles> writeBlankReportPictures(const QString &folder);

// The cost, hours and time graphs of an estimate, drawn in `view` (the kind and the view of the
// graphs page) into `folder`.
std::optional<ReportPictureFiles> writeReportGraphs(const QString &folder, const EstimateResults &results,
                                                    ApplicationKind kind, const ProgramSetup &setup,
                                                    const ChartView &view);

} // namespace wattmark
