// The 3-D charts read true: every data point drawn, read back through the chart's own projection
// on the plane of its value axis, gives its value within a pixel, in every kind and view, for a
// fan's three methods and a pump's four; and the drive, the series the charts are about, is drawn
// in front, covered by nothing.

#include "render/charts/chart_layout.h"
#include "render/charts/chart_painter.h"
#include "render/charts/chart_plot.h"
#include "support/recording_paint_device.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace wattmark;
using wattmark::test::RecordedShape;
using wattmark::test::RecordingPaintDevice;

Q_DECLARE_METATYPE(wattmark::ChartModel)
Q_DECLARE_METATYPE(wattmark::ChartView)

namespace {

const QSize ChartSize(800, 500);

using CostCurve = std::array<double, FlowPointCount + 1>;

// One method's annual costs at 0 to 100 % flow, in its series slot.
struct MethodCosts
{
    int slot;
    const char *title;
    CostCurve values;
};

ChartModel annualCosts(const QString &title, const QString &valueCaption, std::initializer_list<MethodCosts> methods)
{
    ChartModel model = clearedChartModel();
    model.title = title;
    model.valueCaption = model.pointsValueCaption = valueCaption;
    model.flowCaption = QStringLiteral("Percentage Flow (%)");
    for (const MethodCosts &method : methods) {
        ChartSeries &series = model.series[method.slot];
        series.title = QString::fromLatin1(method.title);
        series.active = true;
        series.points.clear();
        for (int k = 0; k <= FlowPointCount; ++k)
            series.points.push_back({10.0 * k, method.values[k]});
    }
    return model;
}

// The default fan project's annual costs: the damper and the inlet vane both 0 at 0 and 10 %
// flow, the inlet vane below the damper from 80 %, close to it at the end.
ChartModel fanCosts()
{
    return annualCosts(QStringLiteral("Annual Operating Cost / Fan Application"), QStringLiteral("Operating cost $"),
                       {{0, "Inverter", {0, 0, 17, 327, 1024, 2813, 7155, 8116, 6302, 1865, 1175}},
                        {1, "Outlet Damper", {0, 0, 3346, 8125, 11124, 16304, 25521, 19441, 11124, 2460, 1290}},
                        {2, "Inlet Vane", {0, 0, 1502, 4405, 6995, 11470, 19629, 16167, 9957, 2318, 1230}}});
}

// A pump with two custom curves: four series, the bypass close above the drive, the two-speed
// curve crossing the bypass.
ChartModel pumpCosts()
{
    return annualCosts(QStringLiteral("Annual Operating Cost / Pumping Application"),
                       QStringLiteral("Operating cost kr"),
                       {{0, "Inverter", {0, 0, 25, 130, 420, 1330, 3330, 3760, 2980, 830, 580}},
                        {1, "Throttling Valve", {0, 0, 1620, 3790, 5250, 7690, 11880, 9080, 5080, 1210, 640}},
                        {3, "Bypass", {0, 0, 70, 300, 690, 1760, 4070, 4300, 3310, 1010, 650}},
                        {4, "Two speed", {0, 0, 130, 500, 1180, 2630, 5640, 5570, 3960, 1110, 670}}});
}

// Whether `color` is `series` lightened or darkened, as the faces, tops, sides and outlines of a
// series are.
bool shadeOf(const QColor &color, const QColor &series)
{
    const auto near = [](double a, double b) {
        return std::abs(a - b) <= 2.5 / 255;
    };
    const std::array<std::pair<double, double>, 3> channels {std::pair(color.redF(), series.redF()),
                                                             std::pair(color.greenF(), series.greenF()),
                                                             std::pair(color.blueF(), series.blueF())};
    // Darker: each channel the same share of the series' own.
    const double brightest = std::max({series.redF(), series.greenF(), series.blueF()});
    const double dark = std::max({color.redF(), color.greenF(), color.blueF()}) / brightest;
    if (std::all_of(channels.begin(), channels.end(),
                    [&](const auto &channel) { return near(channel.first, channel.second * dark); }))
        return true;
    // Lighter: each channel the same share of the way to white.
    for (const auto &[drawn, own] : channels)
        if (own < 1) {
            const double light = (drawn - own) / (1 - own);
            return light >= 0 && std::all_of(channels.begin(), channels.end(), [&](const auto &channel) {
                       return near(channel.first, channel.second + (1 - channel.second) * light);
                   });
        }
    return false;
}

bool drawnFor(const RecordedShape &shape, const QColor &series)
{
    if (shape.brush.style() == Qt::NoBrush)
        return shape.pen.style() != Qt::NoPen && shadeOf(shape.pen.color(), series);
    if (const QGradient *gradient = shape.brush.gradient()) {
        const QGradientStops stops = gradient->stops();
        for (const auto &[at, color] : stops)
            if (!shadeOf(color, series))
                return false;
        return true;
    }
    return shadeOf(shape.brush.color(), series);
}

ChartView viewOf(ChartKind kind, bool orthogonal, int rotation, int depth)
{
    ChartView view;
    view.kind = kind;
    view.orthogonal = orthogonal;
    view.rotation = rotation;
    view.depthPercent = depth;
    return view;
}

// A pixel that is clearly another series' than the drive's: red, blue or yellow, or the bypass's
// darker green with its lighter shades.
bool foreign(QColor color)
{
    if (color.saturation() < 80)
        return false;
    if (std::abs(color.hue() - 120) > 20)
        return true;
    return color.green() < 200 && std::abs(color.red() - color.blue()) < 12 && color.red() > 30;
}

} // namespace

class TestChartReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(qobject_cast<QGuiApplication *>(QCoreApplication::instance())); }
    void everyPointReadsTrue_data();
    void everyPointReadsTrue();
    void driveIsNotCovered_data() { everyPointReadsTrue_data(); }
    void driveIsNotCovered();
};

void TestChartReading::everyPointReadsTrue_data()
{
    QTest::addColumn<ChartModel>("model");
    QTest::addColumn<ChartView>("view");
    const std::array<std::tuple<const char *, bool, int, int>, 5> views {
        {{"oblique 15 %", true, DefaultRotation, DefaultDepthPercent},
         {"oblique 60 %", true, DefaultRotation, 60},
         {"turned 345, 15 %", false, 345, DefaultDepthPercent},
         {"turned 300, 40 %", false, 300, 40},
         {"turned 360, 100 %", false, 360, 100}}};
    for (ChartKind kind : AllChartKinds)
        for (const auto &[project, model] : {std::pair("fan", fanCosts()), std::pair("pump", pumpCosts())})
            for (const auto &[name, orthogonal, rotation, depth] : views)
                QTest::newRow(qPrintable(QStringLiteral("kind %1, %2, %3")
                                             .arg(static_cast<int>(kind))
                                             .arg(QLatin1String(project), QLatin1String(name))))
                    << model << viewOf(kind, orthogonal, rotation, depth);
}

void TestChartReading::everyPointReadsTrue()
{
    QFETCH(ChartModel, model);
    QFETCH(ChartView, view);

    RecordingPaintDevice device(ChartSize);
    {
        QPainter painter(&device);
        paintChart(painter, QRectF(QPointF(0, 0), QSizeF(ChartSize)), model, view);
    }
    const Plot plot = plotOf(model, view);
    const std::optional<ChartLayout> layout = layOutChart(plot, view, QSizeF(ChartSize));
    QVERIFY(layout);
    const ChartProjection &projection = layout->projection;
    QVERIFY(projection.hasDepth());
    const double pixel = projection.worldPerPixel();
    const bool bars = isBarKind(view.kind);
    const bool horizontal = view.kind == ChartKind::HorizontalBars;
    // A bar stands anywhere in its category's group; everything else at its flow.
    const PlotAxis &flowAxis = horizontal ? layout->vertical : layout->horizontal;
    const double flowLength = horizontal ? projection.height() : projection.width();
    const double category = flowAxis.map(flowAxis.minimum + 10, flowLength);
    const double flowTolerance = bars ? category / 2 : pixel;

    for (const PlotSeries &series : plot.series) {
        // Every corner of what the series draws, and the middle of each of its faces (a point's
        // marker is centred on its value), read back on the front plane, where the axis is.
        std::vector<QPointF> readBack;
        for (const RecordedShape &shape : device.shapes()) {
            if (!drawnFor(shape, series.color))
                continue;
            std::vector<QPointF> corners(shape.points.begin(), shape.points.end());
            corners.push_back(shape.points.boundingRect().center());
            for (const QPointF &corner : corners)
                if (const std::optional<QPointF> world = projection.fromDevice(corner, 0))
                    readBack.push_back(*world);
        }
        for (const ChartPoint &point : series.points) {
            const double flow = flowAxis.map(point.flow, flowLength);
            const double value = horizontal ? layout->worldX(point.value) : layout->worldY(point.value);
            const bool found = std::any_of(readBack.begin(), readBack.end(), [&](const QPointF &world) {
                const double readFlow = horizontal ? world.y() : world.x();
                const double readValue = horizontal ? world.x() : world.y();
                return std::abs(readFlow - flow) <= flowTolerance + pixel && std::abs(readValue - value) <= pixel;
            });
            QVERIFY2(found,
                     qPrintable(QStringLiteral("%1 at %2 %: %3 does not read back")
                                    .arg(series.legendText)
                                    .arg(point.flow)
                                    .arg(point.value)));
        }
    }
}

void TestChartReading::driveIsNotCovered()
{
    QFETCH(ChartModel, model);
    QFETCH(ChartView, view);

    RecordingPaintDevice device(ChartSize);
    {
        QPainter painter(&device);
        paintChart(painter, QRectF(QPointF(0, 0), QSizeF(ChartSize)), model, view);
    }
    const QImage chart = chartImage(model, view, ChartSize);

    // The drive's fronts in the drive's own colour (a plain fill or a bar's gradient) and its
    // plain strokes as a mask; inside it, away from the edges, the chart shows the drive and no
    // other series.
    const QColor drive = seriesColor(DriveSlot);
    QImage mask(ChartSize, QImage::Format_ARGB32);
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        for (const RecordedShape &shape : device.shapes()) {
            const QGradientStops stops = shape.brush.gradient() ? shape.brush.gradient()->stops() : QGradientStops();
            if (shape.brush.style() == Qt::NoBrush) {
                if (shape.pen.color() != drive)
                    continue;
                painter.setPen(QPen(Qt::white, 3));
                painter.setBrush(Qt::NoBrush);
                painter.drawPolyline(shape.points);
            } else if (!stops.isEmpty() ? std::any_of(stops.begin(), stops.end(),
                                                      [&](const QGradientStop &stop) { return stop.second == drive; })
                                        : shape.brush.style() == Qt::SolidPattern && shape.brush.color() == drive) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::white);
                painter.drawPolygon(shape.points);
            }
        }
    }
    const auto inside = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!mask.rect().contains(x + dx, y + dy) || mask.pixelColor(x + dx, y + dy) != Qt::white)
                    return false;
        return true;
    };
    // Antialiased edges of the drive's own faces blend into shades that may look foreign: a few.
    int front = 0, covered = 0;
    for (int y = 0; y < ChartSize.height(); ++y)
        for (int x = 0; x < ChartSize.width(); ++x)
            if (inside(x, y)) {
                ++front;
                covered += foreign(chart.pixelColor(x, y)) ? 1 : 0;
            }
    QVERIFY(front > 50);
    QVERIFY2(covered <= front / 200, qPrintable(QStringLiteral("%1 of %2 pixels covered").arg(covered).arg(front)));
}

QTEST_MAIN(TestChartReading)
#include "tst_chart_reading.moc"
