#pragma once
// The guide `TGuideIt`, shown before a new fan or pump estimation: the six steps of an
// estimation, each a clickable label beside a yellow square holding its number. Continue or a
// step starts the estimation; Go Back returns to the main window without one.

#include <QDialog>

#include <array>

class QLabel;

namespace wattmark {

class GuideWindow final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int StepCount = 6;

    explicit GuideWindow(QWidget *parent = nullptr);

    // Shows the guide modally. True when the user chose to start the estimation (Continue or a
    // step), false after Go Back, Escape or the close box.
    bool run();
    bool guideResult() const { return m_result; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startEstimation(); // "&Continue"

    std::array<QLabel *, StepCount> m_steps {};
    bool m_result {false};
};

} // namespace wattmark
