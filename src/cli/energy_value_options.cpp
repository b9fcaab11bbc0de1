/*
 * Adds four numeric options over the energy value settings and reads them in one loop indexed by
 * EnergyValueField. Each given value is checked against its field's range and written to its
 * setting. Values not given keep what the settings already held, which readOverSetup fills from
 * the program setup first.
 */
#include "cli/energy_value_options.h"

#include "cli/cli_main.h"
#include "cli/command_options.h"

#include "core/numbers/locale_parse.h"

#include <QCoreApplication>

#include <cmath>

namespace wattmark::cli {

namespace {

QCommandLineOption option(const char *name, const char *description, const char *valueName)
{
    return QCommandLineOption(QLatin1String(name), QCoreApplication::translate("wattmark-cli", description),
                              QLatin1String(valueName));
}

} // namespace

// The four options must stay in the order of EnergyValueField, because read casts each array index
// to that field.
EnergyValueOptions::EnergyValueOptions(CommandOptions &options)
    : m_options {
        option("emission-factor",
               QT_TRANSLATE_NOOP("wattmark-cli", "Emission factor of the grid in kg CO2 per kWh (0 to 2)."),
               "kg_per_kwh"),
        option("years", QT_TRANSLATE_NOOP("wattmark-cli", "Service life of the drive in years (1 to 30)."), "years"),
        option("discount-rate", QT_TRANSLATE_NOOP("wattmark-cli", "Discount rate in percent (0 to 30)."), "percent"),
        option("escalation", QT_TRANSLATE_NOOP("wattmark-cli", "Energy price change per year in percent (-10 to 20)."),
               "percent")}
{
    for (const QCommandLineOption &one : m_options)
        options.addOption(one);
}

Done<QString> EnergyValueOptions::read(const CommandOptions &options, EnergyValueSettings &settings) const
{
    for (int index = 0; index < EnergyValueFieldCount; ++index) {
        const QCommandLineOption &one = m_options[index];
        if (!options.isSet(one))
            continue;
        const auto field = static_cast<EnergyValueField>(index);
        const EnergyValueRange range = energyValueRange(field);
        const ParsedNumber<double> parsed = parsePlainNumber(options.value(one).trimmed());
        // Only the years must be whole: --years 2.5 fails because floor gives 2, while
        // --discount-rate 2.5 passes. Non-finite values and values outside the field's range fail
        // too, and the first bad option ends the read.
        const bool whole = field != EnergyValueField::Years || parsed.value == std::floor(parsed.value);
        if (!parsed.ok || !std::isfinite(parsed.value) || !whole || parsed.value < range.minimum
            || parsed.value > range.maximum)
            return Unexpected(
                numberRangeProblem(QStringLiteral("--") + one.names().constFirst(), range.minimum, range.maximum));
        switch (field) {
        case EnergyValueField::EmissionFactor:
            settings.emissionFactor = parsed.value;
            break;
        case EnergyValueField::Years:
            settings.years = static_cast<int>(parsed.value);
            break;
        case EnergyValueField::DiscountRate:
            settings.discountPercent = parsed.value;
            break;
        case EnergyValueField::Escalation:
            settings.escalationPercent = parsed.value;
            break;
        }
    }
    return {};
}

Done<QString> EnergyValueOptions::readOverSetup(const CommandOptions &options, const SettingsStore &store,
                                                Language language, EnergyValueSettings &settings) const
{
    // Whatever the settings held before is replaced by the setup's values, and then the options
    // are read over them.
    settings = peekEnergyValueSettings(store, language);
    return read(options, settings);
}

} // namespace wattmark::cli
