#pragma once
// wattmark-cli site DIR|FILES...: every project of a folder (and its subfolders with --recursive)
// in one table ranked by the drive's savings, with the totals, as text, JSON or CSV on stdout or
// as an Excel workbook or a PDF report. Runs in the drawing program, which draws the report.

#include "cli/cli_main.h"

namespace wattmark::cli {

SubCommand siteCommand();

} // namespace wattmark::cli
