/*
 * Holds the program's other windows, creating each on first use and keeping it for reuse. It
 * routes menu and toolbar actions either to ProjectCommands or to its own slots. ProjectCommands
 * receives a host of callbacks back into this window, covering the estimation and setup windows,
 * the status bar, the guide and the recent-file menu, and reaches those windows only through them.
 * The first show event runs startUp, which reads the saved settings and then either opens a file
 * named on the command line or starts the timer for the welcome window. Help requests from the
 * estimation and formula windows are connected to showHelp and its single help window.
 */
#include "ui/shell/main_window.h"

#include "ui_main_window.h"

#include "core/sensitivity/sensitivity_ranges.h"
#include "core/setup/setup_persistence.h"
#include "core/state/startup_settings.h"
#include "ui/estimation/estimation_window.h"
#include "ui/formulas/formula_window.h"
#include "ui/setup/setup_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/guide_window.h"
#include "ui/shell/help_window.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/web_page.h"
#include "ui/shell/welcome_window.h"
#include "ui/site/site_window.h"
#include "ui/widgets/settings_problem.h"
#include "ui/widgets/svg_icon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace wattmark {

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_ui(std::make_unique<Ui::TForm1>())
{
    // Creates the widgets and actions of the form. Every later m_ui member access depends on this
    // running first.
    m_ui->setupUi(this);
    // The backdrop's subtitle in the user's language.
    m_ui->Image1->setPicture(
        QStringLiteral(":/images/backdrop.svg"),
        {{QStringLiteral("subtitle"),
          QCoreApplication::translate("TForm1",
                                      "Energy saving calculator for fan and pump applications with variable "
                                      "frequency drives")}});

    // Placeholder text until refreshStatusBar replaces it during startUp.
    m_projectNamePanel = new QLabel(QStringLiteral(" Project: Drive System 0001"), this);
    m_projectNamePanel->setObjectName(QStringLiteral("StatusPanel1"));
    m_projectStatePanel = new QLabel(this);
    m_projectStatePanel->setObjectName(QStringLiteral("StatusPanel3"));
    // With stretch 1 the name panel takes the spare width. The state panel is permanent, so it
    // stays at the right and is not covered by temporary messages.
    statusBar()->addWidget(m_projectNamePanel, 1);
    statusBar()->addPermanentWidget(m_projectStatePanel);

    // The toolbar's pictures, drawn when the toolbar is first painted.
    m_ui->NewProject->setIcon(svgIcon(QStringLiteral(":/images/new_project.svg")));
    m_ui->OpenProject->setIcon(svgIcon(QStringLiteral(":/images/open_project.svg")));
    m_ui->SaveLargeButton->setIcon(svgIcon(QStringLiteral(":/images/save_project.svg")));
    m_ui->ActiveLargeButton1->setIcon(svgIcon(QStringLiteral(":/images/active_project.svg")));

    // The recent-file entries stay hidden until there is a recent-file list to show.
    for (QAction *recent : recentFileItems())
        recent->setVisible(false);

    // The host carries callbacks rather than window pointers, so the estimation and setup windows
    // are created only when a command first needs them.
    ProjectCommandHost host;
    host.window = this;
    // Going through estimationWindow() creates the window and its connections on the first call.
    host.estimationWindow = [this]() -> EstimationWindow & {
        return estimationWindow();
    };
    host.setupWindow = [this]() -> SetupWindow & {
        return setupWindow();
    };
    host.refreshStatus = [this] {
        refreshStatusBar();
    };
    // Hands run()'s answer back to the commands: true means start the estimation.
    host.runGuide = [this] {
        return guideWindow().run();
    };
    // shown[entry] decides each item's visibility. Only visible items get a new text, so hidden
    // ones keep whatever text they had.
    host.showRecentFiles = [this](const RecentFileList &files, const std::array<bool, RecentFileCount> &shown) {
        const std::array<QAction *, RecentFileCount> items = recentFileItems();
        for (int entry = 0; entry < RecentFileCount; ++entry) {
            items[entry]->setVisible(shown[entry]);
            if (shown[entry])
                items[entry]->setText(files[entry]);
        }
    };
    // Created before any window is, because estimationWindow() later connects saveRequested to
    // this object.
    m_projectCommands = std::make_unique<ProjectCommands>(m_context, std::move(host));
    ProjectCommands *commands = m_projectCommands.get();
    connect(m_ui->NewProject, &QAction::triggered, commands, &ProjectCommands::newProject);
    connect(m_ui->FanApplication, &QAction::triggered, commands, &ProjectCommands::startFanApplication);
    connect(m_ui->PumpApplication, &QAction::triggered, commands, &ProjectCommands::startPumpApplication);
    connect(m_ui->OpenProject, &QAction::triggered, commands, &ProjectCommands::openProjectFromDialog);
    connect(m_ui->SiteOverview, &QAction::triggered, this, &MainWindow::openSiteOverview);
    connect(m_ui->SaveLargeButton, &QAction::triggered, commands, &ProjectCommands::saveProject);
    connect(m_ui->SaveAsLargeButton1, &QAction::triggered, commands, &ProjectCommands::saveProjectAs);
    connect(m_ui->dxBarButton1, &QAction::triggered, commands, &ProjectCommands::closeProject);
    connect(m_ui->ActiveLargeButton1, &QAction::triggered, commands, &ProjectCommands::showActiveProject);
    const std::array<QAction *, RecentFileCount> recentItems = recentFileItems();
    // The entry is captured by value, and openRecentFile takes a number counted from 1, so HIS1
    // opens entry 1.
    for (int entry = 0; entry < RecentFileCount; ++entry)
        connect(recentItems[entry], &QAction::triggered, commands,
                [commands, entry] { commands->openRecentFile(entry + 1); });

    // Quitting goes through close(), so closeEvent lets the project commands refuse it.
    connect(m_ui->dxBarButton7, &QAction::triggered, this, &MainWindow::quit);
    connect(m_ui->PropertiesLargeButton1, &QAction::triggered, this, &MainWindow::openProgramSetup);
    connect(m_ui->Formulas, &QAction::triggered, this, &MainWindow::openEnglishFormulas);
    connect(m_ui->formulas2, &QAction::triggered, this, &MainWindow::openMetricFormulas);
    connect(m_ui->BtnCalc, &QAction::triggered, this, &MainWindow::startCalculator);
    connect(m_ui->btnHomePage, &QAction::triggered, this, &MainWindow::openMakersWebPage);
    connect(m_ui->URL, &QLabel::linkActivated, this, &MainWindow::openMakersWebPage);
    connect(m_ui->HelpLargeButton1, &QAction::triggered, this, &MainWindow::showHelpContents);
    connect(m_ui->btnAboutUs, &QAction::triggered, this, &MainWindow::showAboutBox);

    // A client area of 773 by 498 below the menu bar, toolbar included, centred on the screen.
    resize(773, 498 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    // Moves the window's centre onto the centre of the screen's available area. Without a primary
    // screen the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // A single-shot 10 ms timer, so the welcome window opens from the event loop after startUp has
    // returned and the main window is on screen.
    m_welcomeTimer.setObjectName(QStringLiteral("Timer1"));
    m_welcomeTimer.setSingleShot(true);
    m_welcomeTimer.setInterval(10);
    connect(&m_welcomeTimer, &QTimer::timeout, this, &MainWindow::showWelcomeScreen);

    // On failure this sets m_registrationFailed, shows the error and asks the exit service for
    // status 1.
    registerParameters();
}

MainWindow::~MainWindow() = default;

std::array<QAction *, RecentFileCount> MainWindow::recentFileItems() const
{
    // Index 0 to 3 of the recent-file list maps to HIS1 to HIS4, in that order.
    return {m_ui->HIS1, m_ui->HIS2, m_ui->HIS3, m_ui->HIS4};
}

void MainWindow::registerParameters()
{
    if (const Done<ParameterListError> registered = m_context.parameters.registerAllParameters(); !registered) {
        m_registrationFailed = true;
        m_context.services.messages.error(registered.error().message);
        m_context.services.exit.exit(1);
    }
}

EstimationWindow &MainWindow::estimationWindow()
{
    // Created once, with this window as parent, and wired up at that moment.
    if (!m_estimationWindow) {
        m_estimationWindow = std::make_unique<EstimationWindow>(m_context, this);
        EstimationWindow *window = m_estimationWindow.get();
        // Opened from the estimation window, the setup window shows the setup in effect as it is.
        window->setSetupWindowOpener([this](SetupPage page) { setupWindow().showModal(page); });
        connect(window, &EstimationWindow::customerTextChanged, this, &MainWindow::refreshStatusBar);
        connect(window, &EstimationWindow::helpRequested, this, &MainWindow::showHelp);
        connect(window, &EstimationWindow::saveRequested, m_projectCommands.get(), &ProjectCommands::saveProject);
        // From here on the status bar shows the estimation window's project name. Before this, no
        // source is set and the name reads "<No Name>".
        setProjectNameSource([window] { return window->projectName(); });
    }
    return *m_estimationWindow;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing is left to the project commands. An ignored event keeps the program running.
    if (m_projectCommands->mayCloseProgram())
        event->accept();
    else
        event->ignore();
}

void MainWindow::setProjectNameSource(std::function<QString()> source)
{
    m_projectName = std::move(source);
}

void MainWindow::refreshStatusBar()
{
    // An active project shows "Active" in red, any other state "Not Active" in black.
    if (m_context.state.projectActive) {
        m_projectStatePanel->setText(QCoreApplication::translate("TForm1", "Active", "IDS_0"));
        m_projectStatePanel->setStyleSheet(QStringLiteral("color: #c00000; padding: 0px 4px;"));
    } else {
        m_projectStatePanel->setText(QCoreApplication::translate("TForm1", "Not Active", "IDS_1"));
        m_projectStatePanel->setStyleSheet(QStringLiteral("color: black; padding: 0px 4px;"));
    }
    // Without a name source, or when the name is empty, the panel shows "Project Name: <No Name>".
    const QString name = m_projectName ? m_projectName() : QString();
    if (!name.isEmpty())
        m_projectNamePanel->setText(QCoreApplication::translate("TForm1", "Project Name: ", "IDS_2") + name);
    else
        m_projectNamePanel->setText(QCoreApplication::translate("TForm1", "Project Name: <No Name>", "IDS_3"));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events also arrive after a minimised window is restored, so m_shown makes startUp and
    // formShown happen only once.
    if (m_shown)
        return;
    m_shown = true;
    startUp();
    emit formShown();
    // The quit is queued rather than called, so it runs on the event loop's next pass after the
    // window has been shown.
    if (m_quitWhenShown)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void MainWindow::startUp()
{
    ProgramState &state = m_context.state;
    setWindowTitle(ProductTitle);
    m_ui->URL->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerWebAddress));

    {
        // One opening of the store around both: the file is read and written once at start-up.
        SettingsSession session(m_context.settings);
        // Each step's problem is reported separately, so one failing read does not stop the
        // others.
        reportSettingsProblem(m_context, readStartupSettings(m_context.settings, state));
        reportSettingsProblem(
            m_context,
            loadSetupAtStartup(m_context.settings, m_context.setup, m_context.setupForm, m_context.parameters.working));
        // The energy values are read for the current language, and their form copy is derived from
        // them.
        m_context.setup.energyValue = readEnergyValueSettings(m_context.settings, m_context.language);
        m_context.setupForm.energyValue = energyValueForm(m_context.setup.energyValue);
        m_context.setup.sensitivityRanges = readSensitivityRanges(m_context.settings);
        // Closing the session writes the store, and a problem doing so is reported like the reads.
        reportSettingsProblem(m_context, session.close());
    }

    // A command-line file that exists takes priority over the welcome window. With m_quitWhenShown
    // set, neither one opens.
    state.commandLineFileFound = isExistingFile(state.commandLineFile);
    if (state.commandLineFileFound && !m_quitWhenShown) {
        // Opened once the main window is on the screen, so that it owns the estimation window.
        QTimer::singleShot(0, this, [this] { m_projectCommands->openProjectFile(m_context.state.commandLineFile); });
    } else if ((state.showWelcomeAtStart || state.showIntroPanel) && !m_quitWhenShown) {
        // Welcome is shown when either of the two start options asks for it.
        m_welcomeTimer.start();
    }

    // Runs in every branch, so the recent-file menu and the status bar reflect the settings just
    // read.
    m_projectCommands->refreshRecentMenu();
    refreshStatusBar();
}

void MainWindow::showWelcomeScreen()
{
    // Stopped in case the slot is called directly while the timer is pending, so the welcome
    // window does not open twice.
    m_welcomeTimer.stop();
    emit welcomeDue();
    if (!m_welcomeWindow)
        m_welcomeWindow = std::make_unique<WelcomeWindow>(m_context, this);
    // Acts on the choice only after the welcome window has closed. Nothing does nothing.
    switch (m_welcomeWindow->run()) {
    case WelcomeChoice::NewProject:
        m_projectCommands->newProject();
        break;
    case WelcomeChoice::OpenProject:
        m_projectCommands->openProjectFromDialog();
        break;
    case WelcomeChoice::ProgramSetup:
        openProgramSetup();
        break;
    case WelcomeChoice::Nothing:
        break;
    }
}

void MainWindow::quit()
{
    close();
}

FormulaWindow &MainWindow::formulaWindow(UnitSystem units)
{
    const bool english = units == UnitSystem::English;
    // A reference to the member pointer, so assigning to window fills that member. The English and
    // metric windows each get their own inputs.
    std::unique_ptr<FormulaWindow> &window = english ? m_englishFormulaWindow : m_metricFormulaWindow;
    if (!window) {
        window = std::make_unique<FormulaWindow>(english ? m_englishFormulaInputs : m_metricFormulaInputs,
                                                 m_context.services, this);
        connect(window.get(), &FormulaWindow::helpRequested, this, &MainWindow::showHelp);
    }
    return *window;
}

void MainWindow::openEnglishFormulas()
{
    formulaWindow(UnitSystem::English).execOnFirstPage();
}

void MainWindow::openMetricFormulas()
{
    formulaWindow(UnitSystem::Metric).execOnFirstPage();
}

SetupWindow &MainWindow::setupWindow()
{
    if (!m_setupWindow)
        m_setupWindow = std::make_unique<SetupWindow>(m_context, this);
    return *m_setupWindow;
}

void MainWindow::openProgramSetup()
{
    // The setup is reloaded from the settings store before the window opens, and any problem is
    // reported.
    reportSettingsProblem(m_context,
                          loadSetupForOpenProject(m_context.settings, m_context.setup, m_context.setupForm,
                                                  m_context.parameters.working));
    setupWindow().showModal();
}

void MainWindow::startCalculator()
{
    // The message depends on the failure: NotInstalled names some programs to install, and any
    // other failure names the program that could not start.
    const LaunchResult result = m_context.services.launcher.startCalculator();
    if (result.started())
        return;
    if (result.status == LaunchResult::Status::NotInstalled)
        m_context.services.messages.warning(QCoreApplication::translate(
            "TForm1",
            "No calculator program is installed. Install one, for example gnome-calculator, kcalc or galculator.",
            "no calculator"));
    else
        m_context.services.messages.warning(
            QCoreApplication::translate("TForm1", "The calculator program ", "calculator failed") + result.program
            + QCoreApplication::translate("TForm1", " could not be started.", "calculator failed"));
}

void MainWindow::openMakersWebPage()
{
    openMakerWebPage(m_context);
}

SiteWindow &MainWindow::siteWindow()
{
    if (!m_siteWindow) {
        m_siteWindow = std::make_unique<SiteWindow>(m_context, this);
        // A project chosen in the site window opens through the same command path as any other
        // file.
        m_siteWindow->setProjectOpener([this](const QString &file) { m_projectCommands->openProjectFile(file); });
    }
    return *m_siteWindow;
}

void MainWindow::openSiteOverview()
{
    SiteWindow &window = siteWindow();
    // Fills the site window from the open project's folder only when it is still empty and a
    // project file name is known. Otherwise it shows what it already holds.
    if (window.rows().empty() && !m_context.state.projectFileName.isEmpty())
        window.readFolder(QFileInfo(m_context.state.projectFileName).absolutePath());
    window.show();
    window.raise();
    window.activateWindow();
}

GuideWindow &MainWindow::guideWindow()
{
    if (!m_guideWindow)
        m_guideWindow = std::make_unique<GuideWindow>(this);
    return *m_guideWindow;
}

void MainWindow::showAboutBox()
{
    if (!m_aboutBox)
        m_aboutBox = std::make_unique<AboutBox>(m_context, this);
    // Created once and shown modally on every request.
    m_aboutBox->exec();
}

void MainWindow::showHelpContents()
{
    showHelp(ContentsTopic);
}

void MainWindow::showHelp(const QString &topic)
{
    // One help window serves every request. showTopic turns it to the new page when it is already
    // open.
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindow>(m_context, this);
    m_helpWindow->showTopic(topic);
}

} // namespace wattmark
