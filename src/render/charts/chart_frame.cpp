/*
 * Paints a chart's frame around its plotted series: the title, the legend, the floor and walls
 * with grid lines, the axes, tick labels and captions. Every rectangle, font, tick value and label
 * comes ready from the ChartLayout, and the legend's swatches are left to ChartSeriesPainter.
 * Every method but paintCaptions sets the pen it draws with; paintCaptions sets only a font and
 * draws with the pen paintTickLabels leaves, so paintAxes must call them in that order.
 */
#include "render/charts/chart_frame.h"

#include "render/charts/chart_series_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace wattmark {

namespace {

const QColor TextColor(0, 0, 0);
const QColor AxisColor(64, 64, 64);
const QColor WallEdgeColor(128, 128, 128);
const QColor LeftWallColor(192, 192, 192); // silver
const QColor FloorColor(236, 236, 236);
const QColor GridColor(217, 217, 217);
const QColor LeftWallGridColor(160, 160, 160);
const QColor LegendDividerColor(200, 200, 200);

} // namespace

ChartFrame::ChartFrame(QPainter &painter, const ChartLayout &layout)
    : m_painter(painter)
    , m_layout(layout)
{ }

void ChartFrame::paintTitle()
{
    if (m_layout.titleLines.isEmpty())
        return;
    const QFont &font = m_layout.style.titleFont;
    m_painter.setFont(font);
    m_painter.setPen(TextColor);
    const QFontMetricsF metrics(font);
    const QRectF &title = m_layout.titleRect;
    // Title lines are stacked one line spacing apart from the top of titleRect, each centred and
    // never wrapped; two lines with spacing 20 at top 10 sit at 10 and 30.
    QRectF line(title.left(), title.top(), title.width(), metrics.lineSpacing());
    for (const QString &text : m_layout.titleLines) {
        m_painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
        line.translate(0, metrics.lineSpacing());
    }
}

void ChartFrame::paintLegend(ChartSeriesPainter &series)
{
    const std::vector<const PlotSeries *> &rows = m_layout.legendRows;
    if (rows.empty())
        return;
    const double rowHeight = m_layout.legendRowHeight;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF box = m_layout.legendRect;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::white);
    m_painter.drawRect(box);
    const QFontMetricsF metrics(m_layout.style.legendFont);
    m_painter.setFont(m_layout.style.legendFont);
    for (size_t row = 0; row < rows.size(); ++row) {
        const PlotSeries &listed = *rows[row];
        // Rows are evenly spaced: with rows 18 high, the third starts 36 below the box top.
        const double top = box.top() + rowHeight * static_cast<double>(row);
        if (row > 0) {
            m_painter.setPen(QPen(LegendDividerColor, 1));
            // A one-wide stroke on floor(top) + 0.5 fills exactly one pixel row; only rows after
            // the first get this divider.
            m_painter.drawLine(QPointF(box.left() + px(4), std::floor(top) + 0.5),
                               QPointF(box.right() - px(4), std::floor(top) + 0.5));
        }
        // The swatch is centred vertically in its row, its corner put on a pixel centre like the
        // divider.
        const QRectF swatch(std::round(box.left() + px(8)) + 0.5, std::round(top + (rowHeight - px(11)) / 2) + 0.5,
                            std::round(px(22)), std::round(px(11)));
        series.paintSample(listed, swatch);
        const QRectF text(swatch.right() + px(6), top, box.right() - px(8) - swatch.right() - px(6), rowHeight);
        m_painter.setPen(TextColor);
        m_painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           metrics.elidedText(listed.legendText, Qt::ElideRight, text.width()));
    }
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(WallEdgeColor, 1));
    m_painter.setBrush(Qt::NoBrush);
    // Flooring and adding 0.5 puts the one-wide outline on pixel centres; it is drawn after the
    // rows so none of them covers it.
    m_painter.drawRect(QRectF(std::floor(box.left()) + 0.5, std::floor(box.top()) + 0.5, std::floor(box.width()),
                              std::floor(box.height())));
}

void ChartFrame::paintWalls()
{
    const ChartProjection &projection = m_layout.projection;
    const bool depth = projection.hasDepth();
    // Antialiasing is used only when the projection does not snap to pixels.
    m_painter.setRenderHint(QPainter::Antialiasing, !projection.snapsToPixels());
    const double w = projection.width(), h = projection.height(), d = projection.depth();
    m_painter.setPen(QPen(WallEdgeColor, 1));
    // Only with depth are the floor and left wall filled: the floor spans width and depth at
    // height 0, the wall height and depth at x 0.
    if (depth) {
        m_painter.setBrush(FloorColor);
        m_painter.drawPolygon(QPolygonF({at(0, 0, 0), at(w, 0, 0), at(w, 0, d), at(0, 0, d)}));
        m_painter.setBrush(LeftWallColor);
        m_painter.drawPolygon(QPolygonF({at(0, 0, 0), at(0, h, 0), at(0, h, d), at(0, 0, d)}));
    }
    for (double tick : m_layout.vertical.ticks) {
        const double y = snap(worldY(tick));
        // Ticks on or beyond the plot's edges are skipped, since the outline below draws those
        // edges.
        if (y <= 0 || y >= h)
            continue;
        m_painter.setPen(QPen(GridColor, 1));
        // Each value line crosses the plane at depth d and, with depth, carries on along the left
        // wall from depth 0 to d.
        m_painter.drawLine(at(0, y, d), at(w, y, d));
        if (depth) {
            m_painter.setPen(QPen(LeftWallGridColor, 1));
            m_painter.drawLine(at(0, y, 0), at(0, y, d));
        }
    }
    m_painter.setPen(QPen(GridColor, 1));
    for (double tick : m_layout.horizontal.ticks) {
        const double x = snap(worldX(tick));
        if (x <= 0 || x >= w)
            continue;
        m_painter.drawLine(at(x, 0, d), at(x, h, d));
        if (depth)
            m_painter.drawLine(at(x, 0, 0), at(x, 0, d));
    }
    m_painter.setPen(QPen(WallEdgeColor, 1));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolygon(QPolygonF({at(0, 0, d), at(w, 0, d), at(w, h, d), at(0, h, d)}));
}

void ChartFrame::paintAxes()
{
    m_painter.setRenderHint(QPainter::Antialiasing, !m_layout.projection.snapsToPixels());
    const double tick = px(4);
    m_painter.setPen(QPen(AxisColor, 1));
    m_painter.drawLine(at(0, 0, 0), at(0, m_layout.projection.height(), 0));
    m_painter.drawLine(at(0, 0, 0), at(m_layout.projection.width(), 0, 0));
    // Without texts only the bare axes are drawn: no tick marks, labels or captions.
    if (!m_layout.texts)
        return;
    for (double value : m_layout.vertical.ticks) {
        const QPointF p = at(0, snap(worldY(value)), 0);
        // Tick marks use snapped positions like the grid and point outward, left of the vertical
        // axis and down from the horizontal one.
        m_painter.drawLine(p, p - QPointF(tick, 0));
    }
    for (double value : m_layout.horizontal.ticks) {
        const QPointF p = at(snap(worldX(value)), 0, 0);
        m_painter.drawLine(p, p + QPointF(0, tick));
    }
    paintTickLabels();
    paintCaptions();
}

// Vertical labels right-aligned beside the axis, horizontal ones centred below it; one that
// would touch the last drawn is left out.
void ChartFrame::paintTickLabels()
{
    const double tick = px(4);
    const QFontMetricsF metrics(m_layout.style.labelFont);
    m_painter.setFont(m_layout.style.labelFont);
    m_painter.setPen(TextColor);
    const double gap = px(3);
    std::optional<QRectF> last;
    for (size_t i = 0; i < m_layout.vertical.ticks.size(); ++i) {
        // labels runs parallel to ticks and needs at least as many entries; an empty label is
        // skipped and never becomes the last one drawn.
        const QString &label = m_layout.vertical.labels[i];
        if (label.isEmpty())
            continue;
        const QPointF p = at(0, worldY(m_layout.vertical.ticks[i]), 0);
        const double width = metrics.horizontalAdvance(label);
        const QRectF rect(p.x() - tick - gap - width, p.y() - metrics.height() / 2, width, metrics.height());
        // The last drawn label is grown by the gap above and below: with labels 14 high and a gap
        // of 3, the next must start 3 clear of it or is left out.
        if (last && last->adjusted(0, -gap, 0, gap).intersects(rect))
            continue;
        m_painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, label);
        last = rect;
    }
    last.reset();
    for (size_t i = 0; i < m_layout.horizontal.ticks.size(); ++i) {
        const QString &label = m_layout.horizontal.labels[i];
        if (label.isEmpty())
            continue;
        const QPointF p = at(worldX(m_layout.horizontal.ticks[i]), 0, 0);
        const double width = metrics.horizontalAdvance(label);
        // Horizontal labels are centred on their tick below the mark and the gap, and tested for
        // overlap with the gap added left and right.
        const QRectF rect(p.x() - width / 2, p.y() + tick + gap, width, metrics.height());
        if (last && last->adjusted(-gap, 0, gap, 0).intersects(rect))
            continue;
        m_painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, label);
        last = rect;
    }
}

// Each caption centred on its axis as far as its room allows, the left one upright.
void ChartFrame::paintCaptions()
{
    m_painter.setFont(m_layout.style.captionFont);
    const QFontMetricsF captionMetrics(m_layout.style.captionFont);
    const QRectF &bottomRect = m_layout.bottomCaptionRect;
    if (!bottomRect.isNull()) {
        const double left = at(0, 0, 0).x(), right = at(m_layout.projection.width(), 0, 0).x();
        // The caption is as wide as the axis or the room, whichever is larger, but never wider
        // than its rect, which keeps the clamp's bounds in order. Rect 0 to 600, axis 100 to 300
        // and room width 400 give width 400; the centre 200 is kept and the caption spans 0 to
        // 400.
        const double width = std::min(bottomRect.width(), std::max(right - left, m_layout.room.width()));
        const double centre
            = std::clamp((left + right) / 2, bottomRect.left() + width / 2, bottomRect.right() - width / 2);
        const QRectF rect(centre - width / 2, bottomRect.top(), width, bottomRect.height());
        m_painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                           captionMetrics.elidedText(m_layout.horizontalCaption, Qt::ElideRight, rect.width()));
    }
    if (m_layout.leftCaptionX) {
        const double bottom = at(0, 0, 0).y(), top = at(0, m_layout.projection.height(), 0).y();
        const double length = std::max(bottom - top, m_layout.room.height());
        const double centre = (bottom + top) / 2;
        m_painter.save();
        // After turning -90 degrees the text reads bottom to top; the rect begins one ascent above
        // the origin, so the baseline lies on leftCaptionX.
        m_painter.translate(*m_layout.leftCaptionX, centre);
        m_painter.rotate(-90);
        const QRectF rect(-length / 2, -captionMetrics.ascent(), length, captionMetrics.height());
        m_painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                           captionMetrics.elidedText(m_layout.verticalCaption, Qt::ElideRight, length));
        m_painter.restore();
    }
}

} // namespace wattmark
