#pragma once
// The report's graphs: the cost, hours and time graphs of an estimate for the second page, and
// the savings' tornado for the sensitivity page. They are drawn straight onto the page, laid out
// for paper; a format that keeps pictures as documents of their own (HTML) takes each as an SVG
// drawing made in memory.

#include "core/estimation/estimate.h"
#include "core/reports/report_fill.h"
#include "core/setup/paper_size.h"
#include "core/setup/program_setup.h"
#include "render/charts/chart_view.h"
#include "render/report/filled_report.h"

#include <QByteArray>
#include <QSize>

#include <array>
#include <memory>

namespace wattmark {

using ReportGraphCharts = std::array<std::shared_ptr<const ReportChart>, ReportGraphCount>;

// The cost, hours and time graphs of an estimate in `view` (the kind and the view of the graphs
// page).
ReportGraphCharts reportGraphCharts(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup,
                                    const ChartView &view);

// The size of the frames the graphs are drawn into on `paper`, in pixels of 1/96 inch.
QSize reportGraphSize(PaperSize paper);

// The size of the frame the tornado is drawn into on `paper`, in pixels of 1/96 inch.
QSize reportTornadoSize(PaperSize paper);

// The chart as an SVG drawing of `size` pixels of 1/96 inch, laid out for paper.
QByteArray reportChartSvg(const ReportChart &chart, const QSize &size);
// The tornado the same way.
QByteArray reportTornadoSvg(const TornadoModel &tornado, const QSize &size);

} // namespace wattmark
