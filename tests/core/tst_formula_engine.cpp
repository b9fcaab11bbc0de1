// The formula calculators' arithmetic and result texts, without a window: the worked figures of
// both unit systems, the failures (division by zero, 0/0, overflow, the slip rule) and what they
// show, the range rules and the three-phase selection.

#include "core/formulas/formula_engine.h"
#include "core/formulas/formula_texts.h"
#include "core/numbers/number_format.h"

#include <QTest>

#include <optional>

using namespace wattmark;

// Registering these types with the meta-type system lets them serve as QTest data columns and
// QFETCH targets. Without it, addColumn<UnitSystem> and the other typed columns would not compile.
Q_DECLARE_METATYPE(UnitSystem)
Q_DECLARE_METATYPE(FormulaGroup)
Q_DECLARE_METATYPE(FormulaInput)
Q_DECLARE_METATYPE(FormulaError)
Q_DECLARE_METATYPE(ThreePhaseItem)

namespace {

// Short names keep the long data rows readable. G and T below do the same for the group and the
// three-phase item enums.
constexpr UnitSystem English = UnitSystem::English;
constexpr UnitSystem Metric = UnitSystem::Metric;
using G = FormulaGroup;
using T = ThreePhaseItem;

// Finds an input by scanning every index below FormulaInputCount and comparing its
// formulaInputName. It returns nullopt when nothing matches, so a misspelt name in a data row is
// caught by the caller instead of changing some other input.
std::optional<FormulaInput> inputNamed(const QString &name)
{
    for (int i = 0; i < FormulaInputCount; ++i) {
        // Each index is cast to FormulaInput and the first matching name wins, so if two inputs
        // shared a name, the lower index would be returned.
        if (formulaInputName(FormulaInput(i)) == name)
            return FormulaInput(i);
    }
    // Reached only when no index matched; inputsWith turns this into a fatal error.
    return std::nullopt;
}

// The initial values of a calculator with the changes given as "NAME=value"; "fan=" and "pump="
// select the pressure unit index.
FormulaInputs inputsWith(UnitSystem units, const QStringList &changes)
{
    // Everything starts from the unit system's initial values, so only the named inputs differ. An
    // empty change list gives exactly what the "initial" rows in results_data rely on.
    FormulaInputs inputs = FormulaInputs::initial(units);
    for (const QString &change : changes) {
        // section(u'=', 0, 0) keeps the text before the first '=' and section(u'=', 1) keeps
        // everything after it, so "F1=10000" splits into "F1" and "10000". A change with no '='
        // becomes a name with an empty value.
        const QString name = change.section(u'=', 0, 0);
        const QString value = change.section(u'=', 1);
        // "fan" and "pump" are not input names; they set the pressure unit index directly, so
        // "fan=2" sets fanPressureUnit to 2. QString::toInt gives 0 for an empty or non-numeric
        // value.
        if (name == u"fan") {
            inputs.fanPressureUnit = value.toInt();
        } else if (name == u"pump") {
            inputs.pumpPressureUnit = value.toInt();
        } else {
            // Every other name must be a real input, looked up by its text.
            const auto input = inputNamed(name);
            // An unknown name stops the whole run through qFatal, rather than letting the row
            // quietly test the initial value.
            if (!input)
                qFatal("no input %s", qPrintable(name));
            inputs[*input] = value.toDouble();
        }
    }
    return inputs;
}

} // namespace

// Each _data slot fills a table of named rows, and QTest calls the slot of the same name without
// the suffix once per row, where QFETCH reads that row's columns.
class TestFormulaEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void results_data();
    void results();
    void failures_data();
    void failures();
    void germanSeparators();
    void rangeRules_data();
    void rangeRules();
    void threePhaseInputs_data();
    void threePhaseInputs();
    void unitLists();

private:
    // Held in an optional so the separators are set up in initTestCase and then stay alive as long
    // as the test object does.
    std::optional<ScopedNumberSeparators> m_separators;
};

void TestFormulaEngine::initTestCase()
{
    // The English separators are what make "1,000.00  LbFt" and the other comma-grouped texts in
    // results and failures the expected ones.
    m_separators.emplace(NumberSeparators::english());
}

// Rows outside the three-phase group still fill the item column, always with T::Amperes.
void TestFormulaEngine::results_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<FormulaGroup>("group");
    QTest::addColumn<ThreePhaseItem>("item");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("expected");

    // An empty change list means every row built with it uses the calculator's initial values
    // unchanged.
    const QStringList initial;
    // Initial values, English units. The unit texts start with a blank after the one that
    // follows the number.
    QTest::newRow("en fan") << English << G::Fan << T::Amperes << initial << "1.59  HP";
    QTest::newRow("en pump") << English << G::Pump << T::Amperes << initial << "2.66  HP";
    QTest::newRow("en rotating") << English << G::RotatingObjects << T::Amperes << initial << "3.33  HP";
    QTest::newRow("en linear") << English << G::LinearMotion << T::Amperes << initial << "3.03  HP";
    QTest::newRow("en torque from power") << English << G::TorqueFromPower << T::Amperes << initial << "300.11  LbFt";
    QTest::newRow("en torque from force") << English << G::TorqueFromForce << T::Amperes << initial << "1,000.00  LbFt";
    QTest::newRow("en acceleration torque")
        << English << G::AccelerationTorque << T::Amperes << initial << "45.00  LbFt";
    QTest::newRow("en synchronous speed") << English << G::SynchronousSpeed << T::Amperes << initial << "1,800.00  RPM";
    // The slip text puts a single blank before "%", unlike the double blank before the other unit
    // texts.
    QTest::newRow("en slip") << English << G::Slip << T::Amperes << initial << "2.78 %";
    QTest::newRow("en resistance") << English << G::Resistance << T::Amperes << initial << "2.40  Ohm(s)";
    QTest::newRow("en current") << English << G::Current << T::Amperes << initial << "10.00  Amp(s)";
    QTest::newRow("en voltage") << English << G::Voltage << T::Amperes << initial << "24.00  Volt(s)";
    // For the three-phase group, the chosen item decides the result; with Amperes, the text ends
    // in "A.".
    QTest::newRow("en amperes") << English << G::ThreePhase << T::Amperes << initial << "137.70  A.";

    // Initial values, metric units (pressures in cm wg).
    QTest::newRow("si fan") << Metric << G::Fan << T::Amperes << initial << "85.85  kW";
    QTest::newRow("si pump") << Metric << G::Pump << T::Amperes << initial << "17.18  kW";
    QTest::newRow("si rotating") << Metric << G::RotatingObjects << T::Amperes << initial << "1.57  kW";
    QTest::newRow("si linear") << Metric << G::LinearMotion << T::Amperes << initial << "1.67  kW";
    QTest::newRow("si torque from power") << Metric << G::TorqueFromPower << T::Amperes << initial << "636.61  Nm";
    QTest::newRow("si torque from force") << Metric << G::TorqueFromForce << T::Amperes << initial << "1,000.00  Nm";
    QTest::newRow("si acceleration torque") << Metric << G::AccelerationTorque << T::Amperes << initial << "45.00  Nm";
    QTest::newRow("si synchronous speed") << Metric << G::SynchronousSpeed << T::Amperes << initial << "1,500.00  RPM";
    QTest::newRow("si slip") << Metric << G::Slip << T::Amperes << initial << "2.80 %";
    QTest::newRow("si resistance") << Metric << G::Resistance << T::Amperes << initial << "2.40  Ohm(s)";
    QTest::newRow("si current") << Metric << G::Current << T::Amperes << initial << "10.00  Amp(s)";
    QTest::newRow("si voltage") << Metric << G::Voltage << T::Amperes << initial << "24.00  Volt(s)";
    QTest::newRow("si amperes") << Metric << G::ThreePhase << T::Amperes << initial << "142.52  A.";

    // Worked examples and the constant of every pressure unit.
    QTest::newRow("en fan in. wg.") << English << G::Fan << T::Amperes
                                    << QStringList {"F1=10000", "FANPRESS=2", "FANEFF1=0.7", "fan=2"} << "4.50  HP";
    // "fan=1" picks the second English fan unit, PSI, in the order that formulaFanPressureUnits
    // returns and unitLists checks.
    QTest::newRow("en fan PSI: 229") << English << G::Fan << T::Amperes
                                     << QStringList {"F1=1000", "FANPRESS=1", "FANEFF1=1", "fan=1"} << "4.37  HP";
    QTest::newRow("en pump PSI: 1713") << English << G::Pump << T::Amperes
                                       << QStringList {"GPM=100", "PUMPPRES=50", "GRAVITY1=1", "PUMPEFF1=0.8", "pump=1"}
                                       << "3.65  HP";
    // A PSI pump row with GRAVITY1 at 1.5 rather than 1, so the expected power shows whether the
    // specific gravity enters the PSI case.
    QTest::newRow("en pump PSI takes the gravity")
        << English << G::Pump << T::Amperes
        << QStringList {"GPM=10000", "PUMPPRES=100", "GRAVITY1=1.5", "PUMPEFF1=1", "pump=1"} << "875.66  HP";
    QTest::newRow("en synchronous speed 4 poles")
        << English << G::SynchronousSpeed << T::Amperes << QStringList {"FREQ=60", "POLES=4"} << "1,800.00  RPM";
    // Equal synchronous and full-load speeds are the edge of the slip rule: they give 0.00 % and
    // error None. A full-load speed above the synchronous one fails in failures_data instead.
    QTest::newRow("en slip at synchronous speed")
        << English << G::Slip << T::Amperes << QStringList {"SYNCSPEED=1750", "FULLSPEED=1750"} << "0.00 %";
    QTest::newRow("si fan Pa") << Metric << G::Fan << T::Amperes
                               << QStringList {"F1=100", "FANPRESS=500", "FANEFF1=0.7", "fan=1"} << "1.19  kW";
    // Row 356 and the mBar row below share F1 and efficiency, and 500 Pa equals 5 mBar, so both
    // expect 1.19 kW. The kPa row checks the third metric constant.
    QTest::newRow("si fan kPa") << Metric << G::Fan << T::Amperes
                                << QStringList {"F1=100", "FANPRESS=2", "FANEFF1=0.7", "fan=2"} << "4.75  kW";
    QTest::newRow("si fan mBar") << Metric << G::Fan << T::Amperes
                                 << QStringList {"F1=100", "FANPRESS=5", "FANEFF1=0.7", "fan=3"} << "1.19  kW";
    QTest::newRow("si pump kPa") << Metric << G::Pump << T::Amperes
                                 << QStringList {"GPM=1", "PUMPPRES=100", "GRAVITY1=1", "PUMPEFF1=0.8", "pump=2"}
                                 << "2.08  kW";
    // 20000 Pa equals 200 mBar, so this row and the mBar row below both expect 4.16 kW.
    QTest::newRow("si pump Pa") << Metric << G::Pump << T::Amperes
                                << QStringList {"GPM=10", "PUMPPRES=20000", "GRAVITY1=1", "PUMPEFF1=0.8", "pump=1"}
                                << "4.16  kW";
    QTest::newRow("si pump mBar") << Metric << G::Pump << T::Amperes
                                  << QStringList {"GPM=10", "PUMPPRES=200", "GRAVITY1=1", "PUMPEFF1=0.8", "pump=3"}
                                  << "4.16  kW";
    // "pump=0" is cm wg, the first metric pump unit. Unlike the mBar row, GRAVITY1 is 1.2 here,
    // which tests that the gravity is applied in cm wg too.
    QTest::newRow("si pump cm wg with gravity")
        << Metric << G::Pump << T::Amperes
        << QStringList {"GPM=10", "PUMPPRES=200", "GRAVITY1=1.2", "PUMPEFF1=0.8", "pump=0"} << "4.90  kW";
    // HP1 carries the power: 7.5 here, with SPEED2 at 1450.
    QTest::newRow("si torque from 7.5 kW")
        << Metric << G::TorqueFromPower << T::Amperes << QStringList {"HP1=7.5", "SPEED2=1450"} << "49.39  Nm";
    QTest::newRow("si acceleration torque") << Metric << G::AccelerationTorque << T::Amperes
                                            << QStringList {"FLT=100", "BDT=250", "LRT=200"} << "208.33  Nm";

    // The three-phase selection, with the initial values.
    QTest::newRow("en efficiency") << English << G::ThreePhase << T::Efficiency << initial << "0.78";
    QTest::newRow("en power factor") << English << G::ThreePhase << T::PowerFactor << initial << "0.73";
    QTest::newRow("en horse power") << English << G::ThreePhase << T::HorsePower << initial << "108.93  HP";
    QTest::newRow("en kW") << English << G::ThreePhase << T::Kilowatts << initial << "95.61  kW";
    QTest::newRow("en volt-amperes") << English << G::ThreePhase << T::VoltAmperes << initial << "119.51  KVA";
    QTest::newRow("si efficiency") << Metric << G::ThreePhase << T::Efficiency << initial << "0.81";
    QTest::newRow("si horse power") << Metric << G::ThreePhase << T::HorsePower << initial << "94.73  HP";
    QTest::newRow("si kW") << Metric << G::ThreePhase << T::Kilowatts << initial << "83.14  kW";
}

void TestFormulaEngine::results()
{
    QFETCH(UnitSystem, units);
    QFETCH(FormulaGroup, group);
    QFETCH(ThreePhaseItem, item);
    QFETCH(QStringList, changes);
    QFETCH(QString, expected);

    // Every row here must succeed with FormulaError::None before its text is compared.
    const FormulaOutcome outcome = calculateFormula(group, inputsWith(units, changes), item);
    QCOMPARE(outcome.error, FormulaError::None);
    // formulaResultText returns an optional; value_or turns an empty result into the "(kept)" text
    // so data rows can expect it like any other string.
    QCOMPARE(formulaResultText(units, group, outcome, item).value_or(QStringLiteral("(kept)")), expected);
}

void TestFormulaEngine::failures_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<FormulaGroup>("group");
    QTest::addColumn<ThreePhaseItem>("item");
    QTest::addColumn<QStringList>("changes"); // "zero": every input of the group is 0
    QTest::addColumn<FormulaError>("error");
    QTest::addColumn<QString>("expected"); // "(kept)": the label keeps its text

    // "zero" is not a change that inputsWith understands; failures recognises it first and passes
    // an empty list instead.
    const QStringList zero {"zero"};
    const QString kept = QStringLiteral("(kept)");
    const auto ok = FormulaError::None;
    const auto invalid = FormulaError::InvalidOperation;

    // Every input of the group 0.
    QTest::newRow("en fan 0") << English << G::Fan << T::Amperes << zero << invalid << kept;
    QTest::newRow("en pump 0") << English << G::Pump << T::Amperes << zero << invalid << kept;
    QTest::newRow("en rotating 0") << English << G::RotatingObjects << T::Amperes << zero << ok << "0.00  HP";
    QTest::newRow("en linear 0") << English << G::LinearMotion << T::Amperes << zero << ok << "0.00  HP";
    // Three error spellings appear in this table: "Error", "Error!" and " Error" with a leading
    // blank for the three-phase group. Each row fixes which one its group shows.
    QTest::newRow("en torque from power 0")
        << English << G::TorqueFromPower << T::Amperes << zero << invalid << "Error!";
    QTest::newRow("en torque from force 0")
        << English << G::TorqueFromForce << T::Amperes << zero << ok << "0.00  LbFt";
    QTest::newRow("en acceleration torque 0")
        << English << G::AccelerationTorque << T::Amperes << zero << ok << "0.00  LbFt";
    QTest::newRow("en synchronous speed 0")
        << English << G::SynchronousSpeed << T::Amperes << zero << invalid << "Error";
    QTest::newRow("en slip 0") << English << G::Slip << T::Amperes << zero << invalid << "Error!";
    QTest::newRow("en resistance 0") << English << G::Resistance << T::Amperes << zero << invalid << "Error";
    QTest::newRow("en current 0") << English << G::Current << T::Amperes << zero << invalid << "Error";
    // Some groups give a plain zero result when all their inputs are 0; voltage shows "0.00
    // Volt(s)" with no error.
    QTest::newRow("en voltage 0") << English << G::Voltage << T::Amperes << zero << ok << "0.00  Volt(s)";
    QTest::newRow("en amperes 0") << English << G::ThreePhase << T::Amperes << zero << invalid << " Error";
    QTest::newRow("en volt-amperes 0") << English << G::ThreePhase << T::VoltAmperes << zero << ok << "0.00  KVA";
    QTest::newRow("si fan 0") << Metric << G::Fan << T::Amperes << zero << invalid << kept;
    QTest::newRow("si rotating 0") << Metric << G::RotatingObjects << T::Amperes << zero << ok << "0.00  kW";
    QTest::newRow("si torque from power 0")
        << Metric << G::TorqueFromPower << T::Amperes << zero << invalid << "Error!";
    QTest::newRow("si acceleration torque 0")
        << Metric << G::AccelerationTorque << T::Amperes << zero << ok << "0.00  Nm";
    QTest::newRow("si synchronous speed 0")
        << Metric << G::SynchronousSpeed << T::Amperes << zero << invalid << "Error";
    QTest::newRow("si amperes 0") << Metric << G::ThreePhase << T::Amperes << zero << invalid << " Error";

    // A value divided by zero.
    QTest::newRow("en no current") << English << G::Resistance << T::Amperes << QStringList {"AMPS=0"}
                                   << FormulaError::DivisionByZero << "Error";
    QTest::newRow("en no poles") << English << G::SynchronousSpeed << T::Amperes << QStringList {"POLES=0"}
                                 << FormulaError::DivisionByZero << "Error";
    QTest::newRow("si no speed") << Metric << G::TorqueFromPower << T::Amperes << QStringList {"SPEED2=0"}
                                 << FormulaError::DivisionByZero << "Error!";
    // Like "en fan 0", a fan failure keeps the label's text rather than showing an error.
    QTest::newRow("en no efficiency") << English << G::Fan << T::Amperes << QStringList {"FANEFF1=0"}
                                      << FormulaError::DivisionByZero << kept;
    QTest::newRow("en no voltage, power factor") << English << G::ThreePhase << T::PowerFactor
                                                 << QStringList {"VOLT5=0"} << FormulaError::DivisionByZero << " Error";

    // The slip of a full-load speed above the synchronous speed.
    QTest::newRow("en slip above synchronous")
        << English << G::Slip << T::Amperes << QStringList {"SYNCSPEED=1000", "FULLSPEED=1750"}
        << FormulaError::FullLoadAboveSynchronous << "Error!";
    // SYNCSPEED 0 with FULLSPEED 1 is reported as the slip rule, FullLoadAboveSynchronous, and not
    // as a division by zero.
    QTest::newRow("si slip above synchronous")
        << Metric << G::Slip << T::Amperes << QStringList {"SYNCSPEED=0", "FULLSPEED=1"}
        << FormulaError::FullLoadAboveSynchronous << "Error!";

    // Values too large: never an infinity on screen, and never a plausible 0 from dividing by one.
    const auto overflow = FormulaError::Overflow;
    // 1e300 times 1e300 is far past the largest double, about 1.8e308, so the product cannot be
    // shown as a finite number.
    QTest::newRow("en rotating beyond double") << English << G::RotatingObjects << T::Amperes
                                               << QStringList {"TRQ1=1e300", "SPEED1=1e300"} << overflow << "Error";
    QTest::newRow("si linear beyond double")
        << Metric << G::LinearMotion << T::Amperes << QStringList {"TRQ2=1e300", "VELO=1e300"} << overflow << "Error";
    // 1e20 times 1e20 is 1e40, which fits in a double but exceeds the single-precision maximum of
    // about 3.4e38. The row expects that limit to count as overflow.
    QTest::newRow("en torque beyond single precision")
        << English << G::TorqueFromForce << T::Amperes << QStringList {"RAD=1e20", "FORCE1=1e20"} << overflow
        << "Error";
    QTest::newRow("en fan beyond double")
        << English << G::Fan << T::Amperes << QStringList {"F1=1e300", "FANPRESS=1e300"} << overflow << kept;
    QTest::newRow("en amperes over an infinite divisor")
        << English << G::ThreePhase << T::Amperes << QStringList {"PF5=1e300", "VOLT5=1e300"} << overflow << " Error";
    // GPM alone is set to the largest finite double, with every other pump input at its initial
    // value.
    QTest::newRow("si pump of the largest double")
        << Metric << G::Pump << T::Amperes << QStringList {"GPM=1.7976931348623157e308"} << overflow << kept;
}

void TestFormulaEngine::failures()
{
    QFETCH(UnitSystem, units);
    QFETCH(FormulaGroup, group);
    QFETCH(ThreePhaseItem, item);
    QFETCH(QStringList, changes);
    QFETCH(FormulaError, error);
    QFETCH(QString, expected);

    // For "zero", the initial values are used first, so inputs outside the group, such as the
    // pressure unit indices, keep their initial values. Then every input listed by
    // formulaGroupInputs is set to 0.
    FormulaInputs inputs = inputsWith(units, changes == QStringList {"zero"} ? QStringList {} : changes);
    if (changes == QStringList {"zero"}) {
        for (const FormulaInput input : formulaGroupInputs(group))
            inputs[input] = 0;
    }
    const FormulaOutcome outcome = calculateFormula(group, inputs, item);
    QCOMPARE(outcome.error, error);
    // shown is empty when the label would keep its text, which the table spells "(kept)".
    const auto shown = formulaResultText(units, group, outcome, item);
    QCOMPARE(shown.value_or(QStringLiteral("(kept)")), expected);
}

void TestFormulaEngine::germanSeparators()
{
    // The local German separators replace the English ones for this slot, swapping the roles so
    // 1000 shows as "1.000,00".
    const ScopedNumberSeparators german(NumberSeparators::german());
    const FormulaInputs inputs = FormulaInputs::initial(English);
    const auto text = [&](FormulaGroup group) {
        return formulaResultText(English, group, calculateFormula(group, inputs)).value_or(QString());
    };
    QCOMPARE(text(G::TorqueFromForce), QStringLiteral("1.000,00  LbFt"));
    QCOMPARE(text(G::Slip), QStringLiteral("2,78 %"));
}

void TestFormulaEngine::rangeRules_data()
{
    QTest::addColumn<FormulaInput>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("changed");

    // These four inputs are kept within 0.1 to 1: 0.05 and 0 become 0.1, 1.5 becomes 1.0, and the
    // bounds themselves come back with changed false.
    for (const FormulaInput input :
         {FormulaInput::FANEFF1, FormulaInput::PUMPEFF1, FormulaInput::PF5, FormulaInput::EFF5}) {
        const QByteArray name = formulaInputName(input).toLatin1();
        QTest::addRow("%s below 0.1", name.constData()) << input << 0.05 << 0.1 << true;
        QTest::addRow("%s 0", name.constData()) << input << 0.0 << 0.1 << true;
        QTest::addRow("%s 0.1", name.constData()) << input << 0.1 << 0.1 << false;
        QTest::addRow("%s 1", name.constData()) << input << 1.0 << 1.0 << false;
        QTest::addRow("%s above 1", name.constData()) << input << 1.5 << 1.0 << true;
    }
    // 0 and -20 become 1.0 while 0.5 is kept, so the SPEED2 rule is not a floor at 1.
    QTest::newRow("SPEED2 0") << FormulaInput::SPEED2 << 0.0 << 1.0 << true;
    QTest::newRow("SPEED2 negative") << FormulaInput::SPEED2 << -20.0 << 1.0 << true;
    QTest::newRow("SPEED2 a fraction stays") << FormulaInput::SPEED2 << 0.5 << 0.5 << false;
    // SPEED1 and GRAVITY1 come back unchanged, even at 0 or 5, and changed stays false.
    QTest::newRow("SPEED1 has no rule") << FormulaInput::SPEED1 << 0.0 << 0.0 << false;
    QTest::newRow("GRAVITY1 has no rule") << FormulaInput::GRAVITY1 << 5.0 << 5.0 << false;
}

void TestFormulaEngine::rangeRules()
{
    QFETCH(FormulaInput, input);
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(bool, changed);

    const RangeChecked checked = checkFormulaRange(input, value);
    QCOMPARE(checked.value, expected);
    QCOMPARE(checked.changed, changed);
}

void TestFormulaEngine::threePhaseInputs_data()
{
    QTest::addColumn<ThreePhaseItem>("item");
    QTest::addColumn<QString>("enabled"); // of current, power, power factor, efficiency

    // Each character covers current, power, power factor and efficiency in that order. For
    // Amperes, only the current input is disabled.
    QTest::newRow("Amperes") << T::Amperes << "-+++";
    QTest::newRow("Efficiency") << T::Efficiency << "+++-";
    QTest::newRow("Power Factor") << T::PowerFactor << "++-+";
    QTest::newRow("Horse Power") << T::HorsePower << "+-++";
    QTest::newRow("kW") << T::Kilowatts << "+-+-";
    QTest::newRow("Volt-Amperes") << T::VoltAmperes << "+---";
}

void TestFormulaEngine::threePhaseInputs()
{
    QFETCH(ThreePhaseItem, item);
    QFETCH(QString, enabled);

    const ThreePhaseInputs inputs = threePhaseInputsEnabled(item);
    QString shown;
    // The flags are read in the same order as the column comment, so "+-+-" means current and
    // power factor are enabled.
    for (const bool on : {inputs.current, inputs.power, inputs.powerFactor, inputs.efficiency})
        shown += on ? u'+' : u'-';
    QCOMPARE(shown, enabled);
}

void TestFormulaEngine::unitLists()
{
    // The order of these lists is the index that the "fan=" and "pump=" changes in inputsWith
    // select; the data rows' unit names match these positions.
    QCOMPARE(formulaFanPressureUnits(English), (QStringList {"PSFt", "PSI", "in. wg."}));
    QCOMPARE(formulaPumpPressureUnits(English), (QStringList {"Water Head in feet", "PSI"}));
    QCOMPARE(formulaFanPressureUnits(Metric), (QStringList {"cm wg", "Pa", "kPa", "mBar"}));
    QCOMPARE(formulaPumpPressureUnits(Metric), (QStringList {"cm wg", "Pa", "kPa", "mBar"}));
    QCOMPARE(formulaThreePhaseItems(Metric),
             (QStringList {"Amperes", "Efficiency", "Power Factor", "Horse Power", "kW", "Volt-Amperes"}));
    // The warning text is compared word for word, exactly as the program shows it.
    QCOMPARE(formulaSlipWarning(Metric),
             QStringLiteral("Synchronous Speed must to be greater or equal to Full Load RPM!"));
}

// QTEST_GUILESS_MAIN runs the tests without a window. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFormulaEngine)
#include "tst_formula_engine.moc"
