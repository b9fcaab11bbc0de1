#pragma once
// The scale and the fonts of one chart, and what every chart is drawn into. Sizes in the chart
// painter are pixels of a 96 dpi screen at a chart of 800 x 500; a larger chart grows them a
// little, a smaller one shrinks them a little.

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <functional>

class QPainter;

namespace wattmark {

struct ChartStyle
{
    double unit {1}; // pixels of this chart per pixel of the reference chart
    QFont titleFont;
    QFont captionFont; // of the axes
    QFont labelFont; // of the axes' ticks
    QFont legendFont;

    double px(double size) const { return size * unit; }
};

// Chart sizes are pixels of a screen of this resolution, whatever the device.
inline constexpr double ChartReferenceDpi = 96;

// Runs `paint` with `painter` in pixels of a 96 dpi screen whatever the device's resolution, its
// origin at `rect`'s corner and clipped to `rect`, giving it `rect`'s size in those pixels. Nothing
// is painted into an empty rectangle.
void paintInReferencePixels(QPainter &painter, const QRectF &rect, const std::function<void(const QSizeF &)> &paint);

// The image a chart is drawn into for a picture of its own: `size` logical pixels at
// `devicePixelRatio`, white, `paint` drawing into the whole of it (its rectangle in logical
// pixels). A null image for an empty size, a ratio that is not positive, or an image too large to
// make.
QImage paintedChartImage(const QSize &size, qreal devicePixelRatio,
                         const std::function<void(QPainter &, const QRectF &)> &paint);

// Where a chart is read: on a screen, where it scales with its size, or on paper (the report),
// where its texts have a size in points of their own, large enough to read.
enum class ChartMedium { Screen, Paper };

// The smallest text of a chart on paper, in points.
inline constexpr double SmallestPaperPointSize = 7.0;

// The style of a chart of `size` pixels of a 96 dpi screen.
ChartStyle chartStyleFor(const QSizeF &size, ChartMedium medium = ChartMedium::Screen);

} // namespace wattmark
