#pragma once
// The savings' tornado on the Energy Graphs page: one 2-D chart, drawn by the tornado painter.

#include "core/sensitivity/tornado_model.h"

#include <QWidget>

namespace wattmark {

class TornadoWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit TornadoWidget(QWidget *parent = nullptr);

    const TornadoModel &model() const { return m_model; }
    void setModel(TornadoModel model);

    QSize sizeHint() const override { return {640, 400}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TornadoModel m_model;
};

} // namespace wattmark
