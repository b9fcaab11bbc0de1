#pragma once
// wattmark-cli chart FILE.QVX -o OUT.png|svg|pdf: the cost, hours or time graph of a project file,
// drawn as the Energy Graphs page shows it in the chosen chart kind and view.

#include "cli/cli_main.h"

namespace wattmark::cli {

SubCommand chartCommand();

} // namespace wattmark::cli
