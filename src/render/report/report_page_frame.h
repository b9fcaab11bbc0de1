#pragma once
// The page frame both reports are drawn through: the energy report, whose pages come from its
// template, and the site report, whose pages are drawn by code. The frame is the sheet (the
// setup's paper, upright or on its side) with the margin kept clear around the page, the report's
// typeface, the letterhead of a page drawn by code (the company's logo and texts, the title, the
// page number), and the one way the pages go onto a printer or into a PDF document.

#include "core/setup/paper_size.h"

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace wattmark {

struct ReportPageFrame
{
    QPageSize sheet;
    QPageLayout::Orientation orientation {QPageLayout::Portrait};
    double margin {0}; // points, kept clear on every side
    int pdfDotsPerInch {1200}; // what the pages are drawn at in a PDF document
    QString title; // the PDF document's
    QString creator; // the PDF document's

    // The page in points as it lies: wider than high on its side.
    QSizeF pagePoints() const;
};

// The sheet of a page of `millimetres`, upright: A4 or Letter by their names where it is one of them
// (printers know them so), any other size in millimetres.
QPageSize reportSheet(const QSizeF &millimetres);
QPageSize reportSheet(PaperSize paper);

// The report's typeface: the family its template names.
QString reportFontFamily();
// The report's font of `family` at `points`.
QFont reportFont(const QString &family, double points, bool bold = false, bool underline = false);
// The report's font `points` high on a page drawn in points (a painter scaled from the device's
// resolution to 72 dots per inch), whatever the device's resolution.
QFont reportPointFont(const QPaintDevice *device, double points, bool bold = false);

// The letterhead of a page drawn by code, in points on the frame's page: the logo at the top left,
// as large as 120 x 42 points allow with its proportions kept, the title beside it with the
// subtitle under it, the company's texts at the top right, a rule under them all, and the page
// number at the bottom right.
struct ReportLetterhead
{
    QString logoFile; // empty: no logo; one that cannot be read is left out
    QString title;
    QString subtitle; // shortened in the middle when it is too long
    QString company; // lines separated by "\n"
    QString pageNumber; // "Page 1 of 3"
};

// Draws the letterhead onto a painter in points; returns where the page's content begins, in
// points from the top.
double paintLetterhead(QPainter &painter, const ReportPageFrame &frame, const ReportLetterhead &letterhead);

// Every page onto a printer or PDF writer, each on a sheet of its own, `paintPage` drawing page
// `page` (from 0) with the sheet's top left corner at the device's origin. False when the device
// could not be drawn on.
bool paintReportPages(QPagedPaintDevice &device, int pageCount,
                      const std::function<void(QPainter &, int page)> &paintPage);

// The PDF document of the pages on the frame's sheet: vector text with the fonts embedded, the
// frame's title and creator set. Empty when it could not be made.
QByteArray writeReportPagesPdf(const ReportPageFrame &frame, int pageCount,
                               const std::function<void(QPainter &, int page)> &paintPage);

} // namespace wattmark
