/*
 * The message filter must go in before the application object exists. prepareApplication then
 * names the application, loads the translations for the command line's language, takes the
 * locale's number separators and switches the console to UTF-8. runOnStandardStreams wraps stdout
 * and stderr for the subcommands.
 */
#include "cli/program_start.h"

#include "cli/platform/drawing_handover.h"
#include "core/numbers/number_format.h"
#include "core/state/command_line.h"
#include "core/state/language.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace wattmark::cli {

namespace {

// The handler that was installed before; every message not filtered out is passed on to it.
QtMessageHandler defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings that begin with the XDG_RUNTIME_DIR note are dropped.
    if (type == QtWarningMsg && message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

void keepSessionNotesOffStderr()
{
    defaultHandler = qInstallMessageHandler(quietHandler);
}

void prepareApplication(QCoreApplication &application)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quenvar"));
    QCoreApplication::setApplicationName(QStringLiteral("wattmark-cli"));
    // The language comes from the arguments without the program name, read by the same parser as
    // the window's command line.
    installTranslations(application, parseGuiCommandLine(QCoreApplication::arguments().mid(1)).language);
    initNumberSeparatorsFromSystemLocale();
    writeUtf8ToConsole();
}

int runOnStandardStreams(const std::vector<SubCommand> &commands)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    Streams streams {out, err};
    return run(QCoreApplication::arguments().mid(1), streams, commands);
}

} // namespace wattmark::cli
