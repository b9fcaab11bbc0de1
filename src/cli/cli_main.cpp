/*
 * Dispatches the tool's top level. ToolOptions holds the options that come before the command; run
 * parses them, answers help and version, and hands the remaining words to the SubCommand whose
 * name matches the first one. runsInDrawingProgram builds its own ToolOptions and parses the same
 * way, so choosing the program and reading the command line agree. The translated summaries and
 * the number-range message live here so that both programs' usage texts match.
 */
#include "cli/cli_main.h"

#include "cli/command_options.h"

#include "core/numbers/number_format.h"
#include "core/state/program_state.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace wattmark::cli {

namespace {

// The options before the command, the same in both programs, so that wattmark-cli decides which
// program runs a command line exactly as the command line is then read.
struct ToolOptions
{
    ToolOptions();

    CommandOptions options;
    // Kept as a member so that run and runsInDrawingProgram can ask isSet after parsing.
    const QCommandLineOption version;
};

ToolOptions::ToolOptions()
    : options(QStringLiteral("wattmark-cli"),
              QCoreApplication::translate("wattmark-cli",
                                          "Energy, cost and savings estimates for fans and pumps on variable speed "
                                          "drives, for scripts and batch work."))
    , version({QStringLiteral("v"), QStringLiteral("version")},
              QCoreApplication::translate("wattmark-cli", "Show the program's version and exit."))
{
    // After the first positional word, the command, everything counts as positional. So in "chart
    // --kind 3 a.qvx", --kind goes to the chart command instead of being refused as an unknown
    // tool option.
    options.parser().setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // Passes its own -h/--help so that the option's description is translated.
    options.addHelpOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                             QCoreApplication::translate("wattmark-cli", "Show this help and exit.")));
    options.addOption(version);
    options.addLanguageOption(QCoreApplication::translate(
        "wattmark-cli",
        "Language of the texts: de (default) or en. Numbers are written with the separators of the system locale "
        "(LC_ALL, LC_NUMERIC or LANG)."));
    options.addPositionalArgument(QStringLiteral("command"),
                                  QCoreApplication::translate("wattmark-cli", "The command to run."),
                                  QCoreApplication::translate("wattmark-cli", "<command> [arguments]"));
}

// The list of commands the tool's help ends with.
QString commandList(const std::vector<SubCommand> &commands)
{
    // With no commands the help gets no "Commands:" section at all.
    if (commands.empty())
        return {};
    QString text = u'\n' + QCoreApplication::translate("wattmark-cli", "Commands:") + u'\n';
    for (const SubCommand &command : commands)
        text += QStringLiteral("  %1  %2\n").arg(command.name, -10).arg(command.summary);
    return text;
}

// The options QGuiApplication (and the xcb platform under it) takes out of the command line, with
// one dash or two. More names than Qt knows would only send a command line to the drawing program
// that wattmark-cli could have run itself; fewer would let the two programs read it differently.
bool isGuiApplicationOption(const QString &argument)
{
    // The count in the array type has to match the number of names listed.
    static constexpr std::array<QLatin1StringView, 21> names {QLatin1StringView("platform"),
                                                              QLatin1StringView("platformpluginpath"),
                                                              QLatin1StringView("platformtheme"),
                                                              QLatin1StringView("plugin"),
                                                              QLatin1StringView("qwindowgeometry"),
                                                              QLatin1StringView("qwindowtitle"),
                                                              QLatin1StringView("qwindowicon"),
                                                              QLatin1StringView("reverse"),
                                                              QLatin1StringView("session"),
                                                              QLatin1StringView("testability"),
                                                              QLatin1StringView("style"),
                                                              QLatin1StringView("display"),
                                                              QLatin1StringView("geometry"),
                                                              QLatin1StringView("title"),
                                                              QLatin1StringView("icon"),
                                                              QLatin1StringView("name"),
                                                              QLatin1StringView("visual"),
                                                              QLatin1StringView("cmap"),
                                                              QLatin1StringView("nograb"),
                                                              QLatin1StringView("dograb"),
                                                              QLatin1StringView("sync")};
    // A word without a leading dash is never one of Qt's options. "-reverse" and "--reverse" both
    // reduce to "reverse"; an argument is matched whole.
    if (!argument.startsWith(u'-'))
        return false;
    const QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// Both bounds are formatted with FormatPlainNumber, giving for example "--depth must be a number
// from 1 to 100."
QString numberRangeProblem(const QString &option, double minimum, double maximum)
{
    return QCoreApplication::translate("wattmark-cli", "%1 must be a number from %2 to %3.")
        .arg(option, FormatPlainNumber(0, minimum), FormatPlainNumber(0, maximum));
}

QString chartSummary()
{
    return QCoreApplication::translate("wattmark-cli", "Draw a result graph of a project file as PNG, SVG or PDF.");
}

QString reportSummary()
{
    return QCoreApplication::translate(
        "wattmark-cli", "Write the energy report of a project file (.QVX) as PDF, RTF, HTML or pictures.");
}

QString siteSummary()
{
    return QCoreApplication::translate(
        "wattmark-cli",
        "Rank every project of a folder by its savings, with totals, as text, JSON, CSV, Excel or PDF.");
}

// The order matters. estimate as the first word keeps the command here even when it holds Qt
// options, while any Qt option elsewhere sends it to the drawing program. A parse error, --help or
// --version stays here so this program prints them.
bool runsInDrawingProgram(const QStringList &arguments)
{
    // An estimate runs without the GUI module's application object: its command line reaches the
    // tool as it was typed, whatever options of Qt's it holds.
    if (arguments.value(0) == u"estimate")
        return false;
    if (std::any_of(arguments.begin(), arguments.end(), isGuiApplicationOption))
        return true;
    ToolOptions tool;
    if (!tool.options.read(arguments) || tool.options.helpAsked() || tool.options.isSet(tool.version))
        return false;
    const QString command = tool.options.positionalArguments().value(0);
    return command == u"chart" || command == u"report" || command == u"site";
}

int run(const QStringList &arguments, Streams &streams, const std::vector<SubCommand> &commands)
{
    ToolOptions tool;
    CommandOptions &options = tool.options;
    // Set before parse, so help printed during parse already ends with the command list.
    options.setHelpEnd(commandList(commands));
    if (const std::optional<int> done = options.parse(arguments, streams))
        return *done;
    // --version wins over any command given after it.
    if (options.isSet(tool.version)) {
        streams.out << ProductTitle << ' ' << ProgramVersion << '\n';
        return ExitOk;
    }

    const QStringList positional = options.positionalArguments();
    if (positional.isEmpty())
        return options.usageError(streams, QCoreApplication::translate("wattmark-cli", "no command given."));
    // Matching is exact and case-sensitive; the first command with that name runs on the words
    // after it.
    for (const SubCommand &command : commands) {
        if (command.name == positional.first())
            return command.run(positional.mid(1), streams);
    }
    return options.usageError(streams,
                              QCoreApplication::translate("wattmark-cli", "unknown command: ") + positional.first());
}

} // namespace wattmark::cli
