#include "ui/shell/startup.h"

#include "ui/shell/loading_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/unhandled_error.h"

#include <QCoreApplication>

namespace wattmark {

Shell::Shell(AppContext &context)
    : m_context(context)
{ }

Shell::~Shell() = default;

bool Shell::start(const GuiCommandLine &commandLine)
{
    auto loading = std::make_unique<LoadingWindow>();
    loading->showNow();

    m_context.state.commandLineFile = commandLineFileFromArguments(commandLine.fileArguments);
    m_context.state.commandLineFileFound = isExistingFile(m_context.state.commandLineFile);

    if (!createWindows())
        return false;
    m_mainWindow->setQuitWhenShown(commandLine.quitWhenShown);

    loading.reset();
    m_mainWindow->show();
    return true;
}

bool Shell::createWindows()
{
    // The main window first: its creation registers the project parameters, which the windows
    // after it bind to.
    m_mainWindow = std::make_unique<MainWindow>(m_context);
    if (m_mainWindow->registrationFailed())
        return false;

    // From here on an error that nothing handled is shown to the user before the program ends.
    if (auto *application = dynamic_cast<WattmarkApplication *>(QCoreApplication::instance())) {
        application->setUnhandledErrorHandler([this](const QString &text) {
            reportUnhandledError(m_context.services.messages, m_context.services.exit, text);
        });
    }
    return true;
}

} // namespace wattmark
