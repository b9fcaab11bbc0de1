/*
 * Turns an exception that escapes event delivery into a report and a forced exit. notify wraps
 * each event in a try block and passes the error's text to the installed handler.
 * reportUnhandledError shows that text through Messages, then exits with UnhandledErrorExitCode.
 */
#include "ui/shell/unhandled_error.h"

#include "ui/services/messages.h"
#include "ui/services/program_exit.h"

#include <QCoreApplication>

#include <exception>

namespace wattmark {

void reportUnhandledError(Messages &messages, ProgramExit &exit, const QString &errorText)
{
    messages.error(QCoreApplication::translate("TAboutBox", "EXCEPTION ERROR : ", "IDS_2") + errorText
                   + QCoreApplication::translate("TAboutBox", " Program Aborted !", "IDS_3"));
    exit.exit(UnhandledErrorExitCode);
}

WattmarkApplication::WattmarkApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

void WattmarkApplication::setUnhandledErrorHandler(std::function<void(const QString &)> handler)
{
    m_handler = std::move(handler);
}

bool WattmarkApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // With no handler installed, the exception is rethrown as it was.
        if (!m_handler)
            throw;
        m_handler(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        if (!m_handler)
            throw;
        m_handler(QCoreApplication::translate("TAboutBox", "unknown error", "unhandled error without a text"));
    }
    return false;
}

} // namespace wattmark
