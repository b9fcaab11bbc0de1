#pragma once
// The site report: the site table on pages of 30 projects each, the totals under the last rows,
// and a Pareto chart of the savings (a bar per project, largest first, the cumulative share as a
// line), on the report's paper with the company texts and logo of the program setup as the energy
// report has them.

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

// The number of pages: one per 30 lines of the table (at least one), then the chart's.
int siteReportPageCount(const SiteTable &table);

// Draws page `page` (0-based) onto a painter that covers the page at `dotsPerInch`.
void paintSiteReportPage(QPainter &painter, int page, double dotsPerInch, const std::vector<SiteRow> &rows,
                         const SiteTable &table, SiteComparison comparison, const SiteReportSetup &setup);

// The report as a PDF, written in one step.
FileOutcome writeSiteReportPdf(const QString &path, const std::vector<SiteRow> &rows, const SiteTable &table,
                               SiteComparison comparison, const SiteReportSetup &setup);

} // namespace wattmark
