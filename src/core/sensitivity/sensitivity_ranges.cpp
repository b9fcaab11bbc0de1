/*
 * Keeps each input's span limits, file keys and ids by enum index and moves spans between box
 * text, the project file's section and the settings store. The setup's spans come from the store;
 * a project keeps only the spans that differ as overrides, and rangesInEffect lays those over the
 * setup's before an analysis. The box, file and store readers all pass values through clampedSpan.
 */
#include "core/sensitivity/sensitivity_ranges.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_table.h"
#include "core/setup/settings_keys.h"
#include "core/setup/setup_persistence.h"

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

// Both arrays are indexed by the enum's value, so their order must match SensitivityInput's.
constexpr std::array<const char *, SensitivityInputCount> Ids {
    "energy_price", "hours", "duty_cycle", "static_head", "motor_efficiency", "drive_efficiency", "drive_cost"};
constexpr std::array<const char *, SensitivityInputCount> FileKeys {
    "ENERGY PRICE", "HOURS", "DUTY CYCLE", "STATIC HEAD", "MOTOR EFFICIENCY", "DRIVE EFFICIENCY", "DRIVE COST"};

int indexOf(SensitivityInput input)
{
    return static_cast<int>(input);
}

QString spanText(SensitivityInput input, double value)
{
    return FormatPlainNumber(sensitivitySpanLimits(input).decimals, value);
}

} // namespace

// Energy price, hours and drive cost allow 0 to 100 with one decimal; the duty cycle allows whole
// points up to the last flow point index.
SensitivitySpanLimits sensitivitySpanLimits(SensitivityInput input)
{
    switch (input) {
    case SensitivityInput::EnergyPrice:
    case SensitivityInput::Hours:
    case SensitivityInput::DriveCost:
        return {0, 100, 1};
    case SensitivityInput::DutyCycle:
        return {0, FlowPointCount - 1, 0};
    case SensitivityInput::StaticHead:
        return {0, 95, 1};
    case SensitivityInput::MotorEfficiency:
    case SensitivityInput::DriveEfficiency:
        return {0, 50, 1};
    }
    return {0, 0, 0};
}

// Non-finite values become the minimum; others are rounded to the limits' decimals, then clamped:
// 12.34 gives 12.3, 150 gives 100, a duty-cycle 2.6 gives 3.
double clampedSpan(SensitivityInput input, double value)
{
    const SensitivitySpanLimits limits = sensitivitySpanLimits(input);
    if (!std::isfinite(value))
        return limits.minimum;
    const double scale = std::pow(10.0, limits.decimals);
    return std::clamp(std::round(value * scale) / scale, limits.minimum, limits.maximum);
}

std::optional<RangeCheckResult> checkSpanText(SensitivityInput input, const QString &text)
{
    const SensitivitySpanLimits limits = sensitivitySpanLimits(input);
    ParameterRecord record;
    record.minimum = static_cast<float>(limits.minimum);
    record.maximum = static_cast<float>(limits.maximum);
    // The resolution is 10 to the power of the decimals: 10 for one decimal, 1 for the duty cycle.
    record.resolution = static_cast<float>(std::pow(10.0, limits.decimals));
    return rangeCheck(record, text);
}

QString spanBoxText(SensitivityInput input, double span)
{
    return FormatNumber(sensitivitySpanLimits(input).decimals, span);
}

double spanFromText(SensitivityInput input, const QString &text, double fallback)
{
    const auto checked = checkSpanText(input, text);
    // No check result or a refused text gives the fallback; otherwise the text returned by the
    // check is parsed with parseLocaleNumber and clamped.
    if (!checked || checked->refused)
        return fallback;
    return clampedSpan(input, parseLocaleNumber(checked->text).value);
}

QString sensitivityInputId(SensitivityInput input)
{
    return QLatin1String(Ids[indexOf(input)]);
}

QByteArray sensitivityFileKey(SensitivityInput input)
{
    return QByteArray(FileKeys[indexOf(input)]);
}

bool SensitivityOverrides::isEmpty() const
{
    return std::none_of(spans.begin(), spans.end(), [](const std::optional<double> &span) { return span.has_value(); });
}

SensitivityRanges rangesInEffect(const SensitivityRanges &setupRanges, const SensitivityOverrides &project)
{
    // Setup hours 10 with a project span of 5 give 5; inputs the project leaves unset keep the
    // setup's value.
    SensitivityRanges ranges = setupRanges;
    for (int index = 0; index < SensitivityInputCount; ++index)
        if (project.spans[index])
            ranges.spans[index] = *project.spans[index];
    return ranges;
}

SensitivityOverrides overridesFor(const SensitivityRanges &ranges, const SensitivityRanges &setupRanges)
{
    SensitivityOverrides overrides;
    // Compared exactly; a span equal to the setup's stays unset, so rangesInEffect then takes
    // whatever the setup holds.
    for (int index = 0; index < SensitivityInputCount; ++index)
        if (ranges.spans[index] != setupRanges.spans[index])
            overrides.spans[index] = ranges.spans[index];
    return overrides;
}

QStringList sensitivitySectionLines(const SensitivityOverrides &overrides)
{
    if (overrides.isEmpty())
        return {};
    // After the header and a blank line, one KEY=value line per set span in input order, written
    // with the input's decimals.
    QStringList lines {QLatin1String(SensitivityHeader), QString()};
    for (SensitivityInput input : AllSensitivityInputs)
        if (const auto &span = overrides.spans[indexOf(input)])
            lines << QLatin1String(FileKeys[indexOf(input)]) + u'=' + spanText(input, *span);
    return lines;
}

SensitivityLine readSensitivityLine(const QByteArray &key, SensitivityOverrides &overrides)
{
    // Splits at the first '=' and matches the trimmed name exactly against FileKeys, the input
    // being its position there. An empty value is NotANumber, HOURS=150 is kept as 100, and a
    // repeated key replaces the earlier span.
    const qsizetype equals = key.indexOf('=');
    if (equals < 0)
        return SensitivityLine::PassedOver;
    const QByteArray name = key.left(equals).trimmed();
    const auto found = std::find(FileKeys.begin(), FileKeys.end(), name);
    if (found == FileKeys.end())
        return SensitivityLine::PassedOver;
    const QByteArray valueText = key.mid(equals + 1).trimmed();
    const ParsedNumber<double> value = parsePlainNumber(valueText);
    if (!value.ok || valueText.isEmpty() || !std::isfinite(value.value))
        return SensitivityLine::NotANumber;
    const auto input = static_cast<SensitivityInput>(found - FileKeys.begin());
    overrides.spans[indexOf(input)] = clampedSpan(input, value.value);
    return SensitivityLine::Read;
}

SensitivityRanges readSensitivityRanges(SettingsStore &store)
{
    SensitivityRanges ranges;
    const SensitivityRanges defaults;
    SettingsSession session(store);
    for (SensitivityInput input : AllSensitivityInputs) {
        const SensitivitySpanLimits limits = sensitivitySpanLimits(input);
        // readStoredNumber gets the default as text with the limits, and its result is clamped
        // once more.
        ranges.span(input)
            = clampedSpan(input,
                          readStoredNumber(store, keys::Sensitivity, QLatin1String(FileKeys[indexOf(input)]),
                                           spanText(input, defaults.span(input)), limits.minimum, limits.maximum));
    }
    // The reading session is closed before writeSensitivityRanges opens its own; both results are
    // dropped.
    static_cast<void>(session.close());
    // After the first start the store holds every value, for the user to find and change.
    static_cast<void>(writeSensitivityRanges(store, ranges));
    return ranges;
}

SensitivityRanges peekSensitivityRanges(const SettingsStore &store)
{
    SensitivityRanges ranges;
    for (SensitivityInput input : AllSensitivityInputs) {
        const auto text = store.value(keys::Sensitivity, QLatin1String(FileKeys[indexOf(input)]));
        if (!text)
            continue;
        const ParsedNumber<double> value = parsePlainNumber(*text);
        const SensitivitySpanLimits limits = sensitivitySpanLimits(input);
        // Unlike readSensitivityRanges, a value out of its limits or one that does not parse is
        // ignored, leaving the default.
        if (value.ok && std::isfinite(value.value) && value.value >= limits.minimum && value.value <= limits.maximum)
            ranges.span(input) = clampedSpan(input, value.value);
    }
    return ranges;
}

Done<SettingsProblem> writeSensitivityRanges(SettingsStore &store, const SensitivityRanges &ranges)
{
    SettingsSession session(store);
    for (SensitivityInput input : AllSensitivityInputs)
        store.setValue(keys::Sensitivity, QLatin1String(FileKeys[indexOf(input)]), spanText(input, ranges.span(input)));
    // All seven spans are written; the result is the session's close.
    return session.close();
}

} // namespace wattmark
