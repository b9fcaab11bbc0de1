/*
 * Builds the graphs page: a list of graphs, six ChartWidgets and a TornadoWidget stacked in one
 * grid cell, and a row of view controls under them. Each view change goes through changeViews,
 * which edits a copy of every chart's ChartView and sets it back, so the six charts keep matching
 * settings. showChartKind then picks the one visible widget from the list's index and m_chartType.
 * Graphs come from the core's buildGraph and buildSelectedGraph over the window's results, and the
 * tornado comes from the sensitivity source the owner sets. The owner calls prepareOnCreate once,
 * then hideChartHints and prepareOnShow each time the window is shown.
 */
#include "ui/estimation/energy_graphs_page.h"

#include "ui/charts/chart_print.h"
#include "ui/estimation/chart_widget.h"
#include "ui/estimation/graph_type_dialog.h"
#include "ui/estimation/tornado_widget.h"
#include "ui/widgets/buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace wattmark {

namespace {

// Q_DECLARE_TR_FUNCTIONS gives the strings a translation context named TFANFORM, the same one the
// estimation window's file declares, so both files translate under one context.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

// The default print dialog returns true only when the user accepts it; the dialog edits the
// printer's settings in place.
bool showPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

// Arrow keys step the bar by 1 and Page Up/Down by 10. StrongFocus lets it be reached by Tab as
// well as by clicking, and the minimum width of 130 keeps it usable in the crowded view row.
QScrollBar *makeScrollBar(const QString &name, int minimum, int maximum, int position, const QString &hint,
                          QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setValue(position);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setToolTip(hint);
    bar->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar's keys are made for scrolling a view; here the right arrow increases the value, as
    // it moves the slider to the right.
    bar->setInvertedControls(false);
    bar->setMinimumWidth(130);
    return bar;
}

} // namespace

// The results are held by reference and read anew at each build. m_printDialog starts as the real
// dialog and can be replaced through setPrintDialog.
EnergyGraphsPage::EnergyGraphsPage(AppContext &context, const EstimateResults &results, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_results(results)
    , m_printDialog(showPrintDialog)
{
    setObjectName(QStringLiteral("EnergyGraphsPage"));

    // The graph of the list, and the graph type dialog.
    auto *graphCaption = new QLabel(TFANFORM::tr("Select Energy Graph:"), this);
    graphCaption->setObjectName(QStringLiteral("SelectionGraphTypeLabel"));
    m_graphTypeList = new QComboBox(this);
    m_graphTypeList->setObjectName(QStringLiteral("SelectionGraphType"));
    m_graphTypeList->setToolTip(TFANFORM::tr("Select Energy Estimation Graph"));
    // The order of these entries is what the code keys on: the index goes to the core's
    // buildSelectedGraph, and showsTornado takes index ResultGraphCount as the tornado. The
    // entries before "Savings Sensitivity" must therefore number exactly ResultGraphCount.
    m_graphTypeList->addItems({TFANFORM::tr("%Flow versus Cost Estimation Graph"),
                               TFANFORM::tr("%Flow versus Annual Hours Graph"),
                               TFANFORM::tr("%Flow versus %Time Graph"), TFANFORM::tr("% Flow and energy (kWh)"),
                               TFANFORM::tr("Savings Sensitivity")});
    m_graphTypeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    graphCaption->setBuddy(m_graphTypeList);
    m_graphTypeButton = makeButton(QStringLiteral("BitBtn9"), TFANFORM::tr("Graph &Type"),
                                   TFANFORM::tr("Select graph (Area, Bar, etc..)"), this, {.autoDefault = false});
    auto *top = new QHBoxLayout;
    top->addWidget(graphCaption);
    top->addWidget(m_graphTypeList);
    top->addStretch(1);
    top->addWidget(m_graphTypeButton);

    // The six charts in one place; one at a time is visible.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ChartPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    auto *stack = new QGridLayout(panel);
    stack->setContentsMargins(1, 1, 1, 1);
    // Every chart goes into cell (0,0), so they overlap and only the default view's kind starts
    // visible. m_charts is indexed by kind number minus one, the same way chart() and
    // showChartKind index it; kind 5, for example, sits in m_charts[4].
    for (const ChartKind kind : AllChartKinds) {
        const int number = static_cast<int>(kind);
        auto *chart = new ChartWidget(kind, panel);
        chart->setObjectName(QStringLiteral("Chart%1").arg(number));
        chart->setToolTip(TFANFORM::tr("Double click here to change graph type"));
        chart->setVisible(kind == ChartView {}.kind);
        stack->addWidget(chart, 0, 0);
        m_charts[number - 1] = chart;
    }
    // The tornado shares the cell and stays hidden until the list's last entry is chosen.
    m_tornado = new TornadoWidget(panel);
    m_tornado->setObjectName(QStringLiteral("SensitivityChart"));
    m_tornado->setVisible(false);
    stack->addWidget(m_tornado, 0, 0);

    // The view: 3-D with depth and rotation, reset, patterns, printing.
    m_threeDimensionalBox = new QCheckBox(TFANFORM::tr("3&D:"), this);
    m_threeDimensionalBox->setObjectName(QStringLiteral("CheckBox1"));
    m_threeDimensionalBox->setToolTip(TFANFORM::tr("Switch between 2D and 3D view"));
    m_threeDimensionalBox->setLayoutDirection(Qt::RightToLeft); // the caption before the box
    // The box starts checked; prepareOnCreate sets view3D on every chart, so the box and the
    // charts agree from the start.
    m_threeDimensionalBox->setChecked(true);
    m_depthLabel = new QLabel(TFANFORM::tr("3D View (%):"), this);
    m_depthLabel->setObjectName(QStringLiteral("Label6A"));
    m_depthLabel->setTextFormat(Qt::PlainText);
    // The width is the larger of the first caption and the widest text setDepthLabel writes (the
    // one for 100%), plus 4. This keeps the row from shifting as the depth changes.
    const QFontMetrics metrics(m_depthLabel->font());
    m_depthLabel->setMinimumWidth(
        std::max(metrics.horizontalAdvance(m_depthLabel->text()),
                 metrics.horizontalAdvance(TFANFORM::tr("3D View ", "IDS_238") + QStringLiteral(" 100%")))
        + 4);
    // The depth bar starts at its minimum; prepareOnShow sets it from the charts.
    m_depthBar = makeScrollBar(QStringLiteral("Bar3D"), MinDepthPercent, MaxDepthPercent, MinDepthPercent,
                               TFANFORM::tr("Change 3D Perspective"), this);
    m_rotationLabel = new QLabel(TFANFORM::tr("R&otation:"), this);
    m_rotationLabel->setObjectName(QStringLiteral("Label60"));
    m_rotationBar = makeScrollBar(QStringLiteral("ScrollBar3"), MinRotation, MaxRotation, DefaultRotation,
                                  TFANFORM::tr("Rotate Graph"), this);
    m_rotationLabel->setBuddy(m_rotationBar);
    m_resetGraphButton = makeButton(QStringLiteral("BitBtn16"), TFANFORM::tr("&Reset Graph"),
                                    TFANFORM::tr("Reset graph position"), this, {.autoDefault = false});
    m_blackAndWhiteBox = new QCheckBox(TFANFORM::tr("Pattern"), this);
    m_blackAndWhiteBox->setObjectName(QStringLiteral("BW"));
    m_blackAndWhiteBox->setToolTip(TFANFORM::tr("Check here to use fill pattern for use with B/W printer"));
    m_printGraphButton = makeButton(QStringLiteral("BitBtn17"), TFANFORM::tr("&Print Graph"),
                                    TFANFORM::tr("Print Graph"), this, {.autoDefault = false});
    auto *view = new QHBoxLayout;
    view->addWidget(m_threeDimensionalBox);
    view->addSpacing(12);
    view->addWidget(m_depthLabel);
    view->addWidget(m_depthBar);
    view->addSpacing(12);
    view->addWidget(m_rotationLabel);
    view->addWidget(m_rotationBar);
    view->addSpacing(12);
    view->addWidget(m_resetGraphButton);
    view->addStretch(1);
    view->addWidget(m_blackAndWhiteBox);
    view->addSpacing(12);
    view->addWidget(m_printGraphButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(panel, 1);
    layout->addLayout(view);

    // activated is sent only on the user's choice, not on setCurrentIndex, so prepareOnShow builds
    // its first graph itself.
    connect(m_graphTypeList, &QComboBox::activated, this, &EnergyGraphsPage::showChosenGraph);
    connect(m_graphTypeButton, &QPushButton::clicked, this, &EnergyGraphsPage::chooseGraphType);
    connect(m_threeDimensionalBox, &QCheckBox::toggled, this, &EnergyGraphsPage::toggleThreeDimensional);
    // valueChanged also fires on a setValue that changes the value, so the depth set in
    // prepareOnShow reaches changeDepth as well.
    connect(m_depthBar, &QScrollBar::valueChanged, this, &EnergyGraphsPage::changeDepth);
    connect(m_rotationBar, &QScrollBar::valueChanged, this, &EnergyGraphsPage::changeRotation);
    connect(m_resetGraphButton, &QPushButton::clicked, this, &EnergyGraphsPage::resetGraphView);
    connect(m_printGraphButton, &QPushButton::clicked, this, &EnergyGraphsPage::printGraph);
    connect(m_blackAndWhiteBox, &QCheckBox::toggled, this, &EnergyGraphsPage::togglePatterns);
}

EnergyGraphsPage::~EnergyGraphsPage() = default;

void EnergyGraphsPage::setPrintDialog(PrintDialog dialog)
{
    m_printDialog = std::move(dialog);
}

void EnergyGraphsPage::setSensitivitySource(SensitivitySource source)
{
    m_sensitivitySource = std::move(source);
}

// The tornado entry comes right after the ResultGraphCount result graphs.
bool EnergyGraphsPage::showsTornado() const
{
    return m_graphTypeList->currentIndex() == ResultGraphCount;
}

// The bars are enabled directly, since 3-D has just been turned on for every chart.
void EnergyGraphsPage::prepareOnCreate()
{
    m_chartType = static_cast<int>(ChartView {}.kind); // the default view's kind, which the CLI draws too
    changeViews([](ChartView &view) { view.view3D = true; });
    m_depthBar->setEnabled(true);
    m_rotationBar->setEnabled(true);
}

// Clears each chart's hint.
void EnergyGraphsPage::hideChartHints()
{
    for (ChartWidget *chart : m_charts)
        chart->setShowHint(false);
}

// The list goes back to its first entry before showChartKind, so no tornado is shown and the view
// controls are enabled. Chart 0's depth stands for all six, since changeViews gives them the same
// settings.
void EnergyGraphsPage::prepareOnShow()
{
    m_graphTypeList->setCurrentIndex(0);
    showChartKind();
    // The depth bar follows the charts; moving it sets the depth of all six and the label.
    m_depthBar->setValue(m_charts[0]->view().depthPercent);
    // This is set here as well, because setValue sends no valueChanged when the depth is already
    // at that value.
    setDepthLabel(m_depthBar->value());
    // Built directly from the graph, because setCurrentIndex above does not send activated.
    buildGraph(ResultGraph::Cost);
    // The charts cannot be zoomed or scrolled, so there is nothing to undo; the view turns back to
    // the front.
    changeViews([](ChartView &view) {
        view.orthogonal = true;
        view.rotation = DefaultRotation;
    });
}

// Rebuilds whatever the list shows. Without a sensitivity source the tornado keeps its last model.
void EnergyGraphsPage::buildSelectedGraph()
{
    if (showsTornado()) {
        if (m_sensitivitySource)
            m_tornado->setModel(buildTornadoModel(m_sensitivitySource(), m_context.setup));
        return;
    }
    const ApplicationKind kind = m_context.state.estimatedKind();
    std::optional<ChartModel> model
        = wattmark::buildSelectedGraph(m_graphTypeList->currentIndex(), m_results, kind, m_context.setup);
    // The core gives no model for an index it has no graph for, and then each chart keeps its
    // previous graph.
    if (!model)
        return;
    for (ChartWidget *chart : m_charts)
        chart->setModel(*model);
}

// Builds the given graph whatever the list shows, giving the same model to all six charts.
void EnergyGraphsPage::buildGraph(ResultGraph graph)
{
    const ApplicationKind kind = m_context.state.estimatedKind();
    const ChartModel model = wattmark::buildGraph(graph, m_results, kind, m_context.setup);
    for (ChartWidget *chart : m_charts)
        chart->setModel(model);
}

// Returns null when m_chartType is a number chartKindFromNumber does not accept.
const ChartWidget *EnergyGraphsPage::currentChart() const
{
    const std::optional<ChartKind> kind = chartKindFromNumber(m_chartType);
    return kind ? chart(*kind) : nullptr;
}

// The dialog is made once and kept. Its choice is written to m_chartType through the signal, so by
// the time exec returns, chooseGraphType sees the new kind.
GraphTypeDialog &EnergyGraphsPage::graphTypeDialog()
{
    if (!m_graphTypeDialog) {
        m_graphTypeDialog = std::make_unique<GraphTypeDialog>(this);
        connect(m_graphTypeDialog.get(), &GraphTypeDialog::chartTypeChosen, this,
                [this](int chartType) { m_chartType = chartType; });
    }
    return *m_graphTypeDialog;
}

// --- handlers -------------------------------------------------------------------------------

void EnergyGraphsPage::chooseGraphType()
{
    GraphTypeDialog &dialog = graphTypeDialog();
    // The dialog opens on the kind shown now.
    dialog.setChartType(m_chartType);
    dialog.exec();
    // The charts all hold the graph already: only the visible one changes.
    showChartKind();
}

// The bars follow the view the charts hold after the change, read from chart 0, rather than the
// box itself.
void EnergyGraphsPage::toggleThreeDimensional()
{
    const bool on = m_threeDimensionalBox->isChecked();
    changeViews([on](ChartView &view) { view.view3D = on; });
    const bool view3D = m_charts[0]->view().view3D;
    m_depthBar->setEnabled(view3D);
    m_rotationBar->setEnabled(view3D);
}

void EnergyGraphsPage::changeDepth()
{
    // The depth goes to all six charts and to the label.
    const int depth = m_depthBar->value();
    changeViews([depth](ChartView &view) { view.depthPercent = depth; });
    setDepthLabel(depth);
}

void EnergyGraphsPage::changeRotation()
{
    // A rotation bar that is switched off turns nothing, even when it is moved.
    if (!m_rotationBar->isEnabledTo(this))
        return;
    // Turning the rotation clears orthogonal so that the angle takes effect; prepareOnShow sets
    // orthogonal back to true.
    const int rotation = m_rotationBar->value();
    changeViews([rotation](ChartView &view) {
        view.orthogonal = false;
        view.rotation = rotation;
    });
}

void EnergyGraphsPage::resetGraphView()
{
    // The bars and the depth label keep what they show.
    changeViews([](ChartView &view) { view.resetPosition(); });
}

// The printer is made at first use with high resolution and kept, so settings chosen in the dialog
// carry over to the next print.
void EnergyGraphsPage::printGraph()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Nothing is printed when no dialog is set or the user cancels it.
    if (!m_printDialog || !m_printDialog(*m_printer, window()))
        return;
    // The tornado prints its own model. Otherwise the visible chart prints its model and view, and
    // nothing prints when m_chartType names no chart.
    if (showsTornado())
        printTornado(*m_printer, m_tornado->model());
    else if (const ChartWidget *chart = currentChart())
        printChart(*m_printer, chart->model(), chart->view());
}

void EnergyGraphsPage::togglePatterns()
{
    // The fast lines have no fill to pattern.
    const bool on = m_blackAndWhiteBox->isChecked();
    // Passing false skips the FastLines charts; the other charts switch patterns on or off.
    changeViews([on](ChartView &view) { view.setBlackAndWhitePatterns(on); }, false);
}

// Builds first, so the chart made visible already holds the new graph.
void EnergyGraphsPage::showChosenGraph()
{
    buildSelectedGraph();
    showChartKind();
}

// --- helpers --------------------------------------------------------------------------------

void EnergyGraphsPage::showChartKind()
{
    for (ChartWidget *chart : m_charts)
        chart->setVisible(false);
    // The tornado is 2-D and of one kind: the chart kind and the view's controls do not apply to it.
    const bool tornado = showsTornado();
    m_tornado->setVisible(tornado);
    // These controls are disabled while the tornado is shown.
    for (QWidget *control : std::initializer_list<QWidget *> {m_graphTypeButton, m_threeDimensionalBox,
                                                              m_resetGraphButton, m_blackAndWhiteBox})
        control->setEnabled(!tornado);
    const bool view3D = m_charts[0]->view().view3D;
    // A bar needs both conditions. In 2-D the bars stay off even when the tornado is hidden, and
    // with the tornado shown they stay off even in 3-D.
    m_depthBar->setEnabled(!tornado && view3D);
    m_rotationBar->setEnabled(!tornado && view3D);
    if (tornado)
        return;
    if (const std::optional<ChartKind> kind = chartKindFromNumber(m_chartType))
        m_charts[static_cast<int>(*kind) - 1]->setVisible(true);
}

// Each chart's view is copied, changed and set back through setView, so every chart gets the same
// change. When includingFastLines is false, charts whose view kind is FastLines are left
// untouched.
void EnergyGraphsPage::changeViews(const std::function<void(ChartView &)> &change, bool includingFastLines)
{
    for (ChartWidget *chart : m_charts) {
        if (!includingFastLines && chart->view().kind == ChartKind::FastLines)
            continue;
        ChartView view = chart->view();
        change(view);
        chart->setView(view);
    }
}

// For example, depth 40 gives the translated "3D View " text, a space and "40%".
void EnergyGraphsPage::setDepthLabel(int depth)
{
    m_depthLabel->setText(TFANFORM::tr("3D View ", "IDS_238") + u' ' + QString::number(depth) + u'%');
}

} // namespace wattmark
