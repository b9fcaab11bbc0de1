// wattmark-cli: runs without a display; Qt's offscreen platform is chosen when none is set.

#include "cli/cli_main.h"

#include "numbers/number_format.h"
#include "state/command_line.h"
#include "state/language.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Qt's notes about the desktop session (a script run from cron has no runtime folder) are no
// concern of a command-line tool; everything else goes to stderr as usual.
QtMessageHandler defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace wattmark;

    defaultHandler = qInstallMessageHandler(quietHandler);
    // Only drawing needs the GUI module's application object; estimating starts faster without.
    std::unique_ptr<QCoreApplication> application;
    if (argc > 1 && std::strcmp(argv[1], "estimate") == 0) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Quenvar"));
    QCoreApplication::setApplicationName(QStringLiteral("wattmark-cli"));

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const Language language = parseGuiCommandLine(arguments).language;
    installTranslations(*application, language);
    initNumberSeparatorsFromSystemLocale();

    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Streams streams {out, err};
    return cli::run(arguments, streams);
}
