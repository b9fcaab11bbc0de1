// The Energy Graphs page and the duty chart, driven through the estimation window's controls: the
// view on the first show, the 3-D switch and its bars, the reset, the graph type dialog, the graph
// list and the rebuild after a recalculation, the fill patterns, printing, and the duty chart's
// colour and bars; the savings' tornado as the list's last graph.

#include "core/numbers/number_format.h"
#include "render/charts/chart_painter.h"
#include "render/charts/tornado_painter.h"
#include "support/window_fixture.h"
#include "ui/estimation/chart_widget.h"
#include "ui/estimation/duty_chart_widget.h"
#include "ui/estimation/energy_graphs_page.h"
#include "ui/estimation/estimation_window.h"
#include "ui/estimation/graph_type_dialog.h"
#include "ui/estimation/tornado_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// A program run up to the estimation window (English separators, currency "€"), shown.
struct Fixture : WindowFixture<EstimationWindow>
{
    explicit Fixture(ApplicationKind kind = ApplicationKind::Fan)
        : WindowFixture(NumberSeparators::english())
    {
        test.context.state.applicationKind = kind;
        openWindow();
    }

    // Numbers 1 to ChartKindCount pick the widgets named "Chart1" to "Chart6"; a chart's number is
    // the same as the kind that page().chartType() reports, so Chart5 is the one shown for type 5.
    const ChartWidget *chart(int number) const { return control<ChartWidget>(QStringLiteral("Chart%1").arg(number)); }
    QScrollBar *bar(const QString &name) const { return control<QScrollBar>(name); }
    EnergyGraphsPage &page() const { return window->graphsPage(); }

    // Shown, on the Energy Graphs page.
    void showGraphs() const
    {
        // show() can fail a check inside itself; stopping here means the buttons are not clicked
        // on a window that did not come up.
        show();
        if (QTest::currentTestFailed())
            return;
        // The three buttons are clicked in this order, and together they must end on the Graphs
        // tab, which the QCOMPARE below confirms.
        for (const char *next : {"BitBtn5", "BitBtn2", "BitBtn8"})
            control<QAbstractButton>(QLatin1String(next))->click();
        // A failing QCOMPARE here returns only from this helper; the failure is still recorded, so
        // the calling test fails even though it runs on.
        QCOMPARE(control<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(),
                 int(EstimationWindow::Page::Graphs));
    }
    void reopen() const
    {
        // Hiding and then showing again runs the show path a second time; tests use this to find
        // which settings survive a re-show (the 3-D switch and the chart kind) and which are reset
        // (the graph list and the depth).
        window->hide();
        showGraphs();
    }
    // The numbers of the charts that are not hidden.
    QList<int> visibleCharts() const
    {
        QList<int> numbers;
        // isHidden reports only an explicit hide, so the result does not depend on whether the
        // window itself is on screen.
        for (int number = 1; number <= ChartKindCount; ++number)
            if (!chart(number)->isHidden())
                numbers << number;
        return numbers;
    }
    // One view setting as all six charts have it; fails when they differ.
    template<typename T> T shared(T ChartView::*setting) const
    {
        // The setting is a pointer to a ChartView member, read through the same member on each
        // chart; only == is needed on T. qFatal stops the whole test run, not only the current
        // test.
        const T first = chart(1)->view().*setting;
        for (int number = 2; number <= ChartKindCount; ++number)
            if (!(chart(number)->view().*setting == first))
                qFatal("Chart%d differs from Chart1", number);
        return first;
    }
    void typeDuty(const QStringList &percents) const
    {
        // The boxes are named A1 followed by 10 + point, so point 0 is A110 and point 9 is A119.
        // percents is indexed without a check and needs FlowPointCount entries. The first box
        // holds the highest flow: in dutyChart, typing "40" and "60" last gives 40 at 20 % flow
        // and 60 at 10 %.
        for (int point = 0; point < FlowPointCount; ++point) {
            QLineEdit *box = edit(QStringLiteral("A1%1").arg(10 + point));
            box->setText(percents[point]);
            // Each box is left right after its text is set, so the window takes the entries one at
            // a time, in box order.
            leaveBox(box);
        }
    }
};

QList<QString> framedPictures(QWidget *dialog)
{
    // Tests expect exactly one name in this list: the picture of the kind that is currently
    // picked.
    QList<QString> framed;
    for (const ChartKindPicture *picture : dialog->findChildren<ChartKindPicture *>())
        if (picture->isFramed())
            framed << picture->objectName();
    return framed;
}

QList<ChartPoint> pointsOf(const std::vector<ChartPoint> &points)
{
    // This copies a series into a QList so that QCOMPARE can print each point through the toString
    // below when the two lists differ.
    return QList<ChartPoint>(points.begin(), points.end());
}

QList<ChartPoint> flowPoints(const QList<double> &values)
{
    // The expected series starts at the origin and puts value k at flow 10 × (k + 1). For example,
    // {60, 40, 0, …} gives (0,0), (10,60), (20,40), (30,0) and so on; ten values give eleven
    // points, the last at flow 100.
    QList<ChartPoint> points {{0, 0}};
    for (int k = 0; k < values.size(); ++k)
        points.push_back({10.0 * (k + 1), values[k]});
    return points;
}

QImage imageOf(const ChartWidget *chart)
{
    // The chart is rendered off screen at a fixed 400 × 250 from its model and view. Two renders
    // can then be compared pixel for pixel whatever size the widget has.
    return chartImage(chart->model(), chart->view(), QSize(400, 250));
}

} // namespace

namespace QTest {
template<> char *toString(const ChartPoint &point)
{
    // QTest frees the returned string with delete[], so it is copied with qstrdup; points print as
    // "(flow, value)".
    return qstrdup(qPrintable(QStringLiteral("(%1, %2)").arg(point.flow).arg(point.value)));
}
} // namespace QTest

// Drives the Energy Graphs page through the estimation window's named controls. Each slot builds
// its own Fixture, so no state carries over between tests. The *_data slots supply rows to the
// slot of the same name.
class TestGraphsPage : public QObject
{
    Q_OBJECT

private slots:
    void firstShow();
    void threeDSwitch();
    void depthBar_data();
    void depthBar();
    void rotateThenReset();
    void graphTypeDialog_data();
    void graphTypeDialog();
    void dialogFramesTheKindAndAppliesItOnClose();
    void graphList_data();
    void graphList();
    void recalculationRebuildsTheSelectedGraph();
    void savingsTornado_data();
    void savingsTornado();
    void patterns();
    void printing_data();
    void printing();
    void dutyChart();
};

void TestGraphsPage::firstShow()
{
    Fixture fixture;
    // Before the first show the depth bar is at its start and the label has its caption.
    QCOMPARE(fixture.bar("Bar3D")->value(), 1);
    QCOMPARE(fixture.text("Label6A"), QStringLiteral("3D View (%):"));
    // Before the first show, Chart5 shows its hint rather than a graph.
    QVERIFY(fixture.chart(5)->showsHint());

    fixture.showGraphs();
    // The first show selects kind 5 and sets the same 3-D view on all six charts: on, 15 % depth,
    // orthogonal, rotation 345.
    QCOMPARE(fixture.page().chartType(), 5);
    QCOMPARE(fixture.visibleCharts(), QList<int> {5});
    QVERIFY(fixture.shared(&ChartView::view3D));
    QCOMPARE(fixture.shared(&ChartView::depthPercent), 15);
    QVERIFY(fixture.shared(&ChartView::orthogonal));
    QCOMPARE(fixture.shared(&ChartView::rotation), 345);
    // The depth bar is taken from the charts; the label reads "3D View", two blanks, "15%".
    QCOMPARE(fixture.bar("Bar3D")->value(), 15);
    QCOMPARE(fixture.text("Label6A"), QStringLiteral("3D View  15%"));
    QCOMPARE(fixture.bar("ScrollBar3")->value(), 345);
    QVERIFY(fixture.bar("Bar3D")->isEnabled());
    QVERIFY(fixture.bar("ScrollBar3")->isEnabled());
    QVERIFY(fixture.control<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(fixture.control<QComboBox>("SelectionGraphType")->currentIndex(), 0);
    // The hidden charts get the same model as the shown one, so every number is checked and not
    // only 5.
    for (int number = 1; number <= ChartKindCount; ++number) {
        QCOMPARE(fixture.chart(number)->model().graph, ResultGraph::Cost);
        QCOMPARE(fixture.chart(number)->model().title, QStringLiteral("Annual Operating Cost / Fan Application"));
        QVERIFY(!fixture.chart(number)->showsHint());
    }
}

void TestGraphsPage::threeDSwitch()
{
    Fixture fixture;
    fixture.showGraphs();
    auto *box = fixture.control<QCheckBox>("CheckBox1");

    // A real mouse click is used so that the box's own click signals run, not only a change of
    // state.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QVERIFY(!fixture.shared(&ChartView::view3D));
    QVERIFY(!fixture.bar("Bar3D")->isEnabled());
    QVERIFY(!fixture.bar("ScrollBar3")->isEnabled());
    // A switched-off rotation bar turns nothing even when it is moved.
    fixture.bar("ScrollBar3")->setValue(300);
    QVERIFY(fixture.shared(&ChartView::orthogonal));
    QCOMPARE(fixture.shared(&ChartView::rotation), 345);

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(fixture.shared(&ChartView::view3D));
    QVERIFY(fixture.bar("Bar3D")->isEnabled());
    QVERIFY(fixture.bar("ScrollBar3")->isEnabled());
    // The 3-D switch keeps its state when the window is shown again.
    QTest::mouseClick(box, Qt::LeftButton);
    fixture.reopen();
    QVERIFY(!box->isChecked());
    QVERIFY(!fixture.shared(&ChartView::view3D));
    QVERIFY(!fixture.bar("ScrollBar3")->isEnabled());
}

void TestGraphsPage::depthBar_data()
{
    // The sign of steps picks the key and its size gives the number of presses. From 15, one press
    // gives 16; 20 presses down would reach −5 but stop at 1; 90 up would reach 105 but stop at
    // 100.
    QTest::addColumn<int>("steps"); // arrow key presses from 15
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("label");

    QTest::newRow("one up") << 1 << 16 << "3D View  16%";
    QTest::newRow("down to the minimum") << -20 << 1 << "3D View  1%";
    QTest::newRow("up to the maximum") << 90 << 100 << "3D View  100%";
}

void TestGraphsPage::depthBar()
{
    QFETCH(int, steps);
    QFETCH(int, depth);
    QFETCH(QString, label);

    Fixture fixture;
    fixture.showGraphs();
    QScrollBar *bar = fixture.bar("Bar3D");
    // One Right press moves 15 to 16, so each press changes the depth by one percent.
    for (int step = 0; step < std::abs(steps); ++step)
        QTest::keyClick(bar, steps > 0 ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(bar->value(), depth);
    QCOMPARE(fixture.shared(&ChartView::depthPercent), depth);
    QCOMPARE(fixture.text("Label6A"), label);
}

void TestGraphsPage::rotateThenReset()
{
    Fixture fixture;
    fixture.showGraphs();
    // Any rotation away from 345 turns off the orthogonal view, as the check below expects.
    fixture.bar("ScrollBar3")->setValue(300);
    fixture.bar("Bar3D")->setValue(40);
    QVERIFY(!fixture.shared(&ChartView::orthogonal));
    QCOMPARE(fixture.shared(&ChartView::rotation), 300);
    QCOMPARE(fixture.shared(&ChartView::depthPercent), 40);

    // BitBtn16 puts the view back to orthogonal, 345 and 15 %, but does not move the bars or the
    // label to match.
    fixture.click("BitBtn16");
    QVERIFY(fixture.shared(&ChartView::orthogonal));
    QCOMPARE(fixture.shared(&ChartView::rotation), 345);
    QCOMPARE(fixture.shared(&ChartView::depthPercent), 15);
    // The bars and the label still show what was set before.
    QCOMPARE(fixture.bar("ScrollBar3")->value(), 300);
    QCOMPARE(fixture.bar("Bar3D")->value(), 40);
    QCOMPARE(fixture.text("Label6A"), QStringLiteral("3D View  40%"));

    // Showing the window again takes the depth bar from the charts and turns the view to the front.
    fixture.bar("ScrollBar3")->setValue(280);
    fixture.reopen();
    QCOMPARE(fixture.bar("Bar3D")->value(), 15);
    QCOMPARE(fixture.text("Label6A"), QStringLiteral("3D View  15%"));
    QVERIFY(fixture.shared(&ChartView::orthogonal));
    QCOMPARE(fixture.shared(&ChartView::rotation), 345);
    QCOMPARE(fixture.bar("ScrollBar3")->value(), 280);
}

void TestGraphsPage::graphTypeDialog_data()
{
    // The pictures' object names do not follow the kind numbers: Image5 is kind 3, Image3 is kind
    // 5, and Image7 is kind 6.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("kind");

    QTest::newRow("area") << "Image1"
                          << "Select Area Graph" << 1;
    QTest::newRow("line") << "Image2"
                          << "Select Line Graph" << 2;
    QTest::newRow("horizontal bars") << "Image5"
                                     << "Select Horizontal Graph" << 3;
    QTest::newRow("points") << "Image4"
                            << "Select Point Graph" << 4;
    QTest::newRow("vertical bars") << "Image3"
                                   << "Select Bar Graph" << 5;
    QTest::newRow("fast lines") << "Image7"
                                << "Select Fast Line Graph" << 6;
}

void TestGraphsPage::graphTypeDialog()
{
    QFETCH(QString, picture);
    QFETCH(QString, hint);
    QFETCH(int, kind);

    Fixture fixture;
    fixture.showGraphs();
    bool opened = false;
    // The handler is registered before the click that opens the modal dialog. opened records that
    // it ran, because a handler that never runs would fail nothing.
    whenModalOpens([&](QWidget *dialog) {
        opened = true;
        QCOMPARE(dialog->objectName(), QStringLiteral("TGRSEL"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Wattmark Graph Type"));
        auto *image = dialog->findChild<ChartKindPicture *>(picture);
        QVERIFY(image);
        QCOMPARE(image->toolTip(), hint);
        QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(image, Qt::LeftButton);
        // A click frames the clicked picture alone; the close button then applies the framed kind.
        QCOMPARE(framedPictures(dialog), QList<QString> {picture});
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("close_button"), Qt::LeftButton);
    });
    fixture.click("BitBtn9");
    QVERIFY(opened);
    QCOMPARE(fixture.page().chartType(), kind);
    QCOMPARE(fixture.visibleCharts(), QList<int> {kind});
    // currentChart is the Chart widget whose number equals the picked kind.
    QCOMPARE(fixture.page().currentChart(), fixture.chart(kind));

    // The chart kind survives closing and reopening the window.
    fixture.reopen();
    QCOMPARE(fixture.visibleCharts(), QList<int> {kind});
}

void TestGraphsPage::dialogFramesTheKindAndAppliesItOnClose()
{
    Fixture fixture;
    fixture.showGraphs();
    whenModalOpens([&](QWidget *dialog) {
        QCOMPARE(framedPictures(dialog), QList<QString> {"Image3"});
        // The first handler checks that a click moves the frame at once but leaves Chart5 showing
        // until the dialog closes.
        QTest::mouseClick(dialog->findChild<QWidget *>("Image4"), Qt::LeftButton);
        // The frame moves at once; the page shows the new chart only when the dialog is closed.
        QCOMPARE(framedPictures(dialog), QList<QString> {"Image4"});
        QVERIFY(dialog->isVisible());
        QCOMPARE(fixture.visibleCharts(), QList<int> {5});
        QTest::mouseClick(dialog->findChild<QWidget *>("Image2"), Qt::LeftButton);
        QCOMPARE(framedPictures(dialog), QList<QString> {"Image2"});
        // Escape closes the dialog as "&Close" does.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    fixture.click("BitBtn9");
    // Escape applied the last framed kind (2, a line graph) just as the close button would; there
    // is no cancel path.
    QCOMPARE(fixture.visibleCharts(), QList<int> {2});

    // Opened again, the frame is around the kind in use.
    whenModalOpens([&](QWidget *dialog) {
        // The second opening checks that the frame starts on the kind in use, 2, and that closing
        // without a click keeps it.
        QCOMPARE(framedPictures(dialog), QList<QString> {"Image2"});
        dialog->findChild<QAbstractButton *>("close_button")->click();
    });
    fixture.click("BitBtn9");
    QCOMPARE(fixture.visibleCharts(), QList<int> {2});
}

void TestGraphsPage::graphList_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    // downs is the number of Down presses from index 0. The rows imply the order cost, hours,
    // time, energy. Titles change with the kind, for example "Fan Application" against "Pumping
    // Application".
    QTest::addColumn<int>("downs");
    QTest::addColumn<ResultGraph>("graph");
    QTest::addColumn<QString>("title");

    QTest::newRow("fan hours") << ApplicationKind::Fan << 1 << ResultGraph::Hours
                               << "Annual Hours of operation per percentage Flow Graph for Fans";
    QTest::newRow("fan time") << ApplicationKind::Fan << 2 << ResultGraph::Time
                              << "Percentage Time per percentage Flow Graph for Fans";
    QTest::newRow("pump time") << ApplicationKind::Pump << 2 << ResultGraph::Time
                               << "Percentage Time per percentage Flow Graph for Pumps";
    QTest::newRow("pump cost") << ApplicationKind::Pump << 0 << ResultGraph::Cost
                               << "Annual Operating Cost / Pumping Application";
    QTest::newRow("fan energy") << ApplicationKind::Fan << 3 << ResultGraph::Energy
                                << "Annual Energy / Fan Application";
}

void TestGraphsPage::graphList()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(int, downs);
    QFETCH(ResultGraph, graph);
    QFETCH(QString, title);

    Fixture fixture(kind);
    fixture.showGraphs();
    auto *list = fixture.control<QComboBox>("SelectionGraphType");
    // Indexes 0 to ResultGraphCount − 1 are the result graphs, and index ResultGraphCount is the
    // tornado.
    QCOMPARE(list->count(), ResultGraphCount + 1); // the savings' tornado last
    for (int down = 0; down < downs; ++down)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), downs);
    for (int number = 1; number <= ChartKindCount; ++number) {
        QCOMPARE(fixture.chart(number)->model().graph, graph);
        QCOMPARE(fixture.chart(number)->model().title, title);
    }
    // The visible chart and the view stay as they were.
    QCOMPARE(fixture.visibleCharts(), QList<int> {5});

    // Shown again, the window starts with the cost graph.
    fixture.reopen();
    QCOMPARE(list->currentIndex(), 0);
    // Chart3 is hidden, and it still returns to the cost graph, so the reset reaches every chart.
    QCOMPARE(fixture.chart(3)->model().graph, ResultGraph::Cost);
}

void TestGraphsPage::recalculationRebuildsTheSelectedGraph()
{
    Fixture fixture;
    fixture.showGraphs();
    auto *list = fixture.control<QComboBox>("SelectionGraphType");
    // Two Down presses move from index 0 to index 2, the time graph.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(fixture.chart(1)->model().graph, ResultGraph::Time);

    // A new duty cycle is recalculated when its total is 100, and the time graph follows it.
    fixture.typeDuty({"10", "10", "10", "10", "10", "10", "10", "10", "10", "10"});
    for (int number = 1; number <= ChartKindCount; ++number) {
        const ChartModel &model = fixture.chart(number)->model();
        QCOMPARE(model.graph, ResultGraph::Time);
        QCOMPARE(pointsOf(model.series[SingleSeriesSlot].points), flowPoints({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
    }
    // A total that is not 100 leaves the charts as they were.
    fixture.typeDuty({"50", "10", "10", "10", "10", "10", "10", "10", "10", "10"});
    QCOMPARE(pointsOf(fixture.chart(5)->model().series[SingleSeriesSlot].points),
             flowPoints({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
}

void TestGraphsPage::savingsTornado_data()
{
    QTest::addColumn<ApplicationKind>("kind");
    QTest::addColumn<QString>("otherComparison");
    // Both kinds compare against the same method; each row checks that the tornado follows a
    // change on the results page.
    QTest::newRow("fan") << ApplicationKind::Fan << QStringLiteral("No Speed Control");
    QTest::newRow("pump") << ApplicationKind::Pump << QStringLiteral("No Speed Control");
}

void TestGraphsPage::savingsTornado()
{
    QFETCH(ApplicationKind, kind);
    QFETCH(QString, otherComparison);

    Fixture fixture(kind);
    fixture.showGraphs();
    auto *list = fixture.control<QComboBox>("SelectionGraphType");
    // End selects the last entry, the tornado at index ResultGraphCount.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex(), ResultGraphCount);
    QCOMPARE(list->currentText(), QStringLiteral("Savings Sensitivity"));

    // The tornado takes the charts' place; the chart kind and the 3-D view do not apply to it.
    const TornadoWidget *tornado = fixture.page().tornado();
    QCOMPARE(tornado->objectName(), QStringLiteral("SensitivityChart"));
    QVERIFY(tornado->isVisible());
    QCOMPARE(fixture.visibleCharts(), QList<int> {});
    // The chart kind, the 3-D controls, the reset and the pattern box are all disabled while the
    // tornado is shown; QVERIFY2 names the control that fails.
    for (const char *control : {"BitBtn9", "CheckBox1", "Bar3D", "ScrollBar3", "BitBtn16", "BW"})
        QVERIFY2(!fixture.control<QWidget>(QLatin1String(control))->isEnabled(), control);

    // One bar per input, the widest first, each from the run at the input's low value to the run
    // at its high value, around the savings the results page shows.
    const auto checkBars = [&] {
        // The expected bars come from the window's own sensitivity result, put in tornado order. A
        // failing check here returns only from the lambda, but it still fails the test.
        const SensitivityResult result = fixture.window->sensitivity();
        const std::vector<SensitivityRow> rows = tornadoOrder(result);
        const TornadoModel &model = tornado->model();
        QCOMPARE(model.base, result.base.annualSavings);
        // base is dereferenced with * later on, so this checks that it is set.
        QVERIFY(model.base);
        // The size is checked before the loop, because the loop indexes model.bars by the rows'
        // positions.
        QCOMPARE(model.bars.size(), static_cast<size_t>(SensitivityInputCount));
        for (size_t index = 0; index < rows.size(); ++index) {
            QCOMPARE(model.bars[index].input, rows[index].input);
            QCOMPARE(model.bars[index].savingsAtLow, rows[index].atLow.annualSavings);
            QCOMPARE(model.bars[index].savingsAtHigh, rows[index].atHigh.annualSavings);
            // Each end carries the input's value that gives it.
            const ProgramSetup &setup = fixture.test.context.setup;
            QCOMPARE(
                model.bars[index].lowValueText,
                sensitivityValueText(rows[index].input, rows[index].low, setup.currencySymbol, setup.currencySubUnit));
            QCOMPARE(
                model.bars[index].highValueText,
                sensitivityValueText(rows[index].input, rows[index].high, setup.currencySymbol, setup.currencySubUnit));
        }
        // Energy price is the widest bar here, so it comes first.
        QCOMPARE(model.bars.front().input, SensitivityInput::EnergyPrice);
        // The subtitle ends with the name of the comparison method currently in use.
        QVERIFY(model.subtitle.endsWith(methodName(result.comparison, fixture.test.context.setup)));
    };
    checkBars();
    const double defaultBase = *tornado->model().base;
    // Pixels are masked to RGB so that alpha does not affect the match. Both end colours must
    // appear somewhere in the grabbed widget.
    const QImage shown = const_cast<TornadoWidget *>(tornado)->grab().toImage();
    QSet<QRgb> colors;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            colors.insert(shown.pixel(x, y) & 0xffffff);
    QVERIFY(colors.contains(tornadoLowColor().rgb() & 0xffffff));
    QVERIFY(colors.contains(tornadoHighColor().rgb() & 0xffffff));

    // "Print Graph" prints the tornado on one landscape page.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tornado.pdf"));
    // The hook takes the place of the print dialog: it sends output to a PDF file and returns
    // true, as a confirmed dialog would.
    fixture.page().setPrintDialog([&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    fixture.click("BitBtn17");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    // \b keeps "/Type /Pages" from matching, so only single page objects are counted.
    QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);

    // Another comparison on the results page: the tornado follows it.
    auto *comparison = fixture.control<QComboBox>("SENSCOMPARISON");
    // The comparison is picked by its text on the results page's SENSCOMPARISON box; the savings
    // base must then rise above the default one.
    comparison->setCurrentIndex(comparison->findText(otherComparison));
    checkBars();
    QVERIFY(*tornado->model().base > defaultBase);

    // A recalculation rebuilds the tornado in place; the first graph brings the charts back.
    const double chosenBase = *tornado->model().base;
    // Ten tens total 100 and start a recalculation. The tornado stays in place with a new base.
    fixture.typeDuty({"10", "10", "10", "10", "10", "10", "10", "10", "10", "10"});
    QVERIFY(tornado->isVisible());
    checkBars();
    QVERIFY(*tornado->model().base != chosenBase);
    // Home goes back to index 0; the charts return with kind 5, and every control disabled for the
    // tornado is enabled again.
    QTest::keyClick(list, Qt::Key_Home);
    QVERIFY(tornado->isHidden());
    QCOMPARE(fixture.visibleCharts(), QList<int> {5});
    for (const char *control : {"BitBtn9", "CheckBox1", "Bar3D", "ScrollBar3", "BitBtn16", "BW"})
        QVERIFY2(fixture.control<QWidget>(QLatin1String(control))->isEnabled(), control);
}

void TestGraphsPage::patterns()
{
    Fixture fixture;
    fixture.showGraphs();
    // Solid reference images are taken before patterns are switched on, so each later render is
    // compared with them.
    const QImage areaSolid = imageOf(fixture.chart(1));
    const QImage barsSolid = imageOf(fixture.chart(5));

    QTest::mouseClick(fixture.control<QCheckBox>("BW"), Qt::LeftButton);
    // One pattern per series slot, in slot order, for the kinds 1 to 5.
    const std::array<Qt::BrushStyle, SeriesSlotCount> hatched {Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
                                                               Qt::FDiagPattern, Qt::HorPattern};
    for (int number = 1; number <= 5; ++number)
        QCOMPARE(fixture.chart(number)->view().patterns, hatched);
    // The fast lines have nothing to fill.
    QCOMPARE(fixture.chart(6)->view().patterns, ChartView().patterns);
    // The areas show no pattern; the bars do.
    QCOMPARE(imageOf(fixture.chart(1)), areaSolid);
    QVERIFY(imageOf(fixture.chart(5)) != barsSolid);

    QTest::mouseClick(fixture.control<QCheckBox>("BW"), Qt::LeftButton);
    for (int number = 1; number <= ChartKindCount; ++number)
        QCOMPARE(fixture.chart(number)->view().patterns, ChartView().patterns);
    // Switching the box off restores the default patterns and renders the bars exactly as before.
    QCOMPARE(imageOf(fixture.chart(5)), barsSolid);
}

void TestGraphsPage::printing_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("confirmed");

    // orientation is what the hook sets on the printer, and confirmed is what the hook returns.
    QTest::newRow("portrait printer") << QPageLayout::Portrait << true;
    QTest::newRow("landscape printer") << QPageLayout::Landscape << true;
    QTest::newRow("dialog cancelled") << QPageLayout::Portrait << false;
}

void TestGraphsPage::printing()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, confirmed);

    Fixture fixture;
    fixture.showGraphs();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.pdf"));
    QPrinter *used = nullptr;
    int dialogs = 0;
    // The hook counts its calls and keeps the printer it was given, so the checks can see the
    // printer the page used.
    fixture.page().setPrintDialog([&](QPrinter &printer, QWidget *) {
        ++dialogs;
        used = &printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        return confirmed;
    });
    fixture.click("BitBtn17");
    QCOMPARE(dialogs, 1);
    QVERIFY(used);
    // The orientation chosen in the hook is still on the printer afterwards.
    QCOMPARE(used->pageLayout().orientation(), orientation);
    if (!confirmed) {
        // When the hook returns false nothing is printed, so no file is written.
        QVERIFY(!QFile::exists(path));
        return;
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    const auto pages = pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
    QCOMPARE(pages, 1);
    const QRegularExpressionMatch box
        = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).match(pdf);
    QVERIFY(box.hasMatch());
    // Both confirmed rows, the portrait one included, expect a page wider than it is tall.
    QVERIFY2(box.captured(1).toDouble() > box.captured(2).toDouble(), qPrintable(box.captured(0)));
}

void TestGraphsPage::dutyChart()
{
    Fixture fixture;
    // The duty chart is looked up before the first show.
    const auto *chart = fixture.control<DutyChartWidget>("DutyChart");
    fixture.showGraphs();
    // The default duty cycle: 100 % flow holds 1 %, 10 % flow 0 %.
    QCOMPARE(chart->model().title, QStringLiteral("   Duty Cycle"));
    QCOMPARE(chart->model().flowCaption, QStringLiteral("Percentage Flow (%)"));
    QCOMPARE(chart->model().valueCaption, QStringLiteral("Percentage Time (%) "));
    // The flow axis ends at 105, above the last point's flow of 100.
    QCOMPARE(chart->model().flowAxisMaximum, 105.0);
    QCOMPARE(pointsOf(chart->model().points), flowPoints({0, 6, 11, 13, 17, 24, 17, 9, 2, 1}));
    QCOMPARE(chart->model().barColor, RgbBlue);

    // A total of 90 turns the bars red and leaves them at the last calculation's values.
    fixture.typeDuty({"1", "2", "9", "17", "14", "17", "13", "11", "6", "0"});
    QCOMPARE(chart->model().barColor, RgbRed);
    QCOMPARE(pointsOf(chart->model().points), flowPoints({0, 6, 11, 13, 17, 24, 17, 9, 2, 1}));

    // This set totals 100, so it is recalculated: with the highest-flow box first, 60 goes to 10 %
    // flow and 40 to 20 %.
    fixture.typeDuty({"0", "0", "0", "0", "0", "0", "0", "0", "40", "60"});
    QCOMPARE(chart->model().barColor, RgbBlue);
    QCOMPARE(pointsOf(chart->model().points), flowPoints({60, 40, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Shown with a duty cycle that does not total 100, the chart is red at once.
    fixture.typeDuty({"5", "0", "0", "0", "0", "0", "0", "0", "40", "60"});
    fixture.window->hide();
    fixture.window->show();
    QCOMPARE(chart->model().barColor, RgbRed);
    QCOMPARE(pointsOf(chart->model().points), flowPoints({60, 40, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// QTEST_MAIN creates the application and runs each private slot in turn; the .moc include is
// needed because the Q_OBJECT class is in this .cpp file.
QTEST_MAIN(TestGraphsPage)
#include "tst_graphs_page.moc"
