#pragma once
// The report's graph pictures: before every output the cost, hours and time graphs are drawn as
// SVG files into a folder of the program's own, for the report's second page.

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

// Until the chart renderer draws the graphs: writes the three files empty, so that the report
// hides its graph pictures (and never shows the pictures of an earlier run), and fails exactly
// where drawing them would fail: when the folder cannot be written.
std::optional<ReportPictureFiles> writeBlankReportPictures(const QString &folder);

} // namespace wattmark
