/*
 * Turns an estimate's results into each control method's annual energy and lifetime economics.
 * Per-point energy from `pointEnergyKwh` is summed by `annualEnergyKwh`. `summarizeEnergyValue`
 * turns each method's cost gap to the drive into cash flows for NPV, IRR and undiscounted lifetime
 * savings. The IRR first checks the NPV at the range bounds, then runs a bracketed Newton search
 * using `valueAndSlope`. The sign helpers place a rate beyond a bound when the NPV does not change
 * sign inside the range. The text functions format these figures for display.
 */
#include "core/estimation/energy_value.h"

#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace wattmark {

namespace {

// The IRR search stops after this many steps, or once a step or the bracket is narrower than the
// tolerance.
constexpr int SearchSteps = 200;
constexpr double RateTolerance = 1e-10;

// Infinity and NaN become none, so an overflow or a 0/0 reads as not computable rather than as a
// number.
std::optional<double> finiteOrNone(long double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return static_cast<double>(value);
}

// The net present value at `rate` (above -100 %) and its derivative by the rate, in one pass.
std::pair<double, double> valueAndSlope(const CashFlows &flows, double rate)
{
    const double factor = 1 / (1 + rate);
    double value = -flows.investment;
    double slope = 0;
    double growth = 1;
    double discount = 1;
    for (int year = 1; year <= flows.years; ++year) {
        discount *= factor;
        const double flow = (flows.annualSavings * growth + flows.yearlyIncentive) * discount;
        value += flow;
        slope -= year * flow * factor;
        growth *= 1 + flows.escalation;
    }
    return {value, slope};
}

// The cash flow of year `year` (1..years).
long double cashFlow(const CashFlows &flows, int year)
{
    // This is the same flow the loops build year by year: escalation compounds from year 2 on.
    return flows.annualSavings * std::pow(1.0L + flows.escalation, year - 1) + flows.yearlyIncentive;
}

// Returns 1, 0 or -1.
int signOf(long double value)
{
    return (value > 0) - (value < 0);
}

// The sign the net present value tends to as the rate grows without end: the investment's, or
// the first cash flow's when nothing is invested.
int signAtEndlessRate(const CashFlows &flows)
{
    // As the rate grows, every discounted flow vanishes and only minus the investment remains.
    if (flows.investment != 0)
        return signOf(-static_cast<long double>(flows.investment));
    for (int year = 1; year <= flows.years; ++year)
        if (const int sign = signOf(cashFlow(flows, year)))
            return sign;
    return 0;
}

// The sign the net present value tends to as the rate nears -100 %: the last cash flow's, the one
// discounted most.
int signNearTotalLoss(const CashFlows &flows)
{
    // Near -100 %, (1+r)^-t grows fastest for the largest t, so the last non-zero flow dominates.
    // With all flows zero, only the investment is left.
    for (int year = flows.years; year >= 1; --year)
        if (const int sign = signOf(cashFlow(flows, year)))
            return sign;
    return signOf(-static_cast<long double>(flows.investment));
}

} // namespace

std::optional<std::array<double, FlowPointCount>> pointEnergyKwh(const EstimateResults &results, Method method,
                                                                 ApplicationKind kind)
{
    // No speed control has no per-point figures; `annualEnergyKwh` handles it on its own.
    if (method == Method::NoSpeedControl || !results.isComputable(method, kind))
        return std::nullopt;
    const EstimateInputs &inputs = results.inputs;
    // The drive's efficiency joins the motor's in the divisor. With motor 0.9, drive 0.95, a point
    // power of 10, kwPerUnit 0.746 and 500 hours: 10·0.746/0.855·500 ≈ 4362.6 kWh.
    long double efficiency = inputs.motorEfficiency;
    if (method == Method::Drive)
        efficiency *= inputs.driveEfficiency;
    // The negated test also turns away a NaN efficiency.
    if (!(efficiency > 0))
        return std::nullopt;
    const MethodResult &set = results.method(method, kind);
    const DutyResult &duty = results.dutyOf(kind);
    std::array<double, FlowPointCount> energy {};
    for (int point = 0; point < FlowPointCount; ++point) {
        const auto value = finiteOrNone(static_cast<long double>(set.pointPower[point]) * inputs.kwPerUnit / efficiency
                                        * duty.flowHours[point]);
        // A single non-finite point makes the whole array none.
        if (!value)
            return std::nullopt;
        energy[point] = *value;
    }
    return energy;
}

std::optional<double> annualEnergyKwh(const EstimateResults &results, Method method, ApplicationKind kind)
{
    // No speed control runs at full motor power all year:
    // annualHours·motorPower·kwPerUnit/motorEfficiency.
    if (method == Method::NoSpeedControl) {
        const EstimateInputs &inputs = results.inputs;
        if (!results.noSpeedControlComputable || !(inputs.motorEfficiency > 0))
            return std::nullopt;
        return finiteOrNone(static_cast<long double>(results.annualHours) * inputs.motorPower * inputs.kwPerUnit
                            / inputs.motorEfficiency);
    }
    const auto points = pointEnergyKwh(results, method, kind);
    if (!points)
        return std::nullopt;
    long double total = 0;
    for (double energy : *points)
        total += energy;
    return finiteOrNone(total);
}

std::optional<double> netPresentValue(const CashFlows &flows, double rate)
{
    // A rate of -100 % would divide by zero.
    if (!(rate > -1.0))
        return std::nullopt;
    long double value = -static_cast<long double>(flows.investment);
    long double growth = 1; // (1 + e)^(t-1)
    long double discount = 1; // (1 + r)^t
    // The discount is raised before use, so year 1 is already divided by 1 + rate.
    for (int year = 1; year <= flows.years; ++year) {
        discount *= 1.0L + rate;
        value += (flows.annualSavings * growth + flows.yearlyIncentive) / discount;
        growth *= 1.0L + flows.escalation;
    }
    return finiteOrNone(value);
}

std::optional<ReturnRate> internalRateOfReturn(const CashFlows &flows)
{
    double low = LowestReturnRate;
    double high = HighestReturnRate;
    const auto atLow = netPresentValue(flows, low);
    const auto atHigh = netPresentValue(flows, high);
    if (!atLow || !atHigh)
        return std::nullopt;
    // An exact zero at a bound is that bound's rate.
    if (*atLow == 0)
        return ReturnRate {low};
    if (*atHigh == 0)
        return ReturnRate {high};
    if ((*atLow > 0) == (*atHigh > 0)) {
        // No sign change inside the range; the value is continuous, so one beyond a bound means
        // a rate there.
        if (signAtEndlessRate(flows) == -signOf(*atHigh))
            return ReturnRate {high, ReturnRate::Place::AboveRange};
        if (signNearTotalLoss(flows) == -signOf(*atLow))
            return ReturnRate {low, ReturnRate::Place::BelowRange};
        return std::nullopt;
    }
    // The NPV is positive at the lower bound and, by the sign change, negative at the upper one.
    const bool fallsWithRate = *atLow > 0;

    // Newton's steps kept inside the bracket, which every value narrows; a step that would leave
    // it halves the bracket instead, so the search always ends.
    double rate = std::clamp(0.1, low, high);
    for (int step = 0; step < SearchSteps; ++step) {
        const auto [value, slope] = valueAndSlope(flows, rate);
        if (!std::isfinite(value))
            return std::nullopt;
        if (value == 0)
            return ReturnRate {rate};
        // The current rate replaces whichever bound has the same sign of NPV, keeping the root
        // between the bounds.
        if ((value > 0) == fallsWithRate)
            low = rate;
        else
            high = rate;
        // A zero slope gives a non-finite step, which falls back to bisection.
        double next = rate - value / slope;
        if (!std::isfinite(next) || next <= low || next >= high)
            next = (low + high) / 2;
        if (std::abs(next - rate) < RateTolerance || high - low < RateTolerance)
            return ReturnRate {next};
        rate = next;
    }
    // After every step is used, the bracket's midpoint is the answer.
    return ReturnRate {(low + high) / 2};
}

// Flows are summed undiscounted and without the investment. For savings of 1000, 3 % escalation
// and 3 years, the sum is 1000 + 1030 + 1060.9 = 3090.9.
double lifetimeSavings(const CashFlows &flows)
{
    long double total = 0;
    long double growth = 1;
    for (int year = 1; year <= flows.years; ++year) {
        total += flows.annualSavings * growth + flows.yearlyIncentive;
        growth *= 1.0L + flows.escalation;
    }
    return static_cast<double>(total);
}

// The IRR and lifetime savings are only worked out when the NPV is computable; otherwise they keep
// the struct's defaults.
LifetimeValue lifetimeValue(const CashFlows &flows, double discountRate)
{
    LifetimeValue value;
    value.npv = netPresentValue(flows, discountRate);
    value.computable = value.npv.has_value();
    if (!value.computable)
        return value;
    value.irr = internalRateOfReturn(flows);
    value.lifetimeSavings = finiteOrNone(lifetimeSavings(flows));
    return value;
}

// Returns the first entry for the method, or null when the method was not in the summarized list.
const MethodEnergyValue *EnergyValueSummary::find(Method method) const
{
    for (const MethodEnergyValue &value : methods)
        if (value.method == method)
            return &value;
    return nullptr;
}

EnergyValueSummary summarizeEnergyValue(const EstimateResults &results, ApplicationKind kind,
                                        const std::vector<Method> &methods, const EnergyValueSettings &settings)
{
    EnergyValueSummary summary;
    summary.settings = settings;
    const std::optional<double> driveEnergy = annualEnergyKwh(results, Method::Drive, kind);
    const bool driveComputable = results.isComputable(Method::Drive, kind);
    const EstimateInputs &inputs = results.inputs;
    for (Method method : methods) {
        MethodEnergyValue value;
        value.method = method;
        value.annualEnergyKwh = annualEnergyKwh(results, method, kind);
        // The drive is the baseline, so it gets only its own energy, with no savings, CO2 or
        // lifetime value.
        if (method != Method::Drive) {
            if (value.annualEnergyKwh && driveEnergy) {
                // The savings are the method's energy minus the drive's, positive when the drive
                // uses less. The CO2 figure in kg is those savings times the emission factor.
                value.energySavingsKwh = *value.annualEnergyKwh - *driveEnergy;
                value.co2AvoidedKg
                    = finiteOrNone(static_cast<long double>(*value.energySavingsKwh) * settings.emissionFactor);
            }
            // Cash flows need both methods computable. The investment is the drive's cost, the
            // yearly saving is the cost gap to the drive, and the yearly incentive is motorPower
            // times incentiveRate. The percents become fractions: 8 gives 0.08.
            if (driveComputable && results.isComputable(method, kind)) {
                CashFlows flows;
                flows.investment = inputs.driveCost;
                flows.annualSavings = static_cast<double>(static_cast<long double>(results.annualCost(method, kind))
                                                          - results.annualCost(Method::Drive, kind));
                flows.yearlyIncentive
                    = static_cast<double>(static_cast<long double>(inputs.motorPower) * inputs.incentiveRate);
                flows.years = settings.years;
                flows.escalation = settings.escalationPercent / 100;
                value.lifetime = lifetimeValue(flows, settings.discountPercent / 100);
            }
        }
        summary.methods.push_back(value);
    }
    return summary;
}

QString energyText(double kwh)
{
    return FormatNumber(0, kwh) + QCoreApplication::translate("TFANFORM", " kWh", "energy unit");
}

// Kilograms become tonnes with one decimal, so 2500 kg gives 2.5.
QString co2TonnesText(double kilograms)
{
    return FormatNumber(1, kilograms / 1000) + QCoreApplication::translate("TFANFORM", " t", "CO2 mass unit");
}

QString returnRateText(const std::optional<ReturnRate> &rate)
{
    if (!rate)
        return notComputableText();
    switch (rate->place) {
    case ReturnRate::Place::AboveRange:
        // A rate beyond the searched range is shown as its bound with no decimals. A rate inside
        // the range is shown with one decimal.
        return QStringLiteral("> ") + FormatNumber(0, rate->rate * 100) + QStringLiteral(" %");
    case ReturnRate::Place::BelowRange:
        return QStringLiteral("< ") + FormatNumber(0, rate->rate * 100) + QStringLiteral(" %");
    case ReturnRate::Place::InRange:
        break;
    }
    return FormatNumber(1, rate->rate * 100) + QStringLiteral(" %");
}

QString emissionFactorText(double kgPerKwh)
{
    return FormatNumber(3, kgPerKwh) + QCoreApplication::translate("TFANFORM", " kg CO2/kWh", "emission factor unit");
}

QString serviceLifeText(int years)
{
    return QString::number(years)
        + (years == 1 ? QCoreApplication::translate("TFANFORM", " year", "service life of one year")
                      : QCoreApplication::translate("TFANFORM", " years", "service life"));
}

QString lifetimeTermsText(const EnergyValueSettings &settings)
{
    return serviceLifeText(settings.years)
        + QCoreApplication::translate("TFANFORM", ", discount rate ", "lifetime terms")
        + FormatNumber(1, settings.discountPercent) + QStringLiteral(" %")
        + QCoreApplication::translate("TFANFORM", ", energy price ", "lifetime terms")
        + (settings.escalationPercent > 0 ? QStringLiteral("+") : QString())
        + FormatNumber(1, settings.escalationPercent)
        + QCoreApplication::translate("TFANFORM", " %/year", "lifetime terms");
}

} // namespace wattmark
