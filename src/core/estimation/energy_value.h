#pragma once
// What the drive's savings are worth besides money a year: the energy each method draws a year,
// the energy and CO2 the drive saves against each method, and the drive's lifetime value (net
// present value, internal rate of return, undiscounted lifetime savings) over the service life
// the setup gives.
//
// The energy comes from the point powers the estimate holds, divided by the same efficiencies as
// the hourly cost (the motor's; the drive's cost also by the drive's) but not rounded per hour.

#include "core/estimation/estimate.h"
#include "core/setup/energy_value_settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace wattmark {

// The energy of `method` at each flow point over the year, in kWh (100 % flow first): point power
// x kW per unit / efficiency x flow hours. None for no speed control, which has no point figures,
// and for a method that cannot be computed.
std::optional<std::array<double, FlowPointCount>> pointEnergyKwh(const EstimateResults &results, Method method,
                                                                 ApplicationKind kind);
// The method's energy a year in kWh: the sum of its point energies; for no speed control annual
// hours x motor power x kW per unit / motor efficiency. None when it cannot be computed.
std::optional<double> annualEnergyKwh(const EstimateResults &results, Method method, ApplicationKind kind);

// The lifetime cash flows of the drive against one method: year t = 1..years brings
// annualSavings x (1 + escalation)^(t-1) + yearlyIncentive. Rates are fractions (0.06 for 6 %).
struct CashFlows
{
    double investment {0}; // the drive cost, paid at the start
    double annualSavings {0};
    double yearlyIncentive {0}; // motor power x incentive rate, counted every year as the payback does
    int years {0};
    double escalation {0};
};
// -investment + sum of the cash flows discounted at `rate`; none for a rate of -100 % or below.
std::optional<double> netPresentValue(const CashFlows &flows, double rate);

// The lowest and highest rate the return is searched between.
inline constexpr double LowestReturnRate = -0.99;
inline constexpr double HighestReturnRate = 10.0;

// The internal rate of return: the rate itself, or the bound of the search range it lies beyond.
struct ReturnRate
{
    enum class Place { InRange, AboveRange, BelowRange };
    double rate {0}; // a fraction; the bound itself when the rate lies beyond it
    Place place {Place::InRange};

    friend bool operator==(const ReturnRate &, const ReturnRate &) = default;
};
// The rate between -99 % and 1,000 % at which the net present value is 0, found by Newton's method
// kept inside a bracket that bisection narrows (so it always converges). When the value keeps its
// sign over that range but changes it beyond a bound, the rate lies beyond that bound: savings so
// large against the drive's cost that even 1,000 % leaves value, or so small that even -99 % does
// not recover the cost. None when no rate makes the value 0: cash flows that never change sign (no
// savings, a drive that costs nothing).
std::optional<ReturnRate> internalRateOfReturn(const CashFlows &flows);
// The sum of the cash flows, undiscounted.
double lifetimeSavings(const CashFlows &flows);

struct LifetimeValue
{
    bool computable {false};
    std::optional<double> npv;
    std::optional<ReturnRate> irr; // none: no such rate
    std::optional<double> lifetimeSavings;
};
LifetimeValue lifetimeValue(const CashFlows &flows, double discountRate);

// The figures of one method of the estimate.
struct MethodEnergyValue
{
    Method method {Method::NoSpeedControl};
    std::optional<double> annualEnergyKwh;
    // Against the drive, for the methods the drive is compared with; none for the drive itself
    // and for a figure that cannot be computed.
    std::optional<double> energySavingsKwh;
    std::optional<double> co2AvoidedKg;
    LifetimeValue lifetime;
};

struct EnergyValueSummary
{
    EnergyValueSettings settings;
    std::vector<MethodEnergyValue> methods; // the cost ranking's methods in list order

    // The figures of `method`; none when the estimate did not compare it.
    const MethodEnergyValue *find(Method method) const;
};

// The figures of every method in `methods` (the drive among them for its energy), with the
// savings taken unrounded, as the payback takes them.
EnergyValueSummary summarizeEnergyValue(const EstimateResults &results, ApplicationKind kind,
                                        const std::vector<Method> &methods, const EnergyValueSettings &settings);

// "1,078,327 kWh"; "391.4 t" from kilograms; "0.363 kg CO2/kWh".
QString energyText(double kwh);
QString co2TonnesText(double kilograms);
QString emissionFactorText(double kgPerKwh);
// "31.1 %"; beyond the search range "> 1,000 %" or "< -99 %"; "n/a" when there is no such rate.
QString returnRateText(const std::optional<ReturnRate> &rate);
// "1 year", "10 years".
QString serviceLifeText(int years);
// "10 years, discount rate 6.0 %, energy price +2.0 %/year".
QString lifetimeTermsText(const EnergyValueSettings &settings);

} // namespace wattmark
