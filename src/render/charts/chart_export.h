#pragma once
// A result chart written to a file: a PNG picture, an SVG drawing or a one-page PDF of the chart's
// size.

#include "core/estimation/chart_model.h"
#include "core/result/expected.h"
#include "core/storage/file_failure.h"
#include "render/charts/chart_view.h"

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace wattmark {

enum class ChartFileFormat { Png, Svg, Pdf };

// How a chart is laid out: for a screen, or for paper (the report's graphs).
enum class ChartLayout { Screen, Paper };

// An SVG drawing of `size` pixels of 1/96 inch with `title`, drawn by `paint` into the whole of it.
QByteArray svgPicture(const QSize &size, const QString &title,
                      const std::function<void(QPainter &, const QRectF &)> &paint);

// The chart as an SVG drawing of `size` pixels of 1/96 inch, the chart's title as the drawing's.
QByteArray chartSvg(const ChartModel &model, const ChartView &view, const QSize &size,
                    ChartLayout layout = ChartLayout::Screen);

// The format a file name asks for by its extension (any case); none for another extension.
std::optional<ChartFileFormat> chartFileFormatOf(const QString &path);

// The chart at `size` pixels of a 96 dpi screen (the PDF page has the same size in inches) into
// `path`, replacing the file only when all of it could be written.
Done<FileFailure> writeChartFile(const QString &path, ChartFileFormat format, const ChartModel &model,
                                 const ChartView &view, const QSize &size);

} // namespace wattmark
