#include "charts/chart_painter.h"

#include "charts/chart_axis.h"
#include "charts/chart_projection.h"
#include "numbers/number_format.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace wattmark {

namespace {

// Sizes below are in pixels of a 96 dpi screen at a chart of 800 x 500.
constexpr double ReferenceDpi = 96;
constexpr double ReferenceWidth = 800;
constexpr double ReferenceHeight = 500;
constexpr double BarWidthShare = 0.7; // of a category, for all bars of the category together

const QColor Black(0, 0, 0);
const QColor AxisColor(64, 64, 64);
const QColor WallEdgeColor(128, 128, 128);
const QColor LeftWallColor(192, 192, 192); // silver
const QColor FloorColor(236, 236, 236);
const QColor GridColor(217, 217, 217);
const QColor LeftWallGridColor(160, 160, 160);
const QColor LegendDividerColor(200, 200, 200);

QString fontFamily()
{
    return QStringLiteral("Liberation Sans");
}

QFont chartFont(double pixelSize, bool bold = false)
{
    QFont font(fontFamily());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

bool isBarKind(ChartKind kind)
{
    return kind == ChartKind::HorizontalBars || kind == ChartKind::VerticalBars;
}

// A series as it is drawn.
struct PlotSeries
{
    int slot {0};
    QColor color;
    Qt::BrushStyle pattern {Qt::SolidPattern};
    std::vector<ChartPoint> points; // finite points only; empty when nothing is drawn
    QString legendText;
    bool listed {false};
    bool barsFromAxisMinimum {false};
};

struct Plot
{
    ChartKind kind {ChartKind::VerticalBars};
    QString title;
    QString valueCaption;
    QString flowCaption;
    std::vector<PlotSeries> series; // the active series in slot order
    std::optional<double> flowMaximum;
    bool texts {true};
};

std::vector<ChartPoint> finitePoints(const std::vector<ChartPoint> &points)
{
    std::vector<ChartPoint> finite;
    finite.reserve(points.size());
    for (const ChartPoint &point : points)
        if (std::isfinite(point.flow) && std::isfinite(point.value))
            finite.push_back(point);
    return finite;
}

Plot plotOf(const ChartModel &model, const ChartView &view)
{
    Plot plot;
    plot.kind = view.kind;
    plot.title = model.title;
    plot.valueCaption = model.valueAxisCaption(view.kind);
    plot.flowCaption = model.flowCaption;
    // The bars are filled with the pattern, the points' markers too; the areas and lines have their
    // markers hidden, so a pattern shows nowhere.
    const bool patterned = isBarKind(view.kind) || view.kind == ChartKind::Points;
    for (int slot = 0; slot < SeriesSlotCount; ++slot) {
        const ChartSeries &series = model.series[slot];
        if (!series.active)
            continue;
        PlotSeries drawn;
        drawn.slot = slot;
        drawn.color = seriesColor(slot);
        drawn.pattern = patterned ? view.patterns[slot] : Qt::SolidPattern;
        if (series.drawn())
            drawn.points = finitePoints(series.points);
        drawn.legendText = series.legendText();
        drawn.listed = series.listedInLegend();
        drawn.barsFromAxisMinimum = view.kind == ChartKind::HorizontalBars && slot == 1;
        plot.series.push_back(std::move(drawn));
    }
    return plot;
}

Plot dutyPlotOf(const DutyChartModel &model)
{
    Plot plot;
    plot.kind = ChartKind::VerticalBars;
    plot.title = model.title;
    plot.valueCaption = model.valueCaption;
    plot.flowCaption = model.flowCaption;
    plot.flowMaximum = model.flowAxisMaximum;
    PlotSeries series;
    series.color = QColor::fromRgb(model.barColor);
    series.points = finitePoints(model.points);
    plot.series.push_back(std::move(series));
    return plot;
}

Plot miniaturePlot(ChartKind kind)
{
    static constexpr std::array<std::array<double, 5>, 3> values {
        {{1.5, 2.5, 4, 6, 8.5}, {5.5, 6.5, 7.5, 8.5, 9.5}, {3.5, 4.5, 5.5, 7, 9}}};
    Plot plot;
    plot.kind = kind;
    plot.texts = false;
    for (int slot = 0; slot < 3; ++slot) {
        PlotSeries series;
        series.slot = slot;
        series.color = seriesColor(slot);
        for (int k = 0; k < 5; ++k)
            series.points.push_back({20.0 * (k + 1), values[slot][k]});
        plot.series.push_back(std::move(series));
    }
    return plot;
}

// One axis of the plot: the flow or the value, along the world's x or y.
struct Axis
{
    double minimum {0};
    double maximum {1};
    std::vector<double> ticks;
    std::vector<QString> labels; // one per tick; empty where the label is left out
    bool categories {false}; // bars stand at the ticks

    double map(double value, double length) const
    {
        return maximum > minimum ? (value - minimum) / (maximum - minimum) * length : 0;
    }
};

QColor mixed(const QColor &color, const QColor &with, double share)
{
    return QColor::fromRgbF(color.redF() * (1 - share) + with.redF() * share,
                            color.greenF() * (1 - share) + with.greenF() * share,
                            color.blueF() * (1 - share) + with.blueF() * share);
}

QColor outlineOf(const QColor &color)
{
    return mixed(color, Black, 0.55);
}

// The part of the line through `point` along `direction` that lies inside a convex polygon.
std::optional<QLineF> insideConvex(const QPolygonF &polygon, QPointF point, QPointF direction)
{
    auto cross = [](QPointF a, QPointF b) {
        return a.x() * b.y() - a.y() * b.x();
    };
    double low = 0, high = 0;
    bool found = false;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF edge = polygon[(i + 1) % polygon.size()] - a;
        const double denominator = cross(direction, edge);
        if (std::abs(denominator) < 1e-12)
            continue;
        const double along = cross(a - point, edge) / denominator;
        const double onEdge = cross(a - point, direction) / denominator;
        if (onEdge < 0 || onEdge > 1)
            continue;
        low = found ? std::min(low, along) : along;
        high = found ? std::max(high, along) : along;
        found = true;
    }
    if (!found || high - low < 1e-9)
        return std::nullopt;
    return QLineF(point + direction * low, point + direction * high);
}

class ChartRenderer
{
public:
    ChartRenderer(QPainter &painter, const Plot &plot, const ChartView &view, const QSizeF &size)
        : m_painter(painter)
        , m_plot(plot)
        , m_view(view)
        , m_size(size)
    {
        m_unit = std::clamp(std::sqrt(std::min(size.width() / ReferenceWidth, size.height() / ReferenceHeight)), 0.85,
                            2.0);
        m_texts = plot.texts && size.width() >= 160 && size.height() >= 110;
        m_titleFont = chartFont(15 * m_unit, true);
        m_captionFont = chartFont(12 * m_unit, true);
        m_labelFont = chartFont(11 * m_unit);
        m_legendFont = chartFont(11.5 * m_unit);
        m_horizontalIsValue = plot.kind == ChartKind::HorizontalBars;
        for (const PlotSeries &series : plot.series)
            if (!series.points.empty())
                m_drawn.push_back(&series);
    }

    void paint()
    {
        m_painter.fillRect(QRectF(QPointF(0, 0), m_size), Qt::white);
        if (!layout())
            return;
        drawTitle();
        drawLegend();
        drawWalls();
        drawAxes();
        switch (m_plot.kind) {
        case ChartKind::Area:
            drawAreas();
            break;
        case ChartKind::Line:
            drawLines();
            break;
        case ChartKind::HorizontalBars:
        case ChartKind::VerticalBars:
            drawBars();
            break;
        case ChartKind::Points:
            drawPoints();
            break;
        case ChartKind::FastLines:
            drawFastLines();
            break;
        }
    }

private:
    double px(double size) const { return size * m_unit; }
    bool is3D() const { return m_view.view3D && m_depth > 0; }
    bool snapped() const { return m_projection.snapsToPixels(); }

    // ---- layout ----

    static QStringList wrapped(const QString &text, const QFontMetricsF &metrics, double width, int maxLines)
    {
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

    QString horizontalCaption() const { return m_horizontalIsValue ? m_plot.valueCaption : m_plot.flowCaption; }
    QString verticalCaption() const { return m_horizontalIsValue ? m_plot.flowCaption : m_plot.valueCaption; }

    bool layout()
    {
        const double pad = m_texts ? px(10) : std::max(1.0, std::min(m_size.width(), m_size.height()) * 0.04);
        QRectF area = QRectF(QPointF(0, 0), m_size).adjusted(pad, pad, -pad, -pad);
        if (m_texts && !m_plot.title.trimmed().isEmpty()) {
            const QFontMetricsF metrics(m_titleFont);
            m_titleLines = wrapped(m_plot.title, metrics, area.width(), 2);
            m_titleRect = QRectF(area.left(), area.top(), area.width(), m_titleLines.size() * metrics.lineSpacing());
            area.setTop(m_titleRect.bottom() + px(8));
        }
        if (m_texts)
            layoutLegend(area);

        const QFontMetricsF captionMetrics(m_captionFont);
        const QFontMetricsF labelMetrics(m_labelFont);
        if (m_texts) {
            if (!horizontalCaption().trimmed().isEmpty()) {
                m_bottomCaptionRect = QRectF(area.left(), area.bottom() - captionMetrics.height(), area.width(),
                                             captionMetrics.height());
                area.setBottom(m_bottomCaptionRect.top() - px(4));
            }
            if (!verticalCaption().trimmed().isEmpty()) {
                m_leftCaptionX = area.left() + captionMetrics.ascent();
                area.setLeft(area.left() + captionMetrics.height() + px(6));
            }
            area.setBottom(area.bottom() - px(4) - px(3) - labelMetrics.height());
            area.setTop(area.top() + labelMetrics.height() / 2);
        }

        // The labels' room depends on the scales, which depend on the room: the room shrinks until
        // the labels fit (a smaller room never needs wider labels for long).
        double leftLabels = 0;
        double rightOverhang = 0;
        for (int round = 0;; ++round) {
            QRectF room = area;
            if (m_texts) {
                room.setLeft(room.left() + leftLabels + px(4) + px(3));
                if (m_legendRect.isNull())
                    room.setRight(room.right() - rightOverhang);
            }
            if (room.width() < 4 || room.height() < 4)
                return false;
            place(room);
            makeAxes();
            const double needed = m_texts ? widestLabel(m_vertical) : 0;
            const double overhang
                = m_texts && !m_horizontal.labels.empty() ? labelWidth(m_horizontal.labels.back()) / 2 : 0;
            if ((needed <= leftLabels && overhang <= rightOverhang) || round == 4)
                break;
            leftLabels = std::max(needed, leftLabels);
            rightOverhang = std::max(overhang, rightOverhang);
        }
        if (!m_legendRect.isNull())
            m_legendRect.moveTop(std::min(m_room.top(), m_size.height() - m_legendRect.height()));
        return true;
    }

    void layoutLegend(QRectF &area)
    {
        std::vector<const PlotSeries *> rows;
        for (const PlotSeries &series : m_plot.series)
            if (series.listed)
                rows.push_back(&series);
        if (rows.empty())
            return;
        const QFontMetricsF metrics(m_legendFont);
        double textWidth = 0;
        for (const PlotSeries *series : rows)
            textWidth = std::max(textWidth, std::ceil(metrics.horizontalAdvance(series->legendText)) + 2);
        const double frame = px(8) * 2 + px(22) + px(6);
        const double widest = area.width() * 0.3;
        textWidth = std::min(textWidth, widest - frame);
        if (textWidth < metrics.horizontalAdvance(QStringLiteral("Wxyz")))
            return; // no room for a legend worth reading
        const double rowHeight = metrics.height() + px(9);
        m_legendRows = rows;
        m_legendRowHeight = rowHeight;
        m_legendRect = QRectF(area.right() - (frame + textWidth), area.top(), frame + textWidth,
                              rowHeight * static_cast<double>(rows.size()));
        area.setRight(m_legendRect.left() - px(14));
    }

    // The projection of the plot box into `room`, the world's size and depth.
    void place(const QRectF &room)
    {
        m_room = room;
        m_projection = ChartProjection(m_view, room);
        m_width = m_projection.width();
        m_height = m_projection.height();
        m_depth = m_projection.depth();
    }

    double labelWidth(const QString &text) const { return QFontMetricsF(m_labelFont).horizontalAdvance(text); }

    double widestLabel(const Axis &axis) const
    {
        double widest = 0;
        for (const QString &label : axis.labels)
            widest = std::max(widest, labelWidth(label));
        return widest;
    }

    // The length of each axis on the page, in pixels.
    double horizontalLength() const { return m_projection.horizontalLength(); }
    double verticalLength() const { return m_projection.verticalLength(); }

    void makeAxes()
    {
        Axis value = valueAxis(m_horizontalIsValue ? horizontalLength() : verticalLength(), !m_horizontalIsValue);
        Axis flow = flowAxis(m_horizontalIsValue ? verticalLength() : horizontalLength(), m_horizontalIsValue);
        m_horizontal = m_horizontalIsValue ? value : flow;
        m_vertical = m_horizontalIsValue ? flow : value;
    }

    // The room a label needs along its axis, the space to the next included: a vertical axis reads
    // best with more than a line between its labels, a horizontal one with a good blank.
    double labelExtent(const std::vector<QString> &labels, bool vertical) const
    {
        const double height = QFontMetricsF(m_labelFont).height();
        if (vertical)
            return height * 3;
        double widest = 0;
        for (const QString &label : labels)
            widest = std::max(widest, labelWidth(label));
        return widest + std::max(height * 2, widest * 0.6);
    }

    Axis valueAxis(double length, bool vertical) const
    {
        double low = 0, high = 0;
        for (const PlotSeries *series : m_drawn)
            for (const ChartPoint &point : series->points) {
                low = std::min(low, point.value);
                high = std::max(high, point.value);
            }
        const AxisScale scale = chooseAxisScale(low, high, length, 0, [&](const AxisScale &candidate) {
            std::vector<QString> labels;
            for (double tick : candidate.ticks())
                labels.push_back(candidate.label(tick));
            return labelExtent(labels, vertical);
        });
        Axis axis;
        axis.minimum = scale.minimum;
        axis.maximum = scale.maximum;
        axis.ticks = scale.ticks();
        for (double tick : axis.ticks)
            axis.labels.push_back(scale.label(tick));
        return axis;
    }

    // The flows: bars stand at their flows with half a category of room on each side; the other
    // kinds run from 0 to the last flow.
    Axis flowAxis(double length, bool vertical) const
    {
        std::vector<double> flows;
        for (const PlotSeries *series : m_drawn)
            for (const ChartPoint &point : series->points)
                flows.push_back(point.flow);
        std::sort(flows.begin(), flows.end());
        flows.erase(std::unique(flows.begin(), flows.end()), flows.end());
        if (flows.empty()) // nothing drawn: the flows every graph has
            for (int flow = 0; flow <= 100; flow += 10)
                flows.push_back(flow);
        double spacing = 0;
        for (size_t i = 1; i < flows.size(); ++i)
            if (spacing == 0 || flows[i] - flows[i - 1] < spacing)
                spacing = flows[i] - flows[i - 1];
        if (spacing <= 0)
            spacing = 10;

        Axis axis;
        if (isBarKind(m_plot.kind)) {
            axis.categories = true;
            axis.minimum = flows.front() - spacing / 2;
            axis.maximum = m_plot.flowMaximum.value_or(flows.back() + spacing / 2);
            axis.ticks = flows;
            std::vector<QString> all;
            for (double flow : flows)
                all.push_back(FormatNumber(0, flow));
            // Every label, every second, fifth or tenth: as many as fit.
            const double extent = labelExtent(all, vertical);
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
        const AxisScale scale = chooseAxisScale(
            std::min(0.0, flows.front()), m_plot.flowMaximum.value_or(flows.back()), length, 0,
            [&](const AxisScale &candidate) {
                std::vector<QString> labels;
                for (double tick : candidate.ticks())
                    labels.push_back(candidate.label(tick));
                return labelExtent(labels, vertical);
            },
            spacing);
        axis.minimum = scale.minimum;
        axis.maximum = scale.maximum;
        axis.ticks = scale.ticks();
        for (double tick : axis.ticks)
            axis.labels.push_back(scale.label(tick));
        return axis;
    }

    // World position of a flow and a value.
    double worldX(double horizontalValue) const { return m_horizontal.map(horizontalValue, m_width); }
    double worldY(double verticalValue) const { return m_vertical.map(verticalValue, m_height); }
    QPointF at(double x, double y, double z) const { return m_projection.toDevice(x, y, z); }
    // Positions of structure (walls, grid, bars) on whole pixels in the straight views.
    double snap(double world) const { return m_projection.snap(world); }

    // ---- frame ----

    void drawTitle()
    {
        if (m_titleLines.isEmpty())
            return;
        m_painter.setFont(m_titleFont);
        m_painter.setPen(Black);
        const QFontMetricsF metrics(m_titleFont);
        QRectF line(m_titleRect.left(), m_titleRect.top(), m_titleRect.width(), metrics.lineSpacing());
        for (const QString &text : std::as_const(m_titleLines)) {
            m_painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
            line.translate(0, metrics.lineSpacing());
        }
    }

    void drawLegend()
    {
        if (m_legendRows.empty())
            return;
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        const QRectF box = m_legendRect;
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::white);
        m_painter.drawRect(box);
        const QFontMetricsF metrics(m_legendFont);
        m_painter.setFont(m_legendFont);
        for (size_t row = 0; row < m_legendRows.size(); ++row) {
            const PlotSeries &series = *m_legendRows[row];
            const double top = box.top() + m_legendRowHeight * static_cast<double>(row);
            if (row > 0) {
                m_painter.setPen(QPen(LegendDividerColor, 1));
                m_painter.drawLine(QPointF(box.left() + px(4), std::floor(top) + 0.5),
                                   QPointF(box.right() - px(4), std::floor(top) + 0.5));
            }
            const QRectF swatch(std::round(box.left() + px(8)) + 0.5,
                                std::round(top + (m_legendRowHeight - px(11)) / 2) + 0.5, std::round(px(22)),
                                std::round(px(11)));
            drawSwatch(series, swatch);
            const QRectF text(swatch.right() + px(6), top, box.right() - px(8) - swatch.right() - px(6),
                              m_legendRowHeight);
            m_painter.setPen(Black);
            m_painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                               metrics.elidedText(series.legendText, Qt::ElideRight, text.width()));
        }
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setPen(QPen(WallEdgeColor, 1));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(std::floor(box.left()) + 0.5, std::floor(box.top()) + 0.5, std::floor(box.width()),
                                  std::floor(box.height())));
    }

    void drawSwatch(const PlotSeries &series, const QRectF &swatch)
    {
        switch (m_plot.kind) {
        case ChartKind::Line:
        case ChartKind::FastLines: {
            m_painter.setRenderHint(QPainter::Antialiasing, true);
            const QLineF line(swatch.left(), swatch.center().y(), swatch.right(), swatch.center().y());
            if (m_plot.kind == ChartKind::Line)
                strokeCased(QPolygonF({line.p1(), line.p2()}), series.color);
            else
                strokeFast(QPolygonF({line.p1(), line.p2()}), series.color);
            m_painter.setRenderHint(QPainter::Antialiasing, false);
            break;
        }
        case ChartKind::Points: {
            const double side = std::round(px(9));
            const QRectF marker(std::round(swatch.center().x() - side / 2) + 0.5,
                                std::round(swatch.center().y() - side / 2) + 0.5, side, side);
            fillFace(QPolygonF(marker), series.color, series.pattern, QBrush(series.color));
            break;
        }
        case ChartKind::HorizontalBars:
        case ChartKind::VerticalBars:
            fillFace(QPolygonF(swatch), series.color, series.pattern, barGradient(series.color, swatch));
            break;
        case ChartKind::Area:
            fillFace(QPolygonF(swatch), series.color, Qt::SolidPattern, QBrush(series.color));
            break;
        }
    }

    void drawWalls()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, !snapped());
        const double w = m_width, h = m_height, d = m_depth;
        m_painter.setPen(QPen(WallEdgeColor, 1));
        if (is3D()) {
            m_painter.setBrush(FloorColor);
            m_painter.drawPolygon(QPolygonF({at(0, 0, 0), at(w, 0, 0), at(w, 0, d), at(0, 0, d)}));
            m_painter.setBrush(LeftWallColor);
            m_painter.drawPolygon(QPolygonF({at(0, 0, 0), at(0, h, 0), at(0, h, d), at(0, 0, d)}));
        }
        // The back wall is transparent: only its grid and its edge.
        for (double tick : m_vertical.ticks) {
            const double y = snap(worldY(tick));
            if (y <= 0 || y >= h)
                continue;
            m_painter.setPen(QPen(GridColor, 1));
            m_painter.drawLine(at(0, y, d), at(w, y, d));
            if (is3D()) {
                m_painter.setPen(QPen(LeftWallGridColor, 1));
                m_painter.drawLine(at(0, y, 0), at(0, y, d));
            }
        }
        m_painter.setPen(QPen(GridColor, 1));
        for (double tick : m_horizontal.ticks) {
            const double x = snap(worldX(tick));
            if (x <= 0 || x >= w)
                continue;
            m_painter.drawLine(at(x, 0, d), at(x, h, d));
            if (is3D())
                m_painter.drawLine(at(x, 0, 0), at(x, 0, d));
        }
        m_painter.setPen(QPen(WallEdgeColor, 1));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPolygon(QPolygonF({at(0, 0, d), at(w, 0, d), at(w, h, d), at(0, h, d)}));
    }

    void drawAxes()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, !snapped());
        const double tick = px(4);
        m_painter.setPen(QPen(AxisColor, 1));
        m_painter.drawLine(at(0, 0, 0), at(0, m_height, 0));
        m_painter.drawLine(at(0, 0, 0), at(m_width, 0, 0));
        if (!m_texts)
            return;
        for (double value : m_vertical.ticks) {
            const QPointF p = at(0, snap(worldY(value)), 0);
            m_painter.drawLine(p, p - QPointF(tick, 0));
        }
        for (double value : m_horizontal.ticks) {
            const QPointF p = at(snap(worldX(value)), 0, 0);
            m_painter.drawLine(p, p + QPointF(0, tick));
        }

        const QFontMetricsF metrics(m_labelFont);
        m_painter.setFont(m_labelFont);
        m_painter.setPen(Black);
        const double gap = px(3);
        // Vertical labels right-aligned beside the axis; one that would touch the last is left out.
        std::optional<QRectF> last;
        for (size_t i = 0; i < m_vertical.ticks.size(); ++i) {
            const QString &label = m_vertical.labels[i];
            if (label.isEmpty())
                continue;
            const QPointF p = at(0, worldY(m_vertical.ticks[i]), 0);
            const double width = metrics.horizontalAdvance(label);
            const QRectF rect(p.x() - tick - gap - width, p.y() - metrics.height() / 2, width, metrics.height());
            if (last && last->adjusted(0, -gap, 0, gap).intersects(rect))
                continue;
            m_painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, label);
            last = rect;
        }
        last.reset();
        for (size_t i = 0; i < m_horizontal.ticks.size(); ++i) {
            const QString &label = m_horizontal.labels[i];
            if (label.isEmpty())
                continue;
            const QPointF p = at(worldX(m_horizontal.ticks[i]), 0, 0);
            const double width = metrics.horizontalAdvance(label);
            const QRectF rect(p.x() - width / 2, p.y() + tick + gap, width, metrics.height());
            if (last && last->adjusted(-gap, 0, gap, 0).intersects(rect))
                continue;
            m_painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, label);
            last = rect;
        }

        m_painter.setFont(m_captionFont);
        const QFontMetricsF captionMetrics(m_captionFont);
        if (!m_bottomCaptionRect.isNull()) {
            const double left = at(0, 0, 0).x(), right = at(m_width, 0, 0).x();
            const double width = std::min(m_bottomCaptionRect.width(), std::max(right - left, m_room.width()));
            const double centre = std::clamp((left + right) / 2, m_bottomCaptionRect.left() + width / 2,
                                             m_bottomCaptionRect.right() - width / 2);
            const QRectF rect(centre - width / 2, m_bottomCaptionRect.top(), width, m_bottomCaptionRect.height());
            m_painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                               captionMetrics.elidedText(horizontalCaption(), Qt::ElideRight, rect.width()));
        }
        if (m_leftCaptionX) {
            const double bottom = at(0, 0, 0).y(), top = at(0, m_height, 0).y();
            const double length = std::max(bottom - top, m_room.height());
            const double centre = (bottom + top) / 2;
            m_painter.save();
            m_painter.translate(*m_leftCaptionX, centre);
            m_painter.rotate(-90);
            const QRectF rect(-length / 2, -captionMetrics.ascent(), length, captionMetrics.height());
            m_painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                               captionMetrics.elidedText(verticalCaption(), Qt::ElideRight, length));
            m_painter.restore();
        }
    }

    // ---- series ----

    // The pattern over a light tint of the colour, or `solid` (a colour or a gradient).
    void fillFace(const QPolygonF &face, const QColor &color, Qt::BrushStyle pattern, const QBrush &solid)
    {
        m_painter.setPen(Qt::NoPen);
        if (pattern == Qt::SolidPattern) {
            m_painter.setBrush(solid);
            m_painter.drawPolygon(face);
        } else {
            m_painter.setBrush(mixed(color, Qt::white, 0.8));
            m_painter.drawPolygon(face);
            hatch(face, pattern, mixed(color, Black, 0.5));
        }
        m_painter.setPen(QPen(outlineOf(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPolygon(face);
    }

    // The hatch patterns are drawn as lines of the chart's own scale: a pattern brush is laid out in
    // device pixels by some paint engines, which makes it vanishingly fine on a printer or in a PDF.
    void hatch(const QPolygonF &face, Qt::BrushStyle pattern, const QColor &color)
    {
        const bool horizontal = pattern == Qt::HorPattern || pattern == Qt::CrossPattern;
        const bool vertical = pattern == Qt::VerPattern || pattern == Qt::CrossPattern;
        const bool rising = pattern == Qt::BDiagPattern || pattern == Qt::DiagCrossPattern;
        const bool falling = pattern == Qt::FDiagPattern || pattern == Qt::DiagCrossPattern;
        if (!horizontal && !vertical && !rising && !falling) {
            QBrush brush(color, pattern); // the dense patterns: as Qt lays them out
            brush.setTransform(QTransform::fromScale(m_unit, m_unit));
            m_painter.setBrush(brush);
            m_painter.drawPolygon(face);
            return;
        }
        const QRectF bounds = face.boundingRect();
        const double spacing = std::max(3.0, std::round(px(6)));
        m_painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap));
        m_painter.setBrush(Qt::NoBrush);
        // Each line cut to the face by geometry, not by clipping, which not every paint engine
        // keeps (an SVG drops it). On multiples of the spacing, so neighbouring faces continue each
        // other's lines.
        auto draw = [&](QPointF point, QPointF direction) {
            if (const std::optional<QLineF> line = insideConvex(face, point, direction))
                m_painter.drawLine(*line);
        };
        auto first = [](double from, double step) {
            return std::floor(from / step) * step;
        };
        if (horizontal)
            for (double y = first(bounds.top(), spacing); y <= bounds.bottom(); y += spacing)
                draw({0, y + 0.5}, {1, 0});
        if (vertical)
            for (double x = first(bounds.left(), spacing); x <= bounds.right(); x += spacing)
                draw({x + 0.5, 0}, {0, 1});
        const double diagonal = spacing * std::numbers::sqrt2;
        if (rising) // x + y = c, up to the right
            for (double c = first(bounds.left() + bounds.top(), diagonal); c <= bounds.right() + bounds.bottom();
                 c += diagonal)
                draw({c, 0}, {1, -1});
        if (falling) // x - y = c, down to the right
            for (double c = first(bounds.left() - bounds.bottom(), diagonal); c <= bounds.right() - bounds.top();
                 c += diagonal)
                draw({c, 0}, {1, 1});
    }

    QBrush barGradient(const QColor &color, const QRectF &front) const
    {
        QLinearGradient gradient;
        if (m_plot.kind == ChartKind::HorizontalBars) {
            gradient.setStart(front.left(), 0);
            gradient.setFinalStop(front.right(), 0);
            gradient.setColorAt(0, mixed(color, Qt::white, 0.55));
            gradient.setColorAt(1, color);
        } else {
            gradient.setStart(0, front.top());
            gradient.setFinalStop(0, front.bottom());
            gradient.setColorAt(0, color);
            gradient.setColorAt(1, mixed(color, Qt::white, 0.55));
        }
        return QBrush(gradient);
    }

    struct Box
    {
        double x0, x1, y0, y1, z0, z1;
        const PlotSeries *series;
    };

    // A box with its seen faces: the front with `front` (or the pattern), the top and bottom
    // lighter, the sides darker.
    void drawBox(const Box &box, bool gradient)
    {
        const PlotSeries &series = *box.series;
        const double x0 = std::min(box.x0, box.x1), x1 = std::max(box.x0, box.x1);
        const double y0 = std::min(box.y0, box.y1), y1 = std::max(box.y0, box.y1);
        const double z0 = box.z0, z1 = box.z1;
        const QColor top = mixed(series.color, Qt::white, 0.3);
        const QColor side = mixed(series.color, Black, 0.3);
        const Qt::BrushStyle pattern = series.pattern;
        if (z1 > z0) {
            if (m_projection.faces({0, 1, 0}))
                fillFace(QPolygonF({at(x0, y1, z0), at(x1, y1, z0), at(x1, y1, z1), at(x0, y1, z1)}), top, pattern,
                         QBrush(top));
            if (m_projection.faces({0, -1, 0}) && y1 > y0)
                fillFace(QPolygonF({at(x0, y0, z0), at(x1, y0, z0), at(x1, y0, z1), at(x0, y0, z1)}), top, pattern,
                         QBrush(top));
            if (m_projection.faces({1, 0, 0}))
                fillFace(QPolygonF({at(x1, y0, z0), at(x1, y1, z0), at(x1, y1, z1), at(x1, y0, z1)}), side, pattern,
                         QBrush(side));
            if (m_projection.faces({-1, 0, 0}))
                fillFace(QPolygonF({at(x0, y0, z0), at(x0, y1, z0), at(x0, y1, z1), at(x0, y0, z1)}), side, pattern,
                         QBrush(side));
        }
        if (x1 > x0 && y1 > y0) {
            const QPolygonF front({at(x0, y0, z0), at(x1, y0, z0), at(x1, y1, z0), at(x0, y1, z0)});
            const QBrush fill = gradient ? barGradient(series.color, front.boundingRect()) : QBrush(series.color);
            fillFace(front, series.color, series.pattern, fill);
        }
    }

    void drawBars()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, !snapped() || is3D());
        const bool horizontal = m_plot.kind == ChartKind::HorizontalBars;
        const Axis &flowAxis = horizontal ? m_vertical : m_horizontal;
        const Axis &valueAxis = horizontal ? m_horizontal : m_vertical;
        const double flowLength = horizontal ? m_height : m_width;
        const double valueLength = horizontal ? m_width : m_height;
        double spacing = 10;
        if (flowAxis.ticks.size() > 1)
            spacing = flowAxis.ticks[1] - flowAxis.ticks[0];
        const double category = flowAxis.map(flowAxis.minimum + spacing, flowLength);
        const double group = category * BarWidthShare;
        const double bar = group / static_cast<double>(std::max<size_t>(1, m_drawn.size()));
        const double origin = valueAxis.map(std::clamp(0.0, valueAxis.minimum, valueAxis.maximum), valueLength);

        std::vector<Box> boxes;
        for (size_t index = 0; index < m_drawn.size(); ++index) {
            const PlotSeries *series = m_drawn[index];
            const double base = series->barsFromAxisMinimum ? 0.0 : origin;
            for (const ChartPoint &point : series->points) {
                const double centre = flowAxis.map(point.flow, flowLength);
                const double from = snap(centre - group / 2 + bar * static_cast<double>(index));
                const double to = snap(centre - group / 2 + bar * static_cast<double>(index + 1));
                const double level = snap(valueAxis.map(point.value, valueLength));
                Box box {};
                box.series = series;
                box.z0 = 0;
                box.z1 = m_depth;
                if (horizontal) {
                    box.x0 = snap(base);
                    box.x1 = level;
                    box.y0 = from;
                    box.y1 = std::max(from, to);
                } else {
                    box.x0 = from;
                    box.x1 = std::max(from, to);
                    box.y0 = snap(base);
                    box.y1 = level;
                }
                boxes.push_back(box);
            }
        }
        // Painter's order: the viewer looks from the front, above and to the right, so lower and
        // further left boxes are drawn first.
        std::stable_sort(boxes.begin(), boxes.end(),
                         [horizontal](const Box &a, const Box &b) { return horizontal ? a.y0 < b.y0 : a.x0 < b.x0; });
        for (const Box &box : boxes)
            drawBox(box, true);
    }

    // The depth slice of the n-th of `count` series, the first at the front.
    std::pair<double, double> slice(size_t index, size_t count) const
    {
        const double share = m_depth / static_cast<double>(std::max<size_t>(1, count));
        return {share * static_cast<double>(index), share * static_cast<double>(index + 1)};
    }

    QPointF worldOf(const ChartPoint &point) const { return {worldX(point.flow), worldY(point.value)}; }

    void drawAreas()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        // The smaller areas in front, so that each stays in sight.
        std::vector<const PlotSeries *> order = m_drawn;
        auto size = [](const PlotSeries *series) {
            double sum = 0;
            for (const ChartPoint &point : series->points)
                sum += point.value;
            return sum;
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](const PlotSeries *a, const PlotSeries *b) { return size(a) < size(b); });
        const double base = worldY(std::clamp(0.0, m_vertical.minimum, m_vertical.maximum));
        for (size_t index = order.size(); index-- > 0;) {
            const PlotSeries &series = *order[index];
            const auto [z0, z1] = slice(index, order.size());
            std::vector<QPointF> points;
            for (const ChartPoint &point : series.points)
                points.push_back(worldOf(point));
            if (points.empty())
                continue;
            const QColor top = mixed(series.color, Qt::white, 0.3);
            const QColor side = mixed(series.color, Black, 0.3);
            if (is3D()) {
                for (size_t i = 0; i + 1 < points.size(); ++i) {
                    const QPointF a = points[i], b = points[i + 1];
                    if (!m_projection.faces({a.y() - b.y(), b.x() - a.x(), 0}))
                        continue;
                    fillFace(QPolygonF({at(a.x(), a.y(), z0), at(b.x(), b.y(), z0), at(b.x(), b.y(), z1),
                                        at(a.x(), a.y(), z1)}),
                             top, Qt::SolidPattern, QBrush(top));
                }
                const QPointF last = points.back();
                if (m_projection.faces({1, 0, 0}) && last.y() != base)
                    fillFace(QPolygonF({at(last.x(), base, z0), at(last.x(), last.y(), z0), at(last.x(), last.y(), z1),
                                        at(last.x(), base, z1)}),
                             side, Qt::SolidPattern, QBrush(side));
            }
            QPolygonF front;
            front << at(points.front().x(), base, z0);
            for (const QPointF &point : points)
                front << at(point.x(), point.y(), z0);
            front << at(points.back().x(), base, z0);
            fillFace(front, series.color, Qt::SolidPattern, QBrush(series.color));
        }
        if (!is3D()) {
            // Flat areas cover each other: their upper edges are drawn again over all of them.
            for (size_t index = order.size(); index-- > 0;) {
                QPolygonF edge;
                for (const ChartPoint &point : order[index]->points)
                    edge << at(worldX(point.flow), worldY(point.value), 0);
                m_painter.setPen(QPen(outlineOf(order[index]->color), 1.5));
                m_painter.setBrush(Qt::NoBrush);
                m_painter.drawPolyline(edge);
            }
        }
    }

    void strokeCased(const QPolygonF &line, const QColor &color)
    {
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(outlineOf(color), px(2) + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawPolyline(line);
        m_painter.setPen(QPen(color, px(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawPolyline(line);
    }

    void strokeFast(const QPolygonF &line, const QColor &color)
    {
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawPolyline(line);
    }

    void drawLines()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        if (!is3D()) {
            for (size_t index = m_drawn.size(); index-- > 0;) {
                QPolygonF line;
                for (const ChartPoint &point : m_drawn[index]->points)
                    line << at(worldX(point.flow), worldY(point.value), 0);
                strokeCased(line, m_drawn[index]->color);
            }
            return;
        }
        // Ribbons, one per depth slice, the furthest first; seen from below a ribbon is darker.
        for (size_t index = m_drawn.size(); index-- > 0;) {
            const PlotSeries &series = *m_drawn[index];
            const auto [z0, z1] = slice(index, m_drawn.size());
            const QColor under = mixed(series.color, Black, 0.35);
            for (size_t i = 0; i + 1 < series.points.size(); ++i) {
                const QPointF a = worldOf(series.points[i]), b = worldOf(series.points[i + 1]);
                const bool seen = m_projection.faces({a.y() - b.y(), b.x() - a.x(), 0});
                const QColor &color = seen ? series.color : under;
                fillFace(
                    QPolygonF({at(a.x(), a.y(), z0), at(b.x(), b.y(), z0), at(b.x(), b.y(), z1), at(a.x(), a.y(), z1)}),
                    color, Qt::SolidPattern, QBrush(color));
            }
        }
    }

    void drawPoints()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, !snapped() || is3D());
        const double side = std::max(3.0, std::round(px(9)));
        const double half = side / 2 * m_projection.worldPerPixel();
        for (size_t index = m_drawn.size(); index-- > 0;) {
            const PlotSeries &series = *m_drawn[index];
            const auto [z0, z1] = slice(index, m_drawn.size());
            const double middle = (z0 + z1) / 2;
            const double thickness = std::min(half, (z1 - z0) / 2);
            for (const ChartPoint &point : series.points) {
                const QPointF centre = worldOf(point);
                const double x = snap(centre.x() - half), y = snap(centre.y() - half);
                Box box {x, x + 2 * half, y, y + 2 * half, middle - thickness, middle + thickness, &series};
                drawBox(box, false);
            }
        }
    }

    void drawFastLines()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        for (size_t index = m_drawn.size(); index-- > 0;) {
            const auto [z0, z1] = slice(index, m_drawn.size());
            const double z = (z0 + z1) / 2;
            QPolygonF line;
            for (const ChartPoint &point : m_drawn[index]->points)
                line << at(worldX(point.flow), worldY(point.value), z);
            strokeFast(line, m_drawn[index]->color);
        }
    }

    QPainter &m_painter;
    const Plot &m_plot;
    const ChartView &m_view;
    QSizeF m_size;
    double m_unit {1};
    bool m_texts {true};
    bool m_horizontalIsValue {false};
    std::vector<const PlotSeries *> m_drawn;
    QFont m_titleFont, m_captionFont, m_labelFont, m_legendFont;

    QStringList m_titleLines;
    QRectF m_titleRect;
    QRectF m_legendRect;
    std::vector<const PlotSeries *> m_legendRows;
    double m_legendRowHeight {0};
    QRectF m_bottomCaptionRect;
    std::optional<double> m_leftCaptionX;

    QRectF m_room;
    ChartProjection m_projection;
    double m_width {0}, m_height {0}, m_depth {0};
    Axis m_horizontal, m_vertical;
};

// Paints in pixels of a 96 dpi screen whatever the device's resolution, clipped to `rect`.
void paintPlot(QPainter &painter, const QRectF &rect, const Plot &plot, const ChartView &view)
{
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return;
    const QPaintDevice *device = painter.device();
    const double dpiScale = device && device->logicalDpiX() > 0 ? device->logicalDpiX() / ReferenceDpi : 1.0;
    painter.save();
    painter.setClipRect(rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.translate(rect.topLeft());
    painter.scale(dpiScale, dpiScale);
    ChartRenderer(painter, plot, view, rect.size() / dpiScale).paint();
    painter.restore();
}

QImage imageOf(const QSize &size, qreal devicePixelRatio)
{
    if (size.isEmpty() || !(devicePixelRatio > 0))
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    return image;
}

} // namespace

QColor seriesColor(int slot)
{
    // Lime and blue for the drive and the single series, set everywhere; the fast lines set all
    // five pens, and the other kinds take the same colours so a method keeps its colour.
    static const std::array<QColor, SeriesSlotCount> colors {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255),
                                                             QColor(0, 128, 0), QColor(255, 255, 0)};
    return slot >= 0 && slot < SeriesSlotCount ? colors[slot] : QColor(128, 128, 128);
}

void paintChart(QPainter &painter, const QRectF &rect, const ChartModel &model, const ChartView &view)
{
    paintPlot(painter, rect, plotOf(model, view), view);
}

void paintDutyChart(QPainter &painter, const QRectF &rect, const DutyChartModel &model, const ChartView &view)
{
    ChartView bars = view;
    bars.kind = ChartKind::VerticalBars;
    bars.setBlackAndWhitePatterns(false);
    paintPlot(painter, rect, dutyPlotOf(model), bars);
}

void paintChartKindMiniature(QPainter &painter, const QRectF &rect, ChartKind kind)
{
    ChartView view;
    view.kind = kind;
    view.depthPercent = 25; // deep enough to read as 3-D at the size of a button
    paintPlot(painter, rect, miniaturePlot(kind), view);
}

QImage chartImage(const ChartModel &model, const ChartView &view, const QSize &size, qreal devicePixelRatio)
{
    QImage image = imageOf(size, devicePixelRatio);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), model, view);
    return image;
}

QImage chartKindMiniature(ChartKind kind, const QSize &size, qreal devicePixelRatio)
{
    QImage image = imageOf(size, devicePixelRatio);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paintChartKindMiniature(painter, QRectF(QPointF(0, 0), QSizeF(size)), kind);
    return image;
}

} // namespace wattmark
