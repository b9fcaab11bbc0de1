#pragma once
// The graph type dialog: six pictures, one per chart kind, with a frame around the kind in use.
// A click chooses that kind at once; the graphs page shows it when the dialog is closed.

#include "core/estimation/chart_model.h"

#include <QDialog>

#include <array>

namespace wattmark {

// A picture button of the dialog: a miniature of its chart kind, framed while that kind is the
// one chosen.
class ChartKindPicture final : public QWidget
{
    Q_OBJECT

public:
    ChartKindPicture(ChartKind kind, QWidget *parent = nullptr);

    ChartKind kind() const { return m_kind; }
    bool isFramed() const { return m_framed; }
    void setFramed(bool framed);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ChartKind m_kind;
    bool m_framed {false};
};

class GraphTypeDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit GraphTypeDialog(QWidget *parent = nullptr);

    // The chart kind number (1..6) the frame shows when the dialog is shown next; any other number
    // frames nothing.
    int chartType() const { return m_chartType; }
    void setChartType(int chartType);

signals:
    // A picture was clicked: the chart kind is now its number.
    void chartTypeChosen(int chartType);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeFrame();

    int m_chartType {static_cast<int>(ChartKind::VerticalBars)};
    std::array<ChartKindPicture *, ChartKindCount> m_pictures {}; // by chart kind number - 1
};

} // namespace wattmark
