#pragma once
// The last resort for an error that nothing handled: the user is told, then the process ends
// without saving anything.

#include <QApplication>
#include <QString>

namespace wattmark {

class Messages;
class ProgramExit;

inline constexpr int UnhandledErrorExitCode = 3;

// "EXCEPTION ERROR : " + the error's text + " Program Aborted !", then the end of the process.
void reportUnhandledError(Messages &messages, ProgramExit &exit, const QString &errorText);

// The application object: every event is delivered inside a guard that hands an escaping
// exception to the installed handler.
class WattmarkApplication final : public QApplication
{
public:
    WattmarkApplication(int &argc, char **argv);

    // Called with the error's text; installed once the services exist.
    void setUnhandledErrorHandler(std::function<void(const QString &)> handler);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<void(const QString &)> m_handler;
};

} // namespace wattmark
