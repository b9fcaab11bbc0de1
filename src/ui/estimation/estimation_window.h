#pragma once
// The estimation window: every project is entered and evaluated here, in five pages from the
// customer's details to the report, each page a class of its own. The window holds the page
// control, the button bar of every page and the way between the pages: Continue and Go Back, the
// duty cycle gate on every page change, Escape and Enter. It keeps the last estimate, which the
// pages show and the report outputs put out; it computes and sorts nothing itself.

#include "core/pipeline/project_estimate.h"
#include "core/sensitivity/sensitivity.h"
#include "ui/estimation/customer_page.h"
#include "ui/setup/setup_page.h"
#include "ui/widgets/app_context.h"
#include "ui/widgets/parameter_controls.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QWidget;

namespace wattmark {

class CalculationOverview;
class EnergyEstimationPage;
class EnergyGraphsPage;
class ReportOutputs;
class ReportPage;
class SystemDataPage;
struct ReportData;

class EstimationWindow final : public QDialog
{
    Q_OBJECT

public:
    // The pages in the order of their tabs.
    enum class Page { Customer, SystemData, Estimation, Graphs, Report };
    // The tab index of `page`.
    static constexpr int indexOf(Page page) { return static_cast<int>(page); }

    // The parameter table must be registered before: the creation binds the edits to it.
    explicit EstimationWindow(AppContext &context, QWidget *parent = nullptr);
    ~EstimationWindow() override;

    // A new project: parameters 1 to 19 back to their defaults and the customer edits emptied.
    // The edits show the new values when the window is shown next.
    void resetToNewProjectValues();
    // Shows the window modally and returns when it is closed.
    void showModal();

    // The duty cycle check, the estimate, the results page and the charts.
    void recalculateAndRefresh();

    QString projectName() const;
    CustomerTexts customerTexts() const;
    // Fills the customer edits (a changed text counts as a change to the project).
    void setCustomerTexts(const CustomerTexts &texts);

    // The drive's system curve as the System Data page holds it: static head and minimum speed in
    // percent. Setting it shows the values (it does not count as a change to the project).
    std::pair<double, double> systemCurve() const;
    void setSystemCurve(double staticHeadPercent, double minimumSpeedPercent);
    // The project's own sensitivity spans, kept from its file to its next save. Setting them (a
    // project opened) also brings back the default comparison.
    const SensitivityOverrides &sensitivitySpans() const { return m_sensitivitySpans; }
    void setSensitivitySpans(const SensitivityOverrides &spans)
    {
        m_sensitivitySpans = spans;
        m_chosenComparison.reset();
    }
    // The savings' sensitivity as the results page shows it.
    SensitivityResult sensitivity() const;

    // The measured log the duty cycle came from, as the System Data page holds it.
    const MeasuredSource &measuredSource() const;
    void setMeasuredSource(const MeasuredSource &source);

    // The last estimate and what the results page shows of it.
    ApplicationKind applicationKind() const;
    const DutyStrings &dutyStrings() const;
    const EstimateInputs &inputs() const { return m_figures.inputs; }
    const EstimateResults &results() const { return m_figures.results; }
    const EstimateSummary &summary() const { return m_figures.summary; }
    // The power unit shown beside the motor power: "kW" or "HP".
    QString powerUnitText() const;

    // How "Report &Layout" and the customer note's link open the program setup window.
    void setSetupWindowOpener(SetupWindowOpener opener);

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
    // The object names of a page's "&Go Back", "&Help" and (where given) "&Continue" buttons, and
    // the help topic.
    struct ButtonBarNames
    {
        const char *goBack;
        const char *help;
        const char *next;
        const char *helpTopic;
    };
    // A page's button bar, right-aligned; the page puts it at its foot.
    QHBoxLayout *makeButtonBar(QWidget *page, Page which, const ButtonBarNames &names);
    void addPage(QWidget *page, const QString &name, const QString &caption);

    // "&Continue", and "&Go Back" on the pages after the first.
    void goToNextPage();
    void goToPreviousPage();
    // A page change; only the user's own pass the duty cycle gate.
    void onPageChanged();
    // "Save Estimation".
    void saveEstimation();
    // A cost row of the results page: the method's detailed estimation.
    void showMethodDetails(Method method);

    void runEstimate();
    void showResults();
    void showPage(Page page);
    void showPage(int page);
    void updateDefaultButton();
    // What the report shows besides its graph pictures.
    ReportData reportContent() const;

    AppContext &m_context;
    ParameterControls m_parameterControls;
    bool m_created {false};
    bool m_changingPage {false};

    ProjectFigures m_figures;
    SensitivityOverrides m_sensitivitySpans;
    std::optional<Method> m_chosenComparison; // the user's, on the results page

    std::unique_ptr<CalculationOverview> m_overview;
    std::unique_ptr<ReportOutputs> m_reportOutputs;

    QTabWidget *m_pages {nullptr};
    CustomerPage *m_customerPage {nullptr}; // cxTabSheet1
    SystemDataPage *m_systemDataPage {nullptr}; // cxTabSheet2
    EnergyEstimationPage *m_estimationPage {nullptr}; // cxTabSheet3
    EnergyGraphsPage *m_graphsPage {nullptr}; // on cxTabSheet4
    ReportPage *m_reportPage {nullptr}; // cxTabSheet5
    std::array<QPushButton *, 5> m_continueButtons {}; // per page; none on the report page
    std::array<QPushButton *, 5> m_cancelButtons {}; // per page: what Escape presses
};

} // namespace wattmark
