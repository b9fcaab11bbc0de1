/*
 * Shows one sensitivity result in a framed grid: a list of methods to compare the drive with, and
 * three right-aligned labels for the ranges of savings, payback and net present value.
 * showSensitivity refills the list and sets the three texts. While it refills, m_showing keeps the
 * list's change signal from being passed on, so only a choice the user makes emits
 * comparisonChosen. The method is carried as the int data of each item and cast back when emitted.
 */
#include "ui/estimation/sensitivity_panel.h"

#include "core/estimation/results_ranking.h"
#include "ui/estimation/page_widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace wattmark {

namespace {

// Gives the panel's tr() calls the translation context TFANFORM.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

} // namespace

SensitivityPanel::SensitivityPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SensitivityPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->addWidget(boldLabel(QStringLiteral("SENSHDR"), TFANFORM::tr("Range of the savings versus:"), this), 0, 0);
    m_comparison = new QComboBox(this);
    m_comparison->setObjectName(QStringLiteral("SENSCOMPARISON"));
    grid->addWidget(m_comparison, 0, 1);
    // The emitted method comes from the item's data, not its position; index -1 means the list has
    // no current item.
    connect(m_comparison, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            emit comparisonChosen(static_cast<Method>(m_comparison->itemData(index).toInt()));
    });

    const std::array<QString, 3> captions {TFANFORM::tr("Annual savings", "sensitivity figure"),
                                           TFANFORM::tr("Payback", "sensitivity figure"),
                                           TFANFORM::tr("Net present value (NPV)")};
    const std::array<const char *, 3> names {"SENSSAVINGS", "SENSPAYBACK", "SENSNPV"};
    std::array<QLabel *, 3> values {};
    for (int row = 0; row < 3; ++row) {
        // Each caption is named after its value label with "LABEL" added, for example
        // "SENSPAYBACKLABEL" beside "SENSPAYBACK".
        QLabel *caption = plainLabel(QLatin1String(names[row]) + QStringLiteral("LABEL"), this);
        caption->setText(captions[row]);
        values[row] = plainLabel(QLatin1String(names[row]), this, Qt::AlignRight);
        grid->addWidget(caption, row + 1, 0);
        // Rows start at 1 because row 0 holds the header and the comparison list.
        grid->addWidget(values[row], row + 1, 1);
    }
    m_savings = values[0];
    m_payback = values[1];
    m_npv = values[2];
}

void SensitivityPanel::showSensitivity(const SensitivityResult &result, const std::vector<Method> &choices,
                                       const ProgramSetup &setup)
{
    // Raised before clear(), because clearing and refilling the list changes its current index and
    // would otherwise emit comparisonChosen.
    m_showing = true;
    m_comparison->clear();
    for (Method method : choices)
        m_comparison->addItem(methodName(method, setup), static_cast<int>(method));
    // A comparison outside `choices` is appended, so the list can still show it as selected; for
    // choices {A, B} and comparison C, the list reads A, B, C with C current.
    if (std::find(choices.begin(), choices.end(), result.comparison) == choices.end())
        m_comparison->addItem(methodName(result.comparison, setup), static_cast<int>(result.comparison));
    m_comparison->setCurrentIndex(m_comparison->findData(static_cast<int>(result.comparison)));
    m_showing = false;

    m_savings->setText(moneyRangeText(result.annualSavings, setup.currencySymbol));
    // The second argument tells paybackRangeText whether the base result has annual savings at
    // all.
    m_payback->setText(paybackRangeText(result.paybackYears, result.base.annualSavings.has_value()));
    m_npv->setText(moneyRangeText(result.npv, setup.currencySymbol));
}

} // namespace wattmark
