/*
 * Evaluates the engineering formulas of the formula pages in English or metric units. Each formula
 * is written with Checked values, which carry the first fault of a division by zero, NaN or
 * overflow. calculateFormula picks metric or english; both fall back to common for the groups they
 * share. It converts the result into a FormulaOutcome, which carries 0 and the error when the
 * calculation fails. checkFormulaRange and threePhaseInputsEnabled serve the input fields of the
 * same formulas.
 */
#include "core/formulas/formula_engine.h"

#include <cfloat>
#include <cmath>

namespace wattmark {

namespace {

// A double that carries the first arithmetic fault of the expression it comes from, so that the
// formulas below read as written while a division by zero or an overflow is caught instead of
// being carried on as an infinity (which a later division could turn into a plausible 0).
class Checked
{
public:
    // Implicit on purpose: it lets the plain constants in the formulas mix with Checked operands.
    // A non-finite input is flagged at once: NaN as an invalid operation, infinity as an overflow.
    Checked(double value)
        : m_value(value)
    {
        if (!std::isfinite(value))
            m_error = std::isnan(value) ? FormulaError::InvalidOperation : FormulaError::Overflow;
    }

    FormulaOutcome outcome() const
    {
        // On any error the value reported is 0.
        if (m_error != FormulaError::None)
            return {0, m_error};
        // The result is shown through its single-precision value; one beyond that range overflows.
        if (std::fabs(m_value) > FLT_MAX)
            return {0, FormulaError::Overflow};
        return {m_value, FormulaError::None};
    }

    friend Checked operator+(Checked a, Checked b) { return combine(a, b, a.m_value + b.m_value); }
    friend Checked operator-(Checked a, Checked b) { return combine(a, b, a.m_value - b.m_value); }
    friend Checked operator*(Checked a, Checked b) { return combine(a, b, a.m_value * b.m_value); }
    friend Checked operator/(Checked a, Checked b)
    {
        // 0/0 is an invalid operation, any other value over 0 a division by zero. When an operand
        // already carries an error, that error is passed on instead.
        if (a.m_error == FormulaError::None && b.m_error == FormulaError::None && b.m_value == 0)
            return failed(a.m_value == 0 ? FormulaError::InvalidOperation : FormulaError::DivisionByZero);
        return combine(a, b, a.m_value / b.m_value);
    }

private:
    static Checked failed(FormulaError error)
    {
        Checked result(0);
        result.m_error = error;
        return result;
    }

    static Checked combine(const Checked &a, const Checked &b, double value)
    {
        // The left operand's error wins over the right one's, so the first fault of the expression
        // is the one kept.
        if (a.m_error != FormulaError::None)
            return failed(a.m_error);
        if (b.m_error != FormulaError::None)
            return failed(b.m_error);
        Checked result(value);
        if (result.m_error == FormulaError::InvalidOperation)
            result.m_error = FormulaError::Overflow; // infinity times zero: an overflow came first
        return result;
    }

    double m_value {0};
    FormulaError m_error {FormulaError::None};
};

// English-unit constants.
constexpr double FanPsftConstant = 33000; // CFM x lb/ft^2 per HP
constexpr double FanPsiConstant = 229; // CFM x PSI per HP
constexpr double FanInWgConstant = 6356; // CFM x in. wg. per HP
constexpr double PumpHeadConstant = 3960; // GPM x feet of head per HP
constexpr double PumpPsiConstant = 1713; // GPM x PSI per HP
constexpr double TorqueConstant = 5252; // LbFt x RPM per HP
constexpr double LinearConstant = 33000; // Lbs x ft/min per HP
constexpr double PolesConstant = 120; // Hz x 120 / poles = RPM
constexpr double SqrtThree = 1.732;
constexpr double WattsPerHp = 746;

// Metric to English and back.
constexpr double FlowToCfm = 35.314666721; // m^3/min to ft^3/min
constexpr double FlowToGpm = 264.179434502; // m^3/min to US gal/min
constexpr double CmWgToInWg = 0.393700787;
constexpr double PaToInWg = 0.004014736;
constexpr double KpaToInWg = 4.014735773;
constexpr double MbarToInWg = 0.401473577;
constexpr double CmWgToFeetHead = 0.032808399;
constexpr double PaToFeetHead = 0.000334561;
constexpr double MbarToFeetHead = 0.033456131;
constexpr double HpToKw = 0.7457;
constexpr double NmToLbFt = 0.737562149;
constexpr double LbFtToNm = 1.355817948;
constexpr double NewtonToLbs = 0.224808943;
constexpr double MetreToFeet = 3.280839895;

// Unit 1 is PSI and unit 2 in. wg.; any other unit uses the lb/ft^2 constant.
double fanPressureConstant(int unit)
{
    switch (unit) {
    case 1:
        return FanPsiConstant;
    case 2:
        return FanInWgConstant;
    default:
        return FanPsftConstant;
    }
}

// Unit 0 and any unknown unit are treated as cm wg.
double metricFanPressureToInWg(int unit)
{
    switch (unit) {
    case 1:
        return PaToInWg;
    case 2:
        return KpaToInWg;
    case 3:
        return MbarToInWg;
    default:
        return CmWgToInWg;
    }
}

double metricPumpPressureToFeetHead(int unit)
{
    switch (unit) {
    case 1:
        return PaToFeetHead;
    case 2:
        // Unit 2 scales the pascal factor by 1000, a kilopascal.
        return PaToFeetHead * 1000;
    case 3:
        return MbarToFeetHead;
    default:
        return CmWgToFeetHead;
    }
}

Checked threePhase(const FormulaInputs &v, ThreePhaseItem item)
{
    using I = FormulaInput;
    // All six items read from these five fields; each formula solves P = sqrt(3) × V × I × pf ×
    // eff for its unknown.
    const Checked volts = v[I::VOLT5], amps = v[I::CURR5], hp = v[I::HP5], pf = v[I::PF5], eff = v[I::EFF5];
    switch (item) {
    case ThreePhaseItem::Amperes:
        // 10 hp at 460 V, power factor 0.85 and efficiency 0.9: 7460 / (0.85 × 460 × 1.732 × 0.9)
        // ≈ 12.24 A.
        return hp * WattsPerHp / (pf * volts * SqrtThree * eff);
    case ThreePhaseItem::Efficiency:
        return hp * WattsPerHp / (volts * SqrtThree * amps * pf);
    case ThreePhaseItem::PowerFactor:
        return hp * WattsPerHp / (volts * SqrtThree * amps * eff);
    case ThreePhaseItem::HorsePower:
        return pf * eff * volts * amps * SqrtThree / WattsPerHp;
    case ThreePhaseItem::Kilowatts:
        return pf * volts * amps * SqrtThree / 1000.0;
    case ThreePhaseItem::VoltAmperes:
        return volts * amps * SqrtThree / 1000.0;
    }
    // Reached only for an item outside the enumerators, which is treated like volt-amperes.
    return volts * amps * SqrtThree / 1000.0;
}

// The formulas that both unit systems share.
Checked common(FormulaGroup group, const FormulaInputs &v, ThreePhaseItem item)
{
    using I = FormulaInput;
    switch (group) {
    case FormulaGroup::SynchronousSpeed:
        // 60 Hz with 4 poles: 60 × 120 / 4 = 1800 RPM.
        return Checked(v[I::FREQ]) * PolesConstant / v[I::POLES];
    case FormulaGroup::Slip:
        // Synchronous speed 1800 and full-load speed 1750 give (1800 - 1750) / 1800 × 100 ≈ 2.78 %
        // slip.
        return (Checked(v[I::SYNCSPEED]) - v[I::FULLSPEED]) / v[I::SYNCSPEED] * 100.0;
    case FormulaGroup::Resistance:
        return Checked(v[I::VOLTS]) / v[I::AMPS];
    case FormulaGroup::Current:
        return Checked(v[I::VOLTS2]) / v[I::RES1];
    case FormulaGroup::Voltage:
        return Checked(v[I::AMPS2]) * v[I::RES2];
    case FormulaGroup::ThreePhase:
        return threePhase(v, item);
    default:
        return Checked(0);
    }
}

Checked english(FormulaGroup group, const FormulaInputs &v, ThreePhaseItem item)
{
    using I = FormulaInput;
    switch (group) {
    case FormulaGroup::Fan:
        return Checked(v[I::F1]) * v[I::FANPRESS] / (Checked(v[I::FANEFF1]) * fanPressureConstant(v.fanPressureUnit));
    case FormulaGroup::Pump: {
        const double constant = v.pumpPressureUnit == 1 ? PumpPsiConstant : PumpHeadConstant;
        return Checked(v[I::GPM]) * v[I::PUMPPRES] * v[I::GRAVITY1] / (Checked(v[I::PUMPEFF1]) * constant);
    }
    case FormulaGroup::RotatingObjects:
        return Checked(v[I::TRQ1]) * v[I::SPEED1] / TorqueConstant;
    case FormulaGroup::LinearMotion:
        return Checked(v[I::TRQ2]) * v[I::VELO] / LinearConstant;
    case FormulaGroup::TorqueFromPower:
        return Checked(v[I::HP1]) * TorqueConstant / v[I::SPEED2];
    case FormulaGroup::TorqueFromForce:
        return Checked(v[I::RAD]) * v[I::FORCE1];
    case FormulaGroup::AccelerationTorque:
        // The mean of three torques: the average of full-load and breakdown torque, breakdown
        // torque, and locked-rotor torque. For 100, 200 and 150 this gives (150 + 200 + 150) / 3 ≈
        // 166.7.
        return ((Checked(v[I::FLT]) + v[I::BDT]) / 2.0 + v[I::BDT] + v[I::LRT]) / 3.0;
    default:
        return common(group, v, item);
    }
}

Checked metric(FormulaGroup group, const FormulaInputs &v, ThreePhaseItem item)
{
    using I = FormulaInput;
    switch (group) {
    case FormulaGroup::Fan:
        // Flow and pressure are converted to CFM and in. wg., the English formula is applied, and
        // horsepower is converted to kilowatts.
        return Checked(v[I::F1]) * FlowToCfm * v[I::FANPRESS] * metricFanPressureToInWg(v.fanPressureUnit)
            / (Checked(v[I::FANEFF1]) * FanInWgConstant) * HpToKw;
    case FormulaGroup::Pump:
        return Checked(v[I::GPM]) * FlowToGpm * v[I::PUMPPRES] * metricPumpPressureToFeetHead(v.pumpPressureUnit)
            * v[I::GRAVITY1] / (Checked(v[I::PUMPEFF1]) * PumpHeadConstant) * HpToKw;
    case FormulaGroup::RotatingObjects:
        return Checked(v[I::TRQ1]) * NmToLbFt * v[I::SPEED1] / TorqueConstant * HpToKw;
    case FormulaGroup::LinearMotion:
        return Checked(v[I::TRQ2]) * NewtonToLbs * MetreToFeet * v[I::VELO] / LinearConstant * HpToKw;
    case FormulaGroup::TorqueFromPower:
        // Kilowatts to horsepower, then horsepower to lb-ft of torque at the speed, then lb-ft to
        // N·m.
        return Checked(v[I::HP1]) * 1.0 / HpToKw * TorqueConstant / v[I::SPEED2] * LbFtToNm;
    case FormulaGroup::TorqueFromForce:
        return Checked(v[I::RAD]) * MetreToFeet * v[I::FORCE1] * NewtonToLbs * LbFtToNm;
    case FormulaGroup::AccelerationTorque: {
        // Each torque is converted to lb-ft and the result back to N·m, so the result stays in
        // N·m.
        const Checked flt = Checked(v[I::FLT]) * NmToLbFt;
        const Checked bdt = Checked(v[I::BDT]) * NmToLbFt;
        const Checked lrt = Checked(v[I::LRT]) * NmToLbFt;
        return ((flt + bdt) / 2.0 + bdt + lrt) / 3.0 * LbFtToNm;
    }
    default:
        return common(group, v, item);
    }
}

} // namespace

FormulaOutcome calculateFormula(FormulaGroup group, const FormulaInputs &inputs, ThreePhaseItem item)
{
    // Checked before any arithmetic, so this case reports its own error instead of a negative
    // slip.
    if (group == FormulaGroup::Slip && inputs[FormulaInput::SYNCSPEED] < inputs[FormulaInput::FULLSPEED])
        return {0, FormulaError::FullLoadAboveSynchronous};
    const Checked result
        = inputs.units == UnitSystem::Metric ? metric(group, inputs, item) : english(group, inputs, item);
    return result.outcome();
}

bool hasFormulaRangeRule(FormulaInput input)
{
    switch (input) {
    case FormulaInput::FANEFF1:
    case FormulaInput::PUMPEFF1:
    case FormulaInput::PF5:
    case FormulaInput::EFF5:
    case FormulaInput::SPEED2:
        return true;
    default:
        return false;
    }
}

RangeChecked checkFormulaRange(FormulaInput input, double value)
{
    // A speed of zero or below is replaced by 1, since the torque formula divides by this speed.
    if (input == FormulaInput::SPEED2)
        return value <= 0 ? RangeChecked {1, true} : RangeChecked {value, false};
    if (!hasFormulaRangeRule(input))
        return {value, false};
    // Efficiencies and power factor are brought into 0.1 to 1; the true flag marks a replaced
    // value.
    if (value < 0.1)
        return {0.1, true};
    if (value > 1)
        return {1, true};
    return {value, false};
}

// Each pattern matches the fields its formula in threePhase reads, in the order amperes,
// horsepower, power factor, efficiency. Volts, read by all six formulas, has no flag.
ThreePhaseInputs threePhaseInputsEnabled(ThreePhaseItem item)
{
    switch (item) {
    case ThreePhaseItem::Amperes:
        return {false, true, true, true};
    case ThreePhaseItem::Efficiency:
        return {true, true, true, false};
    case ThreePhaseItem::PowerFactor:
        return {true, true, false, true};
    case ThreePhaseItem::HorsePower:
        return {true, false, true, true};
    case ThreePhaseItem::Kilowatts:
        return {true, false, true, false};
    case ThreePhaseItem::VoltAmperes:
        return {true, false, false, false};
    }
    return {};
}

} // namespace wattmark
