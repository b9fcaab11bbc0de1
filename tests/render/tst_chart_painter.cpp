// The chart painter on images: the axis scales, fill patterns only where they show, the 3-D view,
// nothing outside the chart's rectangle, every kind and view down to a few pixels, the flow running
// up the horizontal bars, a method that cannot be computed, the duty chart's colour, and the
// pictures of a chart, a miniature and the tornado alike on white at the screen's pixel ratio.

#include "core/numbers/number_format.h"
#include "render/charts/chart_axis.h"
#include "render/charts/chart_painter.h"
#include "render/charts/tornado_painter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

using namespace wattmark;

// Registers ChartKind with Qt's meta-type system so that the data-driven tests below can hold it
// in a column with QTest::addColumn and read it back with QFETCH.
Q_DECLARE_METATYPE(wattmark::ChartKind)

namespace {

// Default image size for every drawing here unless a test passes its own;
// flowRunsUpTheHorizontalBars and methodThatCannotBeComputedDrawsNothing cut their regions from
// it.
const QSize ChartSize(640, 400);

// Builds FlowPointCount + 1 points: a zero at flow 0, then flow 10·k with value scale·k·(1 + k mod
// 3), so the curve rises unevenly; for scale 100, k = 1 gives 200, k = 2 gives 600 and k = 3 gives
// 300.
std::vector<ChartPoint> rising(double scale)
{
    std::vector<ChartPoint> points {{0, 0}};
    for (int k = 1; k <= FlowPointCount; ++k)
        points.push_back({10.0 * k, scale * k * (1 + (k % 3))});
    return points;
}

// A fan cost graph with three methods and custom curve 2.
ChartModel fanCostGraph()
{
    ChartModel model = clearedChartModel();
    model.title = QStringLiteral("Annual Operating Cost / Fan Application");
    model.valueCaption = model.pointsValueCaption = QStringLiteral("Operating cost $");
    model.flowCaption = QStringLiteral("Percentage Flow (%)");
    // Slot 3 has an empty title and the loop skips it, so it stays as clearedChartModel leaves it;
    // only slots 0, 1, 2 and 4 get titles, are made active and receive points.
    const std::array<const char *, SeriesSlotCount> titles {"Inverter", "Outlet Damper", "Inlet Vane", "", "Two speed"};
    for (int slot : {0, 1, 2, 4}) {
        model.series[slot].title = QString::fromLatin1(titles[slot]);
        model.series[slot].active = true;
        // Each filled slot gets its own scale, 100 for slot 0 up to 500 for slot 4, so no two of
        // them share values.
        model.series[slot].points = rising(100.0 * (slot + 1));
    }
    return model;
}

// Wrapper over chartImage that fills in the default size.
QImage draw(const ChartModel &model, const ChartView &view, QSize size = ChartSize)
{
    return chartImage(model, view, size);
}

// view3D defaults to true here; every other ChartView field keeps its own default.
ChartView viewOf(ChartKind kind, bool view3D = true)
{
    ChartView view;
    view.kind = kind;
    view.view3D = view3D;
    return view;
}

// Counts the pixels of area for which test returns true, both edges included, since a QRect's
// right and bottom are inclusive.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QColor)> &test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Loose thresholds accept shaded or antialiased tones of a blue series while rejecting white,
// black and greys, whose three channels are close together.
bool strongBlue(QColor color)
{
    return color.blue() > 150 && color.red() < 110 && color.green() < 110;
}

// The same test as strongBlue with the red and blue channels swapped.
bool strongRed(QColor color)
{
    return color.red() > 150 && color.blue() < 110 && color.green() < 110;
}

} // namespace

class TestChartPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void axisScale_data();
    void axisScale();
    void patternsShowInBarsAndPointsOnly_data();
    void patternsShowInBarsAndPointsOnly();
    void viewsDiffer_data();
    void viewsDiffer();
    void staysInsideItsRectangle_data();
    void staysInsideItsRectangle();
    void everyKindViewAndSize_data();
    void everyKindViewAndSize();
    void flowRunsUpTheHorizontalBars();
    void methodThatCannotBeComputedDrawsNothing();
    void dutyChartColour();
    void miniatures();
    void picturesOfEveryChart_data();
    void picturesOfEveryChart();
};

// English separators make the expected labels in axisScale_data, such as "25,000", independent of
// the machine's locale.
void TestChartPainter::initTestCase()
{
    setNumberSeparators(NumberSeparators::english());
}

void TestChartPainter::axisScale_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("length"); // pixels
    QTest::addColumn<double>("extent"); // pixels a label needs
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("labels");

    // Six labels of 30 pixels fit in 300, and the maximum comes out as 25, the first multiple of
    // the step 5 at or above 24.
    QTest::newRow("percent time") << 0.0 << 24.0 << 300.0 << 30.0 << 0.0 << 25.0 << 5.0 << "0 5 10 15 20 25";
    // The same range of 0 to 25700 gets step 5000 up to 30000 on 400 pixels but step 2000 up to
    // 26000 on 2000 pixels: the longer axis takes a finer step, and the maximum is the first
    // multiple of the step at or above high.
    QTest::newRow("cost, tall") << 0.0 << 25700.0 << 400.0 << 38.0 << 0.0 << 30000.0 << 5000.0
                                << "0 5,000 10,000 15,000 20,000 25,000 30,000";
    QTest::newRow("cost, roomy") << 0.0 << 25700.0 << 2000.0 << 38.0 << 0.0 << 26000.0 << 2000.0
                                 << "0 2,000 4,000 6,000 8,000 10,000 12,000 14,000 16,000 18,000 20,000 "
                                    "22,000 24,000 26,000";
    // With a step below one, every label carries one decimal, 0 included.
    QTest::newRow("fractions") << 0.0 << 0.8 << 200.0 << 20.0 << 0.0 << 0.8 << 0.1
                               << "0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8";
    // Both ends move outward to multiples of the step: -3 to -5 and 7 to 10.
    QTest::newRow("below zero") << -3.0 << 7.0 << 100.0 << 20.0 << -5.0 << 10.0 << 5.0 << "-5 0 5 10";
    // A range of no width, like one with an infinite end in the next row, falls back to 0 to 1 in
    // halves.
    QTest::newRow("nothing to show") << 0.0 << 0.0 << 100.0 << 30.0 << 0.0 << 1.0 << 0.5 << "0.0 0.5 1.0";
    QTest::newRow("not finite") << 0.0 << std::numeric_limits<double>::infinity() << 100.0 << 30.0 << 0.0 << 1.0 << 0.5
                                << "0.0 0.5 1.0";
    // With no length at all the scale still ends with two ticks, 0 and 100.
    QTest::newRow("no room") << 0.0 << 87.6 << 0.0 << 30.0 << 0.0 << 100.0 << 100.0 << "0 100";
}

void TestChartPainter::axisScale()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, length);
    QFETCH(double, extent);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(QString, labels);

    // The extent callback ignores the scale it is handed and returns the row's fixed width, so the
    // row alone decides how much room each label needs; the fourth argument is 0 in every row.
    const AxisScale scale = chooseAxisScale(low, high, length, 0, [extent](const AxisScale &) { return extent; });
    QCOMPARE(scale.minimum, minimum);
    QCOMPARE(scale.maximum, maximum);
    QCOMPARE(scale.step, step);
    QStringList texts;
    // The joined labels check both where the ticks fall and how each is formatted.
    for (double tick : scale.ticks())
        texts << scale.label(tick);
    QCOMPARE(texts.join(u' '), labels);
}

void TestChartPainter::patternsShowInBarsAndPointsOnly_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<bool>("changes");
    // Area, line and fast lines must look the same with or without black-and-white patterns; both
    // kinds of bars and points must change.
    QTest::newRow("area") << ChartKind::Area << false;
    QTest::newRow("line") << ChartKind::Line << false;
    QTest::newRow("horizontal bars") << ChartKind::HorizontalBars << true;
    QTest::newRow("points") << ChartKind::Points << true;
    QTest::newRow("vertical bars") << ChartKind::VerticalBars << true;
    QTest::newRow("fast lines") << ChartKind::FastLines << false;
}

void TestChartPainter::patternsShowInBarsAndPointsOnly()
{
    QFETCH(ChartKind, kind);
    QFETCH(bool, changes);

    const ChartModel model = fanCostGraph();
    // The same expectation has to hold in the 3-D and the flat view alike.
    for (bool view3D : {true, false}) {
        ChartView view = viewOf(kind, view3D);
        const QImage solid = draw(model, view);
        view.setBlackAndWhitePatterns(true);
        const QImage patterned = draw(model, view);
        // QImage comparison is pixel by pixel, so a change means at least one pixel differs.
        QCOMPARE(solid != patterned, changes);
    }
}

void TestChartPainter::viewsDiffer_data()
{
    QTest::addColumn<ChartKind>("kind");
    // One row per chart kind, named by the kind's integer value.
    for (ChartKind kind : AllChartKinds)
        QTest::newRow(qPrintable(QString::number(static_cast<int>(kind)))) << kind;
}

void TestChartPainter::viewsDiffer()
{
    QFETCH(ChartKind, kind);

    const ChartModel model = fanCostGraph();
    ChartView view = viewOf(kind);
    const QImage oblique = draw(model, view);
    view.view3D = false;
    const QImage flat = draw(model, view);
    view.view3D = true;
    // Each change builds on the previous ones, so turned differs from deeper only in orthogonal
    // and rotation.
    view.depthPercent = 60;
    const QImage deeper = draw(model, view);
    view.orthogonal = false;
    view.rotation = 300;
    const QImage turned = draw(model, view);
    // Only drawings that differ in one step of settings are compared with each other.
    QVERIFY(oblique != flat);
    QVERIFY(oblique != deeper);
    QVERIFY(deeper != turned);

    // "Reset Graph" brings back the first view.
    view.resetPosition();
    // view3D is already true again, so matching oblique requires resetPosition to undo the depth,
    // orthogonal and rotation changes made after it was drawn.
    QCOMPARE(draw(model, view), oblique);
}

void TestChartPainter::staysInsideItsRectangle_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<bool>("orthogonal");
    // Two rows per kind, named oblique when orthogonal is true and turned otherwise.
    for (ChartKind kind : AllChartKinds)
        for (bool orthogonal : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2")
                                         .arg(static_cast<int>(kind))
                                         .arg(orthogonal ? QStringLiteral("oblique") : QStringLiteral("turned"))))
                << kind << orthogonal;
}

void TestChartPainter::staysInsideItsRectangle()
{
    QFETCH(ChartKind, kind);
    QFETCH(bool, orthogonal);

    // A chart in the middle of a larger device, painted through a painter that is already moved
    // and clipped, as a widget or a report page would hand it over.
    const QColor untouched(1, 2, 3);
    // The page extends beyond the chart on every side, so anything painted outside the chart's
    // rectangle lands on pixels that still hold the untouched colour.
    QImage page(500, 360, QImage::Format_ARGB32);
    page.fill(untouched);
    const QRect chart(60, 50, 380, 240);
    {
        QPainter painter(&page);
        // Set before the translation, the clip is in page pixels, 5 to 484 across and 5 to 344
        // down; it contains the whole chart, so it cannot hide a stray pixel around it.
        painter.setClipRect(QRect(5, 5, 480, 340));
        painter.translate(10, 10);
        ChartView view = viewOf(kind);
        view.orthogonal = orthogonal;
        view.rotation = 280;
        // A turned, full-depth view with hatched fills exercises the projected box and the
        // patterns together.
        view.depthPercent = 100;
        view.setBlackAndWhitePatterns(true);
        // The rectangle is given in the translated coordinates: (60, 50) minus (10, 10) is (50,
        // 40), which the painter maps back to the chart's place on the page.
        paintChart(painter, QRectF(chart.translated(-10, -10)), fanCostGraph(), view);
        // paintChart has to leave the painter's transform as it received it, the translation by
        // (10, 10) and nothing more.
        QCOMPARE(painter.transform(), QTransform::fromTranslate(10, 10));
    }
    // Exactly 380 × 240 = 91 200 pixels change, and the next check finds none in the chart
    // unchanged, so every changed pixel lies inside the chart and every chart pixel is painted.
    QCOMPARE(countPixels(page, page.rect(), [&](QColor c) { return c != untouched; }), chart.width() * chart.height());
    QCOMPARE(countPixels(page, chart, [&](QColor c) { return c == untouched; }), 0);
}

void TestChartPainter::everyKindViewAndSize_data()
{
    QTest::addColumn<ChartKind>("kind");
    for (ChartKind kind : AllChartKinds)
        QTest::newRow(qPrintable(QString::number(static_cast<int>(kind)))) << kind;
}

void TestChartPainter::everyKindViewAndSize()
{
    QFETCH(ChartKind, kind);

    std::vector<ChartView> views;
    // Three rotations by two depths give six 3-D views; the flat one pushed after the loop makes
    // seven.
    for (int rotation : {MinRotation, 315, MaxRotation})
        for (int depth : {MinDepthPercent, MaxDepthPercent}) {
            ChartView view = viewOf(kind);
            // Only the view at MaxRotation and MinDepthPercent is orthogonal; the other five 3-D
            // views are turned.
            view.orthogonal = rotation == MaxRotation && depth == MinDepthPercent;
            view.rotation = rotation;
            view.depthPercent = depth;
            // Only the full-depth views carry the black-and-white patterns.
            view.setBlackAndWhitePatterns(depth == MaxDepthPercent);
            views.push_back(view);
        }
    views.push_back(viewOf(kind, false));

    // Three models per view and size: no series at all, the fan graph with every value set to
    // zero, and the fan graph as built.
    ChartModel empty = clearedChartModel();
    ChartModel zeros = fanCostGraph();
    for (ChartSeries &series : zeros.series)
        for (ChartPoint &point : series.points)
            point.value = 0;
    const ChartModel data = fanCostGraph();
    // Counts distinct ARGB values, so a result above 2 means more than a background and one other
    // colour.
    const auto colours = [](const QImage &image) {
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y));
        return seen.size();
    };
    for (const ChartView &view : views)
        for (QSize size : {QSize(1, 1), QSize(10, 10), QSize(40, 30), QSize(160, 110), QSize(900, 120), ChartSize}) {
            // Text for failure messages; a flat view reports depth 0 whatever its depthPercent
            // holds.
            const QString where = QStringLiteral("rotation %1, depth %2, %3x%4")
                                      .arg(view.rotation)
                                      .arg(view.view3D ? view.depthPercent : 0)
                                      .arg(size.width())
                                      .arg(size.height());
            const QImage withData = draw(data, view, size);
            const QImage withoutData = draw(empty, view, size);
            const QImage allZero = draw(zeros, view, size);
            for (const QImage &image : {withData, withoutData, allZero}) {
                // Each picture must come back at exactly the requested size, even 1 × 1.
                QCOMPARE(image.size(), size);
                // Every pixel is painted: nothing of what lay beneath shows through.
                QCOMPARE(countPixels(image, image.rect(), [](QColor c) { return c.alpha() < 255; }), 0);
            }
            const QRect all = withData.rect();
            // No series, no series colour.
            QVERIFY2(countPixels(withoutData, all, strongRed) == 0 && countPixels(withoutData, all, strongBlue) == 0,
                     qPrintable(where));
            // Below 160 pixels across, only the size, opacity and no-colour checks above apply.
            if (size.width() < 160)
                continue;
            // Small, the frame and its texts are drawn; at a readable size the methods' own
            // colours show too, where there are values: the damper red, the inlet vane blue.
            QVERIFY2(colours(withoutData) > 2, qPrintable(where));
            // At a readable size the data must change the picture.
            QVERIFY2(withData != withoutData, qPrintable(where));
            // Bars and markers hatched for black-and-white printers show no colour to count.
            if (size.height() < 200 || view.patterns[1] != Qt::SolidPattern)
                continue;
            // These checks run only at 200 pixels high or more with a solid fill in slot 1; slot 1
            // is the damper, tested as red, and slot 2 the inlet vane, tested as blue.
            QVERIFY2(countPixels(withData, all, strongRed) > 0, qPrintable(where));
            QVERIFY2(countPixels(withData, all, strongBlue) > 0, qPrintable(where));
        }
}

void TestChartPainter::flowRunsUpTheHorizontalBars()
{
    // Only 100 % flow has time: its bar is the long one, at the top.
    ChartModel model = clearedChartModel();
    model.series[SingleSeriesSlot].active = true;
    model.series[SingleSeriesSlot].shownInLegend = false;
    // Eleven points at flows 0 to 100 in tens; flow 100 holds 50 and every other flow at most 1,
    // so one bar is fifty times longer than any other.
    model.series[SingleSeriesSlot].points
        = {{0, 0}, {10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1}, {70, 1}, {80, 1}, {90, 1}, {100, 50}};
    const QImage image = draw(model, viewOf(ChartKind::HorizontalBars, false));
    // upper is the right half of the top third; lower is the right half of the rest, from y 133 to
    // 398 (133 + 266 − 1).
    const QRect upper(ChartSize.width() / 2, 0, ChartSize.width() / 2, ChartSize.height() / 3);
    const QRect lower(ChartSize.width() / 2, ChartSize.height() / 3, ChartSize.width() / 2, ChartSize.height() * 2 / 3);
    // Only a bar reaching past the middle can put blue into the right half, so the long bar must
    // be in the top third and no blue may show lower down; the test relies on the single series
    // slot drawing in strong blue.
    QVERIFY(countPixels(image, upper, strongBlue) > 100);
    QCOMPARE(countPixels(image, lower, strongBlue), 0);
}

void TestChartPainter::methodThatCannotBeComputedDrawsNothing()
{
    // The damper (red) cannot be computed: its figures mean nothing, whatever they hold. It keeps
    // its legend entry on the right and draws nothing in the plot, whose scale its values do not
    // reach.
    ChartModel model = fanCostGraph();
    model.series[1].computable = false;
    // garbage copies the model and gives the damper infinity, NaN and 1e300 as values.
    ChartModel garbage = model;
    garbage.series[1].points = {{0, 0}, {10, std::numeric_limits<double>::infinity()}, {20, std::nan("")}, {30, 1e300}};
    // The plot is taken as the left two thirds, which keeps the legend's red entry on the right
    // out of the count.
    const QRect plot(0, 0, ChartSize.width() * 2 / 3, ChartSize.height());
    for (ChartKind kind : AllChartKinds) {
        const ChartView view = viewOf(kind);
        const QImage image = draw(model, view);
        // Identical images show that a non-computable series' points reach neither the drawing nor
        // the axis scale.
        QCOMPARE(draw(garbage, view), image);
        QCOMPARE(countPixels(image, plot, strongRed), 0);
        // The unmodified fan graph must show red in the same region for every kind, so the zero
        // count above is due to computable and not to a region or colour test that could never
        // match.
        QVERIFY(countPixels(draw(fanCostGraph(), view), plot, strongRed) > 50);
    }
}

void TestChartPainter::dutyChartColour()
{
    using Test = bool (*)(QColor);
    // Each tuple holds a duty total, the test the bars must pass and the test no pixel may pass:
    // 100 expects blue bars and no red, 90 red bars and no blue.
    for (const auto &[total, bars, other] :
         {std::tuple<qint64, Test, Test> {100, strongBlue, strongRed}, {90, strongRed, strongBlue}}) {
        QImage image(420, 260, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Drawn with the DefaultDutyPercents and a default ChartView.
        paintDutyChart(painter, QRectF(image.rect()), buildDutyChart(DefaultDutyPercents, total), ChartView {});
        // Ending the painter before reading the image makes sure all painting has reached it.
        painter.end();
        QVERIFY(countPixels(image, image.rect(), bars) > 500);
        QCOMPARE(countPixels(image, image.rect(), other), 0);
    }
}

void TestChartPainter::miniatures()
{
    // Six different pictures, each with something drawn on its white, sharp at twice the pixels.
    std::vector<QImage> pictures;
    for (ChartKind kind : AllChartKinds) {
        // 72 × 54 at a ratio of 2 yields 144 × 108 pixels, and the image keeps the ratio so it
        // shows at 72 × 54 logical pixels.
        const QImage picture = chartKindMiniature(kind, QSize(72, 54), 2);
        QCOMPARE(picture.size(), QSize(144, 108));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        // More than 100 strongly saturated pixels stand for something coloured drawn over the
        // white.
        QVERIFY(countPixels(picture, picture.rect(), [](QColor c) { return c.saturation() > 200; }) > 100);
        // Each new miniature is compared with every earlier one, so no two kinds may share a
        // picture.
        for (const QImage &other : pictures)
            QVERIFY(other != picture);
        pictures.push_back(picture);
    }
}

void TestChartPainter::picturesOfEveryChart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels"); // empty: no picture

    // The pixel size is the size times the ratio: 160 × 100 at 1.5 gives 240 × 150.
    QTest::newRow("one to one") << QSize(160, 100) << 1.0 << QSize(160, 100);
    QTest::newRow("high density") << QSize(160, 100) << 2.0 << QSize(320, 200);
    QTest::newRow("fractional ratio") << QSize(160, 100) << 1.5 << QSize(240, 150);
    // An empty size, or a ratio that is zero, negative or NaN, must make every picture maker
    // return a null image.
    QTest::newRow("no width") << QSize(0, 100) << 1.0 << QSize();
    QTest::newRow("no ratio") << QSize(160, 100) << 0.0 << QSize();
    QTest::newRow("negative ratio") << QSize(160, 100) << -1.0 << QSize();
    QTest::newRow("ratio not a number") << QSize(160, 100) << std::numeric_limits<double>::quiet_NaN() << QSize();
}

void TestChartPainter::picturesOfEveryChart()
{
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);

    TornadoModel tornado;
    tornado.title = QStringLiteral("Savings Sensitivity");
    // Three pictures from the same size and ratio: a line chart, an area miniature and a tornado
    // that holds only a title.
    const std::array pictures {chartImage(fanCostGraph(), viewOf(ChartKind::Line), size, ratio),
                               chartKindMiniature(ChartKind::Area, size, ratio), tornadoImage(tornado, size, ratio)};
    for (const QImage &picture : pictures) {
        if (pixels.isEmpty()) {
            QVERIFY(picture.isNull());
            continue;
        }
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        // White to the corners, with the chart drawn over all of it.
        for (const QPoint corner : {QPoint(0, 0), QPoint(pixels.width() - 1, pixels.height() - 1)})
            QCOMPARE(picture.pixelColor(corner), QColor(Qt::white));
        // More than 20 pixels darker than mid-grey show that the chart was drawn over the white.
        QVERIFY(countPixels(picture, picture.rect(), [](QColor c) { return c.lightness() < 128; }) > 20);
    }
}

QTEST_MAIN(TestChartPainter)
#include "tst_chart_painter.moc"
