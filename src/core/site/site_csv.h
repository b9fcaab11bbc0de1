#pragma once
// The site table as a CSV file that a spreadsheet opens in the user's locale: UTF-8 with a byte
// order mark, CR LF line ends, the fields separated by ";" where the decimal separator is a comma
// and by "," elsewhere; numbers as plain numbers with the locale's decimal separator and no
// grouping, so they arrive as numbers. The header row, one row per line of the table in its
// order, then the totals.

#include "core/numbers/number_format.h"
#include "core/site/site_table.h"

#include <QByteArray>

namespace wattmark {

QByteArray siteCsv(const std::vector<SiteRow> &rows, const SiteTable &table, SiteComparison comparison,
                   const NumberSeparators &separators);

// The decimals a column's numbers are written with in the exports.
int siteExportDecimals(SiteColumn column);

} // namespace wattmark
