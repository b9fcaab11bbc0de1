/*
 * Reads per-method figures from an estimate's energy summary for both printers. When a method has
 * no entry there, the result is no value or a default LifetimeValue.
 */
#include "cli/estimate_figures.h"

#include "core/estimation/results_ranking.h"

namespace wattmark::cli {

QString costText(const ProjectEstimate &estimate, double amount, bool computable)
{
    return computable ? moneyText(estimate.setup.currencySymbol, amount) : notComputableText();
}

std::optional<double> energyFigure(const ProjectEstimate &estimate, Method method,
                                   std::optional<double> MethodEnergyValue::*figure)
{
    const MethodEnergyValue *value = estimate.summary.energy.find(method);
    // The member pointer picks which optional figure is read, so one lookup serves both
    // energySavingsKwh and co2AvoidedKg.
    return value ? value->*figure : std::nullopt;
}

LifetimeValue lifetimeAgainst(const ProjectEstimate &estimate, Method method)
{
    const MethodEnergyValue *value = estimate.summary.energy.find(method);
    return value ? value->lifetime : LifetimeValue {};
}

} // namespace wattmark::cli
