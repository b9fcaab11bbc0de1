// Cost of the project file reader (target: over 50 MB/s) and writer, on a file as the program
// writes it.

#include "core/project/project_file.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace wattmark;

std::unique_ptr<ProjectParameters> registered()
{
    auto parameters = std::make_unique<ProjectParameters>();
    static_cast<void>(parameters->registerAllParameters());
    return parameters;
}

QByteArray sampleFile(const ParameterTable &table)
{
    ProjectDocument document;
    document.texts[9] = QStringLiteral("Supply fan AHU 3");
    return encodeProjectFile(document, table, RegisteredParameterCount, QDate(2026, 12, 12)).bytes;
}

void BM_ReadProjectFile(benchmark::State &state)
{
    const auto mode = static_cast<ReadMode>(state.range(0));
    auto parameters = registered();
    const QByteArray bytes = sampleFile(parameters->working);
    const ReaderQuestion ok = [](const ReaderMessage &) {
        return true;
    };
    for (auto _ : state) {
        ProjectReadResult result = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, mode, ok);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadProjectFile)->ArgName("load")->Arg(0)->Arg(1);

void BM_WriteProjectFile(benchmark::State &state)
{
    auto parameters = registered();
    ProjectDocument document;
    for (auto _ : state) {
        EncodedProjectFile file
            = encodeProjectFile(document, parameters->working, RegisteredParameterCount, QDate(2026, 12, 12));
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(BM_WriteProjectFile);

} // namespace
