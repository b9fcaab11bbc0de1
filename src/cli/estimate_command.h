#pragma once
// wattmark-cli estimate [--json] FILE.QVX...: reads each project file as the program opens it,
// makes its curves, custom methods, power unit and currency the ones in effect, and prints the
// estimate the results page would show. No settings are read or written.

#include "cli/cli_main.h"

namespace wattmark::cli {

SubCommand estimateCommand();

} // namespace wattmark::cli
