/*
 * Turns a formula outcome into the text of its result label and supplies the translated lists the
 * calculator window fills its selection boxes with. Every text is looked up by a private Text key
 * through text(), which picks the metric table (context TFM2) or the English one (TFM).
 * groupTexts() says which unit key and which error key each group uses, and for the three-phase
 * page each selection. formulaResultText() combines these: on failure it returns the error text or
 * nothing, and on success the number with two decimals followed by the unit.
 */
#include "core/formulas/formula_texts.h"

#include "core/numbers/number_format.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

enum class Text {
    PowerUnit, // the power results of the first page
    TorqueUnit, // the torque results
    RpmUnit, // synchronous speed
    OhmUnit, // resistance
    AmpUnit, // current
    VoltUnit, // voltage
    AmpereUnit, // three-phase current
    HpUnit, // three-phase horsepower
    KwUnit, // three-phase real power
    KvaUnit, // three-phase apparent power
    SlipUnit, // after the slip
    Error, // "Error"
    ErrorMark, // "Error!"
    SlipWarning, // full-load speed above synchronous speed
};

// PowerUnit and HpUnit share " HP" here, so the power results of the first page are in horsepower;
// every unit text starts with a blank.
QString englishText(Text text)
{
    switch (text) {
    case Text::PowerUnit:
    case Text::HpUnit:
        return QCoreApplication::translate("TFM", " HP", "IDS_0");
    case Text::TorqueUnit:
        return QCoreApplication::translate("TFM", " LbFt", "IDS_7");
    case Text::ErrorMark:
        return QCoreApplication::translate("TFM", "Error!", "IDS_8");
    case Text::Error:
        return QCoreApplication::translate("TFM", "Error", "IDS_10");
    case Text::RpmUnit:
        return QCoreApplication::translate("TFM", " RPM", "IDS_13");
    case Text::SlipWarning:
        return QCoreApplication::translate("TFM", "Synchronous Speed must to be greater or equal to Full Load RPM!",
                                           "IDS_15");
    case Text::OhmUnit:
        return QCoreApplication::translate("TFM", " Ohm(s)", "IDS_18");
    case Text::AmpUnit:
        return QCoreApplication::translate("TFM", " Amp(s)", "IDS_20");
    case Text::VoltUnit:
        return QCoreApplication::translate("TFM", " Volt(s)", "IDS_22");
    case Text::AmpereUnit:
        return QCoreApplication::translate("TFM", " A.", "IDS_24");
    case Text::KwUnit:
        return QCoreApplication::translate("TFM", " kW", "IDS_30");
    case Text::KvaUnit:
        return QCoreApplication::translate("TFM", " KVA", "IDS_32");
    case Text::SlipUnit:
        return QCoreApplication::translate("TFM", " %", "slip unit");
    }
    // Reached only for a value outside the enum, which then gives an empty text.
    return {};
}

// Here PowerUnit shares " kW" with KwUnit, while the three-phase horsepower selection still shows
// " HP".
QString metricText(Text text)
{
    switch (text) {
    case Text::PowerUnit:
    case Text::KwUnit:
        return QCoreApplication::translate("TFM2", " kW", "IDS_0");
    case Text::TorqueUnit:
        return QCoreApplication::translate("TFM2", " Nm", "IDS_10");
    case Text::ErrorMark:
        return QCoreApplication::translate("TFM2", "Error!", "IDS_11");
    case Text::Error:
        return QCoreApplication::translate("TFM2", "Error", "IDS_13");
    case Text::RpmUnit:
        return QCoreApplication::translate("TFM2", " RPM", "IDS_16");
    case Text::SlipWarning:
        return QCoreApplication::translate("TFM2", "Synchronous Speed must to be greater or equal to Full Load RPM!",
                                           "IDS_18");
    case Text::OhmUnit:
        return QCoreApplication::translate("TFM2", " Ohm(s)", "IDS_21");
    case Text::AmpUnit:
        return QCoreApplication::translate("TFM2", " Amp(s)", "IDS_23");
    case Text::VoltUnit:
        return QCoreApplication::translate("TFM2", " Volt(s)", "IDS_25");
    case Text::AmpereUnit:
        return QCoreApplication::translate("TFM2", " A.", "IDS_27");
    case Text::HpUnit:
        return QCoreApplication::translate("TFM2", " HP", "IDS_31");
    case Text::KvaUnit:
        return QCoreApplication::translate("TFM2", " KVA", "IDS_35");
    case Text::SlipUnit:
        return QCoreApplication::translate("TFM2", " %", "slip unit");
    }
    return {};
}

// Any value other than Metric takes the English table.
QString text(UnitSystem units, Text which)
{
    return units == UnitSystem::Metric ? metricText(which) : englishText(which);
}

// An empty optional changes what formulaResultText() returns; it does not stand for an empty
// string.
struct GroupTexts
{
    std::optional<Text> unit; // none: the number alone
    std::optional<Text> error; // none: the label keeps its text
};

// Error texts differ by group: torque from power, acceleration torque and slip use "Error!", most
// others "Error", and fan and pump none. The item is read only for ThreePhase; for example,
// Efficiency has no unit, so a result of 0.85 shows as the bare number.
GroupTexts groupTexts(FormulaGroup group, ThreePhaseItem item)
{
    switch (group) {
    case FormulaGroup::Fan:
    case FormulaGroup::Pump:
        return {Text::PowerUnit, std::nullopt};
    case FormulaGroup::LinearMotion:
    case FormulaGroup::RotatingObjects:
        // Only an overflow can fail these two (there is no division by an input).
        return {Text::PowerUnit, Text::Error};
    case FormulaGroup::TorqueFromPower:
    case FormulaGroup::AccelerationTorque:
        return {Text::TorqueUnit, Text::ErrorMark};
    case FormulaGroup::TorqueFromForce:
        return {Text::TorqueUnit, Text::Error};
    case FormulaGroup::SynchronousSpeed:
        return {Text::RpmUnit, Text::Error};
    case FormulaGroup::Slip:
        return {Text::SlipUnit, Text::ErrorMark};
    case FormulaGroup::Resistance:
        return {Text::OhmUnit, Text::Error};
    case FormulaGroup::Current:
        return {Text::AmpUnit, Text::Error};
    case FormulaGroup::Voltage:
        return {Text::VoltUnit, Text::Error};
    case FormulaGroup::ThreePhase:
        switch (item) {
        case ThreePhaseItem::Amperes:
            return {Text::AmpereUnit, Text::Error};
        case ThreePhaseItem::Efficiency:
        case ThreePhaseItem::PowerFactor:
            return {std::nullopt, Text::Error};
        case ThreePhaseItem::HorsePower:
            return {Text::HpUnit, Text::Error};
        case ThreePhaseItem::Kilowatts:
            return {Text::KwUnit, Text::Error};
        case ThreePhaseItem::VoltAmperes:
            return {Text::KvaUnit, Text::Error};
        }
    }
    // Reached only for a group or item outside the enums: both optionals are empty, so a failure
    // gives nothing and a success the bare number.
    return {};
}

} // namespace

std::optional<QString> formulaResultText(UnitSystem units, FormulaGroup group, const FormulaOutcome &outcome,
                                         ThreePhaseItem item)
{
    const GroupTexts texts = groupTexts(group, item);
    // Fan and pump have no error key, so a failed calculation there yields nullopt and the caller
    // leaves the label as it is.
    if (!outcome.ok()) {
        if (!texts.error)
            return std::nullopt;
        // The three-phase label shows the (empty) result text, a blank and the error text.
        if (group == FormulaGroup::ThreePhase)
            return u' ' + text(units, *texts.error);
        return text(units, *texts.error);
    }
    // The value is narrowed to float before formatting, which is the single-precision display that
    // the Overflow error is measured against.
    const QString number = FormatNumber(2, static_cast<float>(outcome.value));
    if (!texts.unit)
        return number;
    // The slip unit is appended with only its own leading blank, so a number N reads N + " %",
    // while other groups get two blanks, N + "  LbFt".
    if (group == FormulaGroup::Slip)
        return number + text(units, Text::SlipUnit);
    return number + u' ' + text(units, *texts.unit);
}

QString formulaSlipWarning(UnitSystem units)
{
    return text(units, Text::SlipWarning);
}

// The stored index, fanPressureUnit, selects from this list, so the order of the entries is what
// the formula reads: three entries in English units, four in metric.
QStringList formulaFanPressureUnits(UnitSystem units)
{
    if (units == UnitSystem::Metric)
        return {QCoreApplication::translate("TFM2", "cm wg", "PRESSURE1.Items"),
                QCoreApplication::translate("TFM2", "Pa", "PRESSURE1.Items"),
                QCoreApplication::translate("TFM2", "kPa", "PRESSURE1.Items"),
                QCoreApplication::translate("TFM2", "mBar", "PRESSURE1.Items")};
    return {QCoreApplication::translate("TFM", "PSFt", "PRESSURE1.Items"),
            QCoreApplication::translate("TFM", "PSI", "PRESSURE1.Items"),
            QCoreApplication::translate("TFM", "in. wg.", "PRESSURE1.Items")};
}

// The stored index, pumpPressureUnit, selects from this list: two entries in English units, four
// in metric.
QStringList formulaPumpPressureUnits(UnitSystem units)
{
    if (units == UnitSystem::Metric)
        return {QCoreApplication::translate("TFM2", "cm wg", "PRESSURE2.Items"),
                QCoreApplication::translate("TFM2", "Pa", "PRESSURE2.Items"),
                QCoreApplication::translate("TFM2", "kPa", "PRESSURE2.Items"),
                QCoreApplication::translate("TFM2", "mBar", "PRESSURE2.Items")};
    return {QCoreApplication::translate("TFM", "Water Head in feet", "PRESSURE2.Items"),
            QCoreApplication::translate("TFM", "PSI", "PRESSURE2.Items")};
}

// The entries are in ThreePhaseItem order, so a list index converts straight to the enum; both
// unit systems list the same six selections.
QStringList formulaThreePhaseItems(UnitSystem units)
{
    if (units == UnitSystem::Metric)
        return {QCoreApplication::translate("TFM2", "Amperes", "SELAC.Items"),
                QCoreApplication::translate("TFM2", "Efficiency", "SELAC.Items"),
                QCoreApplication::translate("TFM2", "Power Factor", "SELAC.Items"),
                QCoreApplication::translate("TFM2", "Horse Power", "SELAC.Items"),
                QCoreApplication::translate("TFM2", "kW", "SELAC.Items"),
                QCoreApplication::translate("TFM2", "Volt-Amperes", "SELAC.Items")};
    return {QCoreApplication::translate("TFM", "Amperes", "SELAC.Items"),
            QCoreApplication::translate("TFM", "Efficiency", "SELAC.Items"),
            QCoreApplication::translate("TFM", "Power Factor", "SELAC.Items"),
            QCoreApplication::translate("TFM", "Horse Power", "SELAC.Items"),
            QCoreApplication::translate("TFM", "kW", "SELAC.Items"),
            QCoreApplication::translate("TFM", "Volt-Amperes", "SELAC.Items")};
}

} // namespace wattmark
