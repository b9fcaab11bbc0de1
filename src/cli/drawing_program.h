#pragma once
// The drawing program, wattmark-cli-draw: chart and report need Qt Gui, which wattmark-cli does
// not load, so wattmark-cli hands their command lines over to it, with the same arguments,
// environment and standard streams: what it writes and its exit code are the command's own
// (platform/drawing_handover.h).
//
// On Linux it is installed in libexec/wattmark of the prefix and found through its path relative
// to the folder of wattmark-cli, fixed when the build is configured; the build tree has the same
// layout, so the one rule finds it there too. On Windows it lies beside wattmark-cli.exe, where
// the DLLs both load are.

#include "cli/platform/drawing_handover.h"

#include <QString>

namespace wattmark::cli {

// The drawing program that belongs to the wattmark-cli at `programPath`.
QString drawingProgramPath(const QString &programPath);

// The line wattmark-cli writes to stderr (without its end) when the drawing program at `path`
// could not be started.
QString drawingProgramFailure(const QString &path, const DrawingProgramFailure &failure);

} // namespace wattmark::cli
