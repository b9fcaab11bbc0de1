#pragma once
// The duty chart of the System Data page: the ten duty percentages as bars over the flow, blue
// while the percentages typed total 100 and red otherwise.

#include "core/estimation/chart_model.h"
#include "render/charts/chart_view.h"

#include <QWidget>

namespace wattmark {

class DutyChartWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit DutyChartWidget(QWidget *parent = nullptr);

    const DutyChartModel &model() const { return m_model; }

    // The title and the axis captions in the language in effect.
    void setTitles();
    // Blue when the typed total is 100, red otherwise; the bars keep their values.
    void setSeriesColour(bool totalIs100);
    // The bars: (0, 0), then flow 10 % to 100 %; `dutyPercent` holds 100 % flow first. The colour
    // stays.
    void refill(const std::array<int, FlowPointCount> &dutyPercent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DutyChartModel m_model;
    ChartView m_view;
};

} // namespace wattmark
