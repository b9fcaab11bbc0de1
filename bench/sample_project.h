#pragma once
// The project the benchmarks measure: the default fan, 24 h × 7 d × 52 weeks, 10 ct/kWh, 150 kW at
// 95 % efficiency, a drive of 12,000 without incentive, the default duty cycle, and both custom
// curves selected so that every method is estimated.

#include "core/estimation/estimate.h"

#include <array>

namespace wattmark::bench {

inline void selectSampleCustomCurves(ProgramSetup &setup)
{
    setup.customSelected = {true, true};
    setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};
}

inline EstimateInputs sampleInputs(const ProgramSetup &setup)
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

} // namespace wattmark::bench
