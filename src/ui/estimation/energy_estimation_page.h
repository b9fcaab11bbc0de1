#pragma once
// The Energy Estimation page of the estimation window: the results of the last estimate in three
// panels. The annual energy cost of every compared method, cheapest first, each on a button that
// opens the method's detailed estimation; the drive's savings against every other method, largest
// first, each with the energy and CO2 it saves a year; the drive's payback time against every other
// method; and the drive's lifetime value against no speed control. The core ranks the rows; the
// page shows them.

#include "core/estimation/results_page.h"

#include <QWidget>

#include <array>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace wattmark {

class SensitivityPanel;

class EnergyEstimationPage final : public QWidget
{
    Q_OBJECT

public:
    explicit EnergyEstimationPage(QWidget *parent = nullptr);

    // The window's button bar goes at the foot of the page.
    void addButtonBar(QHBoxLayout *buttons);

    // The rows of `summary`, money shown with `currencySymbol`. Rows the project's methods do not
    // use are emptied and hidden; a payback is shown in black, "Never" (and a payback that cannot
    // be computed) in red.
    void showResults(const EstimateSummary &summary, const QString &currencySymbol);
    // What the page shows, for the report.
    const ResultsPageRows &rows() const { return m_rows; }
    // The warnings of the drive's system curve under the panels; hidden when there are none.
    void showSystemCurveWarnings(const QStringList &warnings);
    // The panel of the savings' ranges, which the window fills.
    SensitivityPanel *sensitivityPanel() const { return m_sensitivityPanel; }

signals:
    // A cost row's button was clicked: the method the row shows.
    void methodChosen(Method method);

private:
    ResultsPageRows m_rows;
    std::array<Method, CostRowCount> m_costMethods {};

    QVBoxLayout *m_layout {nullptr};
    QLabel *m_titleLabel {nullptr}; // FLOWM
    std::array<QPushButton *, CostRowCount> m_costButtons {}; // LINE1 .. LINECUSTOM2
    std::array<QLabel *, CostRowCount> m_costValues {}; // VAL1 .. VALCUSTOM2
    std::array<QLabel *, SavingsRowCount> m_savingsNames {}; // CONTROL1 ..
    std::array<QLabel *, SavingsRowCount> m_savingsValues {}; // VALUE1 ..
    std::array<QLabel *, PaybackRowCount> m_paybackNames {}; // PAYBACK1 ..
    std::array<QLabel *, PaybackRowCount> m_paybackValues {}; // PAYBACKVALUE1 ..
    QLabel *m_systemCurveWarning {nullptr}; // SYSTEMCURVEWARNING
    std::array<QLabel *, SavingsRowCount> m_savingsEnergy {}; // SAVINGKWH1 ..
    std::array<QLabel *, SavingsRowCount> m_savingsCo2 {}; // SAVINGCO2_1 ..
    QLabel *m_lifetimeTerms {nullptr}; // LIFETIMETERMS
    QLabel *m_npvValue {nullptr}; // NPVVALUE
    QLabel *m_irrValue {nullptr}; // IRRVALUE
    QLabel *m_lifetimeSavingsValue {nullptr}; // LIFESAVINGSVALUE
    SensitivityPanel *m_sensitivityPanel {nullptr};
};

} // namespace wattmark
