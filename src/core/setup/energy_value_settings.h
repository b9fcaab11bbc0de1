#pragma once
// The setup values behind the energy and lifetime figures: the grid's emission factor with the
// source it was taken from, and the service life, discount rate and energy price escalation of the
// drive's lifetime value. They live in the settings store beside the other setup values (section
// VALUE) and are never written into project files, so a project reads the same everywhere.

#include "core/parameters/parameter_table.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"

#include <QString>

#include <array>
#include <optional>

namespace wattmark {

struct EnergyValueSettings
{
    double emissionFactor {0.363}; // kg CO2 per kWh
    QString emissionSource {QStringLiteral("Strommix Deutschland 2024 (UBA, vorläufig)")};
    int years {10}; // service life
    double discountPercent {6.0};
    double escalationPercent {2.0}; // energy price change per year

    friend bool operator==(const EnergyValueSettings &, const EnergyValueSettings &) = default;
};

// The defaults of each language: the German grid mix or the US average.
EnergyValueSettings defaultEnergyValueSettings(Language language);

// The numeric setup boxes of these values, with the range and decimals each allows.
enum class EnergyValueField { EmissionFactor = 0, Years, DiscountRate, Escalation };
inline constexpr int EnergyValueFieldCount = 4;
struct EnergyValueRange
{
    double minimum;
    double maximum;
    int decimals;
};
EnergyValueRange energyValueRange(EnergyValueField field);
// The range check of a box when the user leaves it, the same as the project's boxes have: an
// empty text stays, a text that is not a number is refused; otherwise the value is clamped to the
// range (`beep` when it had to be) and shown again with the field's decimals.
std::optional<RangeCheckResult> checkEnergyValueText(EnergyValueField field, const QString &text);
// The value of a box's text clamped to its range; an empty text or one that is not a number gives
// `fallback`.
double energyValueFromText(EnergyValueField field, const QString &text, double fallback);

// What the setup window's boxes hold: the numbers as shown (user's separators) and the source.
struct EnergyValueForm
{
    std::array<QString, EnergyValueFieldCount> numbers;
    QString source;
};
EnergyValueForm energyValueForm(const EnergyValueSettings &settings);
// The boxes taken as the settings in effect; an emptied box keeps the value of `previous`.
EnergyValueSettings energyValueSettingsFromForm(const EnergyValueForm &form, const EnergyValueSettings &previous);

// The values from the store; what is missing or out of range is the language's default, which is
// then written back.
EnergyValueSettings readEnergyValueSettings(SettingsStore &store, Language language);
// The same without opening or writing the store, for tools that only read.
EnergyValueSettings peekEnergyValueSettings(const SettingsStore &store, Language language);
Done<SettingsProblem> writeEnergyValueSettings(SettingsStore &store, const EnergyValueSettings &settings);

// The longest source text kept.
inline constexpr int EmissionSourceKept = 80;

} // namespace wattmark
