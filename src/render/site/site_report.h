#pragma once
// The site report: the site table on pages of 30 projects each (a file that was not estimated has
// its reason across the row, wrapped, and takes the lines it needs), the totals under the last
// rows, one row per currency, and a Pareto chart of the savings (a bar per project, largest first,
// the cumulative share as a line) for each currency. The pages are drawn through the energy
// report's page frame (render/report/report_page_frame.h): its paper on its side, its typeface,
// the letterhead with the company texts and logo of the program setup, its PDF document.

#include "core/result/expected.h"
#include "core/setup/paper_size.h"
#include "core/site/site_table.h"
#include "core/storage/file_failure.h"

#include <QString>

class QPainter;

namespace wattmark {

inline constexpr int SiteReportRowsPerPage = 30;

struct SiteReportSetup
{
    PaperSize paper {PaperSize::A4};
    QString companyInfo; // lines separated by "\n"
    QString preparedBy; // lines separated by "\n"
    QString logoFile; // empty: no logo
    QString title; // what the site is: the folder's name
};

// The number of pages: the table's (at least one), then a chart's for each currency.
// The table's width on `paper` decides how many lines a wrapped reason takes.
int siteReportPageCount(const std::vector<SiteRow> &rows, const SiteTable &table, PaperSize paper);

// Draws page `page` (0-based) onto a painter that covers the page at `dotsPerInch`.
void paintSiteReportPage(QPainter &painter, int page, double dotsPerInch, const std::vector<SiteRow> &rows,
                         const SiteTable &table, SiteComparison comparison, const SiteReportSetup &setup);

// The report as a PDF, written in one step.
Done<FileFailure> writeSiteReportPdf(const QString &path, const std::vector<SiteRow> &rows, const SiteTable &table,
                                     SiteComparison comparison, const SiteReportSetup &setup);

} // namespace wattmark
