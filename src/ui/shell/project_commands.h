#pragma once
// The project commands of the main window: New, Fan and Pump Application, Open, the recent files,
// Save, Save As, Close, Active Project and the question on closing the program. Only one project
// is open at a time; it is shown and edited in the estimation window, which each command opens
// modally and which returns to the command when it is closed.

#include "core/project/project_reader.h"
#include "core/state/recent_files.h"
#include "ui/widgets/app_context.h"

#include <QObject>

#include <functional>

class QWidget;

namespace wattmark {

class EstimationWindow;
class SetupWindow;

// What the commands need of the main window.
struct ProjectCommandHost
{
    QWidget *window {nullptr}; // parent of the dialogs; its caption names the project
    std::function<EstimationWindow &()> estimationWindow;
    std::function<SetupWindow &()> setupWindow;
    std::function<void()> refreshStatus;
    // The recent-file menu entries to show: entry i is shown with its path when shown[i].
    std::function<void(const RecentFileList &files, const std::array<bool, RecentFileCount> &shown)> showRecentFiles;
    // The guide shown before a new estimation; false when the user went back.
    std::function<bool()> runGuide;
};

// Answers of the save prompt: save the project first, go on without saving, or stop the command.
enum class SaveAnswer { Yes, No, Cancel };

class ProjectCommands final : public QObject
{
    Q_OBJECT

public:
    ProjectCommands(AppContext &context, ProjectCommandHost host, QObject *parent = nullptr);

    void newProject();
    void startFanApplication() { startApplication(ApplicationKind::Fan); }
    void startPumpApplication() { startApplication(ApplicationKind::Pump); }
    void openProjectFromDialog();
    // Opens a recent file (1..4).
    void openRecentFile(int entry);
    // Opens a project by name, without the checking pass (recent files, the command line).
    void openProjectFile(const QString &fileName);
    // Save Project and Save As: true when the project was written.
    bool saveProject();
    bool saveProjectAs();
    void closeProject();
    void showActiveProject();
    // Whether the program may close: asks to save a changed project first.
    bool mayCloseProgram();

    // The save prompt: "Save active project?" with Yes, No and Cancel.
    SaveAnswer askToSave(const QString &text);
    // The recent files in memory, as the menu shows them.
    void refreshRecentMenu();

private:
    // Closes the open project, asking to save it when it has changes; the caption is the product
    // title again and no file name is kept. False when the command is to stop: the user cancelled,
    // or chose to save and the project was not written.
    bool closeCurrentProject();
    void startApplication(ApplicationKind kind);
    // Reads a project file into the working table (and, with `check`, first into the check table)
    // and shows it; true when it was opened.
    bool openProject(const QString &fileName, bool check);
    // The reading of openProject(), with the reader's questions and a system error shown.
    ProjectReadResult readProject(const QString &fileName, bool check);
    bool writeProject(const QString &fileName);
    void addRecentFile(const QString &fileName);
    QString fileFilter() const;
    void setCaption(const QString &caption);
    // The main window's caption for the project kept in `fileName`: "Quenvar Wattmark: NAME.QVX".
    void showFileInCaption(const QString &fileName);

    AppContext &m_context;
    ProjectCommandHost m_host;
};

} // namespace wattmark
