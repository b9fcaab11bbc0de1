/*
 * Builds the Energy Estimation page: a cost panel with one button per method, and panels for
 * savings with their energy and CO2, for paybacks, and for lifetime value, plus a sensitivity
 * panel and a system-curve warning. showResults turns a summary into row texts through
 * resultsPageRows and keeps them in m_rows. It fills and shows only the rows marked visible, and
 * records each cost button's method. A click on a cost button emits methodChosen with the method
 * recorded for that row at the last showResults.
 */
#include "ui/estimation/energy_estimation_page.h"

#include "ui/estimation/page_widgets.h"
#include "ui/estimation/sensitivity_panel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives tr() the TFANFORM translation context for this page's texts.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

// A button text shows an ampersand as itself: a custom title such as "R&D" is not a mnemonic.
QString buttonText(const QString &text)
{
    QString escaped = text;
    // For example, "R&D" becomes "R&&D", which the button shows as "R&D" with no mnemonic.
    return escaped.replace(u'&', QStringLiteral("&&"));
}

} // namespace

EnergyEstimationPage::EnergyEstimationPage(QWidget *parent)
    : QWidget(parent)
{
    const QFontMetrics metrics(font());
    // Every money column is at least as wide as this sample amount plus 8 pixels.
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
        // Each button is wide enough for the longest built-in method name.
        button->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("Throttling Valve Control")) + 24);
        // The method is read from m_costMethods when clicked, not when connected, so the button
        // follows the row order of the last showResults.
        connect(button, &QPushButton::clicked, this, [this, row] { emit methodChosen(m_costMethods[row]); });
        QLabel *value = plainLabel(QLatin1String(valueNames[row]), costs, Qt::AlignRight);
        value->setMinimumWidth(moneyWidth);
        costGrid->addWidget(button, row + 1, 0);
        costGrid->addWidget(value, row + 1, 1);
        m_costButtons[row] = button;
        m_costValues[row] = value;
    }
    // The stretch under the last row keeps the cost rows packed at the top.
    costGrid->setRowStretch(CostRowCount + 1, 1);

    // Savings of the drive against each method, largest first.
    // Beside each saving the energy and the CO2 it saves a year.
    QFrame *savings = panel(this);
    savings->setObjectName(QStringLiteral("SavingsPanel"));
    auto *savingsGrid = new QGridLayout(savings);
    savingsGrid->setColumnStretch(0, 1);
    savingsGrid->addWidget(
        boldLabel(QStringLiteral("Label64"), TFANFORM::tr(" Annual Energy Savings using a VFD versus:"), savings), 0, 0,
        1, 2);
    QLabel *energyHeader = boldLabel(QStringLiteral("SAVINGKWHHDR"), TFANFORM::tr("kWh/year"), savings);
    energyHeader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel *co2Header = boldLabel(QStringLiteral("SAVINGCO2HDR"), TFANFORM::tr("t CO2/year"), savings);
    co2Header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    savingsGrid->addWidget(energyHeader, 0, 2);
    savingsGrid->addWidget(co2Header, 0, 3);
    const int energyWidth = metrics.horizontalAdvance(QStringLiteral("00,000,000 kWh")) + 8;
    const int co2Width = metrics.horizontalAdvance(QStringLiteral("00,000.0 t")) + 8;
    // Each savings row has four cells: name, money, kWh and CO2, all named by row number from 1.
    for (int row = 0; row < SavingsRowCount; ++row) {
        m_savingsNames[row] = plainLabel(QStringLiteral("CONTROL%1").arg(row + 1), savings);
        m_savingsValues[row] = plainLabel(QStringLiteral("VALUE%1").arg(row + 1), savings, Qt::AlignRight);
        m_savingsValues[row]->setMinimumWidth(moneyWidth);
        m_savingsEnergy[row] = plainLabel(QStringLiteral("SAVINGKWH%1").arg(row + 1), savings, Qt::AlignRight);
        m_savingsEnergy[row]->setMinimumWidth(energyWidth);
        m_savingsCo2[row] = plainLabel(QStringLiteral("SAVINGCO2_%1").arg(row + 1), savings, Qt::AlignRight);
        m_savingsCo2[row]->setMinimumWidth(co2Width);
        savingsGrid->addWidget(m_savingsNames[row], row + 1, 0);
        savingsGrid->addWidget(m_savingsValues[row], row + 1, 1);
        savingsGrid->addWidget(m_savingsEnergy[row], row + 1, 2);
        savingsGrid->addWidget(m_savingsCo2[row], row + 1, 3);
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

    // The drive's lifetime value against no speed control, with the terms it is computed with.
    QFrame *lifetime = panel(this);
    lifetime->setObjectName(QStringLiteral("LifetimePanel"));
    auto *lifetimeGrid = new QGridLayout(lifetime);
    lifetimeGrid->setColumnStretch(0, 1);
    lifetimeGrid->addWidget(boldLabel(QStringLiteral("LIFETIMEHDR"),
                                      TFANFORM::tr("Lifetime value of the VFD versus No Speed Control:"), lifetime),
                            0, 0, 1, 2);
    m_lifetimeTerms = plainLabel(QStringLiteral("LIFETIMETERMS"), lifetime);
    lifetimeGrid->addWidget(m_lifetimeTerms, 1, 0, 1, 2);
    const std::array<QString, 3> lifetimeCaptions {TFANFORM::tr("Net present value (NPV)"),
                                                   TFANFORM::tr("Internal rate of return (IRR)"),
                                                   TFANFORM::tr("Savings over the service life")};
    const std::array<const char *, 3> lifetimeNames {"NPV", "IRR", "LIFESAVINGS"};
    std::array<QLabel *, 3> lifetimeValues {};
    // The object names are composed as, for example, "NPVLABEL" and "NPVVALUE".
    for (int row = 0; row < 3; ++row) {
        QLabel *caption = plainLabel(QLatin1String(lifetimeNames[row]) + QStringLiteral("LABEL"), lifetime);
        caption->setText(lifetimeCaptions[row]);
        lifetimeValues[row]
            = plainLabel(QLatin1String(lifetimeNames[row]) + QStringLiteral("VALUE"), lifetime, Qt::AlignRight);
        lifetimeValues[row]->setMinimumWidth(moneyWidth);
        lifetimeGrid->addWidget(caption, row + 2, 0);
        lifetimeGrid->addWidget(lifetimeValues[row], row + 2, 1);
    }
    // Only the value labels are kept; the captions never change after construction.
    m_npvValue = lifetimeValues[0];
    m_irrValue = lifetimeValues[1];
    m_lifetimeSavingsValue = lifetimeValues[2];

    auto *right = new QVBoxLayout;
    right->addWidget(savings);
    right->addWidget(paybacks);
    right->addWidget(lifetime);
    m_sensitivityPanel = new SensitivityPanel(this);
    right->addWidget(m_sensitivityPanel);
    right->addStretch(1);
    auto *panels = new QHBoxLayout;
    // The cost panel keeps its natural height at the top, while the right-hand column takes all
    // the extra width.
    panels->addWidget(costs, 0, Qt::AlignTop);
    panels->addLayout(right, 1);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_titleLabel);
    m_layout->addWidget(hint);
    m_layout->addSpacing(6);
    m_layout->addLayout(panels);
    // The warning sits below the panels and above the stretch; showSystemCurveWarnings fills it.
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
    // The bar goes after the stretch, at the foot of the page.
    m_layout->addLayout(buttons);
}

void EnergyEstimationPage::showResults(const EstimateSummary &summary, const QString &currencySymbol)
{
    m_titleLabel->setText(summary.kind == ApplicationKind::Pump
                              ? TFANFORM::tr("Payback Estimation: Pump Application ", "IDS_120")
                              : TFANFORM::tr("Payback Estimation: Fan Application ", "IDS_115"));

    // The rows are kept as a member.
    m_rows = resultsPageRows(summary, currencySymbol);
    for (int row = 0; row < CostRowCount; ++row) {
        const ResultsPageRow &cost = m_rows.costs[row];
        // A hidden row keeps its previous button text and method. Its value text is still
        // replaced, and both are then hidden.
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
    for (int row = 0; row < SavingsRowCount; ++row) {
        const ResultsPageRow &saving = m_rows.savings[row];
        showRow(saving, m_savingsNames[row], m_savingsValues[row]);
        // The energy and CO2 texts of a hidden saving are emptied, not left over from an earlier
        // result.
        m_savingsEnergy[row]->setText(saving.visible ? saving.energy : QString());
        m_savingsCo2[row]->setText(saving.visible ? saving.co2 : QString());
        m_savingsEnergy[row]->setVisible(saving.visible);
        m_savingsCo2[row]->setVisible(saving.visible);
    }
    for (int row = 0; row < PaybackRowCount; ++row) {
        showRow(m_rows.paybacks[row], m_paybackNames[row], m_paybackValues[row]);
        // The colour is set only on visible rows: red on a warning, black otherwise. A hidden row
        // keeps its last colour.
        if (m_rows.paybacks[row].visible)
            setTextColour(m_paybackValues[row], m_rows.paybacks[row].warning ? Qt::red : Qt::black);
    }
    const LifetimeTexts &lifetime = m_rows.lifetime;
    m_lifetimeTerms->setText(lifetime.terms);
    m_npvValue->setText(lifetime.npv);
    // The NPV is the only lifetime value whose colour changes here. The IRR and lifetime savings
    // keep their label's colour.
    setTextColour(m_npvValue, lifetime.npvWarning ? Qt::red : Qt::black);
    m_irrValue->setText(lifetime.irr);
    m_lifetimeSavingsValue->setText(lifetime.lifetimeSavings);
}

} // namespace wattmark
