#pragma once
// The texts of the formula calculators that depend on a calculation: result texts with their
// units, error texts, the slip warning and the unit lists whose index a formula reads. The
// English-unit calculator's texts are translated in the context "TFM", the metric calculator's
// in "TFM2".

#include "core/formulas/formula_engine.h"

#include <QStringList>

#include <optional>

namespace wattmark {

// The text of a group's result label: the value with two decimals (locale separators, through its
// single-precision value), a blank and the unit text, which itself starts with a blank; the slip
// shows " %" after the number. A failed calculation gives the group's error text; for the fan and
// pump groups it gives nothing, and the label keeps what it shows.
std::optional<QString> formulaResultText(UnitSystem units, FormulaGroup group, const FormulaOutcome &outcome,
                                         ThreePhaseItem item = ThreePhaseItem::Amperes);

// "Synchronous Speed must to be greater or equal to Full Load RPM!"
QString formulaSlipWarning(UnitSystem units);

// The entries of the pressure unit lists of the fan and the pump formula, and of the three-phase
// selection list, in the order of their indexes.
QStringList formulaFanPressureUnits(UnitSystem units);
QStringList formulaPumpPressureUnits(UnitSystem units);
QStringList formulaThreePhaseItems(UnitSystem units);

} // namespace wattmark
