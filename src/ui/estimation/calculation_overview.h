#pragma once
// The calculation overview: how one control method's annual operating cost was obtained, flow
// point by flow point (duty percentage, hours per year, shaft power, cost per hour, cost per year)
// with the totals below, then the method's energy a year and, against it, the energy and CO2 the
// drive saves and the drive's lifetime value. It shows the last estimate and changes nothing.

#include "core/estimation/estimate.h"
#include "ui/widgets/app_context.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLabel;

namespace wattmark {

// The method a method number of the overview selection stands for: 1 the drive, 2 the outlet
// damper (fan), 3 the inlet vane (fan) or the throttling valve (pump), 4 and 5 the custom curves.
std::optional<Method> overviewMethodOf(ApplicationKind applicationType, int methodNumber);
// The method number of a method; 0 for no speed control, which has no overview.
int overviewMethodNumber(Method method);

// The amount text of the overview: the currency symbol (at most 10 characters) and two blanks,
// cut to 12 characters, then the amount with `decimals` decimals.
QString overviewAmountText(const QString &currencySymbol, int decimals, double amount);

class CalculationOverview final : public QDialog
{
    Q_OBJECT

public:
    // The results and the duty string store are the estimation window's, which outlives this
    // window; `powerUnitText` gives the unit shown beside the motor power ("kW" or "HP").
    CalculationOverview(AppContext &context, const EstimateResults &results, const DutyStrings &dutyStrings,
                        std::function<QString()> powerUnitText, QWidget *parent = nullptr);
    ~CalculationOverview() override;

    // Shows the overview of one method modally.
    void showModal(ApplicationKind applicationType, int methodNumber);

    // The kind and method the overview shows (the last given to showModal).
    ApplicationKind applicationKind() const { return m_applicationKind; }
    int methodNumber() const { return m_methodNumber; }

signals:
    void helpRequested(const QString &topic);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showFigures();
    void showEnergyValue(std::optional<Method> method, ApplicationKind type);

    AppContext &m_context;
    const EstimateResults &m_results;
    const DutyStrings &m_dutyStrings;
    std::function<QString()> m_powerUnitText;
    ApplicationKind m_applicationKind {ApplicationKind::Fan};
    int m_methodNumber {1};

    QLabel *m_mediumLabel {nullptr};
    QLabel *m_powerLabel {nullptr};
    std::array<QLabel *, FlowPointCount> m_percent {}; // Ap10 .. Ap100
    std::array<QLabel *, FlowPointCount> m_hours {}; // HRY10 .. HRY100
    std::array<QLabel *, FlowPointCount> m_power {}; // SHP10 .. SHP100
    std::array<QLabel *, FlowPointCount> m_hourlyCost {}; // CPH10 .. CPH100
    std::array<QLabel *, FlowPointCount> m_pointCost {}; // OC10 .. OC100
    QLabel *m_totalHoursLabel {nullptr};
    QLabel *m_totalCostLabel {nullptr};
    // The method's energy a year, and what the drive saves against it: energy, CO2, NPV and IRR.
    static constexpr int EnergyRowCount = 5;
    std::array<QLabel *, EnergyRowCount> m_energyCaptions {};
    std::array<QLabel *, EnergyRowCount> m_energyValues {};
};

} // namespace wattmark
