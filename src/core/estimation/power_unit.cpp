/*
 * Builds the translated motor power unit label and a motor power text formatted through
 * FormatNumber(1, ...), followed by a space and that label.
 */
#include "core/estimation/power_unit.h"

#include "core/numbers/number_format.h"

#include <QCoreApplication>

namespace wattmark {

QString powerUnitText(bool powerInKw)
{
    return powerInKw ? QCoreApplication::translate("TFANFORM", "kW", "IDS_234")
                     : QCoreApplication::translate("TFANFORM", "HP", "IDS_235");
}

QString motorPowerText(double power, bool powerInKw)
{
    return FormatNumber(1, power) + u' ' + powerUnitText(powerInKw);
}

} // namespace wattmark
