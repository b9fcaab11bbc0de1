#pragma once
// A measured log made into the duty cycle: the ten flow points' shares of the running time and
// the operating hours.
//
// Each sample counts for the time until the next sample that was read. A step longer than the gap
// limit (3 times the median step unless given) is a gap: the sample before it counts for one
// median step and the rest of the step is neither run time nor standstill. The last sample counts
// for one median step. A sample below the standstill limit is standstill; every other sample goes
// to the nearest flow point (above 100 % to 100 %, below 10 % to 10 %, a tie to the higher flow).
// A drive's speed is standstill below the limit itself: a pump turning too slowly to lift its
// static head runs, at its lowest duty point.
//
// Local times step through the changes to and from summer time (log_format.h, clockChangeRule):
// the hour repeated in autumn and the hour left out in spring count as the time that passed,
// neither as the time going backwards nor as a gap.
//
// The file is read twice, line by line (the steps and the values' spread first, then the shares),
// so a year of one-minute data needs no more memory than a day of it.

#include "core/measured/log_format.h"
#include "core/parameters/parameter_table.h"
#include "core/result/expected.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace wattmark {

// What the chosen column holds.
enum class LogQuantity {
    Flow, // a flow in any unit; 100 % is the design flow
    FlowPercent, // the flow in % of the design flow
    SpeedPercent, // the drive's speed in %: the flow follows from the system curve
};

struct MeasuredDutyOptions
{
    int column {-1}; // from 0
    LogQuantity quantity {LogQuantity::FlowPercent};
    // The flow at 100 % for LogQuantity::Flow; none proposes the column's 99th percentile.
    std::optional<double> designFlow;
    // The project's static head in % of the design head: speed becomes flow through its system
    // curve (0: the flow is the speed).
    double staticHeadPercent {0};
    // A step longer than this is a gap; none for 3 times the median step.
    std::optional<double> gapLimitMinutes;
    double standstillPercent {5}; // flow below this is standstill
    double intervalSeconds {60}; // the step of a log without time
};

inline constexpr double DefaultGapLimitSteps = 3;
inline constexpr double HoursPerYear = 8760;

// A change to or from summer time found in the log.
struct LogClockChange
{
    int line {0}; // the line of the first sample after the change
    LogTime from; // the sample before it, local time
    LogTime to; // the sample after it, local time
    bool back {true}; // autumn: the clocks went back an hour; false: spring, forward
};

struct LogGap
{
    int line {0}; // the line of the sample before the gap
    LogTime from; // that sample's time
    LogTime to; // the next sample's time
};

// The hours per day, days per week and weeks per year whose operating hours come closest to a
// target (ties: more weeks, then more days).
struct OperatingTime
{
    int hoursPerDay {24};
    int daysPerWeek {7};
    int weeksPerYear {52};
    std::int64_t annualHours {8760};
};
OperatingTime closestOperatingTime(double annualHours);

struct MeasuredDuty
{
    std::array<int, FlowPointCount> dutyPercent {}; // whole percent, total 100, 100 % flow first
    std::array<double, FlowPointCount> shares {}; // unrounded, in % of the running time
    double runningHours {0};
    double standstillHours {0};
    double gapHours {0};
    double annualHours {0}; // the running share of the logged time, scaled to 8,760 h
    OperatingTime proposal;
    std::int64_t samplesUsed {0}; // samples read: running and standstill
    std::int64_t standstillSamples {0};
    std::int64_t samplesSkipped {0}; // rows whose value or time is not one
    int firstSkippedLine {0};
    LogTime first;
    LogTime last;
    bool timed {true}; // false: the log had no time, the times are from the interval
    double medianStepSeconds {0};
    double gapLimitSeconds {0};
    double designFlow {0}; // the flow at 100 % used (LogQuantity::Flow)
    bool designFlowProposed {false}; // it is the 99th percentile
    std::int64_t gapCount {0};
    std::vector<LogGap> gaps; // the first MaxGapsListed
    std::vector<LogClockChange> clockChanges;
    std::int64_t repeatedTimes {0}; // samples at the time of the sample before them: no time
    int firstRepeatedLine {0};
    // Samples of a drive's speed too low to lift the static head, counted as running at 10 %.
    std::int64_t belowMinimumSpeedSamples {0};
    std::int64_t runningSamples {0};
    std::int64_t samplesAboveDesign {0}; // running samples above 100 % flow
    // The day/month order was found from the data or assumed (see LogFormat::dateOrderDecided).
    LogTimeFormat timeFormat {LogTimeFormat::None};
    bool dateOrderDecided {true};
};

inline constexpr size_t MaxGapsListed = 1000;

// The duty of the log at `path` read as `format` says, or what is wrong with it (line and text).
Expected<MeasuredDuty, LogProblem> measureDuty(const QString &path, const LogFormat &format,
                                               const MeasuredDutyOptions &options);

// What the user should know of a duty beside its figures, one sentence each: the clock changes
// found, the repeated times, the pump below its minimum speed, every sample above the design
// flow.
QStringList measuredDutyNotes(const MeasuredDuty &duty);

// The gaps for the user: "No gaps (steps over 45 min)", "1 gap of 3.00 h (a step over 45 min)",
// "2 gaps (steps over 45 min), together 5.00 h".
QString measuredGapsText(const MeasuredDuty &duty);

// The span of the log: "Logged: 01.03.2026 00:00 to 01.03.2026 04:30", or for a log without time
// the samples and their interval.
QString measuredSpanText(const MeasuredDuty &duty);

// The flow fraction (1 = design flow) of a speed fraction on the system curve with static head
// `staticHeadPercent`: 0 where the speed is too low to lift the static head.
double flowOfSpeed(double speed, double staticHeadPercent);

// The flow point (0 = 100 % ... 9 = 10 %) of a running flow in %: the nearest, a tie to the
// higher flow.
int nearestFlowPoint(double flowPercent);

// Shares in % rounded to whole percentages that total exactly 100 (largest remainder; equal
// remainders go to the higher flow). `weights` are the times of the ten points.
std::array<int, FlowPointCount> roundedDutyPercents(const std::array<std::int64_t, FlowPointCount> &weights);

// The column named `name` (a header name, case ignored) or numbered `name` (from 1): its index
// from 0, or none.
std::optional<int> logColumnIndex(const LogFormat &format, const QString &name);

} // namespace wattmark
