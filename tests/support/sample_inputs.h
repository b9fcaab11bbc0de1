#pragma once
// The input texts of a new fan project, as the user would have typed them: 24 hours a day, 7 days
// a week, 52 weeks a year, 10 cents per kWh, a 150 kW motor at 95 %, no incentive, a drive of
// 12000 and no system curve. They read the same with either language's separators.

#include "core/estimation/estimate.h"

namespace wattmark::testing {

inline InputTexts defaultInputTexts()
{
    InputTexts texts;
    texts.hoursPerDay = QStringLiteral("24");
    texts.daysPerWeek = QStringLiteral("7");
    texts.weeksPerYear = QStringLiteral("52");
    texts.energyPrice = QStringLiteral("10");
    texts.motorPower = QStringLiteral("150");
    texts.motorEfficiency = QStringLiteral("95");
    texts.incentiveRate = QStringLiteral("0");
    texts.driveCost = QStringLiteral("12000");
    return texts;
}

} // namespace wattmark::testing
