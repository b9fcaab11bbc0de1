#pragma once
// The captions of a calculator window, in its own translation context: "TFM" for the English-unit
// calculator, "TFM2" for the metric one. The texts that depend on a calculation (result units,
// error texts, unit lists) come from the core (formulas/formula_texts.h).

#include "core/formulas/formula_inputs.h"

#include <array>

namespace wattmark {

inline constexpr int FormulaPageCount = 5;

struct FormulaWindowTexts
{
    const char *context;
    const char *title;
    std::array<const char *, FormulaPageCount> pages;
    std::array<const char *, FormulaGroupCount> groups; // by FormulaGroup
    std::array<const char *, FormulaInputCount> captions; // by FormulaInput
    std::array<const char *, FormulaInputCount> unitLabels; // by FormulaInput; nullptr: none
    const char *selectCalculation;
    const char *calculate;
    const char *calculateHint;
    const char *goBack;
    const char *nextPage;
    const char *help;
    const char *close;
    const char *powerPlaceholder;
    const char *torquePlaceholder;
    const char *slipPlaceholder;
};

const FormulaWindowTexts &formulaWindowTexts(UnitSystem units);

} // namespace wattmark
