#pragma once
// The project the benchmarks measure: the tests' default fan inputs (tests/support/sample_inputs.h),
// the default duty cycle, and both custom curves selected so that every method is estimated.

#include "core/estimation/estimate.h"
#include "tests/support/sample_inputs.h"

#include <array>

namespace wattmark::bench {

inline void selectSampleCustomCurves(ProgramSetup &setup)
{
    setup.customSelected = {true, true};
    setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};
}

inline EstimateInputs sampleInputs(const ProgramSetup &setup)
{
    const InputTexts texts = testing::defaultInputTexts();
    std::array<QString, FlowPointCount> duty;
    for (int point = 0; point < FlowPointCount; ++point)
        duty[point] = QString::number(DefaultDutyPercents[point]);
    return readInputs(texts, dutyStringsFromTexts(duty), setup);
}

} // namespace wattmark::bench
