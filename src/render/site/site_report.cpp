#include "render/site/site_report.h"

#include "core/numbers/number_format.h"
#include "core/site/site_texts.h"
#include "core/storage/file_write.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

constexpr int PdfDotsPerInch = 300;
constexpr double Margin = 36; // points
const QString FontFamily = QStringLiteral("Liberation Sans");

// The columns a page of the report has room for.
constexpr std::array PageColumns {SiteColumn::Project,       SiteColumn::Application,   SiteColumn::MotorPower,
                                  SiteColumn::AnnualSavings, SiteColumn::EnergySavings, SiteColumn::Co2Avoided,
                                  SiteColumn::DriveCost,     SiteColumn::Payback,       SiteColumn::Npv,
                                  SiteColumn::Irr,           SiteColumn::Share,         SiteColumn::RunningShare};
// Their widths in parts of the page's width.
constexpr std::array<double, PageColumns.size()> ColumnParts {3.8, 1.1, 1.1, 1.3, 1.3, 1.2,
                                                              1.3, 1.1, 1.3, 1.0, 1.1, 1.0};

QSizeF pagePoints(PaperSize paper)
{
    // Landscape: the table is wide.
    const QSizeF portrait
        = QPageSize(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter).size(QPageSize::Point);
    return portrait.transposed();
}

// A font `points` high in the page's coordinates (points), whatever the device's resolution.
QFont font(const QPainter &painter, double points, bool bold = false)
{
    QFont result(FontFamily);
    result.setPointSizeF(points * 72 / painter.device()->logicalDpiY());
    result.setBold(bold);
    return result;
}

constexpr double HeaderHeight = 30;
constexpr double RowHeight = 13.5;

// A file that was not estimated: its name and why, on one line that wraps across the row.
QString reasonText(const SiteRow &row)
{
    return QFileInfo(row.file).fileName() + QStringLiteral(": ") + siteReasonLine(row);
}

// The width of the table on the page, in points.
double tableWidth(const QSizeF &page)
{
    return page.width() - 2 * Margin;
}

// How many rows' height each line of the table takes: one for a project, as many as its wrapped
// reason needs for a file that was not estimated (measured in points, as the pages draw).
class LineHeights
{
public:
    explicit LineHeights(double width)
        : m_measure(1, 1, QImage::Format_RGB32)
        , m_width(width)
    {
        const int dotsPerMeter = qRound(72 / 0.0254); // a pixel is a point
        m_measure.setDotsPerMeterX(dotsPerMeter);
        m_measure.setDotsPerMeterY(dotsPerMeter);
        m_font = QFont(FontFamily);
        m_font.setPointSizeF(7 * 72.0 / m_measure.logicalDpiY());
    }

    int rowsTaken(const SiteRow &row) const
    {
        if (row.estimated)
            return 1;
        const QFontMetricsF metrics(m_font, &m_measure);
        // A little narrower than drawn: the PDF's glyphs may come out a hair wider.
        const QRectF bounds
            = metrics.boundingRect(QRectF(0, 0, m_width - 10, 1e6), Qt::AlignLeft | Qt::TextWordWrap, reasonText(row));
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
    std::size_t first {0};
    std::size_t end {0};
};

std::vector<TablePage> tablePages(const std::vector<SiteRow> &rows, const SiteTable &table, const QSizeF &page)
{
    const LineHeights heights(tableWidth(page) - 4);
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
    const int moreTotals = int(table.totals.size()) - 1;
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
double paintHeading(QPainter &painter, const QSizeF &page, int pageIndex, int pageCount, const SiteReportSetup &setup)
{
    double left = Margin;
    if (!setup.logoFile.isEmpty()) {
        QImageReader reader(setup.logoFile);
        const QImage logo = reader.read();
        if (!logo.isNull()) {
            const QSizeF size = QSizeF(logo.size()).scaled(QSizeF(120, 42), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(Margin, Margin), size), logo);
            left += size.width() + 12;
        }
    }
    painter.setPen(Qt::black);
    painter.setFont(font(painter, 16, true));
    painter.drawText(QRectF(left, Margin, page.width() / 2, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("TSiteOverview", "Site Overview"));
    painter.setFont(font(painter, 8));
    painter.drawText(QRectF(left, Margin + 22, page.width() / 2, 20), Qt::AlignLeft | Qt::AlignTop,
                     painter.fontMetrics().elidedText(setup.title, Qt::ElideMiddle, int(page.width() / 2)));
    const QString company = setup.companyInfo + (setup.preparedBy.isEmpty() ? QString() : u'\n' + setup.preparedBy);
    painter.drawText(QRectF(page.width() / 2, Margin, page.width() / 2 - Margin, 48), Qt::AlignRight | Qt::AlignTop,
                     company.trimmed());
    painter.drawText(QRectF(Margin, page.height() - Margin, page.width() - 2 * Margin, 14), Qt::AlignRight,
                     QCoreApplication::translate("TSiteOverview", "Page %1 of %2").arg(pageIndex + 1).arg(pageCount));
    painter.drawLine(QPointF(Margin, Margin + 52), QPointF(page.width() - Margin, Margin + 52));
    return Margin + 60;
}

void paintTablePage(QPainter &painter, const QSizeF &page, double top, const TablePage &range,
                    const std::vector<SiteRow> &rows, const SiteTable &table, SiteComparison comparison, bool last)
{
    double total = 0;
    for (double part : ColumnParts)
        total += part;
    const double width = tableWidth(page);
    std::array<double, PageColumns.size()> x {};
    double at = Margin;
    for (std::size_t column = 0; column < PageColumns.size(); ++column) {
        x[column] = at;
        at += ColumnParts[column] / total * width;
    }
    const auto cellRect = [&](std::size_t column, double y, double height) {
        const double right = column + 1 < PageColumns.size() ? x[column + 1] : Margin + width;
        return QRectF(x[column] + 2, y, right - x[column] - 4, height);
    };
    const auto alignment = [](std::size_t column) {
        return (column < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    };

    painter.setFont(font(painter, 7, true));
    for (std::size_t column = 0; column < PageColumns.size(); ++column)
        painter.drawText(cellRect(column, top, HeaderHeight),
                         (column < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom | Qt::TextWordWrap,
                         siteColumnTitle(PageColumns[column]));
    double y = top + HeaderHeight;
    painter.drawLine(QPointF(Margin, y), QPointF(Margin + width, y));

    painter.setFont(font(painter, 7));
    const LineHeights heights(width - 4);
    for (std::size_t index = range.first; index < range.end; ++index) {
        const SiteLine &line = table.lines[index];
        const SiteRow &row = rows[std::size_t(line.row)];
        const double height = heights.rowsTaken(row) * RowHeight;
        if (index % 2 == 1)
            painter.fillRect(QRectF(Margin, y, width, height), QColor(242, 242, 242));
        if (!row.estimated) {
            // Why, in full: across the row and wrapped.
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(Margin + 2, y, width - 4, height),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, reasonText(row));
            y += height;
            continue;
        }
        painter.setPen(Qt::black);
        for (std::size_t column = 0; column < PageColumns.size(); ++column) {
            QString text = siteCellText(row, line, PageColumns[column], comparison);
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
    if (!last)
        return;
    painter.drawLine(QPointF(Margin, y + 2), QPointF(Margin + width, y + 2));
    painter.setFont(font(painter, 7, true));
    for (const SiteTotals &totals : table.totals) {
        for (std::size_t column = 0; column < PageColumns.size(); ++column)
            painter.drawText(cellRect(column, y + 4, RowHeight), alignment(column),
                             siteTotalText(totals, PageColumns[column]));
        y += RowHeight;
    }
    painter.setFont(font(painter, 7));
    QString notes = siteComparisonChoiceText(comparison);
    if (const QString mixed = siteMixedCurrencyNote(table); !mixed.isEmpty())
        notes += u'\n' + mixed;
    painter.drawText(QRectF(Margin, y + 24 - RowHeight, width, 30), Qt::AlignLeft | Qt::AlignTop, notes);
}

// The Pareto chart: the projects' savings as bars, largest first, and their cumulative share of the
// site's savings as a line against the percent scale on the right.
// A site of several currencies has a chart for each.
void paintParetoPage(QPainter &painter, const QSizeF &page, double top, const std::vector<SiteRow> &rows,
                     const SiteTable &table, SiteComparison comparison, const SiteTotals &totals)
{
    std::vector<std::pair<QString, double>> bars;
    for (const SiteLine &line : table.lines) {
        const SiteRow &row = rows[std::size_t(line.row)];
        if (row.currency != totals.currency)
            continue;
        if (const std::optional<double> savings = row.estimated ? row.figures(comparison).annualSavings : std::nullopt)
            bars.emplace_back(row.project.isEmpty() ? QFileInfo(row.file).completeBaseName() : row.project, *savings);
    }
    std::stable_sort(bars.begin(), bars.end(), [](const auto &a, const auto &b) { return a.second > b.second; });

    painter.setFont(font(painter, 11, true));
    painter.drawText(
        QRectF(Margin, top, page.width() - 2 * Margin, 18), Qt::AlignLeft,
        table.mixedCurrencies()
            ? QCoreApplication::translate("TSiteOverview", "Annual savings in %1 by project (Pareto chart)")
                  .arg(totals.currency)
            : QCoreApplication::translate("TSiteOverview", "Annual savings by project (Pareto chart)"));
    const QRectF plot(Margin + 60, top + 30, page.width() - 2 * Margin - 110, page.height() - top - Margin - 130);
    double highest = 0;
    for (const auto &bar : bars)
        highest = std::max(highest, bar.second);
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

    painter.setFont(font(painter, 7));
    painter.setPen(QColor(200, 200, 200));
    for (double value = 0; value <= scaleTop + step / 2; value += step) {
        const double y = plot.bottom() - value / scaleTop * plot.height();
        painter.setPen(QColor(210, 210, 210));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(Margin, y - 6, 56, 12), Qt::AlignRight | Qt::AlignVCenter,
                         moneyText(totals.currency, value).trimmed());
    }
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = plot.bottom() - percent / 100.0 * plot.height();
        painter.drawText(QRectF(plot.right() + 4, y - 6, 40, 12), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(percent) + QStringLiteral(" %"));
    }
    painter.drawRect(plot);

    // The line climbs to 100 % over the projects that save; one that loses money adds nothing.
    double total = 0;
    for (const auto &bar : bars)
        total += std::max(bar.second, 0.0);
    if (bars.empty() || total <= 0)
        return;
    const double slot = plot.width() / double(bars.size());
    QPainterPath cumulative;
    double running = 0;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const double value = std::max(bars[index].second, 0.0);
        const double height = value / scaleTop * plot.height();
        const QRectF bar(plot.left() + index * slot + slot * 0.15, plot.bottom() - height, slot * 0.7, height);
        painter.fillRect(bar, QColor(47, 102, 160));
        running += value;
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
    return int(tablePages(rows, table, pagePoints(paper)).size() + table.totals.size());
}

void paintSiteReportPage(QPainter &painter, int page, double dotsPerInch, const std::vector<SiteRow> &rows,
                         const SiteTable &table, SiteComparison comparison, const SiteReportSetup &setup)
{
    painter.save();
    painter.scale(dotsPerInch / 72, dotsPerInch / 72);
    const QSizeF size = pagePoints(setup.paper);
    const std::vector<TablePage> pages = tablePages(rows, table, size);
    const int pageCount = int(pages.size() + table.totals.size());
    const double top = paintHeading(painter, size, page, pageCount, setup);
    if (page < int(pages.size()))
        paintTablePage(painter, size, top, pages[std::size_t(page)], rows, table, comparison,
                       page == int(pages.size()) - 1);
    else if (const std::size_t chart = std::size_t(page) - pages.size(); chart < table.totals.size())
        paintParetoPage(painter, size, top, rows, table, comparison, table.totals[chart]);
    painter.restore();
}

Done<FileFailure> writeSiteReportPdf(const QString &path, const std::vector<SiteRow> &rows, const SiteTable &table,
                                     SiteComparison comparison, const SiteReportSetup &setup)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(PdfDotsPerInch);
        const QPageSize paper(setup.paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter);
        pdf.setPageLayout(QPageLayout(paper, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        pdf.setTitle(QCoreApplication::translate("TSiteOverview", "Site Overview"));
        pdf.setCreator(QStringLiteral("Quenvar Wattmark"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return Unexpected(FileFailure {
                path, QCoreApplication::translate("TSiteOverview", "The PDF document could not be made.")});
        const int pages = siteReportPageCount(rows, table, setup.paper);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                pdf.newPage();
            paintSiteReportPage(painter, page, PdfDotsPerInch, rows, table, comparison, setup);
        }
        painter.end();
    }
    return writeFile(path, bytes);
}

} // namespace wattmark
