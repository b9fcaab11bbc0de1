/*
 * Prints a result chart or the tornado on one landscape page. Both public functions hand a paint
 * callback to printLandscape. It switches the printer to landscape, opens a painter, and gives the
 * callback the printable area's size in device pixels, with its origin at 0,0. Afterwards it puts
 * the printer's earlier orientation back, whether or not printing succeeded.
 */
#include "ui/charts/chart_print.h"

#include "render/charts/chart_painter.h"
#include "render/charts/tornado_painter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <functional>

namespace wattmark {

namespace {

bool printLandscape(QPrinter &printer, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    // The orientation is saved before the change and restored below, even when the painter cannot
    // be opened.
    const QPageLayout::Orientation previous = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        // The painter's origin is the top left corner of the printable area, in device pixels.
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        paint(painter, QRectF(QPointF(0, 0), QSizeF(area.size())));
        // A failure when finishing the job also counts as not printed.
        printed = painter.end();
    }
    printer.setPageOrientation(previous);
    return printed;
}

} // namespace

bool printChart(QPrinter &printer, const ChartModel &model, const ChartView &view)
{
    return printLandscape(printer,
                          [&](QPainter &painter, const QRectF &area) { paintChart(painter, area, model, view); });
}

bool printTornado(QPrinter &printer, const TornadoModel &model)
{
    return printLandscape(printer, [&](QPainter &painter, const QRectF &area) { paintTornado(painter, area, model); });
}

} // namespace wattmark
