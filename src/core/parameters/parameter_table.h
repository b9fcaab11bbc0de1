#pragma once
// The project's numbers: a table of up to 300 entries addressed by tag number, each with its
// range, its resolution (which fixes the decimals it is shown and stored with) and its current
// value as a 32-bit float. 72 entries are registered at start-up from the built-in list.
//
// There are two tables with identical registrations: the working table, which the windows and the
// file writer use, and the check table, which the file reader's checking pass reads into.

#include "core/result/expected.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace wattmark {

inline constexpr int MaxParameters = 300;
inline constexpr int RegisteredParameterCount = 72;

enum class EditType : std::uint8_t { Numeric = 0, List = 1 };

struct ParameterRecord
{
    std::uint16_t tag {0};
    std::array<char, 2> groupCode {'\0', '\0'};
    std::uint16_t listNumber {0};
    QString description; // at most 38 characters
    QString unit; // at most 10 characters
    float value {0};
    float minimum {0};
    float maximum {0};
    float resolution {0};
    std::uint8_t editType {0};

    bool isRegistered() const { return tag != 0; }
    bool isList() const { return editType == static_cast<std::uint8_t>(EditType::List); }
    int decimals() const;
};

// The built-in defaults of a new project's duty cycle and of the efficiency curves, written down in
// this one place: the parameter list registers them and the program setup keeps the curves as
// these decimal texts. Index 0 is 100 % flow, index 9 is 10 %.
inline constexpr int FlowPointCount = 10;
inline constexpr std::array<int, FlowPointCount> DefaultDutyPercents {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
inline constexpr const char *DefaultDriveEfficiencyText = "0.97";
// The outlet damper's and the throttling valve's curve.
inline constexpr std::array<const char *, FlowPointCount> DefaultDamperCurveTexts {
    "1.000", "0.7683", "0.5725", "0.4098", "0.2789", "0.1767", "0.1012", "0.049", "0.0179", "0.0033"};
inline constexpr std::array<const char *, FlowPointCount> DefaultInletVaneCurveTexts {
    "1.000", "0.81", "0.64", "0.49", "0.36", "0.25", "0.16", "0.091", "0.04", "0.0104"};

// Decimals of a resolution: 0 up to 1, 1 up to 10, 2 up to 100, 3 up to 1000, otherwise 4.
int decimalsForResolution(float resolution);

// One entry of the built-in list, as passed to registerParameter.
struct ParameterDefinition
{
    std::uint16_t tag;
    char group1;
    char group2;
    std::uint16_t listNumber;
    QString description;
    QString unit;
    float defaultValue;
    float minimum;
    float maximum;
    float resolution;
    std::uint8_t editType;
};

// The 72 entries of this program, in tag order.
std::span<const ParameterDefinition> builtInParameters();

class ParameterTable
{
public:
    // The entry of a tag number, or nullptr when the tag is outside 1..300 or not registered.
    const ParameterRecord *find(int tag) const;
    ParameterRecord *find(int tag);

    // Value of a registered entry (0 for an unknown tag).
    float value(int tag) const;
    bool setValue(int tag, float value);

    // Every entry's value back to its registered default.
    void resetToDefaults();
    // One entry's value back to its registered default; false for an unknown tag.
    bool resetToDefault(int tag);

private:
    friend class ProjectParameters;
    std::array<ParameterRecord, MaxParameters + 1> m_slots {}; // index = tag number, slot 0 unused
    std::array<float, MaxParameters + 1> m_defaults {};
};

// A failed registration check: the message the user is shown before the program ends.
struct ParameterListError
{
    QString message;
};

class ProjectParameters
{
public:
    // Adds one entry to both tables, after the checks of the built-in list. The first failing
    // check gives the error; the caller shows it and ends the program.
    Done<ParameterListError> registerParameter(const ParameterDefinition &definition);
    // Registers the 72 built-in entries in tag order.
    Done<ParameterListError> registerAllParameters();

    int count() const { return m_count; }

    ParameterTable working;
    ParameterTable check;

private:
    int m_count {0};
};

// The control a list number binds to: the window (by its class name) and the control's object
// name. List numbers outside 1..72 bind to nothing.
struct BoundControl
{
    QString window; // "TFANFORM" or "TMULTIP"
    QString objectName; // "A101", "DE90", "CST01", ...
};
std::optional<BoundControl> boundControlForList(int listNumber);

// The text an entry shows in its edit: FormatNumber with the entry's decimals.
QString parameterDisplayText(const ParameterRecord &record);

// Store: the edit's text read with the locale number parse, as a 32-bit float. Text that is not a
// number stores the value the parse yields (its leading number, or 0; with thousands separators
// out of place, the value without them). Leaving a box refuses such text (rangeCheck).
float parameterValueFromText(const QString &text);

// The range check made when the user leaves a bound edit. Nothing happens to an empty text
// (std::nullopt). A text that is not a number (the locale number parse says so, a misplaced
// thousands separator included) is refused: the box is to show again what it had, with a beep and
// the reason. Otherwise the text is parsed, clamped to the entry's range and shown again with the
// entry's decimals; `beep` tells whether it was clamped.
struct RangeCheckResult
{
    QString text; // empty when refused
    float value {0};
    bool beep {false};
    bool refused {false};
};
std::optional<RangeCheckResult> rangeCheck(const ParameterRecord &record, const QString &text);

// How many characters the user may type into a box for the entry's range: enough for the value of
// largest magnitude with the entry's decimals, its decimal separator and a sign where the range
// goes below 0, and never fewer than `atLeast`. Thousands separators are not counted: a number box
// takes them on top.
int typingLimitFor(const ParameterRecord &record, int atLeast);

} // namespace wattmark
