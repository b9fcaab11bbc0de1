/*
 * Runs a modal, five-tab wizard over one estimate: customer, system data, energy estimation,
 * graphs and report. Continue and Go Back check the duty cycle, recalculate and then move, while
 * tab changes the user makes go through onPageChanged's gate. m_figures holds the estimate:
 * runEstimate fills it from the system data page, showResults pushes it to the estimation page and
 * its sensitivity panel, and the graphs page, overview and report outputs read m_figures.results
 * by reference. The chosen comparison and the sensitivity spans kept here feed the panel, the
 * tornado and the report. m_changingPage and m_created keep the window's own tab changes out of
 * the gate.
 */
#include "ui/estimation/estimation_window.h"

#include "core/reports/report_fill.h"
#include "core/sensitivity/project_sensitivity.h"
#include "ui/estimation/calculation_overview.h"
#include "ui/estimation/energy_estimation_page.h"
#include "ui/estimation/energy_graphs_page.h"
#include "ui/estimation/page_widgets.h"
#include "ui/estimation/report_outputs.h"
#include "ui/estimation/report_page.h"
#include "ui/estimation/sensitivity_panel.h"
#include "ui/estimation/system_data_page.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/parameter_controls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// The same TFANFORM translation context as the graphs page's file.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

} // namespace

EstimationWindow::EstimationWindow(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_parameterControls(context)
{
    setObjectName(QStringLiteral("TFANFORM"));
    setWindowTitle(TFANFORM::tr("Fan & Pump Analysis using a Variable Frequency Drive"));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // Each page is made with its own controls first and its button bar after them, so that Tab
    // goes through the page's controls before its buttons.
    m_customerPage = new CustomerPage(context, m_pages);
    addPage(m_customerPage, QStringLiteral("cxTabSheet1"), TFANFORM::tr("Customer Information"));
    m_customerPage->addButtonBar(
        makeButtonBar(m_customerPage, Page::Customer, {"BitBtn1", "BitBtn4", "BitBtn5", "STEP1"}));
    connect(m_customerPage, &CustomerPage::customerTextChanged, this, &EstimationWindow::customerTextChanged);

    m_systemDataPage = new SystemDataPage(context, m_pages);
    addPage(m_systemDataPage, QStringLiteral("cxTabSheet2"), TFANFORM::tr("System Data"));
    m_systemDataPage->addButtonBar(
        makeButtonBar(m_systemDataPage, Page::SystemData, {"ESCCANCEL", "Help", "BitBtn2", "STEP2"}));
    // A duty cycle the system data page reports as complete reruns the estimate at once.
    connect(m_systemDataPage, &SystemDataPage::dutyCycleComplete, this, &EstimationWindow::recalculateAndRefresh);

    m_estimationPage = new EnergyEstimationPage(m_pages);
    addPage(m_estimationPage, QStringLiteral("cxTabSheet3"), TFANFORM::tr("Energy Estimation"));
    m_estimationPage->addButtonBar(
        makeButtonBar(m_estimationPage, Page::Estimation, {"BitBtn6", "BitBtn7", "BitBtn8", "STEP4"}));
    connect(m_estimationPage, &EnergyEstimationPage::methodChosen, this, &EstimationWindow::showMethodDetails);
    // Picking a comparison stores it, then redoes the results and the selected graph. Because
    // sensitivity() reads m_chosenComparison, the panel and a shown tornado both follow the new
    // choice.
    connect(m_estimationPage->sensitivityPanel(), &SensitivityPanel::comparisonChosen, this, [this](Method method) {
        m_chosenComparison = method;
        showResults();
        m_graphsPage->buildSelectedGraph();
    });

    // The graphs page fills its sheet above the sheet's button bar.
    auto *graphsSheet = new QWidget(m_pages);
    addPage(graphsSheet, QStringLiteral("cxTabSheet4"), TFANFORM::tr("Energy Graphs"));
    // The page holds m_figures.results by reference, so each of its builds reads the estimate as
    // it stands then.
    m_graphsPage = new EnergyGraphsPage(m_context, m_figures.results, graphsSheet);
    // Computed anew at each call from the latest figures, spans and comparison.
    m_graphsPage->setSensitivitySource([this] { return sensitivity(); });
    QHBoxLayout *graphsButtons
        = makeButtonBar(graphsSheet, Page::Graphs, {"BitBtn11", "BitBtn12", "BitBtn13", "STEP5"});
    auto *graphsLayout = new QVBoxLayout(graphsSheet);
    graphsLayout->addWidget(m_graphsPage, 1);
    graphsLayout->addLayout(graphsButtons);

    // The report page's bar ends with "Save Estimation" and "&Close".
    m_reportPage = new ReportPage(m_pages);
    addPage(m_reportPage, QStringLiteral("cxTabSheet5"), TFANFORM::tr("Report"));
    auto *save = makeButton(QStringLiteral("BitBtn14"), TFANFORM::tr("Save Estimation"),
                            TFANFORM::tr("Save Energy Estimation"), m_reportPage);
    auto *close = makeButton(QStringLiteral("BitBtn15"), TFANFORM::tr("&Close"),
                             TFANFORM::tr("Close Energy Estimation"), m_reportPage);
    connect(save, &QPushButton::clicked, this, &EstimationWindow::saveEstimation);
    connect(close, &QPushButton::clicked, this, &EstimationWindow::reject);
    // The report page passes no Continue name, so no continue button is stored for it and it has
    // no default button.
    QHBoxLayout *reportButtons = makeButtonBar(m_reportPage, Page::Report, {"BitBtn3", "BitBtn10", nullptr, "STEP6"});
    reportButtons->addWidget(save);
    reportButtons->addWidget(close);
    m_reportPage->addButtonBar(reportButtons);

    // The report content is built only when an output asks for it, from the figures at that
    // moment.
    m_reportOutputs = std::make_unique<ReportOutputs>(
        m_context, *m_graphsPage, m_figures.results, [this] { return reportContent(); }, this);
    ReportOutputs *outputs = m_reportOutputs.get();
    connect(m_reportPage, &ReportPage::previewRequested, outputs, &ReportOutputs::previewReport);
    connect(m_reportPage, &ReportPage::printRequested, outputs, &ReportOutputs::printReport);
    connect(m_reportPage, &ReportPage::exportRequested, outputs, &ReportOutputs::exportReport);
    // The customer's email is read when mailing is asked for, not when the connection is made.
    connect(m_reportPage, &ReportPage::mailRequested, outputs,
            [this, outputs] { outputs->mailReport(m_customerPage->customerEmail()); });
    connect(outputs, &ReportOutputs::mailReportRequested, this, &EstimationWindow::mailReportRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);

    // currentChanged is also sent for the window's own setCurrentIndex; onPageChanged filters
    // those out.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        updateDefaultButton();
        onPageChanged();
    });

    // On creation: the first page, the edits bound to their parameters, then the created flag; the
    // charts in 3-D, the vertical bars chosen.
    showPage(Page::Customer);
    m_parameterControls.bindControls({this});
    // Set only after the first page is shown and the controls are bound, so onPageChanged ignores
    // everything before this point.
    m_created = true;
    m_graphsPage->prepareOnCreate();
}

// Here, where the overview and the report outputs are complete types.
EstimationWindow::~EstimationWindow() = default;

void EstimationWindow::addPage(QWidget *page, const QString &name, const QString &caption)
{
    page->setObjectName(name);
    m_pages->addTab(page, caption);
}

// The names give the buttons' object names and the help topic, and a null next means no Continue.
// Each Go Back and Continue is stored by page index for keyPressEvent and updateDefaultButton.
QHBoxLayout *EstimationWindow::makeButtonBar(QWidget *page, Page which, const ButtonBarNames &names)
{
    // "&Go Back" leaves the window from the first page and goes one page back from the others.
    const bool first = which == Page::Customer;
    auto *goBack
        = makeButton(QLatin1String(names.goBack), TFANFORM::tr("&Go Back"),
                     first ? TFANFORM::tr("GO back to the main menu") : TFANFORM::tr("Go back one step"), page);
    auto *help = makeButton(QLatin1String(names.help), TFANFORM::tr("&Help"), TFANFORM::tr("Get Help!"), page);
    if (first)
        connect(goBack, &QPushButton::clicked, this, &EstimationWindow::reject);
    else
        connect(goBack, &QPushButton::clicked, this, &EstimationWindow::goToPreviousPage);
    const QString topic = QLatin1String(names.helpTopic);
    // The topic is captured by value, so each bar's Help asks for its own page's topic.
    connect(help, &QPushButton::clicked, this, [this, topic] { emit helpRequested(topic); });
    m_cancelButtons[indexOf(which)] = goBack;

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(goBack);
    buttons->addWidget(help);
    if (names.next) {
        auto *next = makeButton(QLatin1String(names.next), TFANFORM::tr("&Continue"),
                                TFANFORM::tr("Continue to next step!"), page);
        connect(next, &QPushButton::clicked, this, &EstimationWindow::goToNextPage);
        m_continueButtons[indexOf(which)] = next;
        buttons->addWidget(next);
    }
    return buttons;
}

// --- public operations -------------------------------------------------------------------------

void EstimationWindow::resetToNewProjectValues()
{
    // Along with the pages' values, this drops the sensitivity spans and any chosen comparison, so
    // the new project starts with none.
    m_systemDataPage->resetToNewProjectValues();
    m_customerPage->clearCustomerInformation();
    m_sensitivitySpans = {};
    m_chosenComparison.reset();
}

void EstimationWindow::showModal()
{
    // exec blocks until the window closes; the preparation happens in showEvent.
    exec();
}

void EstimationWindow::recalculateAndRefresh()
{
    // The estimate is rerun and shown only when the duty cycle is valid.
    if (m_systemDataPage->checkDutyCycle()) {
        runEstimate();
        showResults();
        m_graphsPage->buildSelectedGraph();
    }
    // The duty chart shows the percentages of the application type as the last estimate left them.
    m_systemDataPage->showDutyPercents(m_figures.results.dutyOf(applicationKind()).dutyPercent);
}

QString EstimationWindow::projectName() const
{
    return m_customerPage->projectName();
}

CustomerTexts EstimationWindow::customerTexts() const
{
    return m_customerPage->customerTexts();
}

void EstimationWindow::setCustomerTexts(const CustomerTexts &texts)
{
    m_customerPage->setCustomerTexts(texts);
}

std::pair<double, double> EstimationWindow::systemCurve() const
{
    // The pair is (static head percent, minimum speed percent), in that order.
    return {m_systemDataPage->staticHeadPercent(), m_systemDataPage->minimumSpeedPercent()};
}

const MeasuredSource &EstimationWindow::measuredSource() const
{
    return m_systemDataPage->measuredSource();
}

void EstimationWindow::setMeasuredSource(const MeasuredSource &source)
{
    m_systemDataPage->setMeasuredSource(source);
}

void EstimationWindow::setSystemCurve(double staticHeadPercent, double minimumSpeedPercent)
{
    m_systemDataPage->setSystemCurve(staticHeadPercent, minimumSpeedPercent);
}

ApplicationKind EstimationWindow::applicationKind() const
{
    return m_context.state.estimatedKind();
}

const DutyStrings &EstimationWindow::dutyStrings() const
{
    return m_systemDataPage->dutyStrings();
}

QString EstimationWindow::powerUnitText() const
{
    return m_systemDataPage->powerUnitText();
}

void EstimationWindow::setSetupWindowOpener(SetupWindowOpener opener)
{
    m_customerPage->setSetupWindowOpener(std::move(opener));
}

CalculationOverview &EstimationWindow::calculationOverview()
{
    // The overview is made at first use and then kept. It reads m_figures.results and the duty
    // strings by reference, and asks for the power unit at each use.
    if (!m_overview) {
        m_overview = std::make_unique<CalculationOverview>(
            m_context, m_figures.results, m_systemDataPage->dutyStrings(), [this] { return powerUnitText(); }, this);
        connect(m_overview.get(), &CalculationOverview::helpRequested, this, &EstimationWindow::helpRequested);
    }
    return *m_overview;
}

// --- window events ----------------------------------------------------------------------------

void EstimationWindow::showEvent(QShowEvent *event)
{
    // The order matters. The pages are refreshed and the first page is shown through showPage, so
    // the gate is skipped. The edits are loaded before the duty check, and the graphs are prepared
    // last, so they are built from the estimate just run.
    QDialog::showEvent(event);
    m_systemDataPage->showSetupUnits();
    m_graphsPage->hideChartHints();
    m_customerPage->refreshCustomerNote();

    showPage(Page::Customer);
    // The first field of the page has the focus, not the one used last before the window closed.
    m_customerPage->focusFirstField();
    m_reportPage->selectFirstExportFormat();
    raise();
    activateWindow();

    m_systemDataPage->showParametersInEdits();
    m_systemDataPage->refreshDutyDisplay();
    if (m_systemDataPage->checkDutyCycle()) {
        // The title is changed only for a valid duty cycle; otherwise the previous title stays.
        setWindowTitle(ProductTitle
                       + (applicationKind() == ApplicationKind::Pump
                              ? TFANFORM::tr(", Active Project: Pump Application", "IDS_237")
                              : TFANFORM::tr(", Active Project: Fan Application", "IDS_236")));
        runEstimate();
        showResults();
    }
    m_graphsPage->prepareOnShow();
}

void EstimationWindow::hideEvent(QHideEvent *event)
{
    // An edit still being typed in when the window closes holds a value that was never checked:
    // correct it before it goes into the table (and from there into the project file).
    m_systemDataPage->leaveFocusedEdit(true);
    // The table then holds the checked value of every edit.
    m_systemDataPage->storeEditsInParameters();
    QDialog::hideEvent(event);
}

void EstimationWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Only a change of activation while the window is visible counts.
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    // Regaining activation binds the edits to the parameters again; losing it stores the edits, so
    // the parameters hold what was typed before the focus moved elsewhere.
    if (isActiveWindow())
        m_parameterControls.bindControls({this});
    else
        m_systemDataPage->storeEditsInParameters();
}

void EstimationWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape presses the page's Go Back (which closes the window on the first page); Enter presses
    // its Continue, the default button of the page.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The buttons are indexed by the current tab. The return keeps QDialog from rejecting the
        // window itself on Escape.
        if (QPushButton *cancel = m_cancelButtons[m_pages->currentIndex()])
            cancel->click();
        return;
    }
    // Enter reaches QDialog here, which presses the default button updateDefaultButton set.
    QDialog::keyPressEvent(event);
}

// --- the way between the pages ------------------------------------------------------------------

void EstimationWindow::goToNextPage()
{
    // The focused edit is left first, so its value is checked and counted in the duty check. With
    // a bad duty cycle the page stays.
    const int page = m_pages->currentIndex();
    m_systemDataPage->leaveFocusedEdit();
    if (!m_systemDataPage->checkDutyCycle())
        return;
    recalculateAndRefresh();
    // The report is the last page, so Continue there only recalculates. From Graphs (index 3), for
    // example, it moves to 4.
    if (page < indexOf(Page::Report))
        showPage(page + 1);
}

void EstimationWindow::goToPreviousPage()
{
    const int page = m_pages->currentIndex();
    m_systemDataPage->leaveFocusedEdit();
    if (!m_systemDataPage->checkDutyCycle())
        return;
    recalculateAndRefresh();
    // On the first page Go Back is wired to reject instead, so this only moves from later pages.
    if (page > indexOf(Page::Customer))
        showPage(page - 1);
}

void EstimationWindow::onPageChanged()
{
    // Only the user's own page changes pass the duty cycle gate: the window's own have been
    // checked before (Continue, Go Back) or come before the edits are loaded (showing the window).
    if (!m_created || m_changingPage)
        return;
    // A duty cycle that does not total 100 sends the user back to it before the message comes
    // up, so the page asked for is never drawn with figures that are not true.
    if (m_systemDataPage->refreshDutyStrings() != 100) {
        showPage(Page::SystemData);
        m_systemDataPage->checkDutyCycle();
        return;
    }
    recalculateAndRefresh();
}

void EstimationWindow::saveEstimation()
{
    // The edits are stored first, so the saved estimate includes what is being typed.
    m_systemDataPage->storeEditsInParameters();
    emit saveRequested();
}

void EstimationWindow::showMethodDetails(Method method)
{
    // No speed control has no detailed estimation, only this message.
    if (method == Method::NoSpeedControl) {
        m_context.services.messages.information(
            TFANFORM::tr("No Speed Control: Energy Cost when the motor is running across the line.", "IDS_248"));
        return;
    }
    if (!m_systemDataPage->checkDutyCycle())
        return;
    // A fresh estimate, so the overview shows figures for the current inputs.
    runEstimate();
    ApplicationKind type = applicationKind();
    // Damper and inlet vane are shown as fan methods and valve as a pump method; every other
    // method keeps the project's kind.
    if (method == Method::Damper || method == Method::InletVane)
        type = ApplicationKind::Fan;
    else if (method == Method::Valve)
        type = ApplicationKind::Pump;
    calculationOverview().showModal(type, overviewMethodNumber(method));
}

// --- helpers -------------------------------------------------------------------------------

void EstimationWindow::runEstimate()
{
    // Fills m_figures in place: the results, summary, inputs and system curve warnings the other
    // methods read.
    estimateProject(m_systemDataPage->inputTexts(), m_systemDataPage->dutyStrings(), m_context.setup, applicationKind(),
                    m_figures);
}

void EstimationWindow::showResults()
{
    m_estimationPage->showResults(m_figures.summary, m_context.setup.currencySymbol);
    m_estimationPage->showSystemCurveWarnings(m_figures.systemCurveWarnings);
    // The panel offers the comparisons the results allow, with the custom methods only when setup
    // selects them.
    m_estimationPage->sensitivityPanel()->showSensitivity(
        sensitivity(), comparisonChoices(m_figures.results, applicationKind(), m_context.setup.customSelected),
        m_context.setup);
}

SensitivityResult EstimationWindow::sensitivity() const
{
    // Computed anew at each call; nothing is cached.
    return projectSensitivity(m_figures.results, applicationKind(), m_context.setup, m_sensitivitySpans,
                              m_chosenComparison);
}

void EstimationWindow::showPage(Page page)
{
    showPage(indexOf(page));
}

void EstimationWindow::showPage(int page)
{
    // The previous flag is restored rather than cleared, so a nested call keeps an outer one.
    // currentChanged, sent inside setCurrentIndex, sees the flag set and skips the gate.
    const bool wasChanging = m_changingPage;
    m_changingPage = true;
    m_pages->setCurrentIndex(page);
    m_changingPage = wasChanging;
    // Called here too, because setCurrentIndex sends no currentChanged when the index is already
    // current.
    updateDefaultButton();
}

void EstimationWindow::updateDefaultButton()
{
    // In a QDialog only one push button is the default, so setting the current Continue clears the
    // others. A page without Continue, like the report, clears them all.
    if (QPushButton *next = m_continueButtons[m_pages->currentIndex()])
        next->setDefault(true);
    else
        for (QPushButton *button : m_continueButtons)
            if (button)
                button->setDefault(false);
}

ReportData EstimationWindow::reportContent() const
{
    // The rows are the ones the estimation page shows, so the report matches the screen.
    ReportData data
        = makeReportData(m_figures.summary.kind, customerTexts(), m_figures.inputs, m_estimationPage->rows(),
                         m_context.setupForm.companyInfo, m_context.setupForm.preparedBy);
    // Only while the estimate's duty cycle is the one the log gave.
    data.measuredDutyNote
        = measuredSourceReportLine(checkedMeasuredSource(measuredSource(), m_figures.inputs.dutyPercent));
    // Against the comparison the results page shows.
    if (m_context.setup.sensitivityReport)
        data.sensitivity = sensitivity();
    return data;
}

} // namespace wattmark
