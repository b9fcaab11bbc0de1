// The savings' tornado read back from what it draws: the bars in the model's order from the top,
// each part from the base line to its run's savings on one linear scale, the values at the ends,
// a part that cannot be computed left out, and no bars without a base.

#include "render/charts/tornado_painter.h"
#include "support/recording_paint_device.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace wattmark;
using wattmark::test::RecordedShape;
using wattmark::test::RecordingPaintDevice;

// Registering the model lets QTest carry it as a data column.
Q_DECLARE_METATYPE(wattmark::TornadoModel)

namespace {

const QSize ChartSize(800, 500);

// Each value text is the bar's name plus " low" or " high", so the test can look it up from the
// bar alone. Every bar uses the same input kind.
TornadoBar barOf(const char *name, std::optional<double> atLow, std::optional<double> atHigh)
{
    const QString text = QString::fromLatin1(name);
    return {SensitivityInput::EnergyPrice,  text,  text + QStringLiteral(" low"),
            text + QStringLiteral(" high"), atLow, atHigh};
}

TornadoModel modelOf(std::optional<double> base, std::vector<TornadoBar> bars)
{
    TornadoModel model;
    model.title = QStringLiteral("Savings Sensitivity");
    model.subtitle = QStringLiteral("Annual savings against Outlet Damper");
    model.valueCaption = QStringLiteral("Annual savings $");
    model.lowLegend = QStringLiteral("Low");
    model.highLegend = QStringLiteral("High");
    model.currencySymbol = QStringLiteral("$");
    model.base = base;
    model.bars = std::move(bars);
    return model;
}

struct Drawn
{
    std::vector<RecordedShape> shapes;
    std::vector<QString> texts;
};

// The painter goes out of scope, ending the painting, before the device's recorded shapes and
// texts are read.
Drawn draw(const TornadoModel &model)
{
    RecordingPaintDevice device(ChartSize);
    {
        QPainter painter(&device);
        paintTornado(painter, QRectF(QPointF(0, 0), QSizeF(ChartSize)), model);
    }
    Drawn drawn {device.shapes(), {}};
    for (const auto &text : device.texts())
        drawn.texts.push_back(text.text);
    return drawn;
}

bool contains(const std::vector<QString> &texts, const QString &text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class TestTornadoPainter : public QObject
{
    Q_OBJECT

private slots:
    void barsFollowTheRuns_data();
    void barsFollowTheRuns();
    void withoutBaseNoBars();
};

void TestTornadoPainter::barsFollowTheRuns_data()
{
    QTest::addColumn<TornadoModel>("model");
    // In the first row, Energy price lies 15,207 below the base at its low end and 15,493 above it
    // at its high end. Drive efficiency does the reverse, so its low part lies right of the base
    // line.
    QTest::newRow("both sides, one input lowering the savings as it rises") << modelOf(
        70107,
        {barOf("Energy price", 54900, 85600), barOf("Drive efficiency", 72000, 68500), barOf("Hours", 63100, 77100)});
    QTest::newRow("one end at the base") << modelOf(1000, {barOf("Head", 400, 1000), barOf("Cost", 1000, 1200)});
    QTest::newRow("an input that does not move the savings")
        << modelOf(1000, {barOf("Price", 900, 1100), barOf("Drive cost", 1000, 1000)});
    QTest::newRow("both ends above the base")
        << modelOf(1000, {barOf("Duty cycle", 1500, 1200), barOf("Price", 800, 1100)});
    QTest::newRow("a run that cannot be computed")
        << modelOf(-200, {barOf("Price", std::nullopt, 300), barOf("Hours", -500, std::nullopt)});
}

void TestTornadoPainter::barsFollowTheRuns()
{
    QFETCH(TornadoModel, model);
    const Drawn drawn = draw(model);

    // The base line: the one vertical line drawn without a fill.
    std::optional<QLineF> baseLine;
    for (const RecordedShape &shape : drawn.shapes)
        if (shape.brush.style() == Qt::NoBrush && shape.points.size() == 2)
            baseLine = QLineF(shape.points[0], shape.points[1]);
    QVERIFY(baseLine);
    QCOMPARE(baseLine->x1(), baseLine->x2());
    const double baseX = baseLine->x1();

    // The bars' parts: the filled shapes between the ends of the base line, keyed by their colour.
    struct Part
    {
        QRectF box;
        bool low;
    };
    std::vector<Part> parts;
    for (const RecordedShape &shape : drawn.shapes) {
        if (shape.brush.style() == Qt::NoBrush)
            continue;
        const QRectF box = shape.points.boundingRect();
        // The check assumes y2 is the lower end of the base line. Filled shapes lower than half a
        // point below it are legend swatches, not bars.
        if (box.bottom() > baseLine->y2() + 0.5)
            continue; // the legend
        const QColor color = shape.brush.color();
        QVERIFY(color == tornadoLowColor() || color == tornadoHighColor());
        parts.push_back({box, color == tornadoLowColor()});
    }

    // Every computable run is one part, in the bars' order from the top; each reaches from the base
    // line to its savings on one scale.
    std::optional<double> pixelsPerUnit;
    // Starting at -1 lets the first row's parts be found at any top from 0 down.
    double previousTop = -1;
    size_t next = 0;
    for (const TornadoBar &bar : model.bars) {
        std::optional<double> rowTop;
        for (const auto &[savings, low, text] : {std::tuple {bar.savingsAtLow, true, bar.lowValueText},
                                                 std::tuple {bar.savingsAtHigh, false, bar.highValueText}}) {
            // A run without savings must leave out its value text as well as its part.
            if (!savings) {
                QVERIFY(!contains(drawn.texts, text));
                continue;
            }
            QVERIFY(contains(drawn.texts, text));
            // A part matches when it has the run's colour and lies below the previous row. If its
            // bar's other part was already found, it must also share that part's top.
            const auto found = std::find_if(parts.begin(), parts.end(), [&](const Part &part) {
                return part.low == low && (!rowTop || std::abs(part.box.top() - *rowTop) < 0.5)
                    && part.box.top() > previousTop;
            });
            QVERIFY2(found != parts.end(), qPrintable(bar.name));
            rowTop = found->box.top();
            const double delta = *savings - *model.base;
            // For example, with a base of 1,000 and Head's low end at 400, delta is -600. The
            // part's left edge is the reached end and its right edge sits on the base line, so
            // (left - baseX) / -600 is positive.
            const double reachedX = delta < 0 ? found->box.left() : found->box.right();
            const double otherX = delta < 0 ? found->box.right() : found->box.left();
            QVERIFY(std::abs(otherX - baseX) < 0.5);
            // Every part with a nonzero change must share the first one's pixels per unit to
            // within 0.1 %. A zero change must leave a part narrower than half a point.
            if (delta != 0) {
                const double scale = (reachedX - baseX) / delta;
                QVERIFY(scale > 0);
                if (!pixelsPerUnit)
                    pixelsPerUnit = scale;
                QVERIFY2(std::abs(scale / *pixelsPerUnit - 1) < 1e-3, qPrintable(bar.name));
            } else {
                QVERIFY(found->box.width() < 0.5);
            }
            // Removing each matched part keeps it from matching twice and leaves only unaccounted
            // shapes behind for the final check.
            parts.erase(found);
            ++next;
        }
        QVERIFY(rowTop);
        QVERIFY(*rowTop > previousTop);
        previousTop = *rowTop;
        QVERIFY(contains(drawn.texts, bar.name));
    }
    QVERIFY(parts.empty());
    // At least one part was drawn, so the rows of data cannot pass without drawing any bars.
    QVERIFY(next > 0);
}

void TestTornadoPainter::withoutBaseNoBars()
{
    // Without a base, no filled shape may be drawn. The chart shows "n/a" in place of the bars,
    // and the bar names are left out.
    const Drawn drawn = draw(modelOf(std::nullopt, {barOf("Price", 10, 20)}));
    for (const RecordedShape &shape : drawn.shapes)
        QCOMPARE(shape.brush.style(), Qt::NoBrush);
    QVERIFY(contains(drawn.texts, QStringLiteral("n/a")));
    QVERIFY(!contains(drawn.texts, QStringLiteral("Price")));
}

QTEST_MAIN(TestTornadoPainter)
#include "tst_tornado_painter.moc"
