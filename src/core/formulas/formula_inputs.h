#pragma once
// The stored values of a formula calculator: one number per input box and the two selected
// pressure units. They live as long as the program runs (never in the settings store or a
// project file), one set per unit system, and the calculator window shows them again each time
// it is opened.

#include <QList>
#include <QString>

#include <array>

namespace wattmark {

enum class UnitSystem { English, Metric };

// The input boxes, named like the boxes that show them.
enum class FormulaInput : int {
    F1,
    FANPRESS,
    FANEFF1,
    GPM,
    PUMPPRES,
    GRAVITY1,
    PUMPEFF1,
    TRQ1,
    SPEED1,
    TRQ2,
    VELO,
    HP1,
    SPEED2,
    FORCE1,
    RAD,
    FLT,
    BDT,
    LRT,
    FREQ,
    POLES,
    SYNCSPEED,
    FULLSPEED,
    VOLTS,
    AMPS,
    VOLTS2,
    RES1,
    AMPS2,
    RES2,
    VOLT5,
    CURR5,
    HP5,
    PF5,
    EFF5,
};
inline constexpr int FormulaInputCount = int(FormulaInput::EFF5) + 1;

// The formula groups, in the order in which opening a calculator runs them.
enum class FormulaGroup : int {
    Fan,
    Pump,
    LinearMotion,
    RotatingObjects,
    TorqueFromPower,
    TorqueFromForce,
    AccelerationTorque,
    SynchronousSpeed,
    Slip,
    Resistance,
    Current,
    Voltage,
    ThreePhase,
};
inline constexpr int FormulaGroupCount = int(FormulaGroup::ThreePhase) + 1;

// The object name of an input box ("F1", "FANPRESS", ...).
QString formulaInputName(FormulaInput input);
// How many characters the user may type into the box.
int formulaInputMaxLength(FormulaInput input);
// The group whose calculation reads the input.
FormulaGroup formulaGroupOf(FormulaInput input);
// The inputs a group reads, in the order the window shows them.
QList<FormulaInput> formulaGroupInputs(FormulaGroup group);

struct FormulaInputs
{
    UnitSystem units {UnitSystem::English};
    std::array<double, FormulaInputCount> values {};
    int fanPressureUnit {0}; // index into formulaFanPressureUnits()
    int pumpPressureUnit {0}; // index into formulaPumpPressureUnits()

    // The values a calculator starts with when the program starts.
    static FormulaInputs initial(UnitSystem units);

    double operator[](FormulaInput input) const { return values[std::size_t(input)]; }
    double &operator[](FormulaInput input) { return values[std::size_t(input)]; }

    friend bool operator==(const FormulaInputs &, const FormulaInputs &) = default;
};

} // namespace wattmark
