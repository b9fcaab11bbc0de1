#pragma once
// The sensitivity of one estimated project as the results page, the graphs, the report and the
// command-line tool show it: the project's spans over the setup's, and the comparison the user
// chose when the drive can be compared with it, else the default one.

#include "core/estimation/estimate.h"
#include "core/sensitivity/sensitivity.h"
#include "core/setup/program_setup.h"

#include <optional>

namespace wattmark {

SensitivityResult projectSensitivity(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup,
                                     const SensitivityOverrides &projectSpans, std::optional<Method> chosen = {});

} // namespace wattmark
