/*
 * Draws one result chart. The widget keeps its own model and view, asks for a repaint on every
 * change, and hands both to paintChart over its whole rectangle. The chart kind given at
 * construction survives every setView, and tooltip events are swallowed while the hint is off.
 */
#include "ui/estimation/chart_widget.h"

#include "render/charts/chart_painter.h"

#include <QEvent>
#include <QPainter>

namespace wattmark {

ChartWidget::ChartWidget(ChartKind kind, QWidget *parent)
    : QWidget(parent)
{
    m_view.kind = kind;
    // The painter fills the whole chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartWidget::setModel(ChartModel model)
{
    m_model = std::move(model);
    update();
}

void ChartWidget::setView(const ChartView &view)
{
    // The view is taken whole except for its kind, which is put back so the chart keeps drawing
    // the kind it was made with.
    const ChartKind kind = m_view.kind;
    m_view = view;
    m_view.kind = kind;
    update();
}

QSize ChartWidget::sizeHint() const
{
    return {640, 400};
}

QSize ChartWidget::minimumSizeHint() const
{
    return {320, 200};
}

bool ChartWidget::event(QEvent *event)
{
    // Accepting the tooltip event as handled but ignored keeps QWidget from showing any hint.
    if (event->type() == QEvent::ToolTip && !m_showHint) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChart(painter, QRectF(rect()), m_model, m_view);
}

} // namespace wattmark
