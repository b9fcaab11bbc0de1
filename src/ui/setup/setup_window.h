#pragma once
// The setup window: preferences, power unit and currency, the efficiency curves, the two custom
// control methods and the report layout. Its controls show the form of the application context
// (SetupForm); every action takes them into the form, runs the core's operation and shows the
// form again.

#include "ui/setup/setup_page.h"
#include "ui/widgets/app_context.h"
#include "ui/widgets/parameter_controls.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace wattmark {

class LogoWindow;
class SensitivityGroup;

class SetupWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit SetupWindow(AppContext &context, QWidget *parent = nullptr);
    ~SetupWindow() override;

    // Shows the window modally, on `page` when one is given and otherwise on the page shown last.
    // The main window and the welcome window load the setup (loadSetupForOpenProject) before.
    void showModal(std::optional<SetupPage> page = std::nullopt);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildPreferencesPage(QWidget *page);
    QGroupBox *buildEnergyValueGroup(QWidget *page);
    // The range check of an energy value box when it is left: clamped with a beep, as the curve boxes.
    void checkEnergyValueBox(QLineEdit *edit, EnergyValueField field);
    void buildEfficiencyPage(QWidget *page);
    void buildCustomPage(QWidget *page);
    void buildReportLayoutPage(QWidget *page);
    QLineEdit *makeCurveEdit(Curve curve, int flowIndex, QWidget *parent);

    void acceptSetup(); // "&Ok"
    void goToPreviousPage();
    void goToNextPage();
    void resetCurves(); // "&Reset"
    void chooseLogo();
    void onPageChanged();

    // The window's controls into the form, and the form into the controls.
    void takeForm();
    void showForm();
    // Leaving the window: the curve boxes and the hidden lists go into the parameter table.
    void deactivated();

    AppContext &m_context;
    ParameterControls m_parameterControls;
    std::unique_ptr<LogoWindow> m_logoWindow;

    QTabWidget *m_pages {nullptr};
    std::array<std::array<QLineEdit *, FlowPointCount>, CurveCount> m_curveEdits {};
    std::array<QCheckBox *, ReportOptionCount> m_reportOptions {};
    QCheckBox *m_sensitivityReportBox {nullptr}; // SensitivityReport
    QCheckBox *m_outlookActiveBox {nullptr};
    QGroupBox *m_unitsGroup {nullptr};
    QRadioButton *m_kilowattButton {nullptr};
    QRadioButton *m_horsepowerButton {nullptr};
    QGroupBox *m_currencyGroup {nullptr};
    std::array<QRadioButton *, CurrencyModeCount> m_currencyButtons {};
    QLineEdit *m_customCurrencyEdit {nullptr};
    std::array<QCheckBox *, 3> m_methodSelections {};
    std::array<QCheckBox *, 2> m_customSelections {};
    std::array<QLineEdit *, 2> m_customTitles {};
    std::array<QComboBox *, 2> m_customLists {};
    QPlainTextEdit *m_companyInfoMemo {nullptr};
    QPlainTextEdit *m_preparedByMemo {nullptr};
    QLineEdit *m_logoFileEdit {nullptr};
    QComboBox *m_paperSizeList {nullptr};
    std::array<QLineEdit *, 2> m_closingLines {};
    QPushButton *m_goBackButton {nullptr};
    QPushButton *m_nextButton {nullptr};
    std::array<QLineEdit *, EnergyValueFieldCount> m_energyValueEdits {};
    SensitivityGroup *m_sensitivityGroup {nullptr};
    QLineEdit *m_emissionSourceEdit {nullptr};
};

} // namespace wattmark
