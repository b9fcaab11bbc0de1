/*
 * Turns the System Data texts into an input snapshot and the snapshot into every control method's
 * power and cost figures. readInputs parses the texts; computeEstimate derives the annual hours,
 * the hours at each flow point, the ideal cube-law power and the drive's power, then passes each
 * method to computeMethod. computeMethod divides by the method's curve, rounds each hourly cost to
 * the cent and only then multiplies by the flow hours and sums. An estimate writes only its own
 * kind's duty and drive slots, valve for a pump or damper and inlet vane otherwise, plus the
 * shared custom sets and no speed control.
 */
#include "core/estimation/estimate.h"

#include "core/estimation/system_curve.h"
#include "core/numbers/locale_parse.h"

#include <QCoreApplication>

#include <cmath>

namespace wattmark {

namespace {

// Each duty text keeps at most this many characters; a shorter text is kept whole.
constexpr int DutyStringLength = 5;

int typeIndex(ApplicationKind kind)
{
    // Index into the fan/pump pairs of EstimateResults: 1 for Pump, 0 for Fan and for any other
    // kind.
    return kind == ApplicationKind::Pump ? 1 : 0;
}

// Power and costs of one method at the ten flow points, from the ideal cube-law power divided by
// the method's curve (the drive draws the ideal power and divides its cost by its own efficiency).
// A division by zero, or anything else that is not a finite number, leaves the method not
// computable.
void computeMethod(MethodResult &result, const std::array<long double, FlowPointCount> &idealPower,
                   const std::array<double, FlowPointCount> *curve, long double costDivisor,
                   const EstimateInputs &inputs, const DutyResult &duty)
{
    // The reset is needed because annualCost is summed onto its current value below; without it a
    // previous estimate's total would carry over.
    result = MethodResult {};
    bool finite = true;
    for (int point = 0; point < FlowPointCount; ++point) {
        const long double power
            = curve ? idealPower[point] / static_cast<long double>((*curve)[point]) : idealPower[point];
        // The hourly cost is taken from the point power after it is narrowed to double, so the
        // cost follows the power as stored.
        result.pointPower[point] = static_cast<double>(power);
        const long double hourly
            = static_cast<long double>(result.pointPower[point]) * inputs.kwPerUnit * inputs.energyPrice / costDivisor;
        finite = finite && std::isfinite(result.pointPower[point]) && std::isfinite(hourly);
        // Once any point fails, this and every later hourly cost is stored as 0; earlier points
        // keep their values.
        result.hourlyCost[point] = finite ? roundToCent(hourly) : 0.0;
    }
    for (int point = 0; point < FlowPointCount; ++point) {
        result.pointCost[point]
            = static_cast<double>(static_cast<long double>(result.hourlyCost[point]) * duty.flowHours[point]);
        result.annualCost = static_cast<double>(static_cast<long double>(result.annualCost) + result.pointCost[point]);
    }
    // Checked again because finite point costs can still sum to infinity.
    result.computable = finite && std::isfinite(result.annualCost);
    // Only the total is cleared; the point figures stay as computed.
    if (!result.computable)
        result.annualCost = 0;
}

} // namespace

DutyStrings dutyStringsFromTexts(const std::array<QString, FlowPointCount> &texts)
{
    DutyStrings strings;
    for (int point = 0; point < FlowPointCount; ++point)
        strings[point] = texts[point].left(DutyStringLength);
    return strings;
}

std::array<int, FlowPointCount> dutyPercents(const DutyStrings &strings)
{
    std::array<int, FlowPointCount> percents {};
    for (int point = 0; point < FlowPointCount; ++point)
        percents[point] = parseLocaleInteger(strings[point]).value;
    return percents;
}

std::int64_t dutyTotal(const DutyStrings &strings)
{
    std::int64_t total = 0;
    // Ten int percentages summed in 64 bits cannot overflow.
    for (int percent : dutyPercents(strings))
        total += percent;
    return total;
}

QString dutyCycleMessage(std::int64_t total)
{
    // For a total of 90 the second line ends "...equal: 90%".
    return QCoreApplication::translate("TFANFORM", "Total Duty Cycle Percentages should equal 100%", "IDS_240") + u'\n'
        + QCoreApplication::translate("TFANFORM", "Percentages entered currently equal: ", "IDS_241")
        + QString::number(total) + u'%';
}

EstimateInputs readInputs(const InputTexts &texts, const DutyStrings &duty, const ProgramSetup &setup)
{
    EstimateInputs inputs;
    inputs.hoursPerDay = parseLocaleInteger(texts.hoursPerDay).value;
    inputs.daysPerWeek = parseLocaleInteger(texts.daysPerWeek).value;
    inputs.weeksPerYear = parseLocaleInteger(texts.weeksPerYear).value;
    // The price is typed in sub-units: 12.5 becomes 0.125 currency units per kWh.
    inputs.energyPrice
        = static_cast<double>(static_cast<long double>(parseLocaleNumber(texts.energyPrice).value) / 100);
    inputs.motorPower = parseLocaleNumber(texts.motorPower).value;
    // A typed 93 becomes 0.93.
    inputs.motorEfficiency
        = static_cast<double>(static_cast<long double>(parseLocaleNumber(texts.motorEfficiency).value) / 100);
    inputs.incentiveRate = parseLocaleNumber(texts.incentiveRate).value;
    inputs.driveCost = parseLocaleNumber(texts.driveCost).value;
    // The drive's efficiency is the first entry of the drive curve, the 100 % flow point.
    inputs.driveEfficiency = setup.curve(Curve::Vfd, 0);
    inputs.kwPerUnit = setup.powerInKw ? KwPerKw : KwPerHp;
    inputs.dutyPercent = dutyPercents(duty);
    // Clamped as their edits clamp them: a text that was never range-checked cannot make the
    // system curve meaningless.
    inputs.staticHeadPercent = clampedPercent(parseLocaleNumber(texts.staticHead).value, StaticHeadMaximumPercent);
    inputs.minimumSpeedPercent
        = clampedPercent(parseLocaleNumber(texts.minimumSpeed).value, MinimumSpeedMaximumPercent);
    return inputs;
}

const MethodResult &EstimateResults::method(Method which, ApplicationKind kind) const
{
    switch (which) {
    case Method::Damper:
        return damper;
    case Method::InletVane:
        return inletVane;
    case Method::Valve:
        return valve;
    case Method::Custom1:
        return custom1;
    case Method::Custom2:
        return custom2;
    case Method::NoSpeedControl:
    case Method::Drive:
        break;
    }
    // NoSpeedControl and Drive both reach the drive set of `kind`, so no speed control's own
    // figures come only through annualCost and isComputable, which test for it first.
    return drive[typeIndex(kind)];
}

const DutyResult &EstimateResults::dutyOf(ApplicationKind kind) const
{
    return duty[typeIndex(kind)];
}

double EstimateResults::annualCost(Method which, ApplicationKind kind) const
{
    return which == Method::NoSpeedControl ? noSpeedControlCost : method(which, kind).annualCost;
}

bool EstimateResults::isComputable(Method which, ApplicationKind kind) const
{
    return which == Method::NoSpeedControl ? noSpeedControlComputable : method(which, kind).computable;
}

std::int64_t annualHoursOf(std::int32_t hoursPerDay, std::int32_t daysPerWeek, std::int32_t weeksPerYear)
{
    // Pasted values that were never range-checked may be large: the product is formed in 64 bits.
    const std::int64_t hours = std::int64_t {hoursPerDay} * daysPerWeek * weeksPerYear;
    // Only the exact product 8736 is replaced; 24 x 7 x 50 stays 8400.
    return hours == 24 * 7 * 52 ? 8760 : hours;
}

double roundToCent(long double value)
{
    // rint rounds in the default mode: to nearest, an exact half to even.
    return static_cast<double>(std::rint(value * 100) / 100);
}

void computeEstimate(const EstimateInputs &inputs, const CurveTable &curves, ApplicationKind kind,
                     EstimateResults &results)
{
    const bool pump = kind == ApplicationKind::Pump;
    // A what-if hour count replaces the product of the three hour inputs.
    results.annualHours = inputs.annualHours
        ? *inputs.annualHours
        : annualHoursOf(inputs.hoursPerDay, inputs.daysPerWeek, inputs.weeksPerYear);
    // Kept so the energy figures can divide by the same efficiencies as these costs.
    results.inputs = inputs;

    DutyResult &duty = results.duty[typeIndex(kind)];
    // Reset so totalFlowHours, summed onto its current value below, starts from 0.
    duty = DutyResult {};
    duty.dutyPercent = inputs.dutyPercent;
    for (int point = 0; point < FlowPointCount; ++point)
        duty.flowHours[point] = static_cast<double>(static_cast<long double>(results.annualHours)
                                                    * (static_cast<long double>(duty.dutyPercent[point]) / 100));
    for (int point = 0; point < FlowPointCount; ++point)
        duty.totalFlowHours
            = static_cast<double>(static_cast<long double>(duty.totalFlowHours) + duty.flowHours[point]);

    // The ideal cube-law power, the cube formed as the product of three factors.
    std::array<long double, FlowPointCount> ideal {};
    for (int point = 0; point < FlowPointCount; ++point) {
        // Point 0 is 1.0 and point 9 is 0.1; at point 5 a 30 kW motor draws 0.125 x 30 = 3.75 kW
        // ideally.
        const long double fraction = 0.1L * (10 - point);
        ideal[point] = fraction * fraction * fraction * inputs.motorPower;
    }
    // The drive on a system with static head or a minimum speed follows its system curve; the
    // mechanical methods run at full speed on their own curves and keep the cube law's figures.
    std::array<long double, FlowPointCount> drivePower = ideal;
    // Only with static head or a minimum speed does the system curve's power fraction replace the
    // cube for the drive.
    if (!followsCubeLaw(inputs.staticHeadPercent, inputs.minimumSpeedPercent))
        for (int point = 0; point < FlowPointCount; ++point)
            drivePower[point]
                = drivePowerFraction(0.1L * (10 - point), inputs.staticHeadPercent, inputs.minimumSpeedPercent)
                * inputs.motorPower;

    // Full motor power for every hour, divided only by the motor efficiency and not rounded to the
    // cent: 8760 h x 30 / 0.93 x 1.0 x 0.10 gives 28,258.06.
    const long double noSpeedControl = static_cast<long double>(results.annualHours) * inputs.motorPower
        / inputs.motorEfficiency * inputs.kwPerUnit * inputs.energyPrice;
    // A motor efficiency of 0 makes the product infinite or NaN, which leaves the cost 0 and not
    // computable.
    results.noSpeedControlComputable = std::isfinite(noSpeedControl);
    results.noSpeedControlCost = results.noSpeedControlComputable ? static_cast<double>(noSpeedControl) : 0.0;

    const long double motorEfficiency = inputs.motorEfficiency;
    // Points at the table entry indexed by the Curve enumerator's value.
    const auto curve = [&curves](Curve which) {
        return &curves[static_cast<int>(which)];
    };
    // The drive has no curve of its own to divide by; its cost divides by the motor and the drive
    // efficiency together.
    computeMethod(results.drive[typeIndex(kind)], drivePower, nullptr,
                  motorEfficiency * static_cast<long double>(inputs.driveEfficiency), inputs, duty);
    // A pump estimate fills only the valve; a fan estimate fills damper and inlet vane; the other
    // type's sets keep their values.
    if (pump) {
        computeMethod(results.valve, ideal, curve(Curve::Valve), motorEfficiency, inputs, duty);
    } else {
        computeMethod(results.damper, ideal, curve(Curve::Damper), motorEfficiency, inputs, duty);
        computeMethod(results.inletVane, ideal, curve(Curve::InletVane), motorEfficiency, inputs, duty);
    }
    // The custom sets are shared by both types, so each estimate overwrites them.
    computeMethod(results.custom1, ideal, curve(Curve::Custom1), motorEfficiency, inputs, duty);
    computeMethod(results.custom2, ideal, curve(Curve::Custom2), motorEfficiency, inputs, duty);
}

} // namespace wattmark
