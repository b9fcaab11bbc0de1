#pragma once
// How far each uncertain input of an estimate is moved to see how much the savings move: the
// spans of the seven inputs, their defaults in the program setup (settings store section
// SENSITIVITY) and a project's own spans, kept in the project file's section "[SENSITIVITY]"
// after the system curve, one line "KEY=value" per span the project sets.
//
// A span is a percentage of the input's value (energy price, operating hours, drive cost), a
// number of flow points (duty cycle) or percentage points (static head and the two efficiencies).

#include "core/parameters/parameter_table.h"
#include "core/storage/settings_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace wattmark {

// The inputs in the order they are listed everywhere.
enum class SensitivityInput {
    EnergyPrice = 0,
    Hours,
    DutyCycle,
    StaticHead,
    MotorEfficiency,
    DriveEfficiency,
    DriveCost
};
inline constexpr int SensitivityInputCount = 7;
inline constexpr std::array<SensitivityInput, SensitivityInputCount> AllSensitivityInputs {
    SensitivityInput::EnergyPrice, SensitivityInput::Hours,           SensitivityInput::DutyCycle,
    SensitivityInput::StaticHead,  SensitivityInput::MotorEfficiency, SensitivityInput::DriveEfficiency,
    SensitivityInput::DriveCost};

// The span of every input, by input index.
struct SensitivityRanges
{
    std::array<double, SensitivityInputCount> spans {20, 10, 1, 10, 2, 2, 15};

    double span(SensitivityInput input) const { return spans[static_cast<int>(input)]; }
    double &span(SensitivityInput input) { return spans[static_cast<int>(input)]; }
    friend bool operator==(const SensitivityRanges &, const SensitivityRanges &) = default;
};

// The allowed values of a span and the decimals it is shown with.
struct SensitivitySpanLimits
{
    double minimum;
    double maximum;
    int decimals;
};
SensitivitySpanLimits sensitivitySpanLimits(SensitivityInput input);
// A value brought into its limits and to its decimals (a duty cycle span is a whole number).
double clampedSpan(SensitivityInput input, double value);

// The setup window's box of a span: the range check when the user leaves it, as the project's
// boxes have it (an empty text stays, a text that is not a number is refused, a value out of the
// limits is brought into them with a beep); the span the box shows (user's separators); and the
// span a box's text gives, `fallback` for an empty text or one that is not a number.
std::optional<RangeCheckResult> checkSpanText(SensitivityInput input, const QString &text);
QString spanBoxText(SensitivityInput input, double span);
double spanFromText(SensitivityInput input, const QString &text, double fallback);

// The name of an input in files, the settings store and the command line's JSON.
QString sensitivityInputId(SensitivityInput input); // "energy_price", ...
QByteArray sensitivityFileKey(SensitivityInput input); // "ENERGY PRICE", ...

// The spans a project sets for itself; the others follow the program setup.
struct SensitivityOverrides
{
    std::array<std::optional<double>, SensitivityInputCount> spans;

    bool isEmpty() const;
    friend bool operator==(const SensitivityOverrides &, const SensitivityOverrides &) = default;
};
// The spans in effect: the project's over the setup's.
SensitivityRanges rangesInEffect(const SensitivityRanges &setupRanges, const SensitivityOverrides &project);
// What a project keeps of `ranges`: the spans that differ from the setup's.
SensitivityOverrides overridesFor(const SensitivityRanges &ranges, const SensitivityRanges &setupRanges);

// ---- the project file

inline constexpr char SensitivityHeader[] = "[SENSITIVITY]";

// The section's lines, header first; none when the project sets no span of its own.
QStringList sensitivitySectionLines(const SensitivityOverrides &overrides);

// One line of the section, its key already upper case and trimmed. Unknown keys and lines
// without "=" are passed over; a value out of its limits is brought into them.
enum class SensitivityLine { PassedOver, Read, NotANumber };
SensitivityLine readSensitivityLine(const QByteArray &key, SensitivityOverrides &overrides);

// ---- the settings store

// The setup's spans; a missing value or one out of its limits is the default, written back.
SensitivityRanges readSensitivityRanges(SettingsStore &store);
// The same without opening or writing the store, for tools that only read.
SensitivityRanges peekSensitivityRanges(const SettingsStore &store);
Done<SettingsProblem> writeSensitivityRanges(SettingsStore &store, const SensitivityRanges &ranges);

} // namespace wattmark
