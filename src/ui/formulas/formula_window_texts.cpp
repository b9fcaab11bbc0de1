/*
 * Holds the two text tables of the formula window, one for English units and one for metric, and
 * hands out one by unit system. QT_TRANSLATE_NOOP only marks each literal for extraction under its
 * context and leaves it unchanged, so the tables hold source text, and the window translates it
 * later using the table's context member. All arrays are positional: group titles follow
 * FormulaGroup order, captions and unit labels follow FormulaInput order as their trailing
 * comments name them, and page titles follow the order in which the window builds its pages.
 */
#include "ui/formulas/formula_window_texts.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

// The English table, context TFM. Its context member and every marker must use the same string, or
// the window's lookups would miss the translations. Captions and unit labels are read by input
// index: F1, FANPRESS, FANEFF1 and GPM are 0 to 3, so GPM shows "Flow:" with "GPM (US)". Repeated
// texts such as the two "Flow:" captions or the two "Torque Calculation" titles are harmless,
// since each is looked up by position. A null unit label leaves the unit column empty; the
// pressure inputs show a unit list there instead. The three sample results at the end are the
// result labels' texts before any calculation.
const FormulaWindowTexts EnglishTexts {
    "TFM",
    QT_TRANSLATE_NOOP("TFM", "Useful Formulas (English Units)"),
    {QT_TRANSLATE_NOOP("TFM", "Horse Power"), QT_TRANSLATE_NOOP("TFM", "Torque"), QT_TRANSLATE_NOOP("TFM", "AC Motor"),
     QT_TRANSLATE_NOOP("TFM", "Ohms Law"), QT_TRANSLATE_NOOP("TFM", "Power AC")},
    {
        QT_TRANSLATE_NOOP("TFM", "Fan and Blower Motor Applications:"),
        QT_TRANSLATE_NOOP("TFM", "Pump Motor Applications:"),
        QT_TRANSLATE_NOOP("TFM", "Objects in Linear Motion:"),
        QT_TRANSLATE_NOOP("TFM", "Rotating objects:"),
        QT_TRANSLATE_NOOP("TFM", "Torque Calculation"),
        QT_TRANSLATE_NOOP("TFM", "Torque Calculation"),
        QT_TRANSLATE_NOOP("TFM", "Average Acceleration Torque"),
        QT_TRANSLATE_NOOP("TFM", "Synchronous Speed"),
        QT_TRANSLATE_NOOP("TFM", "Motor Slip"),
        QT_TRANSLATE_NOOP("TFM", "Calculate Resistance"),
        QT_TRANSLATE_NOOP("TFM", "Calculate Current (Amps)"),
        QT_TRANSLATE_NOOP("TFM", "Calculate Voltage (V)"),
        QT_TRANSLATE_NOOP("TFM", "Three Phase AC Calculations"),
    },
    {
        QT_TRANSLATE_NOOP("TFM", "Flow:"), // F1
        QT_TRANSLATE_NOOP("TFM", "Pressure:"), // FANPRESS
        QT_TRANSLATE_NOOP("TFM", "Fan Efficiency:"), // FANEFF1
        QT_TRANSLATE_NOOP("TFM", "Flow:"), // GPM
        QT_TRANSLATE_NOOP("TFM", "Pressure:"), // PUMPPRES
        QT_TRANSLATE_NOOP("TFM", "Specific Gravity:"), // GRAVITY1
        QT_TRANSLATE_NOOP("TFM", "Pump Efficiency:"), // PUMPEFF1
        QT_TRANSLATE_NOOP("TFM", "Torque:"), // TRQ1
        QT_TRANSLATE_NOOP("TFM", "Speed:"), // SPEED1
        QT_TRANSLATE_NOOP("TFM", "Force:"), // TRQ2
        QT_TRANSLATE_NOOP("TFM", "Velocity:"), // VELO
        QT_TRANSLATE_NOOP("TFM", "Power:"), // HP1
        QT_TRANSLATE_NOOP("TFM", "Speed:"), // SPEED2
        QT_TRANSLATE_NOOP("TFM", "Force:"), // FORCE1
        QT_TRANSLATE_NOOP("TFM", "Radius:"), // RAD
        QT_TRANSLATE_NOOP("TFM", "Full Load Torque:"), // FLT
        QT_TRANSLATE_NOOP("TFM", "Breakdown Torque:"), // BDT
        QT_TRANSLATE_NOOP("TFM", "Locked-Rotor Torque:"), // LRT
        QT_TRANSLATE_NOOP("TFM", "Frequency:"), // FREQ
        QT_TRANSLATE_NOOP("TFM", "Number of Motor Poles:"), // POLES
        QT_TRANSLATE_NOOP("TFM", "Synchronous Speed:"), // SYNCSPEED
        QT_TRANSLATE_NOOP("TFM", "Full Load Speed:"), // FULLSPEED
        QT_TRANSLATE_NOOP("TFM", "Voltage:"), // VOLTS
        QT_TRANSLATE_NOOP("TFM", "Current:"), // AMPS
        QT_TRANSLATE_NOOP("TFM", "Voltage:"), // VOLTS2
        QT_TRANSLATE_NOOP("TFM", "Resistance:"), // RES1
        QT_TRANSLATE_NOOP("TFM", "Current:"), // AMPS2
        QT_TRANSLATE_NOOP("TFM", "Resistance:"), // RES2
        QT_TRANSLATE_NOOP("TFM", "Voltage:"), // VOLT5
        QT_TRANSLATE_NOOP("TFM", "Current:"), // CURR5
        QT_TRANSLATE_NOOP("TFM", "Power:"), // HP5
        QT_TRANSLATE_NOOP("TFM", "Power Factor:"), // PF5
        QT_TRANSLATE_NOOP("TFM", "Efficiency:"), // EFF5
    },
    {
        QT_TRANSLATE_NOOP("TFM", "CFM"), // F1
        nullptr, // FANPRESS: unit list
        nullptr, // FANEFF1
        QT_TRANSLATE_NOOP("TFM", "GPM (US)"), // GPM
        nullptr, // PUMPPRES: unit list
        QT_TRANSLATE_NOOP("TFM", "Weight Liquid / Water"), // GRAVITY1
        nullptr, // PUMPEFF1
        QT_TRANSLATE_NOOP("TFM", "Ft.Lbs"), // TRQ1
        QT_TRANSLATE_NOOP("TFM", "RPM"), // SPEED1
        QT_TRANSLATE_NOOP("TFM", "Lbs"), // TRQ2
        QT_TRANSLATE_NOOP("TFM", "ft/min"), // VELO
        QT_TRANSLATE_NOOP("TFM", "HP"), // HP1
        QT_TRANSLATE_NOOP("TFM", "RPM"), // SPEED2
        QT_TRANSLATE_NOOP("TFM", "Lbs"), // FORCE1
        QT_TRANSLATE_NOOP("TFM", "Ft."), // RAD
        QT_TRANSLATE_NOOP("TFM", "Ft.Lbs"), // FLT
        QT_TRANSLATE_NOOP("TFM", "Ft.Lbs"), // BDT
        QT_TRANSLATE_NOOP("TFM", "Ft.Lbs"), // LRT
        QT_TRANSLATE_NOOP("TFM", "Hz"), // FREQ
        nullptr, // POLES
        QT_TRANSLATE_NOOP("TFM", "RPM"), // SYNCSPEED
        QT_TRANSLATE_NOOP("TFM", "RPM"), // FULLSPEED
        QT_TRANSLATE_NOOP("TFM", "V."), // VOLTS
        QT_TRANSLATE_NOOP("TFM", "A."), // AMPS
        QT_TRANSLATE_NOOP("TFM", "V."), // VOLTS2
        QT_TRANSLATE_NOOP("TFM", "Ohm"), // RES1
        QT_TRANSLATE_NOOP("TFM", "A."), // AMPS2
        QT_TRANSLATE_NOOP("TFM", "Ohm"), // RES2
        QT_TRANSLATE_NOOP("TFM", "V."), // VOLT5
        QT_TRANSLATE_NOOP("TFM", "A."), // CURR5
        QT_TRANSLATE_NOOP("TFM", "HP"), // HP5: every three-phase formula takes horsepower
        nullptr, // PF5
        nullptr, // EFF5
    },
    QT_TRANSLATE_NOOP("TFM", "Select Calculation"),
    QT_TRANSLATE_NOOP("TFM", "&Calculate"),
    QT_TRANSLATE_NOOP("TFM", "Click here to calculate"),
    QT_TRANSLATE_NOOP("TFM", "&Go Back"),
    QT_TRANSLATE_NOOP("TFM", "&Next Page"),
    QT_TRANSLATE_NOOP("TFM", "&Help"),
    QT_TRANSLATE_NOOP("TFM", "C&lose"),
    QT_TRANSLATE_NOOP("TFM", "20.3 HP"),
    QT_TRANSLATE_NOOP("TFM", "20.3 LbFt"),
    QT_TRANSLATE_NOOP("TFM", "10%"),
};

// The metric table, context TFM2, with the same layout and many of the same source strings. The
// separate context gives each table its own translations, so one source string can be translated
// differently for each window. Flow, torque, force, velocity and radius units are metric here, so
// GPM at index 3 shows "M^3/Min." under the same "Flow:" caption. Adding an input means adding a
// caption and a unit entry, null if it has none, at its enum position in both tables. Otherwise
// every later input would show its neighbour's texts.
const FormulaWindowTexts MetricTexts {
    "TFM2",
    QT_TRANSLATE_NOOP("TFM2", "Useful Formulas (Metric Units)"),
    {QT_TRANSLATE_NOOP("TFM2", "Power (kW)"), QT_TRANSLATE_NOOP("TFM2", "Torque"),
     QT_TRANSLATE_NOOP("TFM2", "AC Motor"), QT_TRANSLATE_NOOP("TFM2", "Ohms Law"),
     QT_TRANSLATE_NOOP("TFM2", "Power AC")},
    {
        QT_TRANSLATE_NOOP("TFM2", "Fan and Blower Motor Applications:"),
        QT_TRANSLATE_NOOP("TFM2", "Pump Motor Applications:"),
        QT_TRANSLATE_NOOP("TFM2", "Objects in Linear Motion:"),
        QT_TRANSLATE_NOOP("TFM2", "Rotating objects:"),
        QT_TRANSLATE_NOOP("TFM2", "Torque Calculation"),
        QT_TRANSLATE_NOOP("TFM2", "Torque Calculation"),
        QT_TRANSLATE_NOOP("TFM2", "Average Acceleration Torque"),
        QT_TRANSLATE_NOOP("TFM2", "Synchronous Speed"),
        QT_TRANSLATE_NOOP("TFM2", "Motor Slip"),
        QT_TRANSLATE_NOOP("TFM2", "Calculate Resistance"),
        QT_TRANSLATE_NOOP("TFM2", "Calculate Current (Amps)"),
        QT_TRANSLATE_NOOP("TFM2", "Calculate Voltage (V)"),
        QT_TRANSLATE_NOOP("TFM2", "Three Phase AC Calculations"),
    },
    {
        QT_TRANSLATE_NOOP("TFM2", "Flow:"), // F1
        QT_TRANSLATE_NOOP("TFM2", "Pressure:"), // FANPRESS
        QT_TRANSLATE_NOOP("TFM2", "Fan Efficiency:"), // FANEFF1
        QT_TRANSLATE_NOOP("TFM2", "Flow:"), // GPM
        QT_TRANSLATE_NOOP("TFM2", "Pressure:"), // PUMPPRES
        QT_TRANSLATE_NOOP("TFM2", "Specific Gravity:"), // GRAVITY1
        QT_TRANSLATE_NOOP("TFM2", "Pump Efficiency:"), // PUMPEFF1
        QT_TRANSLATE_NOOP("TFM2", "Torque:"), // TRQ1
        QT_TRANSLATE_NOOP("TFM2", "Speed:"), // SPEED1
        QT_TRANSLATE_NOOP("TFM2", "Force:"), // TRQ2
        QT_TRANSLATE_NOOP("TFM2", "Velocity:"), // VELO
        QT_TRANSLATE_NOOP("TFM2", "Power:"), // HP1
        QT_TRANSLATE_NOOP("TFM2", "Speed:"), // SPEED2
        QT_TRANSLATE_NOOP("TFM2", "Force:"), // FORCE1
        QT_TRANSLATE_NOOP("TFM2", "Radius:"), // RAD
        QT_TRANSLATE_NOOP("TFM2", "Full Load Torque:"), // FLT
        QT_TRANSLATE_NOOP("TFM2", "Breakdown Torque:"), // BDT
        QT_TRANSLATE_NOOP("TFM2", "Locked-Rotor Torque:"), // LRT
        QT_TRANSLATE_NOOP("TFM2", "Frequency:"), // FREQ
        QT_TRANSLATE_NOOP("TFM2", "Number of Motor Poles:"), // POLES
        QT_TRANSLATE_NOOP("TFM2", "Synchronous Speed:"), // SYNCSPEED
        QT_TRANSLATE_NOOP("TFM2", "Full Load Speed:"), // FULLSPEED
        QT_TRANSLATE_NOOP("TFM2", "Voltage:"), // VOLTS
        QT_TRANSLATE_NOOP("TFM2", "Current:"), // AMPS
        QT_TRANSLATE_NOOP("TFM2", "Voltage:"), // VOLTS2
        QT_TRANSLATE_NOOP("TFM2", "Resistance:"), // RES1
        QT_TRANSLATE_NOOP("TFM2", "Current:"), // AMPS2
        QT_TRANSLATE_NOOP("TFM2", "Resistance:"), // RES2
        QT_TRANSLATE_NOOP("TFM2", "Voltage:"), // VOLT5
        QT_TRANSLATE_NOOP("TFM2", "Current:"), // CURR5
        QT_TRANSLATE_NOOP("TFM2", "Power:"), // HP5
        QT_TRANSLATE_NOOP("TFM2", "Power Factor:"), // PF5
        QT_TRANSLATE_NOOP("TFM2", "Efficiency:"), // EFF5
    },
    {
        QT_TRANSLATE_NOOP("TFM2", "M^3/Min."), // F1
        nullptr, // FANPRESS: unit list
        nullptr, // FANEFF1
        QT_TRANSLATE_NOOP("TFM2", "M^3/Min."), // GPM
        nullptr, // PUMPPRES: unit list
        QT_TRANSLATE_NOOP("TFM2", "Weight Liquid / Water"), // GRAVITY1
        nullptr, // PUMPEFF1
        QT_TRANSLATE_NOOP("TFM2", "Nm"), // TRQ1
        QT_TRANSLATE_NOOP("TFM2", "RPM"), // SPEED1
        QT_TRANSLATE_NOOP("TFM2", "N"), // TRQ2
        QT_TRANSLATE_NOOP("TFM2", "Mtr/Min."), // VELO
        QT_TRANSLATE_NOOP("TFM2", "kW"), // HP1
        QT_TRANSLATE_NOOP("TFM2", "RPM"), // SPEED2
        QT_TRANSLATE_NOOP("TFM2", "N"), // FORCE1
        QT_TRANSLATE_NOOP("TFM2", "Mtr."), // RAD
        QT_TRANSLATE_NOOP("TFM2", "Nm"), // FLT
        QT_TRANSLATE_NOOP("TFM2", "Nm"), // BDT
        QT_TRANSLATE_NOOP("TFM2", "Nm"), // LRT
        QT_TRANSLATE_NOOP("TFM2", "Hz"), // FREQ
        nullptr, // POLES
        QT_TRANSLATE_NOOP("TFM2", "RPM"), // SYNCSPEED
        QT_TRANSLATE_NOOP("TFM2", "RPM"), // FULLSPEED
        QT_TRANSLATE_NOOP("TFM2", "V."), // VOLTS
        QT_TRANSLATE_NOOP("TFM2", "A."), // AMPS
        QT_TRANSLATE_NOOP("TFM2", "V."), // VOLTS2
        QT_TRANSLATE_NOOP("TFM2", "Ohm"), // RES1
        QT_TRANSLATE_NOOP("TFM2", "A."), // AMPS2
        QT_TRANSLATE_NOOP("TFM2", "Ohm"), // RES2
        QT_TRANSLATE_NOOP("TFM2", "V."), // VOLT5
        QT_TRANSLATE_NOOP("TFM2", "A."), // CURR5
        QT_TRANSLATE_NOOP("TFM2", "HP"), // HP5: every three-phase formula takes horsepower
        nullptr, // PF5
        nullptr, // EFF5
    },
    QT_TRANSLATE_NOOP("TFM2", "Select Calculation"),
    QT_TRANSLATE_NOOP("TFM2", "&Calculate"),
    QT_TRANSLATE_NOOP("TFM2", "Click here to calculate"),
    QT_TRANSLATE_NOOP("TFM2", "&Go Back"),
    QT_TRANSLATE_NOOP("TFM2", "&Next Page"),
    QT_TRANSLATE_NOOP("TFM2", "&Help"),
    QT_TRANSLATE_NOOP("TFM2", "C&lose"),
    QT_TRANSLATE_NOOP("TFM2", "20.3 HP"),
    QT_TRANSLATE_NOOP("TFM2", "20.3 LbFt"),
    QT_TRANSLATE_NOOP("TFM2", "10%"),
};

} // namespace

// Returns a reference to a namespace-scope table, valid for the whole run; the window keeps it as
// a member reference. The units come from the stored values given to the window's constructor, so
// a window keeps its table for its whole life.
const FormulaWindowTexts &formulaWindowTexts(UnitSystem units)
{
    // Any unit system other than Metric gets the English table.
    return units == UnitSystem::Metric ? MetricTexts : EnglishTexts;
}

} // namespace wattmark
