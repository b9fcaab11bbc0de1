#pragma once
// The drawing program, wattmark-cli-draw: chart and report need Qt Gui, which wattmark-cli does
// not load, so wattmark-cli hands their command lines over to it, with the same arguments,
// environment and standard streams: what it writes and its exit code are the command's own. On
// Linux it takes wattmark-cli's place in the same process (execv). Windows has no such call that
// keeps the process, so there wattmark-cli starts it as a child on the same standard streams,
// waits for it and ends with its exit code.
//
// On Linux it is installed in libexec/wattmark of the prefix and found through its path relative
// to the folder of wattmark-cli, fixed when the build is configured; the build tree has the same
// layout, so the one rule finds it there too. On Windows it lies beside wattmark-cli.exe, where
// the DLLs both load are.

#include <QString>
#include <QStringList>

#include <optional>

namespace wattmark::cli {

// The drawing program that belongs to the wattmark-cli at `programPath`.
QString drawingProgramPath(const QString &programPath);

// The path of the running program (/proc/self/exe, or the module's file on Windows); `argv0`
// made absolute where neither can tell.
QString runningProgramPath(const char *argv0);

// Why the drawing program could not be started: an errno value (ENOENT when it is missing) or,
// where the system gives one, the system's own words.
struct DrawingProgramFailure
{
    int errnoValue {0};
    QString reason; // empty: the text of errnoValue
};

// What the hand-over came to: the drawing program's exit code, or why it could not be started.
struct HandOverOutcome
{
    std::optional<int> exitCode;
    DrawingProgramFailure failure;
};

// Starts the drawing program at `path` with `argv` (Linux) or `arguments` (Windows, the
// arguments after the program's name). On Linux it returns only when the program could not be
// started; on Windows with the program's exit code once it has ended. Windows needs the
// application object first.
HandOverOutcome handOverToDrawingProgram(const QString &path, char *const argv[], const QStringList &arguments);

// The line wattmark-cli writes to stderr (without its end) when the drawing program at `path`
// could not be started.
QString drawingProgramFailure(const QString &path, const DrawingProgramFailure &failure);

} // namespace wattmark::cli
