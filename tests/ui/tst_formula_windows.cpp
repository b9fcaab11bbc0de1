// The two formula calculator windows, driven as the user drives them: opening, typing and leaving
// boxes, the buttons, the range checks with their beep, the slip warning, the three-phase
// selection, the pages, and the stored values that a second opening shows again.

#include "core/numbers/number_format.h"
#include "support/window_fixture.h"
#include "ui/formulas/formula_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace wattmark;
using namespace wattmark::testing;

// Drives the formula calculator window through real widget input (typed keys, focus changes,
// clicks, pasting and the context menu) and checks the texts it shows, the beeps and the messages
// recorded by the test context. Each test builds a Calculator, which owns the stored inputs and a
// window opened over them, then compares widget texts found by object name with "NAME=text" rows
// from the data tables. Before every test, init installs English number separators; rows that need
// German separators replace them, and cleanup drops whatever is installed.
Q_DECLARE_METATYPE(UnitSystem)

namespace {

// Short names for the unit systems, used in the data rows.
constexpr UnitSystem English = UnitSystem::English;
constexpr UnitSystem Metric = UnitSystem::Metric;

// A calculator window over its own stored values, opened as the main window opens it.
struct Calculator
{
    // Declared before inputs and window because members are built in declaration order: open() in
    // the constructor reads test.context.services and inputs, so moving these fields below window
    // would hand the window unbuilt objects.
    TestContext test;
    // Outlives any single window, so a window created later by open() starts from whatever an
    // earlier window left here; storedValuesShownAgain relies on this.
    FormulaInputs inputs;
    // Assigning a new window in open() destroys the previous one first.
    std::unique_ptr<FormulaWindow> window;

    explicit Calculator(UnitSystem units)
        : inputs(FormulaInputs::initial(units))
    {
        // The window is shown at once, so every test starts from a visible window with its first
        // calculation done.
        open();
    }

    void open()
    {
        // Each call builds a fresh window over the same inputs and services, which is how a second
        // opening is simulated.
        window = std::make_unique<FormulaWindow>(inputs, test.context.services);
        window->show();
    }

    // Lookups go by object name; the typed helpers below only fix the widget class for the common
    // cases.
    template<typename W> W *find(const QString &name) const { return findControl<W>(window.get(), name); }
    QLineEdit *box(const QString &name) const { return find<QLineEdit>(name); }
    QLabel *label(const QString &name) const { return find<QLabel>(name); }
    QComboBox *list(const QString &name) const { return find<QComboBox>(name); }
    QPushButton *button(const QString &name) const { return find<QPushButton>(name); }
    // FMBOOK is the tab widget that holds the calculator pages.
    QTabWidget *book() const { return find<QTabWidget>(QStringLiteral("FMBOOK")); }

    // Replaces the box's text by typing.
    void type(const QString &name, const QString &text) const
    {
        // The box must exist under this name; a missing name would dereference null here.
        QLineEdit *edit = box(name);
        // Selecting everything first makes the typed keys replace the old text instead of
        // inserting into it. The keys pass through the box's own key handling, unlike setText, so
        // refused keys beep and are dropped.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Tab is the default reason because it is the usual way a user leaves a box; other reasons can
    // be passed to test focus that moves to a popup or another window.
    void leave(const QString &name, Qt::FocusReason reason = Qt::TabFocusReason) const { leaveBox(box(name), reason); }

    // "BOX=text" types into a box, "PRESSURE1=2" selects a list entry.
    void apply(const QStringList &steps) const
    {
        for (const QString &step : steps) {
            // For "PRESSURE1=2" the name is "PRESSURE1" and the value "2". section(u'=', 1) keeps
            // everything after the first '=', so a value may itself contain '='.
            const QString name = step.section(u'=', 0, 0);
            const QString value = step.section(u'=', 1);
            // The pressure lists and the SELAC list are combo boxes and take an index; every other
            // name is treated as a line edit and typed into. A non-numeric index would become 0
            // through toInt.
            if (name.startsWith(u"PRESSURE") || name == u"SELAC")
                list(name)->setCurrentIndex(value.toInt());
            else
                type(name, value);
        }
    }

    // Every text the window shows in its boxes and labels.
    QStringList shownTexts() const
    {
        // Gathers texts from all descendant line edits and labels, since findChildren searches
        // recursively by default.
        QStringList texts;
        for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
            texts << edit->text();
        for (const QLabel *shown : window->findChildren<QLabel *>())
            texts << shown->text();
        return texts;
    }
};

// Fails on the first box or label whose text contains "inf" or "nan" in any letter case, and
// reports that text in the failure message.
void verifyNoInfinityShown(const Calculator &calculator)
{
    for (const QString &text : calculator.shownTexts()) {
        QVERIFY2(!text.contains(QLatin1StringView("inf"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1StringView("nan"), Qt::CaseInsensitive), qPrintable(text));
    }
}

} // namespace

// One test object. Each private slot is a test, and a slot ending in _data fills the rows its
// partner slot runs once per row.
class TestFormulaWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstOpening_data();
    void firstOpening();
    void captions_data();
    void captions();
    void typedInputs_data();
    void typedInputs();
    void allInputsZero_data();
    void allInputsZero();
    void rangeChecks_data();
    void rangeChecks();
    void leavingForAPopupDoesNotCalculate();
    void enterAndTab();
    void slipWarning_data();
    void slipWarning();
    void threePhaseSelection_data();
    void threePhaseSelection();
    void pages();
    void opensModallyOnFirstPage();
    void storedValuesShownAgain();
    void keys_data();
    void keys();
    void programTextIsNotCut();
    void pastedText_data();
    void pastedText();
    void hugeValues_data();
    void hugeValues();
    void help();

private:
    // Held in an optional so the installed separators can be replaced per row and dropped in
    // cleanup.
    std::optional<ScopedNumberSeparators> m_separators;
};

void TestFormulaWindows::init()
{
    // emplace destroys any held separators before building the English ones, so each test starts
    // from the same separators whatever the previous one installed.
    m_separators.emplace(NumberSeparators::english());
}

void TestFormulaWindows::cleanup()
{
    // Runs after each test, so German separators installed by a row never reach the next test.
    m_separators.reset();
}

void TestFormulaWindows::firstOpening_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<bool>("german");
    // Each entry names a box or label and the exact text expected on the first opening; units keep
    // their two leading spaces, while the slip percentage uses a single space.
    QTest::addColumn<QStringList>("shown"); // "OBJECT=text"

    QTest::newRow("English units") << English << false << QStringList {"FANHP=1.59  HP",
                                                                       "PUMPHP=2.66  HP",
                                                                       "ROTHP=3.33  HP",
                                                                       "LINEARHP=3.03  HP",
                                                                       "TRQ1CALC=300.11  LbFt",
                                                                       "TRQCALC2=1,000.00  LbFt",
                                                                       "TRQCALC3=45.00  LbFt",
                                                                       "SPD=1,800.00  RPM",
                                                                       "SLIP=2.78 %",
                                                                       "O1=2.40  Ohm(s)",
                                                                       "O2=10.00  Amp(s)",
                                                                       "O3=24.00  Volt(s)",
                                                                       "ACC=137.70  A.",
                                                                       "F1=1,000.00",
                                                                       "FANEFF1=0.95",
                                                                       "SPEED1=1,750.00",
                                                                       "POLES=4.00",
                                                                       "RES1=2.40",
                                                                       "VOLT5=460.00"};
    QTest::newRow("metric units") << Metric << false
                                  << QStringList {"FANHP=85.85  kW",    "PUMPHP=17.18  kW",    "ROTHP=1.57  kW",
                                                  "LINEARHP=1.67  kW",  "TRQ1CALC=636.61  Nm", "TRQCALC2=1,000.00  Nm",
                                                  "TRQCALC3=45.00  Nm", "SPD=1,500.00  RPM",   "SLIP=2.80 %",
                                                  "O1=2.40  Ohm(s)",    "O2=10.00  Amp(s)",    "O3=24.00  Volt(s)",
                                                  "ACC=142.52  A.",     "FREQ=50.00",          "FULLSPEED=1,458.00",
                                                  "HP5=90.00"};
    // Same metric values, but German separators swap the decimal comma and the grouping point,
    // e.g. 1,000.00 is shown as 1.000,00.
    QTest::newRow("metric units, German separators")
        << Metric << true
        << QStringList {"FANHP=85,85  kW", "TRQCALC2=1.000,00  Nm", "SLIP=2,80 %", "F1=1.000,00", "PF5=0,80"};
}

void TestFormulaWindows::firstOpening()
{
    QFETCH(UnitSystem, units);
    QFETCH(bool, german);
    QFETCH(QStringList, shown);

    // Installed before the Calculator is built, so the window formats with German separators from
    // its first calculation on.
    if (german)
        m_separators.emplace(NumberSeparators::german());
    Calculator calculator(units);
    // A first opening lands on the first page with the first entry of each list selected.
    QCOMPARE(calculator.book()->currentIndex(), 0);
    QCOMPARE(calculator.list("PRESSURE1")->currentIndex(), 0);
    QCOMPARE(calculator.list("PRESSURE2")->currentIndex(), 0);
    QCOMPARE(calculator.list("SELAC")->currentIndex(), 0);
    for (const QString &expected : shown) {
        const QString name = expected.section(u'=', 0, 0);
        QWidget *widget = calculator.find<QWidget>(name);
        // A widget that is not a line edit is assumed to be a label; a row naming some other
        // widget class would be cast wrongly.
        const QString text = qobject_cast<QLineEdit *>(widget) ? static_cast<QLineEdit *>(widget)->text()
                                                               : static_cast<QLabel *>(widget)->text();
        QCOMPARE(name + u'=' + text, expected);
    }
    // Neither warnings nor beeps may come from the initial calculation.
    QVERIFY(calculator.test.messages.shown.isEmpty());
    QCOMPARE(calculator.test.beep.count, 0);
}

void TestFormulaWindows::captions_data()
{
    QTest::addColumn<UnitSystem>("units");
    // "window" checks the object name and title together, "page" the first tab caption, a list
    // name its entries joined with '|', and any other name a label's text.
    QTest::addColumn<QStringList>("shown"); // "OBJECT=text" of labels, or the window and its lists

    QTest::newRow("English units") << English
                                   << QStringList {"window=TFM|Useful Formulas (English Units)",
                                                   "page=Horse Power",
                                                   "F1_unit=CFM",
                                                   "GPM_unit=GPM (US)",
                                                   "VELO_unit=ft/min",
                                                   "HP1_unit=HP",
                                                   "RAD_unit=Ft.",
                                                   "HP5_unit=HP",
                                                   "PRESSURE1=PSFt|PSI|in. wg.",
                                                   "PRESSURE2=Water Head in feet|PSI",
                                                   "FANHP=20.3 HP"};
    QTest::newRow("metric units") << Metric
                                  << QStringList {"window=TFM2|Useful Formulas (Metric Units)",
                                                  "page=Power (kW)",
                                                  "F1_unit=M^3/Min.",
                                                  "GPM_unit=M^3/Min.",
                                                  "TRQ1_unit=Nm",
                                                  "TRQ2_unit=N",
                                                  "VELO_unit=Mtr/Min.",
                                                  "HP1_unit=kW",
                                                  "RAD_unit=Mtr.",
                                                  "HP5_unit=HP",
                                                  "PRESSURE1=cm wg|Pa|kPa|mBar",
                                                  "PRESSURE2=cm wg|Pa|kPa|mBar"};
}

void TestFormulaWindows::captions()
{
    QFETCH(UnitSystem, units);
    QFETCH(QStringList, shown);

    // Not opened: the result labels still show their placeholders.
    TestContext test;
    FormulaInputs inputs = FormulaInputs::initial(units);
    // Built but never shown, so only the texts set at construction are visible.
    FormulaWindow window(inputs, test.context.services);
    for (const QString &expected : shown) {
        const QString name = expected.section(u'=', 0, 0);
        QString text;
        if (name == u"window") {
            text = window.objectName() + u'|' + window.windowTitle();
        } else if (name == u"page") {
            text = window.findChild<QTabWidget *>(QStringLiteral("FMBOOK"))->tabText(0);
        } else if (auto *list = window.findChild<QComboBox *>(name)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            text = items.join(u'|');
        } else {
            QLabel *label = window.findChild<QLabel *>(name);
            QVERIFY2(label, qPrintable(name));
            text = label->text();
        }
        QCOMPARE(name + u'=' + text, expected);
    }
    // All five of these buttons must share the same caption, with '&' marking the mnemonic, and
    // the same tooltip.
    for (const char *name : {"CALC1", "CALC4", "BitBtn3", "BitBtn10", "BitBtn12"}) {
        const auto *button = window.findChild<QPushButton *>(QLatin1StringView(name));
        QCOMPARE(button->text(), QStringLiteral("&Calculate"));
        QCOMPARE(button->toolTip(), QStringLiteral("Click here to calculate"));
    }
}

void TestFormulaWindows::typedInputs_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("steps");
    // An empty action clicks nothing, so the row checks what the steps alone set off.
    QTest::addColumn<QString>("action"); // a button to click, or "leave BOX"
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("fan in. wg.") << English << false
                                 << QStringList {"F1=10000", "FANPRESS=2", "FANEFF1=0.7", "PRESSURE1=2"} << "CALC1"
                                 << QStringList {"FANHP=4.50  HP", "F1=10,000.00", "FANEFF1=0.70", "FANPRESS=2.00"};
    QTest::newRow("pump PSI") << English << false
                              << QStringList {"GPM=100", "PUMPPRES=50", "PUMPEFF1=0.8", "PRESSURE2=1"} << "CALC2"
                              << QStringList {"PUMPHP=3.65  HP", "GPM=100.00"};
    QTest::newRow("two poles, leaving the box") << English << false << QStringList {"POLES=2"} << "leave POLES"
                                                << QStringList {"SPD=3,600.00  RPM", "POLES=2.00"};
    QTest::newRow("resistance, leaving the box")
        << English << false << QStringList {"RES2=5"} << "leave RES2" << QStringList {"O3=50.00  Volt(s)", "RES2=5.00"};
    QTest::newRow("German separators") << English << true << QStringList {"VOLTS=2.345"} << "leave VOLTS"
                                       << QStringList {"O1=234,50  Ohm(s)", "VOLTS=2.345,00"};
    QTest::newRow("metric fan Pa") << Metric << false
                                   << QStringList {"F1=100", "FANPRESS=500", "FANEFF1=0.7", "PRESSURE1=1"} << "CALC1"
                                   << QStringList {"FANHP=1.19  kW"};
    QTest::newRow("metric pump kPa") << Metric << false
                                     << QStringList {"GPM=1", "PUMPPRES=100", "PUMPEFF1=0.8", "PRESSURE2=2"} << "CALC2"
                                     << QStringList {"PUMPHP=2.08  kW"};
    // Changing only the metric pressure unit recalculates the fan result without any button or
    // focus change.
    QTest::newRow("metric unit list alone calculates")
        << Metric << false << QStringList {"PRESSURE1=2"} << "" << QStringList {"FANHP=875.46  kW"};
    QTest::newRow("metric torque from power") << Metric << false << QStringList {"HP1=7.5", "SPEED2=1450"} << "BitBtn3"
                                              << QStringList {"TRQ1CALC=49.39  Nm", "HP1=7.50"};
    QTest::newRow("metric acceleration torque") << Metric << false << QStringList {"FLT=100", "BDT=250", "LRT=200"}
                                                << "BitBtn5" << QStringList {"TRQCALC3=208.33  Nm"};
}

void TestFormulaWindows::typedInputs()
{
    QFETCH(UnitSystem, units);
    QFETCH(bool, german);
    QFETCH(QStringList, steps);
    QFETCH(QString, action);
    QFETCH(QStringList, shown);

    if (german)
        m_separators.emplace(NumberSeparators::german());
    Calculator calculator(units);
    calculator.apply(steps);
    // mid(6) removes the "leave " prefix, so "leave POLES" leaves the POLES box with a Tab focus
    // change.
    if (action.startsWith(u"leave "))
        calculator.leave(action.mid(6));
    else if (!action.isEmpty())
        QTest::mouseClick(calculator.button(action), Qt::LeftButton);

    for (const QString &expected : shown) {
        const QString name = expected.section(u'=', 0, 0);
        QWidget *widget = calculator.find<QWidget>(name);
        const QString text = qobject_cast<QLineEdit *>(widget) ? static_cast<QLineEdit *>(widget)->text()
                                                               : static_cast<QLabel *>(widget)->text();
        QCOMPARE(name + u'=' + text, expected);
    }
    // None of these inputs is out of range, so no beep and no message may occur.
    QCOMPARE(calculator.test.beep.count, 0);
    QVERIFY(calculator.test.messages.shown.isEmpty());
}

void TestFormulaWindows::allInputsZero_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    // For most rows the expected text is given; an empty one means the calculation leaves the
    // label as it was before the click.
    QTest::addColumn<QString>("expected"); // empty: the label keeps its text

    QTest::newRow("fan") << English << QStringList {"F1", "FANPRESS", "FANEFF1"} << "CALC1"
                         << "FANHP"
                         << "";
    QTest::newRow("pump") << English << QStringList {"GPM", "PUMPPRES", "GRAVITY1", "PUMPEFF1"} << "CALC2"
                          << "PUMPHP"
                          << "";
    QTest::newRow("rotating") << English << QStringList {"TRQ1", "SPEED1"} << "CALC3"
                              << "ROTHP"
                              << "0.00  HP";
    QTest::newRow("linear") << English << QStringList {"TRQ2", "VELO"} << "CALC4"
                            << "LINEARHP"
                            << "0.00  HP";
    QTest::newRow("torque from power") << English << QStringList {"HP1", "SPEED2"} << "BitBtn3"
                                       << "TRQ1CALC"
                                       << "Error!";
    QTest::newRow("torque from force") << English << QStringList {"FORCE1", "RAD"} << "BitBtn4"
                                       << "TRQCALC2"
                                       << "0.00  LbFt";
    QTest::newRow("acceleration torque") << English << QStringList {"FLT", "BDT", "LRT"} << "BitBtn5"
                                         << "TRQCALC3"
                                         << "0.00  LbFt";
    QTest::newRow("synchronous speed") << English << QStringList {"FREQ", "POLES"} << "BitBtn6"
                                       << "SPD"
                                       << "Error";
    QTest::newRow("slip, no warning") << English << QStringList {"SYNCSPEED", "FULLSPEED"} << "BitBtn7"
                                      << "SLIP"
                                      << "Error!";
    QTest::newRow("resistance") << English << QStringList {"VOLTS", "AMPS"} << "BitBtn8"
                                << "O1"
                                << "Error";
    QTest::newRow("current") << English << QStringList {"VOLTS2", "RES1"} << "BitBtn9"
                             << "O2"
                             << "Error";
    QTest::newRow("voltage") << English << QStringList {"AMPS2", "RES2"} << "BitBtn10"
                             << "O3"
                             << "0.00  Volt(s)";
    // The three-phase error text starts with a space, unlike the other error labels.
    QTest::newRow("three-phase") << English << QStringList {"VOLT5", "CURR5", "HP5", "PF5", "EFF5"} << "BitBtn12"
                                 << "ACC"
                                 << " Error";
    QTest::newRow("metric pump") << Metric << QStringList {"GPM", "PUMPPRES", "GRAVITY1", "PUMPEFF1"} << "CALC2"
                                 << "PUMPHP"
                                 << "";
    QTest::newRow("metric linear") << Metric << QStringList {"TRQ2", "VELO"} << "CALC4"
                                   << "LINEARHP"
                                   << "0.00  kW";
    QTest::newRow("metric torque from force") << Metric << QStringList {"FORCE1", "RAD"} << "BitBtn4"
                                              << "TRQCALC2"
                                              << "0.00  Nm";
    QTest::newRow("metric torque from power") << Metric << QStringList {"HP1", "SPEED2"} << "BitBtn3"
                                              << "TRQ1CALC"
                                              << "Error!";
    QTest::newRow("metric current") << Metric << QStringList {"VOLTS2", "RES1"} << "BitBtn9"
                                    << "O2"
                                    << "Error";
}

void TestFormulaWindows::allInputsZero()
{
    QFETCH(UnitSystem, units);
    QFETCH(QStringList, boxes);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, expected);

    Calculator calculator(units);
    // Saved before any change so that rows expecting no change can compare with it.
    const QString before = calculator.label(result)->text();
    // Set as text: a disabled three-phase box takes no keys, yet its value is read.
    for (const QString &name : boxes)
        calculator.box(name)->setText(QStringLiteral("0"));
    QTest::mouseClick(calculator.button(button), Qt::LeftButton);

    // When expected is empty the label must still show the text saved before the click.
    QCOMPARE(calculator.label(result)->text(), expected.isEmpty() ? before : expected);
    // Clicking the button also reformats each input box, so "0" comes back as "0.00".
    for (const QString &name : boxes)
        QCOMPARE(calculator.box(name)->text(), QStringLiteral("0.00"));
    // Zero inputs show their error in the label only, never as a message.
    QVERIFY(calculator.test.messages.shown.isEmpty());
}

void TestFormulaWindows::rangeChecks_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // The result names the label of the group that the box belongs to, with its text after leaving
    // the box recalculated it.
    QTest::addColumn<QString>("result"); // "LABEL=text" after the group's calculation

    // An efficiency below 0.1 is raised to 0.10 with one beep, and the fan power is then computed
    // from 0.10.
    QTest::newRow("fan efficiency below 0.1") << English << false << "FANEFF1"
                                              << "0.05"
                                              << "0.10" << 1 << "FANHP=15.15  HP";
    QTest::newRow("fan efficiency, German") << English << true << "FANEFF1"
                                            << "0,05"
                                            << "0,10" << 1 << "FANHP=15,15  HP";
    QTest::newRow("fan efficiency above 1") << English << false << "FANEFF1"
                                            << "1.5"
                                            << "1.00" << 1 << "FANHP=1.52  HP";
    QTest::newRow("fan efficiency in range") << English << false << "FANEFF1"
                                             << "0.5"
                                             << "0.50" << 0 << "FANHP=3.03  HP";
    QTest::newRow("pump efficiency") << English << false << "PUMPEFF1"
                                     << "0.01"
                                     << "0.10" << 1 << "PUMPHP=25.25  HP";
    QTest::newRow("power factor") << English << false << "PF5"
                                  << "2"
                                  << "1.00" << 1 << "ACC=110.16  A.";
    QTest::newRow("efficiency") << English << false << "EFF5"
                                << "0"
                                << "0.10" << 1 << "ACC=1,170.42  A.";
    // A speed of 0 in SPEED2 is replaced by 1.00 with a beep, so the torque is computed for speed
    // 1 instead of dividing by zero.
    QTest::newRow("speed 0") << English << false << "SPEED2"
                             << "0"
                             << "1.00" << 1 << "TRQ1CALC=525,200.00  LbFt";
    QTest::newRow("metric speed 0") << Metric << false << "SPEED2"
                                    << "0"
                                    << "1.00" << 1 << "TRQ1CALC=954,908.94  Nm";
    // SPEED1 has no such bound: 0 is kept, no beep sounds and the rotating power becomes 0.
    QTest::newRow("no rule for the other speed") << English << false << "SPEED1"
                                                 << "0"
                                                 << "0.00" << 0 << "ROTHP=0.00  HP";
    // Not a number: refused, the box shows the value the calculator keeps, and says why.
    QTest::newRow("fan efficiency with a point, German") << English << true << "FANEFF1"
                                                         << "0.5"
                                                         << "0,95" << 1 << "FANHP=1,59  HP";
    // "1,00" puts a grouping comma in the wrong place, so it is refused and the kept 1,000.00
    // returns.
    QTest::newRow("flow misgrouped") << English << false << "F1"
                                     << "1,00"
                                     << "1,000.00" << 1 << "FANHP=1.59  HP";
}

void TestFormulaWindows::rangeChecks()
{
    QFETCH(UnitSystem, units);
    QFETCH(bool, german);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(QString, result);

    if (german)
        m_separators.emplace(NumberSeparators::german());
    Calculator calculator(units);
    calculator.type(box, typed);
    // Nothing is checked while typing; the box holds the raw text until focus leaves it.
    QCOMPARE(calculator.box(box)->text(), typed);
    calculator.leave(box);
    // Leaving the box applies the check: a value out of range is clamped or a refused text
    // replaced, then reformatted with two decimals.
    QCOMPARE(calculator.box(box)->text(), shown);
    // Exactly one beep for each refused or clamped value, none for a value in range.
    QCOMPARE(calculator.test.beep.count, beeps);
    const QString label = result.section(u'=', 0, 0);
    QCOMPARE(label + u'=' + calculator.label(label)->text(), result);
}

void TestFormulaWindows::leavingForAPopupDoesNotCalculate()
{
    Calculator calculator(English);
    // 0.05 is out of range for the fan efficiency, so any check would change the text and beep.
    calculator.type(QStringLiteral("FANEFF1"), QStringLiteral("0.05"));
    // Focus lost to a popup or to another window is not treated as leaving the box: no check, no
    // recalculation and no beep.
    calculator.leave(QStringLiteral("FANEFF1"), Qt::PopupFocusReason);
    calculator.leave(QStringLiteral("FANEFF1"), Qt::ActiveWindowFocusReason);
    QCOMPARE(calculator.box(QStringLiteral("FANEFF1"))->text(), QStringLiteral("0.05"));
    QCOMPARE(calculator.label(QStringLiteral("FANHP"))->text(), QStringLiteral("1.59  HP"));
    QCOMPARE(calculator.test.beep.count, 0);
}

void TestFormulaWindows::enterAndTab()
{
    Calculator calculator(English);
    // The window must be active before focus can be set and moved by keys; otherwise the Tab below
    // would not take focus out of the box.
    calculator.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calculator.window.get()));
    QLineEdit *efficiency = calculator.box(QStringLiteral("FANEFF1"));
    efficiency->setFocus(Qt::MouseFocusReason);
    QVERIFY(efficiency->hasFocus());
    calculator.type(QStringLiteral("FANEFF1"), QStringLiteral("1.5"));
    // Enter is discarded: no button of the window is pressed.
    QTest::keyClick(efficiency, Qt::Key_Return);
    // Return leaves the raw text and the old result alone.
    QCOMPARE(efficiency->text(), QStringLiteral("1.5"));
    QCOMPARE(calculator.label(QStringLiteral("FANHP"))->text(), QStringLiteral("1.59  HP"));
    // Tab moves focus on, which counts as leaving the box: 1.5 is clamped to 1.00 with one beep
    // and the fan power is computed again.
    QTest::keyClick(efficiency, Qt::Key_Tab);

    QVERIFY(!efficiency->hasFocus());
    QCOMPARE(efficiency->text(), QStringLiteral("1.00"));
    QCOMPARE(calculator.test.beep.count, 1);
    QCOMPARE(calculator.label(QStringLiteral("FANHP"))->text(), QStringLiteral("1.52  HP"));
}

void TestFormulaWindows::slipWarning_data()
{
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QString>("synchronous");
    QTest::addColumn<QString>("fullLoad");
    // warned means a single warning message with an OK button is expected in the test context's
    // record of shown messages.
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("slip");

    // A full load speed above the synchronous speed gives "Error!" in the slip label and the
    // warning.
    QTest::newRow("full load above synchronous") << English << "1000"
                                                 << "1750" << true << "Error!";
    QTest::newRow("metric, full load above synchronous") << Metric << "1400"
                                                         << "1458" << true << "Error!";
    // Equal speeds are allowed and give 0.00 % slip without a warning.
    QTest::newRow("equal speeds") << English << "1750"
                                  << "1750" << false << "0.00 %";
    QTest::newRow("full load below synchronous") << Metric << "1000"
                                                 << "950" << false << "5.00 %";
}

void TestFormulaWindows::slipWarning()
{
    QFETCH(UnitSystem, units);
    QFETCH(QString, synchronous);
    QFETCH(QString, fullLoad);
    QFETCH(bool, warned);
    QFETCH(QString, slip);

    Calculator calculator(units);
    calculator.type(QStringLiteral("SYNCSPEED"), synchronous);
    calculator.type(QStringLiteral("FULLSPEED"), fullLoad);
    // Only FULLSPEED is left; leaving it runs the slip calculation with both typed values.
    calculator.leave(QStringLiteral("FULLSPEED"));

    QCOMPARE(calculator.label(QStringLiteral("SLIP"))->text(), slip);
    const auto &shown = calculator.test.messages.shown;
    QCOMPARE(shown.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        QCOMPARE(shown[0].buttons, MessageButtons::Ok);
        QCOMPARE(shown[0].text, QStringLiteral("Synchronous Speed must to be greater or equal to Full Load RPM!"));
    }
}

void TestFormulaWindows::threePhaseSelection_data()
{
    QTest::addColumn<int>("item");
    // One character per control, '+' enabled and '-' disabled, starting with the selection list,
    // which is always enabled, and then the five boxes in the order named.
    QTest::addColumn<QString>("enabled"); // VOLT5, CURR5, HP5, PF5, EFF5
    QTest::addColumn<QString>("calculated");

    // Solving for amperes disables the current box; the other rows likewise disable whichever box
    // they solve for, and kW and Volt-Amperes also disable the efficiency and power factor boxes.
    QTest::newRow("Amperes") << 0 << "++-+++"
                             << "137.70  A.";
    QTest::newRow("Efficiency") << 1 << "+++++-"
                                << "0.78";
    QTest::newRow("Power Factor") << 2 << "++++-+"
                                  << "0.73";
    QTest::newRow("Horse Power") << 3 << "+++-++"
                                 << "108.93  HP";
    QTest::newRow("kW") << 4 << "+++-+-"
                        << "95.61  kW";
    QTest::newRow("Volt-Amperes") << 5 << "+++---"
                                  << "119.51  KVA";
}

void TestFormulaWindows::threePhaseSelection()
{
    QFETCH(int, item);
    QFETCH(QString, enabled);
    QFETCH(QString, calculated);

    Calculator calculator(English);
    // Start from another selection, so that each row changes it.
    calculator.list(QStringLiteral("SELAC"))->setCurrentIndex(item == 5 ? 0 : 5);
    calculator.list(QStringLiteral("SELAC"))->setCurrentIndex(item);

    // Starts with '+' for SELAC so the string lines up with the six characters of the data column.
    QString shown = QStringLiteral("+"); // the selection list itself
    for (const char *name : {"VOLT5", "CURR5", "HP5", "PF5", "EFF5"})
        shown += calculator.box(QLatin1StringView(name))->isEnabled() ? u'+' : u'-';
    QCOMPARE(shown, enabled);
    // Selecting does not calculate.
    QCOMPARE(calculator.label(QStringLiteral("ACC"))->text(), QStringLiteral("137.70  A."));

    // Only the button computes the selected quantity from the enabled boxes.
    QTest::mouseClick(calculator.button(QStringLiteral("BitBtn12")), Qt::LeftButton);
    QCOMPARE(calculator.label(QStringLiteral("ACC"))->text(), calculated);

    // Leaving the always enabled voltage box calculates with the selection too.
    calculator.type(QStringLiteral("VOLT5"), QStringLiteral("460"));
    calculator.leave(QStringLiteral("VOLT5"));
    QCOMPARE(calculator.label(QStringLiteral("ACC"))->text(), calculated);
}

void TestFormulaWindows::pages()
{
    Calculator calculator(Metric);
    QTabWidget *book = calculator.book();
    QPushButton *next = calculator.button(QStringLiteral("NextButton"));
    QPushButton *back = calculator.button(QStringLiteral("GoBack_button"));
    // Five pages, indexes 0 to 4.
    QCOMPARE(book->count(), 5);

    // Back on the first page does nothing.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(book->currentIndex(), 0);
    // Five clicks on Next from page 0: the first four reach pages 1 to 4 and the fifth stays on 4
    // through std::min(page, 4). Both buttons stay visible even at either end.
    for (int page = 1; page <= 5; ++page) {
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(book->currentIndex(), std::min(page, 4));
        QVERIFY(next->isVisible() && back->isVisible());
    }
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(book->currentIndex(), 3);
    QCOMPARE(book->tabText(4), QStringLiteral("Power AC"));
    // The last page holds the three-phase selection list.
    QVERIFY(book->widget(4)->findChild<QComboBox *>(QStringLiteral("SELAC")));
}

void TestFormulaWindows::opensModallyOnFirstPage()
{
    Calculator calculator(English);
    // Closed first, then moved to page 3 with a stale result, so the modal opening has to reset
    // both.
    calculator.window->close();
    calculator.book()->setCurrentIndex(3);
    calculator.label(QStringLiteral("O1"))->setText(QStringLiteral("stale"));

    int pageShown = -1;
    bool modal = false;
    QString resistance;
    // The zero-delay timer fires inside the event loop run by execOnFirstPage, so it sees the
    // window as opened; clicking Close there ends that loop and lets the call return.
    QTimer::singleShot(0, calculator.window.get(), [&] {
        pageShown = calculator.book()->currentIndex();
        modal = calculator.window->isModal();
        resistance = calculator.label(QStringLiteral("O1"))->text();
        calculator.button(QStringLiteral("close_button"))->click();
    });
    calculator.window->execOnFirstPage();

    // The modal opening always starts on the first page, whatever page was current before.
    QCOMPARE(pageShown, 0);
    QVERIFY(modal);
    QCOMPARE(resistance, QStringLiteral("2.40  Ohm(s)")); // each opening calculates again
    QVERIFY(!calculator.window->isVisible());
}

void TestFormulaWindows::storedValuesShownAgain()
{
    Calculator calculator(English);
    calculator.type(QStringLiteral("F1"), QStringLiteral("2000"));
    calculator.leave(QStringLiteral("F1"));
    calculator.list(QStringLiteral("PRESSURE1"))->setCurrentIndex(1);
    calculator.list(QStringLiteral("PRESSURE2"))->setCurrentIndex(1);
    calculator.type(QStringLiteral("AMPS"), QStringLiteral("4.8"));
    calculator.leave(QStringLiteral("AMPS"));
    // Close hides the window; the test's inputs must already hold the flow typed and left above.
    QTest::mouseClick(calculator.button(QStringLiteral("close_button")), Qt::LeftButton);
    QVERIFY(!calculator.window->isVisible());
    QCOMPARE(calculator.inputs[FormulaInput::F1], 2000.0);

    // A new window over the same stored values.
    calculator.open();
    // The new window shows the stored values and list selections, and its first calculation uses
    // them, which gives the changed fan power and resistance.
    QCOMPARE(calculator.box(QStringLiteral("F1"))->text(), QStringLiteral("2,000.00"));
    QCOMPARE(calculator.box(QStringLiteral("AMPS"))->text(), QStringLiteral("4.80"));
    QCOMPARE(calculator.list(QStringLiteral("PRESSURE1"))->currentIndex(), 1);
    QCOMPARE(calculator.list(QStringLiteral("PRESSURE2"))->currentIndex(), 1);
    QCOMPARE(calculator.label(QStringLiteral("FANHP"))->text(), QStringLiteral("459.66  HP"));
    QCOMPARE(calculator.label(QStringLiteral("O1"))->text(), QStringLiteral("5.00  Ohm(s)"));

    // The metric calculator keeps its own.
    Calculator metric(Metric);
    QCOMPARE(metric.box(QStringLiteral("F1"))->text(), QStringLiteral("1,000.00"));
    QCOMPARE(metric.list(QStringLiteral("PRESSURE1"))->currentIndex(), 0);
}

void TestFormulaWindows::keys_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("shown");
    // beeps counts only the keys a full box refuses; letters, signs and blanks are dropped without
    // a beep.
    QTest::addColumn<int>("beeps"); // for the keys the full box refuses; other keys go silently

    QTest::newRow("digits") << false << "F1"
                            << "1234" << 0 << "1234" << 0;
    // From "1a-2 B3+e" only the digits 1, 2 and 3 remain.
    QTest::newRow("letters, minus and blank discarded") << false << "F1"
                                                        << "1a-2 B3+e" << 0 << "123" << 0;
    QTest::newRow("separators") << false << "F1"
                                << "1,2.5" << 0 << "1,2.5" << 0;
    QTest::newRow("German separators") << true << "F1"
                                       << "1.2,5" << 0 << "1.2,5" << 0;
    // Six digits fit; the seventh, 7, is refused with one beep.
    QTest::newRow("six characters") << false << "F1"
                                    << "1234567" << 0 << "123456" << 1;
    // Grouping commas do not count: 123,456, holds six digits, so the trailing comma is still
    // accepted and the 7 is refused.
    QTest::newRow("thousands separators not counted") << false << "F1"
                                                      << "123,456,7" << 0 << "123,456," << 1;
    QTest::newRow("thousands separators not counted, German") << true << "F1"
                                                              << "123.456" << 0 << "123.456" << 0;
    // The seventh digit beeps before the two backspaces cut 123456 down to 1234.
    QTest::newRow("backspace") << false << "F1"
                               << "1234567" << 2 << "1234" << 1;
    // POLES takes two characters, FREQ, PF5 and EFF5 four each; in "0.855" the point counts, so
    // the last 5 is refused.
    QTest::newRow("two for the poles") << false << "POLES"
                                       << "123" << 0 << "12" << 1;
    QTest::newRow("four for the frequency") << false << "FREQ"
                                            << "12345" << 0 << "1234" << 1;
    QTest::newRow("four for the power factor") << false << "PF5"
                                               << "0.855" << 0 << "0.85" << 1;
    QTest::newRow("four for the efficiency") << false << "EFF5"
                                             << "0.855" << 0 << "0.85" << 1;
}

void TestFormulaWindows::keys()
{
    QFETCH(bool, german);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, shown);
    QFETCH(int, beeps);

    if (german)
        m_separators.emplace(NumberSeparators::german());
    Calculator calculator(English);
    calculator.type(box, typed);
    // Backspaces are sent after typing, so refused keys have already beeped.
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(calculator.box(box), Qt::Key_Backspace);
    QCOMPARE(calculator.box(box)->text(), shown);
    QCOMPARE(calculator.test.beep.count, beeps);
}

void TestFormulaWindows::programTextIsNotCut()
{
    Calculator calculator(English);
    QLineEdit *flow = calculator.box(QStringLiteral("F1"));
    // The program's own text is longer than six characters; the limit applies only to keys typed
    // into the box.
    QCOMPARE(flow->text(), QStringLiteral("1,000.00")); // longer than the six that can be typed
    // Moves the cursor to the end without selecting, so the 5 would be appended rather than
    // replace the text.
    flow->end(false);
    QTest::keyClicks(flow, QStringLiteral("5"));
    // The 5 is refused because the box is already past the limit.
    QCOMPARE(flow->text(), QStringLiteral("1,000.00"));

    calculator.type(QStringLiteral("F1"), QStringLiteral("999999"));
    calculator.leave(QStringLiteral("F1"));
    // Six typed digits are reformatted on leaving, and the grouped result may exceed the typed
    // limit.
    QCOMPARE(flow->text(), QStringLiteral("999,999.00"));
}

void TestFormulaWindows::pastedText_data()
{
    QTest::addColumn<QString>("clipboard");
    // pasted is the box text right after pasting, before leaving; shown is the text after leaving
    // and its check.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("result");

    QTest::newRow("letters only: nothing pasted") << "abc"
                                                  << "1,000.00"
                                                  << "1,000.00"
                                                  << "1.59  HP";
    QTest::newRow("number after letters") << "abc 25"
                                          << "25"
                                          << "25.00"
                                          << "0.04  HP";
    // The minus and the letter e are dropped like typed keys, so "-1e300" pastes as 1300.
    QTest::newRow("sign and exponent dropped") << "-1e300"
                                               << "1300"
                                               << "1,300.00"
                                               << "2.07  HP";
    // Only the first six digits are kept.
    QTest::newRow("too long") << "12345678"
                              << "123456"
                              << "123,456.00"
                              << "196.90  HP";
    // Not a number: refused, the calculator keeps its value.
    QTest::newRow("two decimal points") << "1.2.3"
                                        << "1.2.3"
                                        << "1,000.00"
                                        << "1.59  HP";
    // Grouping commas are not counted, so all six digits are pasted and accepted.
    QTest::newRow("grouped six digits") << "123,456"
                                        << "123,456"
                                        << "123,456.00"
                                        << "196.90  HP";
}

void TestFormulaWindows::pastedText()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, result);

    QClipboard *board = QGuiApplication::clipboard();
    board->setText(clipboard);
    // Some platforms, such as ones without a clipboard service, do not give the text back; the row
    // is skipped there rather than failed.
    if (board->text() != clipboard)
        QSKIP("this platform has no clipboard");
    Calculator calculator(English);
    QLineEdit *flow = calculator.box(QStringLiteral("F1"));
    // The whole text is selected so the paste replaces it.
    flow->selectAll();
    QTest::keySequence(flow, QKeySequence::Paste);
    QCOMPARE(flow->text(), pasted);

    // Through the context menu's entry as well.
    flow->undo();
    flow->selectAll();
    bool pastedFromMenu = false;
    // The context menu runs its own event loop, so this zero-delay timer fires while the menu is
    // open. It triggers each entry whose text begins with "&Paste" and then closes the menu.
    QTimer::singleShot(0, flow, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // No popup means no menu opened; pastedFromMenu then stays false and the QVERIFY below
        // fails.
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QLatin1StringView("&Paste"))) {
                action->trigger();
                pastedFromMenu = true;
            }
        }
        menu->close();
    });
    // A mouse context menu event at a point inside the box, with the matching global position.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), flow->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(flow, &menuEvent);
    QVERIFY(pastedFromMenu);
    QCOMPARE(flow->text(), pasted);

    // The check and the recalculation happen only on leaving, as with typed text.
    calculator.leave(QStringLiteral("F1"));
    QCOMPARE(flow->text(), shown);
    QCOMPARE(calculator.label(QStringLiteral("FANHP"))->text(), result);
}

void TestFormulaWindows::hugeValues_data()
{
    // Texts are set directly, bypassing the six-character key limit, so values of any length reach
    // the calculation.
    QTest::addColumn<QStringList>("texts"); // "BOX=text", set as text
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected"); // empty: the label keeps its text

    // 1e999 lies beyond the range of a double, and the rotating power shows "Error".
    QTest::newRow("torque beyond a double") << QStringList {"TRQ1=1e999", "SPEED1=2"} << "CALC3"
                                            << "ROTHP"
                                            << "Error";
    // Each of these lies within a double, yet the torque shows "Error".
    QTest::newRow("torque beyond single precision") << QStringList {"RAD=1e20", "FORCE1=1e20"} << "BitBtn4"
                                                    << "TRQCALC2"
                                                    << "Error";
    // The fan values fit in a double, but the fan label keeps its earlier text.
    QTest::newRow("fan beyond a double") << QStringList {"F1=1e300", "FANPRESS=1e300"} << "CALC1"
                                         << "FANHP"
                                         << "";
    QTest::newRow("three-phase power") << QStringList {"HP5=1e300"} << "BitBtn12"
                                       << "ACC"
                                       << " Error";
}

void TestFormulaWindows::hugeValues()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, expected);

    Calculator calculator(English);
    const QString before = calculator.label(result)->text();
    for (const QString &text : texts)
        calculator.box(text.section(u'=', 0, 0))->setText(text.section(u'=', 1));
    QTest::mouseClick(calculator.button(button), Qt::LeftButton);

    QCOMPARE(calculator.label(result)->text(), expected.isEmpty() ? before : expected);
    // No box or label may show an infinity or NaN text after the calculation.
    verifyNoInfinityShown(calculator);
    // The boxes show the values they hold, digit for digit.
    const QString first = texts.first().section(u'=', 0, 0);
    // The first box named in the row must show its value written out in full digits with two
    // decimals rather than in exponent form, hence the length check.
    QVERIFY(calculator.box(first)->text().endsWith(QLatin1StringView(".00")));
    QVERIFY(calculator.box(first)->text().size() > 20);
}

void TestFormulaWindows::help()
{
    Calculator calculator(Metric);
    // The spy records every emission of helpRequested with its arguments.
    QSignalSpy requested(calculator.window.get(), &FormulaWindow::helpRequested);
    QTest::mouseClick(calculator.button(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QCOMPARE(requested.size(), 1);
    // The single emission carries the help topic "FORMULAS" as its first argument.
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("FORMULAS"));
    // Asking for help leaves the calculator window open.
    QVERIFY(calculator.window->isVisible());
}

// Creates the application object the widgets need, runs every test slot, and returns the failure
// count as the exit status.
QTEST_MAIN(TestFormulaWindows)
#include "tst_formula_windows.moc"
