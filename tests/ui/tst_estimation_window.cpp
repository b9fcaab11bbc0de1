// The estimation window and the calculation overview, driven through their controls: the duty
// cycle rule and its gate on every page change, Enter and Escape, the results page's rows for fans
// and pumps with and without custom curves, methods that cannot be computed, the result rows'
// actions, the overview's columns, the customer reset, a new project's defaults and what showing
// and closing the window do.

#include "core/numbers/number_format.h"
#include "support/exact_compare.h"
#include "support/window_fixture.h"
#include "ui/estimation/calculation_overview.h"
#include "ui/estimation/estimation_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// The first line and the start of the second of the duty-cycle error; tests append the total and
// "%", e.g. DutyError + "90%".
const QString DutyError
    = QStringLiteral("Total Duty Cycle Percentages should equal 100%\nPercentages entered currently equal: ");
// The window's title on its first page, checked when showing the window reports a bad duty cycle.
const QString FirstCaption = QStringLiteral("Fan & Pump Analysis using a Variable Frequency Drive");

// A program run up to the estimation window: parameters registered, the setup loaded, the
// application type chosen. English separators, currency "€", power in kW.
struct Fixture : WindowFixture<EstimationWindow>
{
    // Kind and custom-curve choice go into the context before openWindow(), so the window is built
    // from them; the separators decide how numbers are shown and read.
    explicit Fixture(ApplicationKind kind = ApplicationKind::Fan, std::array<bool, 2> customs = {false, false},
                     NumberSeparators separators = NumberSeparators::english())
        : WindowFixture(separators)
    {
        test.context.state.applicationKind = kind;
        test.context.setup.customSelected = customs;
        openWindow();
    }

    // The page indexes follow EstimationWindow::Page, so page() can be compared with its values.
    QTabWidget *pages() const { return control<QTabWidget>(QStringLiteral("PageControl1")); }
    int page() const { return pages()->currentIndex(); }
    // Clicks the middle of the tab in the tab bar, so the window's own page-change handling runs
    // as it does for a user, unlike a bare setCurrentIndex.
    void clickTab(int index) const
    {
        QTabBar *bar = pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Forward with the pages' Continue buttons.
    void goToPage(int target) const
    {
        // continueButtons[i] is the Continue button of page i, for pages 0 to 3; page 4 has none,
        // and a target of 4 stops there. Call this only while the duty cycle totals 100 %: a
        // refused Continue leaves the page as it was, and the loop would click again without end.
        static const std::array<const char *, 4> continueButtons {"BitBtn5", "BitBtn2", "BitBtn8", "BitBtn13"};
        while (page() < target)
            control<QAbstractButton>(QLatin1String(continueButtons[page()]))->click();
    }
    // setText only: no edit is left, so no range check runs until a test leaves one; point 0 goes
    // to A110.
    void typeDuty(const std::array<QString, FlowPointCount> &percents) const
    {
        for (int point = 0; point < FlowPointCount; ++point)
            edit(QStringLiteral("A1%1").arg(10 + point))->setText(percents[point]);
    }
    // The cost row button showing `name`, or nullptr.
    QAbstractButton *costRow(const QString &name) const
    {
        // Buttons show an ampersand doubled as "&&", so a name holding one does not match here;
        // the first visible row with that text wins.
        for (const char *row : {"LINE1", "LINE2", "LINE3", "LINE4", "LINECUSTOM1", "LINECUSTOM2"}) {
            auto *button = control<QAbstractButton>(QLatin1String(row));
            if (!button->isHidden() && button->text() == name)
                return button;
        }
        return nullptr;
    }
};

// WindowText is the palette role the tests read to tell red figures from black ones.
QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// A missing label turns into a visible "<missing NAME>" entry, so a list comparison shows which
// name is absent instead of crashing on nullptr.
QString labelIn(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

// Parallel arrays: index i names a cost row's method button and its value label.
constexpr std::array<const char *, 6> CostButtons {"LINE1", "LINE2", "LINE3", "LINE4", "LINECUSTOM1", "LINECUSTOM2"};
constexpr std::array<const char *, 6> CostValues {"VAL1", "VAL2", "VAL3", "VAL4", "VALCUSTOM1", "VALCUSTOM2"};

} // namespace

class TestEstimationWindow : public QObject
{
    Q_OBJECT

private slots:
    void dutyTotal_data();
    void dutyTotal();
    void continueOnTheFirstPageChecksTheDutyCycle();
    void pageFlow();
    void keys_data();
    void keys();
    void helpTopics_data();
    void helpTopics();
    void rowVisibility_data();
    void rowVisibility();
    void defaultFanProject();
    void cheaperThanTheDrive_data();
    void cheaperThanTheDrive();
    void methodsThatCannotBeComputed_data();
    void methodsThatCannotBeComputed();
    void noSpeedControlRowInforms();
    void overview_data();
    void overview();
    void customerReset();
    void newProject_data();
    void newProject();
    void showWithAnInvalidDutyCycle();
    void unitsCurrencyAndCustomerNote_data();
    void unitsCurrencyAndCustomerNote();
    void closingStoresTheEdits_data();
    void closingStoresTheEdits();
    void saveEstimation();
    void tabOrder();
    void aBadDutyCycleNeverShowsThePageAskedFor_data();
    void aBadDutyCycleNeverShowsThePageAskedFor();
    void reopeningStartsInTheFirstField();
    void typingLimitsHoldForTypingOnly_data();
    void typingLimitsHoldForTypingOnly();
    void typedNumbers_data();
    void typedNumbers();
};

void TestEstimationWindow::dutyTotal_data()
{
    // percents are typed into A110 to A119 in order; total is what Label50 must show afterwards;
    // red says whether it is drawn red.
    QTest::addColumn<QStringList>("percents");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("red");

    QTest::newRow("ten times ten") << QStringList {"10", "10", "10", "10", "10", "10", "10", "10", "10", "10"} << "100%"
                                   << false;
    // 1+2+9+17+14+17+13+11+6+0 = 90.
    QTest::newRow("sums to 90") << QStringList {"1", "2", "9", "17", "14", "17", "13", "11", "6", "0"}
                                << "90% (must equal 100%)" << true;
    // The empty ninth edit adds 0: 1+2+9+17+24+17+13+11+0+0 = 94.
    QTest::newRow("empty counts as 0") << QStringList {"1", "2", "9", "17", "24", "17", "13", "11", "", "0"}
                                       << "94% (must equal 100%)" << true;
    // Leaving a duty edit checks its range before the total is taken.
    QTest::newRow("above 100 corrected first")
        << QStringList {"150", "2", "9", "17", "24", "17", "13", "11", "6", "0"} << "199% (must equal 100%)" << true;
}

void TestEstimationWindow::dutyTotal()
{
    QFETCH(QStringList, percents);
    QFETCH(QString, total);
    QFETCH(bool, red);

    Fixture fixture;
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    // The fixture's duty cycle starts at 100 %, so the label shows no warning before typing.
    QCOMPARE(fixture.text("Label50"), QStringLiteral("100%"));

    std::array<QString, FlowPointCount> typed;
    std::copy(percents.begin(), percents.end(), typed.begin());
    fixture.typeDuty(typed);
    // Leaving A110 clamps its 150 to 100 before the sum is taken: 100 plus the other nine's 99
    // gives 199, not 249.
    leaveBox(fixture.edit("A110"));
    QCOMPARE(fixture.text("Label50"), total);
    // Any total other than 100 is drawn red; 100 is black.
    QCOMPARE(textColour(fixture.control<QLabel>("Label50")), red ? QColor(Qt::red) : QColor(Qt::black));
    // Leaving an edit only updates the label; the messages come from Continue or a page change.
    QVERIFY(fixture.test.messages.shown.isEmpty());

    // Continue is refused with the two-line error while the total is not 100.
    fixture.click(QStringLiteral("BitBtn2"));
    // The number before the first "%": "90% (must equal 100%)" gives "90", and the expected error
    // ends in "90%".
    const QString sum = total.section(u'%', 0, 0);
    QCOMPARE(fixture.messages(), red ? QStringList {DutyError + sum + u'%'} : QStringList {});
    if (red)
        QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Error);
    // A refused Continue keeps System Data; an accepted one moves on to Estimation.
    QCOMPARE(fixture.page(), red ? int(EstimationWindow::Page::SystemData) : int(EstimationWindow::Page::Estimation));

    // A tab click past the gate leads back to "System Data".
    fixture.clickTab(int(EstimationWindow::Page::Report));
    // Skipping ahead by tab is checked the same way: with a bad total the window lands on System
    // Data and shows a second error; with 100 % the Report tab opens without one.
    QCOMPARE(fixture.page(), red ? int(EstimationWindow::Page::SystemData) : int(EstimationWindow::Page::Report));
    QCOMPARE(fixture.test.messages.shown.size(), red ? 2 : 0);
}

void TestEstimationWindow::continueOnTheFirstPageChecksTheDutyCycle()
{
    Fixture fixture;
    fixture.show();
    // Typed without leaving the edit: the check reads the edits, not the last display refresh.
    fixture.edit("A114")->setText(QStringLiteral("14"));
    // A114's 24 became 14, taking ten off the total; Continue on the customer page checks the duty
    // cycle too and keeps the first page at 90 %.
    fixture.click(QStringLiteral("BitBtn5"));
    QCOMPARE(fixture.messages(), QStringList {DutyError + QStringLiteral("90%")});
    QCOMPARE(fixture.page(), int(EstimationWindow::Page::Customer));
}

void TestEstimationWindow::pageFlow()
{
    Fixture fixture;
    fixture.show();
    QCOMPARE(fixture.page(), int(EstimationWindow::Page::Customer));
    // Page n is the tab sheet cxTabSheet n+1, e.g. page 0 is cxTabSheet1.
    for (int page = 1; page <= int(EstimationWindow::Page::Report); ++page) {
        fixture.goToPage(page);
        QCOMPARE(fixture.page(), page);
        QCOMPARE(fixture.pages()->currentWidget()->objectName(), QStringLiteral("cxTabSheet%1").arg(page + 1));
    }
    // The back buttons of Report, Graphs, Estimation and System Data in that order, each one page
    // down; the last one reaches the customer page.
    for (const char *goBack : {"BitBtn3", "BitBtn11", "BitBtn6", "ESCCANCEL"}) {
        const int before = fixture.page();
        fixture.click(QLatin1String(goBack));
        QCOMPARE(fixture.page(), before - 1);
    }
    QVERIFY(fixture.test.messages.shown.isEmpty());
    // BitBtn1 on the customer page closes the window.
    fixture.click(QStringLiteral("BitBtn1"));
    QVERIFY(!fixture.window->isVisible());

    // Shown again, the window opens on the first page.
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::Graphs));
    // Hidden while on the Graphs page and shown again, the window starts on the customer page.
    fixture.window->hide();
    fixture.show();
    QCOMPARE(fixture.page(), int(EstimationWindow::Page::Customer));
}

void TestEstimationWindow::keys_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("target"); // the control that gets the key; empty: the window
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pageAfter"); // -1: the window is closed

    // Enter in an edit or on the window acts as the page's Continue; the report page has no
    // default button, so Enter leaves it where it is.
    QTest::newRow("enter, customer page") << 0 << "PROJECTNAME" << int(Qt::Key_Return) << 1;
    QTest::newRow("enter, system data") << 1 << "A105" << int(Qt::Key_Enter) << 2;
    QTest::newRow("enter, estimation") << 2 << "" << int(Qt::Key_Return) << 3;
    QTest::newRow("enter, graphs") << 3 << "" << int(Qt::Key_Return) << 4;
    QTest::newRow("enter, report: no default button") << 4 << "" << int(Qt::Key_Return) << 4;
    // Escape closes the window on the first page and goes one page back on the others listed.
    QTest::newRow("escape, customer page closes") << 0 << "Companyfor" << int(Qt::Key_Escape) << -1;
    QTest::newRow("escape, system data goes back") << 1 << "A110" << int(Qt::Key_Escape) << 0;
    QTest::newRow("escape, estimation goes back") << 2 << "" << int(Qt::Key_Escape) << 1;
    QTest::newRow("escape, report goes back") << 4 << "" << int(Qt::Key_Escape) << 3;
}

void TestEstimationWindow::keys()
{
    QFETCH(int, page);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, pageAfter);

    Fixture fixture;
    fixture.show();
    // The default duty cycle passes, so goToPage reaches any page.
    fixture.goToPage(page);
    // The static_cast gives both branches of the conditional the type QWidget *.
    QWidget *receiver = target.isEmpty() ? static_cast<QWidget *>(fixture.window.get()) : fixture.control(target);
    // Focus first, so the key arrives as it would from the focused control.
    receiver->setFocus();
    QTest::keyClick(receiver, Qt::Key(key));
    QCOMPARE(fixture.window->isVisible(), pageAfter >= 0);
    if (pageAfter >= 0)
        QCOMPARE(fixture.page(), pageAfter);
    QVERIFY(fixture.test.messages.shown.isEmpty());
}

void TestEstimationWindow::helpTopics_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("topic");
    QTest::newRow("customer") << "BitBtn4"
                              << "STEP1";
    QTest::newRow("system data") << "Help"
                                 << "STEP2";
    QTest::newRow("estimation") << "BitBtn7"
                                << "STEP4";
    QTest::newRow("graphs") << "BitBtn12"
                            << "STEP5";
    QTest::newRow("report") << "BitBtn10"
                            << "STEP6";
}

void TestEstimationWindow::helpTopics()
{
    QFETCH(QString, button);
    QFETCH(QString, topic);
    Fixture fixture;
    // helpRequested carries the topic as its first argument; the window is never shown here, and
    // the buttons' clicks still emit it.
    QSignalSpy help(fixture.window.get(), &EstimationWindow::helpRequested);
    fixture.control<QAbstractButton>(button)->click();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0][0].toString(), topic);
}

void TestEstimationWindow::rowVisibility_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<bool>("custom1");
    QTest::addColumn<bool>("custom2");
    // costRows counts visible cost rows: four methods of its own for a fan, three for a pump, plus
    // one per selected custom curve; comparedRows is one fewer, every method but the drive.
    QTest::addColumn<int>("costRows");
    QTest::addColumn<int>("comparedRows"); // savings and payback rows

    QTest::newRow("fan, no custom curve") << ApplicationKind::Fan << false << false << 4 << 3;
    QTest::newRow("fan, custom 1") << ApplicationKind::Fan << true << false << 5 << 4;
    QTest::newRow("fan, custom 2 only") << ApplicationKind::Fan << false << true << 5 << 4;
    QTest::newRow("fan, both") << ApplicationKind::Fan << true << true << 6 << 5;
    QTest::newRow("pump, no custom curve") << ApplicationKind::Pump << false << false << 3 << 2;
    QTest::newRow("pump, custom 1") << ApplicationKind::Pump << true << false << 4 << 3;
    QTest::newRow("pump, custom 2 only") << ApplicationKind::Pump << false << true << 4 << 3;
    QTest::newRow("pump, both") << ApplicationKind::Pump << true << true << 5 << 4;
}

void TestEstimationWindow::rowVisibility()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(bool, custom1);
    QFETCH(bool, custom2);
    QFETCH(int, costRows);
    QFETCH(int, comparedRows);

    // Every row filled by a fan with both custom curves first: what the project does not use must
    // not keep that display's rows.
    Fixture fixture(ApplicationKind::Fan, {true, true});
    fixture.show();
    // VALCUSTOM2 filled shows the sixth row was in use before the switch.
    QCOMPARE(fixture.text("VALCUSTOM2").isEmpty(), false);
    fixture.window->hide();
    // The new kind and curves are set while the window is hidden, so the next show() has to
    // rebuild every row from them.
    fixture.test.context.state.applicationKind = kind;
    fixture.test.context.setup.customSelected = {custom1, custom2};
    // "Two & speed" checks that an ampersand shows as text: the button holds "&&", which is turned
    // back into "&" below.
    fixture.test.context.setup.customTitles = {QStringLiteral("Bypass"), QStringLiteral("Two & speed")};
    // Both custom curves are filled with 0.5 so that either can be computed and gets figures.
    for (Curve curve : {Curve::Custom1, Curve::Custom2})
        fixture.test.context.setup.curves[int(curve)].fill(0.5);
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::Estimation));

    QStringList costNames;
    for (int row = 0; row < 6; ++row) {
        auto *button = fixture.control<QAbstractButton>(QLatin1String(CostButtons[row]));
        // Rows from costRows on are hidden and their value labels emptied; a pump without custom
        // curves keeps rows 0 to 2.
        QCOMPARE(button->isHidden(), row >= costRows);
        QCOMPARE(fixture.text(QLatin1String(CostValues[row])).isEmpty(), row >= costRows);
        if (!button->isHidden())
            costNames << button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    // The compared rows are numbered from 1; each of the four label sets past comparedRows is
    // hidden and empty.
    for (int row = 1; row <= 5; ++row) {
        for (const QString &name : {QStringLiteral("CONTROL%1"), QStringLiteral("VALUE%1"), QStringLiteral("PAYBACK%1"),
                                    QStringLiteral("PAYBACKVALUE%1")}) {
            auto *label = fixture.control<QLabel>(name.arg(row));
            QCOMPARE(label->isHidden(), row > comparedRows);
            QCOMPARE(label->text().isEmpty(), row > comparedRows);
        }
    }

    // The methods shown: the type's own and the selected custom curves, nothing else.
    const QString mechanical = kind == ApplicationKind::Fan ? QStringLiteral("Outlet Damper Control")
                                                            : QStringLiteral("Throttling Valve Control");
    QVERIFY(costNames.contains(mechanical));
    QCOMPARE(costNames.contains(QStringLiteral("Inlet Vane Control")), kind == ApplicationKind::Fan);
    QCOMPARE(costNames.contains(QStringLiteral("Bypass")), custom1);
    QCOMPARE(costNames.contains(QStringLiteral("Two & speed")), custom2);
    // The first custom place of the payback rows holds the first selected custom curve.
    if (custom1 || custom2) {
        // The first custom curve follows the type's own compared methods, three for a fan and two
        // for a pump, so it sits in row 4 or 3.
        const int firstCustom = kind == ApplicationKind::Fan ? 4 : 3;
        QCOMPARE(fixture.text(QStringLiteral("PAYBACK%1").arg(firstCustom)),
                 custom1 ? QStringLiteral("Bypass") : QStringLiteral("Two & speed"));
        const auto *value = fixture.control<QLabel>(QStringLiteral("PAYBACKVALUE%1").arg(firstCustom));
        // A finite payback ends in " Years" and stays black; red is kept for "Never".
        QVERIFY(value->text().endsWith(QStringLiteral(" Years")));
        QCOMPARE(textColour(value), QColor(Qt::black));
    }
    // The expected title keeps its trailing blank.
    QCOMPARE(fixture.text("FLOWM"),
             kind == ApplicationKind::Fan ? QStringLiteral("Payback Estimation: Fan Application ")
                                          : QStringLiteral("Payback Estimation: Pump Application "));
}

void TestEstimationWindow::defaultFanProject()
{
    Fixture fixture;
    // New-project values before show(), so the figures below come from the defaults: drive cost
    // 12000, price 10, motor power 150, 24 hours a day.
    fixture.window->resetToNewProjectValues();
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::Estimation));

    QCOMPARE(fixture.control<QAbstractButton>("LINE1")->text(), QStringLiteral("Variable Speed Drive"));
    QCOMPARE(fixture.text("VAL1"), QStringLiteral("€ 30,483"));
    QCOMPARE(fixture.text("CONTROL1"), QStringLiteral("No Speed Control"));
    QCOMPARE(fixture.text("VALUE1"), QStringLiteral("€ 107,833"));
    QCOMPARE(fixture.text("PAYBACK1"), QStringLiteral("No Speed Control"));
    // Drive cost over the yearly saving against no speed control: 12000 / 107833 = 0.111 years.
    QCOMPARE(fixture.text("PAYBACKVALUE1"), QStringLiteral("0.111 Years"));
    QCOMPARE(textColour(fixture.control<QLabel>("PAYBACKVALUE1")), QColor(Qt::black));
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Quenvar Wattmark, Active Project: Fan Application"));
    // Beside each saving its energy and CO2 a year; below the paybacks the lifetime value against no
    // speed control, at the German grid factor 0.363 and 10 years, 6 %, +2 %.
    QCOMPARE(fixture.text("SAVINGKWH1"), QStringLiteral("1,078,250 kWh"));
    // 1,078,250 kWh times 0.363 gives 391,405, shown in thousands as 391.4 t.
    QCOMPARE(fixture.text("SAVINGCO2_1"), QStringLiteral("391.4 t"));
    QCOMPARE(fixture.text("SAVINGKWH3"), QStringLiteral("448,412 kWh"));
    // A fan without custom curves has three compared rows, so a fourth saving stays hidden.
    QVERIFY(fixture.control<QLabel>("SAVINGKWH4")->isHidden());
    QCOMPARE(fixture.text("NPVVALUE"), QStringLiteral("€ 848,828"));
    QCOMPARE(fixture.text("IRRVALUE"), QStringLiteral("900.6 %"));
    QCOMPARE(fixture.text("LIFESAVINGSVALUE"), QStringLiteral("€ 1,180,738"));
    QCOMPARE(fixture.text("LIFETIMETERMS"), QStringLiteral("10 years, discount rate 6.0 %, energy price +2.0 %/year"));
}

void TestEstimationWindow::cheaperThanTheDrive_data()
{
    QTest::addColumn<QString>("incentive");
    QTest::addColumn<QString>("payback");
    QTest::addColumn<bool>("red");
    QTest::newRow("no incentive: never") << "0"
                                         << "Never" << true;
    QTest::newRow("incentive makes up for it") << "100"
                                               << "0.851 Years" << false;
}

void TestEstimationWindow::cheaperThanTheDrive()
{
    QFETCH(QString, incentive);
    QFETCH(QString, payback);
    QFETCH(bool, red);

    // Custom curve 1 at its default of 1.000 draws the ideal power, without the drive's losses.
    Fixture fixture(ApplicationKind::Fan, {true, false});
    // The custom curve's title, which its button and its compared rows show.
    fixture.test.context.setup.customTitles[0] = QStringLiteral("Ideal");
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    // A108 holds the incentive; it is set without leaving the edit, and the following Continue
    // still takes it into the figures.
    fixture.edit("A108")->setText(incentive);
    fixture.goToPage(int(EstimationWindow::Page::Estimation));

    QCOMPARE(fixture.text("CONTROL4"), QStringLiteral("Ideal"));
    // The ideal curve costs less than the drive, so its saving against the drive is negative.
    QVERIFY2(fixture.text("VALUE4").startsWith(QStringLiteral("€ -")), qPrintable(fixture.text("VALUE4")));
    QCOMPARE(fixture.text("PAYBACK4"), QStringLiteral("Ideal"));
    // With a negative saving and no incentive the drive never pays back and the figure is red; an
    // incentive of 100 brings it to a finite, black 0.851 years.
    QCOMPARE(fixture.text("PAYBACKVALUE4"), payback);
    QCOMPARE(textColour(fixture.control<QLabel>("PAYBACKVALUE4")), red ? QColor(Qt::red) : QColor(Qt::black));
    // LINE1 holds the cheapest method, so "Ideal" is ranked above the drive.
    QCOMPARE(fixture.control<QAbstractButton>("LINE1")->text(), QStringLiteral("Ideal"));
}

void TestEstimationWindow::methodsThatCannotBeComputed_data()
{
    // curve is the Curve index whose point is set to 0.
    QTest::addColumn<int>("curve"); // -1: none changed
    QTest::addColumn<QString>("motorEfficiency");
    QTest::addColumn<QStringList>("notComputable"); // cost ranking, in order

    // A zero in one method's curve leaves only that method without figures; an empty motor
    // efficiency leaves all four of the fan's methods without.
    QTest::newRow("damper curve value 0") << int(Curve::Damper) << "95.0" << QStringList {"Outlet Damper Control"};
    QTest::newRow("drive curve value 0") << int(Curve::Vfd) << "95.0" << QStringList {"Variable Speed Drive"};
    QTest::newRow("motor efficiency emptied")
        << -1 << ""
        << QStringList {"No Speed Control", "Variable Speed Drive", "Outlet Damper Control", "Inlet Vane Control"};
}

void TestEstimationWindow::methodsThatCannotBeComputed()
{
    QFETCH(int, curve);
    QFETCH(QString, motorEfficiency);
    QFETCH(QStringList, notComputable);

    Fixture fixture;
    if (curve >= 0)
        fixture.test.context.setup.curves[curve][curve == int(Curve::Vfd) ? 0 : 3] = 0;
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    fixture.edit("A106")->setText(motorEfficiency);
    fixture.goToPage(int(EstimationWindow::Page::Estimation));

    // Not computable methods come last, in list order, with "n/a" for their figures.
    const int first = 4 - int(notComputable.size());
    for (int row = 0; row < 4; ++row) {
        const QString name = fixture.control<QAbstractButton>(QLatin1String(CostButtons[row]))->text();
        const QString value = fixture.text(QLatin1String(CostValues[row]));
        if (row >= first) {
            QCOMPARE(name, notComputable[row - first]);
            QCOMPARE(value, QStringLiteral("n/a"));
        } else {
            QVERIFY2(value.startsWith(QStringLiteral("€ ")), qPrintable(value));
        }
    }
    // Every saving and payback is taken against the drive, so without it all three compared rows
    // read "n/a"; otherwise only rows naming a missing method do.
    const bool driveMissing = notComputable.contains(QStringLiteral("Variable Speed Drive"));
    for (int row = 1; row <= 3; ++row) {
        const QString name = fixture.text(QStringLiteral("CONTROL%1").arg(row));
        const bool missing = driveMissing || notComputable.contains(name);
        QCOMPARE(fixture.text(QStringLiteral("VALUE%1").arg(row)) == u"n/a", missing);
        const QString paybackName = fixture.text(QStringLiteral("PAYBACK%1").arg(row));
        const bool paybackMissing = driveMissing || notComputable.contains(paybackName);
        QCOMPARE(fixture.text(QStringLiteral("PAYBACKVALUE%1").arg(row)) == u"n/a", paybackMissing);
    }
    // Nothing anywhere in the window shows a number that is not one.
    static const QRegularExpression notANumber(QStringLiteral("\\b(inf|nan)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    // Checks every label in the window, hidden ones included, for "inf" or "nan" as whole words in
    // any case.
    for (const QLabel *label : fixture.window->findChildren<QLabel *>())
        QVERIFY2(!notANumber.match(label->text()).hasMatch(), qPrintable(label->objectName() + u' ' + label->text()));

    // The overview of a method that cannot be computed shows "n/a" for its figures.
    const QString method = notComputable.constLast();
    if (method == u"No Speed Control")
        return;
    QStringList shown;
    // The callback runs once the overview is modal, reads its labels and closes it, so the click
    // returns.
    whenModalOpens([&shown](QWidget *overview) {
        for (const char *name : {"SHP10", "CPH40", "OC100", "TOTALCOST", "TOTHOUR"})
            shown << labelIn(overview, QLatin1String(name));
        overview->close();
    });
    fixture.costRow(method)->click();
    // The four cost and power labels read "n/a" while TOTHOUR keeps its hours.
    QCOMPARE(shown, (QStringList {"n/a", "n/a", "n/a", "n/a", "8,760.00"}));
}

void TestEstimationWindow::noSpeedControlRowInforms()
{
    Fixture fixture;
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::Estimation));
    bool opened = false;
    // Queued before the click: if the row opened a modal dialog, the timer would fire inside its
    // event loop and close it, setting opened.
    QTimer::singleShot(0, qApp, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    fixture.costRow(QStringLiteral("No Speed Control"))->click();
    // Gives the timer its turn when no modal loop ran.
    QTest::qWait(10);
    QVERIFY(!opened);
    // The information is recorded by the test's message service rather than opened as a modal
    // widget.
    QCOMPARE(fixture.test.messages.shown.size(), 1);
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Information);
    QCOMPARE(fixture.test.messages.shown[0].text,
             QStringLiteral("No Speed Control: Energy Cost when the motor is running across the line."));
}

void TestEstimationWindow::overview_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<bool>("kw");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("methodNumber");
    // For the fan row: HRY10 87.60 is Ap10's 1 % of 8,760 hours and HRY50 2,102.40 is 24 %; OC10
    // is HRY10 times CPH10, 87.60 × 16.28 = 1,426.13.
    QTest::addColumn<QStringList>("expected"); // name=text

    // Below the columns, the method's energy and, against it, the drive's savings and lifetime
    // value: the drive's own overview has its energy only.
    QTest::newRow("fan drive, kW") << ApplicationKind::Fan << true << "Variable Speed Drive" << 1
                                   << QStringList {"FLOWM=AIR",
                                                   "POWER_LABEL=Shaft kW",
                                                   "Ap10=1",
                                                   "Ap50=24",
                                                   "Ap100=0",
                                                   "HRY10=87.60",
                                                   "HRY50=2,102.40",
                                                   "SHP10=150.00",
                                                   "CPH10=€  16.28",
                                                   "CPH20=€  11.87",
                                                   "CPH30=€  8.33",
                                                   "CPH40=€  5.58",
                                                   "CPH50=€  3.52",
                                                   "CPH60=€  2.03",
                                                   "CPH70=€  1.04",
                                                   "CPH80=€  0.44",
                                                   "CPH90=€  0.13",
                                                   "CPH100=€  0.02",
                                                   "OC10=€  1,426.13",
                                                   "TOTHOUR=8,760.00",
                                                   "TOTALCOST=€  30,483",
                                                   "Label12=100",
                                                   "Label21=10",
                                                   "Label23=100",
                                                   "ANNUALKWH=304,908 kWh",
                                                   "SAVEDKWH=",
                                                   "OVNPV="};
    // For the pump: OC10 is 87.60 × 11.77 = 1,031.05, and SAVEDCO2 is 522,618 × 0.363 ≈ 189,710,
    // shown as 189.7 t; the drive's own row leaves SAVEDKWH and OVNPV empty.
    QTest::newRow("pump throttling valve, HP")
        << ApplicationKind::Pump << false << "Throttling Valve Control" << 3
        << QStringList {"FLOWM=LIQUID",         "POWER_LABEL=Shaft HP", "Ap20=2",           "SHP10=150.00",
                        "CPH10=€  11.77",       "OC10=€  1,031.05",     "TOTHOUR=8,760.00", "ANNUALKWH=749,988 kWh",
                        "SAVEDKWH=522,618 kWh", "SAVEDCO2=189.7 t",     "OVNPV=€ 405,342",  "OVIRR=437.7 %"};
}

void TestEstimationWindow::overview()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(bool, kw);
    QFETCH(QString, row);
    QFETCH(int, methodNumber);
    QFETCH(QStringList, expected);

    Fixture fixture(kind);
    // powerInKw chooses between the "Shaft kW" and "Shaft HP" labels.
    fixture.test.context.setup.powerInKw = kw;
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::Estimation));
    // The spy is made after show(), so only the Help click inside the overview is counted.
    QSignalSpy help(fixture.window.get(), &EstimationWindow::helpRequested);

    QStringList shown;
    CalculationOverview *opened = nullptr;
    // Runs while the overview is modal: checks its class, name and title, reads each expected
    // label, clicks Help and closes with Escape.
    whenModalOpens([&](QWidget *modal) {
        opened = qobject_cast<CalculationOverview *>(modal);
        QVERIFY(opened);
        QCOMPARE(modal->objectName(), QStringLiteral("TCALCREP"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("Wattmark Calculation Overview"));
        // Every entry is rebuilt from its name and the label's actual text, so a mismatch shows
        // the label's text in the failure output.
        for (const QString &entry : expected)
            shown << entry.section(u'=', 0, 0) + u'=' + labelIn(modal, entry.section(u'=', 0, 0));
        modal->findChild<QAbstractButton *>(QStringLiteral("Help"))->click();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    fixture.costRow(row)->click();

    // The overview keeps the clicked row's kind and method number and is hidden after Escape; its
    // Help reached the window's helpRequested once, with the estimation page's topic.
    QVERIFY(opened);
    QCOMPARE(shown, expected);
    QCOMPARE(opened->applicationKind(), kind);
    QCOMPARE(opened->methodNumber(), methodNumber);
    QVERIFY(!opened->isVisible());
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0][0].toString(), QStringLiteral("STEP4"));
}

void TestEstimationWindow::customerReset()
{
    Fixture fixture;
    fixture.show();
    // customerTextChanged fires for each change of a customer field's text.
    QSignalSpy changed(fixture.window.get(), &EstimationWindow::customerTextChanged);
    // "Cooling tower" has 13 characters, one signal for each key.
    QTest::keyClicks(fixture.edit("PROJECTNAME"), QStringLiteral("Cooling tower"));
    QCOMPARE(fixture.window->projectName(), QStringLiteral("Cooling tower"));
    // Typing into a customer field marks the project modified.
    QVERIFY(fixture.test.context.state.projectModified);
    QCOMPARE(changed.size(), 13);

    fixture.edit("EmailFor")->setText(QStringLiteral("a@b.example"));
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    // A101 is on System Data, outside the reset's reach; ESCCANCEL goes back to the customer page.
    fixture.edit("A101")->setText(QStringLiteral("12"));
    fixture.click(QStringLiteral("ESCCANCEL"));
    // Flag and spy are cleared so only the reset's effects are counted.
    fixture.test.context.state.projectModified = false;
    changed.clear();

    fixture.click(QStringLiteral("BitBtn20"));
    // Only the edits that had text report the change.
    QCOMPARE(changed.size(), 2);
    QVERIFY(fixture.test.context.state.projectModified);
    // All customer fields are empty afterwards, while A101 keeps its 12.
    for (const char *name : CustomerFieldNames)
        QCOMPARE(fixture.edit(QLatin1String(name))->text(), QString());
    QCOMPARE(fixture.edit("A101")->text(), QStringLiteral("12"));
}

void TestEstimationWindow::newProject_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("fan") << ApplicationKind::Fan << "Quenvar Wattmark, Active Project: Fan Application";
    QTest::newRow("pump") << ApplicationKind::Pump << "Quenvar Wattmark, Active Project: Pump Application";
}

void TestEstimationWindow::newProject()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(QString, caption);

    Fixture fixture(kind);
    // The project's working parameters, which the window reads and writes.
    ParameterTable &table = fixture.test.context.parameters.working;
    table.setValue(1, 12);
    table.setValue(9, 500);
    table.setValue(14, 50);
    table.setValue(20, 0.5f); // the drive curve of the setup: not a project input
    CustomerTexts customer;
    customer.fill(QStringLiteral("x"));
    fixture.window->setCustomerTexts(customer);
    // Cleared so that the reset has to set it.
    fixture.test.context.state.projectModified = false;

    fixture.window->resetToNewProjectValues();
    // Parameters 1 to 19 in order; the last ten are the duty cycle, 1+2+9+17+24+17+13+11+6+0 =
    // 100.
    const std::array<float, 19> defaults {24, 7, 52, 10, 150, 95, 97, 0, 12000, 1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    for (int parameter = 1; parameter <= 19; ++parameter)
        QCOMPARE(table.value(parameter), defaults[parameter - 1]);
    // Parameter 20 is left as the setup had it.
    QCOMPARE(table.value(20), 0.5f);
    // The customer texts are cleared too.
    QVERIFY(fixture.window->customerTexts() == CustomerTexts {});
    QVERIFY(fixture.test.context.state.projectModified);

    QStringList shown;
    // showModal() runs the window itself modally; the callback records the caption, the page and
    // the edits' texts, then Escape on the customer page ends it.
    whenModalOpens([&](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(fixture.window.get()));
        shown << modal->windowTitle() << QString::number(fixture.page());
        for (const char *name : {"A101", "A104", "A105", "A106", "A109", "A110", "A114", "A119"})
            shown << fixture.edit(QLatin1String(name))->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    fixture.window->showModal();
    // Each edit shows its default with its own decimals and grouping, e.g. 10.00, 150.0 and
    // 12,000.
    QCOMPARE(shown, (QStringList {caption, "0", "24", "10.00", "150.0", "95.0", "12,000", "1", "24", "0"}));
    QVERIFY(fixture.test.messages.shown.isEmpty());
}

void TestEstimationWindow::showWithAnInvalidDutyCycle()
{
    Fixture fixture;
    // Parameter 14's 24 lowered to 14 takes the total from 100 to 90.
    fixture.test.context.parameters.working.setValue(14, 14); // total 90
    fixture.show();
    // Showing checks the duty cycle at once and reports it, yet stays on the customer page with
    // its own title.
    QCOMPARE(fixture.messages(), QStringList {DutyError + QStringLiteral("90%")});
    QCOMPARE(fixture.window->windowTitle(), FirstCaption);
    QCOMPARE(fixture.text("Label50"), QStringLiteral("90% (must equal 100%)"));
    QCOMPARE(fixture.page(), int(EstimationWindow::Page::Customer));
}

void TestEstimationWindow::unitsCurrencyAndCustomerNote_data()
{
    QTest::addColumn<bool>("kw");
    QTest::addColumn<int>("currencyMode");
    QTest::addColumn<bool>("customerInformation");
    QTest::addColumn<QStringList>("labels"); // Power_Label, Currency_label, Currency_label2, CompanyIncentiveLabel

    // Currency modes 0, 1 and 2 give euro, dollar and pound; the incentive label joins currency
    // and power unit.
    QTest::newRow("kW, euro, customer shown") << true << 0 << true << QStringList {"kW", "€", "Cents", "€/kW"};
    QTest::newRow("HP, dollar, customer left out") << false << 1 << false << QStringList {"HP", "$", "Cents", "$/HP"};
    QTest::newRow("kW, pound") << true << 2 << true << QStringList {"kW", "£", "Pence", "£/kW"};
}

void TestEstimationWindow::unitsCurrencyAndCustomerNote()
{
    QFETCH(bool, kw);
    QFETCH(int, currencyMode);
    QFETCH(bool, customerInformation);
    QFETCH(QStringList, labels);

    Fixture fixture;
    ProgramSetup &setup = fixture.test.context.setup;
    setup.powerInKw = kw;
    setup.setCurrency(currencyMode, QString());
    setup.reportOptions[ShowCustomerInformation] = customerInformation;
    // The drive curve's first point is shown as DRIVEEFF in percent with two decimals: 0.955
    // becomes 95.50.
    setup.curves[int(Curve::Vfd)][0] = 0.955;
    fixture.show();

    QCOMPARE((QStringList {fixture.text("Power_Label"), fixture.text("Currency_label"), fixture.text("Currency_label2"),
                           fixture.text("CompanyIncentiveLabel")}),
             labels);
    QCOMPARE(fixture.text("DRIVEEFF"), QStringLiteral("95.50"));
    // The notes are hidden exactly when the customer information is shown in the report.
    for (const char *note : {"NOTE1", "NOTE2", "NOTE3"})
        QCOMPARE(fixture.control(QLatin1String(note))->isHidden(), customerInformation);
    QCOMPARE(fixture.control("NOTE3")->toolTip(), QStringLiteral("Click here to change customer information setting."));

    // "Report &Layout" and the note's link open the setup window; the note follows what it left.
    QList<SetupPage> opened;
    // Replaces opening the setup window: records the page asked for and flips the option, as a
    // user would there.
    fixture.window->setSetupWindowOpener([&](SetupPage page) {
        opened << page;
        setup.reportOptions[ShowCustomerInformation] = !setup.reportOptions[ShowCustomerInformation];
    });
    fixture.click(QStringLiteral("BitBtn18"));
    // The window reads the option again after the setup window returns, so the notes flip.
    QCOMPARE(fixture.control("NOTE2")->isHidden(), !customerInformation);
    // The second opening goes through NOTE3 when the notes are shown, else BitBtn18 again; the
    // link asks for Preferences, the button for ReportLayout.
    if (!fixture.control("NOTE3")->isHidden())
        QTest::mouseClick(fixture.control("NOTE3"), Qt::LeftButton);
    else
        fixture.click(QStringLiteral("BitBtn18"));
    // After two flips the notes are back as they started.
    QCOMPARE(fixture.control("NOTE2")->isHidden(), customerInformation);
    QCOMPARE(opened.first(), SetupPage::ReportLayout);
    QCOMPARE(opened.last(), customerInformation ? SetupPage::Preferences : SetupPage::ReportLayout);
}

void TestEstimationWindow::closingStoresTheEdits_data()
{
    QTest::addColumn<QString>("typed"); // into A101, which keeps the focus
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("stored");
    QTest::addColumn<int>("beeps");

    // Each row's text is still in A101, unchecked, when the window closes.
    QTest::newRow("in range") << "12"
                              << "12" << 12.0f << 0;
    // Closing runs A101's range check as leaving it would: 0 below the minimum becomes 1, with one
    // beep.
    QTest::newRow("below the minimum, corrected") << "0"
                                                  << "1" << 1.0f << 1;
    // An emptied box stays empty and is stored as 0, without a beep.
    QTest::newRow("emptied stays empty") << ""
                                         << "" << 0.0f << 0;
}

void TestEstimationWindow::closingStoresTheEdits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    QFETCH(int, beeps);

    Fixture fixture;
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    // A109 is set without focus, in English grouping; closing stores it as 1500 too.
    fixture.edit("A109")->setText(QStringLiteral("1,500"));
    fixture.edit("A101")->setFocus();
    fixture.edit("A101")->setText(typed);
    // close() stores every edit, not only the focused one.
    fixture.window->close();

    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(fixture.edit("A101")->text(), shown);
    QCOMPARE(fixture.test.beep.count, beeps);
    QCOMPARE(fixture.test.context.parameters.working.value(1), stored);
    QCOMPARE(fixture.test.context.parameters.working.value(9), 1500.0f);
}

void TestEstimationWindow::saveEstimation()
{
    Fixture fixture;
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    // Set without leaving the edit; the report page's save must still see it.
    fixture.edit("A105")->setText(QStringLiteral("75"));
    fixture.goToPage(int(EstimationWindow::Page::Report));
    float storedWhenSaved = 0;
    // The slot reads the stored motor power at the moment saveRequested is emitted, so 75 shows
    // the edits were stored before the signal.
    connect(fixture.window.get(), &EstimationWindow::saveRequested, this,
            [&] { storedWhenSaved = fixture.test.context.parameters.working.value(5); });
    // BitBtn14 asks for the save and keeps the window open; BitBtn15 closes it.
    fixture.click(QStringLiteral("BitBtn14"));
    QCOMPARE(storedWhenSaved, 75.0f);
    QVERIFY(fixture.window->isVisible());
    fixture.click(QStringLiteral("BitBtn15"));
    QVERIFY(!fixture.window->isVisible());
}

void TestEstimationWindow::tabOrder()
{
    Fixture fixture;
    fixture.show();
    // Walks the focus chain once round, from the window back to it, keeping the listed names in
    // the order met and skipping widgets that are hidden themselves.
    const auto order = [&](const QStringList &names) {
        QStringList seen;
        QWidget *widget = fixture.window.get();
        do {
            widget = widget->nextInFocusChain();
            if (names.contains(widget->objectName()) && !widget->isHidden())
                seen << widget->objectName();
        } while (widget != fixture.window.get());
        return seen;
    };
    const QStringList customer {"PROJECTNAME", "Companyfor", "PREPFOR", "Titlefor", "AddressFor",
                                "ZipFor",      "CountryFor", "Telfor",  "Faxfor",   "EmailFor",
                                "BitBtn20",    "BitBtn18",   "BitBtn1", "BitBtn4",  "BitBtn5"};
    QCOMPARE(order(customer), customer);
    // A107 is not in the list; the typing-limit rows skip parameter 7 as hidden.
    const QStringList system {"A101", "A102", "A103",     "A104",      "A105", "A106",   "A108", "A109",
                              "A110", "A111", "A112",     "A113",      "A114", "A115",   "A116", "A117",
                              "A118", "A119", "BitBtn19", "ESCCANCEL", "Help", "BitBtn2"};
    QCOMPARE(order(system), system);
}

void TestEstimationWindow::aBadDutyCycleNeverShowsThePageAskedFor_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("results") << 2;
    QTest::newRow("graphs") << 3;
    QTest::newRow("report") << 4;
}

void TestEstimationWindow::aBadDutyCycleNeverShowsThePageAskedFor()
{
    QFETCH(int, tab);

    Fixture fixture;
    fixture.show();
    fixture.goToPage(1);
    // 1+2+9+17+24+17+13+11+6+10 = 110.
    fixture.typeDuty({"1", "2", "9", "17", "24", "17", "13", "11", "6", "10"});
    QList<int> pagesBehindMessages;
    // Records the current page while each message is up, so a page shown even briefly behind the
    // message would appear here.
    fixture.test.messages.whileShown = [&](const ShownMessage &) {
        pagesBehindMessages << fixture.page();
    };
    fixture.clickTab(tab);
    QCOMPARE(fixture.messages(), QStringList {DutyError + QStringLiteral("110%")});
    // One message, shown over System Data, and the page stays there.
    QCOMPARE(pagesBehindMessages, QList<int> {1});
    QCOMPARE(fixture.page(), 1);
}

void TestEstimationWindow::reopeningStartsInTheFirstField()
{
    Fixture fixture;
    fixture.show();
    // The focus is left in the last customer field.
    fixture.edit(QStringLiteral("EmailFor"))->setFocus();
    QCOMPARE(fixture.window->focusWidget(), fixture.edit(QStringLiteral("EmailFor")));
    fixture.window->hide();
    fixture.show();
    QCOMPARE(fixture.page(), 0);
    // Shown again, the window puts the focus back in the first field.
    QCOMPARE(fixture.window->focusWidget(), fixture.edit(QStringLiteral("PROJECTNAME")));
}

void TestEstimationWindow::typingLimitsHoldForTypingOnly_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("parameter"); // 0 for a customer field
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");

    for (int parameter = 1; parameter <= 19; ++parameter) {
        if (parameter == 7)
            continue; // hidden: the drive efficiency the project keeps
        // Two-digit names: parameter 1 is A101, parameter 19 is A119.
        const QString name = QStringLiteral("A1%1").arg(parameter, 2, 10, QChar(u'0'));
        // The drive cost's 1000000 has seven digits; no box takes fewer than the six it always took.
        const int limit = parameter == 5 ? 8 : parameter == 9 ? 7 : 6;
        // Ten digits are typed, more than any box's limit.
        QTest::newRow(qPrintable(name)) << name << parameter << limit << QStringLiteral("1234567890");
    }
    // The customer fields' maximum lengths; each gets sixty characters typed.
    const std::array<std::pair<const char *, int>, 10> customer {std::pair {"PROJECTNAME", 45},
                                                                 {"Companyfor", 45},
                                                                 {"PREPFOR", 45},
                                                                 {"Titlefor", 5},
                                                                 {"AddressFor", 45},
                                                                 {"ZipFor", 45},
                                                                 {"CountryFor", 25},
                                                                 {"Telfor", 25},
                                                                 {"Faxfor", 25},
                                                                 {"EmailFor", 45}};
    for (const auto &[name, limit] : customer)
        QTest::newRow(name) << QString::fromLatin1(name) << 0 << limit << QString(60, u'x');
}

void TestEstimationWindow::typingLimitsHoldForTypingOnly()
{
    QFETCH(QString, box);
    QFETCH(int, parameter);
    QFETCH(int, limit);
    QFETCH(QString, typed);

    // The widest text the program itself can write into the box: a parameter at its maximum, a
    // customer line as long as a project file may hold.
    Fixture fixture;
    ParameterTable &table = fixture.test.context.parameters.working;
    QString widest;
    float maximum = 0;
    if (parameter > 0) {
        // The record gives the maximum and its decimals; the box should show the maximum as the
        // program formats it.
        const ParameterRecord *record = table.find(parameter);
        maximum = record->maximum;
        table.setValue(parameter, maximum);
        widest = FormatNumber(record->decimals(), maximum);
    } else {
        // Sixty characters, longer than every customer limit.
        widest = QStringLiteral("Customer line of sixty characters, longer than any box: 1234");
        CustomerTexts texts = fixture.window->customerTexts();
        // The text goes into the CustomerTexts entry at the index of the box's name in
        // CustomerFieldNames.
        texts[std::find(CustomerFieldNames.begin(), CustomerFieldNames.end(), box) - CustomerFieldNames.begin()]
            = widest;
        fixture.window->setCustomerTexts(texts);
    }
    fixture.show();
    QLineEdit *edit = fixture.edit(box);
    // Text the program writes is shown whole even past the limit, and leaving the box neither cuts
    // nor corrects it.
    QCOMPARE(edit->text(), widest);
    leaveBox(edit);
    QCOMPARE(edit->text(), widest);
    if (widest.size() >= limit) {
        // Typing at the end of a text that already fills the box adds nothing.
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("9"));
        QCOMPARE(edit->text(), widest);
    }
    // Hiding stores the box: the parameter keeps exactly its maximum and the customer text all
    // sixty characters.
    fixture.window->hide();
    if (parameter > 0) {
        COMPARE_EXACT(table.value(parameter), maximum);
    } else {
        const CustomerTexts stored = fixture.window->customerTexts();
        QVERIFY(std::find(stored.begin(), stored.end(), widest) != stored.end());
    }

    // What the user types or pastes is cut at the limit; a number box beeps for every key it
    // refuses, and once for a paste it cuts.
    fixture.show();
    edit->setFocus();
    edit->clear();
    fixture.test.beep.count = 0;
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed.left(limit));
    // E.g. ten digits into a six-digit box: six are kept and four beeps sound; customer boxes
    // never beep.
    QCOMPARE(fixture.test.beep.count, parameter > 0 ? typed.size() - limit : 0);
    edit->clear();
    fixture.test.beep.count = 0;
    // A paste of the same ten characters is cut the same way.
    QGuiApplication::clipboard()->setText(typed);
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), typed.left(limit));
    // The beep count is checked only when the clipboard really took the text.
    if (QGuiApplication::clipboard()->text() == typed)
        QCOMPARE(fixture.test.beep.count, parameter > 0 ? 1 : 0);
}

// The boxes of the System Data page typed into key by key and left with Tab, in both languages'
// separators: the largest value fits with its grouping and without, a thousands separator out of
// place is refused (the box shows its value again and says why), and what the box shows is what
// the project keeps.
void TestEstimationWindow::typedNumbers_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // after leaving the box
    QTest::addColumn<float>("stored"); // in the project's parameters once the window is closed
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("refused");

    // de and en pick the separator set for the row.
    const bool de = true;
    const bool en = false;
    // The new project's values: drive cost 12000, price 10, motor power 150, 24 hours a day.
    QTest::newRow("drive cost grouped, de") << de << "A109"
                                            << "1.000.000"
                                            << "1.000.000" << 1e6f << 0 << false;
    // A plain number gets its grouping once the box is left.
    QTest::newRow("drive cost plain, de") << de << "A109"
                                          << "1000000"
                                          << "1.000.000" << 1e6f << 0 << false;
    QTest::newRow("drive cost grouped, en") << en << "A109"
                                            << "1,000,000"
                                            << "1,000,000" << 1e6f << 0 << false;
    QTest::newRow("drive cost plain, en") << en << "A109"
                                          << "1000000"
                                          << "1,000,000" << 1e6f << 0 << false;
    QTest::newRow("drive cost thousands, de") << de << "A109"
                                              << "1.500"
                                              << "1.500" << 1500.0f << 0 << false;
    // The drive cost has no decimals: 1.234,7 rounds to 1.235.
    QTest::newRow("drive cost with decimals, de") << de << "A109"
                                                  << "1.234,7"
                                                  << "1.235" << 1235.0f << 0 << false;
    // Above the maximum the value is clamped to 1.000.000 with one beep, not refused.
    QTest::newRow("drive cost above the maximum, de") << de << "A109"
                                                      << "2.000.000"
                                                      << "1.000.000" << 1e6f << 1 << false;
    // Seven digits fit; the eighth key is refused with a beep, and 1234567 is then clamped to the
    // maximum with a second.
    QTest::newRow("drive cost, a digit too many, en") << en << "A109"
                                                      << "12345678"
                                                      << "1,000,000" << 1e6f << 2 << false; // refused key, then clamped
    // A group of two digits is refused: the box shows the previous 12.000 again, beeps once and
    // says why in its tool tip.
    QTest::newRow("drive cost misgrouped, de") << de << "A109"
                                               << "10.00"
                                               << "12.000" << 12000.0f << 1 << true;
    QTest::newRow("drive cost misgrouped, en") << en << "A109"
                                               << "1,000,00"
                                               << "12,000" << 12000.0f << 1 << true;

    QTest::newRow("price, de") << de << "A104"
                               << "10,5"
                               << "10,50" << 10.5f << 0 << false;
    // With German separators the point groups thousands, so "10.5" is misgrouped and refused.
    QTest::newRow("price with a point, de") << de << "A104"
                                            << "10.5"
                                            << "10,00" << 10.0f << 1 << true;
    QTest::newRow("price, en") << en << "A104"
                               << "10.5"
                               << "10.50" << 10.5f << 0 << false;
    QTest::newRow("price with a comma, en") << en << "A104"
                                            << "1,5"
                                            << "10.00" << 10.0f << 1 << true;
    // Exactly at the maximum the value is kept without a beep.
    QTest::newRow("price at the maximum, de") << de << "A104"
                                              << "100,00"
                                              << "100,00" << 100.0f << 0 << false;
    QTest::newRow("price, separators only, de") << de << "A104"
                                                << ",5."
                                                << "10,00" << 10.0f << 1 << true;

    QTest::newRow("motor power grouped, de") << de << "A105"
                                             << "5.000,0"
                                             << "5.000,0" << 5000.0f << 0 << false;
    QTest::newRow("motor power plain, de") << de << "A105"
                                           << "5000,0"
                                           << "5.000,0" << 5000.0f << 0 << false;
    QTest::newRow("motor power grouped, en") << en << "A105"
                                             << "4,999.9"
                                             << "4,999.9" << 4999.9f << 0 << false;
    // "1.5" is misgrouped, so the box falls back to 150,0.
    QTest::newRow("motor power misgrouped, de") << de << "A105"
                                                << "1.5"
                                                << "150,0" << 150.0f << 1 << true;

    QTest::newRow("hours, de") << de << "A101"
                               << "12"
                               << "12" << 12.0f << 0 << false;
    // 30 hours a day is clamped to 24.
    QTest::newRow("hours above the maximum, en") << en << "A101"
                                                 << "30"
                                                 << "24" << 24.0f << 1 << false;
    QTest::newRow("hours misgrouped, de") << de << "A101"
                                          << "1.2"
                                          << "24" << 24.0f << 1 << true;
    // Two points in a row are refused as well.
    QTest::newRow("hours, two separators, de") << de << "A101"
                                               << "1..000"
                                               << "24" << 24.0f << 1 << true;
}

void TestEstimationWindow::typedNumbers()
{
    QFETCH(bool, german);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    QFETCH(int, beeps);
    QFETCH(bool, refused);

    Fixture fixture(ApplicationKind::Fan, {false, false},
                    german ? NumberSeparators::german() : NumberSeparators::english());
    // New-project values, so a refused box falls back to the values named above.
    fixture.window->resetToNewProjectValues();
    fixture.show();
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    QLineEdit *edit = fixture.edit(box);
    // The box's usual tool tip, which an accepted value must leave unchanged.
    const QString hint = edit->toolTip();
    edit->setFocus(Qt::MouseFocusReason);
    // Select all, so the typed text replaces the box's value instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Tab leaves the box, which runs its check.
    QTest::keyClick(edit, Qt::Key_Tab);

    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->text(), shown);
    QCOMPARE(fixture.test.beep.count, beeps);
    if (refused) {
        QVERIFY2(edit->toolTip().startsWith(u'"' + typed + QStringLiteral("\" is not a number")),
                 qPrintable(edit->toolTip()));
        // and comes up at the box, beyond the key that left it (given time: a loaded machine
        // under Wine shows it seconds late).
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), edit->toolTip(), 15000);
        QVERIFY(QToolTip::isVisible());
    } else {
        QCOMPARE(edit->toolTip(), hint);
    }
    QVERIFY(fixture.test.messages.shown.isEmpty());
    fixture.window->close();
    // controlTag(edit) gives the box's parameter number; closing stores what the box shows.
    QCOMPARE(fixture.test.context.parameters.working.value(controlTag(edit)), stored);
}

QTEST_MAIN(TestEstimationWindow)
#include "tst_estimation_window.moc"
