/*
 * A fixed-size dialog that shows, for one application kind and one method number, each flow
 * point's hours, shaft power and costs, then the totals and the energy-value rows. The constructor
 * builds the whole grid of named labels once. showModal stores the kind and method number and runs
 * the dialog. showEvent then fills every text through showFigures, and showEnergyValue, before the
 * window takes its size. overviewMethodOf turns the method number into a Method according to fan
 * or pump, and overviewMethodNumber maps back.
 */
#include "ui/estimation/calculation_overview.h"

#include "core/estimation/results_page.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives tr() the translation context TCALCREP for this dialog's texts.
struct TCALCREP
{
    Q_DECLARE_TR_FUNCTIONS(TCALCREP)
};

// The currency symbol is cut to 10 characters and followed by two blanks, all at most 12
// characters. For example "EUR" becomes "EUR  ", and a 12-character symbol keeps its first 10
// characters plus two blanks.
constexpr int CurrencySymbolKept = 10;
constexpr int SymbolAndBlanksKept = 12;

// The flow labels of the rows, 100 % flow at the top: Label12 .. Label19, then Label10, Label21.
constexpr std::array<int, FlowPointCount> FlowLabelNumbers {12, 13, 14, 15, 16, 17, 18, 19, 10, 21};

// Grid column indices. The percent caption spans PercentColumn and HoursColumn.
enum Column { FlowColumn = 0, PercentColumn, HoursColumn, PowerColumn, HourlyCostColumn, PointCostColumn };

// An empty name leaves the object name unset. Every label is centred vertically, whatever
// alignment it is given.
QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent, Qt::Alignment alignment, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// Number 2 gives no method for a pump. Number 3 means the valve for a pump and the inlet vane for
// a fan. Any number outside 1..5 gives no method.
std::optional<Method> overviewMethodOf(ApplicationKind applicationType, int methodNumber)
{
    const bool pump = applicationType == ApplicationKind::Pump;
    switch (methodNumber) {
    case 1:
        return Method::Drive;
    case 2:
        return pump ? std::nullopt : std::optional<Method>(Method::Damper);
    case 3:
        return pump ? Method::Valve : Method::InletVane;
    case 4:
        return Method::Custom1;
    case 5:
        return Method::Custom2;
    default:
        return std::nullopt;
    }
}

// Valve and inlet vane both map to 3; the application kind tells them apart when mapping back.
// NoSpeedControl gives 0, as do values not listed.
int overviewMethodNumber(Method method)
{
    switch (method) {
    case Method::Drive:
        return 1;
    case Method::Damper:
        return 2;
    case Method::InletVane:
    case Method::Valve:
        return 3;
    case Method::Custom1:
        return 4;
    case Method::Custom2:
        return 5;
    case Method::NoSpeedControl:
        break;
    }
    return 0;
}

QString overviewAmountText(const QString &currencySymbol, int decimals, double amount)
{
    const QString prefix = (currencySymbol.left(CurrencySymbolKept) + QStringLiteral("  ")).left(SymbolAndBlanksKept);
    return prefix + FormatNumber(decimals, amount);
}

CalculationOverview::CalculationOverview(AppContext &context, const EstimateResults &results,
                                         const DutyStrings &dutyStrings, std::function<QString()> powerUnitText,
                                         QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_results(results)
    , m_dutyStrings(dutyStrings)
    , m_powerUnitText(std::move(powerUnitText))
{
    // The grid's labels carry names too (FLOWM, Ap10, TOTALCOST and so on), so each can be found
    // by name.
    setObjectName(QStringLiteral("TCALCREP"));
    setWindowTitle(TCALCREP::tr("Wattmark Calculation Overview"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;

    // Header: the medium, then two lines of column captions.
    m_mediumLabel = makeLabel(QStringLiteral("FLOWM"), QString(), this, Qt::AlignLeft, true);
    grid->addWidget(m_mediumLabel, 0, FlowColumn, 1, 2);
    grid->addWidget(makeLabel(QStringLiteral("Label1"), TCALCREP::tr("Flow"), this, centre, true), 1, FlowColumn);
    grid->addWidget(makeLabel(QStringLiteral("Label2"), TCALCREP::tr("Annual Operating Time"), this, centre, true), 1,
                    PercentColumn, 1, 2);
    grid->addWidget(makeLabel(QStringLiteral("Label3"), TCALCREP::tr("Operational"), this, right, true), 1,
                    PowerColumn);
    grid->addWidget(makeLabel(QStringLiteral("Label4"), TCALCREP::tr("Cost per Hour"), this, right, true), 1,
                    HourlyCostColumn);
    grid->addWidget(makeLabel(QStringLiteral("Label5"), TCALCREP::tr("Operating Cost"), this, right, true), 1,
                    PointCostColumn);
    // The second header line holds the units under the captions; the power unit is filled in when
    // the dialog is shown.
    grid->addWidget(makeLabel(QStringLiteral("Label6"), QStringLiteral("%"), this, centre, true), 2, FlowColumn);
    grid->addWidget(makeLabel(QString(), QStringLiteral("%"), this, right, true), 2, PercentColumn);
    grid->addWidget(makeLabel(QStringLiteral("Label7"), TCALCREP::tr("hrs/year"), this, right, true), 2, HoursColumn);
    m_powerLabel = makeLabel(QStringLiteral("POWER_LABEL"), QString(), this, right, true);
    grid->addWidget(m_powerLabel, 2, PowerColumn);
    grid->addWidget(makeLabel(QStringLiteral("MULT1"), QStringLiteral("x1"), this, right, true), 2, HourlyCostColumn);
    grid->addWidget(makeLabel(QStringLiteral("MULT2"), QStringLiteral("x1"), this, right, true), 2, PointCostColumn);
    grid->addWidget(separator(this), 3, 0, 1, 6);

    // One row per flow point, 100 % flow at the top; the value labels are named with ten times the
    // row number (Ap10 at 100 % flow, Ap100 at 10 %).
    constexpr int firstRow = 4;
    // Point 0 is 100 % flow. Its labels end in "10", the last point's in "100".
    for (int point = 0; point < FlowPointCount; ++point) {
        const int row = firstRow + point;
        const QString number = QString::number(10 * (point + 1));
        grid->addWidget(makeLabel(QStringLiteral("Label%1").arg(FlowLabelNumbers[point]),
                                  QString::number(flowPercent(point)), this, centre, true),
                        row, FlowColumn);
        m_percent[point] = makeLabel(QStringLiteral("Ap") + number, QString(), this, right);
        m_hours[point] = makeLabel(QStringLiteral("HRY") + number, QString(), this, right);
        m_power[point] = makeLabel(QStringLiteral("SHP") + number, QString(), this, right);
        m_hourlyCost[point] = makeLabel(QStringLiteral("CPH") + number, QString(), this, right);
        m_pointCost[point] = makeLabel(QStringLiteral("OC") + number, QString(), this, right);
        grid->addWidget(m_percent[point], row, PercentColumn);
        grid->addWidget(m_hours[point], row, HoursColumn);
        grid->addWidget(m_power[point], row, PowerColumn);
        grid->addWidget(m_hourlyCost[point], row, HourlyCostColumn);
        grid->addWidget(m_pointCost[point], row, PointCostColumn);
    }
    // The footer follows the flow rows: a rule, the totals row, another rule, then the energy
    // rows.
    const int footer = firstRow + FlowPointCount;
    grid->addWidget(separator(this), footer, 0, 1, 6);
    grid->addWidget(makeLabel(QStringLiteral("Label9"), TCALCREP::tr("TOTAL :"), this, centre, true), footer + 1,
                    FlowColumn);
    grid->addWidget(makeLabel(QStringLiteral("Label23"), QStringLiteral("100"), this, right, true), footer + 1,
                    PercentColumn);
    m_totalHoursLabel = makeLabel(QStringLiteral("TOTHOUR"), QString(), this, right, true);
    m_totalCostLabel = makeLabel(QStringLiteral("TOTALCOST"), QString(), this, right, true);
    grid->addWidget(m_totalHoursLabel, footer + 1, HoursColumn);
    grid->addWidget(m_totalCostLabel, footer + 1, PointCostColumn);

    grid->addWidget(separator(this), footer + 2, 0, 1, 6);
    const std::array<const char *, EnergyRowCount> energyNames {"ANNUALKWH", "SAVEDKWH", "SAVEDCO2", "OVNPV", "OVIRR"};
    for (int row = 0; row < EnergyRowCount; ++row) {
        m_energyCaptions[row]
            = makeLabel(QLatin1String(energyNames[row]) + QStringLiteral("_LABEL"), QString(), this, Qt::AlignLeft);
        m_energyValues[row] = makeLabel(QLatin1String(energyNames[row]), QString(), this, right, row == 0);
        // Each caption spans the first five columns; its value sits in the point-cost column. Only
        // the first value, the annual energy, is bold.
        grid->addWidget(m_energyCaptions[row], footer + 3 + row, FlowColumn, 1, PointCostColumn - FlowColumn);
        grid->addWidget(m_energyValues[row], footer + 3 + row, PointCostColumn);
    }

    auto *help = new QPushButton(TCALCREP::tr("&Help"), this);
    help->setObjectName(QStringLiteral("Help"));
    help->setToolTip(TCALCREP::tr("Get Help!"));
    // Enter therefore goes to Go Back, the default button, not to Help.
    help->setAutoDefault(false);
    auto *goBack = new QPushButton(TCALCREP::tr("&Go Back"), this);
    goBack->setObjectName(QStringLiteral("ESCCANCEL"));
    goBack->setToolTip(TCALCREP::tr("Go one step back"));
    goBack->setDefault(true);
    // Help sends the topic "STEP4" out through helpRequested; the dialog itself opens nothing.
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("STEP4")); });
    connect(goBack, &QPushButton::clicked, this, &CalculationOverview::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(goBack);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CalculationOverview::~CalculationOverview() = default;

void CalculationOverview::showModal(ApplicationKind applicationType, int methodNumber)
{
    // Stored before exec, so showEvent reads this kind and method number when it fills the
    // figures.
    m_applicationKind = applicationType;
    m_methodNumber = methodNumber;
    exec();
}

void CalculationOverview::showEvent(QShowEvent *event)
{
    // The figures are filled on every show, so each opening reads the current results and setup.
    showFigures();
    // The texts just set decide the column widths: the window takes its size from them now, not
    // after it is already on the screen.
    layout()->activate();
    QDialog::showEvent(event);
}

void CalculationOverview::showFigures()
{
    // The unit text is asked for on each show; without a function only the caption is shown.
    m_powerLabel->setText(TCALCREP::tr("Shaft ", "IDS_10") + (m_powerUnitText ? m_powerUnitText() : QString()));

    // Every kind other than a pump is shown as a fan.
    const ApplicationKind type
        = m_applicationKind == ApplicationKind::Pump ? ApplicationKind::Pump : ApplicationKind::Fan;
    m_mediumLabel->setText(type == ApplicationKind::Fan ? TCALCREP::tr("AIR", "IDS_0")
                                                        : TCALCREP::tr("LIQUID", "IDS_5"));

    const DutyResult &duty = m_results.dutyOf(type);
    // No method here (a pump with number 2, or a number outside 1..5) leaves the power and cost
    // cells and the total cost empty.
    const std::optional<Method> method = overviewMethodOf(type, m_methodNumber);
    // A method whose figures could not be computed shows "n/a" instead of numbers that mean nothing.
    const bool computable = method && m_results.isComputable(*method, type);
    const QString &symbol = m_context.setup.currencySymbol;
    // Empty without a method, "n/a"-style text when the method cannot be computed, the figure
    // otherwise.
    const auto figure = [&](const QString &text) {
        return !method ? QString() : computable ? text : notComputableText();
    };

    for (int point = 0; point < FlowPointCount; ++point) {
        // The duty percentages and hours are shown whatever the method, since they depend only on
        // the duty.
        m_percent[point]->setText(m_dutyStrings[point]);
        m_hours[point]->setText(FormatNumber(2, duty.flowHours[point]));
        if (method) {
            const MethodResult &result = m_results.method(*method, type);
            m_power[point]->setText(figure(FormatNumber(2, result.pointPower[point])));
            m_hourlyCost[point]->setText(figure(overviewAmountText(symbol, 2, result.hourlyCost[point])));
            m_pointCost[point]->setText(figure(overviewAmountText(symbol, 2, result.pointCost[point])));
        } else {
            m_power[point]->clear();
            m_hourlyCost[point]->clear();
            m_pointCost[point]->clear();
        }
    }
    // The annual total is shown without decimals; the rows above use two.
    m_totalCostLabel->setText(method ? figure(overviewAmountText(symbol, 0, m_results.annualCost(*method, type)))
                                     : QString());
    m_totalHoursLabel->setText(FormatNumber(2, duty.totalFlowHours));
    showEnergyValue(method, type);
}

void CalculationOverview::showEnergyValue(std::optional<Method> method, ApplicationKind type)
{
    const EnergyValueSettings &settings = m_context.setup.energyValue;
    // The summary is made for this one method only; without a method it stays empty and `value` is
    // null.
    const EnergyValueSummary summary
        = method ? summarizeEnergyValue(m_results, type, {*method}, settings) : EnergyValueSummary {};
    const MethodEnergyValue *value = method ? summary.find(*method) : nullptr;
    // True only when a method is set and it is the drive.
    const bool drive = method == Method::Drive;
    const std::array<QString, EnergyRowCount> captions {
        TCALCREP::tr("Annual energy use"), TCALCREP::tr("Energy the VFD saves against this method per year"),
        TCALCREP::tr("CO2 the VFD avoids per year (") + emissionFactorText(settings.emissionFactor) + u')',
        TCALCREP::tr("Net present value of the VFD (") + lifetimeTermsText(settings) + u')',
        TCALCREP::tr("Internal rate of return of the VFD")};
    std::array<QString, EnergyRowCount> texts;
    if (value) {
        const MethodEnergyTexts figures = methodEnergyTexts(*value, m_context.setup.currencySymbol);
        texts = {figures.annualEnergy, figures.energySaved, figures.co2Avoided, figures.npv, figures.irr};
    }
    for (int row = 0; row < EnergyRowCount; ++row) {
        // The drive's own overview has its energy only: it is not compared with itself.
        const bool used = method && (row == 0 || !drive);
        m_energyCaptions[row]->setText(captions[row]);
        m_energyValues[row]->setText(used ? texts[row] : QString());
        m_energyCaptions[row]->setVisible(used);
        m_energyValues[row]->setVisible(used);
    }
}

} // namespace wattmark
