#pragma once
// The energy and cost estimate of one project: from the System Data inputs and the efficiency
// curves of the program setup to the power, the hourly and the annual cost of every control
// method at the ten flow points (100 %, 90 % ... 10 % flow).
//
// Results are kept per application type the way the estimation window shows them: the drive has
// one set for fans and one for pumps, damper and inlet vane are fan sets, the throttling valve a
// pump set, and the two custom curves and no speed control are shared by both types (the last
// estimate wins). An estimate for one type leaves the other type's own sets untouched.

#include "core/setup/program_setup.h"
#include "core/state/program_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace wattmark {

// The control methods that are compared.
enum class Method { NoSpeedControl = 0, Drive, Damper, InletVane, Valve, Custom1, Custom2 };

// kW per unit of motor power.
inline constexpr double KwPerKw = 1.0;
inline constexpr double KwPerHp = 0.7457;

// The ten duty percentages as the user typed them, each cut to its first 5 characters: the
// duty string store that the duty check refreshes and the estimate reads.
using DutyStrings = std::array<QString, FlowPointCount>;
DutyStrings dutyStringsFromTexts(const std::array<QString, FlowPointCount> &texts);
// The integer percentage of each string (locale parse, integer variant).
std::array<int, FlowPointCount> dutyPercents(const DutyStrings &strings);
// Their total; the duty cycle is valid exactly when it is 100.
std::int64_t dutyTotal(const DutyStrings &strings);
// What the user is told when the duty cycle does not total 100: two lines and the total.
QString dutyCycleMessage(std::int64_t total);

// The texts of the System Data edits A101..A109 (A107 is not read).
struct InputTexts
{
    QString hoursPerDay; // A101
    QString daysPerWeek; // A102
    QString weeksPerYear; // A103
    QString energyPrice; // A104, in currency sub-units per kWh
    QString motorPower; // A105, in the power unit of the setup
    QString motorEfficiency; // A106, percent
    QString incentiveRate; // A108, currency per unit of motor power
    QString driveCost; // A109, currency
    // The system curve of the drive (system_curve.h); empty reads as 0.
    QString staticHead; // percent of the design head
    QString minimumSpeed; // percent of full speed
};

// The input snapshot an estimate starts from.
struct EstimateInputs
{
    std::int32_t hoursPerDay {0};
    std::int32_t daysPerWeek {0};
    std::int32_t weeksPerYear {0};
    double energyPrice {0}; // currency units per kWh
    double motorPower {0}; // in the power unit
    double motorEfficiency {0}; // fraction
    double incentiveRate {0};
    double driveCost {0};
    double driveEfficiency {0}; // fraction: the drive curve's 100 % value
    double kwPerUnit {KwPerKw};
    std::array<int, FlowPointCount> dutyPercent {};
    // The system curve of the drive (system_curve.h): 0 and 0 is the plain cube law.
    double staticHeadPercent {0}; // 0 to 95
    double minimumSpeedPercent {0}; // 0 to 100
    // Hours a year in place of the product of the three hour inputs, for a what-if run.
    std::optional<std::int64_t> annualHours;
};

// The snapshot from the edits' texts (locale parse; the integer variant for the three hour
// inputs; what does not parse counts as the value the parse yields), the duty strings and the
// setup in effect.
EstimateInputs readInputs(const InputTexts &texts, const DutyStrings &duty, const ProgramSetup &setup);

// One method's figures at the ten flow points and over the year. A method whose figures cannot be
// computed (a curve value of 0, a motor or drive efficiency of 0) is not computable: its numbers
// mean nothing and it is shown as "n/a".
struct MethodResult
{
    std::array<double, FlowPointCount> pointPower {}; // shaft power, in the unit of the motor power
    std::array<double, FlowPointCount> hourlyCost {}; // per operating hour, rounded to the cent
    std::array<double, FlowPointCount> pointCost {}; // per year at the flow point
    double annualCost {0};
    bool computable {true};
};

struct DutyResult
{
    std::array<int, FlowPointCount> dutyPercent {};
    std::array<double, FlowPointCount> flowHours {};
    double totalFlowHours {0};
};

struct EstimateResults
{
    std::int64_t annualHours {0};
    std::array<DutyResult, 2> duty {}; // fan, pump
    std::array<MethodResult, 2> drive {}; // fan, pump
    MethodResult damper;
    MethodResult inletVane;
    MethodResult valve;
    MethodResult custom1;
    MethodResult custom2;
    double noSpeedControlCost {0};
    bool noSpeedControlComputable {true};
    // The inputs the last estimate read: the energy figures divide the point powers by the same
    // efficiencies as the costs.
    EstimateInputs inputs;

    // The set of `method` that an estimate for `kind` fills. No speed control has no per-point
    // figures: use annualCost() for it.
    const MethodResult &method(Method method, ApplicationKind kind) const;
    const DutyResult &dutyOf(ApplicationKind kind) const;
    double annualCost(Method method, ApplicationKind kind) const;
    bool isComputable(Method method, ApplicationKind kind) const;
};

// Hours 24 x 7 x 52 make a calendar year of 8760 hours, not 8736.
std::int64_t annualHoursOf(std::int32_t hoursPerDay, std::int32_t daysPerWeek, std::int32_t weeksPerYear);

// An hourly cost rounded to the cent, an exact half to the even cent.
double roundToCent(long double value);

// Fills every result of `kind` (Fan or Pump; anything else is taken as a fan).
void computeEstimate(const EstimateInputs &inputs, const CurveTable &curves, ApplicationKind kind,
                     EstimateResults &results);

} // namespace wattmark
