// Where the box of a chart's plot lands on the page: the straight views on whole pixels with
// their depth capped, the turned view fitted into the plot rectangle, the corners and back planes
// of the box on the page, the faces seen from each view, and the way back from a device point to
// the box.

#include "render/charts/chart_projection.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

using namespace wattmark;

// Registered so that ChartView can be a test-data column in facesSeen and backFromTheDevice.
Q_DECLARE_METATYPE(wattmark::ChartView)

namespace {

// Not a whole number anywhere, so that the straight views have something to round.
const QRectF PlotRect(40.3, 20.6, 500, 300);

ChartView viewOf(bool view3D, bool orthogonal, int rotation, int depthPercent)
{
    ChartView view;
    view.view3D = view3D;
    view.orthogonal = orthogonal;
    view.rotation = rotation;
    view.depthPercent = depthPercent;
    return view;
}

// Maps a corner of the unit box to the device: x, y and z in 0 to 1 are scaled by the projection's
// width, height and depth, so (1, 1, 1) is the back top right corner.
QPointF cornerOf(const ChartProjection &projection, double x, double y, double z)
{
    return projection.toDevice(x * projection.width(), y * projection.height(), z * projection.depth());
}

// Absolute difference, inclusive of the tolerance itself.
bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// Each coordinate must be within tolerance on its own.
bool near(QPointF a, QPointF b, double tolerance)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance);
}

QString text(QPointF point)
{
    // Four decimals, the precision of the expected corners in cornersOnThePage_data.
    return QStringLiteral("(%1, %2)").arg(point.x(), 0, 'f', 4).arg(point.y(), 0, 'f', 4);
}

} // namespace

class TestChartProjection : public QObject
{
    Q_OBJECT

private slots:
    void straightViewsStandOnWholePixels_data();
    void straightViewsStandOnWholePixels();
    void turnedViewFitsThePlotRectangle_data();
    void turnedViewFitsThePlotRectangle();
    void cornersOnThePage_data();
    void cornersOnThePage();
    void facesSeen_data();
    void facesSeen();
    void backFromTheDevice_data();
    void backFromTheDevice();
};

void TestChartProjection::straightViewsStandOnWholePixels_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<int>("rotation"); // of no effect while the view is oblique
    QTest::addColumn<int>("depthPercent");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("depth");

    // The rectangle's pixels run from 40 to 540 across and from 20 to 320 down; 100 % depth is
    // 0.45 of the smaller side (135), held to 0.4 of it (120).
    QTest::newRow("flat, any depth") << false << 345 << 100 << 500.0 << 300.0 << 0.0;
    // At 1 % the depth is 1.35, which rounds to 1, leaving 499 × 299.
    QTest::newRow("depth 1") << true << 345 << 1 << 499.0 << 299.0 << 1.0;
    // At 15 % the depth is 135 × 0.15 = 20.25, rounded to 20, so width 500 − 20 = 480 and height
    // 300 − 20 = 280; the next row shows that rotation changes nothing.
    QTest::newRow("depth 15") << true << 345 << 15 << 480.0 << 280.0 << 20.0;
    QTest::newRow("depth 15, rotation 270") << true << 270 << 15 << 480.0 << 280.0 << 20.0;
    // 135 is over the cap of 120, so 500 − 120 = 380 and 300 − 120 = 180.
    QTest::newRow("depth 100, held") << true << 360 << 100 << 380.0 << 180.0 << 120.0;
}

void TestChartProjection::straightViewsStandOnWholePixels()
{
    QFETCH(bool, view3D);
    QFETCH(int, rotation);
    QFETCH(int, depthPercent);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, depth);

    const ChartProjection projection(viewOf(view3D, true, rotation, depthPercent), PlotRect);
    // Straight views snap: snap rounds to the nearest whole number, and 12.5 goes up to 13.
    QVERIFY(projection.snapsToPixels());
    QCOMPARE(projection.width(), width);
    QCOMPARE(projection.height(), height);
    QCOMPARE(projection.depth(), depth);
    QCOMPARE(projection.hasDepth(), depth > 0);
    // One device pixel per world unit, so the lengths on the page equal width and height.
    QCOMPARE(projection.worldPerPixel(), 1.0);
    QCOMPARE(projection.horizontalLength(), width);
    QCOMPARE(projection.verticalLength(), height);
    QCOMPARE(projection.snap(12.5), 13.0);
    QCOMPARE(projection.snap(12.4), 12.0);

    // The front's lower left corner and the back's upper right on the centres of the
    // rectangle's corner pixels; depth goes up and to the right, a pixel of each per unit.
    QCOMPARE(cornerOf(projection, 0, 0, 0), QPointF(40.5, 320.5));
    QCOMPARE(cornerOf(projection, 1, 1, 1), QPointF(540.5, 20.5));
    // At depth 15 the front's lower right corner is 40.5 + 480 = 520.5.
    QCOMPARE(cornerOf(projection, 1, 0, 0), QPointF(40.5 + width, 320.5));
    QCOMPARE(cornerOf(projection, 0, 1, 1), QPointF(40.5 + depth, 20.5));
    // A step through the full depth moves depth pixels right and depth pixels up, a 45-degree
    // diagonal.
    QCOMPARE(cornerOf(projection, 0, 0, 1) - cornerOf(projection, 0, 0, 0), QPointF(depth, -depth));
}

void TestChartProjection::turnedViewFitsThePlotRectangle_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("depthPercent");
    QTest::addColumn<QRectF>("plotRect");
    QTest::addColumn<double>("depth");

    // 100 % depth is 0.45 of the rectangle's smaller side, with no limit in the turned view.
    const std::array<std::tuple<QRectF, double, double>, 3> rects {{
        {PlotRect, 1.35, 135},
        {QRectF(0, 0, 900, 80), 0.36, 36},
        {QRectF(-30.5, 10, 120, 700), 0.54, 54},
    }};
    // Every rectangle and depth is tried at both rotation limits, at 300 and at the default.
    for (int rotation : {MinRotation, 300, DefaultRotation, MaxRotation})
        for (const auto &[rect, shallow, deep] : rects)
            for (int depthPercent : {MinDepthPercent, MaxDepthPercent})
                QTest::newRow(qPrintable(QStringLiteral("rotation %1, depth %2, %3x%4")
                                             .arg(rotation)
                                             .arg(depthPercent)
                                             .arg(rect.width())
                                             .arg(rect.height())))
                    << rotation << depthPercent << rect << (depthPercent == MinDepthPercent ? shallow : deep);
}

void TestChartProjection::turnedViewFitsThePlotRectangle()
{
    QFETCH(int, rotation);
    QFETCH(int, depthPercent);
    QFETCH(QRectF, plotRect);
    QFETCH(double, depth);

    const ChartProjection projection(viewOf(true, false, rotation, depthPercent), plotRect);
    // Turned views do not snap; snap returns its argument unchanged.
    QVERIFY(!projection.snapsToPixels());
    QCOMPARE(projection.snap(12.4), 12.4);
    // Width and height stay those of the rectangle in world units; fitting the box on the page is
    // left to the projection's scale.
    QCOMPARE(projection.width(), plotRect.width());
    QCOMPARE(projection.height(), plotRect.height());
    // Depth is not rounded in the turned view, so it is compared within a small tolerance.
    QVERIFY(near(projection.depth(), depth, 1e-12));
    QVERIFY(projection.hasDepth());

    // Every corner of the box, the back wall's included, inside the rectangle; the box against its
    // left, centred from top to bottom, and as large as the rectangle lets it be.
    double left = 0, right = 0, top = 0, bottom = 0;
    // first seeds all four bounds from the first corner, so no starting value can lie outside the
    // box.
    bool first = true;
    for (double x : {0, 1})
        for (double y : {0, 1})
            for (double z : {0, 1}) {
                const QPointF corner = cornerOf(projection, x, y, z);
                left = first ? corner.x() : std::min(left, corner.x());
                right = first ? corner.x() : std::max(right, corner.x());
                top = first ? corner.y() : std::min(top, corner.y());
                bottom = first ? corner.y() : std::max(bottom, corner.y());
                first = false;
            }
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    // The tolerance grows with the rectangle: 1e-9 × 800 = 8e-7 for PlotRect.
    const double tolerance = 1e-9 * (plotRect.width() + plotRect.height());
    // The box must touch the rectangle's left edge exactly, not merely lie inside it.
    QVERIFY2(near(bounds.left(), plotRect.left(), tolerance), qPrintable(text(bounds.topLeft())));
    QVERIFY(bounds.right() <= plotRect.right() + tolerance);
    QVERIFY(bounds.top() >= plotRect.top() - tolerance);
    QVERIFY(bounds.bottom() <= plotRect.bottom() + tolerance);
    QVERIFY(near(bounds.center().y(), plotRect.center().y(), tolerance));
    // It must fill the rectangle in at least one direction; the other may be left smaller.
    QVERIFY2(near(bounds.width(), plotRect.width(), tolerance) || near(bounds.height(), plotRect.height(), tolerance),
             qPrintable(QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height())));
}

void TestChartProjection::cornersOnThePage_data()
{
    QTest::addColumn<bool>("orthogonal");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("depthPercent");
    QTest::addColumn<QPointF>("frontBottomLeft");
    QTest::addColumn<QPointF>("frontBottomRight");
    QTest::addColumn<QPointF>("frontTopLeft");
    QTest::addColumn<QPointF>("backTopLeft");
    QTest::addColumn<QPointF>("backTopRight");
    QTest::addColumn<double>("worldPerPixel");

    // Oblique at 15 %: the front's lower right corner at 40.5 + 480 = 520.5, its top at 320.5 −
    // 280 = 40.5, and the back top left 20 pixels to the right of the front's at 60.5.
    QTest::newRow("oblique, depth 15") << true << 345 << 15 << QPointF(40.5, 320.5) << QPointF(520.5, 320.5)
                                       << QPointF(40.5, 40.5) << QPointF(60.5, 20.5) << QPointF(540.5, 20.5) << 1.0;
    // At 100 % the capped depth of 120 gives 540.5 − 120 = 420.5 and 320.5 − 180 = 140.5.
    QTest::newRow("oblique, depth 100") << true << 345 << 100 << QPointF(40.5, 320.5) << QPointF(420.5, 320.5)
                                        << QPointF(40.5, 140.5) << QPointF(160.5, 20.5) << QPointF(540.5, 20.5) << 1.0;
    // Facing the viewer: the front plane as wide as the rectangle, the back wall straight above it.
    QTest::newRow("turned 360, depth 15")
        << false << 360 << 15 << QPointF(40.3, 318.1094) << QPointF(540.3, 318.1094) << QPointF(40.3, 28.3317)
        << QPointF(40.3, 23.0906) << QPointF(540.3, 23.0906) << 1.0;
    // Rotation 400 expects exactly the corners of the 360 row; turned views are not snapped, so x
    // starts at 40.3, the rectangle's own left.
    QTest::newRow("rotation 400, as 360")
        << false << 400 << 15 << QPointF(40.3, 318.1094) << QPointF(540.3, 318.1094) << QPointF(40.3, 28.3317)
        << QPointF(40.3, 23.0906) << QPointF(540.3, 23.0906) << 1.0;
    // Turned a little: the right side shows, the front's right end drops.
    QTest::newRow("turned 345, depth 1") << false << 345 << 1 << QPointF(40.3, 289.5499) << QPointF(488.0283, 320.6)
                                         << QPointF(40.3, 20.9129) << QPointF(40.6239, 20.6)
                                         << QPointF(488.3523, 51.6501) << 1.0786963;
    QTest::newRow("turned 300, depth 100")
        << false << 300 << 100 << QPointF(40.3, 240.4188) << QPointF(219.161, 320.6) << QPointF(40.3, 33.099)
        << QPointF(123.945, 20.6) << QPointF(302.8061, 100.7812) << 1.3977332;
    // Turned a quarter: the front plane is seen edge on, a vertical line at the left.
    QTest::newRow("turned 270, depth 100")
        << false << 270 << 100 << QPointF(40.3, 227.9854) << QPointF(40.3, 320.6) << QPointF(40.3, 20.6)
        << QPointF(136.9155, 20.6) << QPointF(136.9155, 113.2146) << 1.3972909;
    // Rotation 200 expects exactly the corners of the 270 row.
    QTest::newRow("rotation 200, as 270")
        << false << 200 << 100 << QPointF(40.3, 227.9854) << QPointF(40.3, 320.6) << QPointF(40.3, 20.6)
        << QPointF(136.9155, 20.6) << QPointF(136.9155, 113.2146) << 1.3972909;
}

void TestChartProjection::cornersOnThePage()
{
    QFETCH(bool, orthogonal);
    QFETCH(int, rotation);
    QFETCH(int, depthPercent);
    QFETCH(QPointF, frontBottomLeft);
    QFETCH(QPointF, frontBottomRight);
    QFETCH(QPointF, frontTopLeft);
    QFETCH(QPointF, backTopLeft);
    QFETCH(QPointF, backTopRight);
    QFETCH(double, worldPerPixel);

    const ChartProjection projection(viewOf(true, orthogonal, rotation, depthPercent), PlotRect);
    // Three front corners fix the front plane; the two back top corners fix the depth direction.
    const std::array<std::pair<QPointF, QPointF>, 5> corners {{
        {cornerOf(projection, 0, 0, 0), frontBottomLeft},
        {cornerOf(projection, 1, 0, 0), frontBottomRight},
        {cornerOf(projection, 0, 1, 0), frontTopLeft},
        {cornerOf(projection, 0, 1, 1), backTopLeft},
        {cornerOf(projection, 1, 1, 1), backTopRight},
    }};
    for (const auto &[actual, expected] : corners)
        QVERIFY2(near(actual, expected, 1e-4), qPrintable(text(actual) + QStringLiteral(" is not ") + text(expected)));
    QVERIFY(near(projection.worldPerPixel(), worldPerPixel, 1e-7));
    // The lengths must equal the on-page distances along the front's bottom and left edges, taken
    // from the row itself: for oblique at 15 %, 520.5 − 40.5 = 480 and 320.5 − 40.5 = 280.
    QVERIFY(near(projection.horizontalLength(), std::abs(frontBottomRight.x() - frontBottomLeft.x()), 1e-4));
    QVERIFY(near(projection.verticalLength(), std::abs(frontBottomLeft.y() - frontTopLeft.y()), 1e-4));
}

void TestChartProjection::facesSeen_data()
{
    QTest::addColumn<ChartView>("view");
    QTest::addColumn<QString>("seen");

    // The flat and oblique views report the same faces as the turned views at 300 and 345.
    QTest::newRow("flat") << viewOf(false, true, 345, 15) << "front top right";
    QTest::newRow("oblique") << viewOf(true, true, 300, 100) << "front top right";
    QTest::newRow("turned 270") << viewOf(true, false, 270, 15) << "top right"; // the front edge on
    QTest::newRow("turned 300") << viewOf(true, false, 300, 15) << "front top right";
    QTest::newRow("turned 345") << viewOf(true, false, 345, 1) << "front top right";
    QTest::newRow("turned 360") << viewOf(true, false, 360, 100) << "front top"; // the sides edge on
}

void TestChartProjection::facesSeen()
{
    QFETCH(ChartView, view);
    QFETCH(QString, seen);

    const ChartProjection projection(view, PlotRect);
    // A face counts as seen when faces returns true for its outward normal; the front's normal is
    // negative z, since depth runs away from the viewer.
    const std::array<std::pair<const char *, ChartProjection::Direction>, 6> faces {{
        {"front", {0, 0, -1}},
        {"back", {0, 0, 1}},
        {"top", {0, 1, 0}},
        {"bottom", {0, -1, 0}},
        {"right", {1, 0, 0}},
        {"left", {-1, 0, 0}},
    }};
    QStringList names;
    for (const auto &[name, normal] : faces)
        if (projection.faces(normal))
            names << QString::fromLatin1(name);
    QCOMPARE(names.join(u' '), seen);
}

void TestChartProjection::backFromTheDevice_data()
{
    QTest::addColumn<ChartView>("view");
    QTest::newRow("flat") << viewOf(false, true, 345, 15);
    QTest::newRow("oblique, depth 1") << viewOf(true, true, 345, 1);
    QTest::newRow("oblique, depth 15") << viewOf(true, true, 345, 15);
    QTest::newRow("oblique, depth 100") << viewOf(true, true, 345, 100);
    QTest::newRow("turned 270, depth 100") << viewOf(true, false, 270, 100);
    QTest::newRow("turned 300, depth 1") << viewOf(true, false, 300, 1);
    QTest::newRow("turned 300, depth 100") << viewOf(true, false, 300, 100);
    QTest::newRow("turned 345, depth 15") << viewOf(true, false, 345, 15);
    QTest::newRow("turned 360, depth 15") << viewOf(true, false, 360, 15);
    QTest::newRow("turned 360, depth 100") << viewOf(true, false, 360, 100);
}

void TestChartProjection::backFromTheDevice()
{
    QFETCH(ChartView, view);

    const ChartProjection projection(view, PlotRect);
    const double w = projection.width(), h = projection.height(), d = projection.depth();
    // Half the depth tests a plane inside the box as well as the front and back.
    for (double z : {0.0, d / 2, d})
        for (const QPointF &point : {QPointF(0, 0), QPointF(w, h), QPointF(w / 3, h * 0.7), QPointF(-10, h + 10)}) {
            const QPointF device = projection.toDevice(point.x(), point.y(), z);
            // fromDevice is given the depth, since a device point alone fixes only a line through
            // the box.
            const std::optional<QPointF> back = projection.fromDevice(device, z);
            if (view.view3D && !view.orthogonal && view.rotation == MinRotation) {
                // Turned a quarter, every plane of constant depth is seen edge on.
                QVERIFY(!back);
                continue;
            }
            QVERIFY(back);
            // Every other view must map back to the starting point within 1e-9.
            QVERIFY2(near(*back, point, 1e-9), qPrintable(text(*back) + QStringLiteral(" is not ") + text(point)));
        }
}

QTEST_MAIN(TestChartProjection)
#include "tst_chart_projection.moc"
