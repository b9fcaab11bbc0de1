// Cost of the project file reader (target: over 50 MB/s) and writer, on a file as the program
// writes it.

#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "tests/support/registered_parameters.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wattmark;

// Encodes a default document with one text set, using a fixed date, so the bytes are the same on
// every run; only the bytes are kept.
QByteArray sampleFile(const ParameterTable &table)
{
    ProjectDocument document;
    document.texts[9] = QStringLiteral("Supply fan AHU 3");
    return encodeProjectFile(document, table, RegisteredParameterCount, QDate(2026, 12, 12)).bytes;
}

void BM_ReadProjectFile(benchmark::State &state)
{
    // The argument picks the read mode: 0 and 1 as registered below.
    const auto mode = static_cast<ReadMode>(state.range(0));
    auto parameters = testing::registeredParameters();
    const QByteArray bytes = sampleFile(parameters->working);
    // Answers every question with true, so no read stops at a question.
    const ReaderQuestion ok = [](const ReaderMessage &) {
        return true;
    };
    for (auto _ : state) {
        // The same working table is read into on every pass.
        ProjectReadResult result = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, mode, ok);
        benchmark::DoNotOptimize(result);
    }
    // Reporting bytes lets the result be shown as a rate in MB/s.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadProjectFile)->ArgName("load")->Arg(0)->Arg(1);

void BM_WriteProjectFile(benchmark::State &state)
{
    auto parameters = testing::registeredParameters();
    // An empty default document, unlike the reader's sample, written fresh on each pass.
    ProjectDocument document;
    for (auto _ : state) {
        EncodedProjectFile file
            = encodeProjectFile(document, parameters->working, RegisteredParameterCount, QDate(2026, 12, 12));
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(BM_WriteProjectFile);

} // namespace
