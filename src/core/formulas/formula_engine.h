#pragma once
// The arithmetic of the formula calculators: fan, pump, mechanical, motor, Ohm's-law and
// three-phase formulas in English or metric units. A calculation returns a value or an error
// code and never shows anything; the window decides what the user sees (formula_texts.h).
//
// The metric formulas convert their inputs to English units with fixed factors, apply the
// English formula and convert the result back, so both unit systems share the English constants.

#include "core/formulas/formula_inputs.h"

namespace wattmark {

// What the selection list of the three-phase page asks for.
enum class ThreePhaseItem : int { Amperes, Efficiency, PowerFactor, HorsePower, Kilowatts, VoltAmperes };
inline constexpr int ThreePhaseItemCount = int(ThreePhaseItem::VoltAmperes) + 1;

enum class FormulaError {
    None,
    DivisionByZero, // a non-zero value divided by zero
    InvalidOperation, // zero divided by zero
    Overflow, // a result beyond the range of a double, or of the single-precision display
    FullLoadAboveSynchronous, // the slip of a full-load speed above the synchronous speed
};

struct FormulaOutcome
{
    double value {0};
    FormulaError error {FormulaError::None};

    bool ok() const { return error == FormulaError::None; }
};

// Runs one group's formula on the stored values. `item` only matters to the three-phase group.
FormulaOutcome calculateFormula(FormulaGroup group, const FormulaInputs &inputs,
                                ThreePhaseItem item = ThreePhaseItem::Amperes);

// The range rule applied when the user leaves an input box: efficiencies and power factor are
// fractions from 0.1 to 1, the speed of the torque-from-power formula is at least 1 (0 or less
// becomes 1). Other inputs have no rule and come back unchanged.
struct RangeChecked
{
    double value {0};
    bool changed {false}; // the value had to be corrected: the window beeps
};
bool hasFormulaRangeRule(FormulaInput input);
RangeChecked checkFormulaRange(FormulaInput input, double value);

// Which inputs of the three-phase page take part for a selection: the one the selection
// calculates is disabled. The voltage box is always enabled.
struct ThreePhaseInputs
{
    bool current {true};
    bool power {true};
    bool powerFactor {true};
    bool efficiency {true};
};
ThreePhaseInputs threePhaseInputsEnabled(ThreePhaseItem item);

} // namespace wattmark
