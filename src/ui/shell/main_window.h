#pragma once
// The main window: menus, toolbar, picture, link label and status bar. Its commands start
// everything else; it owns the program-wide state through the application context.

#include "core/formulas/formula_inputs.h"
#include "ui/widgets/app_context.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class TForm1;
}

namespace wattmark {

class AboutBox;
class EstimationWindow;
class FormulaWindow;
class GuideWindow;
class HelpWindow;
class ProjectCommands;
class SetupWindow;
class SiteWindow;
class WelcomeWindow;

class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // The creation registers the project parameters. When the built-in list fails its checks the
    // user is told and the program ends; registrationFailed() then tells so.
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);
    ~MainWindow() override;

    bool registrationFailed() const { return m_registrationFailed; }

    // Status bar: the project's active state and its name.
    void refreshStatusBar();
    // The source of the project name shown in the status bar (the estimation window's field).
    void setProjectNameSource(std::function<QString()> source);

    // Quit the program as soon as the window is on the screen (start-up timing).
    void setQuitWhenShown(bool quit) { m_quitWhenShown = quit; }

    // The setup window, made at its first use and kept for the rest of the run.
    SetupWindow &setupWindow();
    // The estimation window, made at its first use and kept for the rest of the run.
    EstimationWindow &estimationWindow();
    // New, Open, Save, Close ... of the project.
    ProjectCommands &projectCommands() { return *m_projectCommands; }
    // The formula calculator of a unit system, made at its first use and kept for the run.
    FormulaWindow &formulaWindow(UnitSystem units);

    // The site overview, made at its first use and kept for the run.
    SiteWindow &siteWindow();

    // The guide shown before a new estimation, made at its first use and kept for the run.
    GuideWindow &guideWindow();

    // The one-shot timer that shows the welcome screen once the main window is on the screen.
    QTimer &welcomeTimer() { return m_welcomeTimer; }

public slots:
    // Shows the help page of `topic` ("HLP_CONTENTS", "STEP1", "FORMULAS", ...); a topic without a
    // page shows the contents. Every window's help button ends here.
    void showHelp(const QString &topic);

signals:
    // Emitted once, after the first show has run its start-up steps.
    void formShown();
    // The one-shot timer fired: the welcome screen is shown next.
    void welcomeDue();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void quit();
    void openProgramSetup();
    void openEnglishFormulas();
    void openMetricFormulas();
    void startCalculator();
    void openMakersWebPage();
    void showHelpContents();
    void showAboutBox();
    void showWelcomeScreen();
    // Shows the site overview, with the open project's folder when it has none yet.
    void openSiteOverview();

private:
    void registerParameters();
    void startUp();
    // The File menu's four recent-file entries, the newest first.
    std::array<QAction *, RecentFileCount> recentFileItems() const;

    AppContext &m_context;
    std::unique_ptr<Ui::TForm1> m_ui;
    QLabel *m_projectNamePanel {nullptr};
    QLabel *m_projectStatePanel {nullptr};
    QTimer m_welcomeTimer;
    std::unique_ptr<SetupWindow> m_setupWindow;
    std::unique_ptr<EstimationWindow> m_estimationWindow;
    std::unique_ptr<ProjectCommands> m_projectCommands;
    std::unique_ptr<WelcomeWindow> m_welcomeWindow;
    std::unique_ptr<GuideWindow> m_guideWindow;
    std::unique_ptr<SiteWindow> m_siteWindow;
    std::unique_ptr<AboutBox> m_aboutBox;
    std::unique_ptr<HelpWindow> m_helpWindow;
    // The calculators' stored values, declared before the windows that refer to them.
    FormulaInputs m_englishFormulaInputs {FormulaInputs::initial(UnitSystem::English)};
    FormulaInputs m_metricFormulaInputs {FormulaInputs::initial(UnitSystem::Metric)};
    std::unique_ptr<FormulaWindow> m_englishFormulaWindow;
    std::unique_ptr<FormulaWindow> m_metricFormulaWindow;
    std::function<QString()> m_projectName;
    bool m_registrationFailed {false};
    bool m_shown {false};
    bool m_quitWhenShown {false};
};

} // namespace wattmark
