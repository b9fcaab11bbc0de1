#pragma once
// Start-up: the loading window, the windows created once in their fixed order, then the main
// window on the screen.

#include "core/state/command_line.h"
#include "ui/widgets/app_context.h"

#include <memory>

namespace wattmark {

class MainWindow;

class Shell
{
public:
    explicit Shell(AppContext &context);
    ~Shell();

    // Creates every window and shows the main window. False when start-up was ended by a fatal
    // check (the user has been told and the process is ending).
    bool start(const GuiCommandLine &commandLine);

private:
    bool createWindows();

    AppContext &m_context;
    std::unique_ptr<MainWindow> m_mainWindow;
};

} // namespace wattmark
