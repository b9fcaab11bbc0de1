// Quenvar Wattmark: energy, cost and savings estimates for fans and pumps on variable speed drives.

#include "core/numbers/number_format.h"
#include "core/platform/user_settings_store.h"
#include "core/state/command_line.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"
#include "ui/platform/system_mail_transport.h"
#include "ui/services/beep.h"
#include "ui/services/clock.h"
#include "ui/services/export_options_dialogs.h"
#include "ui/services/file_dialogs.h"
#include "ui/services/launcher.h"
#include "ui/services/message_box_messages.h"
#include "ui/services/program_exit.h"
#include "ui/shell/startup.h"
#include "ui/shell/unhandled_error.h"
#include "ui/widgets/svg_icon.h"

#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace wattmark;

    WattmarkApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quenvar"));
    QCoreApplication::setApplicationName(QStringLiteral("Wattmark"));
    QCoreApplication::setApplicationVersion(ProgramVersion);
    // The installed desktop file's name, so docks and task bars show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(WATTMARK_APP_ID));
    QApplication::setWindowIcon(svgIcon(QStringLiteral(":/images/wattmark.svg")));

    // The number separators come first: every number the windows show uses them.
    initNumberSeparatorsFromSystemLocale();

    const GuiCommandLine commandLine = parseGuiCommandLine(QCoreApplication::arguments().mid(1));
    if (!commandLine.unknownLanguage.isEmpty())
        QTextStream(stderr) << "wattmark: unknown language \"" << commandLine.unknownLanguage
                            << "\" (use en or de); starting in German\n";
    installTranslations(application, commandLine.language);

    MessageBoxMessages messages;
    SystemBeep beep;
    QtFileDialogs fileDialogs;
    DesktopLauncher launcher;
    SystemClock clock;
    ImmediateExit exit;
    const std::unique_ptr<MailTransport> mail = systemMailTransport();
    QtExportOptionsDialogs exportOptions;
    const std::unique_ptr<SettingsStore> settings = userSettingsStore(commandLine.language);

    AppContext context {*settings, Services {messages, beep, fileDialogs, launcher, clock, exit, exportOptions, *mail},
                        commandLine.language};
    context.state.programFolder = programFolderOf(QCoreApplication::applicationFilePath());

    Shell shell(context);
    if (!shell.start(commandLine))
        return 1;
    return application.exec();
}
