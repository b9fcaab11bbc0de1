#pragma once
// The System Data page of the estimation window: operating time, energy price, motor and drive,
// each edit bound to its project parameter, and the duty cycle: ten percentages that must total
// 100, their total below them, their reset and the duty chart. The page keeps the duty string
// store, the ten duty texts as the last check took them.

#include "core/estimation/estimate.h"
#include "core/measured/measured_source.h"
#include "ui/widgets/app_context.h"
#include "ui/widgets/parameter_controls.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace wattmark {

class DutyChartWidget;
class LimitedLineEdit;

class SystemDataPage final : public QWidget
{
    Q_OBJECT

public:
    explicit SystemDataPage(AppContext &context, QWidget *parent = nullptr);

    // The window's button bar goes at the foot of the page.
    void addButtonBar(QHBoxLayout *buttons);

    // Parameters 1 to 19 take the values of a new project; the edits show them when they are
    // loaded next.
    void resetToNewProjectValues();
    // The 19 edits loaded from the parameter table, and stored into it.
    void showParametersInEdits();
    void storeEditsInParameters();

    // The duty chart's titles, the power unit and currency of the setup in effect and the drive
    // efficiency of its curve.
    void showSetupUnits();
    // "kW" or "HP", as shown beside the motor power.
    QString powerUnitText() const;
    // The inputs the estimate reads, as the edits hold them.
    InputTexts inputTexts() const;

    // The ten duty texts as typed, without touching the duty string store.
    DutyStrings typedDutyStrings() const;
    // The ten duty texts into the duty string store; their total.
    std::int64_t refreshDutyStrings();
    const DutyStrings &dutyStrings() const { return m_dutyStrings; }
    // The duty cycle check: true when the percentages total 100; otherwise the user is told the
    // total, and false.
    bool checkDutyCycle();
    // The total below the duty edits and the colour of the duty chart; a total of 100 asks for a
    // new estimate (dutyCycleComplete).
    void refreshDutyDisplay();
    // The duty chart's bars, 100 % flow first.
    void showDutyPercents(const std::array<int, FlowPointCount> &dutyPercent);
    // "&Reset" of the duty cycle: the default percentages.
    void resetDutyCycle();

    // The drive's system curve: static head and minimum speed in percent, as the two edits show
    // them (empty reads 0); setting them shows them with one decimal and refreshes the warning.
    double staticHeadPercent() const;
    double minimumSpeedPercent() const;
    void setSystemCurve(double staticHeadPercent, double minimumSpeedPercent);
    // The warnings of the system curve beside its edits, for the edits' values and the duty cycle.
    void refreshSystemCurveWarning();

    // The measured log the duty cycle came from; none once a percentage was typed since.
    const MeasuredSource &measuredSource() const { return m_measuredSource; }
    void setMeasuredSource(const MeasuredSource &source) { m_measuredSource = source; }
    // "From Measured Data ...": a log chosen in the file dialog, then its import.
    void chooseMeasuredData();
    // The import of the log at `path` (the button, a file dropped on the duty cycle): OK puts its
    // percentages (and the hours, when ticked) into the edits as if typed.
    void importMeasuredData(const QString &path);

    // The edit of this page that has the focus in the window is left as if the user had moved on:
    // its range check runs (only when it corrects the text, with `onlyToCorrect`).
    void leaveFocusedEdit(bool onlyToCorrect = false);

protected:
    // A log file dropped on the duty cycle.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The duty percentages total 100 after the display was refreshed: the estimate is to be made
    // anew.
    void dutyCycleComplete();

private:
    QLineEdit *makeNumberEdit(int parameter, QWidget *parent);
    QLineEdit *numberEdit(int parameter) const { return m_numberEdits[parameter - 1]; }
    // Leaving one of the ten duty edits: its range check, then the duty display.
    void leaveDutyBox(QLineEdit *edit);
    // The typing limit of a number box for its range (never below `atLeast`), thousands
    // separators not counted, and a beep for a key the full box refuses.
    void limitTyping(LimitedLineEdit *edit, const ParameterRecord &range, int atLeast);
    QLineEdit *makeSystemCurveEdit(const QString &name, const ParameterRecord &range, const QString &hint,
                                   QWidget *parent);
    // Leaving the static head or minimum speed edit: the range check and the warning.
    void leaveSystemCurveBox(QLineEdit *edit, const ParameterRecord &range);

    AppContext &m_context;
    ParameterControls m_parameterControls;
    DutyStrings m_dutyStrings;

    QVBoxLayout *m_layout {nullptr};
    std::array<QLineEdit *, 19> m_numberEdits {}; // A101..A119, parameters 1 to 19
    QLabel *m_powerUnitLabel {nullptr};
    QLabel *m_currencySymbolLabel {nullptr};
    QLabel *m_currencySubUnitLabel {nullptr};
    QLabel *m_incentiveUnitLabel {nullptr};
    QLabel *m_driveEfficiencyLabel {nullptr}; // hidden
    QLabel *m_dutyTotalLabel {nullptr};
    DutyChartWidget *m_dutyChart {nullptr};
    QLineEdit *m_staticHeadEdit {nullptr}; // STATICHEAD
    QLineEdit *m_minimumSpeedEdit {nullptr}; // MINSPEED
    QLabel *m_systemCurveWarning {nullptr}; // SYSTEMCURVEINPUTWARNING
    QWidget *m_dutyGroup {nullptr};
    MeasuredSource m_measuredSource;
};

} // namespace wattmark
