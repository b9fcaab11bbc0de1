/*
 * Fakes for the application services. Each fake records its call's arguments in public lists and
 * answers from a queue the test fills, with a fixed default when the queue is empty. The message
 * and mail fakes then call an optional hook, so a test can look at the program's state while a
 * message or mail is in progress.
 */
#include "support/fake_services.h"

#include <QFileInfo>

namespace wattmark::testing {

MessageAnswer RecordingMessages::show(MessageIcon icon, const QString &text, MessageButtons buttons)
{
    // The message is appended before the hook runs, so shown.last() inside the hook is this
    // message and texts() already includes it.
    shown.append({icon, text, buttons, {}});
    if (whileShown)
        whileShown(shown.last());
    // A queued answer wins. Otherwise the first button of the set is chosen: Ok for Ok and
    // OkCancel, Yes for Yes, YesNo and YesNoCancel.
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return MessageAnswer::Ok;
    case MessageButtons::Yes:
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    }
    // Reached only for a buttons value outside the enumerators listed in the switch.
    return MessageAnswer::Ok;
}

bool RecordingMessages::showWithAction(MessageIcon icon, const QString &text, const QString &actionCaption)
{
    shown.append({icon, text, MessageButtons::Ok, actionCaption});
    if (whileShown)
        whileShown(shown.last());
    // The short-circuit dequeues only when a choice is queued. An empty queue answers false, the
    // plain OK.
    return !actionChoices.isEmpty() && actionChoices.dequeue();
}

QStringList RecordingMessages::texts() const
{
    QStringList texts;
    for (const ShownMessage &message : shown)
        texts << message.text;
    return texts;
}

QString ScriptedFileDialogs::openFileName(QWidget *, const QString &caption, const QString &, const QString &filter)
{
    captions << caption;
    filters << filter;
    // An empty string answers the dialog as cancelled.
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString ScriptedFileDialogs::folderName(QWidget *, const QString &caption, const QString &)
{
    captions << caption;
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString ScriptedFileDialogs::saveFileName(QWidget *, const QString &caption, const QString &suggestedPath,
                                          const QString &filter)
{
    suggestedPaths << suggestedPath;
    captions << caption;
    filters << filter;
    return answers.isEmpty() ? QString() : answers.dequeue();
}

LaunchResult RecordingLauncher::openWebPage(const QUrl &url)
{
    webPages << url;
    return result;
}

LaunchResult RecordingLauncher::startCalculator()
{
    ++calculatorStarts;
    return result;
}

LaunchResult RecordingLauncher::openFile(const QString &path)
{
    openedFiles << path;
    return result;
}

std::optional<ReportExportOptions> ScriptedExportOptions::pictureOptions(QWidget *, ReportFormat format,
                                                                         const ReportExportOptions &current)
{
    asked << format;
    // An empty queue hands back the offered options unchanged. A queued nullopt is returned as it
    // is.
    return answers.isEmpty() ? std::optional<ReportExportOptions>(current) : answers.dequeue();
}

MailResult RecordingMailTransport::send(const MailMessage &message)
{
    sent << message;
    // Checked before the hook runs, so a hook that removes the file does not change the record. An
    // empty attachment path records false.
    attachmentExisted << (!message.attachmentPath.isEmpty() && QFileInfo::exists(message.attachmentPath));
    if (whileSending)
        whileSending(message);
    return result;
}

} // namespace wattmark::testing
