#pragma once
// Stand-ins for the services, recording what the user would have seen and answering as the test
// says. A TestContext bundles them with a memory settings store into an application context.

#include "ui/widgets/app_context.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QQueue>
#include <QUrl>

#include <functional>

namespace wattmark::testing {

struct ShownMessage
{
    MessageIcon icon;
    QString text;
    MessageButtons buttons;
    QString action; // the caption of the extra button of showWithAction(); empty for show()
};

class RecordingMessages final : public Messages
{
public:
    MessageAnswer show(MessageIcon icon, const QString &text, MessageButtons buttons) override;
    bool showWithAction(MessageIcon icon, const QString &text, const QString &actionCaption) override;

    QStringList texts() const; // of the messages shown, in order

    QList<ShownMessage> shown;
    QQueue<MessageAnswer> answers; // taken in order; when empty: Ok, Yes, or the first button
    QQueue<bool> actionChoices; // for showWithAction(), in order; when empty: OK, not the action
    // Called with each message while it is shown, to look at what is behind it.
    std::function<void(const ShownMessage &)> whileShown;
};

class CountingBeep final : public Beep
{
public:
    void beep() override { ++count; }
    int count {0};
};

class ScriptedFileDialogs final : public FileDialogs
{
public:
    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &filter) override;
    QString saveFileName(QWidget *, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override;
    QString folderName(QWidget *, const QString &caption, const QString &folder) override;

    QQueue<QString> answers; // empty text: the user cancelled
    QStringList captions;
    QStringList filters;
    QStringList suggestedPaths; // of the save dialogs
};

class RecordingLauncher final : public Launcher
{
public:
    LaunchResult openWebPage(const QUrl &url) override;
    LaunchResult startCalculator() override;
    LaunchResult openFile(const QString &path) override;

    LaunchResult result {LaunchResult::Status::Started, {}}; // what every call returns
    QList<QUrl> webPages;
    int calculatorStarts {0};
    QStringList openedFiles;
};

// Records every mail and answers with `result`; the attachment's existence is noted at the time
// of sending, when the mail program would read it.
class RecordingMailTransport final : public MailTransport
{
public:
    MailResult send(const MailMessage &message) override;

    MailResult result {MailResult::Success};
    QList<MailMessage> sent;
    QList<bool> attachmentExisted;
    std::function<void(const MailMessage &)> whileSending; // called with each mail, if set
};

class FixedClock final : public Clock
{
public:
    QDate today() const override { return date; }
    QDate date {2026, 12, 12};
};

// A fixture project file as the program saves it on the fixed clock's day: the fixtures carry the
// day in the C locale's short form ("12 Dec 2026"), the program writes the system's (on Windows
// "12/12/2026").
inline QByteArray savedOnTheFixedDay(QByteArray fixture)
{
    const QByteArray line("DATE       : ");
    fixture.replace(line + "12 Dec 2026",
                    line + QLocale::system().toString(FixedClock().date, QLocale::ShortFormat).toLatin1());
    return fixture;
}

class RecordingExit final : public ProgramExit
{
public:
    void exit(int code) override { codes << code; }
    QList<int> codes;
};

class ScriptedExportOptions final : public ExportOptionsDialogs
{
public:
    std::optional<ReportExportOptions> pictureOptions(QWidget *, ReportFormat format,
                                                      const ReportExportOptions &current) override;

    QQueue<std::optional<ReportExportOptions>> answers; // when empty: the options as offered
    QList<ReportFormat> asked;
};

// An application context with fakes for every service and settings in memory.
struct TestContext
{
    RecordingMessages messages;
    CountingBeep beep;
    ScriptedFileDialogs fileDialogs;
    RecordingLauncher launcher;
    FixedClock clock;
    RecordingExit exit;
    RecordingMailTransport mail;
    ScriptedExportOptions exportOptions;
    MemorySettingsStore settings;
    AppContext context {settings, Services {messages, beep, fileDialogs, launcher, clock, exit, exportOptions, mail},
                        Language::German};
};

} // namespace wattmark::testing
