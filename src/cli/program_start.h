#pragma once
// What wattmark-cli and the drawing program both do around their application object.

#include "cli/cli_main.h"

#include <vector>

class QCoreApplication;

namespace wattmark::cli {

// Keeps Qt's notes about the desktop session (a script run from cron has no runtime folder) off
// stderr; everything else goes there as usual. Before the application object is made.
void keepSessionNotesOffStderr();

// Names the application, installs the texts of the language the command line asks for and takes
// the number separators of the system locale.
void prepareApplication(QCoreApplication &application);

// Runs `commands` on the application's arguments, writing to stdout and stderr; the exit code.
int runOnStandardStreams(const std::vector<SubCommand> &commands);

} // namespace wattmark::cli
