#pragma once
// The energy report of an estimate, built in one place for every output: the estimation window's
// preview, print, export and e-mail, and wattmark-cli report. The fill step runs on the template
// laid out for the setup's paper, and the three graphs of the estimate are drawn straight onto
// the second page as charts, the savings' tornado onto the third (when the report shows the
// sensitivity); no picture file is written or read for them.

#include "core/estimation/estimate.h"
#include "core/reports/report_fill.h"
#include "core/setup/program_setup.h"
#include "render/charts/chart_view.h"
#include "render/report/filled_report.h"

namespace wattmark {

// The report of `content` (see makeReportData), its cost, hours and time graphs drawn from
// `results` in `view` (the kind and the view of the graphs page). The third page, the savings'
// sensitivity, is there when `content` has it and the setup's report option is on. The setup is
// only read.
FilledReport buildReport(const ReportData &content, const EstimateResults &results, const ProgramSetup &setup,
                         const ChartView &view);

} // namespace wattmark
