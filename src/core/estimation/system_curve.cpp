/*
 * Models the drive's power on a system curve with static head and a minimum speed. All percentages
 * are clamped first and then turned into fractions. minimumFlowFraction gives the lowest flow the
 * drive can deliver, and effectiveFlow raises lower flow points to it. drivePowerFraction and the
 * warnings build on these two. The text functions turn the warnings into sentences for the pages,
 * or into one short note for the report.
 */
#include "core/estimation/system_curve.h"

#include "core/numbers/number_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

// A flow this close above the minimum flow is not below it: sqrt(0.01) is not exactly 0.1.
constexpr long double FlowTolerance = 1e-12L;
// The lowest flow point, 10 % flow.
constexpr long double LowestFlow = 0.1L;

// Both inputs share this range record; only the maximum differs.
ParameterRecord percentRecord(float maximum)
{
    ParameterRecord record;
    record.minimum = 0;
    record.maximum = maximum;
    record.resolution = 10; // one decimal
    return record;
}

// Clamps before dividing, so an out-of-range or non-numeric entry never reaches the formulas; 120
// % static head becomes 0.95.
long double fraction(double percent, float maximum)
{
    return static_cast<long double>(clampedPercent(percent, maximum)) / 100;
}

// A flow within the tolerance below the minimum is kept as it is, not raised to the minimum.
long double effectiveFlow(long double flow, long double minimumFlow)
{
    return flow + FlowTolerance >= minimumFlow ? flow : minimumFlow;
}

QString percentText(double percent)
{
    return FormatNumber(1, percent) + QStringLiteral(" %");
}

QString flowList(const std::vector<int> &flows)
{
    QStringList texts;
    for (int flow : flows)
        texts << QString::number(flow) + QStringLiteral(" %");
    return texts.join(QStringLiteral(", "));
}

} // namespace

const ParameterRecord &staticHeadRecord()
{
    // Built once on first use and shared by every caller.
    static const ParameterRecord record = percentRecord(StaticHeadMaximumPercent);
    return record;
}

const ParameterRecord &minimumSpeedRecord()
{
    static const ParameterRecord record = percentRecord(MinimumSpeedMaximumPercent);
    return record;
}

double clampedPercent(double percent, float maximum)
{
    // A NaN or infinite entry reads 0; a finite one is clamped, e.g. 150 % minimum speed to 100.
    return std::isfinite(percent) ? std::clamp(percent, 0.0, static_cast<double>(maximum)) : 0.0;
}

long double minimumFlowFraction(double staticHeadPercent, double minimumSpeedPercent)
{
    const long double staticHead = fraction(staticHeadPercent, StaticHeadMaximumPercent);
    const long double minimumSpeed = fraction(minimumSpeedPercent, MinimumSpeedMaximumPercent);
    // With hs 0.2 and s_min 0.5: (0.25 - 0.2) / 0.8 = 0.0625, giving a minimum flow of 0.25. When
    // s_min^2 is at most hs, the minimum flow is 0. The divisor is at least 0.05, because static
    // head is clamped to 95 %.
    return std::sqrt(std::max(0.0L, minimumSpeed * minimumSpeed - staticHead) / (1 - staticHead));
}

bool followsCubeLaw(double staticHeadPercent, double minimumSpeedPercent)
{
    // With no static head, a minimum speed up to 10 % leaves the 10 % flow point unchanged, so the
    // cube law holds.
    return fraction(staticHeadPercent, StaticHeadMaximumPercent) == 0
        && effectiveFlow(LowestFlow, minimumFlowFraction(staticHeadPercent, minimumSpeedPercent)) == LowestFlow;
}

long double drivePowerFraction(long double flow, double staticHeadPercent, double minimumSpeedPercent)
{
    const long double staticHead = fraction(staticHeadPercent, StaticHeadMaximumPercent);
    const long double effective = effectiveFlow(flow, minimumFlowFraction(staticHeadPercent, minimumSpeedPercent));
    // Without static head the cube is computed directly; the general form would give the same
    // value.
    if (staticHead == 0)
        return effective * effective * effective;
    // With hs 0.2 at flow 0.5: 0.5 × (0.2 + 0.8 × 0.25) = 0.2 of design power, against 0.125 by
    // the cube law.
    return effective * (staticHead + (1 - staticHead) * effective * effective);
}

SystemCurveWarnings systemCurveWarnings(const EstimateInputs &inputs)
{
    SystemCurveWarnings warnings;
    // The clamped value is compared, so an entry above 95 % counts as 95 %.
    warnings.highStaticHead
        = clampedPercent(inputs.staticHeadPercent, StaticHeadMaximumPercent) > HighStaticHeadPercent;
    const long double minimumFlow = minimumFlowFraction(inputs.staticHeadPercent, inputs.minimumSpeedPercent);
    for (int point = 0; point < FlowPointCount; ++point) {
        // Point 0 is full flow (1.0), and each later point is 0.1 lower.
        const long double flow = 0.1L * (10 - point);
        // Only points with a duty share are reported; an unused point below the minimum flow gives
        // no warning.
        if (inputs.dutyPercent[point] > 0 && effectiveFlow(flow, minimumFlow) != flow)
            warnings.flowsAtMinimumSpeed.push_back(flowPercent(point));
    }
    return warnings;
}

QStringList systemCurveWarningTexts(const EstimateInputs &inputs)
{
    const SystemCurveWarnings warnings = systemCurveWarnings(inputs);
    QStringList texts;
    if (warnings.highStaticHead)
        texts << QCoreApplication::translate("TFANFORM",
                                             "The static head is above 70 %: a drive saves little on this system; "
                                             "the savings shown assume the figures entered.",
                                             "static head warning");
    if (!warnings.flowsAtMinimumSpeed.empty()) {
        // Converted back to a percentage for the sentence.
        const double minimumFlow
            = static_cast<double>(minimumFlowFraction(inputs.staticHeadPercent, inputs.minimumSpeedPercent) * 100);
        texts << QCoreApplication::translate("TFANFORM", "At its minimum speed the drive delivers ",
                                             "minimum speed warning 1")
                + percentText(minimumFlow)
                + QCoreApplication::translate("TFANFORM",
                                              " flow: at the flow points below it the drive runs at its minimum "
                                              "speed and delivers more flow than asked. These points are counted "
                                              "at minimum speed: ",
                                              "minimum speed warning 2")
                + flowList(warnings.flowsAtMinimumSpeed) + u'.';
    }
    return texts;
}

QString systemCurveNote(const EstimateInputs &inputs)
{
    // Checks the values as entered, not clamped; when both are 0 there is no note.
    if (inputs.staticHeadPercent == 0 && inputs.minimumSpeedPercent == 0)
        return QString();
    const SystemCurveWarnings warnings = systemCurveWarnings(inputs);
    QString note = QCoreApplication::translate("TFANFORM", "Static head ", "report note static head")
        + percentText(inputs.staticHeadPercent)
        + QCoreApplication::translate("TFANFORM", ", min. speed ", "report note minimum speed")
        + percentText(inputs.minimumSpeedPercent);
    QStringList remarks;
    if (warnings.highStaticHead)
        remarks << QCoreApplication::translate("TFANFORM", "little saving", "report note static head warning");
    // The first listed entry comes from the lowest point index, the highest flow fraction below
    // the minimum, hence "up to".
    if (!warnings.flowsAtMinimumSpeed.empty())
        remarks << QCoreApplication::translate("TFANFORM", "min. speed up to ", "report note minimum speed warning")
                + QString::number(warnings.flowsAtMinimumSpeed.front()) + QStringLiteral(" %")
                + QCoreApplication::translate("TFANFORM", " flow", "report note flow");
    if (!remarks.isEmpty())
        note += QStringLiteral(": ") + remarks.join(QStringLiteral("; "));
    return note;
}

} // namespace wattmark
