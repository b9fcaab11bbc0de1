#pragma once
// What the text and the JSON output of `wattmark-cli estimate` both take from an estimate: the cost
// texts, the energy figures and the drive's lifetime value against a method.

#include "core/estimation/energy_value.h"
#include "core/pipeline/project_estimate.h"

#include <QString>

#include <optional>

namespace wattmark::cli {

// The amount as the results page shows it, "n/a" when it cannot be computed.
QString costText(const ProjectEstimate &estimate, double amount, bool computable);

// One energy figure of `method`; none when the estimate did not compare the method.
std::optional<double> energyFigure(const ProjectEstimate &estimate, Method method,
                                   std::optional<double> MethodEnergyValue::*figure);

// Not computable when the estimate did not compare `method`.
LifetimeValue lifetimeAgainst(const ProjectEstimate &estimate, Method method);

} // namespace wattmark::cli
