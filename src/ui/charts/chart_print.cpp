#include "ui/charts/chart_print.h"

#include "render/charts/chart_painter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace wattmark {

bool printChart(QPrinter &printer, const ChartModel &model, const ChartView &view)
{
    const QPageLayout::Orientation previous = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        // The painter's origin is the top left corner of the printable area, in device pixels.
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        paintChart(painter, QRectF(QPointF(0, 0), QSizeF(area.size())), model, view);
        printed = painter.end();
    }
    printer.setPageOrientation(previous);
    return printed;
}

} // namespace wattmark
