#pragma once
// The duty string store of a duty cycle given as ten whole percentages (100 % flow first), as the
// user would have typed them.

#include "core/estimation/estimate.h"
#include "core/parameters/parameter_table.h"

#include <QString>

#include <array>

namespace wattmark::testing {

inline DutyStrings dutyOf(const std::array<int, FlowPointCount> &percents)
{
    std::array<QString, FlowPointCount> texts;
    for (int point = 0; point < FlowPointCount; ++point)
        texts[point] = QString::number(percents[point]);
    return dutyStringsFromTexts(texts);
}

// The duty cycle of a new project.
inline DutyStrings defaultDuty()
{
    return dutyOf(DefaultDutyPercents);
}

} // namespace wattmark::testing
