// The setup window and the company logo window, driven through their controls: what is shown and
// hidden, typing and leaving a curve box, "&Ok", "&Cancel", Escape and "&Reset", the pages, the
// units locked while a project is open, and choosing a logo file.

#include "core/numbers/number_format.h"
#include "support/window_fixture.h"
#include "ui/setup/logo_window.h"
#include "ui/setup/setup_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QTranslator>

using namespace wattmark;
using namespace wattmark::testing;

// Registers the types with Qt's metatype system, so QTest::addColumn and QFETCH can carry
// separators and focus reasons in the data rows.
Q_DECLARE_METATYPE(wattmark::NumberSeparators)
Q_DECLARE_METATYPE(Qt::FocusReason)

namespace {

// A program run up to the setup window: parameters registered, the setup loaded at start-up.
struct Fixture : WindowFixture<SetupWindow>
{
    // The window is opened but not shown. Each test calls show itself, so a test can change the
    // context first and the window shows those values.
    Fixture() { openWindow(); }
};

} // namespace

// Each slot makes its own Fixture, and through it its own TestContext, so beeps, messages, stored
// settings and setup values start fresh in every test.
class TestSetupWindow : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void germanTexts();
    void numberBoxKeys_data();
    void numberBoxKeys();
    void leavingACurveBox_data();
    void leavingACurveBox();
    void okSavesTheSetup();
    void energyValueBoxes();
    void sensitivityBoxes();
    void sensitivityReportOption();
    void cancelKeepsTheSetupButFillsTheParameterTable();
    void escapeClosesWithoutSaving();
    void resetThenOk();
    void pages();
    void unitsAndCurrencyWhileAProjectIsOpen_data();
    void unitsAndCurrencyWhileAProjectIsOpen();
    void userDefinedCurrency();
    void typingLimitsHoldForTypingOnly_data();
    void typingLimitsHoldForTypingOnly();
    void tabGoesDownACurve();
    void logo_data();
    void logo();
    void logoWindowOnAMissingFile();
};

// Rows give an object name, its caption and whether it is hidden once shown. The caption is
// checked only for buttons, so the empty captions of other controls are never compared. Captions
// must match character for character, including the double space in L7.
void TestSetupWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("L1") << "L1"
                        << "Show Customer Information on final report" << false;
    QTest::newRow("L2") << "L2"
                        << "Show Title" << false;
    QTest::newRow("SensitivityReport")
        << "SensitivityReport"
        << "Sensitivity: a third page on the final report with the savings' tornado and ranges" << false;
    QTest::newRow("L3") << "L3"
                        << "Use custom logo" << false;
    QTest::newRow("L4") << "L4"
                        << "Round of prices on final quote (price = $100, instead of $100.41)" << true;
    QTest::newRow("L5") << "L5"
                        << "Automatic Quote Follow Up Check during start-up" << true;
    QTest::newRow("L6") << "L6"
                        << "Welcome message" << false;
    QTest::newRow("L7") << "L7"
                        << "Use  paper with pre-printed letterhead" << true;
    QTest::newRow("OutlookActive") << "OutlookActive"
                                   << "Microsoft Outlook Installed, use Outlook to e-mail energy estimations" << true;
    QTest::newRow("KW") << "KW"
                        << "kW" << false;
    QTest::newRow("HP") << "HP"
                        << "HP" << false;
    QTest::newRow("CUR001") << "CUR001"
                            << "€, Euro" << false;
    QTest::newRow("CUR004") << "CUR004"
                            << "User defined currency" << false;
    QTest::newRow("CURRCUSTOM") << "CURRCUSTOM"
                                << "" << false;
    QTest::newRow("NOTE3") << "NOTE3"
                           << "" << true;
    QTest::newRow("VFDE100") << "VFDE100"
                             << "" << false;
    QTest::newRow("VFDE90") << "VFDE90"
                            << "" << true;
    QTest::newRow("VFDE10") << "VFDE10"
                            << "" << true;
    QTest::newRow("DE10") << "DE10"
                          << "" << false;
    QTest::newRow("VAE50") << "VAE50"
                           << "" << false;
    QTest::newRow("IVE100") << "IVE100"
                            << "" << false;
    QTest::newRow("reset") << "BitBtn20"
                           << "&Reset" << false;
    QTest::newRow("DAMPERSELECT") << "DAMPERSELECT"
                                  << "Selected" << true;
    QTest::newRow("VALVESELECT") << "VALVESELECT"
                                 << "Selected" << true;
    QTest::newRow("CUST2SELECT") << "CUST2SELECT"
                                 << "Selected" << false;
    QTest::newRow("CustomTitle1") << "CustomTitle1"
                                  << "" << false;
    QTest::newRow("C2E10") << "C2E10"
                           << "" << false;
    QTest::newRow("CST01") << "CST01"
                           << "" << true;
    QTest::newRow("CompanyInfo") << "CompanyInfo"
                                 << "" << false;
    QTest::newRow("PRBY") << "PRBY"
                          << "" << false;
    QTest::newRow("LOGOFILEN") << "LOGOFILEN"
                               << "" << false;
    QTest::newRow("VIEWLOGO") << "VIEWLOGO"
                              << "&View/Select Company Logo" << false;
    QTest::newRow("Closing_Line2") << "Closing_Line2"
                                   << "" << true;
    QTest::newRow("Ok") << "SelectBtn"
                        << "&Ok" << false;
    QTest::newRow("Cancel") << "cancel_button"
                            << "&Cancel" << false;
}

void TestSetupWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, hidden);

    Fixture fixture;
    fixture.window->show();
    // control(name) returns the widget found by object name, whatever its type.
    QWidget *control = fixture.control(name);
    QCOMPARE(control->isHidden(), hidden);
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    // A line edit whose name ends in E plus digits counts as a curve box, such as DE10 or C2E10,
    // and must carry a positive Tag property. The drive's VFDE boxes match the pattern too, and
    // they alone are exempt.
    if (auto *edit = qobject_cast<QLineEdit *>(control); edit && name.contains(QRegularExpression("E\\d+$")))
        QVERIFY2(edit->property("Tag").toInt() > 0 || name.startsWith(u"VFDE"), "curve box without its tag");
}

// The translator is installed only while the window is built and shown, then removed. Every text
// checked afterwards must therefore have been set during construction or showing.
void TestSetupWindow::germanTexts()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCoreApplication::installTranslator(&german);
    Fixture fixture;
    fixture.window->show();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Programmeinstellungen"));
    QCOMPARE(fixture.control<QTabWidget>("PageControl1")->tabText(1), QStringLiteral("Wirkungsgrade"));
    QCOMPARE(fixture.control<QAbstractButton>("SelectBtn")->text(), QStringLiteral("&OK"));
    // Only the German start is checked, so the rest of the caption may change freely.
    QVERIFY(fixture.control<QAbstractButton>("SensitivityReport")->text().startsWith(u"Sensitivität: "));
    // The defaults of the custom titles follow the language.
    QCOMPARE(fixture.edit("CustomTitle1")->text(), QStringLiteral("Benutzerregelung 1"));
    // The sub-unit is read from the setup, not from a widget, so loading the setup under the
    // translator also follows the language.
    QCOMPARE(fixture.test.context.setup.currencySubUnit, QStringLiteral("Cent"));
    // The current paper is shown in German as "Letter (US)", while the first item offered is A4.
    QCOMPARE(fixture.control<QComboBox>("PAPERSIZE")->currentText(), QStringLiteral("Letter (US)"));
    QCOMPARE(fixture.control<QComboBox>("PAPERSIZE")->itemText(0), QStringLiteral("A4"));
    // The label is found by its buddy, not by name. If several labels share that buddy, the last
    // one found is kept.
    QLabel *paperLabel = nullptr;
    for (QLabel *label : fixture.window->findChildren<QLabel *>())
        if (label->buddy() == fixture.control<QComboBox>("PAPERSIZE"))
            paperLabel = label;
    QVERIFY(paperLabel);
    QCOMPARE(paperLabel->text(), QStringLiteral("Papierformat:"));
}

// Rows give a box, separators, what is typed key by key, and what must be shown. For example,
// "-0.5x e" in DE50 keeps only "0.5": the minus, the letters and the space are dropped. ESCALATION
// keeps its minus ("-2x,5" shows "-2,5"), while CO2FACTOR and LIFEYEARS drop theirs.
void TestSetupWindow::numberBoxKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letters and signs dropped") << "DE50" << NumberSeparators::english() << "-0.5x e"
                                               << "0.5";
    QTest::newRow("english separators") << "DE50" << NumberSeparators::english() << "1,000.25"
                                        << "1,000.25";
    QTest::newRow("german separators") << "DE50" << NumberSeparators::german() << "0,85"
                                       << "0,85";
    QTest::newRow("german thousands") << "DE50" << NumberSeparators::german() << "1.000,5;"
                                      << "1.000,5";
    QTest::newRow("falling energy price") << "ESCALATION" << NumberSeparators::german() << "-2x,5"
                                          << "-2,5";
    QTest::newRow("no negative emission factor") << "CO2FACTOR" << NumberSeparators::german() << "-0,4e"
                                                 << "0,4";
    QTest::newRow("no negative service life") << "LIFEYEARS" << NumberSeparators::english() << "-12a"
                                              << "12";
}

// The separators are scoped before the fixture is built, so the window is made with them. After
// the typing, Backspace must remove exactly one character: "1,000.25" becomes "1,000.2", and
// "0,85" becomes "0,8".
void TestSetupWindow::numberBoxKeys()
{
    QFETCH(QString, box);
    QFETCH(NumberSeparators, separators);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    ScopedNumberSeparators scoped(separators);
    Fixture fixture;
    fixture.window->show();
    QLineEdit *edit = fixture.edit(box);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), shown.chopped(1));
}

// Values come back with three decimals and are clamped to the range 0 to 1 with one beep. For
// example, 1.5 in DE100 shows "1.000" and -0.2 shows "0.000". Focus moving to another window is
// not a leave: the text stays as typed, with no beep and no change to the project.
void TestSetupWindow::leavingACurveBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("modifies"); // the project counts as changed

    QTest::newRow("above the maximum") << "DE100"
                                       << "1.5" << Qt::TabFocusReason << "1.000" << 1 << true;
    QTest::newRow("below the minimum") << "C1E30"
                                       << "-0.2" << Qt::MouseFocusReason << "0.000" << 1 << true;
    QTest::newRow("in range, three decimals") << "IVE60"
                                              << "0.85" << Qt::TabFocusReason << "0.850" << 0 << true;
    QTest::newRow("zero is allowed") << "VAE10"
                                     << "0" << Qt::TabFocusReason << "0.000" << 0 << true;
    QTest::newRow("unchanged value") << "VFDE100"
                                     << "0.970" << Qt::TabFocusReason << "0.970" << 0 << true;
    QTest::newRow("empty stays empty") << "DE20"
                                       << "" << Qt::TabFocusReason << "" << 0 << false;
    QTest::newRow("switching windows is not leaving") << "DE100"
                                                      << "1.5" << Qt::ActiveWindowFocusReason << "1.5" << 0 << false;
    // Refused: the box shows the curve's value again (the box was never entered in this test), and
    // nothing of the project changes.
    QTest::newRow("thousands separator out of place") << "DE90"
                                                      << "0,5" << Qt::TabFocusReason << "0.768" << 1 << false;
}

// The text is set directly, not typed, so the key filtering is bypassed and only the check made on
// leaving applies.
void TestSetupWindow::leavingACurveBox()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(bool, modifies);

    Fixture fixture;
    fixture.window->show();
    QLineEdit *edit = fixture.edit(box);
    edit->setText(text);
    // leaveBox moves focus away for the row's reason, which decides whether the box counts as
    // left.
    leaveBox(edit, reason);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(fixture.test.beep.count, beeps);
    // Leaving a box that holds a number counts as a change to the project, whatever the number.
    QCOMPARE(fixture.test.context.state.projectModified, modifies);
    // Neither clamping nor refusal opens a message box; the beep is the only signal.
    QVERIFY(fixture.test.messages.shown.isEmpty());
}

// German separators are in effect, but the stored values use a dot and three decimals: "0,5" in
// DE50 is stored as "0.500". HP gives PS "0", line breaks in PRBY are stored as CR LF, and the
// paper is stored as "a4".
void TestSetupWindow::okSavesTheSetup()
{
    ScopedNumberSeparators german(NumberSeparators::german());
    Fixture fixture;
    fixture.window->show();
    fixture.edit("DE50")->setText(QStringLiteral("0,5"));
    // The box is left before Ok so its value is checked and converted first.
    leaveBox(fixture.edit("DE50"));
    fixture.control<QCheckBox>("CUST1SELECT")->setChecked(true);
    fixture.edit("CustomTitle1")->setText(QStringLiteral("Bypass"));
    fixture.control<QRadioButton>("HP")->setChecked(true);
    fixture.control<QCheckBox>("L1")->setChecked(false);
    fixture.control<QPlainTextEdit>("PRBY")->setPlainText(QStringLiteral("A. Engineer\nSales"));
    fixture.edit("LOGOFILEN")->setText(QStringLiteral("/srv/logo.png"));
    auto *paper = fixture.control<QComboBox>("PAPERSIZE");
    // The report layout page shows the paper in effect (the tests' locale: Letter) and offers A4.
    QCOMPARE(paper->currentText(), QStringLiteral("Letter"));
    QCOMPARE(paper->parentWidget(),
             fixture.control<QTabWidget>("PageControl1")->widget(setupPageIndex(SetupPage::ReportLayout)));
    paper->setCurrentIndex(paper->findText(QStringLiteral("A4")));
    // Ok stores the setup and closes the window.
    fixture.click(QStringLiteral("SelectBtn"));

    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(fixture.stored("EFF", "DE50"), QStringLiteral("0.500"));
    QCOMPARE(fixture.stored("EFF", "CUSTOM1"), QStringLiteral("1"));
    QCOMPARE(fixture.stored("EFF", "CUSTOM1TITLE"), QStringLiteral("Bypass"));
    QCOMPARE(fixture.stored("PROGRAM", "PS"), QStringLiteral("0"));
    QCOMPARE(fixture.stored("PROGRAM", "L1"), QStringLiteral("0"));
    QCOMPARE(fixture.stored("USER", "PREP"), QStringLiteral("A. Engineer\r\nSales"));
    QCOMPARE(fixture.stored("CUSTOMREP", "LOGOFN"), QStringLiteral("/srv/logo.png"));

    const AppContext &context = fixture.test.context;
    // Boxes map to curve indexes as (100 - percent) / 10, so DE50 is index 5. The same rule makes
    // VAE30 index 7 and IVE10 index 9 in the later tests.
    QCOMPARE(context.setup.curve(Curve::Damper, 5), 0.5);
    QVERIFY(context.setup.customSelected[0]);
    QCOMPARE(context.setup.customTitles[0], QStringLiteral("Bypass"));
    QVERIFY(!context.setup.powerInKw);
    QVERIFY(!context.setup.option(ShowCustomerInformation));
    QCOMPARE(context.setup.logoFileName, QStringLiteral("/srv/logo.png"));
    QCOMPARE(fixture.stored("CUSTOMREP", "PAPER"), QStringLiteral("a4"));
    QCOMPARE(context.setup.paperSize, PaperSize::A4);
    // Leaving the window moved the boxes and the custom selections into the parameter table.
    QCOMPARE(context.parameters.working.value(curveTag(Curve::Damper, 5)), 0.5f);
    QCOMPARE(context.parameters.working.value(CustomSelectionTags[0]), 1.0f);
    // With the first custom method selected, CST01 moves from index 0 to index 1.
    QCOMPARE(fixture.control<QComboBox>("CST01")->currentIndex(), 1);
}

// The clamping limits are shown by the examples: 2,5 in CO2FACTOR becomes "2,000", and -15 in
// ESCALATION becomes "-10,0" with one decimal. With German separators, "1.5" is not a number in
// LIFEYEARS, so it is refused.
void TestSetupWindow::energyValueBoxes()
{
    ScopedNumberSeparators german(NumberSeparators::german());
    Fixture fixture;
    fixture.window->show();
    // The boxes show the setup in effect.
    QCOMPARE(fixture.edit("CO2FACTOR")->text(), QStringLiteral("0,363"));
    QCOMPARE(fixture.edit("LIFEYEARS")->text(), QStringLiteral("10"));

    // Leaving a box clamps it to its range with a beep, as the curve boxes do.
    fixture.edit("CO2FACTOR")->setText(QStringLiteral("2,5"));
    leaveBox(fixture.edit("CO2FACTOR"));
    QCOMPARE(fixture.edit("CO2FACTOR")->text(), QStringLiteral("2,000"));
    QCOMPARE(fixture.test.beep.count, 1);
    // The escalation may be negative: its box takes the minus sign.
    fixture.edit("ESCALATION")->clear();
    QTest::keyClicks(fixture.edit("ESCALATION"), QStringLiteral("-15"));
    QCOMPARE(fixture.edit("ESCALATION")->text(), QStringLiteral("-15"));
    leaveBox(fixture.edit("ESCALATION"));
    QCOMPARE(fixture.edit("ESCALATION")->text(), QStringLiteral("-10,0"));
    QCOMPARE(fixture.test.beep.count, 2);
    // A text that is not a number is refused: the box shows again its value from when the user
    // entered it, with a beep and the reason as its tooltip.
    const QString yearsHint = fixture.edit("LIFEYEARS")->toolTip();
    // Entering the box records the value it returns to when a text is refused, here "10".
    enterBox(fixture.edit("LIFEYEARS"));
    fixture.edit("LIFEYEARS")->setText(QStringLiteral("1.5"));
    leaveBox(fixture.edit("LIFEYEARS"));
    QCOMPARE(fixture.edit("LIFEYEARS")->text(), QStringLiteral("10"));
    QCOMPARE(fixture.test.beep.count, 3);
    QVERIFY(fixture.edit("LIFEYEARS")->toolTip().startsWith(QStringLiteral("\"1.5\" is not a number")));
    fixture.edit("LIFEYEARS")->setText(QStringLiteral("15"));
    leaveBox(fixture.edit("LIFEYEARS"));
    // The beep count stays at 3, so 15 was accepted, and the original tooltip is back.
    QCOMPARE(fixture.test.beep.count, 3);
    QCOMPARE(fixture.edit("LIFEYEARS")->toolTip(), yearsHint);
    // CO2FACTOR is set but never left. Ok still reads and checks it, storing "0.420".
    fixture.edit("CO2FACTOR")->setText(QStringLiteral("0,42"));
    fixture.edit("CO2SOURCE")->setText(QStringLiteral("Liefervertrag 2025"));
    fixture.click(QStringLiteral("SelectBtn")); // Ok takes the boxes as they are, checked the same way

    // The saved values hold the result of the clamping, not what was typed: -10.0 for the
    // escalation.
    const EnergyValueSettings &saved = fixture.test.context.setup.energyValue;
    QCOMPARE(saved.emissionFactor, 0.42);
    QCOMPARE(saved.emissionSource, QStringLiteral("Liefervertrag 2025"));
    QCOMPARE(saved.years, 15);
    QCOMPARE(saved.escalationPercent, -10.0);
    QCOMPARE(fixture.stored("VALUE", "CO2FACTOR"), QStringLiteral("0.420"));
    QCOMPARE(fixture.stored("VALUE", "ESCALATION"), QStringLiteral("-10.0"));
    QCOMPARE(fixture.stored("VALUE", "CO2SOURCE"), QStringLiteral("Liefervertrag 2025"));
    // Not a project value: the project does not count as changed.
    QVERIFY(!fixture.test.context.state.projectModified);
}

// The static head span is set in the setup before show, so its box shows "12,5" with a German
// comma. The duty cycle span is a whole number.
void TestSetupWindow::sensitivityBoxes()
{
    ScopedNumberSeparators german(NumberSeparators::german());
    Fixture fixture;
    fixture.test.context.setup.sensitivityRanges.span(SensitivityInput::StaticHead) = 12.5;
    fixture.window->show();
    // The boxes show the spans in effect, in the user's separators.
    QCOMPARE(fixture.edit("SENSPRICE")->text(), QStringLiteral("20,0"));
    QCOMPARE(fixture.edit("SENSDUTY")->text(), QStringLiteral("1"));
    QCOMPARE(fixture.edit("SENSHEAD")->text(), QStringLiteral("12,5"));

    // Out of its limits a span is brought into them with a beep; a duty cycle span is whole.
    fixture.edit("SENSDUTY")->setText(QStringLiteral("12"));
    leaveBox(fixture.edit("SENSDUTY"));
    QCOMPARE(fixture.edit("SENSDUTY")->text(), QStringLiteral("9"));
    QCOMPARE(fixture.test.beep.count, 1);
    // SENSPRICE is changed without leaving the box, and Ok takes the 25,5.
    fixture.edit("SENSPRICE")->setText(QStringLiteral("25,5"));
    fixture.edit("SENSCOST")->clear(); // an emptied box keeps its span
    fixture.click(QStringLiteral("SelectBtn"));

    // The expected ranges are the defaults with three spans changed. The emptied cost box leaves
    // its default in place, which is stored as "15.0".
    SensitivityRanges expected;
    expected.span(SensitivityInput::StaticHead) = 12.5;
    expected.span(SensitivityInput::DutyCycle) = 9;
    expected.span(SensitivityInput::EnergyPrice) = 25.5;
    QCOMPARE(fixture.test.context.setup.sensitivityRanges, expected);
    QCOMPARE(fixture.stored("SENSITIVITY", "ENERGY PRICE"), QStringLiteral("25.5"));
    QCOMPARE(fixture.stored("SENSITIVITY", "DRIVE COST"), QStringLiteral("15.0"));
    QVERIFY(!fixture.test.context.state.projectModified);
}

// The option is on for a new setup. It sits with L1 in the same parent, and Tab goes from L1
// straight to it.
void TestSetupWindow::sensitivityReportOption()
{
    Fixture fixture;
    fixture.window->show();
    auto *box = fixture.control<QCheckBox>("SensitivityReport");
    // On for a new setup, and listed with the report options: Tab goes to it from the first one.
    QVERIFY(box->isChecked());
    QCOMPARE(box->parentWidget(), fixture.control<QCheckBox>("L1")->parentWidget());
    QWidget *next = fixture.control<QCheckBox>("L1")->nextInFocusChain();
    // Hidden widgets and widgets without Tab focus are skipped, to find the widget Tab would
    // actually reach after L1.
    while (!(next->isVisible() && (next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    QCOMPARE(next, box);

    // Space on the check box toggles it off.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    fixture.click(QStringLiteral("SelectBtn"));
    QCOMPARE(fixture.stored("SENSITIVITY", "REPORT"), QStringLiteral("0"));
    QVERIFY(!fixture.test.context.setup.sensitivityReport);

    // Shown again the box shows the setup; Cancel keeps it, Ok stores a change.
    fixture.window->show();
    QVERIFY(!box->isChecked());
    box->setChecked(true);
    fixture.click(QStringLiteral("cancel_button"));
    QVERIFY(!fixture.test.context.setup.sensitivityReport);
    fixture.window->show();
    QVERIFY(!box->isChecked());
    box->setChecked(true);
    fixture.click(QStringLiteral("SelectBtn"));
    QCOMPARE(fixture.stored("SENSITIVITY", "REPORT"), QStringLiteral("1"));
    QVERIFY(fixture.test.context.setup.sensitivityReport);
}

// Cancel leaves the setup and the stored settings alone, but the left box has already put 0.3 into
// the parameter table. The setup and the settings keep 0.049, and the title stays "Custom Control
// 2".
void TestSetupWindow::cancelKeepsTheSetupButFillsTheParameterTable()
{
    Fixture fixture;
    fixture.window->show();
    fixture.edit("VAE30")->setText(QStringLiteral("0.3"));
    leaveBox(fixture.edit("VAE30"));
    fixture.edit("CustomTitle2")->setText(QStringLiteral("Two speed"));
    fixture.click(QStringLiteral("cancel_button"));

    QVERIFY(!fixture.window->isVisible());
    const AppContext &context = fixture.test.context;
    QCOMPARE(fixture.stored("EFF", "VAE30"), QStringLiteral("0.049"));
    QCOMPARE(context.setup.curve(Curve::Valve, 7), 0.049);
    QCOMPARE(context.setup.customTitles[1], QStringLiteral("Custom Control 2"));
    QCOMPARE(context.parameters.working.value(curveTag(Curve::Valve, 7)), 0.3f);

    // Shown again, the window shows the setup in effect.
    fixture.window->show();
    QCOMPARE(fixture.edit("VAE30")->text(), QStringLiteral("0.049"));
    QCOMPARE(fixture.edit("CustomTitle2")->text(), QStringLiteral("Custom Control 2"));
}

// Escape closes the window like Cancel, so the typed title is never stored.
void TestSetupWindow::escapeClosesWithoutSaving()
{
    Fixture fixture;
    fixture.window->show();
    fixture.edit("CustomTitle1")->setText(QStringLiteral("Bypass"));
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(fixture.stored("EFF", "CUSTOM1TITLE"), QStringLiteral("Custom Control 1"));
}

// Reset refills the boxes with curve defaults and clears the selections, the CST01 combo and the
// titles. The setup in effect keeps its loaded 0.0104 for IVE10 until Ok. Ok then reads the box's
// "0.010" and stores 0.01.
void TestSetupWindow::resetThenOk()
{
    Fixture fixture;
    fixture.test.context.setup.customSelected = {true, false};
    fixture.window->show();
    fixture.edit("DE90")->setText(QStringLiteral("0.5"));
    fixture.click(QStringLiteral("BitBtn20"));

    QCOMPARE(fixture.edit("DE90")->text(), QStringLiteral("0.768"));
    QCOMPARE(fixture.edit("IVE10")->text(), QStringLiteral("0.010"));
    QVERIFY(!fixture.control<QCheckBox>("CUST1SELECT")->isChecked());
    QCOMPARE(fixture.control<QComboBox>("CST01")->currentIndex(), 0);
    QCOMPARE(fixture.edit("CustomTitle1")->text(), QString());
    QCOMPARE(fixture.test.context.setup.curve(Curve::InletVane, 9), 0.0104);

    fixture.click(QStringLiteral("SelectBtn"));
    QCOMPARE(fixture.stored("EFF", "CUSTOM1TITLE"), QString());
    QCOMPARE(fixture.stored("EFF", "CUSTOM2TITLE"), QString());
    QCOMPARE(fixture.stored("EFF", "CUSTOM1"), QStringLiteral("0"));
    QCOMPARE(fixture.test.context.setup.curve(Curve::InletVane, 9), 0.01);
}

// There are four pages, 0 to 3. Back is hidden on the first page and Next on the last, whose sheet
// is cxTabSheet4.
void TestSetupWindow::pages()
{
    Fixture fixture;
    auto *pages = fixture.control<QTabWidget>("PageControl1");
    QWidget *back = fixture.control("GoBack_button");
    QWidget *next = fixture.control("NextButton");
    fixture.window->show();
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(back->isHidden());
    QVERIFY(!next->isHidden());

    for (int page = 1; page < 4; ++page) {
        fixture.click(QStringLiteral("NextButton"));
        QCOMPARE(pages->currentIndex(), page);
        QVERIFY(!back->isHidden());
    }
    QVERIFY(next->isHidden());
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("cxTabSheet4"));
    fixture.click(QStringLiteral("GoBack_button"));
    QCOMPARE(pages->currentIndex(), 2);
    fixture.window->hide();

    // Opened again it shows the page shown last, unless the caller names one.
    whenModalOpens([](QWidget *modal) {
        QCOMPARE(modal->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 2);
        clickButton(modal, "cancel_button");
    });
    // Without a page argument, the window reopens on page 2, the one shown last. When a page is
    // named, that page is shown instead.
    fixture.window->showModal();
    whenModalOpens([](QWidget *modal) {
        QCOMPARE(modal->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 0);
        QVERIFY(modal->findChild<QWidget *>(QStringLiteral("GoBack_button"))->isHidden());
        clickButton(modal, "cancel_button");
    });
    fixture.window->showModal(SetupPage::Preferences);
    whenModalOpens([](QWidget *modal) {
        QCOMPARE(modal->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 3);
        QVERIFY(modal->findChild<QWidget *>(QStringLiteral("NextButton"))->isHidden());
        clickButton(modal, "cancel_button");
    });
    fixture.window->showModal(SetupPage::ReportLayout);
}

// The test runs once with no project and once with a project open.
void TestSetupWindow::unitsAndCurrencyWhileAProjectIsOpen_data()
{
    QTest::addColumn<bool>("projectActive");
    QTest::newRow("no project") << false;
    QTest::newRow("project open") << true;
}

// While a project is open, the unit and currency controls are disabled, but they still show the
// project's choice. Currency index 2 selects CUR003.
void TestSetupWindow::unitsAndCurrencyWhileAProjectIsOpen()
{
    QFETCH(bool, projectActive);

    Fixture fixture;
    AppContext &context = fixture.test.context;
    context.state.projectActive = projectActive;
    // The project that was read set its own unit and currency.
    context.setup.powerInKw = false;
    context.setup.setCurrency(2, QString());
    fixture.window->show();

    for (const char *name : {"Units", "Currency", "KW", "HP", "CUR001", "CUR002", "CUR003", "CUR004", "CURRCUSTOM"})
        QCOMPARE(fixture.control(QLatin1String(name))->isEnabled(), !projectActive);
    QVERIFY(fixture.control<QRadioButton>("HP")->isChecked());
    QVERIFY(!fixture.control<QRadioButton>("KW")->isChecked());
    QVERIFY(fixture.control<QRadioButton>("CUR003")->isChecked());
    QVERIFY(!fixture.control<QRadioButton>("CUR001")->isChecked());
}

// Typing "NOK!" keeps "NOK", because the "!" is filtered out. "kr" is then set directly. With
// CUR004 chosen, the sub-unit becomes "kr/100" and CS is stored as "3", one less than the button's
// number.
void TestSetupWindow::userDefinedCurrency()
{
    Fixture fixture;
    fixture.window->show();
    QLineEdit *code = fixture.edit("CURRCUSTOM");
    code->clear();
    QTest::keyClicks(code, QStringLiteral("NOK!"));
    QCOMPARE(code->text(), QStringLiteral("NOK"));
    code->setText(QStringLiteral("kr"));
    fixture.control<QRadioButton>("CUR004")->setChecked(true);
    fixture.click(QStringLiteral("SelectBtn"));

    QCOMPARE(fixture.test.context.setup.currencySymbol, QStringLiteral("kr"));
    QCOMPARE(fixture.test.context.setup.currencySubUnit, QStringLiteral("kr/100"));
    QCOMPARE(fixture.stored("PROGRAM", "CS"), QStringLiteral("3"));
    QCOMPARE(fixture.stored("PROGRAM", "CC"), QStringLiteral("kr"));
}

// Each row gives a box, its typing limit and a longer text the settings may already hold.
void TestSetupWindow::typingLimitsHoldForTypingOnly_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("stored"); // what the settings may hold, wider than the limit

    QTest::newRow("currency code") << "CURRCUSTOM" << 3 << "EURO";
    QTest::newRow("custom title 1") << "CustomTitle1" << 25 << "Zweistufige Drehzahlregelung mit Bypass";
    QTest::newRow("custom title 2") << "CustomTitle2" << 25 << "Magnetic coupling, slip controlled";
    QTest::newRow("company memo") << "CompanyInfo" << 240 << QString(300, u'c');
    QTest::newRow("prepared by memo") << "PRBY" << 240 << QStringLiteral("Line one\n") + QString(260, u'p');
}

void TestSetupWindow::typingLimitsHoldForTypingOnly()
{
    QFETCH(QString, box);
    QFETCH(int, limit);
    QFETCH(QString, stored);

    // What the program puts in the boxes comes from the setup in effect and, for the memos,
    // straight from the settings.
    Fixture fixture;
    SetupForm &form = fixture.test.context.setupForm;
    ProgramSetup &setup = fixture.test.context.setup;
    // The currency code and the titles are put into the setup. The memos are written to the
    // settings with CR LF line breaks, because the window reads them from there.
    if (box == u"CURRCUSTOM")
        setup.customCurrencyCode = stored;
    else if (box == u"CustomTitle1")
        setup.customTitles[0] = stored;
    else if (box == u"CustomTitle2")
        setup.customTitles[1] = stored;
    else
        fixture.test.settings.setValue(QStringLiteral("USER"),
                                       box == u"PRBY" ? QStringLiteral("PREP") : QStringLiteral("CPINFO"),
                                       QString(stored).replace(u'\n', QStringLiteral("\r\n")));
    fixture.window->show();

    auto *line = fixture.window->findChild<QLineEdit *>(box);
    auto *memo = fixture.window->findChild<QPlainTextEdit *>(box);
    // Exactly one of the two lookups must find the box; otherwise the QVERIFY fails.
    QWidget *widget = line ? static_cast<QWidget *>(line) : memo;
    QVERIFY(widget);
    const auto text = [&] {
        return line ? line->text() : memo->toPlainText();
    };
    QCOMPARE(text(), stored);
    // Typing more into a box that is already over its limit adds nothing.
    if (line)
        line->end(false);
    else
        memo->moveCursor(QTextCursor::End);
    // The cursor is at the end of text already over the limit, so the typed "z" must not be added.
    QTest::keyClicks(widget, QStringLiteral("z"));
    QCOMPARE(text(), stored);

    // Ok keeps the whole text.
    fixture.click(QStringLiteral("SelectBtn"));
    // After Ok, the form holds the whole stored text, longer than the limit.
    const QString kept = box == u"CURRCUSTOM" ? form.customCurrency
        : box == u"CustomTitle1"              ? form.customTitles[0]
        : box == u"CustomTitle2"              ? form.customTitles[1]
        : box == u"CompanyInfo"               ? form.companyInfo
                                              : form.preparedBy;
    QCOMPARE(kept, stored);

    // What the user types or pastes is cut at the limit.
    fixture.window->show();
    // The text is seven characters longer than the limit. For the currency code, 10 "k"s are typed
    // and 3 are kept.
    const QString typed = QString(limit + 7, u'k');
    if (line) {
        line->clear();
        QTest::keyClicks(line, typed);
    } else {
        memo->clear();
        // For a memo, limit - 2 letters, a Return and "xyz" are typed. With the limit at 240, that
        // is 238 letters plus a newline, so only the "x" fits, and the size reaches exactly 240.
        QTest::keyClicks(memo, typed.left(limit - 2));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("xyz"));
    }
    QCOMPARE(text().size(), limit);
    if (line)
        line->clear();
    else
        memo->clear();
    // Pasting the long text keeps only its first limit characters.
    QGuiApplication::clipboard()->setText(typed);
    QTest::keySequence(widget, QKeySequence::Paste);
    QCOMPARE(text(), typed.left(limit));
}

// Tab must go down each curve from 100 to 10 in turn, starting at VFDE100: DE, then IVE, then VAE,
// 31 boxes in all.
void TestSetupWindow::tabGoesDownACurve()
{
    Fixture fixture;
    fixture.window->show();
    fixture.control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QStringList expected {QStringLiteral("VFDE100")};
    for (const char *curve : {"DE", "IVE", "VAE"})
        for (int percent = 100; percent >= 10; percent -= 10)
            expected << QLatin1String(curve) + QString::number(percent);
    // The boxes Tab reaches, in its order, starting at the drive's box.
    QStringList reached;
    QWidget *widget = fixture.edit(QStringLiteral("VFDE100"));
    const QWidget *start = widget;
    // The walk goes once round the focus chain, back to VFDE100. It collects only visible line
    // edits that take Tab focus and are in the expected list, in the order reached.
    do {
        if (qobject_cast<QLineEdit *>(widget) && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)
            && expected.contains(widget->objectName()))
            reached << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(reached, expected);
}

// The second column is the button that closes the logo window, and the third says whether the one
// warning is shown. In the last column, "chosen" means the setup holds the chosen path afterwards
// and "previous" means it keeps the old name.
void TestSetupWindow::logo_data()
{
    QTest::addColumn<QString>("chosen"); // file name in the fixture folder, empty: dialog cancelled
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("taken"); // LOGOFILEN shows the chosen file afterwards
    QTest::addColumn<QString>("nameInMemory"); // "chosen" or "previous"

    QTest::newRow("picture, ok") << "logo.png"
                                 << "SpeedButton1" << false << true << "chosen";
    QTest::newRow("svg, ok") << "logo.svg"
                             << "SpeedButton1" << false << true << "chosen";
    QTest::newRow("picture, cancel") << "logo.png"
                                     << "SpeedButton2" << false << false << "previous";
    QTest::newRow("not a picture, ok") << "notes.png"
                                       << "SpeedButton1" << true << false << "chosen";
    QTest::newRow("truncated, ok") << "truncated.png"
                                   << "SpeedButton1" << true << false << "chosen";
    QTest::newRow("empty, ok") << "empty.gif"
                               << "SpeedButton1" << true << false << "chosen";
    QTest::newRow("dialog cancelled, ok") << ""
                                          << "SpeedButton1" << false << false << "previous";
}

// The temporary folder holds a valid PNG and its first half. It also holds a text file named .png,
// an empty GIF and a small SVG.
void TestSetupWindow::logo()
{
    QFETCH(QString, chosen);
    QFETCH(QString, closeWith);
    QFETCH(bool, warned);
    QFETCH(bool, taken);
    QFETCH(QString, nameInMemory);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage picture(300, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(folder.filePath(QStringLiteral("logo.png"))));
    QFile png(folder.filePath(QStringLiteral("logo.png")));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = png.readAll();
    auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("truncated.png", pngBytes.left(pngBytes.size() / 2));
    write("notes.png", "Company logo goes here.\n");
    write("empty.gif", QByteArray());
    write("logo.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"20\">"
          "<rect width=\"50\" height=\"20\" fill=\"teal\"/></svg>");

    Fixture fixture;
    const QString previous = QStringLiteral("/srv/old-logo.png");
    fixture.test.context.setup.logoFileName = previous;
    fixture.window->show();
    const QString chosenPath = chosen.isEmpty() ? QString() : folder.filePath(chosen);
    // The path is queued as the file dialog's answer; an empty path stands for a cancelled dialog.
    fixture.test.fileDialogs.answers.enqueue(chosenPath);

    bool previewed = false;
    // The callback clicks SpeedButton3 and records whether the preview holds a picture of
    // LogoWindow::PreviewSize. It then closes the window with the row's button.
    whenModalOpens([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("TCLG"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("Company Logo, Size 250 x 100 pixels"));
        clickButton(modal, "SpeedButton3");
        const QPixmap shown = modal->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap();
        previewed = !shown.isNull() && shown.deviceIndependentSize().toSize() == LogoWindow::PreviewSize;
        clickButton(modal, closeWith);
    });
    fixture.click(QStringLiteral("VIEWLOGO"));

    // The first section of the first filter given to the file dialog is checked.
    QCOMPARE(fixture.test.fileDialogs.filters.value(0).section(QStringLiteral(";;"), 0, 0),
             QStringLiteral("All supported pictures (*.png *.gif *.jpg *.jpeg *.bmp *.ico *.svg)"));
    QCOMPARE(fixture.test.messages.shown.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(fixture.test.messages.shown[0].text,
                 QStringLiteral("Invalid graphic format, company logo not loaded !"));
    }
    // A preview appears only when a file was chosen and no warning was shown.
    QCOMPARE(previewed, !chosen.isEmpty() && !warned);
    const QString expectedName = nameInMemory == u"chosen" ? chosenPath : previous;
    QCOMPARE(fixture.test.context.setup.logoFileName, expectedName);
    // LOGOFILEN shows the chosen path only when the file was taken. Its tooltip, in every row,
    // shows the name the setup holds.
    QCOMPARE(fixture.edit("LOGOFILEN")->text(), taken ? chosenPath : previous);
    QCOMPARE(fixture.edit("LOGOFILEN")->toolTip(), expectedName);
    QVERIFY(fixture.window->isVisible());
}

// The logo window is built on its own TestContext, with a logo name pointing to a missing file.
// Closing it with SpeedButton1 makes choose return false, shows no message and leaves the name
// unchanged.
void TestSetupWindow::logoWindowOnAMissingFile()
{
    TestContext test;
    test.context.setup.logoFileName = QStringLiteral("/nonexistent/logo.png");
    LogoWindow window(test.context);
    whenModalOpens([](QWidget *modal) { clickButton(modal, "SpeedButton1"); });
    QVERIFY(!window.choose());
    QVERIFY(test.messages.shown.isEmpty());
    QCOMPARE(test.context.setup.logoFileName, QStringLiteral("/nonexistent/logo.png"));
}

// Creates the application object and runs the slots in declaration order.
QTEST_MAIN(TestSetupWindow)
#include "tst_setup_window.moc"
