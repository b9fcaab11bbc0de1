// The welcome screen, the guide, the about box and the help: the welcome flags in the settings
// store over several starts, the welcome choices and what the main window makes of them, the
// guide's result, the about box's version and link, and every help topic reaching a page of the
// language in effect.

#include "support/window_fixture.h"
#include "ui/formulas/formula_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/guide_window.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/welcome_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <functional>

using namespace wattmark;
using namespace wattmark::testing;

// These declarations let the two enums be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(wattmark::WelcomeChoice)
Q_DECLARE_METATYPE(wattmark::Language)

namespace {

// The topics that have a page in both the en and de help folders. helpPageOfTopic_data,
// helpPages_data and the contents page check all iterate over this list. STEP3 is not in it.
const QStringList HelpTopics {"HLP_CONTENTS", "STEP1",    "STEP2",       "STEP4",      "STEP5",
                              "STEP6",        "FORMULAS", "SYSTEMCURVE", "ENERGYVALUE"};

// Answers the modal windows as they come up, one step each in order, and records their names. A
// modal window for which no step is left is closed, so that a test fails instead of hanging.
class ModalDriver : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    // The 5 ms timer starts in the constructor, so a driver must be created before the call that
    // brings up its modal windows. While such a call runs its own event loop, the timer keeps
    // firing inside it.
    explicit ModalDriver(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(5);
    }

    // The object names of the modal windows handled, in the order they came up, including any that
    // were closed for lack of a step.
    QStringList seen;

private:
    // Nothing happens when no modal widget is active. A widget already handled is also skipped
    // while it stays visible, so a step runs once per showing rather than on every 5 ms tick.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || (modal == m_handled && modal->isVisible()))
            return;
        // The widget is recorded, and its step taken off the list, before the step runs. A poll
        // fired while the step itself runs therefore treats this widget as handled and moves on to
        // the next step.
        m_handled = modal;
        seen << modal->objectName();
        if (m_steps.isEmpty())
            modal->close();
        else
            m_steps.takeFirst()(modal);
    }

    QList<Step> m_steps;
    // QPointer becomes null once the handled widget is destroyed, so a destroyed window never
    // blocks the next one.
    QPointer<QWidget> m_handled;
    // The timer is a member, so polling stops when the driver goes out of scope. guideResult
    // relies on this to give each run its own driver.
    QTimer m_timer;
};

// Panel4 is checked first, then Panel5. "none" is returned when neither is visible.
QString visiblePanel(QWidget *welcome)
{
    return findControl<QWidget>(welcome, "Panel4")->isVisible() ? QStringLiteral("Panel4")
        : findControl<QWidget>(welcome, "Panel5")->isVisible()  ? QStringLiteral("Panel5")
                                                                : QStringLiteral("none");
}

// A missing key reads as "-", the same sign the data rows use for "missing".
QString stored(const MemorySettingsStore &settings, const char *section, const char *name)
{
    return storedSetting(settings, section, name, QStringLiteral("-"));
}

// "-" writes nothing, so the key stays missing in the store.
void setStored(MemorySettingsStore &settings, const char *section, const char *name, const QString &value)
{
    if (value != u"-")
        settings.setValue(QLatin1String(section), QLatin1String(name), value);
}

// What the user does on the welcome screen, by name: "continue", "untick", "new", "open",
// "setup", "close", "escape".
void act(QWidget *welcome, const QString &action)
{
    // Each name maps to one control or key. Any other name stops the run with qFatal, so a
    // mistyped data row cannot pass silently.
    if (action == u"continue")
        clickButton(welcome, "BitBtn5");
    else if (action == u"untick")
        findControl<QCheckBox>(welcome, "WelcBox")->setChecked(false);
    else if (action == u"new")
        clickButton(welcome, "NewQuote_Navigation");
    else if (action == u"open")
        clickButton(welcome, "Open_Quote_Navigation");
    else if (action == u"setup")
        clickButton(welcome, "Program_Setup_Navigation");
    else if (action == u"close")
        clickButton(welcome, "BitBtn1");
    else if (action == u"escape")
        QTest::keyClick(welcome, Qt::Key_Escape);
    else
        qFatal("unknown action %s", qPrintable(action));
}

// Collects the value of each double-quoted href. A link that appears more than once is counted
// once, because the result is a set.
QSet<QString> linksOf(const QString &html)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QSet<QString> links;
    for (const QRegularExpressionMatch &match : href.globalMatch(html))
        links << match.captured(1);
    return links;
}

// Returns an empty string when the resource cannot be opened. helpPages treats that as a missing
// page.
QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestWelcomeGuideAboutHelp : public QObject
{
    Q_OBJECT

private slots:
    void welcomeScreen_data();
    void welcomeScreen();
    void welcomeAtSuccessiveStarts();
    void mainWindowActsOnTheChoice_data();
    void mainWindowActsOnTheChoice();
    void guideSteps();
    void guideResult_data();
    void guideResult();
    void guideComesBeforeANewEstimation_data();
    void guideComesBeforeANewEstimation();
    void aboutBox_data();
    void aboutBox();
    void germanTexts();
    void helpPageOfTopic_data();
    void helpPageOfTopic();
    void helpPages_data();
    void helpPages();
    void helpRequests_data();
    void helpRequests();
    void helpNavigation();
};

// rs decides the first panel. When PRG/RS is missing or "1", the introduction (Panel4) comes
// first; when it is "0", the navigation (Panel5) comes first. l6After is PROGRAM/L6 after the
// window closes: "0" when the box was unticked, otherwise "1", even when it was missing before.
void TestWelcomeGuideAboutHelp::welcomeScreen_data()
{
    QTest::addColumn<QString>("rs"); // PRG/RS before; "-": missing
    QTest::addColumn<QString>("l6"); // PROGRAM/L6 before
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("firstPanel");
    QTest::addColumn<QString>("l6After");
    QTest::addColumn<WelcomeChoice>("choice");

    using C = WelcomeChoice;
    QTest::newRow("first start: introduction, continue, close") << "-"
                                                                << "-" << QStringList {"continue", "close"} << "Panel4"
                                                                << "1" << C::Nothing;
    QTest::newRow("introduction asked for again") << "1"
                                                  << "1" << QStringList {"continue", "new"} << "Panel4"
                                                  << "1" << C::NewProject;
    QTest::newRow("introduction seen: navigation at once") << "0"
                                                           << "1" << QStringList {"close"} << "Panel5"
                                                           << "1" << C::Nothing;
    QTest::newRow("unticked, then closed") << "0"
                                           << "1" << QStringList {"untick", "close"} << "Panel5"
                                           << "0" << C::Nothing;
    QTest::newRow("escape from the introduction") << "-"
                                                  << "-" << QStringList {"escape"} << "Panel4"
                                                  << "1" << C::Nothing;
    QTest::newRow("new project") << "0"
                                 << "1" << QStringList {"new"} << "Panel5"
                                 << "1" << C::NewProject;
    QTest::newRow("open project, unticked") << "0"
                                            << "1" << QStringList {"untick", "open"} << "Panel5"
                                            << "0" << C::OpenProject;
    QTest::newRow("program setup") << "0"
                                   << "1" << QStringList {"setup"} << "Panel5"
                                   << "1" << C::ProgramSetup;
}

void TestWelcomeGuideAboutHelp::welcomeScreen()
{
    QFETCH(QString, rs);
    QFETCH(QString, l6);
    QFETCH(QStringList, actions);
    QFETCH(QString, firstPanel);
    QFETCH(QString, l6After);
    QFETCH(WelcomeChoice, choice);

    TestContext test;
    setStored(test.settings, "PRG", "RS", rs);
    setStored(test.settings, "PROGRAM", "L6", l6);
    // The choice is preset so that the check inside the step can show that the window resets it to
    // Nothing once it is up.
    test.context.state.welcomeChoice = WelcomeChoice::OpenProject; // from an earlier showing
    WelcomeWindow welcome(test.context);

    QString shownFirst;
    QString rsWhileShown;
    bool ticked = false;
    // All checks on the window run inside the step, while the modal window is still up. Afterwards
    // only the values captured here are compared.
    ModalDriver driver({[&](QWidget *modal) {
        shownFirst = visiblePanel(modal);
        rsWhileShown = stored(test.settings, "PRG", "RS");
        ticked = findControl<QCheckBox>(modal, "WelcBox")->isChecked();
        QCOMPARE(test.context.state.welcomeChoice, WelcomeChoice::Nothing);
        // A fixed size, a title and nothing else on the frame: no system menu, no buttons.
        QCOMPARE(modal->minimumSize(), modal->maximumSize());
        QCOMPARE(modal->windowFlags()
                     & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
                        | Qt::WindowContextHelpButtonHint),
                 Qt::WindowFlags());
        QVERIFY(modal->windowFlags() & Qt::CustomizeWindowHint);
        // After "continue", the navigation panel must have replaced the introduction before the
        // next action.
        for (const QString &action : actions) {
            act(modal, action);
            if (action == u"continue")
                QCOMPARE(visiblePanel(modal), QStringLiteral("Panel5"));
        }
    }});
    QCOMPARE(welcome.run(), choice);

    QCOMPARE(driver.seen, QStringList {"TWelc"});
    QCOMPARE(shownFirst, firstPanel);
    // In every row, L6 is "1" or missing before the run, and the box was ticked when the window
    // came up.
    QVERIFY(ticked);
    // The introduction is shown once: the flag is cleared as soon as it is up.
    QCOMPARE(rsWhileShown, QStringLiteral("0"));
    // The flag also stays "0" after the window closes, whatever the user chose.
    QCOMPARE(stored(test.settings, "PRG", "RS"), QStringLiteral("0"));
    QCOMPARE(stored(test.settings, "PROGRAM", "L6"), l6After);
    QCOMPARE(test.context.state.welcomeChoice, choice);
    // The setup window's "Welcome message" is the same setting.
    QCOMPARE(test.context.setup.option(WelcomeMessage), l6After == u"1");
    // The state's start-up flag follows the same setting.
    QCOMPARE(test.context.state.showWelcomeAtStart, l6After == u"1");
    QVERIFY(test.messages.shown.isEmpty());
}

void TestWelcomeGuideAboutHelp::welcomeAtSuccessiveStarts()
{
    // One settings store over three starts of the program.
    TestContext test;
    // Each call builds a new MainWindow on the same settings store, which stands for one start of
    // the program. The welcome screen comes from the window's welcome timer. The wait for
    // welcomeDue (up to 2 s) only happens while that timer is active, so a start that does not
    // plan a welcome returns at once with no windows seen.
    auto start = [&test](QList<ModalDriver::Step> steps) {
        MainWindow window(test.context);
        ModalDriver driver(std::move(steps));
        QSignalSpy due(&window, &MainWindow::welcomeDue);
        window.show();
        if (window.welcomeTimer().isActive())
            due.wait(2000);
        return driver.seen;
    };

    QString panel;
    // First start: the introduction, then the navigation; closed as it is.
    QCOMPARE(start({[&panel](QWidget *welcome) {
                 panel = visiblePanel(welcome);
                 act(welcome, QStringLiteral("continue"));
                 act(welcome, QStringLiteral("close"));
             }}),
             QStringList {"TWelc"});
    QCOMPARE(panel, QStringLiteral("Panel4"));
    QCOMPARE(stored(test.settings, "PRG", "RS"), QStringLiteral("0"));
    // The first start leaves RS at "0" and writes L6 as "1".
    QCOMPARE(stored(test.settings, "PROGRAM", "L6"), QStringLiteral("1"));

    // Second start: the navigation at once; the user unticks "Show welcome screen".
    QCOMPARE(start({[&panel](QWidget *welcome) {
                 panel = visiblePanel(welcome);
                 act(welcome, QStringLiteral("untick"));
                 act(welcome, QStringLiteral("close"));
             }}),
             QStringList {"TWelc"});
    QCOMPARE(panel, QStringLiteral("Panel5"));
    // Unticking writes "0" to L6, which is what the third start reads.
    QCOMPARE(stored(test.settings, "PROGRAM", "L6"), QStringLiteral("0"));

    // Third start: no welcome screen.
    QCOMPARE(start({}), QStringList {});
    QVERIFY(test.messages.shown.isEmpty());
}

// After the welcome screen, New Project brings up TAPPSEL2 and Program setup brings up TMULTIP.
// Open and Close bring up nothing more.
void TestWelcomeGuideAboutHelp::mainWindowActsOnTheChoice_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("windows"); // the modal windows, in the order they came up

    // New Project asks for the application; Open Project's file dialog is a fake that cancels.
    QTest::newRow("close") << "close" << QStringList {"TWelc"};
    QTest::newRow("new project") << "new" << QStringList {"TWelc", "TAPPSEL2"};
    QTest::newRow("open project") << "open" << QStringList {"TWelc"};
    QTest::newRow("program setup") << "setup" << QStringList {"TWelc", "TMULTIP"};
}

void TestWelcomeGuideAboutHelp::mainWindowActsOnTheChoice()
{
    QFETCH(QString, action);
    QFETCH(QStringList, windows);

    TestContext test;
    // RS at "0" means the welcome screen opens on the navigation panel, where the choice buttons
    // are.
    setStored(test.settings, "PRG", "RS", QStringLiteral("0"));
    // The setup is loaded again before its window opens: a value written since start-up shows.
    test.settings.setValue(QStringLiteral("PROGRAM"), QStringLiteral("L1"), QStringLiteral("0"));
    MainWindow window(test.context);
    bool customerInformationShown = true;
    // The first step makes the row's choice on the welcome screen. The second step handles
    // whatever window comes next: if it is TMULTIP it records the state of the L1 box, and in
    // every case it closes the window.
    ModalDriver driver({[&action](QWidget *welcome) { act(welcome, action); },
                        [&customerInformationShown](QWidget *next) {
                            if (next->objectName() == u"TMULTIP")
                                customerInformationShown = findControl<QCheckBox>(next, "L1")->isChecked();
                            next->close();
                        }});
    QSignalSpy due(&window, &MainWindow::welcomeDue);
    window.show();
    // L1 is changed to "1" after show() but before the welcome is due. The setup window must
    // therefore read the store when it opens, and show L1 ticked.
    test.settings.setValue(QStringLiteral("PROGRAM"), QStringLiteral("L1"), QStringLiteral("1"));
    // Fails if welcomeDue is not emitted within 2 s.
    QVERIFY(due.wait(2000));

    QCOMPARE(driver.seen, windows);
    if (action == u"setup")
        QVERIFY(customerInformationShown);
    QVERIFY(test.messages.shown.isEmpty());
}

void TestWelcomeGuideAboutHelp::guideSteps()
{
    GuideWindow guide;
    QCOMPARE(guide.windowTitle(), QStringLiteral("Wattmark"));
    const QStringList captions {"Enter Customer Information",
                                "Enter Operation, Motor and VFD/Inverter Data",
                                "Enter Duty Cycle Percentages",
                                "Energy Savings Estimation Overview",
                                "Energy Savings Estimation and Duty Cycle Graph",
                                "View and Print Wattmark report"};
    // Checks each numbered caption label and the yellow-square number beside it. The six captions
    // are indexed by step - 1.
    for (int step = 1; step <= GuideWindow::StepCount; ++step) {
        auto *label = guide.findChild<QLabel *>(QStringLiteral("Step%1").arg(step));
        QVERIFY(label);
        QCOMPARE(label->text(), captions[step - 1]);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->toolTip(), QStringLiteral("Click here to start with step 1."));
        QCOMPARE(guide.findChild<QLabel *>(QStringLiteral("StepNumber%1").arg(step))->text(), QString::number(step));
    }
    QCOMPARE(findControl<QLabel>(&guide, "Label14")->text(),
             QStringLiteral("Steps are indicated by a yellow square holding the step number:"));
    QCOMPARE(findControl<QAbstractButton>(&guide, "NextButton")->toolTip(), QStringLiteral("Start Estimation"));
    QCOMPARE(findControl<QAbstractButton>(&guide, "GoBack_button")->toolTip(),
             QStringLiteral("Go back to the main menu"));
}

// "before" runs the guide once first, ending it in the given way. An empty value means there is no
// earlier run. The last two rows check that a true result from the earlier run does not carry over
// into a later run that ends with go back or close.
void TestWelcomeGuideAboutHelp::guideResult_data()
{
    QTest::addColumn<QString>("before"); // how an earlier showing ended; empty: none
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("result");

    QTest::newRow("continue") << ""
                              << "NextButton" << true;
    QTest::newRow("step 1") << ""
                            << "Step1" << true;
    QTest::newRow("step 4") << ""
                            << "Step4" << true;
    QTest::newRow("step 6") << ""
                            << "Step6" << true;
    QTest::newRow("go back") << ""
                             << "GoBack_button" << false;
    QTest::newRow("escape") << ""
                            << "escape" << false;
    QTest::newRow("enter presses continue") << ""
                                            << "enter" << true;
    QTest::newRow("go back after an earlier continue") << "NextButton"
                                                       << "GoBack_button" << false;
    QTest::newRow("close box after an earlier step") << "Step2"
                                                     << "close" << false;
}

void TestWelcomeGuideAboutHelp::guideResult()
{
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(bool, result);

    TestContext test;
    MainWindow window(test.context);
    GuideWindow &guide = window.guideWindow();
    // guideWindow hands back the same instance on each call.
    QCOMPARE(&window.guideWindow(), &guide);

    // Builds a step from a name. "escape", "enter" and "close" act on the window itself. Any other
    // name clicks the button of that name if there is one, or else the label of that name with the
    // left mouse button.
    auto finish = [](const QString &way) {
        return [way](QWidget *modal) {
            if (way == u"escape")
                QTest::keyClick(modal, Qt::Key_Escape);
            else if (way == u"enter")
                QTest::keyClick(modal, Qt::Key_Return);
            else if (way == u"close")
                modal->close();
            else if (auto *button = modal->findChild<QAbstractButton *>(way))
                button->click();
            else
                QTest::mouseClick(findControl<QLabel>(modal, way), Qt::LeftButton);
        };
    };
    // The earlier driver lives only inside this block. Its timer has stopped before the second run
    // starts, so the second run gets its own driver with its own steps.
    if (!before.isEmpty()) {
        ModalDriver earlier({finish(before)});
        QVERIFY(guide.run());
    }
    ModalDriver driver({finish(how)});
    QCOMPARE(guide.run(), result);
    // guideResult reports the outcome of the latest run.
    QCOMPARE(guide.guideResult(), result);
    QCOMPARE(driver.seen, QStringList {"TGuideIt"});
}

void TestWelcomeGuideAboutHelp::guideComesBeforeANewEstimation_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("windows");
    // The ApplicationKind compared as an int. Going by these rows, fan gives 1, pump gives 2, and
    // a guide left with go back or escape leaves 0.
    QTest::addColumn<int>("applicationType");

    const QStringList both {"TGuideIt", "TFANFORM"};
    QTest::newRow("fan, continue") << "FanApplication"
                                   << "NextButton" << both << 1;
    QTest::newRow("pump, step 4") << "PumpApplication"
                                  << "Step4" << both << 2;
    QTest::newRow("fan, go back") << "FanApplication"
                                  << "GoBack_button" << QStringList {"TGuideIt"} << 0;
    QTest::newRow("pump, escape") << "PumpApplication"
                                  << "escape" << QStringList {"TGuideIt"} << 0;
}

void TestWelcomeGuideAboutHelp::guideComesBeforeANewEstimation()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QStringList, windows);
    QFETCH(int, applicationType);

    // Through the real main window: the menu command, the guide, then the estimation window.
    TestContext test;
    MainWindow window(test.context);
    // The kind is cleared first, so that a kind left over from an earlier project cannot pass for
    // one set by the command.
    test.context.state.applicationKind = ApplicationKind::None;
    bool activeWhileEstimating = false;
    ModalDriver driver({[&](QWidget *guide) {
                            if (answer == u"escape")
                                QTest::keyClick(guide, Qt::Key_Escape);
                            else if (auto *button = guide->findChild<QAbstractButton *>(answer))
                                button->click();
                            else
                                QTest::mouseClick(findControl<QLabel>(guide, answer), Qt::LeftButton);
                        },
                        [&](QWidget *estimation) {
                            // The project's state is read while the estimation window is up. This
                            // shows that a project is active during the estimation.
                            activeWhileEstimating = test.context.state.projectActive;
                            estimation->close();
                        }});
    window.findChild<QAction *>(command)->trigger();
    QCOMPARE(driver.seen, windows);
    // A project is active during estimation only in the rows where the estimation window appeared
    // after the guide.
    QCOMPARE(activeWhileEstimating, windows.size() == 2);
    QCOMPARE(static_cast<int>(test.context.state.applicationKind), applicationType);
    if (windows.size() == 1)
        QVERIFY(!test.context.state.projectActive);
}

void TestWelcomeGuideAboutHelp::aboutBox_data()
{
    QTest::addColumn<bool>("browserStarts");

    QTest::newRow("browser starts") << true;
    QTest::newRow("no browser") << false;
}

void TestWelcomeGuideAboutHelp::aboutBox()
{
    QFETCH(bool, browserStarts);

    TestContext test;
    // The fake launcher reports whether the browser started or failed, for every page it is asked
    // to open.
    test.launcher.result.status = browserStarts ? LaunchResult::Status::Started : LaunchResult::Status::Failed;
    MainWindow window(test.context);
    QString title, version, link;
    ModalDriver driver({[&](QWidget *about) {
        title = about->windowTitle();
        version = findControl<QLabel>(about, "Version")->text();
        auto *url = findControl<QLabel>(about, "URL");
        link = url->text();
        // The signal is emitted directly, just as a click on the link would emit it. That sends
        // the address to the launcher.
        emit url->linkActivated(QStringLiteral("https://www.quenvar.example"));
        QTest::keyClick(about, Qt::Key_Escape);
    }});
    window.findChild<QAction *>(QStringLiteral("btnAboutUs"))->trigger();

    QCOMPARE(driver.seen, QStringList {"TAboutBox"});
    QCOMPARE(title, QStringLiteral("About Quenvar Wattmark"));
    QCOMPARE(version, QStringLiteral("Version: 1.01.03"));
    QVERIFY(link.contains(QStringLiteral("href=\"https://www.quenvar.example\"")));
    QVERIFY(link.contains(QStringLiteral(">https://www.quenvar.example<")));
    // The launcher is asked for the page once, whether or not the browser starts.
    QCOMPARE(test.launcher.webPages, QList<QUrl> {QUrl(QStringLiteral("https://www.quenvar.example"))});
    if (browserStarts) {
        QVERIFY(test.messages.shown.isEmpty());
    } else {
        // A failed start gives exactly one warning that names the address.
        QCOMPARE(test.messages.shown.size(), 1);
        QCOMPARE(test.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(test.messages.shown[0].text,
                 QStringLiteral("No web browser could be started to open https://www.quenvar.example."));
    }
}

void TestWelcomeGuideAboutHelp::germanTexts()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    // The translator is installed only while the windows are built and the about box is shown. It
    // is removed before any text is compared, so the checks only pass if the texts were set at
    // those times.
    QCoreApplication::installTranslator(&german);
    TestContext test;
    WelcomeWindow welcome(test.context);
    GuideWindow guide;
    AboutBox about(test.context);
    about.show();
    HelpWindow help(test.context);
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(welcome.windowTitle(), QStringLiteral("Begrüßungsfenster"));
    QCOMPARE(findControl<QAbstractButton>(&welcome, "BitBtn5")->text(), QStringLiteral("&Weiter"));
    QCOMPARE(findControl<QCheckBox>(&welcome, "WelcBox")->text(), QStringLiteral("Begrüßungsfenster anzeigen"));
    QCOMPARE(findControl<QLabel>(&guide, "Step1")->text(), QStringLiteral("Kundeninformationen eingeben"));
    QCOMPARE(findControl<QAbstractButton>(&guide, "GoBack_button")->text(), QStringLiteral("&Zurück"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Info über Quenvar Wattmark"));
    // The version line is the same in both languages.
    QCOMPARE(findControl<QLabel>(&about, "Version")->text(), QStringLiteral("Version: 1.01.03"));
    QCOMPARE(findControl<QAbstractButton>(&help, "ContentsButton")->text(), QStringLiteral("&Inhalt"));
}

// Each listed topic maps to its own page in the requested language's folder. A name already ending
// in .htm is kept as it is. STEP3, an unknown topic, an unknown page, an empty topic, a name
// containing a path, and a wrong letter case all fall back to HLP_CONTENTS of the same language.
void TestWelcomeGuideAboutHelp::helpPageOfTopic_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("page");

    for (const QString &topic : HelpTopics) {
        QTest::addRow("%s, German", qPrintable(topic)) << topic << Language::German << "/help/de/" + topic + ".htm";
        QTest::addRow("%s, English", qPrintable(topic)) << topic << Language::English << "/help/en/" + topic + ".htm";
    }
    QTest::newRow("a topic ending in .htm is used unchanged")
        << "STEP5.htm" << Language::English << "/help/en/STEP5.htm";
    QTest::newRow("step 3 has no page of its own") << "STEP3" << Language::German << "/help/de/HLP_CONTENTS.htm";
    QTest::newRow("unknown topic") << "KORVA_32VI" << Language::English << "/help/en/HLP_CONTENTS.htm";
    QTest::newRow("unknown .htm page") << "nothing.htm" << Language::English << "/help/en/HLP_CONTENTS.htm";
    QTest::newRow("empty topic") << "" << Language::German << "/help/de/HLP_CONTENTS.htm";
    QTest::newRow("topic names no path") << "../en/STEP1" << Language::German << "/help/de/HLP_CONTENTS.htm";
    QTest::newRow("topics are case-sensitive") << "step1" << Language::English << "/help/en/HLP_CONTENTS.htm";
}

void TestWelcomeGuideAboutHelp::helpPageOfTopic()
{
    QFETCH(QString, topic);
    QFETCH(Language, language);
    QFETCH(QString, page);

    const QUrl url = helpPageUrl(topic, language);
    // The result is always a qrc URL, and even a fallback page must exist.
    QCOMPARE(url.scheme(), QStringLiteral("qrc"));
    QCOMPARE(url.path(), page);
    QVERIFY(helpPageExists(url));
}

void TestWelcomeGuideAboutHelp::helpPages_data()
{
    QTest::addColumn<QString>("topic");
    for (const QString &topic : HelpTopics)
        QTest::newRow(qPrintable(topic)) << topic;
}

void TestWelcomeGuideAboutHelp::helpPages()
{
    QFETCH(QString, topic);

    // Index 0 holds the English links and index 1 the German ones, in the order of the folder list
    // below.
    QSet<QString> linksByLanguage[2];
    int index = 0;
    for (const char *folder : {"en", "de"}) {
        const QString path = QStringLiteral(":/help/%1/%2.htm").arg(QLatin1String(folder), topic);
        const QString html = readResource(path);
        QVERIFY2(!html.isEmpty(), qPrintable(path));
        // Each page declares its own language in the html tag and has a top heading.
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(folder))), qPrintable(path));
        QVERIFY2(html.contains(QStringLiteral("<h1>")), qPrintable(path));

        // Every link leads to a page, or to a place on a page, that is there.
        const QSet<QString> links = linksOf(html);
        for (const QString &link : links) {
            // Each link is resolved against the page's own qrc URL, so relative links and
            // fragments resolve the way the browser would. For example, "STEP2.htm#a" on
            // qrc:/help/en/STEP1.htm becomes path /help/en/STEP2.htm with fragment "a". That page
            // is then checked as :/help/en/STEP2.htm, and it must contain name="a".
            const QUrl target = QUrl(QStringLiteral("qrc") + path).resolved(QUrl(link));
            QVERIFY2(QFile::exists(u':' + target.path()), qPrintable(path + " -> " + link));
            if (target.hasFragment()) {
                const QString anchor = QStringLiteral("name=\"%1\"").arg(target.fragment());
                QVERIFY2(readResource(u':' + target.path()).contains(anchor), qPrintable(path + " -> " + link));
            }
        }
        // The contents page must link every other listed topic, and every other page must link
        // back to the contents.
        if (topic == ContentsTopic) {
            for (const QString &other : HelpTopics)
                QVERIFY2(other == ContentsTopic || links.contains(other + ".htm"), qPrintable(path + ": " + other));
        } else {
            QVERIFY2(links.contains(QStringLiteral("HLP_CONTENTS.htm")), qPrintable(path));
        }

        // The page as the help window shows it: titled, with text and its style sheet applied.
        QTextBrowser browser;
        browser.setSource(QUrl(QStringLiteral("qrc") + path));
        QVERIFY(!browser.documentTitle().isEmpty());
        // More than 400 characters of plain text shows that the body was read, not only a title.
        QVERIFY(browser.toPlainText().size() > 400);
        linksByLanguage[index++] = links;
    }
    // Both languages link the same pages.
    QCOMPARE(linksByLanguage[1], linksByLanguage[0]);
}

void TestWelcomeGuideAboutHelp::helpRequests_data()
{
    // "F1" triggers HelpLargeButton1, "Formulas" and "formulas2" trigger a calculator action, and
    // any other text goes to showHelp as a topic.
    QTest::addColumn<QString>("request"); // the F1 command, a calculator's "&Help", or a topic for showHelp
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");

    QTest::newRow("help contents, German") << "F1" << Language::German << "/help/de/HLP_CONTENTS.htm"
                                           << "Hilfe zum Quenvar Wattmark";
    QTest::newRow("help contents, English") << "F1" << Language::English << "/help/en/HLP_CONTENTS.htm"
                                            << "Quenvar Wattmark Help";
    QTest::newRow("English-unit calculator") << "Formulas" << Language::English << "/help/en/FORMULAS.htm"
                                             << "Formula Calculators";
    QTest::newRow("metric calculator") << "formulas2" << Language::German << "/help/de/FORMULAS.htm"
                                       << "Formelrechner";
    QTest::newRow("a page of the estimation") << "STEP4" << Language::English << "/help/en/STEP4.htm"
                                              << "Step 4: Energy Estimation";
    // STEP3 has no page, so the German contents are shown.
    QTest::newRow("unknown topic") << "STEP3" << Language::German << "/help/de/HLP_CONTENTS.htm"
                                   << "Hilfe zum Quenvar Wattmark";
}

void TestWelcomeGuideAboutHelp::helpRequests()
{
    QFETCH(QString, request);
    QFETCH(Language, language);
    QFETCH(QString, page);
    QFETCH(QString, heading);

    TestContext test;
    test.context.language = language;
    MainWindow window(test.context);

    // The two calculator actions open a modal calculator, which the driver handles. Its BitBtn1
    // opens the help on top of it.
    const bool fromCalculator = request == u"Formulas" || request == u"formulas2";
    QString onTop;
    ModalDriver driver({[&](QWidget *calculator) {
        // The help comes up over the calculator, which stays open beneath it.
        clickButton(calculator, "BitBtn1");
        onTop = QApplication::activeModalWidget()->objectName();
        QVERIFY(calculator->isVisible());
        QApplication::activeModalWidget()->close();
        calculator->close();
    }});
    if (fromCalculator)
        window.findChild<QAction *>(request)->trigger();
    else if (request == u"F1")
        window.findChild<QAction *>(QStringLiteral("HelpLargeButton1"))->trigger();
    else
        window.showHelp(request);

    // The help window is found as a child of the main window, whatever way it was asked for.
    auto *help = window.findChild<HelpWindow *>();
    QVERIFY(help);
    QCOMPARE(help->page().path(), page);
    QVERIFY(findControl<QTextBrowser>(help, "HelpText")->toPlainText().contains(heading));
    QVERIFY(help->isModal());
    // From a calculator, the help was the active modal window while the calculator was still open
    // beneath it.
    if (fromCalculator) {
        QCOMPARE(onTop, QStringLiteral("THelpViewer"));
    } else {
        QVERIFY(help->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), help);
        // The help stays up as the active modal window. The driver saw nothing, so the request
        // returned without running an event loop in which the driver could have handled a modal
        // window.
        QVERIFY(driver.seen.isEmpty());
    }
    QVERIFY(test.messages.shown.isEmpty());
}

void TestWelcomeGuideAboutHelp::helpNavigation()
{
    TestContext test;
    test.context.language = Language::English;
    HelpWindow help(test.context);
    auto *text = findControl<QTextBrowser>(&help, "HelpText");
    auto *back = findControl<QAbstractButton>(&help, "BackButton");
    auto *forward = findControl<QAbstractButton>(&help, "ForwardButton");
    auto path = [&help] {
        return help.page().path();
    };

    // Each page shown goes into a history. With only one page in it, Back is disabled.
    help.showTopic(QStringLiteral("STEP1"));
    QCOMPARE(path(), QStringLiteral("/help/en/STEP1.htm"));
    QVERIFY(help.windowTitle().endsWith(QStringLiteral("Step 1: Customer Information")));
    QVERIFY(!back->isEnabled());

    // The signal is emitted as a click on a relative link would emit it. The link resolves within
    // the current language folder, giving STEP2.
    emit text->anchorClicked(QUrl(QStringLiteral("STEP2.htm")));
    QCOMPARE(path(), QStringLiteral("/help/en/STEP2.htm"));
    QVERIFY(back->isEnabled());
    // Back and Forward move through that history in both directions.
    back->click();
    QCOMPARE(path(), QStringLiteral("/help/en/STEP1.htm"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(path(), QStringLiteral("/help/en/STEP2.htm"));

    // The contents button jumps straight to HLP_CONTENTS.
    clickButton(&help, "ContentsButton");
    QCOMPARE(path(), QStringLiteral("/help/en/HLP_CONTENTS.htm"));

    // A link to a page that is not there shows the contents, never an empty page.
    help.showTopic(QStringLiteral("FORMULAS"));
    // STEP3.htm has no page, so the link falls back to the contents.
    emit text->anchorClicked(QUrl(QStringLiteral("STEP3.htm")));
    QCOMPARE(path(), QStringLiteral("/help/en/HLP_CONTENTS.htm"));

    // A web address goes to the browser; the page stays.
    emit text->anchorClicked(QUrl(QStringLiteral("https://www.quenvar.example/support")));
    QCOMPARE(test.launcher.webPages, QList<QUrl> {QUrl(QStringLiteral("https://www.quenvar.example/support"))});
    QCOMPARE(path(), QStringLiteral("/help/en/HLP_CONTENTS.htm"));

    // Asked again while open, the window turns to the new topic.
    help.showTopic(QStringLiteral("STEP6"));
    // Showing a topic while the window is open changes the page; the window stays visible and no
    // message is shown.
    QCOMPARE(path(), QStringLiteral("/help/en/STEP6.htm"));
    QVERIFY(help.isVisible());
    QVERIFY(test.messages.shown.isEmpty());
}

QTEST_MAIN(TestWelcomeGuideAboutHelp)
#include "tst_welcome_guide_about_help.moc"
