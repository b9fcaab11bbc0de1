#pragma once
// The setup window: preferences, power unit and currency, the efficiency curves, the two custom
// control methods and the report layout, one class per page. Its controls show the form of the application context
// (SetupForm); every action takes them into the form, runs the core's operation and shows the
// form again.

#include "ui/setup/setup_page.h"
#include "ui/widgets/app_context.h"
#include "ui/widgets/parameter_controls.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QTabWidget;

namespace wattmark {

class CustomEfficiencyPage;
class EfficiencySetupPage;
class PreferencesPage;
class ReportLayoutPage;

class SetupWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit SetupWindow(AppContext &context, QWidget *parent = nullptr);

    // Shows the window modally, on `page` when one is given and otherwise on the page shown last.
    // The main window and the welcome window load the setup (loadSetupForOpenProject) before.
    void showModal(std::optional<SetupPage> page = std::nullopt);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addPage(QWidget *page, int index, const QString &caption);

    void acceptSetup(); // "&Ok"
    void goToPreviousPage();
    void goToNextPage();
    void resetCurves(); // "&Reset"
    void onPageChanged();

    // The window's controls into the form, and the form into the controls.
    void takeForm();
    void showForm();
    // Leaving the window: the curve boxes and the hidden lists go into the parameter table.
    void deactivated();

    AppContext &m_context;
    ParameterControls m_parameterControls;

    QTabWidget *m_pages {nullptr};
    PreferencesPage *m_preferencesPage {nullptr};
    EfficiencySetupPage *m_efficiencyPage {nullptr};
    CustomEfficiencyPage *m_customPage {nullptr};
    ReportLayoutPage *m_reportLayoutPage {nullptr};
    QPushButton *m_goBackButton {nullptr};
    QPushButton *m_nextButton {nullptr};
};

} // namespace wattmark
