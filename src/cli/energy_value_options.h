#pragma once
// The options that override the energy value setup for one run: --emission-factor KG_PER_KWH,
// --years N, --discount-rate PERCENT and --escalation PERCENT. The estimate and the report both
// take them, over the values of the user's program setup, so that a command computes what the
// window shows for the same setup.

#include "core/setup/energy_value_settings.h"

#include <QCommandLineOption>
#include <QString>

#include <array>

class QCommandLineParser;

namespace wattmark::cli {

class EnergyValueOptions
{
public:
    EnergyValueOptions();
    void addTo(QCommandLineParser &parser) const;
    // The values given on the command line over `settings`; an empty text, or what is wrong with
    // a value ("--years must be a number from 1 to 30.").
    QString apply(const QCommandLineParser &parser, EnergyValueSettings &settings) const;
    // The values of the user's program setup in `store` (read only: nothing is written), each one
    // missing or out of range the default of `language`, and then the command line's over them.
    QString readSetupAndApply(const QCommandLineParser &parser, const SettingsStore &store, Language language,
                              EnergyValueSettings &settings) const;

private:
    std::array<QCommandLineOption, EnergyValueFieldCount> m_options;
};

} // namespace wattmark::cli
