#pragma once
// The scale and the fonts of one chart. Sizes in the chart painter are pixels of a 96 dpi screen
// at a chart of 800 x 500; a larger chart grows them a little, a smaller one shrinks them a little.

#include <QFont>
#include <QSizeF>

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

// The style of a chart of `size` pixels of a 96 dpi screen.
ChartStyle chartStyleFor(const QSizeF &size);

} // namespace wattmark
