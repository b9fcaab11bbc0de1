#pragma once
// How wattmark-cli hands a command line over to the drawing program (drawing_program.h), and how
// the drawing program draws without a desktop. One source file per platform: on Linux the drawing
// program takes wattmark-cli's place in the same process (execv); Windows has no such call that
// keeps the process, so there wattmark-cli starts it as a child on the same standard streams,
// waits for it and ends with its exit code.

#include "core/result/expected.h"

#include <QString>

#include <functional>
#include <optional>

namespace wattmark::cli {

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
using HandOverOutcome = Expected<int, DrawingProgramFailure>;

// Starts the drawing program at `path` with the running program's arguments `argv`. On Linux it
// returns only when the program could not be started; on Windows with the program's exit code
// once it has ended. `makeApplication` makes the application object where the hand-over needs
// one (on Windows, for the arguments as the system has them in full: argv holds them in the ANSI
// code page).
HandOverOutcome handOverToDrawingProgram(const QString &path, char *const argv[],
                                         const std::function<void()> &makeApplication);

// Before the drawing program's application object: a system whose drawing needs a display
// draws on Qt's offscreen platform unless QT_QPA_PLATFORM asks for another. Windows always has a
// desktop to draw on, and Qt's offscreen platform knows no fonts there.
void chooseDrawingPlatform();

// Lets a console show what the program writes, UTF-8 (a Windows console's own code page is an
// OEM one; output to a file or a pipe is UTF-8 either way).
void writeUtf8ToConsole();

} // namespace wattmark::cli
