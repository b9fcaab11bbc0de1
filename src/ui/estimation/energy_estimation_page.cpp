#include "ui/estimation/energy_estimation_page.h"

#include "ui/estimation/page_widgets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

// A button text shows an ampersand as itself: a custom title such as "R&D" is not a mnemonic.
QString buttonText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

} // namespace

EnergyEstimationPage::EnergyEstimationPage(QWidget *parent)
    : QWidget(parent)
{
    const QFontMetrics metrics(font());
    const int moneyWidth = metrics.horizontalAdvance(QStringLiteral("€ -000,000,000")) + 8;

    m_titleLabel = boldLabel(QStringLiteral("FLOWM"), QString(), this, 1.25);
    auto *hint = new QLabel(TFANFORM::tr("Click control buttons for individual energy estimations"), this);
    hint->setObjectName(QStringLiteral("Label61"));

    // Annual energy cost: one button per method, cheapest first.
    QFrame *costs = panel(this);
    costs->setObjectName(QStringLiteral("CostPanel"));
    auto *costGrid = new QGridLayout(costs);
    costGrid->addWidget(boldLabel(QStringLiteral("HDR02A"), TFANFORM::tr("Annual Energy Cost"), costs), 0, 0, 1, 2);
    const std::array<const char *, CostRowCount> lineNames {"LINE1", "LINE2",       "LINE3",
                                                            "LINE4", "LINECUSTOM1", "LINECUSTOM2"};
    const std::array<const char *, CostRowCount> valueNames {"VAL1", "VAL2",       "VAL3",
                                                             "VAL4", "VALCUSTOM1", "VALCUSTOM2"};
    for (int row = 0; row < CostRowCount; ++row) {
        auto *button = new QPushButton(costs);
        button->setObjectName(QLatin1String(lineNames[row]));
        button->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("Throttling Valve Control")) + 24);
        connect(button, &QPushButton::clicked, this, [this, row] { emit methodChosen(m_costMethods[row]); });
        QLabel *value = plainLabel(QLatin1String(valueNames[row]), costs, Qt::AlignRight);
        value->setMinimumWidth(moneyWidth);
        costGrid->addWidget(button, row + 1, 0);
        costGrid->addWidget(value, row + 1, 1);
        m_costButtons[row] = button;
        m_costValues[row] = value;
    }
    costGrid->setRowStretch(CostRowCount + 1, 1);

    // Savings of the drive against each method, largest first.
    QFrame *savings = panel(this);
    savings->setObjectName(QStringLiteral("SavingsPanel"));
    auto *savingsGrid = new QGridLayout(savings);
    savingsGrid->setColumnStretch(0, 1);
    savingsGrid->addWidget(
        boldLabel(QStringLiteral("Label64"), TFANFORM::tr(" Annual Energy Savings using a VFD versus:"), savings), 0, 0,
        1, 2);
    for (int row = 0; row < SavingsRowCount; ++row) {
        m_savingsNames[row] = plainLabel(QStringLiteral("CONTROL%1").arg(row + 1), savings);
        m_savingsValues[row] = plainLabel(QStringLiteral("VALUE%1").arg(row + 1), savings, Qt::AlignRight);
        m_savingsValues[row]->setMinimumWidth(moneyWidth);
        savingsGrid->addWidget(m_savingsNames[row], row + 1, 0);
        savingsGrid->addWidget(m_savingsValues[row], row + 1, 1);
    }

    // The drive's payback time against each method, in a fixed order.
    QFrame *paybacks = panel(this);
    paybacks->setObjectName(QStringLiteral("PaybackPanel"));
    auto *paybackGrid = new QGridLayout(paybacks);
    paybackGrid->setColumnStretch(0, 1);
    auto *paybackHeader = new QHBoxLayout;
    paybackHeader->addWidget(boldLabel(QStringLiteral("HDR08AA"), TFANFORM::tr("Payback Time VFD versus:"), paybacks));
    auto *incentiveNote = new QLabel(TFANFORM::tr("(Includes Incentive)"), paybacks);
    incentiveNote->setObjectName(QStringLiteral("HDR09A"));
    paybackHeader->addWidget(incentiveNote);
    paybackHeader->addStretch(1);
    paybackGrid->addLayout(paybackHeader, 0, 0, 1, 2);
    for (int row = 0; row < PaybackRowCount; ++row) {
        m_paybackNames[row] = plainLabel(QStringLiteral("PAYBACK%1").arg(row + 1), paybacks);
        m_paybackValues[row] = plainLabel(QStringLiteral("PAYBACKVALUE%1").arg(row + 1), paybacks, Qt::AlignRight);
        m_paybackValues[row]->setMinimumWidth(moneyWidth);
        paybackGrid->addWidget(m_paybackNames[row], row + 1, 0);
        paybackGrid->addWidget(m_paybackValues[row], row + 1, 1);
    }

    auto *right = new QVBoxLayout;
    right->addWidget(savings);
    right->addWidget(paybacks);
    right->addStretch(1);
    auto *panels = new QHBoxLayout;
    panels->addWidget(costs, 0, Qt::AlignTop);
    panels->addLayout(right, 1);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_titleLabel);
    m_layout->addWidget(hint);
    m_layout->addSpacing(6);
    m_layout->addLayout(panels);
    m_systemCurveWarning = systemCurveWarningLabel(QStringLiteral("SYSTEMCURVEWARNING"), this);
    m_layout->addWidget(m_systemCurveWarning);
    m_layout->addStretch(1);
}

void EnergyEstimationPage::showSystemCurveWarnings(const QStringList &warnings)
{
    showWarningLines(m_systemCurveWarning, warnings);
}

void EnergyEstimationPage::addButtonBar(QHBoxLayout *buttons)
{
    m_layout->addLayout(buttons);
}

void EnergyEstimationPage::showResults(const EstimateSummary &summary, const QString &currencySymbol)
{
    m_titleLabel->setText(summary.kind == ApplicationKind::Pump
                              ? TFANFORM::tr("Payback Estimation: Pump Application ", "IDS_120")
                              : TFANFORM::tr("Payback Estimation: Fan Application ", "IDS_115"));

    m_rows = resultsPageRows(summary, currencySymbol);
    for (int row = 0; row < CostRowCount; ++row) {
        const ResultsPageRow &cost = m_rows.costs[row];
        if (cost.visible) {
            m_costButtons[row]->setText(buttonText(cost.name));
            m_costMethods[row] = cost.method;
        }
        m_costValues[row]->setText(cost.value);
        m_costButtons[row]->setVisible(cost.visible);
        m_costValues[row]->setVisible(cost.visible);
    }
    const auto showRow = [](const ResultsPageRow &row, QLabel *name, QLabel *value) {
        name->setText(row.name);
        value->setText(row.value);
        name->setVisible(row.visible);
        value->setVisible(row.visible);
    };
    for (int row = 0; row < SavingsRowCount; ++row)
        showRow(m_rows.savings[row], m_savingsNames[row], m_savingsValues[row]);
    for (int row = 0; row < PaybackRowCount; ++row) {
        showRow(m_rows.paybacks[row], m_paybackNames[row], m_paybackValues[row]);
        if (m_rows.paybacks[row].visible)
            setTextColour(m_paybackValues[row], m_rows.paybacks[row].warning ? Qt::red : Qt::black);
    }
}

} // namespace wattmark
