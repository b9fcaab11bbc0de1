#include "cli/cli_main.h"

#include "cli/chart_command.h"
#include "cli/estimate_command.h"
#include "cli/report_command.h"

#include "state/program_state.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

QString usageText(const QCommandLineParser &parser, const std::vector<SubCommand> &commands)
{
    QString text = parser.helpText();
    if (!commands.empty()) {
        text += u'\n' + QCoreApplication::translate("wattmark-cli", "Commands:") + u'\n';
        for (const SubCommand &command : commands)
            text += QStringLiteral("  %1  %2\n").arg(command.name, -10).arg(command.summary);
    }
    return text;
}

} // namespace

std::vector<SubCommand> subCommands()
{
    return {estimateCommand(), chartCommand(), reportCommand()};
}

int run(const QStringList &arguments, Streams &streams)
{
    const std::vector<SubCommand> commands = subCommands();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "wattmark-cli",
        "Energy, cost and savings estimates for fans and pumps on variable speed drives, for scripts and batch "
        "work."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QCoreApplication::translate("wattmark-cli", "Show this help and exit."));
    const QCommandLineOption versionOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("wattmark-cli", "Show the program's version and exit."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QCoreApplication::translate("wattmark-cli",
                                    "Language of the texts: de (default) or en. Numbers are written with the "
                                    "separators of the system locale (LC_ALL, LC_NUMERIC or LANG)."),
        QStringLiteral("language"));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(languageOption);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QCoreApplication::translate("wattmark-cli", "The command to run."),
                                 QCoreApplication::translate("wattmark-cli", "<command> [arguments]"));

    QStringList withProgram = arguments;
    withProgram.prepend(QStringLiteral("wattmark-cli"));
    if (!parser.parse(withProgram)) {
        streams.err << "wattmark-cli: " << parser.errorText() << "\n\n" << usageText(parser, commands);
        return ExitUsage;
    }
    if (parser.isSet(helpOption)) {
        streams.out << usageText(parser, commands);
        return ExitOk;
    }
    if (parser.isSet(versionOption)) {
        streams.out << ProductTitle << ' ' << ProgramVersion << '\n';
        return ExitOk;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        streams.err << "wattmark-cli: " << QCoreApplication::translate("wattmark-cli", "no command given.") << "\n\n"
                    << usageText(parser, commands);
        return ExitUsage;
    }
    for (const SubCommand &command : commands) {
        if (command.name == positional.first())
            return command.run(positional.mid(1), streams);
    }
    streams.err << "wattmark-cli: " << QCoreApplication::translate("wattmark-cli", "unknown command: ")
                << positional.first() << "\n\n"
                << usageText(parser, commands);
    return ExitUsage;
}

} // namespace wattmark::cli
