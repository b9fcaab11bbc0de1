/*
 * Starts from defaultComparison and swaps in the chosen method only when comparisonChoices lists
 * it, then hands the estimate's inputs, the setup's curves and energy-value settings and the
 * merged spans to computeSensitivity.
 */
#include "core/sensitivity/project_sensitivity.h"

#include <algorithm>

namespace wattmark {

SensitivityResult projectSensitivity(const EstimateResults &results, ApplicationKind kind, const ProgramSetup &setup,
                                     const SensitivityOverrides &projectSpans, std::optional<Method> chosen)
{
    Method comparison = defaultComparison(results, kind);
    if (chosen) {
        const std::vector<Method> choices = comparisonChoices(results, kind, setup.customSelected);
        if (std::find(choices.begin(), choices.end(), *chosen) != choices.end())
            comparison = *chosen;
    }
    return computeSensitivity(results.inputs, setup.curves, kind, comparison,
                              rangesInEffect(setup.sensitivityRanges, projectSpans), setup.energyValue);
}

} // namespace wattmark
