// The texts of a measured duty for the user: its notes, its gaps and its span.

#include "core/measured/measured_duty.h"

#include "core/numbers/number_format.h"

#include <QCoreApplication>

#include <cmath>

namespace wattmark {

// Notes come in a fixed order: one per clock change in the order duty.clockChanges holds them,
// then the repeated times, then the speeds below the minimum, then the warning on the design flow.
// Each of the last three appears only when its count is above zero, so a log with none of these
// gives an empty list.
QStringList measuredDutyNotes(const MeasuredDuty &duty)
{
    QStringList notes;
    // In each change's text, %2 is the time after the change (change.to) and %3 the time before it
    // (change.from), to read as "%2 after %3"; %1 is the line of the first sample after the
    // change.
    for (const LogClockChange &change : duty.clockChanges)
        notes << (change.back
                      ? QCoreApplication::translate("MeasuredDuty",
                                                    "Daylight saving time change detected (line %1, %2 after %3): "
                                                    "the clocks went back an hour, the repeated hour is counted as "
                                                    "the time that passed.")
                      : QCoreApplication::translate("MeasuredDuty",
                                                    "Daylight saving time change detected (line %1, %2 after %3): "
                                                    "the clocks went forward an hour, which is no gap."))
                     .arg(QString::number(change.line), logTimeDisplayText(change.to), logTimeDisplayText(change.from));
    if (duty.repeatedTimes > 0)
        notes << QCoreApplication::translate("MeasuredDuty",
                                             "Samples at the same time as the one before, counted for no time: %1, "
                                             "the first on line %2.")
                     .arg(FormatNumber(0, static_cast<double>(duty.repeatedTimes)),
                          QString::number(duty.firstRepeatedLine));
    if (duty.belowMinimumSpeedSamples > 0)
        notes << QCoreApplication::translate("MeasuredDuty",
                                             "Samples of a speed too low to lift the static head: %1, counted as "
                                             "running at the lowest duty point (10 %).")
                     .arg(FormatNumber(0, static_cast<double>(duty.belowMinimumSpeedSamples)));
    // runningSamples > 0 keeps a log of nothing but standstill from getting this note. Equality
    // means that not one running sample was at or below 100 % flow.
    if (duty.runningSamples > 0 && duty.samplesAboveDesign == duty.runningSamples)
        notes << QCoreApplication::translate("MeasuredDuty",
                                             "Every running sample is above 100 % flow: check the flow at 100 %.");
    return notes;
}

QString measuredGapsText(const MeasuredDuty &duty)
{
    // The gap limit goes from seconds to minutes: 2700 s becomes 45.
    const QString limit = FormatNumber(1, duty.gapLimitSeconds / 60);
    if (duty.gapCount == 0)
        return QCoreApplication::translate("MeasuredDuty", "No gaps (steps over %1 min)").arg(limit);
    // The string has %2 before %1, but arg fills the lowest number first, so %1 still gets the
    // limit and %2 the gap hours.
    if (duty.gapCount == 1)
        return QCoreApplication::translate("MeasuredDuty", "1 gap of %2 h (a step over %1 min)")
            .arg(limit, FormatNumber(2, duty.gapHours));
    return QCoreApplication::translate("MeasuredDuty", "%1 gaps (steps over %2 min), together %3 h")
        .arg(FormatNumber(0, static_cast<double>(duty.gapCount)), limit, FormatNumber(2, duty.gapHours));
}

QString measuredSpanText(const MeasuredDuty &duty)
{
    // Without time, the span is given as samples and step. A whole median step such as 60 is
    // formatted with precision 0, and one such as 7.5 with precision 1.
    if (!duty.timed)
        return QCoreApplication::translate("MeasuredDuty", "Logged without time: %1 samples, one every %2 s")
            .arg(FormatNumber(0, static_cast<double>(duty.samplesUsed)),
                 FormatNumber(duty.medianStepSeconds == std::floor(duty.medianStepSeconds) ? 0 : 1,
                              duty.medianStepSeconds));
    return QCoreApplication::translate("MeasuredDuty", "Logged: %1 to %2")
        .arg(logTimeDisplayText(duty.first), logTimeDisplayText(duty.last));
}

} // namespace wattmark
