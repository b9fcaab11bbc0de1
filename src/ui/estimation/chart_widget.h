#pragma once
// One result chart on screen: the graph it holds, drawn in its view's chart kind. The Energy
// Graphs page has six of them, one per chart kind, all holding the same graph.

#include "core/estimation/chart_model.h"
#include "render/charts/chart_view.h"

#include <QWidget>

namespace wattmark {

class ChartWidget final : public QWidget
{
    Q_OBJECT

public:
    ChartWidget(ChartKind kind, QWidget *parent = nullptr);

    const ChartModel &model() const { return m_model; }
    void setModel(ChartModel model);
    // The chart kind of a chart stays what it was made with.
    const ChartView &view() const { return m_view; }
    void setView(const ChartView &view);

    // Whether the chart's hint shows when the mouse rests on it.
    bool showsHint() const { return m_showHint; }
    void setShowHint(bool show) { m_showHint = show; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ChartModel m_model {clearedChartModel()};
    ChartView m_view;
    bool m_showHint {true};
};

} // namespace wattmark
