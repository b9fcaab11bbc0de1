#pragma once
// The drive on a system with static head, and the drive's minimum speed.
//
// A pump that lifts water to a height, or a fan that holds a duct pressure, keeps a static part hs
// of its design head at every flow: the system curve is H = Hs + (H0 - Hs) q^2. At constant pump or
// fan efficiency the drive then needs f (hs + (1 - hs) f^2) of the design power at flow f, at the
// speed s = sqrt(hs + (1 - hs) f^2), instead of the cube law's f^3. A drive that may not run below
// a minimum speed s_min delivers at least the flow f_min = sqrt(max(0, s_min^2 - hs) / (1 - hs)):
// at lower flows it runs at its minimum speed and is counted there.
//
// Both inputs are percentages kept with the project (0 % static head and 0 % minimum speed by
// default); with both at 0 the drive follows the cube law. They are not
// entries of the parameter table: the project file keeps them in a section of their own, which a
// reader of the published format takes for unused information lines.

#include "core/estimation/estimate.h"
#include "core/parameters/parameter_table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wattmark {

// Range and decimals of the two inputs, for the range check of their edits and of the project
// file: static head 0 to 95 %, minimum speed 0 to 100 %, each with one decimal.
inline constexpr float StaticHeadMaximumPercent = 95;
inline constexpr float MinimumSpeedMaximumPercent = 100;
const ParameterRecord &staticHeadRecord();
const ParameterRecord &minimumSpeedRecord();

// A typed percentage brought into 0..maximum as its edit's range check would (what is not a
// number reads 0).
double clampedPercent(double percent, float maximum);

// Above this share of static head a drive saves little.
inline constexpr double HighStaticHeadPercent = 70;

// True when the drive's power is the plain cube law: no static head and a minimum speed that no
// flow point lies below.
bool followsCubeLaw(double staticHeadPercent, double minimumSpeedPercent);

// The lowest flow, as a fraction of design flow, that the drive delivers at its minimum speed.
long double minimumFlowFraction(double staticHeadPercent, double minimumSpeedPercent);

// The drive's power at the flow fraction `flow` as a fraction of the design power, on the system
// curve and never below the minimum flow.
long double drivePowerFraction(long double flow, double staticHeadPercent, double minimumSpeedPercent);

// What the user is warned of; the figures are still computed as entered.
struct SystemCurveWarnings
{
    bool highStaticHead {false}; // static head above 70 %
    std::vector<int> flowsAtMinimumSpeed; // flow percents with a duty share that lie below f_min
    bool any() const { return highStaticHead || !flowsAtMinimumSpeed.empty(); }
};
SystemCurveWarnings systemCurveWarnings(const EstimateInputs &inputs);

// The warnings as sentences for the System Data page, the results page, the command line and JSON.
QStringList systemCurveWarningTexts(const EstimateInputs &inputs);

// One short line for the report under the drive data: the static head and minimum speed when
// either is not 0, and what the warnings say in brief. Empty when there is nothing to say.
QString systemCurveNote(const EstimateInputs &inputs);

} // namespace wattmark
