/*
 * Lays out a chart by shrinking one area rectangle step by step. First comes the padding, then the
 * title at the top, the legend at the right, and the caption and tick-label bands at the bottom
 * and left. The plot's box, its projection and both axes are then refitted over up to five rounds,
 * until the vertical labels and the last bottom label have room. A ChartLayouter is used for one
 * layOut call only. The ChartLayout it returns holds pointers into the plot's series, so the plot
 * must outlive the layout.
 */
#include "render/charts/chart_layout.h"

#include "core/numbers/number_format.h"
#include "render/charts/chart_axis.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

// `text` in at most `maxLines` lines of `width`, broken between words; the last line takes the
// rest and is elided.
QStringList wrapped(const QString &text, const QFontMetricsF &metrics, double width, int maxLines)
{
    // Greedy: words join the current line until it would be wider than `width`. Once maxLines − 1
    // lines are full, every remaining word goes on the last line, and only that line is elided. A
    // line that is still blank, such as one holding only leading spaces, is never broken off. With
    // maxLines 2, the first line fills up and the second takes all the rest, ending in an
    // ellipsis.
    QStringList lines;
    QString line;
    const QStringList words = text.split(u' ', Qt::KeepEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        const QString candidate = i == 0 ? words[i] : line + u' ' + words[i];
        if (i > 0 && !line.trimmed().isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            if (lines.size() == maxLines - 1) {
                line = candidate;
                for (int rest = i + 1; rest < words.size(); ++rest)
                    line += u' ' + words[rest];
                break;
            }
            lines << line;
            line = words[i];
        } else {
            line = candidate;
        }
    }
    lines << metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

// Asks the scale for one label per tick, so labels[i] always belongs to ticks[i].
PlotAxis axisOf(const AxisScale &scale)
{
    PlotAxis axis;
    axis.minimum = scale.minimum;
    axis.maximum = scale.maximum;
    axis.ticks = scale.ticks();
    for (double tick : axis.ticks)
        axis.labels.push_back(scale.label(tick));
    return axis;
}

// Holds references to the plot and the view. m_layout collects the result as each step claims its
// space.
class ChartLayouter
{
public:
    ChartLayouter(const Plot &plot, const ChartView &view, const QSizeF &size, ChartMedium medium)
        : m_plot(plot)
        , m_view(view)
        , m_size(size)
    {
        m_layout.style = chartStyleFor(size, medium);
        // Texts appear only on charts of at least 160×110 pixels whose plot asks for them;
        // otherwise there is no title, legend, caption or label.
        m_layout.texts = plot.texts && size.width() >= 160 && size.height() >= 110;
        // Horizontal bars put the value across and the flow upright, so the two captions swap as
        // well.
        m_layout.horizontalIsValue = plot.kind == ChartKind::HorizontalBars;
        m_layout.horizontalCaption = m_layout.horizontalIsValue ? plot.valueCaption : plot.flowCaption;
        m_layout.verticalCaption = m_layout.horizontalIsValue ? plot.flowCaption : plot.valueCaption;
        // Series without points stay out of `drawn`, but they can still appear in the legend.
        for (const PlotSeries &series : plot.series)
            if (!series.points.empty())
                m_layout.drawn.push_back(&series);
    }

    std::optional<ChartLayout> layOut()
    {
        const bool texts = m_layout.texts;
        // Without texts the pad is 4% of the smaller side, at least 1: an 80×60 chart gets 2.4.
        const double pad = texts ? px(10) : std::max(1.0, std::min(m_size.width(), m_size.height()) * 0.04);
        QRectF area = QRectF(QPointF(0, 0), m_size).adjusted(pad, pad, -pad, -pad);
        // The order matters. The title takes the full width at the top, the legend takes the right
        // side below it, and the captions and labels take what is left.
        if (texts) {
            layOutTitle(area);
            layOutLegend(area);
            layOutCaptionsAndLabels(area);
        }
        if (!fitPlot(area))
            return std::nullopt;
        QRectF &legend = m_layout.legendRect;
        // The legend lines up with the top of the plot's box, moved up only as far as it must to
        // end within the chart's height.
        if (!legend.isNull())
            legend.moveTop(std::min(m_layout.room.top(), m_size.height() - legend.height()));
        return m_layout;
    }

private:
    double px(double size) const { return m_layout.px(size); }

    void layOutTitle(QRectF &area)
    {
        if (m_plot.title.trimmed().isEmpty())
            return;
        const QFontMetricsF metrics(m_layout.style.titleFont);
        m_layout.titleLines = wrapped(m_plot.title, metrics, area.width(), 2);
        m_layout.titleRect
            = QRectF(area.left(), area.top(), area.width(), m_layout.titleLines.size() * metrics.lineSpacing());
        area.setTop(m_layout.titleRect.bottom() + px(8));
    }

    void layOutLegend(QRectF &area)
    {
        // Rows are the listed series, whether or not they are drawn.
        std::vector<const PlotSeries *> rows;
        for (const PlotSeries &series : m_plot.series)
            if (series.listed)
                rows.push_back(&series);
        if (rows.empty())
            return;
        const QFontMetricsF metrics(m_layout.style.legendFont);
        double textWidth = 0;
        for (const PlotSeries *series : rows)
            textWidth = std::max(textWidth, std::ceil(metrics.horizontalAdvance(series->legendText)) + 2);
        // Two paddings, the sample and its gap. The legend may take at most 30% of the area's
        // width: of 600 pixels that is 180, leaving 136 for text when px(44) is 44.
        const double frame = px(8) * 2 + px(22) + px(6);
        const double widest = area.width() * 0.3;
        textWidth = std::min(textWidth, widest - frame);
        if (textWidth < metrics.horizontalAdvance(QStringLiteral("Wxyz")))
            return; // no room for a legend worth reading
        const double rowHeight = metrics.height() + px(9);
        m_layout.legendRows = rows;
        m_layout.legendRowHeight = rowHeight;
        m_layout.legendRect = QRectF(area.right() - (frame + textWidth), area.top(), frame + textWidth,
                                     rowHeight * static_cast<double>(rows.size()));
        area.setRight(m_layout.legendRect.left() - px(14));
    }

    // The captions below and left of the plot, and a line of tick labels below it.
    void layOutCaptionsAndLabels(QRectF &area)
    {
        const QFontMetricsF captionMetrics(m_layout.style.captionFont);
        const QFontMetricsF labelMetrics(m_layout.style.labelFont);
        if (!m_layout.horizontalCaption.trimmed().isEmpty()) {
            m_layout.bottomCaptionRect
                = QRectF(area.left(), area.bottom() - captionMetrics.height(), area.width(), captionMetrics.height());
            area.setBottom(m_layout.bottomCaptionRect.top() - px(4));
        }
        if (!m_layout.verticalCaption.trimmed().isEmpty()) {
            // leftCaptionX is the baseline of the upright caption, one ascent in from the left.
            // The area loses a full line height plus a gap.
            m_layout.leftCaptionX = area.left() + captionMetrics.ascent();
            area.setLeft(area.left() + captionMetrics.height() + px(6));
        }
        // Keeps a band below the box for the bottom tick labels and half a label's height above
        // it.
        area.setBottom(area.bottom() - px(4) - px(3) - labelMetrics.height());
        area.setTop(area.top() + labelMetrics.height() / 2);
    }

    // The labels' room depends on the scales, which depend on the room: the room shrinks until
    // the labels fit (a smaller room never needs wider labels for long).
    bool fitPlot(const QRectF &area)
    {
        const bool texts = m_layout.texts;
        double leftLabels = 0;
        double rightOverhang = 0;
        // Each round cuts the room by the label widths found in the last round and rebuilds the
        // projection and axes. The widths only grow, and round 4 stops in any case, so at most
        // five rounds run. Example: round 0 finds labels 28 pixels wide; round 1 reserves 28 +
        // px(7) and stops if the new labels need no more.
        for (int round = 0;; ++round) {
            QRectF room = area;
            if (texts) {
                room.setLeft(room.left() + leftLabels + px(4) + px(3));
                // With a legend, its gap on the right already absorbs the overhang of the last
                // bottom label.
                if (m_layout.legendRect.isNull())
                    room.setRight(room.right() - rightOverhang);
            }
            // With less than 4 pixels in either direction there is no plot, and layOut returns
            // none.
            if (room.width() < 4 || room.height() < 4)
                return false;
            m_layout.room = room;
            m_layout.projection = ChartProjection(m_view, room);
            makeAxes();
            const double needed = texts ? widestLabel(m_layout.vertical) : 0;
            const std::vector<QString> &bottomLabels = m_layout.horizontal.labels;
            // Half of the last bottom label reaches past the right edge of the box.
            const double overhang = texts && !bottomLabels.empty() ? labelWidth(bottomLabels.back()) / 2 : 0;
            if ((needed <= leftLabels && overhang <= rightOverhang) || round == 4)
                break;
            leftLabels = std::max(needed, leftLabels);
            rightOverhang = std::max(overhang, rightOverhang);
        }
        return true;
    }

    double labelWidth(const QString &text) const
    {
        return QFontMetricsF(m_layout.style.labelFont).horizontalAdvance(text);
    }

    double widestLabel(const PlotAxis &axis) const
    {
        double widest = 0;
        for (const QString &label : axis.labels)
            widest = std::max(widest, labelWidth(label));
        return widest;
    }

    void makeAxes()
    {
        const bool horizontalIsValue = m_layout.horizontalIsValue;
        const double horizontalLength = m_layout.projection.horizontalLength();
        const double verticalLength = m_layout.projection.verticalLength();
        // The value axis is vertical unless the bars are horizontal. Each axis is scaled for the
        // length it will be drawn along.
        PlotAxis value = valueAxis(horizontalIsValue ? horizontalLength : verticalLength, !horizontalIsValue);
        PlotAxis flow = flowAxis(horizontalIsValue ? verticalLength : horizontalLength, horizontalIsValue);
        m_layout.horizontal = horizontalIsValue ? value : flow;
        m_layout.vertical = horizontalIsValue ? flow : value;
    }

    // The room a label needs along its axis, the space to the next included: a vertical axis reads
    // best with more than a line between its labels, a horizontal one with a good blank.
    double labelExtent(const std::vector<QString> &labels, bool vertical) const
    {
        const double height = QFontMetricsF(m_layout.style.labelFont).height();
        // Horizontal example: a line height of 15 and a widest label of 40 give 40 + max(30, 24) =
        // 70.
        if (vertical)
            return height * 3;
        double widest = 0;
        for (const QString &label : labels)
            widest = std::max(widest, labelWidth(label));
        return widest + std::max(height * 2, widest * 0.6);
    }

    // The room the labels of a candidate scale need.
    double scaleExtent(const AxisScale &candidate, bool vertical) const
    {
        std::vector<QString> labels;
        for (double tick : candidate.ticks())
            labels.push_back(candidate.label(tick));
        return labelExtent(labels, vertical);
    }

    PlotAxis valueAxis(double length, bool vertical) const
    {
        // Both bounds start at 0, so the range passed on always includes zero: values from 5 to 9
        // give a range of 0 to 9.
        double low = 0, high = 0;
        for (const PlotSeries *series : m_layout.drawn)
            for (const ChartPoint &point : series->points) {
                low = std::min(low, point.value);
                high = std::max(high, point.value);
            }
        return axisOf(chooseAxisScale(low, high, length, 0,
                                      [&](const AxisScale &candidate) { return scaleExtent(candidate, vertical); }));
    }

    // The flows: bars stand at their flows with half a category of room on each side; the other
    // kinds run from 0 to the last flow.
    PlotAxis flowAxis(double length, bool vertical) const
    {
        std::vector<double> flows;
        for (const PlotSeries *series : m_layout.drawn)
            for (const ChartPoint &point : series->points)
                flows.push_back(point.flow);
        std::sort(flows.begin(), flows.end());
        flows.erase(std::unique(flows.begin(), flows.end()), flows.end());
        if (flows.empty()) // nothing drawn: the flows every graph has
            for (int flow = 0; flow <= 100; flow += 10)
                flows.push_back(flow);
        // The spacing is the smallest gap between distinct flows, or 10 when there is only one
        // flow: flows 20, 40 and 50 give 10.
        double spacing = 0;
        for (size_t i = 1; i < flows.size(); ++i)
            if (spacing == 0 || flows[i] - flows[i - 1] < spacing)
                spacing = flows[i] - flows[i - 1];
        if (spacing <= 0)
            spacing = 10;

        // Kinds other than bars run from 0, or from a lower first flow, up to flowMaximum or else
        // the last flow.
        if (!isBarKind(m_plot.kind))
            return axisOf(chooseAxisScale(
                std::min(0.0, flows.front()), m_plot.flowMaximum.value_or(flows.back()), length, 0,
                [&](const AxisScale &candidate) { return scaleExtent(candidate, vertical); }, spacing));

        PlotAxis axis;
        axis.categories = true;
        // Half a spacing of room on each side: flows 20 to 100 with spacing 20 span 10 to 110.
        axis.minimum = flows.front() - spacing / 2;
        axis.maximum = m_plot.flowMaximum.value_or(flows.back() + spacing / 2);
        axis.ticks = flows;
        std::vector<QString> all;
        for (double flow : flows)
            all.push_back(FormatNumber(0, flow));
        // Every label, every second, fifth or tenth: as many as fit.
        const double extent = labelExtent(all, vertical);
        // Pixels per category: a length of 400 over a span of 100 with spacing 20 gives 80. With
        // an extent of 70, every label is kept. If even every tenth label would not fit, every
        // tenth is still used.
        const double perCategory = length * spacing / (axis.maximum - axis.minimum);
        int every = 1;
        for (int candidate : {1, 2, 5, 10}) {
            every = candidate;
            if (perCategory * candidate >= extent)
                break;
        }
        for (size_t i = 0; i < flows.size(); ++i)
            axis.labels.push_back(i % static_cast<size_t>(every) == 0 ? all[i] : QString());
        return axis;
    }

    const Plot &m_plot;
    const ChartView &m_view;
    QSizeF m_size;
    ChartLayout m_layout;
};

} // namespace

std::optional<ChartLayout> layOutChart(const Plot &plot, const ChartView &view, const QSizeF &size, ChartMedium medium)
{
    // Each call uses a fresh layouter, which keeps no state after it returns.
    return ChartLayouter(plot, view, size, medium).layOut();
}

} // namespace wattmark
