#pragma once
// The project file (.QVX): Windows-1252 text with CR LF line ends, bracketed section headers, one
// line per parameter ("P005=A1-05=150.0;" padded to 33 characters) and twelve lines of customer and
// report texts. What the reader (project_reader.h) and the writer (project_writer.h) share: what a
// file holds besides the parameter values, and the names of its parts.

#include "core/measured/measured_source.h"
#include "core/parameters/parameter_tags.h"
#include "core/sensitivity/sensitivity_ranges.h"

#include <QString>

#include <array>

namespace wattmark {

inline constexpr int ProjectTextCount = 12;
inline constexpr int InfoLinesKept = 14;
inline constexpr int InfoLineLength = 60;

// Parameters 1 to 19 are the estimation window's inputs (hours, price, motor, drive, incentive and
// the ten duty-cycle percentages): a new project starts them from their defaults, and a project
// file must have a line for each.
inline constexpr int ProjectInputCount = tags::LastProjectInput;

// The object names of the twelve texts, in file order: ten fields of the estimation window, then
// the two custom control titles.
inline constexpr std::array<const char *, ProjectTextCount> ProjectTextFields {
    "PREPFOR", "Titlefor", "Companyfor", "AddressFor",  "ZipFor",       "CountryFor",
    "Telfor",  "Faxfor",   "EmailFor",   "PROJECTNAME", "CustomTitle1", "CustomTitle2"};

// The section of the drive's system curve and its two keys.
inline constexpr char SystemCurveHeader[] = "[SYSTEM CURVE]";
inline constexpr char StaticHeadKey[] = "STATIC HEAD";
inline constexpr char MinimumSpeedKey[] = "MINIMUM SPEED";

// What a project file holds besides the parameter values.
struct ProjectDocument
{
    int applicationType {1}; // 1 fan, 2 pump, 3 cooling tower (read only)
    bool powerInKw {true};
    int currencyMode {0};
    QString customCurrency; // at most 5 characters
    std::array<QString, ProjectTextCount> texts;
    // The drive's system curve (core/estimation/system_curve.h), in its own section "[SYSTEM
    // CURVE]" after the [INFO] lines, written only when either is not 0.
    double staticHeadPercent {0};
    double minimumSpeedPercent {0};
    // The measured log the duty cycle was made from, in its own section after the system curve's
    // (core/measured/measured_source.h); not used when the duty cycle was typed.
    MeasuredSource measuredSource;
    // The project's own sensitivity spans (core/sensitivity/sensitivity_ranges.h), in the section
    // "[SENSITIVITY]" after those, written only when the project sets one.
    SensitivityOverrides sensitivity;
};

} // namespace wattmark
