/*
 * Paints a tornado chart at the origin in reference pixels and fits it into a target rectangle or
 * an image. paintAtOrigin works down from the title and up from the legend to find the plot area.
 * It then chooses an axis scale that fits the width and draws one row per bar. Each bar has a low
 * part and a high part, drawn outward from the base line. paintTornado wraps it in
 * paintInReferencePixels, and tornadoImage wraps that in paintedChartImage.
 */
#include "render/charts/tornado_painter.h"

#include "core/estimation/results_ranking.h"
#include "render/charts/chart_axis.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace wattmark {

namespace {

// Only the width and height of the text are used, to place a label beside a bar end.
QRectF textBox(const QFontMetricsF &metrics, const QString &text)
{
    return QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height());
}

// The caller passes the size in reference pixels; all lengths go through style.px so that the
// screen and paper media scale alike.
void paintAtOrigin(QPainter &painter, const TornadoModel &model, const QSizeF &size, ChartMedium medium)
{
    const ChartStyle style = chartStyleFor(size, medium);
    const double margin = style.px(10);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);

    // The title and the comparison, centred at the top.
    double top = margin;
    painter.setFont(style.titleFont);
    const QFontMetricsF titleMetrics(style.titleFont);
    painter.drawText(QRectF(0, top, size.width(), titleMetrics.height()), Qt::AlignHCenter | Qt::AlignTop, model.title);
    top += titleMetrics.height();
    painter.setFont(style.labelFont);
    const QFontMetricsF labelMetrics(style.labelFont);
    painter.drawText(QRectF(0, top, size.width(), labelMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     model.subtitle);
    // The running `top` now sits one margin below the subtitle; the base value text is drawn at
    // this height further down.
    top += labelMetrics.height() + margin;

    const std::optional<std::pair<double, double>> span = model.valueSpan();
    // With no span or no bars, only the title, subtitle and the "not computable" text are painted.
    if (!span || model.bars.empty()) {
        painter.drawText(QRectF(0, top, size.width(), labelMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         notComputableText());
        return;
    }

    // From the bottom up: the legend, the axis caption, the tick labels.
    const QFontMetricsF legendMetrics(style.legendFont);
    const QFontMetricsF captionMetrics(style.captionFont);
    // The legend, caption and tick rows are stacked upward from the bottom margin, each at its own
    // font height, so the plot gets all the height left between them.
    const double legendTop = size.height() - margin - legendMetrics.height();
    const double captionTop = legendTop - style.px(6) - captionMetrics.height();
    const double ticksTop = captionTop - labelMetrics.height();
    const double plotBottom = ticksTop - style.px(4);
    // Room above the bars for the base value.
    const double plotTop = top + labelMetrics.height();

    // The names on the left; room for the value labels on both sides of the bars.
    double nameWidth = 0;
    double valueWidth = 0;
    for (const TornadoBar &bar : model.bars) {
        nameWidth = std::max(nameWidth, labelMetrics.horizontalAdvance(bar.name));
        valueWidth = std::max({valueWidth, labelMetrics.horizontalAdvance(bar.lowValueText),
                               labelMetrics.horizontalAdvance(bar.highValueText)});
    }
    const double gap = style.px(4);
    // The name column and a value label's width are reserved on the left, and a value label's
    // width on the right, because an end label can fall on either side of its bar.
    const double plotLeft = margin + nameWidth + margin + valueWidth + gap;
    const double plotRight = size.width() - margin - valueWidth - gap;
    // When the fonts leave no room for a plot, nothing more is drawn beyond the title, subtitle
    // and tick area is skipped too.
    if (!(plotRight > plotLeft) || !(plotBottom > plotTop))
        return;

    // The measuring callback returns the widest tick label of a candidate scale, so
    // chooseAxisScale can keep labels from crowding at the given spacing.
    const AxisScale scale = chooseAxisScale(
        span->first, span->second, plotRight - plotLeft, style.px(12), [&](const AxisScale &candidate) {
            double widest = 0;
            for (double tick : candidate.ticks())
                widest = std::max(widest, labelMetrics.horizontalAdvance(candidate.label(tick)));
            return widest;
        });
    // Linear map from savings to x. For example, with a scale from 0 spanning 1000 and a plot from
    // x 100 to 500, a value of 250 lands at x 200.
    const auto xOf = [&](double value) {
        return plotLeft + (value - scale.minimum) / scale.span() * (plotRight - plotLeft);
    };

    // The scale: light grid lines with their values below.
    painter.setFont(style.labelFont);
    for (double tick : scale.ticks()) {
        const double x = xOf(tick);
        // The grid is drawn before the bars, so the bars cover it.
        painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), style.px(1)));
        painter.drawLine(QPointF(x, plotTop), QPointF(x, plotBottom));
        painter.setPen(Qt::black);
        const QString label = scale.label(tick);
        const double width = labelMetrics.horizontalAdvance(label);
        painter.drawText(QRectF(x - width / 2, ticksTop, width, labelMetrics.height()), Qt::AlignCenter, label);
    }
    painter.setFont(style.captionFont);
    painter.drawText(QRectF(plotLeft, captionTop, plotRight - plotLeft, captionMetrics.height()), Qt::AlignCenter,
                     model.valueCaption);

    // One row per input, the widest on top.
    const double rowHeight = (plotBottom - plotTop) / static_cast<double>(model.bars.size());
    const double barHeight = rowHeight * 0.6;
    const double baseX = xOf(*model.base);
    painter.setFont(style.labelFont);
    for (size_t index = 0; index < model.bars.size(); ++index) {
        const TornadoBar &bar = model.bars[index];
        const double rowTop = plotTop + rowHeight * static_cast<double>(index);
        const double barTop = rowTop + (rowHeight - barHeight) / 2;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(margin, rowTop, nameWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, bar.name);

        // The low and high ends of one bar; `text` points into the bar, which outlives the loop
        // body.
        struct End
        {
            std::optional<double> savings;
            const QString *text;
            QColor color;
            bool low;
        };
        std::array<End, 2> ends {End {bar.savingsAtLow, &bar.lowValueText, tornadoLowColor(), true},
                                 End {bar.savingsAtHigh, &bar.highValueText, tornadoHighColor(), false}};
        // The longer part first, so that a shorter one on the same side stays visible over it.
        const auto reach = [&](const End &end) {
            // A missing end gets -1, so the swap never moves it ahead of an end that exists.
            return end.savings ? std::abs(*end.savings - *model.base) : -1.0;
        };
        if (reach(ends[1]) > reach(ends[0]))
            std::swap(ends[0], ends[1]);
        // The product of the two offsets from the base is positive only when both ends lie
        // strictly on the same side; an end exactly at the base never counts.
        const bool sameSide = ends[0].savings && ends[1].savings
            && ((*ends[0].savings - *model.base) * (*ends[1].savings - *model.base) > 0);
        for (size_t part = 0; part < ends.size(); ++part) {
            const End &end = ends[part];
            if (!end.savings)
                continue;
            const double x = xOf(*end.savings);
            painter.setPen(QPen(Qt::black, style.px(1)));
            painter.setBrush(end.color);
            // The part runs from the base to the end's x in either direction; drawing the longer
            // part first lets the shorter one overlap it.
            painter.drawPolygon(QPolygonF(
                QRectF(QPointF(std::min(x, baseX), barTop), QPointF(std::max(x, baseX), barTop + barHeight))));
            // The value at the end of its part; the shorter of two parts on the same side has its
            // value on the other side of the base line.
            const double otherX = ends[1 - part].savings ? xOf(*ends[1 - part].savings) : baseX;
            // An end at the base goes to the side away from the other end; when neither moves the
            // savings, the low value to the left.
            bool toTheLeft = x < baseX || (x == baseX && (otherX > baseX || (otherX == baseX && end.low)));
            double anchor = x;
            // Example: with base 100, low 60 and high 80, the low part comes first and its label
            // goes left of x 60. The high part's label would hide inside the longer bar, so it
            // moves to the right of the base line.
            if (sameSide && part == 1) {
                toTheLeft = !toTheLeft;
                anchor = baseX;
            }
            const QRectF box = textBox(labelMetrics, *end.text);
            // The label sits a gap away from its anchor, outside the part when it goes left of its
            // end and otherwise to the right.
            const double left = toTheLeft ? anchor - gap - box.width() : anchor + gap;
            painter.setPen(Qt::black);
            painter.drawText(QRectF(left, rowTop, box.width(), rowHeight), Qt::AlignCenter, *end.text);
        }
    }

    // The base line over the bars, with the base savings above it.
    painter.setPen(QPen(Qt::black, style.px(1.5)));
    painter.setBrush(Qt::NoBrush);
    // Drawn after every row, so the base line stays on top of the bars.
    painter.drawPolyline(QPolygonF({QPointF(baseX, plotTop), QPointF(baseX, plotBottom)}));
    const QString baseText = moneyText(model.currencySymbol, *model.base);
    const double baseWidth = labelMetrics.horizontalAdvance(baseText);
    // The base value is centred on the base line in the row kept free above plotTop.
    painter.drawText(QRectF(baseX - baseWidth / 2, top, baseWidth, labelMetrics.height()), Qt::AlignCenter, baseText);

    // The legend: a swatch and its text for each colour, centred.
    painter.setFont(style.legendFont);
    const double swatch = legendMetrics.height() * 0.7;
    const double lowWidth = legendMetrics.horizontalAdvance(model.lowLegend);
    const double highWidth = legendMetrics.horizontalAdvance(model.highLegend);
    const double total = swatch + gap + lowWidth + style.px(20) + swatch + gap + highWidth;
    // A legend wider than the chart starts at the left margin instead of a negative x.
    double x = std::max(margin, (size.width() - total) / 2);
    const double swatchTop = legendTop + (legendMetrics.height() - swatch) / 2;
    // Each entry is a bordered swatch, a gap, its text and then 20 reference pixels before the
    // next entry, matching the width summed in `total`.
    for (const auto &[color, text, width] : {std::tuple {tornadoLowColor(), model.lowLegend, lowWidth},
                                             std::tuple {tornadoHighColor(), model.highLegend, highWidth}}) {
        painter.setPen(QPen(Qt::black, style.px(1)));
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF(QRectF(x, swatchTop, swatch, swatch)));
        x += swatch + gap;
        painter.drawText(QRectF(x, legendTop, width, legendMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += width + style.px(20);
    }
}

} // namespace

QColor tornadoLowColor()
{
    return QColor(0x44, 0x72, 0xc4);
}

QColor tornadoHighColor()
{
    return QColor(0xed, 0x7d, 0x31);
}

void paintTornado(QPainter &painter, const QRectF &rect, const TornadoModel &model, ChartMedium medium)
{
    // paintAtOrigin receives the size given by paintInReferencePixels and draws from 0,0 in that
    // space.
    paintInReferencePixels(painter, rect, [&](const QSizeF &size) { paintAtOrigin(painter, model, size, medium); });
}

QImage tornadoImage(const TornadoModel &model, const QSize &size, qreal devicePixelRatio)
{
    // The whole image is the target rectangle, painted with the default screen medium.
    return paintedChartImage(size, devicePixelRatio,
                             [&](QPainter &painter, const QRectF &whole) { paintTornado(painter, whole, model); });
}

} // namespace wattmark
