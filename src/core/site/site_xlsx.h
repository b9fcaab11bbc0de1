#pragma once
// The site table as an Excel workbook (.xlsx): one sheet with a bold, frozen header row, every
// figure a number with its format (the row's currency, thousands, percent), the totals as
// formulas over the rows, and columns as wide as their texts. Written with libxlsxwriter where the
// build has it; without it the export is not available and says so.

#include "core/result/expected.h"
#include "core/site/site_table.h"
#include "core/storage/file_failure.h"

#include <QString>

namespace wattmark {

// False in a build without the spreadsheet library.
bool siteXlsxAvailable();

// Writes the workbook to `path` in one step (nothing is left half written).
Done<FileFailure> writeSiteXlsx(const QString &path, const std::vector<SiteRow> &rows, const SiteTable &table,
                                SiteComparison comparison);

} // namespace wattmark
