// The program setup and its settings store: the first start writing the whole default setup, the
// repair of unreadable stored values, the currency and power unit, the custom methods, the reset,
// the curves of an open project, and a setup surviving a restart.

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_table.h"
#include "core/setup/program_setup.h"
#include "core/setup/setup_persistence.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "support/exact_compare.h"
#include "support/registered_parameters.h"
#include "support/unwritable_settings.h"

#include <cmath>
#include <memory>

using namespace wattmark;

// QTest::addColumn and QFETCH work only with types known to the meta-type system; these
// declarations let the data rows below carry a Curve, a PaperSize and an optional text.
Q_DECLARE_METATYPE(wattmark::Curve)
Q_DECLARE_METATYPE(wattmark::PaperSize)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// One program run's setup: memory, the setup window's controls and the parameter table.
struct Run
{
    // Each run gets its own parameter table from the registered parameters, so nothing one run
    // loads leaks into the next run built in the same test.
    Run()
        : parameters(testing::registeredParameters())
    { }

    // Loads the stored setup into this run's setup, form and working table, the same way a program
    // start does. The result converts to true only when the start reported no problem, which is
    // why the tests wrap it in QVERIFY when they expect a clean start.
    Done<SettingsProblem> start(SettingsStore &store)
    {
        // Passing the working table is what lets the start put the stored curves and custom
        // selections into it, where a new project picks them up (see the table checks in the first
        // test).
        return loadSetupAtStartup(store, setup, form, parameters->working);
    }

    // The values in effect, read by the tests through curve(), option() and the currency fields.
    ProgramSetup setup;
    // The setup window's controls as plain data: curve texts, check states, list indexes and memo
    // texts.
    SetupForm form;
    // Held by pointer as registeredParameters hands it out; the tests only use its working table.
    std::unique_ptr<ProjectParameters> parameters;
};

// An absent key reads as "<missing>" rather than as an empty text, so a test expecting an empty
// stored value fails when the key was never written.
QString stored(const MemorySettingsStore &store, const char *section, const QString &name)
{
    return store.value(QLatin1String(section), name).value_or(QStringLiteral("<missing>"));
}

} // namespace

// Every test builds a fresh store and fresh Run objects, and a restart is modelled as a second Run
// on the same store or on a new store over the same file.
class TestProgramSetup : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesTheWholeDefaultSetup();
    // Each _data slot supplies rows to the slot of the same name, which QTest then runs once per
    // row.
    void storedCurveValues_data();
    void storedCurveValues();
    void storedCurveValuesOutOfRange_data();
    void storedCurveValuesOutOfRange();
    void storedCurrency_data();
    void storedCurrency();
    void storedFlagsAndTexts();
    void curveTypedWithTheUsersSeparatorsSurvivesARestart();
    void resetShowsThreeDecimalsAndKeepsTheDefaultTexts();
    void resetThenSaveLeavesUntitledCustomMethods();
    void projectCurvesAndSelectionsTakePrecedence();
    void savedCurrency_data();
    void savedCurrency();
    void memosKeepTheirLines();
    void paperSizeByLocale_data();
    void paperSizeByLocale();
    void storedPaperSize_data();
    void storedPaperSize();
    void paperSizeSurvivesARestart();
    void storedSensitivityReport_data();
    void storedSensitivityReport();
    void sensitivityReportSurvivesARestart();
    void storeThatCannotBeWrittenKeepsTheValuesInMemory();
    void garbageSettingsFileGivesTheDefaults();
    void runOnLineKeepsTheOtherLines_data();
    void runOnLineKeepsTheOtherLines();
    void runOnLineReadOnlyLeavesTheFile();
    void startThatChangesNothingLeavesTheFile();
    void quotesThatCloseOnTheirLineAreFine();
    void listHoldingANulSurvivesAStart();
};

// The store starts empty, so every value the start writes is a default.
void TestProgramSetup::firstStartWritesTheWholeDefaultSetup()
{
    MemorySettingsStore store;
    Run run;
    QVERIFY(run.start(store));

    // Every curve value exists as a three-decimal text, and the curves in effect are those values.
    const std::array<const char *, 10> damper {"1.000", "0.768", "0.573", "0.410", "0.279",
                                               "0.177", "0.101", "0.049", "0.018", "0.003"};
    const std::array<const char *, 10> vane {"1.000", "0.810", "0.640", "0.490", "0.360",
                                             "0.250", "0.160", "0.091", "0.040", "0.010"};
    // A stored curve name is a prefix and the flow percentage 100 minus ten times the point, so
    // point 0 is the 100 % value and point 9 the 10 % value (Damper point 1 is DE90, as the
    // separator test below shows).
    for (int point = 0; point < FlowPointCount; ++point) {
        // The VFD curve stores the same 0.970 at every point.
        QCOMPARE(stored(store, "EFF", curveValueName(Curve::Vfd, point)), QStringLiteral("0.970"));
        QCOMPARE(stored(store, "EFF", curveValueName(Curve::Damper, point)), QLatin1String(damper[point]));
        QCOMPARE(stored(store, "EFF", curveValueName(Curve::Valve, point)), QLatin1String(damper[point]));
        QCOMPARE(stored(store, "EFF", curveValueName(Curve::InletVane, point)), QLatin1String(vane[point]));
        QCOMPARE(stored(store, "EFF", curveValueName(Curve::Custom1, point)), QStringLiteral("1.000"));
        QCOMPARE(stored(store, "EFF", curveValueName(Curve::Custom2, point)), QStringLiteral("1.000"));
        // The value in effect is the number the stored three-decimal text reads as, not a more
        // precise default.
        COMPARE_EXACT(run.setup.curve(Curve::Damper, point), QString::fromLatin1(damper[point]).toDouble());
    }
    // Point 9 is the last of the ten points, the 10 % flow value.
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 9), 0.003);
    // The form holds the text, not the number, so the trailing zero of 0.010 is kept.
    QCOMPARE(run.form.curveText(Curve::InletVane, 9), QStringLiteral("0.010"));

    // Section/name pairs with the text each must hold after a first start; the paper size depends
    // on the locale the test runs under, so it is taken from defaultPaperSize() rather than
    // written out.
    const QList<std::pair<QString, QString>> expected {{"EFF/CUSTOM1TITLE", "Custom Control 1"},
                                                       {"EFF/CUSTOM2TITLE", "Custom Control 2"},
                                                       {"EFF/DAMPER", "0"},
                                                       {"EFF/INLETVANE", "0"},
                                                       {"EFF/VALVE", "0"},
                                                       {"EFF/CUSTOM1", "0"},
                                                       {"EFF/CUSTOM2", "0"},
                                                       {"PROGRAM/L1", "1"},
                                                       {"PROGRAM/L2", "1"},
                                                       {"PROGRAM/L3", "0"},
                                                       {"PROGRAM/L4", "0"},
                                                       {"PROGRAM/L5", "0"},
                                                       {"PROGRAM/L6", "1"},
                                                       {"PROGRAM/L7", "0"},
                                                       {"PROGRAM/PS", "1"},
                                                       {"PROGRAM/CS", "0"},
                                                       {"PROGRAM/CC", "-"},
                                                       {"CUSTOMREP/LOGOFN", ""},
                                                       {"CUSTOMREP/PAPER", paperSizeName(defaultPaperSize())},
                                                       {"CUSTOMREP/CL1", ""},
                                                       {"CUSTOMREP/CL2", ""},
                                                       {"USER/PREP", ""},
                                                       {"USER/CPINFO", ""},
                                                       {"SENSITIVITY/REPORT", "1"}};
    // The key is split at its slash into the section and the name the store is asked for.
    for (const auto &[key, value] : expected) {
        const QStringList parts = key.split(u'/');
        // Comparing against an optional makes a missing key fail here, distinct from a key holding
        // an empty text.
        QCOMPARE(store.value(parts[0], parts[1]), std::optional<QString>(value));
    }
    // 60 is the six curves times the ten points checked above; the remaining keys are exactly the
    // listed ones, so the first start writes nothing beyond these.
    QCOMPARE(store.values().size(), size_t(60 + expected.size()));

    // A new setup shows power in kW and currency mode 0, the euro with cents.
    QVERIFY(run.setup.powerInKw);
    QCOMPARE(run.setup.currencyMode, 0);
    QCOMPARE(run.setup.currencySymbol, QStringLiteral("€"));
    QCOMPARE(run.setup.currencySubUnit, QStringLiteral("Cents"));
    QCOMPARE(run.setup.customTitles[1], QStringLiteral("Custom Control 2"));
    QCOMPARE(run.setup.reportOptions, DefaultReportOptions);

    // The parameter table holds the stored curves, so a new project starts with them.
    COMPARE_EXACT(run.parameters->working.value(curveTag(Curve::Damper, 9)), 0.003f);
    // The table holds floats, so the comparison is against 0.97f, not the double 0.97.
    COMPARE_EXACT(run.parameters->working.value(curveTag(Curve::Vfd, 0)), 0.97f);
    // A selection value of 0 means the first custom method is not selected in a new project.
    COMPARE_EXACT(run.parameters->working.value(CustomSelectionTags[0]), 0.0f);
}

void TestProgramSetup::storedCurveValues_data()
{
    // Rows name the stored key in their title, for instance DE50 for Damper point 5.
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<QString>("storedAfterStart");
    QTest::addColumn<double>("inEffect");

    // Text that is no number takes the point's default, 0.177 at the damper's 50 % point, and the
    // default text replaces it in the store.
    QTest::newRow("DE50 letters") << Curve::Damper << 5 << "abc"
                                  << "0.177" << 0.177;
    // An empty stored text is repaired like any other unreadable value.
    QTest::newRow("IVE10 stored empty") << Curve::InletVane << 9 << ""
                                        << "0.010" << 0.010;
    // The store uses plain numbers with a decimal point; "0,5" is rejected and Valve point 1 takes
    // the damper-shared default 0.768.
    QTest::newRow("VAE90 comma is not a stored point") << Curve::Valve << 1 << "0,5"
                                                       << "0.768" << 0.768;
    // Leading blanks do not make a value unreadable; 0.25 is kept and written back as 0.250.
    QTest::newRow("C1E20 leading blanks are read") << Curve::Custom1 << 8 << "  0.25"
                                                   << "0.250" << 0.25;
    // 0.99951 lies inside 0..1, is written back rounded as 1.000, and the value in effect is that
    // rounded 1.0.
    QTest::newRow("DE100 rounded to three decimals") << Curve::Damper << 0 << "0.99951"
                                                     << "1.000" << 1.0;
    // Any in-range value is accepted for the VFD curve even though its default is the same 0.970
    // at every point.
    QTest::newRow("VFDE60 kept below full flow") << Curve::Vfd << 4 << "0.5"
                                                 << "0.500" << 0.5;
}

void TestProgramSetup::storedCurveValues()
{
    QFETCH(Curve, curve);
    QFETCH(int, point);
    QFETCH(QString, storedText);
    QFETCH(QString, storedAfterStart);
    QFETCH(double, inEffect);

    MemorySettingsStore store;
    store.setValue(QStringLiteral("EFF"), curveValueName(curve, point), storedText);
    Run run;
    run.start(store);

    QCOMPARE(stored(store, "EFF", curveValueName(curve, point)), storedAfterStart);
    COMPARE_EXACT(run.setup.curve(curve, point), inEffect);
}

void TestProgramSetup::storedCurveValuesOutOfRange_data()
{
    // The extra outOfRange column tells the check after an open project whether the stored text
    // must become the default or stay the value read.
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<QString>("storedAfterStart");
    QTest::addColumn<double>("inEffect");
    QTest::addColumn<bool>("outOfRange");

    // 1e300 and 1E+300 parse as numbers but lie far above 1, so they take the default like a text
    // that is no number.
    QTest::newRow("DE50 1e300") << Curve::Damper << 5 << "1e300"
                                << "0.177" << 0.177 << true;
    QTest::newRow("DE50 1E+300") << Curve::Damper << 5 << "1E+300"
                                 << "0.177" << 0.177 << true;
    // 1e400 overflows a double; it is repaired to the default, and the loop over the curve below
    // proves no infinity got into effect.
    QTest::newRow("DE50 beyond a double") << Curve::Damper << 5 << "1e400"
                                          << "0.177" << 0.177 << true;
    // 1.0004 would round to 1.000, yet it is rejected: the range check applies to the value read,
    // before rounding to three decimals.
    QTest::newRow("VFDE100 just above one") << Curve::Vfd << 0 << "1.0004"
                                            << "0.970" << 0.97 << true;
    QTest::newRow("C1E20 one and a half") << Curve::Custom1 << 8 << "1.5"
                                          << "1.000" << 1.0 << true;
    // 0.5e1 is read with its exponent as 5, so it is out of range rather than unreadable.
    QTest::newRow("C2E70 five, as an exponent") << Curve::Custom2 << 3 << "0.5e1"
                                                << "1.000" << 1.0 << true;
    // Negative values, small or huge, fall below the range and take the inlet vane's 0.250 at
    // point 5.
    QTest::newRow("IVE50 negative") << Curve::InletVane << 5 << "-0.1"
                                    << "0.250" << 0.25 << true;
    QTest::newRow("IVE50 -1e300") << Curve::InletVane << 5 << "-1e300"
                                  << "0.250" << 0.25 << true;
    // nan, inf and infinity in any case are rejected; none of them may reach the setup's curves.
    QTest::newRow("VAE30 nan") << Curve::Valve << 7 << "nan"
                               << "0.049" << 0.049 << true;
    QTest::newRow("VAE30 NaN") << Curve::Valve << 7 << "NaN"
                               << "0.049" << 0.049 << true;
    QTest::newRow("VAE30 inf") << Curve::Valve << 7 << "inf"
                               << "0.049" << 0.049 << true;
    QTest::newRow("VAE30 -inf") << Curve::Valve << 7 << "-inf"
                                << "0.049" << 0.049 << true;
    QTest::newRow("VAE30 infinity") << Curve::Valve << 7 << "Infinity"
                                    << "0.049" << 0.049 << true;
    // The ends of the range are values of their own.
    QTest::newRow("C2E10 exactly one") << Curve::Custom2 << 9 << "1"
                                       << "1.000" << 1.0 << false;
    // Zero and one are inside the range, so they are written back as 0.000 and 1.000 and used as
    // they are.
    QTest::newRow("DE10 exactly zero") << Curve::Damper << 9 << "0"
                                       << "0.000" << 0.0 << false;
}

// A stored curve value outside 0..1 takes its default, as a stored text that is no number does: in
// effect, in the setup window's box, in the parameter table (and so in the next saved project),
// and in the store.
void TestProgramSetup::storedCurveValuesOutOfRange()
{
    // The out-of-range rows are checked in four places: the store, the setup in effect, the form's
    // text and the parameter table.
    QFETCH(Curve, curve);
    QFETCH(int, point);
    QFETCH(QString, storedText);
    QFETCH(QString, storedAfterStart);
    QFETCH(double, inEffect);
    QFETCH(bool, outOfRange);

    // Stored in the EFF section under the curve's point name, as a first start would find it.
    const QString name = curveValueName(curve, point);
    MemorySettingsStore store;
    store.setValue(QStringLiteral("EFF"), name, storedText);
    Run run;
    // A repaired value is not a failed start: the start still reports success.
    QVERIFY(run.start(store));

    QCOMPARE(stored(store, "EFF", name), storedAfterStart);
    COMPARE_EXACT(run.setup.curve(curve, point), inEffect);
    // The form's box shows the same text as the repaired store.
    QCOMPARE(run.form.curveText(curve, point), storedAfterStart);
    // Only points with a nonzero tag are checked against the table.
    if (curveTag(curve, point) != 0)
        COMPARE_EXACT(run.parameters->working.value(curveTag(curve, point)), float(inEffect));
    // The curves are indexed by the Curve value's integer; every point of the whole curve, not
    // just the repaired one, must be a finite number in 0..1.
    for (const double value : run.setup.curves[static_cast<int>(curve)])
        QVERIFY(std::isfinite(value) && value >= 0.0 && value <= 1.0);

    // Read again after a project was opened: the store gets the default text, as for a text that
    // is no number.
    MemorySettingsStore later;
    // A second, fresh store holds the same bad text, so this read starts from the stored text
    // again and not from the repaired one.
    later.setValue(QStringLiteral("EFF"), name, storedText);
    // The setup is read for an open project, which does not write the whole setup back; the
    // curve's store value shows only that read's own repair.
    QVERIFY(loadSetupForOpenProject(later, run.setup, run.form, run.parameters->working));
    // Whatever is left in the store must parse as a plain number.
    const ParsedNumber<double> written = parsePlainNumber(stored(later, "EFF", name));
    QVERIFY(written.ok);
    // Out-of-range texts become the point's default; the in-range end values stay at the value
    // read.
    COMPARE_EXACT(written.value, outOfRange ? curveDefault(curve, point) : inEffect);
}

void TestProgramSetup::storedCurrency_data()
{
    // The stored PROGRAM CS (mode) and CC (user's currency code) texts, the CS text left after the
    // read, and the symbol and sub-unit in effect.
    QTest::addColumn<QString>("cs");
    QTest::addColumn<QString>("cc");
    QTest::addColumn<QString>("csAfterLoad");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("subUnit");

    // Modes 0 to 2 pick a fixed currency and ignore CC.
    QTest::newRow("euro") << "0"
                          << "-"
                          << "0"
                          << "€"
                          << "Cents";
    QTest::newRow("dollar") << "1"
                            << "-"
                            << "1"
                            << "$"
                            << "Cents";
    QTest::newRow("pound") << "2"
                           << "-"
                           << "2"
                           << "£"
                           << "Pence";
    // Mode 3 uses the stored code as the symbol and the code followed by "/100" as the sub-unit.
    QTest::newRow("user defined kr") << "3"
                                     << "kr"
                                     << "3"
                                     << "kr"
                                     << "kr/100";
    // The code is cut to its first five characters, ABCDEFG to ABCDE, for both the symbol and the
    // sub-unit.
    QTest::newRow("user defined code cut to five") << "3"
                                                   << "ABCDEFG"
                                                   << "3"
                                                   << "ABCDE"
                                                   << "ABCDE/100";
    // A number outside 0..3, above or below, falls back to the euro and is rewritten to "0" by
    // this read alone.
    QTest::newRow("outside 0..3 is rewritten") << "7"
                                               << "-"
                                               << "0"
                                               << "€"
                                               << "Cents";
    QTest::newRow("negative is rewritten") << "-1"
                                           << "-"
                                           << "0"
                                           << "€"
                                           << "Cents";
    // Text that is no number also selects the euro, but this read leaves the stored text as it is;
    // only the saving start below replaces it.
    QTest::newRow("not a number selects the euro") << "two"
                                                   << "-"
                                                   << "two"
                                                   << "€"
                                                   << "Cents";
}

void TestProgramSetup::storedCurrency()
{
    QFETCH(QString, cs);
    QFETCH(QString, cc);
    QFETCH(QString, csAfterLoad);
    QFETCH(QString, symbol);
    QFETCH(QString, subUnit);

    MemorySettingsStore store;
    store.setValue(QStringLiteral("PROGRAM"), QStringLiteral("CS"), cs);
    store.setValue(QStringLiteral("PROGRAM"), QStringLiteral("CC"), cc);
    Run run;
    // loadSetupForOpenProject reads without writing the whole setup back: what it leaves shows its own repair.
    QVERIFY(loadSetupForOpenProject(store, run.setup, run.form, run.parameters->working));
    // Shows what the open-project read itself repaired: numbers out of range, not text that is no
    // number.
    QCOMPARE(stored(store, "PROGRAM", QStringLiteral("CS")), csAfterLoad);
    QCOMPARE(run.setup.currencySymbol, symbol);
    QCOMPARE(run.setup.currencySubUnit, subUnit);
    // The form's checked currency and the mode in effect agree.
    QCOMPARE(run.form.checkedCurrencyMode(), run.setup.currencyMode);
    // Exactly one currency choice is checked in the form, whatever was stored.
    QCOMPARE(std::count(run.form.currencyChecked.begin(), run.form.currencyChecked.end(), true), 1);

    // The start-up load ends by saving, so every stored mode is a valid one afterwards.
    run.start(store);
    // After a start, CS always holds the number of the mode in effect, "two" included, which
    // becomes "0".
    QCOMPARE(stored(store, "PROGRAM", QStringLiteral("CS")), QString::number(run.setup.currencyMode));
}

void TestProgramSetup::storedFlagsAndTexts()
{
    MemorySettingsStore store;
    const QString program = QStringLiteral("PROGRAM");
    store.setValue(program, QStringLiteral("L1"), QStringLiteral("yes")); // not "1...": off
    store.setValue(program, QStringLiteral("L3"), QStringLiteral("10")); // begins with "1": on
    store.setValue(program, QStringLiteral("L6"), QString()); // empty: off
    store.setValue(program, QStringLiteral("PS"), QStringLiteral("0"));
    // CUSTOM2 set to "1" selects the second custom method.
    store.setValue(QStringLiteral("EFF"), QStringLiteral("CUSTOM2"), QStringLiteral("1"));
    // A 40-character title and a 100-character closing line, both longer than the setup keeps.
    store.setValue(QStringLiteral("EFF"), QStringLiteral("CUSTOM1TITLE"), QString(40, u'x'));
    store.setValue(QStringLiteral("CUSTOMREP"), QStringLiteral("CL1"), QString(100, u'c'));
    Run run;
    run.start(store);

    // The assertions follow the stored keys above in order: L1, L3 and L6, then the option that
    // was never stored.
    QVERIFY(!run.setup.option(ShowCustomerInformation));
    QVERIFY(run.setup.option(UseCustomLogo));
    QVERIFY(!run.setup.option(WelcomeMessage));
    QVERIFY(run.setup.option(ShowTitle)); // missing: its default
    // PS "0" turns power in kW off, both in effect and in the form's check box.
    QVERIFY(!run.setup.powerInKw);
    QVERIFY(!run.form.kwChecked);
    QVERIFY(run.setup.customSelected[1]);
    // A selected custom method shows as list index 1 and puts 1 into its selection tag in the
    // table.
    QCOMPARE(run.form.customListIndex[1], 1);
    COMPARE_EXACT(run.parameters->working.value(CustomSelectionTags[1]), 1.0f);
    // The title is cut to 30 characters and the closing line to 80.
    QCOMPARE(run.setup.customTitles[0], QString(30, u'x'));
    QCOMPARE(run.setup.closingLines[0], QString(80, u'c'));
    // The start rewrote the flags: "yes" became "0", "10" became "1".
    QCOMPARE(stored(store, "PROGRAM", QStringLiteral("L1")), QStringLiteral("0"));
    QCOMPARE(stored(store, "PROGRAM", QStringLiteral("L3")), QStringLiteral("1"));
}

void TestProgramSetup::curveTypedWithTheUsersSeparatorsSurvivesARestart()
{
    // The form's curve texts use the decimal comma while this object lives, as the first check
    // inside the block shows.
    ScopedNumberSeparators german(NumberSeparators::german());
    MemorySettingsStore store;
    {
        Run run;
        run.start(store);
        QCOMPARE(run.form.curveText(Curve::Damper, 1), QStringLiteral("0,768"));
        // curveText returns a reference into the form, so assigning to it is how the user's typing
        // is modelled.
        run.form.curveText(Curve::Damper, 1) = QStringLiteral("0,85");
        run.form.curveText(Curve::Custom2, 4) = QString(); // left empty
        // Saving reads the form's texts with the user's separators and writes them in plain form
        // with three decimals: 0,85 becomes 0.850.
        QVERIFY(saveSetup(store, run.setup, run.form, run.parameters->working));
        QCOMPARE(stored(store, "EFF", QStringLiteral("DE90")), QStringLiteral("0.850"));
        // An emptied box is stored as an empty text, not as a default.
        QCOMPARE(stored(store, "EFF", QStringLiteral("C2E60")), QString());
        COMPARE_EXACT(run.setup.curve(Curve::Damper, 1), 0.85);
        // In this run the empty box means 0.0 in effect.
        COMPARE_EXACT(run.setup.curve(Curve::Custom2, 4), 0.0);
    }
    Run restarted;
    restarted.start(store);
    COMPARE_EXACT(restarted.setup.curve(Curve::Damper, 1), 0.85);
    QCOMPARE(restarted.form.curveText(Curve::Damper, 1), QStringLiteral("0,850"));
    // After the restart the empty stored text is unreadable, so the point takes its default 1.000,
    // and the store is repaired with it.
    COMPARE_EXACT(restarted.setup.curve(Curve::Custom2, 4), 1.0);
    QCOMPARE(stored(store, "EFF", QStringLiteral("C2E60")), QStringLiteral("1.000"));
}

void TestProgramSetup::resetShowsThreeDecimalsAndKeepsTheDefaultTexts()
{
    MemorySettingsStore store;
    Run run;
    run.start(store);
    // The form is changed so that the reset below has something to undo.
    run.form.curveText(Curve::InletVane, 9) = QStringLiteral("0.5");
    run.form.customSelected = {true, true};
    run.form.customListIndex = {1, 1};
    run.form.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two speed")};

    // The reset works on the setup and the form only; it takes neither the store nor the table.
    resetSetupToDefaults(run.setup, run.form);

    QCOMPARE(run.form.curveText(Curve::Vfd, 0), QStringLiteral("0.970"));
    QCOMPARE(run.form.curveText(Curve::Damper, 1), QStringLiteral("0.768"));
    QCOMPARE(run.form.curveText(Curve::InletVane, 9), QStringLiteral("0.010"));
    // Right after the reset the setup holds the defaults at full precision, 0.7683 and 0.0104,
    // while the form shows them rounded to three decimals.
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 1), 0.7683);
    COMPARE_EXACT(run.setup.curve(Curve::InletVane, 9), 0.0104);
    // Custom selections are cleared and the titles emptied, not set to the default titles.
    QCOMPARE(run.form.customSelected, (std::array<bool, 2> {false, false}));
    QCOMPARE(run.form.customListIndex, (std::array<int, 2> {0, 0}));
    QCOMPARE(run.form.customTitles[0], QString());
    QCOMPARE(run.setup.customTitles[1], QString());
    // Neither the store nor the parameter table heard of it.
    QCOMPARE(stored(store, "EFF", QStringLiteral("CUSTOM1TITLE")), QStringLiteral("Custom Control 1"));

    // Saving reads the form's rounded texts back, so the values in effect become 0.768 and 0.01.
    saveSetup(store, run.setup, run.form, run.parameters->working);
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 1), 0.768);
    COMPARE_EXACT(run.setup.curve(Curve::InletVane, 9), 0.01);
}

void TestProgramSetup::resetThenSaveLeavesUntitledCustomMethods()
{
    MemorySettingsStore store;
    {
        Run run;
        run.start(store);
        // Reset then save, as the user would from the setup window.
        resetSetupToDefaults(run.setup, run.form);
        saveSetup(store, run.setup, run.form, run.parameters->working);
    }
    // The empty titles the reset left are stored as empty texts.
    QCOMPARE(stored(store, "EFF", QStringLiteral("CUSTOM1TITLE")), QString());
    QCOMPARE(stored(store, "EFF", QStringLiteral("CUSTOM2TITLE")), QString());
    Run restarted;
    restarted.start(store);
    // An empty stored title counts as a value: the restart does not bring back the default title.
    QCOMPARE(restarted.setup.customTitles[0], QString());
    QCOMPARE(restarted.form.customTitles[1], QString());
}

void TestProgramSetup::projectCurvesAndSelectionsTakePrecedence()
{
    MemorySettingsStore store;
    Run run;
    run.start(store);
    // An opened project brought its own curves and selections into the parameter table.
    ParameterTable &table = run.parameters->working;
    // Setting only point 0 of the VFD curve is enough: the next read gives that value to every VFD
    // point.
    table.setValue(curveTag(Curve::Vfd, 0), 0.95f);
    table.setValue(curveTag(Curve::Damper, 5), 0.2f);
    table.setValue(curveTag(Curve::Custom2, 9), 0.3f);
    table.setValue(CustomSelectionTags[0], 1.0f);

    // The open-project read takes curves and selections from the table, not from the store.
    QVERIFY(loadSetupForOpenProject(store, run.setup, run.form, table));
    for (int point = 0; point < FlowPointCount; ++point)
        COMPARE_EXACT(run.setup.curve(Curve::Vfd, point), double(0.95f));
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 5), double(0.2f));
    COMPARE_EXACT(run.setup.curve(Curve::Custom2, 9), double(0.3f));
    // Even a point the project left alone goes through the table as a float, so it reads as
    // double(0.279f), not 0.279.
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 4), double(0.279f));
    QVERIFY(run.setup.customSelected[0]);
    QVERIFY(run.form.customSelected[0]);
    QVERIFY(!run.setup.customSelected[1]);
    // The store keeps the program's own curves.
    QCOMPARE(stored(store, "EFF", QStringLiteral("DE50")), QStringLiteral("0.177"));

    // The form mirrors the table back and forth.
    showParametersInForm(run.form, table);
    // Filling the form from the table formats 0.2f with three decimals as 0.200.
    QCOMPARE(run.form.curveText(Curve::Damper, 5), QStringLiteral("0.200"));
    // A selection of 1 in the table shows as list index 1.
    QCOMPARE(run.form.customListIndex[0], 1);
    run.form.curveText(Curve::Valve, 2) = QStringLiteral("0.4");
    // Writing the form back parses its texts into the table's floats: "0.4" becomes 0.4f.
    storeFormInParameters(run.form, table);
    COMPARE_EXACT(table.value(curveTag(Curve::Valve, 2)), 0.4f);
}

void TestProgramSetup::savedCurrency_data()
{
    // The currency mode checked in the form, the code typed, and the symbol and sub-unit the save
    // must put in effect.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("subUnit");

    QTest::newRow("euro") << 0 << "-"
                          << "€"
                          << "Cents";
    QTest::newRow("pound") << 2 << "-"
                           << "£"
                           << "Pence";
    QTest::newRow("kr") << 3 << "kr"
                        << "kr"
                        << "kr/100";
}

void TestProgramSetup::savedCurrency()
{
    QFETCH(int, mode);
    QFETCH(QString, custom);
    QFETCH(QString, symbol);
    QFETCH(QString, subUnit);

    MemorySettingsStore store;
    Run run;
    run.start(store);
    // The form's choices stand in for the user's clicks before saving.
    run.form.checkCurrency(mode);
    run.form.customCurrency = custom;
    run.form.kwChecked = false;
    saveSetup(store, run.setup, run.form, run.parameters->working);

    QCOMPARE(run.setup.currencyMode, mode);
    QCOMPARE(run.setup.currencySymbol, symbol);
    QCOMPARE(run.setup.currencySubUnit, subUnit);
    QVERIFY(!run.setup.powerInKw);
    // The store gets the mode number and the code exactly as typed, and PS "0" for the unchecked
    // kW box.
    QCOMPARE(stored(store, "PROGRAM", QStringLiteral("CS")), QString::number(mode));
    QCOMPARE(stored(store, "PROGRAM", QStringLiteral("CC")), custom);
    QCOMPARE(stored(store, "PROGRAM", QStringLiteral("PS")), QStringLiteral("0"));

    // A restart from the same store must reach the same currency and power unit.
    Run restarted;
    restarted.start(store);
    QCOMPARE(restarted.setup.currencySymbol, symbol);
    QCOMPARE(restarted.setup.currencySubUnit, subUnit);
    QVERIFY(!restarted.setup.powerInKw);
}

void TestProgramSetup::paperSizeByLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<PaperSize>("paper");
    // Only these four locales are checked: the US one gets Letter, the others A4, Canadian French
    // included.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << PaperSize::A4;
    QTest::newRow("British") << QLocale(QLocale::English, QLocale::UnitedKingdom) << PaperSize::A4;
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << PaperSize::Letter;
    QTest::newRow("Canadian French") << QLocale(QLocale::French, QLocale::Canada) << PaperSize::A4;
}

void TestProgramSetup::paperSizeByLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(PaperSize, paper);
    QCOMPARE(defaultPaperSize(locale), paper);
}

void TestProgramSetup::storedPaperSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PaperSize>("paper");
    // The stored name is read without regard to case or surrounding blanks.
    QTest::newRow("a4") << "a4" << PaperSize::A4;
    QTest::newRow("letter") << "letter" << PaperSize::Letter;
    QTest::newRow("any case, blanks around") << " Letter " << PaperSize::Letter;
    // defaultPaperSize() is called with no locale when the rows are built, so these rows follow
    // the locale the test runs under.
    QTest::newRow("unknown: the locale's") << "legal" << defaultPaperSize();
    QTest::newRow("empty: the locale's") << "" << defaultPaperSize();
}

void TestProgramSetup::storedPaperSize()
{
    QFETCH(QString, text);
    QFETCH(PaperSize, paper);
    MemorySettingsStore store;
    store.setValue(QStringLiteral("CUSTOMREP"), QStringLiteral("PAPER"), text);

    Run run;
    run.start(store);
    QCOMPARE(run.setup.paperSize, paper);
    QCOMPARE(run.form.paperSize, paper);
    // The start writes back the normalised name of the size in effect, so " Letter " or "legal" do
    // not stay in the store.
    QCOMPARE(stored(store, "CUSTOMREP", QStringLiteral("PAPER")), paperSizeName(paper));

    // The report's share of the setup, as the command line reads it.
    ProgramSetup reportSetup;
    SetupForm reportForm;
    // The start above rewrote the stored text, so the raw text is put back before the report-only
    // read.
    store.setValue(QStringLiteral("CUSTOMREP"), QStringLiteral("PAPER"), text);
    readReportSettings(store, reportSetup, reportForm);
    QCOMPARE(reportSetup.paperSize, paper);
}

void TestProgramSetup::paperSizeSurvivesARestart()
{
    MemorySettingsStore store;
    // Both sizes go through the same store, so the second pass changes a value the first pass
    // saved.
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        Run first;
        first.start(store);
        first.form.paperSize = paper;
        QVERIFY(saveSetup(store, first.setup, first.form, first.parameters->working));
        QCOMPARE(first.setup.paperSize, paper);

        Run second;
        second.start(store);
        QCOMPARE(second.setup.paperSize, paper);
        ProgramSetup shown;
        shown.paperSize = paper;
        SetupForm form;
        // Showing a setup copies its paper size into a form built from scratch.
        fillFormForShowing(shown, form);
        QCOMPARE(form.paperSize, paper);
    }
}

void TestProgramSetup::storedSensitivityReport_data()
{
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<bool>("on");
    // A missing key reads as on, while an unknown text reads as off, like the other flags.
    QTest::newRow("missing: on, as for a new setup") << std::optional<QString>() << true;
    QTest::newRow("1") << std::optional<QString>(QStringLiteral("1")) << true;
    QTest::newRow("0") << std::optional<QString>(QStringLiteral("0")) << false;
    QTest::newRow("not a flag: off, as the other options") << std::optional<QString>(QStringLiteral("yes")) << false;
}

void TestProgramSetup::storedSensitivityReport()
{
    QFETCH(std::optional<QString>, text);
    QFETCH(bool, on);
    const QString section = QStringLiteral("SENSITIVITY");
    const QString key = QStringLiteral("REPORT");
    MemorySettingsStore store;
    if (text)
        store.setValue(section, key, *text);

    // The command line reads the report's settings without writing the store.
    ProgramSetup reportSetup;
    // The setup and form start at the opposite value, so the checks prove the read set them.
    reportSetup.sensitivityReport = !on;
    SetupForm reportForm;
    readReportSettings(store, reportSetup, reportForm);
    QCOMPARE(reportSetup.sensitivityReport, on);
    QCOMPARE(reportForm.sensitivityReport, on);
    // The report read leaves the store untouched: a missing key stays missing and a stored text
    // stays as it was.
    QCOMPARE(store.value(section, key), text);

    Run run;
    run.setup.sensitivityReport = !on;
    run.form.sensitivityReport = !on;
    QVERIFY(run.start(store));
    QCOMPARE(run.setup.sensitivityReport, on);
    QCOMPARE(run.form.sensitivityReport, on);
    // A start writes the flag back as "1" or "0", so "yes" becomes "0".
    QCOMPARE(stored(store, "SENSITIVITY", key), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestProgramSetup::sensitivityReportSurvivesARestart()
{
    MemorySettingsStore store;
    // false comes first, so the first pass changes the default on.
    for (const bool on : {false, true}) {
        Run first;
        first.start(store);
        first.form.sensitivityReport = on;
        QVERIFY(saveSetup(store, first.setup, first.form, first.parameters->working));
        QCOMPARE(first.setup.sensitivityReport, on);

        Run second;
        second.start(store);
        QCOMPARE(second.setup.sensitivityReport, on);
        SetupForm form;
        // The form starts at the opposite value, so filling it must set the flag.
        form.sensitivityReport = !on;
        fillFormForShowing(second.setup, form);
        QCOMPARE(form.sensitivityReport, on);
    }
}

void TestProgramSetup::memosKeepTheirLines()
{
    MemorySettingsStore store;
    Run run;
    run.start(store);
    // The memo uses LF line ends, including an empty line.
    run.form.companyInfo = QStringLiteral("Quenvar GmbH\nIndustriestr. 5\n\n70565 Stuttgart");
    run.form.preparedBy = QStringLiteral("A. Engineer");
    saveSetup(store, run.setup, run.form, run.parameters->working);
    // The store holds CR LF between lines; the empty line stays as an empty line.
    QCOMPARE(stored(store, "USER", QStringLiteral("CPINFO")),
             QStringLiteral("Quenvar GmbH\r\nIndustriestr. 5\r\n\r\n70565 Stuttgart"));

    // Bare CR and bare LF are mixed in one stored value.
    store.setValue(QStringLiteral("USER"), QStringLiteral("PREP"), QStringLiteral("line 1\rline 2\nline 3"));
    SetupForm shown;
    // Reading the memos turns CR LF, CR and LF alike into LF.
    QVERIFY(readMemos(store, shown));
    QCOMPARE(shown.companyInfo, run.form.companyInfo);
    QCOMPARE(shown.preparedBy, QStringLiteral("line 1\nline 2\nline 3"));
}

void TestProgramSetup::storeThatCannotBeWrittenKeepsTheValuesInMemory()
{
    // The store cannot be written, but reading it still works.
    testing::UnwritableSettings unwritable;
    QVERIFY(unwritable.isValid());
    IniSettingsStore &store = unwritable.store();

    Run run;
    const Done<SettingsProblem> atStart = run.start(store);
    QVERIFY(!atStart);
    // The start reports CannotWrite, yet its defaults are already in effect.
    QCOMPARE(atStart.error().kind, SettingsProblem::CannotWrite);
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 9), 0.003);
    run.form.curveText(Curve::Damper, 0) = QStringLiteral("0.9");
    const Done<SettingsProblem> saving = saveSetup(store, run.setup, run.form, run.parameters->working);
    // A failed save still puts the form's values into effect: the user keeps working with them for
    // this run.
    QVERIFY(!saving);
    QCOMPARE(saving.error().kind, SettingsProblem::CannotWrite);
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 0), 0.9);
}

void TestProgramSetup::garbageSettingsFileGivesTheDefaults()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The explicit length keeps the bytes after the embedded zero bytes, which a plain C string
    // would cut off; the content is not a valid settings file.
    file.write(QByteArray("[EFF]\nDE50=\x01\xff\xfe garbage\n[PROGRAM\nCS=\"\n\0\0\x80=", 40));
    file.close();

    // A store over the damaged file still gives the defaults: the damper's 0.177 at point 5 and
    // the euro.
    IniSettingsStore store(path);
    Run run;
    run.start(store);
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 5), 0.177);
    QCOMPARE(run.setup.currencyMode, 0);

    // What was written is clean: the next start reads it without trouble.
    IniSettingsStore again(path);
    Run restarted;
    // This start must report no problem, which shows the first start replaced the damaged file.
    QVERIFY(restarted.start(again));
    COMPARE_EXACT(restarted.setup.curve(Curve::Damper, 5), 0.177);
    QCOMPARE(again.value(QStringLiteral("EFF"), QStringLiteral("DE50")),
             std::optional<QString>(QStringLiteral("0.177")));
}

namespace {

// A settings file the program wrote, with one line inserted before `before` (a line of it).
QByteArray settingsFileWith(const QByteArray &inserted, const QByteArray &before, const QByteArray &lineEnd)
{
    // One line for each section the program writes, with values other than the defaults where the
    // test checks them.
    QList<QByteArray> lines {"[EFF]",
                             "DE50=0.5",
                             "CUSTOM1TITLE=Pumpe",
                             "[PROGRAM]",
                             "CS=2",
                             "[CUSTOMREP]",
                             "CL1=Mit freundlichen Gr\\xfc\\xdf\\x65n",
                             "[FHIS]",
                             "H1=/home/anna/Projekte/Halle 3.QVX",
                             "[USER]",
                             "PREP=Ben Miller"};
    // `before` must be one of these lines; the inserted line goes just ahead of it, so it lies in
    // the section above `before`, and the line after it is the one a runaway value would swallow.
    lines.insert(lines.indexOf(before), inserted);
    // The joined lines end with a line end too, as a written settings file does.
    return lines.join(lineEnd) + lineEnd;
}

bool writeSettingsFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be read gives a marker text, so a missing backup fails a comparison with
    // the expected contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

void TestProgramSetup::runOnLineKeepsTheOtherLines_data()
{
    // The line to insert, the line it goes before, and the line end used for the whole file.
    QTest::addColumn<QByteArray>("inserted");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QString>("section"); // the inserted line's value
    QTest::addColumn<QString>("name");
    // The value the store must hold for that key after the start: the key's default, here for
    // instance the default title, damper point 6's 0.101, or an empty text.
    QTest::addColumn<QString>("afterStart");

    // Each row is also run with CR LF where a line end could change where the reader thinks the
    // line ends.
    QTest::newRow("title with an open quote")
        << QByteArray("CUSTOM2TITLE=\"K\xc3\xbchlturm 2") << QByteArray("[PROGRAM]") << QByteArray("\n") << "EFF"
        << "CUSTOM2TITLE"
        << "Custom Control 2";
    QTest::newRow("title with an open quote, CR LF")
        << QByteArray("CUSTOM2TITLE=\"K\xc3\xbchlturm 2") << QByteArray("[PROGRAM]") << QByteArray("\r\n") << "EFF"
        << "CUSTOM2TITLE"
        << "Custom Control 2";
    QTest::newRow("quote opened inside the text")
        << QByteArray("CUSTOM2TITLE=Zoll 3\" Rohr") << QByteArray("[PROGRAM]") << QByteArray("\n") << "EFF"
        << "CUSTOM2TITLE"
        << "Custom Control 2";
    // Inserted before CUSTOM1TITLE, so a runaway quote there would swallow the custom title.
    QTest::newRow("curve value") << QByteArray("DE40=\"0.25") << QByteArray("CUSTOM1TITLE=Pumpe") << QByteArray("\n")
                                 << "EFF"
                                 << "DE40"
                                 << "0.101";
    // Two quotes close one quoted part and the third opens another that never closes.
    QTest::newRow("three quotes") << QByteArray("CL2=\"a\" \"b") << QByteArray("[FHIS]") << QByteArray("\n")
                                  << "CUSTOMREP"
                                  << "CL2"
                                  << "";
    // Inserted just ahead of the last line, which the check on PREP then proves was not swallowed.
    QTest::newRow("company memo") << QByteArray("CPINFO=\"Quenvar GmbH") << QByteArray("PREP=Ben Miller")
                                  << QByteArray("\r\n") << "USER"
                                  << "CPINFO"
                                  << "";
    // A quote in the key, not the value: the key's flag still takes its default "0".
    QTest::newRow("quote in the name") << QByteArray("L\"3=1") << QByteArray("CS=2") << QByteArray("\n") << "PROGRAM"
                                       << "L3"
                                       << "0";
    QTest::newRow("backslash at the line end")
        << QByteArray("LOGOFN=C:\\Logos\\") << QByteArray("CL1=Mit freundlichen Gr\\xfc\\xdf\\x65n") << QByteArray("\n")
        << "CUSTOMREP"
        << "LOGOFN"
        << "";
    QTest::newRow("backslash at the line end, CR LF")
        << QByteArray("LOGOFN=C:\\Logos\\") << QByteArray("CL1=Mit freundlichen Gr\\xfc\\xdf\\x65n")
        << QByteArray("\r\n") << "CUSTOMREP"
        << "LOGOFN"
        << "";
}

// An unterminated quote (or a backslash at a line's end) would make QSettings read the rest of the
// file as that one value. The line is taken as unreadable instead: every other line's value is
// used, the line's own value takes its default, the file as it was is kept as SETUP.bad, and the
// start tells it once.
void TestProgramSetup::runOnLineKeepsTheOtherLines()
{
    QFETCH(QByteArray, inserted);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, afterStart);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    const QByteArray original = settingsFileWith(inserted, before, lineEnd);
    QVERIFY(writeSettingsFile(path, original));

    IniSettingsStore store(path);
    Run run;
    // The start continues with the readable values but reports the damaged line as a problem.
    const Done<SettingsProblem> problem = run.start(store);
    QVERIFY(!problem);
    QCOMPARE(problem.error().kind, SettingsProblem::Malformed);
    // The backup holds the file byte for byte as it was before the start.
    QCOMPARE(fileBytes(store.backupLocation()), original);

    // Values from every section, before and after the damaged line, are the ones written in the
    // file.
    COMPARE_EXACT(run.setup.curve(Curve::Damper, 5), 0.5);
    QCOMPARE(run.setup.customTitles[0], QStringLiteral("Pumpe"));
    QCOMPARE(run.setup.currencyMode, 2);
    // The escaped closing line in the CUSTOMREP section still reads as its text.
    QCOMPARE(run.setup.closingLines[0], QStringLiteral("Mit freundlichen Grüßen"));
    QCOMPARE(run.form.preparedBy, QStringLiteral("Ben Miller"));
    // The FHIS value is not part of the setup, yet the store keeps it.
    QCOMPARE(store.value(QStringLiteral("FHIS"), QStringLiteral("H1")),
             std::optional<QString>(QStringLiteral("/home/anna/Projekte/Halle 3.QVX")));
    // The damaged line's key now holds its default.
    QCOMPARE(store.value(section, name), std::optional<QString>(afterStart));

    // The file now holds the readable values in good form: the next start reads them without
    // complaint.
    IniSettingsStore again(path);
    Run restarted;
    // This start must report no problem: the first start rewrote the file without the damaged
    // line.
    QVERIFY(restarted.start(again));
    COMPARE_EXACT(restarted.setup.curve(Curve::Damper, 5), 0.5);
    QCOMPARE(restarted.setup.currencyMode, 2);
    QCOMPARE(restarted.form.preparedBy, QStringLiteral("Ben Miller"));
    QCOMPARE(again.value(QStringLiteral("FHIS"), QStringLiteral("H1")),
             std::optional<QString>(QStringLiteral("/home/anna/Projekte/Halle 3.QVX")));
    QCOMPARE(again.value(section, name), std::optional<QString>(afterStart));
    // The backup still holds the first file: a clean start does not replace it.
    QCOMPARE(fileBytes(store.backupLocation()), original);
}

// wattmark-cli reads the report's settings without opening the store: it gets the readable values
// too, and the file is left as it is.
void TestProgramSetup::runOnLineReadOnlyLeavesTheFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    const QByteArray original = settingsFileWith("CPINFO=\"Quenvar GmbH", "PREP=Ben Miller", "\n");
    QVERIFY(writeSettingsFile(path, original));

    ProgramSetup setup;
    SetupForm form;
    {
        const IniSettingsStore store(path);
        // The store is const here, and the report read works with it.
        readReportSettings(store, setup, form);
        // No backup is made although the file holds an open quote.
        QVERIFY(!QFile::exists(store.backupLocation()));
    }
    QCOMPARE(form.preparedBy, QStringLiteral("Ben Miller"));
    // The damaged line's memo is read as empty, while the lines around it read as written.
    QCOMPARE(form.companyInfo, QString());
    QCOMPARE(setup.closingLines[0], QStringLiteral("Mit freundlichen Grüßen"));
    QCOMPARE(fileBytes(path), original);
    // The folder holds only SETUP: no backup or other file, hidden ones included.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("SETUP")});
}

// A start that changes nothing does not write the file: a comment the user wrote in it and its
// date stay. A changed value is written.
void TestProgramSetup::startThatChangesNothingLeavesTheFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    {
        // The first start writes the whole default setup into a new file.
        IniSettingsStore store(path);
        Run first;
        QVERIFY(first.start(store));
    }
    // The comment goes ahead of the first section, and the rest is the file the first start wrote.
    const QByteArray commented = "; Kurven vor Ort gemessen (Anna)\n" + fileBytes(path);
    QVERIFY(writeSettingsFile(path, commented));
    // 30 days of 86400 seconds each, 2,592,000 seconds back.
    const QDateTime lastMonth = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 30 * 86400);
    {
        QFile file(path);
        // setFileTime needs an open file, hence the open in read-write mode.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(lastMonth, QFileDevice::FileModificationTime));
    }

    {
        IniSettingsStore store(path);
        Run second;
        QVERIFY(second.start(store));
        // Neither the start nor the save changes any value, so neither may write the file.
        QVERIFY(saveSetup(store, second.setup, second.form, second.parameters->working));
    }
    QCOMPARE(fileBytes(path), commented);
    // Compared in whole seconds, so a file system keeping finer times does not matter.
    QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), lastMonth.toSecsSinceEpoch());

    {
        IniSettingsStore store(path);
        Run third;
        QVERIFY(third.start(store));
        // A changed curve value, so this save must write.
        third.form.curveText(Curve::Damper, 0) = QStringLiteral("0.9");
        QVERIFY(saveSetup(store, third.setup, third.form, third.parameters->working));
    }
    IniSettingsStore again(path);
    Run restarted;
    QVERIFY(restarted.start(again));
    COMPARE_EXACT(restarted.setup.curve(Curve::Damper, 0), 0.9);
}

// Quotes that close on their own line, an escaped quote, and quotes in a comment read as before.
void TestProgramSetup::quotesThatCloseOnTheirLineAreFine()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    // A quoted title holding a semicolon, an escaped quote inside an unquoted value, a comment
    // line with an open quote, and a comment after a value with an open quote.
    const QByteArray original = "[EFF]\nCUSTOM1TITLE=\"Pumpe; 3\"\nCUSTOM2TITLE=Zoll \\\" Rohr\n"
                                "; ein \"Kommentar\n[PROGRAM]\nCS=2 ; \"noch einer\n[USER]\nPREP=Ben Miller\n";
    QVERIFY(writeSettingsFile(path, original));

    IniSettingsStore store(path);
    Run run;
    QVERIFY(run.start(store));
    // None of these makes the file count as damaged, so no backup is made.
    QVERIFY(!QFile::exists(store.backupLocation()));
    QCOMPARE(run.setup.customTitles[0], QStringLiteral("Pumpe; 3"));
    QCOMPARE(run.setup.customTitles[1], QStringLiteral("Zoll \" Rohr"));
    QCOMPARE(run.setup.currencyMode, 2);
    QCOMPARE(run.form.preparedBy, QStringLiteral("Ben Miller"));
}

// A value the INI reader takes as a list (unquoted commas), one item holding a NUL: QSettings
// writes that item back in its own form ("@String(...)"), and the value still reads as the same
// text after a start has written the file.
void TestProgramSetup::listHoldingANulSurvivesAStart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    // The byte count includes the NUL inside the value; a plain C string would end there.
    QVERIFY(writeSettingsFile(path, QByteArray("[FHIS]\nH1=/home/anna/Halle 3\0, VX\n", 34)));
    const QString text = QStringLiteral("/home/anna/Halle 3") + QChar(0) + QStringLiteral(", VX");

    IniSettingsStore store(path);
    // Before any start, the value reads back as one text with its NUL and its comma.
    QCOMPARE(store.value(QStringLiteral("FHIS"), QStringLiteral("H1")), std::optional<QString>(text));
    Run run;
    QVERIFY(run.start(store));
    // After the start has written the file, the value is stored in QSettings' own form.
    QVERIFY(fileBytes(path).contains("@String("));

    // The next run reads the file afresh (this process keeps what it wrote): a copy of it is read.
    const QString nextRun = folder.filePath(QStringLiteral("SETUP.next"));
    // A copy is read under another name, so this process reads the bytes on disk rather than what
    // it wrote.
    QVERIFY(QFile::copy(path, nextRun));
    IniSettingsStore again(nextRun);
    QCOMPARE(again.value(QStringLiteral("FHIS"), QStringLiteral("H1")), std::optional<QString>(text));
}

// The tests need an event loop core but no windows.
QTEST_GUILESS_MAIN(TestProgramSetup)
#include "tst_program_setup.moc"
