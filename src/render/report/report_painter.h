#pragma once
// The one painter of the energy report: preview, print and every export draw with it. A page is
// laid out for the device it goes to (texts too wide or too long for their place are set a little
// smaller, so nothing is cut off or runs into its neighbour) and drawn at the device's resolution.

#include "render/report/filled_report.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace wattmark {

// One visible object of a page, ready to draw.
struct PlacedReportObject
{
    ReportObjectKind kind {ReportObjectKind::Text};
    QString name;
    QRectF place; // millimetres from the page's top left corner; for pictures the picture's own area
    QString text; // the page number put in
    QFont font; // the point size fitted to the place
    Qt::Alignment alignment {Qt::AlignLeft | Qt::AlignVCenter};
    bool multiLine {false};
    const ReportPicture *picture {nullptr};
    QString picturePath; // the file or resource the picture was read from
};

// The visible objects of page `page` (from 0) in drawing order, texts fitted with the font metrics
// of `device`.
std::vector<PlacedReportObject> layoutReportPage(const FilledReport &report, int page, const QPaintDevice *device);

// The device the document formats (RTF, HTML) measure their texts on: fine enough that a text is
// fitted as on any printer.
QImage documentMetricsDevice();

// Draws page `page` with the page's top left corner at the device's origin, millimetres converted
// with the device's resolution.
void paintReportPage(QPainter &painter, const FilledReport &report, int page);

// Every page onto a printer or PDF writer, each on a page of its own. The device's page layout
// should be letter size with no margins (the report keeps its own).
bool paintReport(QPagedPaintDevice &device, const FilledReport &report);

// Renders a picture into an image of `size` pixels (a drawing drawn at that size, an image scaled
// smoothly), over white.
QImage reportPictureImage(const ReportPicture &picture, const QSize &size);

// The smallest size a text is set at to fit its place.
inline constexpr double SmallestFittedPointSize = 6.0;

} // namespace wattmark
