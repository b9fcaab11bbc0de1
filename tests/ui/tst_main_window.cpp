// The main window: its commands, the status bar, the start-up steps of its first show, and what
// the user is told when the desktop cannot do what a command asks.

#include "render/pictures/svg_picture.h"
#include "support/unwritable_settings.h"
#include "support/window_fixture.h"
#include "ui/shell/loading_window.h"
#include "ui/shell/main_window.h"
#include "ui/widgets/picture_widget.h"

#include "support/system_reason.h"
#include "ui/formulas/formula_window.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include <cerrno>
#include <cstring>

using namespace wattmark;
using namespace wattmark::testing;

// Qt Test runs each private slot as one test; a slot named with the _data suffix fills a table,
// and the slot of the same name without it runs once per row, reading that row through QFETCH.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void creationRegistersParameters();
    void commands_data();
    void commands();
    void menusAndToolbar();
    void firstShow();
    void welcomeTimer_data();
    void welcomeTimer();
    void statusBar();
    void germanTexts();
    void backdropInTheUsersLanguage();
    void loadingWindowInTheUsersLanguage();
    void loadingWindowShowsItsPicture();
    void calculator_data();
    void calculator();
    void webPage_data();
    void webPage();
    void unwritableSettingsAreReported();
    void settingsFileWithUnreadableLines_data();
    void settingsFileWithUnreadableLines();
    void formulaCalculators();
};

namespace {

// Looks up the label whose object name is panel among the window's children through findControl
// and returns its text; the status bar panels are told apart only by these object names.
QString statusText(MainWindow &window, const char *panel)
{
    return findControl<QLabel>(&window, QString::fromLatin1(panel))->text();
}

} // namespace

// Building the window alone, without showing it, must register exactly RegisteredParameterCount
// parameters into the context, show no message and request no exit code.
void TestMainWindow::creationRegistersParameters()
{
    TestContext test;
    MainWindow window(test.context);
    QVERIFY(!window.registrationFailed());
    QCOMPARE(test.context.parameters.count(), RegisteredParameterCount);
    QVERIFY(test.messages.shown.isEmpty());
    QVERIFY(test.exit.codes.isEmpty());
    QCOMPARE(window.objectName(), QStringLiteral("TForm1"));
}

// Each row gives an action's object name, its caption as Qt stores it (with the & mnemonic
// marker), its shortcut, where an empty QKeySequence means none, and whether it is enabled; only
// the HIS rows expect a disabled action.
void TestMainWindow::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");

    // Commands whose windows are built later are present but disabled.
    QTest::newRow("new") << "NewProject"
                         << "&New Project" << QKeySequence() << true;
    QTest::newRow("open") << "OpenProject"
                          << "Open Project" << QKeySequence(Qt::CTRL | Qt::Key_O) << true;
    QTest::newRow("save") << "SaveLargeButton"
                          << "Save Project" << QKeySequence(Qt::CTRL | Qt::Key_S) << true;
    QTest::newRow("save as") << "SaveAsLargeButton1"
                             << "Save &As..." << QKeySequence() << true;
    QTest::newRow("close") << "dxBarButton1"
                           << "Close Project" << QKeySequence() << true;
    QTest::newRow("setup") << "PropertiesLargeButton1"
                           << "Program Setup" << QKeySequence() << true;
    QTest::newRow("exit") << "dxBarButton7"
                          << "E&xit" << QKeySequence() << true;
    QTest::newRow("fan") << "FanApplication"
                         << "Fan Application" << QKeySequence() << true;
    QTest::newRow("pump") << "PumpApplication"
                          << "Pump Application" << QKeySequence() << true;
    QTest::newRow("active") << "ActiveLargeButton1"
                            << "Active Project" << QKeySequence() << true;
    QTest::newRow("calculator") << "BtnCalc"
                                << "Calculator" << QKeySequence() << true;
    QTest::newRow("formulas") << "Formulas"
                              << "Formulas (English Units)" << QKeySequence() << true;
    QTest::newRow("formulas2") << "formulas2"
                               << "Formulas (Metric Units)" << QKeySequence() << true;
    QTest::newRow("help") << "HelpLargeButton1"
                          << "Help Contents" << QKeySequence(Qt::Key_F1) << true;
    QTest::newRow("web") << "btnHomePage"
                         << "Visit us on the web" << QKeySequence() << true;
    QTest::newRow("about") << "btnAboutUs"
                           << "About" << QKeySequence() << true;
    QTest::newRow("recent 1, hidden") << "HIS1"
                                      << "Report 1" << QKeySequence() << false;
    QTest::newRow("recent 4, hidden") << "HIS4"
                                      << "Report 4" << QKeySequence() << false;
}

// A fresh window is built for every row, so no row sees actions changed by another.
void TestMainWindow::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);

    TestContext test;
    MainWindow window(test.context);
    auto *action = window.findChild<QAction *>(name);
    // The name goes into the failure text, so a missing action reports which one before action is
    // dereferenced below.
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isEnabled(), enabled);
}

void TestMainWindow::menusAndToolbar()
{
    TestContext test;
    MainWindow window(test.context);

    // Gathers the titles in the order the names are given, so the comparison below also checks
    // that each object name carries its own title.
    auto titles = [&window](std::initializer_list<const char *> names) {
        QStringList result;
        for (const char *name : names)
            result << window.findChild<QMenu *>(QString::fromLatin1(name))->title();
        return result;
    };
    QCOMPARE(titles({"dxBarSubItem1", "dxBarSubItem2", "siTools", "siHelp"}),
             (QStringList {"&File", "&Energy Estimation", "&Tools", "&Help"}));
    QCOMPARE(window.menuBar()->objectName(), QStringLiteral("BarManagerBar2"));

    // The toolbar must hold exactly these four actions, in this order, and nothing else.
    auto *toolbar = window.findChild<QToolBar *>(QStringLiteral("BarManagerBar1"));
    QVERIFY(toolbar);
    QStringList onToolbar;
    for (QAction *action : toolbar->actions())
        onToolbar << action->objectName();
    QCOMPARE(onToolbar, (QStringList {"NewProject", "OpenProject", "SaveLargeButton", "ActiveLargeButton1"}));

    // Recent files are hidden while there is no list to show; the calculator link is hidden.
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("HIS1"))->isVisible());
    // The window has not been shown, so isVisible would be false for every widget; isHidden is
    // true only when the label was hidden explicitly.
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("Calculator"))->isHidden());
}

// The program folder and the H2 recent-file entry are seeded before construction, so that the
// start-up steps of the first show have them to read.
void TestMainWindow::firstShow()
{
    TestContext test;
    test.context.state.programFolder = QStringLiteral("/opt/wattmark/bin");
    test.settings.setValue(QStringLiteral("FHIS"), QStringLiteral("H2"), QStringLiteral("/p/pump.QVX"));
    MainWindow window(test.context);
    // The spy is made before show, so it counts every formShown, including the one from the first
    // show.
    QSignalSpy shown(&window, &MainWindow::formShown);
    window.show();
    QCOMPARE(shown.count(), 1);

    QCOMPARE(window.windowTitle(), QStringLiteral("Quenvar Wattmark"));
    auto *url = window.findChild<QLabel *>(QStringLiteral("URL"));
    QVERIFY(url->text().contains(QStringLiteral(">https://www.quenvar.example<")));
    // The first show writes the program folder and the version into the PRG section of the
    // settings.
    QCOMPARE(test.settings.value(QStringLiteral("PRG"), QStringLiteral("PROGRAMPATH")),
             QStringLiteral("/opt/wattmark/bin"));
    QCOMPARE(test.settings.value(QStringLiteral("PRG"), QStringLiteral("PROGRAMVERSION")), QStringLiteral("1.01.03"));
    // The stored key H2 lands at index 1, so the numbered keys are one-based and the list is
    // zero-based: H2 gives recentFiles[1].
    QCOMPARE(test.context.state.recentFiles[1], QStringLiteral("/p/pump.QVX"));

    // A second show runs none of it again.
    window.hide();
    // After hide, a second show must not emit formShown again or show any message, so the start-up
    // steps run once per window.
    window.show();
    QCOMPARE(shown.count(), 1);
    QVERIFY(test.messages.shown.isEmpty());
}

// l6 is written under PROGRAM/L6 and rs under PRG/RS unless it is "-". In these rows the welcome
// is due unless both are 0, or a project file was given on the command line.
void TestMainWindow::welcomeTimer_data()
{
    QTest::addColumn<QString>("l6"); // "-": missing
    QTest::addColumn<QString>("rs");
    QTest::addColumn<bool>("fileOnCommandLine");
    QTest::addColumn<bool>("welcomeDue");

    QTest::newRow("first run") << "-"
                               << "-" << false << true;
    QTest::newRow("both off") << "0"
                              << "0" << false << false;
    QTest::newRow("welcome off, intro still due") << "0"
                                                  << "-" << false << true;
    QTest::newRow("welcome on, intro done") << "1"
                                            << "0" << false << true;
    QTest::newRow("project on the command line") << "1"
                                                 << "1" << true << false;
}

void TestMainWindow::welcomeTimer()
{
    QFETCH(QString, l6);
    QFETCH(QString, rs);
    QFETCH(bool, fileOnCommandLine);
    QFETCH(bool, welcomeDue);

    // The command-line file must really exist to be found. It lives in this temporary folder,
    // which is removed when the test returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TestContext test;
    if (l6 != u"-")
        test.settings.setValue(QStringLiteral("PROGRAM"), QStringLiteral("L6"), l6);
    if (rs != u"-")
        test.settings.setValue(QStringLiteral("PRG"), QStringLiteral("RS"), rs);
    if (fileOnCommandLine) {
        // An existing file, named by arguments that are joined with blanks.
        const QString path = folder.filePath(QStringLiteral("Fan 1.QVX"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        test.context.state.commandLineFile = path;
    }

    MainWindow window(test.context);
    // The spy is attached before show, because the 10 ms timer started by show may fire once the
    // event loop runs.
    QSignalSpy due(&window, &MainWindow::welcomeDue);
    // The welcome screen that follows is closed as soon as it is up.
    QString shownWindow;
    // The close is posted with a zero timer, so it runs from the event loop after the signal
    // handler has returned, when a modal window opened after welcomeDue is already the active
    // modal widget.
    connect(&window, &MainWindow::welcomeDue, &window, [&shownWindow] {
        QTimer::singleShot(0, qApp, [&shownWindow] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shownWindow = modal->objectName();
                modal->close();
            }
        });
    });
    window.show();
    // Right after show, before any event processing, the timer is running only in the rows where
    // the welcome is due; its 10 ms single-shot setup is checked in every row.
    QCOMPARE(window.welcomeTimer().isActive(), welcomeDue);
    QCOMPARE(window.welcomeTimer().interval(), 10);
    QVERIFY(window.welcomeTimer().isSingleShot());
    // commandLineFileFound follows whether the named file existed; it is never set in rows without
    // one.
    QCOMPARE(test.context.state.commandLineFileFound, fileOnCommandLine);
    if (welcomeDue) {
        // wait spins the event loop for up to 2000 ms, which lets the 10 ms timer fire. Being
        // single shot, it is inactive afterwards, and the modal that opened must have been named
        // TWelc.
        QVERIFY(due.wait(2000));
        QCOMPARE(due.count(), 1);
        QVERIFY(!window.welcomeTimer().isActive());
        QCOMPARE(shownWindow, QStringLiteral("TWelc"));
    }
}

void TestMainWindow::statusBar()
{
    TestContext test;
    MainWindow window(test.context);
    window.show();
    // Before any project exists, the panels show the inactive and unnamed texts.
    QCOMPARE(statusText(window, "StatusPanel3"), QStringLiteral("Not Active"));
    QCOMPARE(statusText(window, "StatusPanel1"), QStringLiteral("Project Name: <No Name>"));

    QString projectName = QStringLiteral("Cooling water pump 3");
    // The lambda captures projectName by reference, so the clear() further down is seen at the
    // next refresh.
    window.setProjectNameSource([&projectName] { return projectName; });
    test.context.state.projectActive = true;
    // The state is changed directly, so the panels are compared only after an explicit
    // refreshStatusBar.
    window.refreshStatusBar();
    QCOMPARE(statusText(window, "StatusPanel3"), QStringLiteral("Active"));
    QCOMPARE(statusText(window, "StatusPanel1"), QStringLiteral("Project Name: Cooling water pump 3"));
    // Only the Active state is checked for this colour in the panel's style sheet.
    QVERIFY(
        window.findChild<QLabel *>(QStringLiteral("StatusPanel3"))->styleSheet().contains(QStringLiteral("#c00000")));

    // An empty name from the source must give the <No Name> placeholder, the same text as having
    // no source.
    projectName.clear();
    test.context.state.projectActive = false;
    window.refreshStatusBar();
    QCOMPARE(statusText(window, "StatusPanel1"), QStringLiteral("Project Name: <No Name>"));
    QCOMPARE(statusText(window, "StatusPanel3"), QStringLiteral("Not Active"));
}

void TestMainWindow::germanTexts()
{
    QTranslator german;
    // The catalogue is loaded from the Qt resource system. The check fails the test here if it is
    // missing, instead of letting English texts be compared against German ones.
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCoreApplication::installTranslator(&german);

    TestContext test;
    MainWindow window(test.context);
    window.show();
    // The translator is removed before the comparisons, so the German texts must already be in
    // place from construction and the first show.
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("dxBarSubItem1"))->title(), QStringLiteral("&Datei"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("FanApplication"))->text(), QStringLiteral("Lüfteranwendung"));
    QCOMPARE(statusText(window, "StatusPanel3"), QStringLiteral("Nicht aktiv"));
    QCOMPARE(statusText(window, "StatusPanel1"), QStringLiteral("Projektname: <Kein Name>"));
}

// The first window lives in its own block and is destroyed before the German translator is
// installed, so the two windows' subtitles do not interfere.
void TestMainWindow::backdropInTheUsersLanguage()
{
    const QString subtitle = QStringLiteral("subtitle");
    {
        TestContext test;
        MainWindow window(test.context);
        const auto *backdrop = window.findChild<PictureWidget *>(QStringLiteral("Image1"));
        QVERIFY(backdrop);
        QCOMPARE(
            backdrop->pictureTexts().value(subtitle),
            QStringLiteral("Energy saving calculator for fan and pump applications with variable frequency drives"));
    }
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCoreApplication::installTranslator(&german);
    TestContext test;
    MainWindow window(test.context);
    // The translator is removed right after construction, so the backdrop's texts are fixed when
    // the window is built.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(window.findChild<PictureWidget *>(QStringLiteral("Image1"))->pictureTexts().value(subtitle),
             QStringLiteral("Energiesparrechner für Lüfter- und Pumpenanwendungen mit Frequenzumrichter"));
}

void TestMainWindow::loadingWindowInTheUsersLanguage()
{
    // claimLines is static and needs no window. English and German break the same claim at
    // different words, so the split follows the translated text.
    QCOMPARE(LoadingWindow::claimLines(),
             (QStringList {QStringLiteral("Energy saving calculator for fan and pump"),
                           QStringLiteral("applications with variable frequency drives")}));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QStringList lines = LoadingWindow::claimLines();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(lines,
             (QStringList {QStringLiteral("Energiesparrechner für Lüfter- und"),
                           QStringLiteral("Pumpenanwendungen mit Frequenzumrichter")}));
}

// The picture drawn at build time reaches the window whole: left of the claim, every pixel is the
// picture's own (a missing or cut picture shows white there).
void TestMainWindow::loadingWindowShowsItsPicture()
{
    // The pixmap is compared with the same SVG rendered at the same 570 x 180 size, scale 1.0,
    // aspect ratio ignored, on white. Both images go to RGB32, so pixel() compares like with like.
    const LoadingWindow loading;
    const QImage shown = loading.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(570, 180));
    const QImage drawn = renderSvgPicture(QStringLiteral(":/images/loading.svg"), QSize(570, 180), 1.0,
                                          Qt::IgnoreAspectRatio, Qt::white)
                             .convertToFormat(QImage::Format_RGB32);
    // Only columns 0 to 249 are scanned, the strip to the left of the claim text; that is 250 x
    // 180 = 45000 pixels.
    int differing = 0;
    int white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < 250; ++x) {
            differing += shown.pixel(x, y) != drawn.pixel(x, y);
            white += shown.pixel(x, y) == qRgb(255, 255, 255);
        }
    QCOMPARE(differing, 0);
    // If fewer than all 45000 pixels are white, the picture is really there. Otherwise two blank
    // white images would pass the zero-difference check above.
    QVERIFY(white < 250 * 180);
}

// The status is stored as an int and cast back in calculator, so the column needs no metatype of
// its own. An empty message means no message box is expected.
void TestMainWindow::calculator_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message"); // empty: nothing is shown

    QTest::newRow("started") << int(LaunchResult::Status::Started) << "kcalc"
                             << "";
    QTest::newRow("none installed")
        << int(LaunchResult::Status::NotInstalled) << ""
        << "No calculator program is installed. Install one, for example gnome-calculator, kcalc or galculator.";
    QTest::newRow("failed to start") << int(LaunchResult::Status::Failed) << "galculator"
                                     << "The calculator program galculator could not be started.";
}

void TestMainWindow::calculator()
{
    QFETCH(int, status);
    QFETCH(QString, program);
    QFETCH(QString, message);

    TestContext test;
    // The stub launcher's answer is set before the window is built. The program name it returns is
    // what the failure message must quote.
    test.launcher.result = {LaunchResult::Status(status), program};
    MainWindow window(test.context);
    window.findChild<QAction *>(QStringLiteral("BtnCalc"))->trigger();
    // The launcher is asked exactly once whatever it answers; only the outcome decides the
    // warning.
    QCOMPARE(test.launcher.calculatorStarts, 1);
    if (message.isEmpty()) {
        QVERIFY(test.messages.shown.isEmpty());
    } else {
        QCOMPARE(test.messages.shown.size(), 1);
        QCOMPARE(test.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(test.messages.shown[0].text, message);
    }
}

// The link label is tested only with a browser that starts; the failing browser is reached through
// the menu.
void TestMainWindow::webPage_data()
{
    QTest::addColumn<bool>("fromLinkLabel");
    QTest::addColumn<bool>("browserStarts");

    QTest::newRow("menu, browser starts") << false << true;
    QTest::newRow("link label, browser starts") << true << true;
    QTest::newRow("menu, no browser") << false << false;
}

void TestMainWindow::webPage()
{
    QFETCH(bool, fromLinkLabel);
    QFETCH(bool, browserStarts);

    TestContext test;
    test.launcher.result.status = browserStarts ? LaunchResult::Status::Started : LaunchResult::Status::Failed;
    MainWindow window(test.context);
    window.show();
    if (fromLinkLabel) {
        auto *url = window.findChild<QLabel *>(QStringLiteral("URL"));
        // Emitting linkActivated directly stands in for a click on the label's link, carrying the
        // same URL text.
        emit url->linkActivated(QStringLiteral("https://www.quenvar.example"));
    } else {
        window.findChild<QAction *>(QStringLiteral("btnHomePage"))->trigger();
    }
    // Both routes must ask the launcher to open that one URL, once.
    QCOMPARE(test.launcher.webPages, QList<QUrl> {QUrl(QStringLiteral("https://www.quenvar.example"))});
    if (browserStarts) {
        QVERIFY(test.messages.shown.isEmpty());
    } else {
        QCOMPARE(test.messages.shown.size(), 1);
        QCOMPARE(test.messages.shown[0].text,
                 QStringLiteral("No web browser could be started to open https://www.quenvar.example."));
    }
}

void TestMainWindow::unwritableSettingsAreReported()
{
    // The fixture provides a settings store whose location cannot be written; isValid guards
    // against a fixture that could not be set up.
    UnwritableSettings settings;
    QVERIFY(settings.isValid());
    IniSettingsStore &unwritable = settings.store();

    TestContext test;
    // The context is built by hand around that store, with the test's stub services and German as
    // the language.
    AppContext context {unwritable,
                        Services {test.messages, test.beep, test.fileDialogs, test.launcher, test.clock, test.exit,
                                  test.exportOptions, test.mail},
                        Language::German};
    MainWindow window(context);
    window.show();

    // Told once, although the setup load ran into the same problem after the start-up values.
    QCOMPARE(test.messages.shown.size(), 1);
    QCOMPARE(test.messages.shown[0].icon, MessageIcon::Warning);
    const QString text = test.messages.shown[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("The program settings cannot be saved in ") + unwritable.location()),
             qPrintable(text));
    // Then which folder could not be made and why.
    QVERIFY2(text.endsWith(QStringLiteral("\n\n")
                           + QDir::toNativeSeparators(settings.blocker() + QStringLiteral("/QVE_DE"))
                           + QStringLiteral(": ") + testing::systemReason(ENOTDIR, testing::PathNotFound)),
             qPrintable(text));
    // The program goes on with the defaults.
    QVERIFY(context.state.showWelcomeAtStart);
    QCOMPARE(statusText(window, "StatusPanel3"), QStringLiteral("Not Active"));
}

void TestMainWindow::settingsFileWithUnreadableLines_data()
{
    QTest::addColumn<bool>("backupBlocked"); // a folder with a file in it stands where SETUP.bad goes

    QTest::newRow("the copy is kept") << false;
    QTest::newRow("no copy can be made") << true;
}

// A settings file with a quote left open: the start uses the readable values, writes the file anew
// and tells it once. The message says a copy of the file as it was is kept only when one is; when
// none can be made it says so, with where and why.
void TestMainWindow::settingsFileWithUnreadableLines()
{
    // Both rows use the same broken file; they differ only in whether SETUP.bad can be written.
    QFETCH(bool, backupBlocked);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    // The backup name is the settings path with .bad appended, next to the file.
    const QString backup = path + QStringLiteral(".bad");
    // The CPINFO value opens a quote that is never closed. The PREP line after it must still be
    // read as its own value.
    const QByteArray original("[CUSTOMREP]\nCPINFO=\"Quenvar GmbH\nPREP=Ben Miller\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(original), original.size());
    }
    if (backupBlocked) {
        // mkpath makes SETUP.bad a folder with a subfolder inside, so no file can be written under
        // that name.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("SETUP.bad/older")));
    }
    IniSettingsStore store(path);
    TestContext test;
    AppContext context {store,
                        Services {test.messages, test.beep, test.fileDialogs, test.launcher, test.clock, test.exit,
                                  test.exportOptions, test.mail},
                        Language::English};
    MainWindow window(context);
    window.show();

    // Exactly one warning in either row, whatever happened to the copy.
    QCOMPARE(test.messages.shown.size(), 1);
    QCOMPARE(test.messages.shown[0].icon, MessageIcon::Warning);
    const QString text = test.messages.shown[0].text;
    if (backupBlocked) {
        // In the blocked case the backup path is given with native separators and followed by the
        // writer's reason after a colon.
        QCOMPARE(text,
                 QStringLiteral("The settings file ") + path
                     + QStringLiteral(" had lines that could not be read. The readable settings are used, the others "
                                      "take their defaults. No copy of the file as it was could be made:\n\n")
                     + QDir::toNativeSeparators(backup)
                     + QStringLiteral(": Filename refers to a directory")); // the file writer's own words
        QVERIFY(QFileInfo(backup).isDir()); // what was there is left as it was
        QVERIFY(QFile::exists(backup + QStringLiteral("/older")));
    } else {
        // In the kept case the backup path is quoted as built here, followed by a full stop.
        QCOMPARE(text,
                 QStringLiteral("The settings file ") + path
                     + QStringLiteral(" had lines that could not be read. The readable settings are used, the others "
                                      "take their defaults; the file as it was is kept as ")
                     + backup + u'.');
        QFile kept(backup);
        // The kept copy must hold byte for byte what was written before the start, open quote
        // included.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), original);
    }
    // The readable value is used either way.
    QCOMPARE(store.value(QStringLiteral("CUSTOMREP"), QStringLiteral("PREP")),
             std::optional<QString>(QStringLiteral("Ben Miller")));
}

// Each command opens its formula calculator modally, so trigger() does not return until it is
// closed.
void TestMainWindow::formulaCalculators()
{
    TestContext test;
    MainWindow window(test.context);
    for (const char *command : {"Formulas", "formulas2"}) {
        QString title;
        int page = -1;
        // The zero timer is armed before trigger, because trigger blocks. The callback then runs
        // from the modal's own event loop, records what is shown and closes it, which lets trigger
        // return.
        QTimer::singleShot(0, &window, [&] {
            QWidget *calculator = QApplication::activeModalWidget();
            // A failing QVERIFY here only returns from the lambda. Then page stays -1, and the
            // QCOMPARE after trigger fails instead.
            QVERIFY(calculator);
            title = calculator->objectName();
            page = calculator->findChild<QTabWidget *>(QStringLiteral("FMBOOK"))->currentIndex();
            calculator->close();
        });
        window.findChild<QAction *>(QLatin1StringView(command))->trigger();
        QCOMPARE(page, 0);
        // Formulas must open the window named TFM and formulas2 the one named TFM2, each on tab 0
        // of FMBOOK.
        QCOMPARE(title, QLatin1StringView(command) == u"Formulas" ? QStringLiteral("TFM") : QStringLiteral("TFM2"));
    }
    // Two calls for the English units return the same object, so the window is kept rather than
    // made anew on each call.
    QCOMPARE(&window.formulaWindow(UnitSystem::English), &window.formulaWindow(UnitSystem::English));
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc file is included because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
