/*
 * Lays out and draws the site report in points. tablePages splits the table's lines into pages by
 * the row heights LineHeights measures. siteReportPageCount and paintSiteReportPage both call it
 * with the same frame, so the page count and the page contents agree. Page indices below the
 * number of table pages draw table pages; the last of these adds the totals and notes. The indices
 * after them draw one Pareto chart for each entry in table.totals. paintSiteReportPage scales the
 * painter from points to the device's dots per inch, and writeSiteReportPdf draws every page this
 * way into one PDF.
 */
#include "render/site/site_report.h"

#include "core/numbers/number_format.h"
#include "core/site/site_texts.h"
#include "core/state/program_state.h"
#include "core/storage/file_write.h"
#include "render/report/report_page_frame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

// The columns a page of the report has room for.
constexpr std::array PageColumns {SiteColumn::Project,       SiteColumn::Application,   SiteColumn::MotorPower,
                                  SiteColumn::AnnualSavings, SiteColumn::EnergySavings, SiteColumn::Co2Avoided,
                                  SiteColumn::DriveCost,     SiteColumn::Payback,       SiteColumn::Npv,
                                  SiteColumn::Irr,           SiteColumn::Share,         SiteColumn::RunningShare};
// Their widths in parts of the page's width.
constexpr std::array<double, PageColumns.size()> ColumnParts {3.8, 1.1, 1.1, 1.3, 1.3, 1.2,
                                                              1.3, 1.1, 1.3, 1.0, 1.1, 1.0};

// The report's paper on its side (the table is wide), with half an inch clear around the page.
ReportPageFrame siteReportFrame(PaperSize paper)
{
    // The margin of 36 points is half an inch. PDF pages are drawn at 300 dots per inch.
    ReportPageFrame frame;
    frame.sheet = reportSheet(paper);
    frame.orientation = QPageLayout::Landscape;
    frame.margin = 36;
    frame.pdfDotsPerInch = 300;
    frame.title = QCoreApplication::translate("TSiteOverview", "Site Overview");
    frame.creator = ProductTitle;
    return frame;
}

// The header has room for column titles that wrap to more than one line. Every table line takes a
// whole number of RowHeight rows.
constexpr double HeaderHeight = 30;
constexpr double RowHeight = 13.5;

// A file that was not estimated: its name and why, on one line that wraps across the row.
QString reasonText(const SiteRow &row)
{
    return QFileInfo(row.file).fileName() + QStringLiteral(": ") + siteReasonLine(row);
}

// The width of the table on the page, in points.
double tableWidth(const ReportPageFrame &frame)
{
    // The page's width less a margin on each side; tablePages and paintTablePage both derive their
    // widths from this value.
    return frame.pagePoints().width() - 2 * frame.margin;
}

// How many rows' height each line of the table takes: one for a project, as many as its wrapped
// reason needs for a file that was not estimated (measured in points, as the pages draw).
class LineHeights
{
public:
    // Text is measured on a 1×1 image whose resolution is set to 72 dots per inch, so font metrics
    // come out in points, as on the pages.
    explicit LineHeights(double width)
        : m_measure(1, 1, QImage::Format_RGB32)
        , m_width(width)
    {
        // 72 / 0.0254 is about 2834.6, rounded to 2835 dots per meter.
        const int dotsPerMeter = qRound(72 / 0.0254); // a pixel is a point
        m_measure.setDotsPerMeterX(dotsPerMeter);
        m_measure.setDotsPerMeterY(dotsPerMeter);
        m_font = reportPointFont(&m_measure, 7);
    }

    int rowsTaken(const SiteRow &row) const
    {
        // A project always takes one row. Only a file that was not estimated can take more.
        if (row.estimated)
            return 1;
        const QFontMetricsF metrics(m_font, &m_measure);
        // A little narrower than drawn: the PDF's glyphs may come out a hair wider.
        const QRectF bounds
            = metrics.boundingRect(QRectF(0, 0, m_width - 10, 1e6), Qt::AlignLeft | Qt::TextWordWrap, reasonText(row));
        // The height plus 4 points of padding, in rows, rounded up. For example a 27-point-high
        // reason needs ceil(31 / 13.5) = 3 rows. Clamping to the page's row count means a single
        // line always fits on one page.
        return std::clamp(int(std::ceil((bounds.height() + 4) / RowHeight)), 1, SiteReportRowsPerPage);
    }

private:
    QImage m_measure;
    QFont m_font;
    double m_width;
};

// The lines of each page of the table: 30 rows' height a page, and under the last page's lines room
// for a totals row of each currency beyond the first.
struct TablePage
{
    // A half-open range [first, end) of indices into table.lines.
    std::size_t first {0};
    std::size_t end {0};
};

// Fills pages greedily. A line that would take a page past 30 rows starts a new page, unless the
// page is still empty. For example 45 one-row lines give pages 0..30 and 30..45. With no lines at
// all, one empty page is still returned.
std::vector<TablePage> tablePages(const std::vector<SiteRow> &rows, const SiteTable &table,
                                  const ReportPageFrame &frame)
{
    const LineHeights heights(tableWidth(frame) - 4);
    std::vector<int> rowsTaken;
    for (const SiteLine &line : table.lines)
        rowsTaken.push_back(heights.rowsTaken(rows[std::size_t(line.row)]));
    std::vector<TablePage> pages;
    TablePage current;
    int used = 0;
    for (std::size_t index = 0; index < rowsTaken.size(); ++index) {
        if (used + rowsTaken[index] > SiteReportRowsPerPage && current.end > current.first) {
            pages.push_back(current);
            current = {index, index};
            used = 0;
        }
        used += rowsTaken[index];
        current.end = index + 1;
    }
    // The first totals row is not counted against the page, so only the extra currencies need
    // room. With no totals this is -1.
    const int moreTotals = int(table.totals.size()) - 1;
    // Example: 30 one-row lines and 3 currencies need 30 + 2 rows. Lines are taken off the end
    // until 28 rows remain, so the pages become 0..28 and 28..30. At least one line stays on the
    // earlier page.
    if (used + moreTotals > SiteReportRowsPerPage && current.end - current.first > 1) {
        // The last lines go onto a page of their own, with the totals.
        TablePage last {current.end, current.end};
        while (used + moreTotals > SiteReportRowsPerPage && current.end - current.first > 1) {
            --current.end;
            used -= rowsTaken[current.end];
        }
        last.first = current.end;
        pages.push_back(current);
        current = last;
    }
    pages.push_back(current);
    return pages;
}

// The letterhead of every page: the logo, the title, the company texts; returns where the page's
// content begins.
double paintHeading(QPainter &painter, const ReportPageFrame &frame, int pageIndex, int pageCount,
                    const SiteReportSetup &setup)
{
    // The company texts and the prepared-by lines are joined with a line break and trimmed, so an
    // empty part leaves no blank line.
    ReportLetterhead letterhead;
    letterhead.logoFile = setup.logoFile;
    letterhead.title = frame.title;
    letterhead.subtitle = setup.title;
    const QString company = setup.companyInfo + (setup.preparedBy.isEmpty() ? QString() : u'\n' + setup.preparedBy);
    letterhead.company = company.trimmed();
    // Page numbers are shown from 1, while pageIndex counts from 0.
    letterhead.pageNumber
        = QCoreApplication::translate("TSiteOverview", "Page %1 of %2").arg(pageIndex + 1).arg(pageCount);
    return paintLetterhead(painter, frame, letterhead);
}

// Column edges come from ColumnParts as shares of the table width. The parts add up to 16.6, so
// the project column gets 3.8 / 16.6, about 23 %, of the width.
void paintTablePage(QPainter &painter, const ReportPageFrame &frame, double top, const TablePage &range,
                    const std::vector<SiteRow> &rows, const SiteTable &table, SiteComparison comparison, bool last)
{
    const double margin = frame.margin;
    double total = 0;
    for (double part : ColumnParts)
        total += part;
    const double width = tableWidth(frame);
    std::array<double, PageColumns.size()> x {};
    double at = margin;
    for (std::size_t column = 0; column < PageColumns.size(); ++column) {
        x[column] = at;
        at += ColumnParts[column] / total * width;
    }
    // Each cell is inset 2 points on each side. The last column ends at the table's right edge,
    // not at a next column's left edge.
    const auto cellRect = [&](std::size_t column, double y, double height) {
        const double right = column + 1 < PageColumns.size() ? x[column + 1] : margin + width;
        return QRectF(x[column] + 2, y, right - x[column] - 4, height);
    };
    // Project and application are left-aligned; the figures are right-aligned.
    const auto alignment = [](std::size_t column) {
        return (column < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    };

    painter.setFont(reportPointFont(painter.device(), 7, true));
    for (std::size_t column = 0; column < PageColumns.size(); ++column)
        painter.drawText(cellRect(column, top, HeaderHeight),
                         (column < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom | Qt::TextWordWrap,
                         siteColumnTitle(PageColumns[column]));
    double y = top + HeaderHeight;
    painter.drawLine(QPointF(margin, y), QPointF(margin + width, y));

    painter.setFont(reportPointFont(painter.device(), 7));
    // Uses the same width as tablePages (the table width less 4), so each line is drawn at the
    // height the paging counted.
    const LineHeights heights(width - 4);
    for (std::size_t index = range.first; index < range.end; ++index) {
        const SiteLine &line = table.lines[index];
        const SiteRow &row = rows[std::size_t(line.row)];
        const double height = heights.rowsTaken(row) * RowHeight;
        // Stripes follow the line's index in the whole table, so the alternation carries on across
        // pages.
        if (index % 2 == 1)
            painter.fillRect(QRectF(margin, y, width, height), QColor(242, 242, 242));
        if (!row.estimated) {
            // Why, in full: across the row and wrapped.
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(margin + 2, y, width - 4, height),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, reasonText(row));
            y += height;
            continue;
        }
        painter.setPen(Qt::black);
        for (std::size_t column = 0; column < PageColumns.size(); ++column) {
            QString text = siteCellText(row, line, PageColumns[column], comparison);
            // The file name is added to the project name, and line breaks become spaces so the
            // cell keeps to one line before it is elided.
            if (PageColumns[column] == SiteColumn::Project) {
                const QString file = QFileInfo(row.file).fileName();
                // A project without a name is shown by its file alone.
                text = text.isEmpty() ? file : text + QStringLiteral(" (") + file + u')';
                text.replace(u'\n', u' ');
            }
            const QRectF rect = cellRect(column, y, height);
            painter.drawText(rect, alignment(column),
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
        }
        y += height;
    }
    painter.setPen(Qt::black);
    // Only the table's last page carries the totals and the notes.
    if (!last)
        return;
    painter.drawLine(QPointF(margin, y + 2), QPointF(margin + width, y + 2));
    painter.setFont(reportPointFont(painter.device(), 7, true));
    // One bold row for each currency's totals, 4 points below the rule.
    for (const SiteTotals &totals : table.totals) {
        for (std::size_t column = 0; column < PageColumns.size(); ++column)
            painter.drawText(cellRect(column, y + 4, RowHeight), alignment(column),
                             siteTotalText(totals, PageColumns[column]));
        y += RowHeight;
    }
    painter.setFont(reportPointFont(painter.device(), 7));
    QString notes = siteComparisonChoiceText(comparison);
    if (const QString mixed = siteMixedCurrencyNote(table); !mixed.isEmpty())
        notes += u'\n' + mixed;
    // The notes start 10.5 points below the last totals row, in a box 30 points tall.
    painter.drawText(QRectF(margin, y + 24 - RowHeight, width, 30), Qt::AlignLeft | Qt::AlignTop, notes);
}

// The Pareto chart: the projects' savings as bars, largest first, and their cumulative share of the
// site's savings as a line against the percent scale on the right.
// A site of several currencies has a chart for each.
void paintParetoPage(QPainter &painter, const ReportPageFrame &frame, double top, const std::vector<SiteRow> &rows,
                     const SiteTable &table, SiteComparison comparison, const SiteTotals &totals)
{
    // Bars come only from rows in this chart's currency that were estimated and have annual
    // savings for the comparison chosen. A row without a project name is named by its file's base
    // name.
    const QSizeF page = frame.pagePoints();
    const double margin = frame.margin;
    std::vector<std::pair<QString, double>> bars;
    for (const SiteLine &line : table.lines) {
        const SiteRow &row = rows[std::size_t(line.row)];
        if (row.currency != totals.currency)
            continue;
        if (const std::optional<double> savings = row.estimated ? row.figures(comparison).annualSavings : std::nullopt)
            bars.emplace_back(row.project.isEmpty() ? QFileInfo(row.file).completeBaseName() : row.project, *savings);
    }
    // Stable, so projects with equal savings keep their order in the table.
    std::stable_sort(bars.begin(), bars.end(), [](const auto &a, const auto &b) { return a.second > b.second; });

    painter.setFont(reportPointFont(painter.device(), 11, true));
    painter.drawText(
        QRectF(margin, top, page.width() - 2 * margin, 18), Qt::AlignLeft,
        table.mixedCurrencies()
            ? QCoreApplication::translate("TSiteOverview", "Annual savings in %1 by project (Pareto chart)")
                  .arg(totals.currency)
            : QCoreApplication::translate("TSiteOverview", "Annual savings by project (Pareto chart)"));
    // The plot leaves 60 points on the left for the money scale, 50 on the right for the percent
    // scale, and 130 below for the rotated names.
    const QRectF plot(margin + 60, top + 30, page.width() - 2 * margin - 110, page.height() - top - margin - 130);
    double highest = 0;
    for (const auto &bar : bars)
        highest = std::max(highest, bar.second);
    // Keeps the scale above zero when no project saves anything.
    if (highest <= 0)
        highest = 1;
    // A round scale: 1, 2 or 5 times a power of ten per step.
    const double rough = highest / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = rough / power <= 1 ? power
        : rough / power <= 2               ? 2 * power
        : rough / power <= 5               ? 5 * power
                                           : 10 * power;
    const double scaleTop = std::ceil(highest / step) * step;

    painter.setFont(reportPointFont(painter.device(), 7));
    painter.setPen(QColor(200, 200, 200));
    // Adding half a step to the bound keeps the top tick even when the repeated additions drift a
    // little below scaleTop.
    for (double value = 0; value <= scaleTop + step / 2; value += step) {
        const double y = plot.bottom() - value / scaleTop * plot.height();
        painter.setPen(QColor(210, 210, 210));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(margin, y - 6, 56, 12), Qt::AlignRight | Qt::AlignVCenter,
                         moneyText(totals.currency, value).trimmed());
    }
    // The percent scale on the right spans the same plot height as the money scale, so 100 % is at
    // the plot's top.
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = plot.bottom() - percent / 100.0 * plot.height();
        painter.drawText(QRectF(plot.right() + 4, y - 6, 40, 12), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(percent) + QStringLiteral(" %"));
    }
    painter.drawRect(plot);

    // The line climbs to 100 % over the projects that save; one that loses money adds nothing.
    double total = 0;
    // Negative savings add nothing, so the line ends at exactly 100 % of the positive savings.
    for (const auto &bar : bars)
        total += std::max(bar.second, 0.0);
    // The page keeps its axes and frame even when there are no bars to draw.
    if (bars.empty() || total <= 0)
        return;
    // Each project gets an equal slot; its bar fills the middle 70 % of it.
    const double slot = plot.width() / double(bars.size());
    QPainterPath cumulative;
    double running = 0;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const double value = std::max(bars[index].second, 0.0);
        const double height = value / scaleTop * plot.height();
        const QRectF bar(plot.left() + index * slot + slot * 0.15, plot.bottom() - height, slot * 0.7, height);
        painter.fillRect(bar, QColor(47, 102, 160));
        running += value;
        // The line's point sits at the centre of the slot, at the running share of the savings so
        // far.
        const QPointF point(plot.left() + (index + 0.5) * slot,
                            plot.bottom() - std::clamp(running / total, 0.0, 1.0) * plot.height());
        if (index == 0)
            cumulative.moveTo(point);
        else
            cumulative.lineTo(point);
        // The names under the bars while there is room for them.
        if (slot >= 14) {
            painter.save();
            painter.translate(plot.left() + (index + 0.5) * slot, plot.bottom() + 4);
            painter.rotate(45);
            painter.drawText(QRectF(0, -5, 110, 10), Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(bars[index].first, Qt::ElideRight, 110));
            painter.restore();
        }
    }
    painter.setPen(QPen(QColor(214, 96, 40), 1.5));
    painter.drawPath(cumulative);
    painter.setBrush(QColor(214, 96, 40));
    // The path has one element per bar (one moveTo, then lineTos), so this draws a dot on each
    // point of the line.
    for (int index = 0; index < cumulative.elementCount(); ++index)
        painter.drawEllipse(QPointF(cumulative.elementAt(index)), 1.8, 1.8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left(), plot.top() - 14, plot.width(), 12), Qt::AlignRight,
                     QCoreApplication::translate("TSiteOverview", "Line: cumulative share of the site's savings"));
}

} // namespace

int siteReportPageCount(const std::vector<SiteRow> &rows, const SiteTable &table, PaperSize paper)
{
    // The table's pages, then one chart page for each totals entry.
    return int(tablePages(rows, table, siteReportFrame(paper)).size() + table.totals.size());
}

void paintSiteReportPage(QPainter &painter, int page, double dotsPerInch, const std::vector<SiteRow> &rows,
                         const SiteTable &table, SiteComparison comparison, const SiteReportSetup &setup)
{
    painter.save();
    // Everything is drawn in points. At 300 dots per inch the factor is 300 / 72 ≈ 4.17. save and
    // restore undo the scale, so the painter is unchanged for the next page.
    painter.scale(dotsPerInch / 72, dotsPerInch / 72);
    const ReportPageFrame frame = siteReportFrame(setup.paper);
    const std::vector<TablePage> pages = tablePages(rows, table, frame);
    const int pageCount = int(pages.size() + table.totals.size());
    const double top = paintHeading(painter, frame, page, pageCount, setup);
    // A page index past both the table and the charts gets only the letterhead.
    if (page < int(pages.size()))
        paintTablePage(painter, frame, top, pages[std::size_t(page)], rows, table, comparison,
                       page == int(pages.size()) - 1);
    else if (const std::size_t chart = std::size_t(page) - pages.size(); chart < table.totals.size())
        paintParetoPage(painter, frame, top, rows, table, comparison, table.totals[chart]);
    painter.restore();
}

Done<FileFailure> writeSiteReportPdf(const QString &path, const std::vector<SiteRow> &rows, const SiteTable &table,
                                     SiteComparison comparison, const SiteReportSetup &setup)
{
    const ReportPageFrame frame = siteReportFrame(setup.paper);
    const QByteArray bytes
        = writeReportPagesPdf(frame, siteReportPageCount(rows, table, setup.paper), [&](QPainter &painter, int page) {
              paintSiteReportPage(painter, page, frame.pdfDotsPerInch, rows, table, comparison, setup);
          });
    // An empty result means the PDF could not be made; nothing is written to the file then.
    if (bytes.isEmpty())
        return Unexpected(
            FileFailure {path, QCoreApplication::translate("TSiteOverview", "The PDF document could not be made.")});
    return writeFile(path, bytes);
}

} // namespace wattmark
