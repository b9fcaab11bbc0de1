#pragma once
// A result chart on a printer: the whole printable area of one landscape page.

#include "core/estimation/chart_model.h"
#include "core/sensitivity/tornado_model.h"
#include "render/charts/chart_view.h"

class QPrinter;

namespace wattmark {

// Prints the chart on one page in landscape orientation and sets the printer back to the
// orientation it had. False when the printer could not be opened or finished.
bool printChart(QPrinter &printer, const ChartModel &model, const ChartView &view);
// The savings' tornado the same way.
bool printTornado(QPrinter &printer, const TornadoModel &model);

} // namespace wattmark
