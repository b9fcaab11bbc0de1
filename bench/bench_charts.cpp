// Cost of the result charts: rebuilding the three graph models after a recalculation and painting
// one chart of 800 x 500 into an image (target: under 5 ms together), and painting one chart into
// an SVG (target: under 10 ms), for each chart kind.

#include "bench/sample_project.h"
#include "core/estimation/chart_model.h"
#include "render/charts/chart_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <benchmark/benchmark.h>

namespace {

using namespace wattmark;

// Both benchmarks draw onto this one size, as an image and as the SVG canvas, so their times
// compare for the same chart.
const QSize ChartSize(800, 500);

struct Project
{
    // Built once per benchmark run, outside the timed loop; the fan estimate fills `results`,
    // which every graph builder then reads.
    Project()
    {
        bench::selectSampleCustomCurves(setup);
        inputs = bench::sampleInputs(setup);
        computeEstimate(inputs, setup.curves, ApplicationKind::Fan, results);
    }

    ProgramSetup setup;
    EstimateInputs inputs;
    EstimateResults results;
};

// Turns the two benchmark arguments into a view: range(0) becomes the chart kind and any nonzero
// range(1) the 3D view, so Args {2, 0} gives kind 2 drawn flat.
ChartView viewOf(const benchmark::State &state)
{
    ChartView view;
    view.kind = static_cast<ChartKind>(state.range(0));
    view.view3D = state.range(1) != 0;
    return view;
}

void BM_RebuildGraphsAndPaintImage(benchmark::State &state)
{
    const Project project;
    const ChartView view = viewOf(state);
    QImage image(ChartSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // All ResultGraphCount models are rebuilt on every pass, as after a recalculation,
        // although only the first of them is painted.
        std::array<ChartModel, ResultGraphCount> graphs;
        for (int graph = 0; graph < ResultGraphCount; ++graph)
            graphs[graph]
                = buildGraph(static_cast<ResultGraph>(graph), project.results, ApplicationKind::Fan, project.setup);
        // The painter draws over the same image on each pass; it is ended before the image is
        // touched so that all drawing has finished.
        QPainter painter(&image);
        paintChart(painter, QRectF(QPointF(0, 0), QSizeF(ChartSize)), graphs[0], view);
        painter.end();
        // Reading the bits keeps the painting from being optimised away.
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintSvg(benchmark::State &state)
{
    const Project project;
    const ChartView view = viewOf(state);
    // Built once before the loop, so only the SVG painting is timed.
    const ChartModel model = buildCostGraph(project.results, ApplicationKind::Fan, project.setup);
    for (auto _ : state) {
        // A new buffer and generator on each pass, so each SVG starts empty instead of growing
        // across passes.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(96);
        generator.setSize(ChartSize);
        generator.setViewBox(QRect(QPoint(0, 0), ChartSize));
        QPainter painter(&generator);
        paintChart(painter, QRectF(QPointF(0, 0), QSizeF(ChartSize)), model, view);
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

void chartKinds(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"kind", "3d"})->Unit(benchmark::kMillisecond);
    // Kinds run from 1 up to ChartKindCount, each in the 3D view first and then flat, so this
    // registers two cases for each kind.
    for (int kind = 1; kind <= ChartKindCount; ++kind)
        for (int view3D : {1, 0})
            benchmark->Args({kind, view3D});
}

BENCHMARK(BM_RebuildGraphsAndPaintImage)->Apply(chartKinds);
BENCHMARK(BM_PaintSvg)->Apply(chartKinds);

} // namespace
