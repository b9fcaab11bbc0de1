#pragma once
// The options that override the energy value setup for one run: --emission-factor KG_PER_KWH,
// --years N, --discount-rate PERCENT and --escalation PERCENT. The estimate and the report both
// take them, over the values of the user's program setup, so that a command computes what the
// window shows for the same setup.

#include "core/result/expected.h"
#include "core/setup/energy_value_settings.h"

#include <QCommandLineOption>
#include <QString>

#include <array>

namespace wattmark::cli {

class CommandOptions;

class EnergyValueOptions
{
public:
    // Adds the four options to the command's, here in its help.
    explicit EnergyValueOptions(CommandOptions &options);

    // The values given over `settings`, or what is wrong with a value ("--years must be a number
    // from 1 to 30.").
    Done<QString> read(const CommandOptions &options, EnergyValueSettings &settings) const;
    // The values of the user's program setup in `store` (read only: nothing is written), each one
    // missing or out of range the default of `language`, and then the command line's over them.
    Done<QString> readOverSetup(const CommandOptions &options, const SettingsStore &store, Language language,
                                EnergyValueSettings &settings) const;

private:
    std::array<QCommandLineOption, EnergyValueFieldCount> m_options;
};

} // namespace wattmark::cli
