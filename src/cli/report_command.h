#pragma once
// wattmark-cli report FILE.QVX -o OUT [--kind 1..6] [--paper a4|letter] [--language en|de]: the energy report of a
// project file, as the Report page exports it, in the format of OUT's extension (pdf, rtf, html,
// gif, bmp, jpg, tif). The report options, company texts and logo are the user's, read from the
// program setup without writing it.

#include "cli/cli_main.h"

namespace wattmark::cli {

SubCommand reportCommand();

} // namespace wattmark::cli
