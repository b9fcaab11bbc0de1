/*
 * Runs the project's estimate once as the base and twice more per uncertain input, once with that
 * input alone moved down by its span and once up. From each run it takes the annual savings,
 * payback and lifetime value against one comparison method. movedInputs builds each run's inputs
 * and sensitivityFigures reads the figures from the finished estimate. combinedRange then folds
 * the rows' runs into one range per figure, tornadoOrder ranks rows by savings swing, and the text
 * functions format values and ranges.
 */
#include "core/sensitivity/sensitivity.h"

#include "core/estimation/energy_value.h"
#include "core/estimation/results_ranking.h"
#include "core/estimation/system_curve.h"
#include "core/numbers/number_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

// A calendar year's hours: more operating hours than that cannot be.
constexpr std::int64_t HoursOfAYear = 8760;

// Efficiencies are fractions and spans are percentage points, so the points are divided by 100
// first: 0.92 moved by -2 gives 0.90, and 0.99 moved by +2 stops at 1.0.
double efficiencyMovedBy(double fraction, double points)
{
    return std::clamp(fraction + points / 100, 0.0, 1.0);
}

// The inputs with `input` moved to the low (`direction` -1) or high (+1) end of its span, and
// the input's value there in the unit of its box.
std::pair<EstimateInputs, double> movedInputs(const EstimateInputs &base, SensitivityInput input, double span,
                                              int direction)
{
    EstimateInputs inputs = base;
    // Used by the inputs whose span is a percentage of their value: a span of 20 gives 0.8 for the
    // low run and 1.2 for the high run.
    const double factor = 1 + direction * span / 100;
    switch (input) {
    case SensitivityInput::EnergyPrice:
        inputs.energyPrice = base.energyPrice * factor;
        // The price times 100 is the sub-unit figure the box shows, so 0.08 reads 8.
        return {inputs, inputs.energyPrice * 100};
    case SensitivityInput::Hours: {
        // The span applies to whichever total is in effect, the stored annual hours or the product
        // of hours a day, days a week and weeks a year, and the moved total is set as annualHours.
        const std::int64_t hours = base.annualHours
            ? *base.annualHours
            : annualHoursOf(base.hoursPerDay, base.daysPerWeek, base.weeksPerYear);
        // Rounded to whole hours. With a span of 10, 7,884 h gives 7,096 low and 8,672 high, and
        // 8,000 h gives 8,800, cut to 8,760. A project already at 9,000 h keeps 9,000, so its high
        // run equals the base.
        std::int64_t moved = std::llround(static_cast<double>(hours) * factor);
        // Moved up, the hours stop at a whole year (or at the project's own, when that is more).
        if (direction > 0)
            moved = std::max(hours, std::min(moved, HoursOfAYear));
        inputs.annualHours = moved;
        return {inputs, static_cast<double>(moved)};
    }
    case SensitivityInput::DutyCycle:
        // The span becomes whole flow points; the high run (+1) moves every share toward more
        // flow, the low run (-1) toward less.
        inputs.dutyPercent = shiftedDuty(base.dutyPercent, direction * static_cast<int>(std::lround(span)));
        // A duty cycle has no single value, so its mean flow stands for it in the row.
        return {inputs, meanFlowPercent(inputs.dutyPercent)};
    case SensitivityInput::StaticHead:
        // Percentage points, not a share of the value: 30 % with a span of 10 runs at 20 and 40,
        // each passed through clampedPercent with StaticHeadMaximumPercent.
        inputs.staticHeadPercent = clampedPercent(base.staticHeadPercent + direction * span, StaticHeadMaximumPercent);
        return {inputs, inputs.staticHeadPercent};
    case SensitivityInput::MotorEfficiency:
        inputs.motorEfficiency = efficiencyMovedBy(base.motorEfficiency, direction * span);
        return {inputs, inputs.motorEfficiency * 100};
    case SensitivityInput::DriveEfficiency:
        inputs.driveEfficiency = efficiencyMovedBy(base.driveEfficiency, direction * span);
        return {inputs, inputs.driveEfficiency * 100};
    case SensitivityInput::DriveCost:
        inputs.driveCost = base.driveCost * factor;
        return {inputs, inputs.driveCost};
    }
    // Reached only by a value outside the listed enumerators; the inputs come back unmoved with a
    // value of 0.
    return {inputs, 0};
}

using Runs = std::vector<std::pair<std::optional<double>, std::optional<double>>>;

// The pointer to member picks which of the three figures is collected, one pair per row in input
// order.
Runs runsOf(const SensitivityResult &result, std::optional<double> SensitivityFigures::*figure)
{
    Runs runs;
    for (const SensitivityRow &row : result.rows)
        runs.emplace_back(row.atLow.*figure, row.atHigh.*figure);
    return runs;
}

// The savings' lowest and highest value over a row's two runs and the base.
std::pair<double, double> savingsSpread(const SensitivityRow &row, double base)
{
    // Starting from the base means a row whose runs both land above it still spans from the base;
    // a run without savings adds nothing. Base 70,000 with runs 60,000 and none gives 60,000 to
    // 70,000.
    double lowest = base;
    double highest = base;
    for (const auto &value : {row.atLow.annualSavings, row.atHigh.annualSavings})
        if (value) {
            lowest = std::min(lowest, *value);
            highest = std::max(highest, *value);
        }
    return {lowest, highest};
}

} // namespace

// Keeps the order comparedMethods gives and drops each method the estimate cannot compute; the
// list can be empty.
std::vector<Method> comparisonChoices(const EstimateResults &results, ApplicationKind kind,
                                      const std::array<bool, 2> &customSelected)
{
    std::vector<Method> choices;
    for (Method method : comparedMethods(kind, customSelected))
        if (results.isComputable(method, kind))
            choices.push_back(method);
    return choices;
}

// Every kind but Pump goes through the damper and inlet vane checks. A damper at 5,000 a year and
// an inlet vane at 4,800 give the damper; at equal cost the strict comparison also gives the
// damper.
Method defaultComparison(const EstimateResults &results, ApplicationKind kind)
{
    if (kind == ApplicationKind::Pump) {
        if (results.isComputable(Method::Valve, kind))
            return Method::Valve;
        return Method::NoSpeedControl;
    }
    const bool damper = results.isComputable(Method::Damper, kind);
    const bool inletVane = results.isComputable(Method::InletVane, kind);
    if (damper && inletVane)
        return results.annualCost(Method::InletVane, kind) > results.annualCost(Method::Damper, kind)
            ? Method::InletVane
            : Method::Damper;
    if (damper)
        return Method::Damper;
    if (inletVane)
        return Method::InletVane;
    return Method::NoSpeedControl;
}

SensitivityFigures sensitivityFigures(const EstimateResults &results, ApplicationKind kind, Method comparison,
                                      const EnergyValueSettings &energyValue)
{
    SensitivityFigures figures;
    // Both sides must be computable, or all three figures stay empty.
    if (!results.isComputable(Method::Drive, kind) || !results.isComputable(comparison, kind))
        return figures;
    // As the results page: the savings unrounded, the payback and the lifetime value from them.
    const long double difference
        = static_cast<long double>(results.annualCost(comparison, kind)) - results.annualCost(Method::Drive, kind);
    // Taken in long double and handed to paybackYears at that precision; negative when the drive
    // costs more a year than the comparison.
    figures.annualSavings = static_cast<double>(difference);
    const EstimateInputs &inputs = results.inputs;
    figures.paybackYears = paybackYears(inputs.driveCost, difference, inputs.motorPower, inputs.incentiveRate);
    // Only the comparison is summarized; the NPV stays empty when it is missing from the summary
    // or its lifetime value cannot be computed.
    const EnergyValueSummary energy = summarizeEnergyValue(results, kind, {comparison}, energyValue);
    if (const MethodEnergyValue *value = energy.find(comparison); value && value->lifetime.computable)
        figures.npv = value->lifetime.npv;
    return figures;
}

// Each row's largest drop and largest rise are squared, summed and rooted per side. Base 100 with
// runs (90, 110) and (95, 120): below is 100 + 25, root 11.18, low 88.82; above is 100 + 400, root
// 22.36, high 122.36. With no runs both ends equal the base.
FigureRange combinedRange(std::optional<double> base, const Runs &runs, bool openAbove)
{
    FigureRange range;
    range.base = base;
    if (!base)
        return range;
    long double below = 0;
    long double above = 0;
    bool open = false;
    for (const auto &[atLow, atHigh] : runs) {
        // An input's deviation below and above the base: zero on a side its runs do not reach.
        double lowest = *base;
        double highest = *base;
        for (const auto &value : {atLow, atHigh}) {
            if (!value) {
                // With openAbove a missing value leaves high unset while low is still combined
                // from the values present; without it the value is just skipped.
                open = open || openAbove;
                continue;
            }
            lowest = std::min(lowest, *value);
            highest = std::max(highest, *value);
        }
        below += static_cast<long double>(*base - lowest) * (*base - lowest);
        above += static_cast<long double>(highest - *base) * (highest - *base);
    }
    // Once a base exists the low end is always set; the high end only when no run left it open.
    range.low = static_cast<double>(*base - std::sqrt(below));
    if (!open)
        range.high = static_cast<double>(*base + std::sqrt(above));
    return range;
}

// One EstimateResults serves the base and all fourteen runs; each run's figures are read before
// the next computeEstimate call reuses it.
SensitivityResult computeSensitivity(const EstimateInputs &inputs, const CurveTable &curves, ApplicationKind kind,
                                     Method comparison, const SensitivityRanges &ranges,
                                     const EnergyValueSettings &energyValue)
{
    SensitivityResult result;
    result.comparison = comparison;
    EstimateResults results;
    computeEstimate(inputs, curves, kind, results);
    result.base = sensitivityFigures(results, kind, comparison, energyValue);

    for (SensitivityInput input : AllSensitivityInputs) {
        // Rows are filled at the enum's index, so result.rows stays in input order.
        SensitivityRow &row = result.rows[static_cast<int>(input)];
        row.input = input;
        // Both ends use the same span; the clamps on hours, static head and efficiencies can leave
        // them uneven about the base.
        const double span = ranges.span(input);
        const auto [lowInputs, low] = movedInputs(inputs, input, span, -1);
        const auto [highInputs, high] = movedInputs(inputs, input, span, +1);
        row.low = low;
        row.high = high;
        computeEstimate(lowInputs, curves, kind, results);
        row.atLow = sensitivityFigures(results, kind, comparison, energyValue);
        computeEstimate(highInputs, curves, kind, results);
        row.atHigh = sensitivityFigures(results, kind, comparison, energyValue);
    }

    // For the savings and the NPV a run without the figure simply drops out.
    result.annualSavings
        = combinedRange(result.base.annualSavings, runsOf(result, &SensitivityFigures::annualSavings), false);
    // A run in which the drive never pays back leaves the payback's upper end open.
    result.paybackYears
        = combinedRange(result.base.paybackYears, runsOf(result, &SensitivityFigures::paybackYears), true);
    // The deviations are combined as if they could go on below zero; a payback time cannot.
    if (result.paybackYears.low)
        result.paybackYears.low = std::max(*result.paybackYears.low, 0.0);
    result.npv = combinedRange(result.base.npv, runsOf(result, &SensitivityFigures::npv), false);
    return result;
}

// A row's width is its highest minus lowest savings with the base counted in, a missing base
// counting as 0. Base 70,000 with runs 65,000 and 76,000 gives 11,000; a row with no savings in
// either run has width zero.
std::vector<SensitivityRow> tornadoOrder(const SensitivityResult &result)
{
    std::vector<SensitivityRow> rows(result.rows.begin(), result.rows.end());
    const double base = result.base.annualSavings.value_or(0);
    std::stable_sort(rows.begin(), rows.end(), [base](const SensitivityRow &first, const SensitivityRow &second) {
        const auto [firstLowest, firstHighest] = savingsSpread(first, base);
        const auto [secondLowest, secondHighest] = savingsSpread(second, base);
        return firstHighest - firstLowest > secondHighest - secondLowest;
    });
    return rows;
}

// Shares need not add to 100. Shares 60 and 40 at points whose flowPercent is 100 and 50 give
// (6,000 + 2,000) / 100 = 80; all shares zero give 0.
double meanFlowPercent(const std::array<int, FlowPointCount> &dutyPercent)
{
    long double weighted = 0;
    long double total = 0;
    for (int point = 0; point < FlowPointCount; ++point) {
        weighted += static_cast<long double>(dutyPercent[point]) * flowPercent(point);
        total += dutyPercent[point];
    }
    return total > 0 ? static_cast<double>(weighted / total) : 0.0;
}

// The shares' total never changes: a share that would pass either end adds onto index 0 or the
// last index. With points 1, shares 30 at index 0 and 20 at index 1 both end at index 0 as 50.
std::array<int, FlowPointCount> shiftedDuty(const std::array<int, FlowPointCount> &dutyPercent, int points)
{
    // Index 0 is 100 % flow: a step up in flow is a step down in index.
    std::array<int, FlowPointCount> shifted {};
    for (int point = 0; point < FlowPointCount; ++point)
        shifted[std::clamp(point - points, 0, FlowPointCount - 1)] += dutyPercent[point];
    return shifted;
}

// An unlisted enum value gives an empty string.
QString sensitivityInputName(SensitivityInput input)
{
    switch (input) {
    case SensitivityInput::EnergyPrice:
        return QCoreApplication::translate("TFANFORM", "Energy price", "sensitivity input");
    case SensitivityInput::Hours:
        return QCoreApplication::translate("TFANFORM", "Operating hours", "sensitivity input");
    case SensitivityInput::DutyCycle:
        return QCoreApplication::translate("TFANFORM", "Duty cycle", "sensitivity input");
    case SensitivityInput::StaticHead:
        return QCoreApplication::translate("TFANFORM", "Static head", "sensitivity input");
    case SensitivityInput::MotorEfficiency:
        return QCoreApplication::translate("TFANFORM", "Motor efficiency", "sensitivity input");
    case SensitivityInput::DriveEfficiency:
        return QCoreApplication::translate("TFANFORM", "Drive efficiency", "sensitivity input");
    case SensitivityInput::DriveCost:
        return QCoreApplication::translate("TFANFORM", "Drive cost", "sensitivity input");
    }
    return {};
}

// Expects values in the units the row's low and high hold; static head and both efficiencies share
// one format.
QString sensitivityValueText(SensitivityInput input, double value, const QString &currencySymbol,
                             const QString &currencySubUnit)
{
    switch (input) {
    case SensitivityInput::EnergyPrice:
        return FormatNumber(2, value) + u' ' + currencySubUnit + QStringLiteral("/kWh");
    case SensitivityInput::Hours:
        return FormatNumber(0, value) + QCoreApplication::translate("TFANFORM", " h", "operating hours a year");
    case SensitivityInput::DutyCycle:
        return FormatNumber(1, value) + QCoreApplication::translate("TFANFORM", " % mean flow", "duty cycle");
    case SensitivityInput::StaticHead:
    case SensitivityInput::MotorEfficiency:
    case SensitivityInput::DriveEfficiency:
        return FormatNumber(1, value) + QStringLiteral(" %");
    case SensitivityInput::DriveCost:
        return moneyText(currencySymbol, value);
    }
    return {};
}

QString moneyRangeText(const FigureRange &range, const QString &currencySymbol)
{
    if (!range.base)
        return notComputableText();
    QString text = moneyText(currencySymbol, *range.base);
    if (range.low && range.high)
        text += QStringLiteral(" (") + moneyText(currencySymbol, *range.low)
            + QCoreApplication::translate("TFANFORM", " to ", "range of a figure")
            + moneyText(currencySymbol, *range.high) + u')';
    return text;
}

// computable is checked before the base because a missing base here means the drive never pays
// back. The low end is a bare three-decimal number; only the high end goes through paybackText,
// which gets the optional so an open end reads as its text for none.
QString paybackRangeText(const FigureRange &range, bool computable)
{
    if (!computable)
        return notComputableText();
    if (!range.base)
        return paybackText(std::nullopt);
    QString text = paybackText(range.base);
    if (range.low)
        text += QStringLiteral(" (") + FormatNumber(3, *range.low)
            + QCoreApplication::translate("TFANFORM", " to ", "range of a figure") + paybackText(range.high) + u')';
    return text;
}

} // namespace wattmark
