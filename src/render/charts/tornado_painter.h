#pragma once
// The savings' tornado drawn with QPainter onto any paint device: a horizontal bar per input
// around a vertical base line, the run at the input's low value in one colour and the run at its
// high value in another, each end labelled with the input's value; the inputs' names on the left,
// the savings' scale below, the legend at the bottom. Always 2-D. Sizes are pixels of a 96 dpi
// screen, as in the result charts.

#include "core/sensitivity/tornado_model.h"
#include "render/charts/chart_style.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace wattmark {

// The fill of the part of a bar from the base to the savings with the input at its low value, and
// at its high value.
QColor tornadoLowColor();
QColor tornadoHighColor();

// The tornado into `rect` of the painter's device; nothing outside it; the painter's state is left
// as it was. Without a base there are no bars, only "n/a" under the title.
void paintTornado(QPainter &painter, const QRectF &rect, const TornadoModel &model,
                  ChartMedium medium = ChartMedium::Screen);

// The tornado as an image of `size` logical pixels on white.
QImage tornadoImage(const TornadoModel &model, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace wattmark
