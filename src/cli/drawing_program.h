#pragma once
// The drawing program, wattmark-cli-draw: chart and report need Qt Gui, which wattmark-cli does
// not load, so wattmark-cli hands their command lines over to it. It takes wattmark-cli's place in
// the same process (execv) with the same arguments, environment and standard streams: what it
// writes and its exit code are the command's own.
//
// It is installed in libexec/wattmark of the prefix and found through its path relative to the
// folder of wattmark-cli, fixed when the build is configured; the build tree has the same layout,
// so the one rule finds it there too.

#include <QString>

namespace wattmark::cli {

// The drawing program that belongs to the wattmark-cli at `programPath`.
QString drawingProgramPath(const QString &programPath);

// The path of the running program (/proc/self/exe); `argv0` made absolute where /proc cannot
// tell.
QString runningProgramPath(const char *argv0);

// Starts the drawing program at `path` in this process's place with `argv`. Returns only when it
// could not be started, with the errno value that says why.
int execDrawingProgram(const QString &path, char *const argv[]);

// The line wattmark-cli writes to stderr (without its end) when the drawing program at `path`
// could not be started for `errnoValue`.
QString drawingProgramFailure(const QString &path, int errnoValue);

} // namespace wattmark::cli
