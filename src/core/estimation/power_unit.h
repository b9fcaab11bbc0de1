#pragma once
// The motor power's unit as the window, the report and the site overview show it.

#include <QString>

namespace wattmark {

// "kW" or "HP".
QString powerUnitText(bool powerInKw);
// "30.0 kW": a motor power with its unit.
QString motorPowerText(double power, bool powerInKw);

} // namespace wattmark
