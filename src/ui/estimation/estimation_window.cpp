#include "estimation/estimation_window.h"

#include "estimation/calculation_overview.h"
#include "estimation/chart_widget.h"
#include "estimation/duty_chart_widget.h"
#include "estimation/energy_estimation_page.h"
#include "estimation/energy_graphs_page.h"
#include "estimation/page_widgets.h"
#include "estimation/report_outputs.h"
#include "estimation/report_page.h"
#include "numbers/number_format.h"
#include "reports/report_fill.h"
#include "shell/limited_boxes.h"
#include "shell/numeric_key_filter.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wattmark {

namespace {

struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

constexpr int NumberEditCount = 19;
constexpr int FirstDutyParameter = 10; // A110, 100 % flow
constexpr int DutyEditCount = FlowPointCount;
constexpr int DriveEfficiencyParameter = 7; // A107: kept with the project, not shown, not read

// Parameters 1 to 19 of a new project: hours per day, days per week, weeks per year, price, motor
// power, motor efficiency, drive efficiency, incentive, drive cost, then the duty percentages.
constexpr std::array<float, NumberEditCount> NewProjectValues {24, 7, 52, 10, 150, 95, 97, 0, 12000, 1,
                                                               2,  9, 17, 24, 17,  13, 11, 6, 0};

// The order in which a new project empties the customer edits (each that had text reports a change).
constexpr std::array<const char *, CustomerFieldCount> CustomerResetOrder {
    "Companyfor", "PREPFOR", "Titlefor", "AddressFor", "ZipFor",
    "CountryFor", "Telfor",  "Faxfor",   "EmailFor",   "PROJECTNAME"};

QString numberEditName(int parameter)
{
    return QStringLiteral("A1%1").arg(parameter, 2, 10, QChar(u'0'));
}

bool isDutyParameter(int parameter)
{
    return parameter >= FirstDutyParameter && parameter < FirstDutyParameter + DutyEditCount;
}

// Calls a function when the focus moves from the watched edit to another control; the window losing
// the focus to another window or a popup is not leaving the edit.
class LeaveFilter final : public QObject
{
public:
    LeaveFilter(QLineEdit *edit, std::function<void()> onLeave)
        : QObject(edit)
        , m_onLeave(std::move(onLeave))
    { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_onLeave();
        }
        return false;
    }

private:
    std::function<void()> m_onLeave;
};

// A label that reacts to a click with the left mouse button, drawn like a link.
class ClickLabel final : public QLabel
{
public:
    ClickLabel(const QString &text, QWidget *parent, std::function<void()> onClick)
        : QLabel(text, parent)
        , m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
        setPalette(colours);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

EstimationWindow::EstimationWindow(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_parameterControls(context)
{
    setObjectName(QStringLiteral("TFANFORM"));
    setWindowTitle(TFANFORM::tr("Fan & Pump Analysis using a Variable Frequency Drive"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Each page is made with its own controls first and its button bar after them, so that Tab
    // goes through the page's controls before its buttons.
    auto *customerSheet = new QWidget(PageControl1);
    addPage(customerSheet, QStringLiteral("cxTabSheet1"), TFANFORM::tr("Customer Information"));
    buildCustomerPage(customerSheet);
    auto *systemDataSheet = new QWidget(PageControl1);
    addPage(systemDataSheet, QStringLiteral("cxTabSheet2"), TFANFORM::tr("System Data"));
    buildSystemDataPage(systemDataSheet);

    m_estimationPage = new EnergyEstimationPage(PageControl1);
    addPage(m_estimationPage, QStringLiteral("cxTabSheet3"), TFANFORM::tr("Energy Estimation"));
    m_estimationPage->addButtonBar(
        pageButtons(m_estimationPage, EstimationPage, {"BitBtn6", "BitBtn7", "BitBtn8", "STEP4"}));
    connect(m_estimationPage, &EnergyEstimationPage::methodChosen, this, &EstimationWindow::methodAction);

    auto *graphsSheet = new QWidget(PageControl1);
    addPage(graphsSheet, QStringLiteral("cxTabSheet4"), TFANFORM::tr("Energy Graphs"));
    buildGraphsPage(graphsSheet);

    // The report page's bar ends with "Save Estimation" and "&Close".
    m_reportPage = new wattmark::ReportPage(PageControl1);
    addPage(m_reportPage, QStringLiteral("cxTabSheet5"), TFANFORM::tr("Report"));
    auto *save = makeButton(QStringLiteral("BitBtn14"), TFANFORM::tr("Save Estimation"),
                            TFANFORM::tr("Save Energy Estimation"), m_reportPage);
    auto *close = makeButton(QStringLiteral("BitBtn15"), TFANFORM::tr("&Close"),
                             TFANFORM::tr("Close Energy Estimation"), m_reportPage);
    connect(save, &QPushButton::clicked, this, &EstimationWindow::BitBtn14Click);
    connect(close, &QPushButton::clicked, this, &EstimationWindow::reject);
    QHBoxLayout *reportButtons = pageButtons(m_reportPage, ReportPage, {"BitBtn3", "BitBtn10", nullptr, "STEP6"});
    reportButtons->addWidget(save);
    reportButtons->addWidget(close);
    m_reportPage->addButtonBar(reportButtons);

    m_reportOutputs = std::make_unique<ReportOutputs>(
        m_context, *m_graphsPage, m_results, [this] { return reportContent(); }, this);
    ReportOutputs *outputs = m_reportOutputs.get();
    connect(m_reportPage, &wattmark::ReportPage::previewRequested, outputs, &ReportOutputs::previewReport);
    connect(m_reportPage, &wattmark::ReportPage::printRequested, outputs, &ReportOutputs::printReport);
    connect(m_reportPage, &wattmark::ReportPage::exportRequested, outputs, &ReportOutputs::exportReport);
    connect(m_reportPage, &wattmark::ReportPage::mailRequested, outputs,
            [this, outputs] { outputs->mailReport(customerTexts()[8]); });
    connect(outputs, &ReportOutputs::mailReportRequested, this, &EstimationWindow::mailReportRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        updateDefaultButton();
        PageControl1Change();
    });

    // FormCreate: the first page, the edits bound to their parameters, then the created flag; the
    // charts in 3-D, the vertical bars chosen.
    showPage(CustomerPage);
    m_parameterControls.BindParameterControls({this});
    m_created = true;
    m_graphsPage->prepareOnCreate();
}

EstimationWindow::~EstimationWindow() = default;

void EstimationWindow::addPage(QWidget *page, const QString &name, const QString &caption)
{
    page->setObjectName(name);
    PageControl1->addTab(page, caption);
}

QHBoxLayout *EstimationWindow::pageButtons(QWidget *page, Page index, const PageButtonNames &names)
{
    // "&Go Back" leaves the window from the first page and goes one page back from the others.
    const bool first = index == CustomerPage;
    auto *goBack
        = makeButton(QLatin1String(names.goBack), TFANFORM::tr("&Go Back"),
                     first ? TFANFORM::tr("GO back to the main menu") : TFANFORM::tr("Go back one step"), page);
    auto *help = makeButton(QLatin1String(names.help), TFANFORM::tr("&Help"), TFANFORM::tr("Get Help!"), page);
    if (first)
        connect(goBack, &QPushButton::clicked, this, &EstimationWindow::reject);
    else
        connect(goBack, &QPushButton::clicked, this, &EstimationWindow::GOBACKCLICK);
    const QString topic = QLatin1String(names.helpTopic);
    connect(help, &QPushButton::clicked, this, [this, topic] { emit helpRequested(topic); });
    m_cancelButtons[index] = goBack;

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(goBack);
    buttons->addWidget(help);
    if (names.next) {
        auto *next = makeButton(QLatin1String(names.next), TFANFORM::tr("&Continue"),
                                TFANFORM::tr("Continue to next step!"), page);
        connect(next, &QPushButton::clicked, this, &EstimationWindow::CONTINUECLICK);
        m_continueButtons[index] = next;
        buttons->addWidget(next);
    }
    return buttons;
}

QLineEdit *EstimationWindow::makeNumberEdit(int parameter, QWidget *parent)
{
    auto *edit = new LimitedLineEdit(parent);
    edit->setObjectName(numberEditName(parameter));
    edit->setAlignment(Qt::AlignRight);
    edit->setTypingLimit(parameter == 5 ? 8 : 6);
    const QFontMetrics metrics(edit->font());
    const QString widest = isDutyParameter(parameter) ? QStringLiteral("00000") : QStringLiteral("0,000,000");
    edit->setFixedWidth(metrics.horizontalAdvance(widest) + 16);
    installNumericKeyFilter(edit);
    if (isDutyParameter(parameter)) {
        edit->setToolTip(TFANFORM::tr("Enter duty cycle percentage, total 100%"));
        edit->installEventFilter(new LeaveFilter(edit, [this, edit] { A110Exit(edit); }));
    } else {
        m_parameterControls.installRangeCheck(edit);
    }
    m_numberEdits[parameter - 1] = edit;
    return edit;
}

void EstimationWindow::buildCustomerPage(QWidget *page)
{
    struct Field
    {
        const char *name;
        QString caption;
        int maxLength;
    };
    const std::array<Field, CustomerFieldCount> fields {
        Field {"PROJECTNAME", TFANFORM::tr("Project Name:"), 45},
        Field {"Companyfor", TFANFORM::tr("Company :"), 45},
        Field {"PREPFOR", TFANFORM::tr("Name :"), 45},
        Field {"Titlefor", TFANFORM::tr("Title :"), 5},
        Field {"AddressFor", TFANFORM::tr("Address :"), 45},
        Field {"ZipFor", TFANFORM::tr("City / State / Zip :"), 45},
        Field {"CountryFor", TFANFORM::tr("Country:"), 25},
        Field {"Telfor", TFANFORM::tr("Telephone number :"), 25},
        Field {"Faxfor", TFANFORM::tr("Fax number :"), 25},
        Field {"EmailFor", TFANFORM::tr("E-Mail Address :"), 45},
    };

    auto *form = new QGridLayout;
    form->setColumnStretch(2, 1);
    const QFontMetrics metrics(font());
    for (int row = 0; row < CustomerFieldCount; ++row) {
        const Field &field = fields[row];
        auto *edit = new LimitedLineEdit(page);
        edit->setObjectName(QLatin1String(field.name));
        edit->setTypingLimit(field.maxLength);
        const int characters = std::max(field.maxLength, 6);
        edit->setMinimumWidth(std::min(metrics.averageCharWidth() * characters + 16, 360));
        if (field.maxLength <= 5)
            edit->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("MMMMM")) + 16);
        auto *caption = new QLabel(field.caption, page);
        caption->setBuddy(edit);
        form->addWidget(caption, row, 0);
        form->addWidget(edit, row, 1, Qt::AlignLeft);
        const int index
            = static_cast<int>(std::find_if(CustomerFieldNames.begin(), CustomerFieldNames.end(),
                                            [&field](const char *name) { return qstrcmp(name, field.name) == 0; })
                               - CustomerFieldNames.begin());
        m_customerEdits[index] = edit;
        connect(edit, &QLineEdit::textChanged, this, &EstimationWindow::TEXTChange);
    }

    // The note shown while the report leaves the customer information out.
    NOTE1 = boldLabel(QStringLiteral("NOTE1"), TFANFORM::tr("NOTE:"), page);
    NOTE2 = new QLabel(
        TFANFORM::tr(
            "Customer information is currently disabled and will not show on the final report, to enable click "),
        page);
    NOTE2->setObjectName(QStringLiteral("NOTE2"));
    NOTE3 = new ClickLabel(TFANFORM::tr("here."), page, [this] { openSetup(SetupWindow::Preferences); });
    NOTE3->setObjectName(QStringLiteral("NOTE3"));
    NOTE3->setToolTip(TFANFORM::tr("Click here to change customer information setting."));
    auto *note = new QHBoxLayout;
    note->setSpacing(4);
    note->addWidget(NOTE1);
    note->addWidget(NOTE2);
    note->addWidget(NOTE3);
    note->addStretch(1);

    auto *reset = makeButton(QStringLiteral("BitBtn20"), TFANFORM::tr("&Reset"),
                             TFANFORM::tr("Clear customer information"), page);
    auto *reportLayout = makeButton(QStringLiteral("BitBtn18"), TFANFORM::tr("Report &Layout"),
                                    TFANFORM::tr("View/Edit Report layout"), page);
    connect(reset, &QPushButton::clicked, this, &EstimationWindow::BitBtn20Click);
    connect(reportLayout, &QPushButton::clicked, this, [this] { openSetup(SetupWindow::ReportLayout); });
    QHBoxLayout *buttons = pageButtons(page, CustomerPage, {"BitBtn1", "BitBtn4", "BitBtn5", "STEP1"});
    buttons->insertWidget(0, reset);
    buttons->insertWidget(1, reportLayout);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addSpacing(12);
    layout->addLayout(note);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void EstimationWindow::buildSystemDataPage(QWidget *page)
{
    // Every group has the same columns, so that the edits line up: caption, currency sign, edit, unit.
    const QFontMetrics metrics(font());
    int unitWidth = 0;
    for (const QString &unit : {TFANFORM::tr("Hours"), TFANFORM::tr("Days"), TFANFORM::tr("Weeks"),
                                QStringLiteral("kr/100"), QStringLiteral("€/HP")})
        unitWidth = std::max(unitWidth, metrics.horizontalAdvance(unit) + 8);
    auto makeGroup = [&](const QString &name, const QString &caption) {
        auto *group = new QGroupBox(caption, page);
        group->setObjectName(name);
        auto *grid = new QGridLayout(group);
        grid->setColumnStretch(0, 1);
        grid->setColumnMinimumWidth(3, unitWidth);
        return std::pair {group, grid};
    };
    auto addRow = [&](QGridLayout *grid, int row, int parameter, const QString &caption, QLabel *unit,
                      QLabel *prefix = nullptr) {
        QWidget *parent = grid->parentWidget();
        QLineEdit *edit = makeNumberEdit(parameter, parent);
        auto *label = new QLabel(caption, parent);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        if (prefix)
            grid->addWidget(prefix, row, 1, Qt::AlignRight);
        grid->addWidget(edit, row, 2);
        grid->addWidget(unit, row, 3);
        return std::pair {label, edit};
    };
    auto unitLabel = [](const QString &text, QWidget *parent, const QString &name = QString()) {
        auto *label = new QLabel(text, parent);
        if (!name.isEmpty())
            label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        return label;
    };

    auto [operation, operationGrid] = makeGroup(QStringLiteral("OperationGroup"), TFANFORM::tr("Operation:"));
    addRow(operationGrid, 0, 1, TFANFORM::tr("Hours per Day of operation :"),
           unitLabel(TFANFORM::tr("Hours"), operation));
    addRow(operationGrid, 1, 2, TFANFORM::tr("Days per Week of Operation :"),
           unitLabel(TFANFORM::tr("Days"), operation));
    addRow(operationGrid, 2, 3, TFANFORM::tr("Weeks per Year of Operation :"),
           unitLabel(TFANFORM::tr("Weeks"), operation));
    Currency_label2 = unitLabel(QString(), operation, QStringLiteral("Currency_label2"));
    addRow(operationGrid, 3, 4, TFANFORM::tr("Cost per kWh :"), Currency_label2);

    auto [motor, motorGrid] = makeGroup(QStringLiteral("MotorGroup"), TFANFORM::tr("AC Motor Data:"));
    Power_Label = unitLabel(QString(), motor, QStringLiteral("Power_Label"));
    addRow(motorGrid, 0, 5, TFANFORM::tr("Motor Power:"), Power_Label);
    addRow(motorGrid, 1, 6, TFANFORM::tr("Motor Efficiency :"), unitLabel(QStringLiteral("%"), motor));
    // The drive efficiency stays a parameter of the project; the estimate uses the drive curve's
    // value at full flow, shown in the hidden DRIVEEFF.
    QLabel *driveUnit = unitLabel(QStringLiteral("%"), motor);
    auto [driveCaption, driveEdit]
        = addRow(motorGrid, 2, DriveEfficiencyParameter, TFANFORM::tr("Drive Efficiency :"), driveUnit);
    for (QWidget *hidden :
         {static_cast<QWidget *>(driveCaption), static_cast<QWidget *>(driveEdit), static_cast<QWidget *>(driveUnit)})
        hidden->setVisible(false);
    DRIVEEFF = unitLabel(QString(), motor, QStringLiteral("DRIVEEFF"));
    DRIVEEFF->setVisible(false);

    auto [incentive, incentiveGrid] = makeGroup(QStringLiteral("IncentiveGroup"), TFANFORM::tr("Incentive"));
    CompanyIncentiveLabel = unitLabel(QString(), incentive, QStringLiteral("CompanyIncentiveLabel"));
    addRow(incentiveGrid, 0, 8, TFANFORM::tr("Company Incentive :"), CompanyIncentiveLabel);

    auto [drive, driveGrid] = makeGroup(QStringLiteral("DriveGroup"), TFANFORM::tr("VFD / Inverter Data"));
    Currency_label = unitLabel(QString(), drive, QStringLiteral("Currency_label"));
    addRow(driveGrid, 0, 9, TFANFORM::tr("Variable Frequency Drive Cost :"), unitLabel(QString(), drive),
           Currency_label);

    auto *inputs = new QVBoxLayout;
    for (QGroupBox *group : {operation, motor, incentive, drive})
        inputs->addWidget(group);
    inputs->addStretch(1);

    // The duty cycle: ten percentages, 100 % flow at the top, and their total below.
    auto *duty = new QGroupBox(TFANFORM::tr("Duty Cycle Percentages:"), page);
    duty->setObjectName(QStringLiteral("DutyGroup"));
    auto *dutyGrid = new QGridLayout(duty);
    dutyGrid->setVerticalSpacing(2);
    for (int point = 0; point < DutyEditCount; ++point) {
        QLineEdit *edit = makeNumberEdit(FirstDutyParameter + point, duty);
        dutyGrid->addWidget(new QLabel(QString::number(flowPercent(point)) + u'%', duty), point, 0, Qt::AlignRight);
        dutyGrid->addWidget(edit, point, 1);
        dutyGrid->addWidget(new QLabel(QStringLiteral("%"), duty), point, 2);
    }
    dutyGrid->addWidget(new QLabel(TFANFORM::tr("_____ +"), duty), DutyEditCount, 1, Qt::AlignRight);
    Label50 = plainLabel(QStringLiteral("Label50"), duty, Qt::AlignRight);
    Label50->setMinimumWidth(
        metrics.horizontalAdvance(QStringLiteral("9999") + TFANFORM::tr("% (must equal 100%)", "IDS_246")) + 8);
    dutyGrid->addWidget(Label50, DutyEditCount + 1, 0, 1, 3, Qt::AlignRight);
    auto *dutyReset = makeButton(QStringLiteral("BitBtn19"), TFANFORM::tr("&Reset"),
                                 TFANFORM::tr("Reset Duty Cycle to Default Values"), duty);
    connect(dutyReset, &QPushButton::clicked, this, &EstimationWindow::BitBtn19Click);
    dutyGrid->addWidget(dutyReset, DutyEditCount + 2, 0, 1, 3, Qt::AlignRight);
    dutyGrid->setRowStretch(DutyEditCount + 3, 1);

    DutyChart = new DutyChartWidget(page);

    auto *content = new QHBoxLayout;
    content->addLayout(inputs, 3);
    content->addWidget(duty, 0);
    content->addWidget(DutyChart, 2);

    QHBoxLayout *buttons = pageButtons(page, SystemDataPage, {"ESCCANCEL", "Help", "BitBtn2", "STEP2"});

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);
}

void EstimationWindow::buildGraphsPage(QWidget *page)
{
    m_graphsPage = new EnergyGraphsPage(m_context, m_results, page);
    QHBoxLayout *buttons = pageButtons(page, GraphsPage, {"BitBtn11", "BitBtn12", "BitBtn13", "STEP5"});

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_graphsPage, 1);
    layout->addLayout(buttons);
}

// --- public operations -------------------------------------------------------------------------

void EstimationWindow::set_default_values()
{
    ParameterTable &table = m_context.parameters.working;
    for (int parameter = 1; parameter <= NumberEditCount; ++parameter)
        table.setValue(parameter, NewProjectValues[parameter - 1]);
    emptyCustomerEdits();
}

void EstimationWindow::showModal()
{
    exec();
}

void EstimationWindow::set_fields(int mode)
{
    for (QLineEdit *edit : m_numberEdits)
        if (!m_parameterControls.INITIALIZE_EDIT(edit, mode))
            return;
}

void EstimationWindow::recalculateAndRefresh()
{
    if (dutyCycleCheck()) {
        runEstimate();
        showResults();
        m_graphsPage->buildSelectedGraph();
    }
    // The duty chart shows the percentages of the application type as the last estimate left them.
    DutyChart->refill(m_results.dutyOf(applicationKind()).dutyPercent);
}

QString EstimationWindow::projectName() const
{
    return m_customerEdits[CustomerFieldCount - 1]->text();
}

CustomerTexts EstimationWindow::customerTexts() const
{
    CustomerTexts texts;
    for (int field = 0; field < CustomerFieldCount; ++field)
        texts[field] = m_customerEdits[field]->text();
    return texts;
}

void EstimationWindow::setCustomerTexts(const CustomerTexts &texts)
{
    for (int field = 0; field < CustomerFieldCount; ++field)
        m_customerEdits[field]->setText(texts[field]);
}

ApplicationKind EstimationWindow::applicationKind() const
{
    return m_context.state.ApplicationType == static_cast<int>(ApplicationKind::Pump) ? ApplicationKind::Pump
                                                                                      : ApplicationKind::Fan;
}

QString EstimationWindow::powerUnitText() const
{
    return Power_Label->text();
}

void EstimationWindow::setSetupWindowOpener(std::function<void(SetupWindow::Page)> opener)
{
    m_openSetup = std::move(opener);
}

CalculationOverview &EstimationWindow::calculationOverview()
{
    if (!m_overview) {
        m_overview = std::make_unique<CalculationOverview>(
            m_context, m_results, m_dutyStrings, [this] { return powerUnitText(); }, this);
        connect(m_overview.get(), &CalculationOverview::helpRequested, this, &EstimationWindow::helpRequested);
    }
    return *m_overview;
}

ReportData EstimationWindow::reportContent() const
{
    ReportData data;
    data.kind = m_summary.kind;
    data.customer = reportCustomer(customerTexts());
    data.projectName = projectName();
    data.inputs = m_inputs;
    data.resultsPage = m_estimationPage->rows();
    data.companyInfo = m_context.setupForm.companyInfo;
    data.preparedBy = m_context.setupForm.preparedBy;
    return data;
}

// --- window events ----------------------------------------------------------------------------

void EstimationWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const ProgramSetup &setup = m_context.setup;
    DutyChart->setTitles();

    // Units and currency of the setup in effect.
    Power_Label->setText(setup.powerInKw ? TFANFORM::tr("kW", "IDS_234") : TFANFORM::tr("HP", "IDS_235"));
    Currency_label->setText(setup.currencySymbol);
    Currency_label2->setText(setup.currencySubUnit);
    CompanyIncentiveLabel->setText(setup.currencySymbol + u'/' + Power_Label->text());
    m_graphsPage->hideChartHints();
    refreshCustomerNote();

    showPage(CustomerPage);
    // The first field of the page has the focus, not the one used last before the window closed.
    m_customerEdits[CustomerFieldCount - 1]->setFocus(Qt::OtherFocusReason);
    m_reportPage->selectFirstExportFormat();
    raise();
    activateWindow();

    set_fields(ShowValue);
    DRIVEEFF->setText(FormatNumber(2, setup.curve(Curve::Vfd, 0) * 100));
    dutyDisplayRefresh();
    if (dutyCycleCheck()) {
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
    leaveFocusedEdit(true);
    set_fields(StoreValue);
    QDialog::hideEvent(event);
}

void EstimationWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    if (isActiveWindow())
        m_parameterControls.BindParameterControls({this});
    else
        set_fields(StoreValue);
}

void EstimationWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape presses the page's Go Back (which closes the window on the first page); Enter presses
    // its Continue, the default button of the page.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (QPushButton *cancel = m_cancelButtons[PageControl1->currentIndex()])
            cancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- handlers -------------------------------------------------------------------------------

void EstimationWindow::CONTINUECLICK()
{
    const int page = PageControl1->currentIndex();
    leaveFocusedEdit();
    if (!dutyCycleCheck())
        return;
    recalculateAndRefresh();
    if (page < ReportPage)
        showPage(page + 1);
}

void EstimationWindow::GOBACKCLICK()
{
    const int page = PageControl1->currentIndex();
    leaveFocusedEdit();
    if (!dutyCycleCheck())
        return;
    recalculateAndRefresh();
    if (page > CustomerPage)
        showPage(page - 1);
}

void EstimationWindow::PageControl1Change()
{
    // Only the user's own page changes pass the duty cycle gate: the window's own have been
    // checked before (Continue, Go Back) or come before the edits are loaded (showing the window).
    if (!m_created || m_changingPage)
        return;
    // A duty cycle that does not total 100 sends the user back to it before the message comes
    // up, so the page asked for is never drawn with figures that are not true.
    if (refreshDutyStrings() != 100) {
        showPage(SystemDataPage);
        dutyCycleCheck();
        return;
    }
    recalculateAndRefresh();
}

void EstimationWindow::BitBtn20Click()
{
    emptyCustomerEdits();
}

void EstimationWindow::BitBtn19Click()
{
    for (int point = 0; point < DutyEditCount; ++point)
        m_numberEdits[FirstDutyParameter - 1 + point]->setText(
            FormatNumber(0, static_cast<double>(DefaultDutyPercents[point])));
    dutyDisplayRefresh();
}

void EstimationWindow::BitBtn14Click()
{
    set_fields(StoreValue);
    emit saveRequested();
}

void EstimationWindow::openSetup(SetupWindow::Page page)
{
    if (m_openSetup)
        m_openSetup(page);
    refreshCustomerNote();
}

void EstimationWindow::A110Exit(QLineEdit *edit)
{
    m_parameterControls.CheckRange(edit);
    dutyDisplayRefresh();
}

void EstimationWindow::TEXTChange()
{
    m_context.state.ProjectModified = true;
    emit customerTextChanged();
}

void EstimationWindow::methodAction(Method method)
{
    if (method == Method::NoSpeedControl) {
        m_context.services.messages.information(
            TFANFORM::tr("No Speed Control: Energy Cost when the motor is running across the line.", "IDS_248"));
        return;
    }
    if (!dutyCycleCheck())
        return;
    runEstimate();
    ApplicationKind type = applicationKind();
    if (method == Method::Damper || method == Method::InletVane)
        type = ApplicationKind::Fan;
    else if (method == Method::Valve)
        type = ApplicationKind::Pump;
    calculationOverview().showModal(type, overviewMethodNumber(method));
}

// --- helpers -------------------------------------------------------------------------------

void EstimationWindow::leaveFocusedEdit(bool onlyToCorrect)
{
    auto *edit = qobject_cast<QLineEdit *>(focusWidget());
    const auto found = std::find(m_numberEdits.begin(), m_numberEdits.end(), edit);
    if (!edit || found == m_numberEdits.end())
        return;
    if (onlyToCorrect) {
        const ParameterRecord *record = m_context.parameters.working.find(controlTag(edit));
        const auto checked = record ? rangeCheck(*record, edit->text()) : std::nullopt;
        if (!checked || checked->text == edit->text())
            return;
    }
    const int parameter = static_cast<int>(found - m_numberEdits.begin()) + 1;
    if (isDutyParameter(parameter))
        A110Exit(edit);
    else
        m_parameterControls.CheckRange(edit);
}

std::int64_t EstimationWindow::refreshDutyStrings()
{
    std::array<QString, FlowPointCount> texts;
    for (int point = 0; point < DutyEditCount; ++point)
        texts[point] = m_numberEdits[FirstDutyParameter - 1 + point]->text();
    m_dutyStrings = dutyStringsFromTexts(texts);
    return dutyTotal(m_dutyStrings);
}

void EstimationWindow::dutyDisplayRefresh()
{
    const std::int64_t total = refreshDutyStrings();
    const bool valid = total == 100;
    DutyChart->setSeriesColour(valid);
    if (valid) {
        setTextColour(Label50, Qt::black);
        Label50->setText(QStringLiteral("100%"));
        recalculateAndRefresh();
    } else {
        setTextColour(Label50, Qt::red);
        Label50->setText(QString::number(total) + TFANFORM::tr("% (must equal 100%)", "IDS_246"));
    }
}

bool EstimationWindow::dutyCycleCheck()
{
    const std::int64_t total = refreshDutyStrings();
    if (total == 100)
        return true;
    m_context.services.messages.error(TFANFORM::tr("Total Duty Cycle Percentages should equal 100%", "IDS_240") + u'\n'
                                      + TFANFORM::tr("Percentages entered currently equal: ", "IDS_241")
                                      + QString::number(total) + u'%');
    return false;
}

InputTexts EstimationWindow::inputTexts() const
{
    const auto text = [this](int parameter) {
        return m_numberEdits[parameter - 1]->text();
    };
    return InputTexts {text(1), text(2), text(3), text(4), text(5), text(6), text(8), text(9)};
}

void EstimationWindow::runEstimate()
{
    const ApplicationKind kind = applicationKind();
    m_inputs = readInputs(inputTexts(), m_dutyStrings, m_context.setup);
    computeEstimate(m_inputs, m_context.setup.curves, kind, m_results);
    m_summary = summarizeEstimate(m_results, m_inputs, kind, m_context.setup);
}

void EstimationWindow::showResults()
{
    m_estimationPage->showResults(m_summary, m_context.setup.currencySymbol);
}

void EstimationWindow::refreshCustomerNote()
{
    const bool hidden = m_context.setup.option(ShowCustomerInformation);
    for (QLabel *note : {NOTE1, NOTE2, NOTE3})
        note->setVisible(!hidden);
}

void EstimationWindow::showPage(int page)
{
    const bool wasChanging = m_changingPage;
    m_changingPage = true;
    PageControl1->setCurrentIndex(page);
    m_changingPage = wasChanging;
    updateDefaultButton();
}

void EstimationWindow::updateDefaultButton()
{
    if (QPushButton *next = m_continueButtons[PageControl1->currentIndex()])
        next->setDefault(true);
    else
        for (QPushButton *button : m_continueButtons)
            if (button)
                button->setDefault(false);
}

void EstimationWindow::emptyCustomerEdits()
{
    for (const char *name : CustomerResetOrder) {
        const auto found = std::find_if(CustomerFieldNames.begin(), CustomerFieldNames.end(),
                                        [name](const char *field) { return qstrcmp(field, name) == 0; });
        m_customerEdits[found - CustomerFieldNames.begin()]->clear();
    }
}

} // namespace wattmark
