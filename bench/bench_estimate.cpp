// Cost of one estimate: compute estimate for the default fan and pump projects plus the three
// rankings the results page shows (target: under 20 microseconds together).

#include "core/estimation/estimate.h"
#include "core/estimation/results_ranking.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wattmark;

EstimateInputs defaultInputs(const ProgramSetup &setup)
{
    const InputTexts texts {QStringLiteral("24"),
                            QStringLiteral("7"),
                            QStringLiteral("52"),
                            QStringLiteral("10"),
                            QStringLiteral("150"),
                            QStringLiteral("95"),
                            QStringLiteral("0"),
                            QStringLiteral("12000"),
                            QString(),
                            QString()};
    std::array<QString, FlowPointCount> duty;
    for (int point = 0; point < FlowPointCount; ++point)
        duty[point] = QString::number(DefaultDutyPercents[point]);
    return readInputs(texts, dutyStringsFromTexts(duty), setup);
}

void BM_EstimateAndRankings(benchmark::State &state)
{
    const auto kind = static_cast<ApplicationKind>(state.range(0));
    ProgramSetup setup;
    setup.customSelected = {true, true};
    setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};
    const EstimateInputs inputs = defaultInputs(setup);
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
        EstimateInputs inputs = defaultInputs(setup);
        benchmark::DoNotOptimize(inputs);
    }
}
BENCHMARK(BM_ReadInputs);

} // namespace
