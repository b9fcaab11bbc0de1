// The report painter: both pages of a filled report into a PDF in memory (target: under 50 ms),
// with the fill step and the two pages as pictures for comparison. A graph picture of the size the
// charts make is on the second page, so the drawing is measured as a real report has it.

#include "core/estimation/estimate.h"
#include "core/numbers/number_format.h"
#include "render/report/filled_report.h"
#include "render/report/report_export.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace wattmark;

struct Report
{
    Report()
    {
        setup.customSelected = {true, true};
        setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};
        std::array<QString, FlowPointCount> duty;
        for (int point = 0; point < FlowPointCount; ++point)
            duty[point] = QString::number(DefaultDutyPercents[point]);
        const InputTexts texts {QStringLiteral("24"), QStringLiteral("7"),     QStringLiteral("52"),
                                QStringLiteral("10"), QStringLiteral("150"),   QStringLiteral("95"),
                                QStringLiteral("0"),  QStringLiteral("12,000")};
        data.inputs = readInputs(texts, dutyStringsFromTexts(duty), setup);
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
        // A bar chart of the kind the graphs page draws: 10 bars, axes and labels.
        QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"724\" height=\"240\">"
                                     "<rect width=\"724\" height=\"240\" fill=\"#fff\"/>");
        for (int bar = 0; bar < 10; ++bar)
            svg += QStringLiteral(
                       "<rect x=\"%1\" y=\"%2\" width=\"50\" height=\"%3\" fill=\"#1a5f96\"/>"
                       "<text x=\"%1\" y=\"235\" font-family=\"Liberation Sans\" font-size=\"10\">%4%</text>")
                       .arg(60 + bar * 64)
                       .arg(20 + bar * 18)
                       .arg(200 - bar * 18)
                       .arg(100 - bar * 10);
        svg += QStringLiteral("<path d=\"M50 10 V220 H714\" stroke=\"#000\" fill=\"none\"/></svg>");
        QFile graph(folder.filePath(QStringLiteral("graph1.svg")));
        graph.open(QIODevice::WriteOnly);
        graph.write(svg.toUtf8());
        graph.close();
        data.graphPictures = {graph.fileName(), graph.fileName(), graph.fileName()};
    }

    ScopedNumberSeparators separators {NumberSeparators::english()};
    QTemporaryDir folder;
    ProgramSetup setup;
    ReportData data;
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
    const FilledReport filled = prepareReport(report.data, report.setup);
    for (auto _ : state) {
        const QByteArray pdf = writeReportPdf(filled);
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_ReportPdf)->ArgName("graphs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ReportPagePicture(benchmark::State &state)
{
    Report report;
    const FilledReport filled = prepareReport(report.data, report.setup);
    for (auto _ : state) {
        const QImage page = renderReportPage(filled, 0, 150);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ReportPagePicture)->Unit(benchmark::kMillisecond);

} // namespace
