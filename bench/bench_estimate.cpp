// Cost of one estimate: compute estimate for the default fan and pump projects plus the three
// rankings the results page shows (target: under 20 microseconds together).

#include "bench/sample_project.h"
#include "core/estimation/estimate.h"
#include "core/estimation/results_ranking.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wattmark;

void BM_EstimateAndRankings(benchmark::State &state)
{
    const auto kind = static_cast<ApplicationKind>(state.range(0));
    ProgramSetup setup;
    bench::selectSampleCustomCurves(setup);
    const EstimateInputs inputs = bench::sampleInputs(setup);
    EstimateResults results;
    for (auto _ : state) {
        computeEstimate(inputs, setup.curves, kind, results);
        EstimateSummary summary = summarizeEstimate(results, inputs, kind, setup);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_EstimateAndRankings)->ArgName("kind")->Arg(1)->Arg(2);

void BM_ReadInputs(benchmark::State &state)
{
    const ProgramSetup setup;
    for (auto _ : state) {
        EstimateInputs inputs = bench::sampleInputs(setup);
        benchmark::DoNotOptimize(inputs);
    }
}
BENCHMARK(BM_ReadInputs);

} // namespace
