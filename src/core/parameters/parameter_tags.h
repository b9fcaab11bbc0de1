#pragma once
// The parameters the code asks for by name. A parameter's tag is its number in the project file
// (P005=A1-05=...: tag 5) and in the parameter table; the estimation window's boxes are A101 to
// A119 (tags 1 to 19), the setup's curve boxes VFDE100, DE100 ... C2E10, CST01 and CST02.

namespace wattmark::tags {

inline constexpr int HoursPerDay = 1;
inline constexpr int DaysPerWeek = 2;
inline constexpr int WeeksPerYear = 3;
inline constexpr int EnergyPrice = 4; // cost per kWh, in currency sub-units
inline constexpr int MotorPower = 5; // kW or HP, as the project says
inline constexpr int MotorEfficiency = 6; // %
inline constexpr int DriveEfficiency = 7; // %: kept with the project, not shown in its window
inline constexpr int Incentive = 8; // per unit of motor power
inline constexpr int DriveCost = 9;
// The duty percentage at 100 % flow; the nine lower flows follow it, down to 10 % flow.
inline constexpr int FirstDutyPercent = 10;
inline constexpr int LastDutyPercent = 19;
// The inputs of the estimation window (A101 to A119), which every project file holds.
inline constexpr int LastProjectInput = LastDutyPercent;
// The drive's efficiency as a curve value (VFDE100): the fraction at full flow.
inline constexpr int DriveEfficiencyCurve = 20;
// The five curves of ten points each, 100 % flow first: outlet damper (21-30), inlet vane
// (31-40), throttling valve (41-50), custom curve 1 (51-60) and custom curve 2 (61-70).
inline constexpr int FirstCurveValue = 21;
inline constexpr int LastCurveValue = 70;
inline constexpr int CustomCurve1On = 71;
inline constexpr int CustomCurve2On = 72;

// The tag of the duty percentage at flow point `point` (0: 100 % flow ... 9: 10 % flow).
constexpr int dutyPercent(int point)
{
    return FirstDutyPercent + point;
}

// The tag of curve `curve` (0: outlet damper ... 4: custom curve 2) at flow point `point`.
constexpr int curveValue(int curve, int point)
{
    return FirstCurveValue + 10 * curve + point;
}

} // namespace wattmark::tags
