#pragma once
// wattmark-cli: the program's estimation, charts and report for scripts and batch work, without
// a window or a display.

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

// The sub-commands of this build.
std::vector<SubCommand> subCommands();

// Runs the tool on its arguments (without the program name) and returns the exit code.
int run(const QStringList &arguments, Streams &streams);

} // namespace wattmark::cli
