#pragma once
// The Preferences page of the setup window: the report options, the power unit and the currency
// (changed only while no project is open), the energy values and the sensitivity spans.

#include "core/sensitivity/sensitivity_ranges.h"
#include "core/setup/program_setup.h"
#include "ui/widgets/app_context.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace wattmark {

class EnergyValueGroup;
class SensitivityGroup;

class PreferencesPage final : public QWidget
{
    Q_OBJECT

public:
    explicit PreferencesPage(AppContext &context, QWidget *parent = nullptr);

    // "Show Title" is one of the report options made here; the report layout page shows it.
    QCheckBox *showTitleBox() const { return m_reportOptions[ShowTitle]; }

    // The power unit and the currency can be changed only while no project is open.
    void setUnitsEditable(bool editable);

    void showSensitivityRanges(const SensitivityRanges &ranges);
    // The spans of the boxes; an emptied box keeps its span of `previous`.
    SensitivityRanges sensitivityRanges(const SensitivityRanges &previous);
    // The energy value box that is `focused`, if one is, checked as if the user left it.
    void checkEnergyValueBoxWithFocus(const QWidget *focused);

    // The page's controls into the form, and the form into the controls.
    void takeForm(SetupForm &form) const;
    void showForm(const SetupForm &form);

signals:
    // The note "Click here to setup your logo." was clicked.
    void logoSetupRequested();

private:
    std::array<QCheckBox *, ReportOptionCount> m_reportOptions {};
    QCheckBox *m_sensitivityReportBox {nullptr}; // SensitivityReport
    QCheckBox *m_outlookActiveBox {nullptr};
    QGroupBox *m_unitsGroup {nullptr};
    QRadioButton *m_kilowattButton {nullptr};
    QRadioButton *m_horsepowerButton {nullptr};
    QGroupBox *m_currencyGroup {nullptr};
    std::array<QRadioButton *, CurrencyModeCount> m_currencyButtons {};
    QLineEdit *m_customCurrencyEdit {nullptr};
    EnergyValueGroup *m_energyValueGroup {nullptr};
    SensitivityGroup *m_sensitivityGroup {nullptr};
};

} // namespace wattmark
