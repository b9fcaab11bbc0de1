/*
 * Runs the chart sub-command: it declares every option on one CommandOptions, parses, and turns
 * each value into an optional that is empty when the value is unusable. The first failing check,
 * taken in a fixed order, becomes the only usage error reported. Once every check passes, the
 * project file is estimated with any system-curve override, a ChartModel is built for the chosen
 * graph, and the file is written. A usage error returns ExitUsage through usageError, a failed
 * estimate or write returns ExitFailure, and success returns ExitOk.
 */
#include "cli/chart_command.h"

#include "cli/command_options.h"
#include "cli/project_estimate.h"
#include "cli/system_curve_options.h"
#include "core/estimation/chart_model.h"
#include "render/charts/chart_export.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace wattmark::cli {

namespace {

// Bounds each side of --size. sizeOf's pattern admits up to five digits (99999), so this check is
// what actually limits the size.
constexpr int LargestSide = 8000;
const QSize DefaultSize(800, 500);

// toInt refuses anything that is not a whole number, such as "2.5", "" or "3a", and the bounds are
// inclusive. With lowest 1 and highest 6, "0" gives nullopt and "6" gives 6.
std::optional<int> integerIn(const QString &text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Accepts only the whole text WIDTHxHEIGHT with either x or X and no spaces. "1024X768" gives
// QSize(1024, 768), "-5x5" fails the match, "0x10" matches but fails width < 1, and "9000x10"
// fails LargestSide.
std::optional<QSize> sizeOf(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        return std::nullopt;
    return QSize(width, height);
}

// Exact, case-sensitive names, so "Cost" gives nullopt and is reported as a --graph error.
std::optional<ResultGraph> graphOf(const QString &name)
{
    if (name == u"cost")
        return ResultGraph::Cost;
    if (name == u"hours")
        return ResultGraph::Hours;
    if (name == u"time")
        return ResultGraph::Time;
    if (name == u"energy")
        return ResultGraph::Energy;
    return std::nullopt;
}

// Options must be added before parse, since the help text and the usage error's text are built
// from what has been registered.
int runChart(const QStringList &arguments, Streams &streams)
{
    CommandOptions options(
        QStringLiteral("wattmark-cli chart"),
        QCoreApplication::translate("wattmark-cli", "Draw the cost, hours or time graph of a project file (.QVX)."));
    options.addHelpOption();
    const QCommandLineOption graph(
        QStringLiteral("graph"),
        QCoreApplication::translate("wattmark-cli", "The graph: cost (default), hours, time or energy."),
        QStringLiteral("graph"), QStringLiteral("cost"));
    const QCommandLineOption kind(
        QStringLiteral("kind"),
        QCoreApplication::translate("wattmark-cli",
                                    "Chart kind: 1 area, 2 line, 3 horizontal bars, 4 points, 5 vertical bars "
                                    "(default), 6 fast lines."),
        QStringLiteral("1..6"), QStringLiteral("5"));
    const QCommandLineOption flat(
        QStringLiteral("2d"), QCoreApplication::translate("wattmark-cli", "Draw the chart flat instead of in 3-D."));
    const QCommandLineOption depth(QStringLiteral("depth"),
                                   QCoreApplication::translate("wattmark-cli", "3-D depth in percent (default 15)."),
                                   QStringLiteral("1..100"), QString::number(DefaultDepthPercent));
    const QCommandLineOption rotation(
        QStringLiteral("rotation"),
        QCoreApplication::translate("wattmark-cli",
                                    "Turn the 3-D chart: 360 faces the viewer, 270 is turned a quarter. "
                                    "Without it the chart is seen in the oblique view."),
        QStringLiteral("270..360"));
    const QCommandLineOption pattern(
        QStringLiteral("pattern"),
        QCoreApplication::translate("wattmark-cli",
                                    "Fill the bars and points with patterns for black-and-white printers."));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QCoreApplication::translate("wattmark-cli", "Size in pixels (default 800x500)."),
                                  QStringLiteral("WxH"), QStringLiteral("800x500"));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("wattmark-cli", "The file to write: .png, .svg or .pdf."), QStringLiteral("file"));
    for (const QCommandLineOption &option : {graph, kind, flat, depth, rotation, pattern, size, output})
        options.addOption(option);
    options.addLanguageOption();
    // Built on the same option set before parsing and read from it after parsing, further down.
    const SystemCurveOptions systemCurveOptions(options);
    options.addPositionalArgument(QStringLiteral("file"),
                                  QCoreApplication::translate("wattmark-cli", "Project file (.QVX)."),
                                  QStringLiteral("FILE.QVX"));
    // A value means the parse already finished the command (help shown, bad option, bad
    // --language) and is the exit code; nullopt means go on.
    if (const std::optional<int> done = options.parse(arguments, streams))
        return *done;
    const QCommandLineParser &parser = options.parser();

    QString problem;
    // Every value is parsed up front, but only the first problem in the chain below is reported.
    // With both a bad --kind and a bad --size, only --kind is named.
    const std::optional<ResultGraph> chosenGraph = graphOf(parser.value(graph));
    const std::optional<int> kindNumber = integerIn(parser.value(kind), 1, ChartKindCount);
    const std::optional<int> depthPercent = integerIn(parser.value(depth), MinDepthPercent, MaxDepthPercent);
    // Without --rotation, DefaultRotation is used and the view stays oblique (orthogonal below).
    // With --rotation, a value outside MinRotation..MaxRotation empties the optional.
    const std::optional<int> turn = parser.isSet(rotation) ? integerIn(parser.value(rotation), MinRotation, MaxRotation)
                                                           : std::optional<int>(DefaultRotation);
    const std::optional<QSize> pixels = sizeOf(parser.value(size));
    const std::optional<ChartFileFormat> format = chartFileFormatOf(parser.value(output));
    if (parser.positionalArguments().size() != 1)
        problem = parser.positionalArguments().isEmpty()
            ? QCoreApplication::translate("wattmark-cli", "no project file given.")
            : QCoreApplication::translate("wattmark-cli", "more than one project file given.");
    else if (!parser.isSet(output))
        problem = QCoreApplication::translate("wattmark-cli", "no output file given (-o).");
    else if (!format)
        problem = QCoreApplication::translate("wattmark-cli", "the output file must end in .png, .svg or .pdf.");
    else if (!chosenGraph)
        problem = QCoreApplication::translate("wattmark-cli", "--graph must be cost, hours, time or energy.");
    else if (!kindNumber)
        problem = numberRangeProblem(QStringLiteral("--kind"), 1, ChartKindCount);
    else if (!depthPercent)
        problem = numberRangeProblem(QStringLiteral("--depth"), MinDepthPercent, MaxDepthPercent);
    else if (!turn)
        problem = numberRangeProblem(QStringLiteral("--rotation"), MinRotation, MaxRotation);
    else if (!pixels)
        problem = QCoreApplication::translate("wattmark-cli", "--size must be WIDTHxHEIGHT, each from 1 to 8000.");
    SystemCurveOverride systemCurve;
    // The system-curve options are read only when nothing earlier failed, so their error never
    // replaces an earlier one.
    if (problem.isEmpty())
        if (const Done<QString> read = systemCurveOptions.read(options, systemCurve); !read)
            problem = read.error();
    if (!problem.isEmpty())
        return options.usageError(streams, problem);

    ProjectEstimator estimator;
    // The override has to be set before estimateFile, which is given streams.err for its own
    // messages; a failed estimate exits without the usage text.
    estimator.setSystemCurveOverride(systemCurve);
    const QString file = parser.positionalArguments().constFirst();
    const std::optional<ProjectEstimate> estimate = estimateFile(estimator, file, streams.err);
    if (!estimate)
        return ExitFailure;

    ChartView view;
    // The checked number 1..ChartKindCount is cast straight to ChartKind.
    view.kind = static_cast<ChartKind>(*kindNumber);
    view.view3D = !parser.isSet(flat);
    view.depthPercent = *depthPercent;
    // No --rotation keeps the oblique view; --2d turns off the 3-D drawing whatever depth or
    // rotation was given.
    view.orthogonal = !parser.isSet(rotation);
    view.rotation = *turn;
    view.setBlackAndWhitePatterns(parser.isSet(pattern));
    const ChartModel model = buildGraph(*chosenGraph, estimate->results, estimate->kind, estimate->setup);

    // A write failure is a run failure, not a usage error, so only its text is printed, prefixed
    // with the command name.
    if (const Done<FileFailure> written = writeChartFile(parser.value(output), *format, model, view, *pixels);
        !written) {
        streams.err << "wattmark-cli chart: " << written.error().text() << '\n';
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace

// The summary comes from chartSummary, which both programs use for their command lists.
SubCommand chartCommand()
{
    return {QStringLiteral("chart"), chartSummary(), runChart};
}

} // namespace wattmark::cli
