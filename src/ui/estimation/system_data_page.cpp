/*
 * Builds the System Data page: number edits grouped for operation, motor, incentive and drive
 * cost, two system-curve edits, and a duty group of ten percentage edits with their total, reset,
 * measured-data import and chart. Parameter edits sit in m_numberEdits at their parameter number
 * minus one and move values to and from the working parameter table through ParameterControls.
 * Leaving a duty edit refreshes the duty string store, the total's text and colour and the chart
 * colour, and a total of exactly 100 emits dutyCycleComplete. A measured log, chosen in a file
 * dialog or dropped on the duty group, fills the duty edits through MeasuredDutyDialog. It stays
 * the measured source until the typed percentages differ from it.
 */
#include "ui/estimation/system_data_page.h"

#include "core/estimation/system_curve.h"
#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_tags.h"
#include "core/pipeline/project_estimate.h"
#include "ui/estimation/duty_chart_widget.h"
#include "ui/estimation/measured_duty_dialog.h"
#include "ui/estimation/page_widgets.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/limited_boxes.h"
#include "ui/widgets/numeric_key_filter.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wattmark {

namespace {

// Gives the page's tr() calls the translation context TFANFORM.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

// One duty edit for each flow point of the duty chart.
constexpr int DutyEditCount = FlowPointCount;

QString numberEditName(int parameter)
{
    // "A1" and the parameter number padded to two digits: parameter 5 gives "A105", parameter 12
    // gives "A112".
    return QStringLiteral("A1%1").arg(parameter, 2, 10, QChar(u'0'));
}

bool isDutyParameter(int parameter)
{
    // An inclusive range, so both tags::FirstDutyPercent and tags::LastDutyPercent count as duty
    // parameters.
    return parameter >= tags::FirstDutyPercent && parameter <= tags::LastDutyPercent;
}

// Whether leaving a box would change its text: a clamp, a new format or a refusal.
bool correctsText(const std::optional<RangeCheckResult> &checked, const QString &text)
{
    // No check result means nothing to correct; otherwise a refusal or a differing corrected text
    // both count.
    return checked && (checked->refused || checked->text != text);
}

// The fewest characters a number box takes, whatever its range allows: the motor power's box and
// every other.
constexpr int MotorPowerTyped = 8;
constexpr int NumberTyped = 6;

} // namespace

SystemDataPage::SystemDataPage(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_parameterControls(context)
{
    // Every group has the same columns, so that the edits line up: caption, currency sign, edit, unit.
    const QFontMetrics metrics(font());
    // The widest of the listed unit texts plus 8 pixels becomes the minimum of column 3 in every
    // group, so the edits of all groups start at the same x.
    int unitWidth = 0;
    for (const QString &unit : {TFANFORM::tr("Hours"), TFANFORM::tr("Days"), TFANFORM::tr("Weeks"),
                                QStringLiteral("kr/100"), QStringLiteral("€/HP")})
        unitWidth = std::max(unitWidth, metrics.horizontalAdvance(unit) + 8);
    auto makeGroup = [&](const QString &name, const QString &caption) {
        auto *group = new QGroupBox(caption, this);
        group->setObjectName(name);
        auto *grid = new QGridLayout(group);
        grid->setColumnStretch(0, 1);
        grid->setColumnMinimumWidth(3, unitWidth);
        return std::pair {group, grid};
    };
    // Puts the caption in column 0, an optional prefix right-aligned in column 1, the edit in
    // column 2 and the unit in column 3. The buddy makes the caption's mnemonic focus the edit.
    // The pair is returned so a caller can hide the row.
    auto addRow = [&](QGridLayout *grid, int row, int parameter, const QString &caption, QLabel *unit,
                      QLabel *prefix = nullptr) {
        // Widgets are parented to the group box that owns the grid, so they belong to that group.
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
        // Plain text, so a currency symbol or unit is never read as rich-text markup.
        label->setTextFormat(Qt::PlainText);
        return label;
    };

    auto [operation, operationGrid] = makeGroup(QStringLiteral("OperationGroup"), TFANFORM::tr("Operation:"));
    // The third argument is the parameter number, which names the edit and fixes its slot in
    // m_numberEdits.
    addRow(operationGrid, 0, 1, TFANFORM::tr("Hours per Day of operation :"),
           unitLabel(TFANFORM::tr("Hours"), operation));
    addRow(operationGrid, 1, 2, TFANFORM::tr("Days per Week of Operation :"),
           unitLabel(TFANFORM::tr("Days"), operation));
    addRow(operationGrid, 2, 3, TFANFORM::tr("Weeks per Year of Operation :"),
           unitLabel(TFANFORM::tr("Weeks"), operation));
    // Left empty here; showSetupUnits fills it from the setup in effect.
    m_currencySubUnitLabel = unitLabel(QString(), operation, QStringLiteral("Currency_label2"));
    addRow(operationGrid, 3, 4, TFANFORM::tr("Cost per kWh :"), m_currencySubUnitLabel);

    auto [motor, motorGrid] = makeGroup(QStringLiteral("MotorGroup"), TFANFORM::tr("AC Motor Data:"));
    m_powerUnitLabel = unitLabel(QString(), motor, QStringLiteral("Power_Label"));
    addRow(motorGrid, 0, 5, TFANFORM::tr("Motor Power:"), m_powerUnitLabel);
    addRow(motorGrid, 1, 6, TFANFORM::tr("Motor Efficiency :"), unitLabel(QStringLiteral("%"), motor));
    // The drive efficiency stays a parameter of the project; the estimate uses the drive curve's
    // value at full flow, shown in the hidden DRIVEEFF.
    QLabel *driveUnit = unitLabel(QStringLiteral("%"), motor);
    // The hidden edit is still made through makeNumberEdit, so it keeps its slot in m_numberEdits
    // and its value is loaded and stored like the others.
    auto [driveCaption, driveEdit]
        = addRow(motorGrid, 2, tags::DriveEfficiency, TFANFORM::tr("Drive Efficiency :"), driveUnit);
    for (QWidget *hidden :
         {static_cast<QWidget *>(driveCaption), static_cast<QWidget *>(driveEdit), static_cast<QWidget *>(driveUnit)})
        hidden->setVisible(false);
    m_driveEfficiencyLabel = unitLabel(QString(), motor, QStringLiteral("DRIVEEFF"));
    m_driveEfficiencyLabel->setVisible(false);

    auto [incentive, incentiveGrid] = makeGroup(QStringLiteral("IncentiveGroup"), TFANFORM::tr("Incentive"));
    m_incentiveUnitLabel = unitLabel(QString(), incentive, QStringLiteral("CompanyIncentiveLabel"));
    addRow(incentiveGrid, 0, 8, TFANFORM::tr("Company Incentive :"), m_incentiveUnitLabel);

    auto [drive, driveGrid] = makeGroup(QStringLiteral("DriveGroup"), TFANFORM::tr("VFD / Inverter Data"));
    m_currencySymbolLabel = unitLabel(QString(), drive, QStringLiteral("Currency_label"));
    // The currency symbol goes in the prefix column and an empty unit label keeps column 3 filled
    // for this row.
    addRow(driveGrid, 0, 9, TFANFORM::tr("Variable Frequency Drive Cost :"), unitLabel(QString(), drive),
           m_currencySymbolLabel);

    // The drive on a system with static head, and its minimum speed.
    auto [systemCurve, systemCurveGrid]
        = makeGroup(QStringLiteral("SystemCurveGroup"), TFANFORM::tr("System Curve (Drive):"));
    // These two edits are not parameter edits: they have no slot in m_numberEdits and are checked
    // against their own records.
    const auto addSystemCurveRow = [&](int row, QLineEdit *edit, const QString &caption) {
        auto *label = new QLabel(caption, systemCurve);
        label->setBuddy(edit);
        systemCurveGrid->addWidget(label, row, 0);
        systemCurveGrid->addWidget(edit, row, 2);
        systemCurveGrid->addWidget(unitLabel(QStringLiteral("%"), systemCurve), row, 3);
    };
    m_staticHeadEdit = makeSystemCurveEdit(
        QStringLiteral("STATICHEAD"), staticHeadRecord(),
        TFANFORM::tr("Static part of the total head or pressure at design flow, 0 to 95 % (0 for the cube law)"),
        systemCurve);
    addSystemCurveRow(0, m_staticHeadEdit, TFANFORM::tr("Static Head :"));
    m_minimumSpeedEdit
        = makeSystemCurveEdit(QStringLiteral("MINSPEED"), minimumSpeedRecord(),
                              TFANFORM::tr("Lowest speed the drive may run at, 0 to 100 % of full speed"), systemCurve);
    addSystemCurveRow(1, m_minimumSpeedEdit, TFANFORM::tr("Minimum Speed :"));
    // The warning spans all four columns below the two edits.
    m_systemCurveWarning = systemCurveWarningLabel(QStringLiteral("SYSTEMCURVEINPUTWARNING"), systemCurve);
    systemCurveGrid->addWidget(m_systemCurveWarning, 2, 0, 1, 4);

    auto *inputs = new QVBoxLayout;
    for (QGroupBox *group : {operation, motor, incentive, drive, systemCurve})
        inputs->addWidget(group);
    inputs->addStretch(1);

    // The duty cycle: ten percentages, 100 % flow at the top, and their total below.
    auto *duty = new QGroupBox(TFANFORM::tr("Duty Cycle Percentages:"), this);
    duty->setObjectName(QStringLiteral("DutyGroup"));
    auto *dutyGrid = new QGridLayout(duty);
    dutyGrid->setVerticalSpacing(2);
    // The label of each row is the flow percentage of that point; the edit is bound to the point's
    // duty parameter.
    for (int point = 0; point < DutyEditCount; ++point) {
        QLineEdit *edit = makeNumberEdit(tags::dutyPercent(point), duty);
        dutyGrid->addWidget(new QLabel(QString::number(flowPercent(point)) + u'%', duty), point, 0, Qt::AlignRight);
        dutyGrid->addWidget(edit, point, 1);
        dutyGrid->addWidget(new QLabel(QStringLiteral("%"), duty), point, 2);
    }
    dutyGrid->addWidget(new QLabel(TFANFORM::tr("_____ +"), duty), DutyEditCount, 1, Qt::AlignRight);
    m_dutyTotalLabel = plainLabel(QStringLiteral("Label50"), duty, Qt::AlignRight);
    // Wide enough for a four-digit total with the incomplete-total suffix, so the group keeps its
    // width while the total changes.
    m_dutyTotalLabel->setMinimumWidth(
        metrics.horizontalAdvance(QStringLiteral("9999") + TFANFORM::tr("% (must equal 100%)", "IDS_246")) + 8);
    dutyGrid->addWidget(m_dutyTotalLabel, DutyEditCount + 1, 0, 1, 3, Qt::AlignRight);
    auto *dutyReset = makeButton(QStringLiteral("BitBtn19"), TFANFORM::tr("&Reset"),
                                 TFANFORM::tr("Reset Duty Cycle to Default Values"), duty);
    connect(dutyReset, &QPushButton::clicked, this, &SystemDataPage::resetDutyCycle);
    dutyGrid->addWidget(dutyReset, DutyEditCount + 2, 0, 1, 3, Qt::AlignRight);
    // A measured log made into the duty cycle: the button, or a CSV file dropped on the group.
    auto *measured = makeButton(QStringLiteral("MeasuredDataButton"), TFANFORM::tr("From &Measured Data ..."),
                                TFANFORM::tr("Make the duty cycle from a measured log (CSV); a file may also be "
                                             "dropped here"),
                                duty);
    connect(measured, &QPushButton::clicked, this, &SystemDataPage::chooseMeasuredData);
    dutyGrid->addWidget(measured, DutyEditCount + 3, 0, 1, 3, Qt::AlignRight);
    // The stretch row after the last button keeps the duty rows packed at the top.
    dutyGrid->setRowStretch(DutyEditCount + 4, 1);
    m_dutyGroup = duty;
    duty->setAcceptDrops(true);
    // Drops are taken by this page's eventFilter, so the group box needs no subclass of its own.
    duty->installEventFilter(this);

    m_dutyChart = new DutyChartWidget(this);

    auto *content = new QHBoxLayout;
    // Stretch factors 3, 0 and 2: the inputs get three parts of spare width, the chart two, and
    // the duty group only its own size.
    content->addLayout(inputs, 3);
    content->addWidget(duty, 0);
    content->addWidget(m_dutyChart, 2);

    m_layout = new QVBoxLayout(this);
    m_layout->addLayout(content, 1);
    // Must run after every edit exists, since the warning refresh reads all the number edits, the
    // duty edits and the two curve edits.
    setSystemCurve(0, 0);
}

void SystemDataPage::addButtonBar(QHBoxLayout *buttons)
{
    m_layout->addLayout(buttons);
}

QLineEdit *SystemDataPage::makeNumberEdit(int parameter, QWidget *parent)
{
    auto *edit = new LimitedLineEdit(parent);
    edit->setObjectName(numberEditName(parameter));
    edit->setAlignment(Qt::AlignRight);
    // The entry's range in the parameter table (registered before any window is made).
    const ParameterRecord *entry = m_context.parameters.working.find(parameter);
    limitTyping(edit, entry ? *entry : ParameterRecord {},
                parameter == tags::MotorPower ? MotorPowerTyped : NumberTyped);
    const QFontMetrics metrics(edit->font());
    // Duty edits are sized for five digits, other edits for "0,000,000", each with 16 pixels more.
    const QString widest = isDutyParameter(parameter) ? QStringLiteral("00000") : QStringLiteral("0,000,000");
    edit->setFixedWidth(metrics.horizontalAdvance(widest) + 16);
    installNumericKeyFilter(edit);
    if (isDutyParameter(parameter)) {
        edit->setToolTip(TFANFORM::tr("Enter duty cycle percentage, total 100%"));
        // Duty edits get their range check inside leaveDutyBox; other edits get the range check
        // that ParameterControls installs.
        callWhenLeft(edit, this, [this](QLineEdit *left) { leaveDutyBox(left); });
    } else {
        m_parameterControls.installRangeCheck(edit);
    }
    // The slot is the parameter number minus one, so only parameters 1 to 19 fit the array; a
    // second edit for the same parameter would replace the first.
    m_numberEdits[parameter - 1] = edit;
    return edit;
}

void SystemDataPage::resetToNewProjectValues()
{
    // The system curve goes back to 0 and 0, and the measured source is cleared along with the
    // inputs.
    setSystemCurve(0, 0);
    m_measuredSource = {};
    // A new project starts from the registered defaults of its inputs; the curves stay.
    ParameterTable &table = m_context.parameters.working;
    // Only the table is reset; the edits keep their texts until showParametersInEdits runs.
    for (int parameter = 1; parameter <= tags::LastProjectInput; ++parameter)
        table.resetToDefault(parameter);
}

void SystemDataPage::showParametersInEdits()
{
    // Stops at the first edit whose transfer returns false, leaving the later edits untouched.
    for (QLineEdit *edit : m_numberEdits)
        if (!m_parameterControls.transferEdit(edit, ShowValue))
            return;
}

void SystemDataPage::storeEditsInParameters()
{
    for (QLineEdit *edit : m_numberEdits)
        if (!m_parameterControls.transferEdit(edit, StoreValue))
            return;
}

void SystemDataPage::showSetupUnits()
{
    const ProgramSetup &setup = m_context.setup;
    m_dutyChart->setTitles();
    m_powerUnitLabel->setText(setup.powerInKw ? TFANFORM::tr("kW", "IDS_234") : TFANFORM::tr("HP", "IDS_235"));
    m_currencySymbolLabel->setText(setup.currencySymbol);
    m_currencySubUnitLabel->setText(setup.currencySubUnit);
    // Built from the power label's text, so it must follow the line that sets that label; a setup
    // in kW with "€" gives "€/kW".
    m_incentiveUnitLabel->setText(setup.currencySymbol + u'/' + m_powerUnitLabel->text());
    // The drive curve's value at point 0 is a fraction, shown times 100 with two decimals.
    m_driveEfficiencyLabel->setText(FormatNumber(2, setup.curve(Curve::Vfd, 0) * 100));
}

QString SystemDataPage::powerUnitText() const
{
    return m_powerUnitLabel->text();
}

InputTexts SystemDataPage::inputTexts() const
{
    const auto text = [this](int parameter) {
        return numberEdit(parameter)->text();
    };
    // The order of the texts must match the order of InputTexts' members, because this is
    // aggregate initialisation.
    return InputTexts {text(tags::HoursPerDay),   text(tags::DaysPerWeek), text(tags::WeeksPerYear),
                       text(tags::EnergyPrice),   text(tags::MotorPower),  text(tags::MotorEfficiency),
                       text(tags::Incentive),     text(tags::DriveCost),   m_staticHeadEdit->text(),
                       m_minimumSpeedEdit->text()};
}

QLineEdit *SystemDataPage::makeSystemCurveEdit(const QString &name, const ParameterRecord &range, const QString &hint,
                                               QWidget *parent)
{
    auto *edit = new LimitedLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    limitTyping(edit, range, NumberTyped);
    const QFontMetrics metrics(edit->font());
    edit->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("0,000,000")) + 16);
    edit->setToolTip(hint);
    installNumericKeyFilter(edit);
    // Leaving the box runs its range check against `range` and then refreshes the warning.
    callWhenLeft(edit, this, [this, &range](QLineEdit *left) { leaveSystemCurveBox(left, range); });
    return edit;
}

void SystemDataPage::limitTyping(LimitedLineEdit *edit, const ParameterRecord &range, int atLeast)
{
    // The limit comes from the range, but is never below `atLeast`.
    edit->setTypingLimit(typingLimitFor(range, atLeast));
    edit->setThousandsSeparatorsCounted(false);
    // Every key refused by a full box gives a beep through the app's beep service.
    connect(edit, &LimitedLineEdit::typingLimitReached, this, [this] { m_context.services.beep.beep(); });
}

void SystemDataPage::leaveSystemCurveBox(QLineEdit *edit, const ParameterRecord &range)
{
    // The range is passed explicitly, because these edits have no entry in the parameter table.
    m_parameterControls.checkRange(edit, range);
    refreshSystemCurveWarning();
}

double SystemDataPage::staticHeadPercent() const
{
    // Within its range even when the box was never left, so that a saved file always reads back.
    return clampedPercent(parseLocaleNumber(m_staticHeadEdit->text()).value, StaticHeadMaximumPercent);
}

double SystemDataPage::minimumSpeedPercent() const
{
    return clampedPercent(parseLocaleNumber(m_minimumSpeedEdit->text()).value, MinimumSpeedMaximumPercent);
}

void SystemDataPage::setSystemCurve(double staticHeadPercent, double minimumSpeedPercent)
{
    // Each value is clamped to its maximum and shown with the decimals of its record.
    m_staticHeadEdit->setText(
        FormatNumber(staticHeadRecord().decimals(), clampedPercent(staticHeadPercent, StaticHeadMaximumPercent)));
    m_minimumSpeedEdit->setText(
        FormatNumber(minimumSpeedRecord().decimals(), clampedPercent(minimumSpeedPercent, MinimumSpeedMaximumPercent)));
    refreshSystemCurveWarning();
}

void SystemDataPage::refreshSystemCurveWarning()
{
    // Reads the duty texts as typed, not the duty string store, so the warning follows edits not
    // yet checked.
    const EstimateInputs inputs = readInputs(inputTexts(), typedDutyStrings(), m_context.setup);
    showWarningLines(m_systemCurveWarning, systemCurveWarningTexts(inputs));
}

DutyStrings SystemDataPage::typedDutyStrings() const
{
    std::array<QString, FlowPointCount> texts;
    for (int point = 0; point < DutyEditCount; ++point)
        texts[point] = numberEdit(tags::dutyPercent(point))->text();
    return dutyStringsFromTexts(texts);
}

std::int64_t SystemDataPage::refreshDutyStrings()
{
    m_dutyStrings = typedDutyStrings();
    // Stores the texts first, so dutyStrings() holds the same texts this total was taken from.
    return dutyTotal(m_dutyStrings);
}

bool SystemDataPage::checkDutyCycle()
{
    refreshDutyStrings();
    const std::optional<QString> problem = dutyCycleProblem(m_dutyStrings);
    // The problem text is shown as an error; the store has already been refreshed.
    if (problem)
        m_context.services.messages.error(*problem);
    return !problem;
}

void SystemDataPage::refreshDutyDisplay()
{
    refreshSystemCurveWarning();
    const std::int64_t total = refreshDutyStrings();
    // Only a total of exactly 100 counts as complete; it colours the chart series and the total's
    // text.
    const bool complete = total == 100;
    m_dutyChart->setSeriesColour(complete);
    if (complete) {
        setTextColour(m_dutyTotalLabel, Qt::black);
        m_dutyTotalLabel->setText(QStringLiteral("100%"));
        // Emitted only after the label and chart show the complete state.
        emit dutyCycleComplete();
    } else {
        setTextColour(m_dutyTotalLabel, Qt::red);
        // A total of 95, for example, shows as "95% (must equal 100%)" in red.
        m_dutyTotalLabel->setText(QString::number(total) + TFANFORM::tr("% (must equal 100%)", "IDS_246"));
    }
}

void SystemDataPage::showDutyPercents(const std::array<int, FlowPointCount> &dutyPercent)
{
    m_dutyChart->refill(dutyPercent);
}

void SystemDataPage::resetDutyCycle()
{
    for (int point = 0; point < DutyEditCount; ++point)
        numberEdit(tags::dutyPercent(point))->setText(FormatNumber(0, static_cast<double>(DefaultDutyPercents[point])));
    refreshDutyDisplay();
}

void SystemDataPage::leaveFocusedEdit(bool onlyToCorrect)
{
    // The focus is looked up in the whole window, so it may belong to another page; such an edit
    // matches neither branch and nothing happens.
    auto *edit = qobject_cast<QLineEdit *>(window()->focusWidget());
    if (edit && (edit == m_staticHeadEdit || edit == m_minimumSpeedEdit)) {
        const ParameterRecord &range = edit == m_staticHeadEdit ? staticHeadRecord() : minimumSpeedRecord();
        // With onlyToCorrect, the box is left only when its range check would refuse the text or
        // rewrite it.
        if (!onlyToCorrect || correctsText(rangeCheck(range, edit->text()), edit->text()))
            leaveSystemCurveBox(edit, range);
        return;
    }
    const auto found = std::find(m_numberEdits.begin(), m_numberEdits.end(), edit);
    // A focus widget that is not a line edit, or not a parameter edit of this page, is ignored.
    if (!edit || found == m_numberEdits.end())
        return;
    if (onlyToCorrect) {
        const ParameterRecord *record = m_context.parameters.working.find(controlTag(edit));
        if (!record || !correctsText(rangeCheck(*record, edit->text()), edit->text()))
            return;
    }
    // The parameter number comes from the edit's position in m_numberEdits.
    const int parameter = static_cast<int>(found - m_numberEdits.begin()) + 1;
    if (isDutyParameter(parameter))
        leaveDutyBox(edit);
    else
        m_parameterControls.checkRange(edit);
}

void SystemDataPage::leaveDutyBox(QLineEdit *edit)
{
    m_parameterControls.checkRange(edit);
    // A percentage typed: the duty cycle is no longer the measured one.
    if (m_measuredSource.used() && dutyPercents(typedDutyStrings()) != m_measuredSource.dutyPercent)
        m_measuredSource = {};
    refreshDutyDisplay();
}

void SystemDataPage::chooseMeasuredData()
{
    const QString path = m_context.services.fileDialogs.openFileName(
        window(), TFANFORM::tr("Duty Cycle from Measured Data"), QString(),
        TFANFORM::tr("Measured logs (*.csv *.txt);;All files (*)"));
    // A cancelled dialog gives an empty path and imports nothing.
    if (!path.isEmpty())
        importMeasuredData(path);
}

void SystemDataPage::importMeasuredData(const QString &path)
{
    const Expected<LogHead, QString> head = readLogHead(path);
    if (!head) {
        // Errors name only the file, without its folder.
        m_context.services.messages.error(QFileInfo(path).fileName() + QStringLiteral(": ") + head.error());
        return;
    }
    Expected<LogFormat, LogProblem> sniffed = sniffLogFormat(head->bytes, head->complete);
    if (!sniffed) {
        // A file whose columns can be shown opens all the same: the user says how to read it.
        std::optional<LogFormat> columns = sniffLogColumns(head->bytes, head->complete);
        if (!columns) {
            m_context.services.messages.error(QFileInfo(path).fileName() + QStringLiteral(": ") + sniffed.error().text);
            return;
        }
        // The error is replaced by the shown columns' format, so the dialog opens on them.
        sniffed = std::move(*columns);
    }
    // The dialog gets the static head currently typed, clamped to its range.
    MeasuredDutyDialog dialog(path, *head, *sniffed, staticHeadPercent(), window());
    // A cancelled dialog, or one without a duty cycle, leaves the edits and the measured source as
    // they were.
    if (dialog.exec() != QDialog::Accepted || !dialog.duty())
        return;
    const MeasuredDutyChoice choice = dialog.choice();
    for (int point = 0; point < DutyEditCount; ++point)
        numberEdit(tags::dutyPercent(point))->setText(FormatNumber(0, static_cast<double>(choice.dutyPercent[point])));
    // The operating hours are overwritten only when the dialog's choice asks for it.
    if (choice.applyHours) {
        numberEdit(tags::HoursPerDay)->setText(QString::number(choice.hours.hoursPerDay));
        numberEdit(tags::DaysPerWeek)->setText(QString::number(choice.hours.daysPerWeek));
        numberEdit(tags::WeeksPerYear)->setText(QString::number(choice.hours.weeksPerYear));
    }
    m_measuredSource = choice.source;
    m_context.state.projectModified = true;
    // The chart is filled from the chosen percentages; the refresh that follows reads the edits
    // just set and updates the total and colour.
    showDutyPercents(choice.dutyPercent);
    refreshDutyDisplay();
}

bool SystemDataPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only drag-enter and drop events on the duty group are handled here; all others go to the
    // base filter.
    if (watched == m_dutyGroup && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        // Exactly one local file is taken; returning false leaves the event to the group's own
        // handling.
        if (urls.size() != 1 || !urls.front().isLocalFile())
            return false;
        // Accepting on drag-enter is needed for the drop to be delivered at all.
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            importMeasuredData(urls.front().toLocalFile());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace wattmark
