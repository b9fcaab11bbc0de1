/*
 * Holds one constant table row per input box, indexed by the FormulaInput value, and answers every
 * per-input question (box name, typing limit, reading group, starting value) by looking up that
 * row. formulaGroupInputs() scans the whole table, so a group's inputs come out in table order,
 * which is also the enum's order. FormulaInputs::initial() fills a value set from either the
 * English or the metric column of the same rows.
 */
#include "core/formulas/formula_inputs.h"

namespace wattmark {

namespace {

struct InputData
{
    const char *name;
    FormulaGroup group;
    int maxLength;
    double english; // initial value of the English-unit calculator
    double metric; // initial value of the metric calculator
};

using G = FormulaGroup;

// One row per FormulaInput, in its order.
constexpr std::array<InputData, FormulaInputCount> Inputs {{
    {"F1", G::Fan, 6, 1000, 1000},
    {"FANPRESS", G::Fan, 6, 50, 50},
    {"FANEFF1", G::Fan, 6, 0.95, 0.95},
    {"GPM", G::Pump, 6, 1000, 1000},
    {"PUMPPRES", G::Pump, 6, 10, 10},
    {"GRAVITY1", G::Pump, 6, 1, 1},
    {"PUMPEFF1", G::Pump, 6, 0.95, 0.95},
    {"TRQ1", G::RotatingObjects, 6, 10, 10},
    {"SPEED1", G::RotatingObjects, 6, 1750, 1500},
    {"TRQ2", G::LinearMotion, 6, 100, 100},
    {"VELO", G::LinearMotion, 6, 1000, 1000},
    {"HP1", G::TorqueFromPower, 6, 100, 100},
    {"SPEED2", G::TorqueFromPower, 6, 1750, 1500},
    {"FORCE1", G::TorqueFromForce, 6, 100, 100},
    {"RAD", G::TorqueFromForce, 6, 10, 10},
    {"FLT", G::AccelerationTorque, 6, 100, 100},
    {"BDT", G::AccelerationTorque, 6, 50, 50},
    {"LRT", G::AccelerationTorque, 6, 10, 10},
    {"FREQ", G::SynchronousSpeed, 4, 60, 50},
    {"POLES", G::SynchronousSpeed, 2, 4, 4},
    {"SYNCSPEED", G::Slip, 6, 1800, 1500},
    {"FULLSPEED", G::Slip, 6, 1750, 1458},
    {"VOLTS", G::Resistance, 6, 24, 24},
    {"AMPS", G::Resistance, 6, 10, 10},
    {"VOLTS2", G::Current, 6, 24, 24},
    {"RES1", G::Current, 6, 2.4, 2.4},
    {"AMPS2", G::Voltage, 6, 10, 10},
    {"RES2", G::Voltage, 6, 2.4, 2.4},
    {"VOLT5", G::ThreePhase, 6, 460, 400},
    {"CURR5", G::ThreePhase, 6, 150, 150},
    {"HP5", G::ThreePhase, 6, 100, 90},
    {"PF5", G::ThreePhase, 4, 0.8, 0.8},
    {"EFF5", G::ThreePhase, 4, 0.85, 0.85},
}};

// Indexes the table directly with the enum's integer value, so each row's position must match its
// FormulaInput; the input must be one of the enum's values.
const InputData &data(FormulaInput input)
{
    return Inputs[std::size_t(input)];
}

} // namespace

QString formulaInputName(FormulaInput input)
{
    return QString::fromLatin1(data(input).name);
}

int formulaInputMaxLength(FormulaInput input)
{
    return data(input).maxLength;
}

FormulaGroup formulaGroupOf(FormulaInput input)
{
    return data(input).group;
}

QList<FormulaInput> formulaGroupInputs(FormulaGroup group)
{
    QList<FormulaInput> inputs;
    // Scans every row instead of keeping per-group lists; for example Slip yields SYNCSPEED, then
    // FULLSPEED.
    for (int i = 0; i < FormulaInputCount; ++i) {
        if (Inputs[std::size_t(i)].group == group)
            inputs << FormulaInput(i);
    }
    return inputs;
}

FormulaInputs FormulaInputs::initial(UnitSystem units)
{
    FormulaInputs inputs;
    inputs.units = units;
    // Only the values are filled; fanPressureUnit and pumpPressureUnit keep their default of 0,
    // the first entry of each unit list.
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        inputs.values[i] = units == UnitSystem::English ? Inputs[i].english : Inputs[i].metric;
    return inputs;
}

} // namespace wattmark
