/*
 * Holds a tornado model and paints it: setModel moves the new model in and schedules a repaint,
 * and each paint draws it antialiased over the widget's whole rectangle.
 */
#include "ui/estimation/tornado_widget.h"

#include "render/charts/tornado_painter.h"

#include <QPainter>

namespace wattmark {

TornadoWidget::TornadoWidget(QWidget *parent)
    : QWidget(parent)
{
    // Qt does not erase the background before painting, so whatever paintTornado leaves unpainted
    // keeps old content.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TornadoWidget::setModel(TornadoModel model)
{
    m_model = std::move(model);
    update();
}

void TornadoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintTornado(painter, QRectF(rect()), m_model);
}

} // namespace wattmark
