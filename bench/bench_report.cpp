// The report painter: both pages of a filled report into a PDF in memory (target: under 50 ms),
// with the report's building (the fill step and its graphs) and the two pages as pictures for
// comparison. The three graphs are on the second page as the report draws them, so the drawing is
// measured as a real report has it.

#include "bench/sample_project.h"
#include "core/estimation/estimate.h"
#include "core/numbers/number_format.h"
#include "render/report/filled_report.h"
#include "render/report/report_builder.h"
#include "render/report/report_export.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wattmark;

struct Report
{
    Report()
    {
        bench::selectSampleCustomCurves(setup);
        data.inputs = bench::sampleInputs(setup);
        computeEstimate(data.inputs, setup.curves, ApplicationKind::Fan, results);
        data.resultsPage = resultsPageRows(summarizeEstimate(results, data.inputs, ApplicationKind::Fan, setup),
                                           setup.currencySymbol);
        data.projectName = QStringLiteral("Supply fan AHU 3");
        data.customer = {QStringLiteral("Quenvar AG"),
                         QStringLiteral("Anna Berg"),
                         QString(),
                         QStringLiteral("Main Street 1"),
                         QStringLiteral("Springfield"),
                         QStringLiteral("USA"),
                         QStringLiteral("123"),
                         QString()};
        data.companyInfo = QStringLiteral("Our Company\nOur Street 2\nOur Town");
    }

    // The report with its graphs in the graphs page's first view, as the PDF and the printer get
    // it; without them, the fill step alone.
    FilledReport filled(bool withGraphs = true) const
    {
        return withGraphs ? buildReport(data, results, setup, ChartView {}) : prepareReport(data, setup);
    }

    ScopedNumberSeparators separators {NumberSeparators::english()};
    ProgramSetup setup;
    ReportData data;
    EstimateResults results;
};

// The report built from the estimate: the fill step and the three graphs' charts.
void BM_ReportBuild(benchmark::State &state)
{
    const Report report;
    for (auto _ : state) {
        FilledReport filled = report.filled();
        benchmark::DoNotOptimize(filled.pages.data());
    }
}
BENCHMARK(BM_ReportBuild)->Unit(benchmark::kMillisecond);

// Argument: with the three graphs (1) or without (0).
void BM_ReportPdf(benchmark::State &state)
{
    const Report report;
    const FilledReport filled = report.filled(state.range(0) != 0);
    for (auto _ : state) {
        const QByteArray pdf = writeReportPdf(filled);
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_ReportPdf)->ArgName("graphs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ReportPagePicture(benchmark::State &state)
{
    const Report report;
    const FilledReport filled = report.filled();
    for (auto _ : state) {
        const QImage page = renderReportPage(filled, 0, 150);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ReportPagePicture)->Unit(benchmark::kMillisecond);

} // namespace
