#pragma once
// The Energy Graphs page of the estimation window: the graph chosen in the list, drawn in one of
// six chart kinds, and the controls of the view: the graph type dialog, the 3-D switch with its
// depth and rotation bars, the reset of the view, fill patterns for black-and-white printers and
// the printing of the chart.
//
// The six charts hold the same graph and always get the same view settings; the chart kind
// number (1..6) decides which one is visible, which one is printed and which one the report
// pictures are taken from.

#include "core/estimation/chart_model.h"
#include "core/sensitivity/sensitivity.h"
#include "ui/widgets/app_context.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace wattmark {

class ChartWidget;
class GraphTypeDialog;
class TornadoWidget;
struct ChartView;

class EnergyGraphsPage final : public QWidget
{
    Q_OBJECT

public:
    // The results are the estimation window's, which outlives the page.
    EnergyGraphsPage(AppContext &context, const EstimateResults &results, QWidget *parent = nullptr);
    ~EnergyGraphsPage() override;

    // The print dialog: true when the user confirmed it and printing is to go ahead on `printer`.
    using PrintDialog = std::function<bool(QPrinter &printer, QWidget *parent)>;
    void setPrintDialog(PrintDialog dialog);
    // Where the savings' tornado takes the sensitivity of the last estimate from.
    using SensitivitySource = std::function<SensitivityResult()>;
    void setSensitivitySource(SensitivitySource source);

    // When the estimation window is created: chart kind 5, 3-D on, the depth and rotation bars on.
    void prepareOnCreate();
    // Each time the window is shown, before anything else: the charts' hints off.
    void hideChartHints();
    // Each time the window is shown, after its calculation: the first graph of the list built and
    // the chart of the chart kind shown, the depth bar taken from the charts, the view turned back
    // to the front.
    void prepareOnShow();

    // All six charts: the graph of the list's entry (none for no entry), or the graph given. The
    // list's last entry is the savings' tornado, which takes the place of the six charts.
    void buildSelectedGraph();
    void buildGraph(ResultGraph graph);

    // The chart kind number; the chart of that kind, none for a number outside 1..6.
    int chartType() const { return m_chartType; }
    const ChartWidget *currentChart() const;
    const ChartWidget *chart(ChartKind kind) const { return m_charts[static_cast<int>(kind) - 1]; }
    const TornadoWidget *tornado() const { return m_tornado; }
    bool showsTornado() const;

    // The graph type dialog, made at its first use.
    GraphTypeDialog &graphTypeDialog();

    // Handlers.
    void chooseGraphType(); // "Graph &Type"
    void toggleThreeDimensional();
    void changeDepth();
    void changeRotation();
    void resetGraphView();
    void printGraph();
    void togglePatterns();
    void showChosenGraph();

private:
    // Hides all six charts and the tornado, then shows the tornado when it is chosen, else the
    // chart of the chart kind.
    void showChartKind();
    void changeViews(const std::function<void(ChartView &)> &change, bool includingFastLines = true);
    void setDepthLabel(int depth);

    AppContext &m_context;
    const EstimateResults &m_results;
    PrintDialog m_printDialog;
    SensitivitySource m_sensitivitySource;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<GraphTypeDialog> m_graphTypeDialog;
    int m_chartType {static_cast<int>(ChartKind::VerticalBars)};

    std::array<ChartWidget *, ChartKindCount> m_charts {}; // Chart1..Chart6
    TornadoWidget *m_tornado {nullptr};
    QComboBox *m_graphTypeList {nullptr};
    QPushButton *m_graphTypeButton {nullptr};
    QCheckBox *m_threeDimensionalBox {nullptr};
    QLabel *m_depthLabel {nullptr};
    QScrollBar *m_depthBar {nullptr};
    QLabel *m_rotationLabel {nullptr};
    QScrollBar *m_rotationBar {nullptr};
    QPushButton *m_resetGraphButton {nullptr};
    QPushButton *m_printGraphButton {nullptr};
    QCheckBox *m_blackAndWhiteBox {nullptr};
};

} // namespace wattmark
