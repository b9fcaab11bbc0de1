// The report painter: both pages of a filled report into a PDF in memory (target: under 50 ms),
// with the fill step and the two pages as pictures for comparison. The three graphs are on the
// second page as the report draws them, so the drawing is measured as a real report has it.

#include "bench/sample_project.h"
#include "core/estimation/estimate.h"
#include "core/numbers/number_format.h"
#include "render/report/filled_report.h"
#include "render/report/report_export.h"
#include "render/report/report_pictures.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <optional>

namespace {

using namespace wattmark;

struct Report
{
    Report()
    {
        bench::selectSampleCustomCurves(setup);
        data.inputs = bench::sampleInputs(setup);
        EstimateResults results;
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
        // The three graphs as the report draws them: in the graphs page's first view, as files for
        // the fill step and as charts for the paper.
        graphs = writeReportGraphs(folder.path(), results, ApplicationKind::Fan, setup, ChartView {});
        data.graphPictures = graphs->files;
    }

    // The filled report with the graphs drawn as charts, as the PDF and the printer get it.
    FilledReport filled()
    {
        FilledReport report = prepareReport(data, setup);
        if (graphs && !data.graphPictures.empty())
            drawGraphsAsCharts(report, *graphs);
        return report;
    }

    ScopedNumberSeparators separators {NumberSeparators::english()};
    QTemporaryDir folder;
    ProgramSetup setup;
    ReportData data;
    std::optional<ReportGraphs> graphs;
};

void BM_ReportFill(benchmark::State &state)
{
    Report report;
    for (auto _ : state) {
        FilledReport filled = prepareReport(report.data, report.setup);
        benchmark::DoNotOptimize(filled.pages.data());
    }
}
BENCHMARK(BM_ReportFill)->Unit(benchmark::kMillisecond);

// Argument: with the three graph pictures (1) or without (0).
void BM_ReportPdf(benchmark::State &state)
{
    Report report;
    if (state.range(0) == 0)
        report.data.graphPictures = {};
    const FilledReport filled = report.filled();
    for (auto _ : state) {
        const QByteArray pdf = writeReportPdf(filled);
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_ReportPdf)->ArgName("graphs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ReportPagePicture(benchmark::State &state)
{
    Report report;
    const FilledReport filled = report.filled();
    for (auto _ : state) {
        const QImage page = renderReportPage(filled, 0, 150);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ReportPagePicture)->Unit(benchmark::kMillisecond);

} // namespace
