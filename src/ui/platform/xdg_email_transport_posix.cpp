/*
 * Hands a mail to xdg-email on the free desktops. send starts it with the message as arguments and
 * waits in a local event loop for at most the patience. It then turns the exit code into a
 * MailResult. A process still running after that stays a child of m_stillRunning and deletes
 * itself when it ends; the destructor kills any that are left.
 */
#include "ui/platform/xdg_email_transport_posix.h"

#include "core/mail/xdg_email.h"
#include "ui/platform/system_mail_transport.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace wattmark {

XdgEmailTransport::XdgEmailTransport(std::chrono::milliseconds patience)
    : m_patience(patience)
{ }

XdgEmailTransport::~XdgEmailTransport()
{
    // Each process left running is killed and given up to one second to end, so the destructor
    // blocks at most that long per process.
    for (QProcess *process : m_stillRunning.findChildren<QProcess *>()) {
        process->kill();
        process->waitForFinished(1000);
    }
}

MailResult XdgEmailTransport::send(const MailMessage &message)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return {MailResult::NoMailProgram};

    // Parented to m_stillRunning so that the destructor finds a process that is left running.
    auto *process = new QProcess(&m_stillRunning);
    process->setProgram(program);
    process->setArguments(xdgEmailArguments(message));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // Its complaints go where ours go.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted()) {
        // There, but it cannot be run (no permission, a broken interpreter line).
        delete process;
        return MailResult::missingFunction();
    }

    // Wait in an event loop of our own, so that the windows keep painting meanwhile.
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    patience.start(m_patience);
    // A process that has already ended would never quit the loop, so the loop is entered only
    // while it runs.
    if (process->state() != QProcess::NotRunning)
        loop.exec();

    // Still running when the patience ran out: this counts as success, and the process deletes
    // itself once it finishes.
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return {MailResult::Success};
    }
    const MailResult result = process->exitStatus() == QProcess::NormalExit ? xdgEmailResult(process->exitCode())
                                                                            : MailResult {MailResult::Unknown};
    delete process;
    return result;
}

std::unique_ptr<MailTransport> systemMailTransport()
{
    return std::make_unique<XdgEmailTransport>();
}

} // namespace wattmark
