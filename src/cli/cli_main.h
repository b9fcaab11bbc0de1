#pragma once
// wattmark-cli: the program's estimation, charts and report for scripts and batch work, without
// a window or a display.
//
// Two programs share the work so that a script calling `wattmark-cli estimate` once per file does
// not pay for the GUI modules: wattmark-cli itself links the core alone and runs estimate, --help,
// --version and the usage errors; chart and report draw with Qt Gui and run in the drawing program
// (wattmark-cli-draw), to which wattmark-cli hands their command lines over (drawing_program.h).
// The drawing program runs every command as the tests do in-process: run(arguments, streams).

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTextStream;

namespace wattmark::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1; // the command ran and failed (a file could not be read, ...)
inline constexpr int ExitUsage = 2; // the command line was not understood

struct Streams
{
    QTextStream &out;
    QTextStream &err;
};

struct SubCommand
{
    QString name;
    QString summary; // one line for the usage text, translated
    std::function<int(const QStringList &arguments, Streams &streams)> run;
};

// The usage error of an option whose value is not a whole or decimal number from `minimum` to
// `maximum`: "--years must be a number from 1 to 30."
QString numberRangeProblem(const QString &option, double minimum, double maximum);

// The one-line summaries of the drawing commands, for the usage text of both programs.
QString chartSummary();
QString reportSummary();
QString siteSummary();

// Runs the tool on its arguments (without the program name) with `commands` and returns the exit
// code.
int run(const QStringList &arguments, Streams &streams, const std::vector<SubCommand> &commands);

// Whether `arguments` (without the program name) are the drawing program's to run: a chart or
// report command line, or one from which the drawing program's QGuiApplication would take options
// of Qt's own (-platform, -reverse, ...) before the tool reads it. Not when --help or --version
// comes first, nor for a command line that starts with estimate.
bool runsInDrawingProgram(const QStringList &arguments);

// Every sub-command, run in this process: estimate, chart and report (wattmark_cli_lib, which
// links the drawing modules).
std::vector<SubCommand> subCommands();

// run() with every sub-command in this process (wattmark_cli_lib).
int run(const QStringList &arguments, Streams &streams);

} // namespace wattmark::cli
