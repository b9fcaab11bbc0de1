/*
 * Holds the System Data duty chart's model and draws it with paintDutyChart. The titles, the bar
 * colour and the bar values are each replaced separately, so a call to one method leaves the
 * others' parts as they were. Each change asks for a repaint.
 */
#include "ui/estimation/duty_chart_widget.h"

#include "render/charts/chart_painter.h"

#include <QPainter>

namespace wattmark {

DutyChartWidget::DutyChartWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DutyChart"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DutyChartWidget::setTitles()
{
    // The chart is built from an empty percentage array only to take its translated title and
    // captions; its points are dropped.
    const DutyChartModel texts = buildDutyChart({}, 100);
    m_model.title = texts.title;
    m_model.valueCaption = texts.valueCaption;
    m_model.flowCaption = texts.flowCaption;
    update();
}

void DutyChartWidget::setSeriesColour(bool totalIs100)
{
    // Only the colour changes; the points stay.
    m_model.barColor = totalIs100 ? RgbBlue : RgbRed;
    update();
}

void DutyChartWidget::refill(const std::array<int, FlowPointCount> &dutyPercent)
{
    // Only the points are replaced, so the titles and the colour stay as they were.
    m_model.points = buildDutyChart(dutyPercent, 100).points;
    update();
}

QSize DutyChartWidget::sizeHint() const
{
    return {360, 300};
}

QSize DutyChartWidget::minimumSizeHint() const
{
    return {300, 260};
}

void DutyChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintDutyChart(painter, QRectF(rect()), m_model, m_view);
}

} // namespace wattmark
