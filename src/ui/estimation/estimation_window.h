#pragma once
// The estimation window: every project is entered and evaluated here, in five pages from the
// customer's details to the report. The window holds the inputs in its edits, keeps the duty
// string store and the last estimate, and shows what the core computes and ranks; it computes and
// sorts nothing itself.

#include "estimation/estimate.h"
#include "estimation/results_ranking.h"
#include "setup/setup_window.h"
#include "shell/app_context.h"
#include "shell/parameter_controls.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace wattmark {

class CalculationOverview;
class DutyChartWidget;
class EnergyEstimationPage;
class EnergyGraphsPage;
class ReportOutputs;
class ReportPage;
struct ReportData;

// The customer edits, in the order of the project file's information lines 1 to 10.
inline constexpr int CustomerFieldCount = 10;
inline constexpr std::array<const char *, CustomerFieldCount> CustomerFieldNames {
    "PREPFOR",    "Titlefor", "Companyfor", "AddressFor", "ZipFor",
    "CountryFor", "Telfor",   "Faxfor",     "EmailFor",   "PROJECTNAME"};
using CustomerTexts = std::array<QString, CustomerFieldCount>;

class EstimationWindow final : public QDialog
{
    Q_OBJECT

public:
    // The pages by index. The page classes share these names, so the window spells them with
    // their namespace.
    enum Page { CustomerPage = 0, SystemDataPage = 1, EstimationPage = 2, GraphsPage = 3, ReportPage = 4 };

    // The parameter table must be registered before: the creation binds the edits to it.
    explicit EstimationWindow(AppContext &context, QWidget *parent = nullptr);
    ~EstimationWindow() override;

    // A new project: parameters 1 to 19 back to their defaults and the customer edits emptied.
    // The edits show the new values when the window is shown next.
    void set_default_values();
    // Shows the window modally and returns when it is closed.
    void showModal();

    // Mode 0 loads the 19 System Data edits from the parameter table, mode 1 stores them into it.
    void set_fields(int mode);
    // The duty cycle check, the estimate, the results page and the charts.
    void recalculateAndRefresh();

    QString projectName() const;
    CustomerTexts customerTexts() const;
    // Fills the customer edits (a changed text counts as a change to the project).
    void setCustomerTexts(const CustomerTexts &texts);

    // The last estimate and what the results page shows of it.
    ApplicationKind applicationKind() const;
    const DutyStrings &dutyStrings() const { return m_dutyStrings; }
    const EstimateInputs &inputs() const { return m_inputs; }
    const EstimateResults &results() const { return m_results; }
    const EstimateSummary &summary() const { return m_summary; }
    // The power unit shown beside the motor power: "kW" or "HP".
    QString powerUnitText() const;

    // How "Report &Layout" and the customer note's link open the program setup window.
    void setSetupWindowOpener(std::function<void(SetupWindow::Page)> opener);

    // The calculation overview, made at its first use.
    CalculationOverview &calculationOverview();
    // The Energy Graphs page: the charts, their view and the chart kind.
    EnergyGraphsPage &graphsPage() { return *m_graphsPage; }
    // Preview, print, export and e-mail of the energy report.
    ReportOutputs &reportOutputs() { return *m_reportOutputs; }

signals:
    // A help button: "STEP1", "STEP2", "STEP4", "STEP5" or "STEP6".
    void helpRequested(const QString &topic);
    // "Save Estimation": the edits are in the parameter table; the project is to be saved.
    void saveRequested();
    // A customer text changed (the project is modified); the project name may have changed.
    void customerTextChanged();
    // "GO!" of the e-mail row, after the mail dialog was shown.
    void mailReportRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildCustomerPage(QWidget *page);
    void buildSystemDataPage(QWidget *page);
    void buildGraphsPage(QWidget *page);
    void addPage(QWidget *page, const QString &name, const QString &caption);
    QLineEdit *makeNumberEdit(int parameter, QWidget *parent);
    // A page's "&Go Back", "&Help" and (where `next` is given) "&Continue" buttons, right-aligned.
    struct PageButtonNames
    {
        const char *goBack;
        const char *help;
        const char *next;
        const char *helpTopic;
    };
    QHBoxLayout *pageButtons(QWidget *page, Page index, const PageButtonNames &names);

    // Handlers.
    void CONTINUECLICK();
    void GOBACKCLICK();
    void PageControl1Change();
    void BitBtn20Click(); // customer reset
    void BitBtn19Click(); // duty reset
    void BitBtn14Click(); // "Save Estimation"
    void openSetup(SetupWindow::Page page);
    void A110Exit(QLineEdit *edit);
    void TEXTChange();
    void methodAction(Method method);
    // What the report shows besides its graph pictures.
    ReportData reportContent() const;

    // The edit that has the focus is left as if the user had moved on: its range check runs (only
    // when it corrects the text, with `onlyToCorrect`).
    void leaveFocusedEdit(bool onlyToCorrect = false);
    // The ten duty texts into the duty string store; their total.
    std::int64_t refreshDutyStrings();
    void dutyDisplayRefresh();
    bool dutyCycleCheck();
    void runEstimate();
    void showResults();
    void refreshCustomerNote();
    void showPage(int page);
    void updateDefaultButton();
    void emptyCustomerEdits();
    InputTexts inputTexts() const;

    AppContext &m_context;
    ParameterControls m_parameterControls;
    std::function<void(SetupWindow::Page)> m_openSetup;
    std::unique_ptr<CalculationOverview> m_overview;
    bool m_created {false};
    bool m_changingPage {false};

    DutyStrings m_dutyStrings;
    EstimateInputs m_inputs;
    EstimateResults m_results;
    EstimateSummary m_summary;

    std::unique_ptr<ReportOutputs> m_reportOutputs;

    QTabWidget *PageControl1 {nullptr};
    std::array<QLineEdit *, CustomerFieldCount> m_customerEdits {};
    QLabel *NOTE1 {nullptr};
    QLabel *NOTE2 {nullptr};
    QLabel *NOTE3 {nullptr};
    std::array<QLineEdit *, 19> m_numberEdits {}; // A101..A119
    QLabel *Power_Label {nullptr};
    QLabel *Currency_label {nullptr};
    QLabel *Currency_label2 {nullptr};
    QLabel *CompanyIncentiveLabel {nullptr};
    QLabel *DRIVEEFF {nullptr};
    QLabel *Label50 {nullptr};
    DutyChartWidget *DutyChart {nullptr};
    EnergyGraphsPage *m_graphsPage {nullptr};
    EnergyEstimationPage *m_estimationPage {nullptr};
    wattmark::ReportPage *m_reportPage {nullptr};
    std::array<QPushButton *, 5> m_continueButtons {}; // per page; none on the report page
    std::array<QPushButton *, 5> m_cancelButtons {}; // per page: what Escape presses
};

} // namespace wattmark
