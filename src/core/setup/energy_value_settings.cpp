/*
 * Converts the four numeric energy value fields and the emission source between the settings
 * struct, the setup window's text boxes and the settings store's VALUE section. The fields are
 * reached by number through AllFields, StoreNames and the fieldValue/setFieldValue switches, so
 * all of them must follow the enum's order. Box texts go through the parameter table's range
 * check, while stored texts are read with each field's range and decimals. readEnergyValueSettings
 * writes back what it read, but peekEnergyValueSettings only reads.
 */
#include "core/setup/energy_value_settings.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/setup/settings_keys.h"
#include "core/setup/setup_persistence.h"

#include <cmath>

namespace wattmark {

namespace {

// Indexed by the field's enum value, so the key order must match EnergyValueField.
constexpr std::array<QLatin1StringView, EnergyValueFieldCount> StoreNames {keys::EmissionFactor, keys::ServiceYears,
                                                                           keys::DiscountRate, keys::Escalation};

double fieldValue(const EnergyValueSettings &settings, EnergyValueField field)
{
    switch (field) {
    case EnergyValueField::EmissionFactor:
        return settings.emissionFactor;
    case EnergyValueField::Years:
        return settings.years;
    case EnergyValueField::DiscountRate:
        return settings.discountPercent;
    case EnergyValueField::Escalation:
        return settings.escalationPercent;
    }
    // Reached only for a value outside the enum.
    return 0;
}

void setFieldValue(EnergyValueSettings &settings, EnergyValueField field, double value)
{
    switch (field) {
    case EnergyValueField::EmissionFactor:
        settings.emissionFactor = value;
        break;
    case EnergyValueField::Years:
        // Years are whole numbers, so the value is rounded: 9.6 becomes 10 and 9.4 becomes 9.
        settings.years = static_cast<int>(std::lround(value));
        break;
    case EnergyValueField::DiscountRate:
        settings.discountPercent = value;
        break;
    case EnergyValueField::Escalation:
        settings.escalationPercent = value;
        break;
    }
}

// A record of the parameter table's kind, so that these boxes are checked by the same rule as
// the project's own; it is not registered and never reaches a project file.
ParameterRecord rangeRecord(EnergyValueField field)
{
    const EnergyValueRange range = energyValueRange(field);
    ParameterRecord record;
    record.minimum = static_cast<float>(range.minimum);
    record.maximum = static_cast<float>(range.maximum);
    // The resolution is 10 to the field's decimals, so 1000 for the emission factor's three and 1
    // for the years.
    record.resolution = static_cast<float>(std::pow(10.0, range.decimals));
    return record;
}

QString storedText(EnergyValueField field, double value)
{
    // The store keeps a plain number with the field's decimals, whatever the user's separators.
    return FormatPlainNumber(energyValueRange(field).decimals, value);
}

// The stored text of a field when it is a plain number inside its range.
std::optional<double> storedValue(const std::optional<QString> &text, EnergyValueField field)
{
    if (!text)
        return std::nullopt;
    const ParsedNumber<double> parsed = parsePlainNumber(*text);
    const EnergyValueRange range = energyValueRange(field);
    // Text that fails to parse, is not finite or falls outside the range is refused rather than
    // clamped, so the caller keeps its default.
    if (!parsed.ok || !std::isfinite(parsed.value) || parsed.value < range.minimum || parsed.value > range.maximum)
        return std::nullopt;
    return parsed.value;
}

constexpr std::array<EnergyValueField, EnergyValueFieldCount> AllFields {
    EnergyValueField::EmissionFactor, EnergyValueField::Years, EnergyValueField::DiscountRate,
    EnergyValueField::Escalation};

} // namespace

EnergyValueSettings defaultEnergyValueSettings(Language language)
{
    EnergyValueSettings settings;
    // Only English changes the factor and source; any other language keeps the struct's own
    // defaults.
    if (language == Language::English) {
        settings.emissionFactor = 0.390;
        settings.emissionSource = QStringLiteral("US average 2022 (EIA)");
    }
    return settings;
}

EnergyValueRange energyValueRange(EnergyValueField field)
{
    switch (field) {
    case EnergyValueField::EmissionFactor:
        return {0.0, 2.0, 3};
    case EnergyValueField::Years:
        return {1.0, 30.0, 0};
    case EnergyValueField::DiscountRate:
        return {0.0, 30.0, 1};
    case EnergyValueField::Escalation:
        return {-10.0, 20.0, 1};
    }
    // Reached only for a value outside the enum; an empty range.
    return {0.0, 0.0, 0};
}

std::optional<RangeCheckResult> checkEnergyValueText(EnergyValueField field, const QString &text)
{
    return rangeCheck(rangeRecord(field), text);
}

double energyValueFromText(EnergyValueField field, const QString &text, double fallback)
{
    const auto checked = checkEnergyValueText(field, text);
    // An empty box gives no result, and text that is not a number is refused; both keep the
    // fallback.
    if (!checked || checked->refused)
        return fallback;
    // The shown text, not the single-precision value, so that 0.363 stays 0.363.
    return parseLocaleNumber(checked->text).value;
}

// Each box shows its value with the field's decimals, for example one decimal for the discount
// rate.
EnergyValueForm energyValueForm(const EnergyValueSettings &settings)
{
    EnergyValueForm form;
    for (EnergyValueField field : AllFields)
        form.numbers[static_cast<int>(field)]
            = FormatNumber(energyValueRange(field).decimals, fieldValue(settings, field));
    form.source = settings.emissionSource;
    return form;
}

EnergyValueSettings energyValueSettingsFromForm(const EnergyValueForm &form, const EnergyValueSettings &previous)
{
    // Starts from previous, so the fallback for each box is its previous value.
    EnergyValueSettings settings = previous;
    for (EnergyValueField field : AllFields)
        setFieldValue(settings, field,
                      energyValueFromText(field, form.numbers[static_cast<int>(field)], fieldValue(previous, field)));
    // A longer source is cut to EmissionSourceKept (80) characters.
    settings.emissionSource = form.source.left(EmissionSourceKept);
    return settings;
}

EnergyValueSettings readEnergyValueSettings(SettingsStore &store, Language language)
{
    const EnergyValueSettings defaults = defaultEnergyValueSettings(language);
    EnergyValueSettings settings = defaults;
    // The session groups the reads; its result is ignored, since missing or bad values already
    // fall back to the defaults.
    SettingsSession session(store);
    for (EnergyValueField field : AllFields) {
        const QString name = StoreNames[static_cast<int>(field)];
        const EnergyValueRange range = energyValueRange(field);
        // The default goes in as stored text with the field's range, for readStoredNumber to use
        // when the store has no usable value.
        setFieldValue(settings, field,
                      readStoredNumber(store, keys::EnergyValue, name, storedText(field, fieldValue(defaults, field)),
                                       range.minimum, range.maximum));
    }
    if (const auto source = store.value(keys::EnergyValue, keys::EmissionSource))
        settings.emissionSource = source->left(EmissionSourceKept);
    // The reading session is closed before writeEnergyValueSettings opens its own.
    static_cast<void>(session.close());
    // After the first start the store holds every value, for the user to find and change.
    static_cast<void>(writeEnergyValueSettings(store, settings));
    return settings;
}

EnergyValueSettings peekEnergyValueSettings(const SettingsStore &store, Language language)
{
    // Unlike the read, nothing here is written, so a missing or refused value is just the language
    // default.
    EnergyValueSettings settings = defaultEnergyValueSettings(language);
    for (EnergyValueField field : AllFields)
        if (const auto value = storedValue(store.value(keys::EnergyValue, StoreNames[static_cast<int>(field)]), field))
            setFieldValue(settings, field, *value);
    if (const auto source = store.value(keys::EnergyValue, keys::EmissionSource))
        settings.emissionSource = source->left(EmissionSourceKept);
    return settings;
}

Done<SettingsProblem> writeEnergyValueSettings(SettingsStore &store, const EnergyValueSettings &settings)
{
    // All four numbers and the source are written within one session, and its close result is what
    // the caller gets.
    SettingsSession session(store);
    for (EnergyValueField field : AllFields)
        store.setValue(keys::EnergyValue, StoreNames[static_cast<int>(field)],
                       storedText(field, fieldValue(settings, field)));
    store.setValue(keys::EnergyValue, keys::EmissionSource, settings.emissionSource);
    return session.close();
}

} // namespace wattmark
