// Cost of the number texts: FormatNumber for typical values and FormatFileField.

#include "core/numbers/number_format.h"

#include <benchmark/benchmark.h>

namespace {

using wattmark::FormatFileField;
using wattmark::FormatNumber;
using wattmark::NumberSeparators;

// Arguments: decimals, value * 1000 (integers only in benchmark arguments).
void BM_FormatNumber(benchmark::State &state)
{
    // Benchmark arguments are integers, so the value arrives in thousandths: 970 becomes 0.97 and
    // -45678900 becomes -45678.9.
    const int decimals = static_cast<int>(state.range(0));
    double value = static_cast<double>(state.range(1)) / 1000.0;
    // Made once outside the loop, so only the formatting is timed.
    const NumberSeparators english = NumberSeparators::english();
    for (auto _ : state) {
        // Marking the input before each call stops the compiler from treating it as a constant and
        // moving the formatting out of the loop.
        benchmark::DoNotOptimize(value);
        QString text = FormatNumber(decimals, value, english);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatNumber)
    ->ArgNames({"decimals", "milli_value"})
    ->Args({0, 138315789}) // 138315.789 -> "138,316"
    ->Args({2, 1000000250}) // 1000000.25 -> "1,000,000.25"
    ->Args({3, 970}) // 0.97 -> "0.970"
    ->Args({1, -45678900}) // -45678.9 -> "-45,678.9"
    ->Args({2, 0}); // 0 -> "0.00"

void BM_FormatNumberGerman(benchmark::State &state)
{
    const NumberSeparators german = NumberSeparators::german();
    // A fixed value with two decimals, so the German separators can be set against the English
    // cases above.
    double value = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        QString text = FormatNumber(2, value, german);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatNumberGerman);

// The overload the windows call: the program-wide separators.
void BM_FormatNumberProgramSeparators(benchmark::State &state)
{
    // Sets the program-wide separators for the length of this benchmark; the overload without a
    // separators argument reads them.
    wattmark::ScopedNumberSeparators separators(NumberSeparators::english());
    double value = 138315.789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        QString text = FormatNumber(0, value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatNumberProgramSeparators);

void BM_FormatFileField(benchmark::State &state)
{
    double value = 138315.789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        // The same value as the program-separators case, so the two texts' costs can be compared.
        QString text = FormatFileField(3, 16, value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatFileField);

} // namespace
