/*
 * Builds the preferences page: the report option boxes, a sensitivity report box, the power unit
 * and currency radio groups, the energy value group and the sensitivity group, plus a hidden
 * e-mail box and a hidden logo link. Controls are created in index order but placed in a layout
 * order of their own. takeForm and showForm move the page's state to and from a SetupForm and hand
 * the energy values to EnergyValueGroup. The sensitivity ranges go through their own pair of
 * methods, and setUnitsEditable switches the unit and currency controls together.
 */
#include "ui/setup/preferences_page.h"

#include "ui/setup/energy_value_group.h"
#include "ui/setup/sensitivity_group.h"
#include "ui/setup/setup_page_widgets.h"
#include "ui/widgets/limited_boxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives the page its translated strings under the context "TMULTIP".
struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

// Object names indexed by report option value, so "L1" belongs to option 0.
constexpr std::array<const char *, ReportOptionCount> ReportOptionNames {"L1", "L2", "L3", "L4", "L5", "L6", "L7"};
// Object names indexed by currency mode.
constexpr std::array<const char *, CurrencyModeCount> CurrencyButtonNames {"CUR001", "CUR002", "CUR003", "CUR004"};

QString reportOptionCaption(int option)
{
    switch (option) {
    case ShowCustomerInformation:
        return TMULTIP::tr("Show Customer Information on final report");
    case ShowTitle:
        return TMULTIP::tr("Show Title");
    case UseCustomLogo:
        return TMULTIP::tr("Use custom logo");
    case RoundPrices:
        return TMULTIP::tr("Round of prices on final quote (price = $100, instead of $100.41)");
    case QuoteFollowUp:
        return TMULTIP::tr("Automatic Quote Follow Up Check during start-up");
    case WelcomeMessage:
        return TMULTIP::tr("Welcome message");
    default:
        // Every option without a case of its own, the pre-printed letterhead among them, gets this
        // caption.
        return TMULTIP::tr("Use  paper with pre-printed letterhead");
    }
}

} // namespace

PreferencesPage::PreferencesPage(AppContext &context, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // Boxes are created in option order, so m_reportOptions[option] matches the form's
    // reportOptions[option].
    for (int option = 0; option < ReportOptionCount; ++option) {
        auto *box = new QCheckBox(reportOptionCaption(option), this);
        box->setObjectName(QLatin1String(ReportOptionNames[option]));
        m_reportOptions[option] = box;
    }
    m_sensitivityReportBox = new QCheckBox(
        TMULTIP::tr("Sensitivity: a third page on the final report with the savings' tornado and ranges"), this);
    m_sensitivityReportBox->setObjectName(QStringLiteral("SensitivityReport"));
    // The sensitivity box is placed right after the customer information box and before the
    // welcome message.
    for (int option :
         {ShowCustomerInformation, WelcomeMessage, UseCustomLogo, RoundPrices, QuoteFollowUp, PreprintedLetterhead}) {
        layout->addWidget(m_reportOptions[option]);
        if (option == ShowCustomerInformation)
            layout->addWidget(m_sensitivityReportBox);
    }
    // Tab goes from one report option to the next as they are listed.
    setTabOrder(m_reportOptions[ShowCustomerInformation], m_sensitivityReportBox);
    // Without these calls Tab would follow creation order and reach the sensitivity box only after
    // all seven option boxes.
    setTabOrder(m_sensitivityReportBox, m_reportOptions[WelcomeMessage]);
    // The hidden boxes still carry their values through takeForm and showForm.
    for (int option : {RoundPrices, QuoteFollowUp, PreprintedLetterhead})
        m_reportOptions[option]->setVisible(false);
    m_outlookActiveBox
        = new QCheckBox(TMULTIP::tr("Microsoft Outlook Installed, use Outlook to e-mail energy estimations"), this);
    m_outlookActiveBox->setObjectName(QStringLiteral("OutlookActive"));
    m_outlookActiveBox->setVisible(false);
    layout->addWidget(m_outlookActiveBox);
    layout->addSpacing(8);

    m_unitsGroup = new QGroupBox(TMULTIP::tr(" Power Units "), this);
    m_unitsGroup->setObjectName(QStringLiteral("Units"));
    // Both buttons have m_unitsGroup as their parent, so checking one unchecks the other.
    m_kilowattButton = new QRadioButton(TMULTIP::tr("kW"), m_unitsGroup);
    m_kilowattButton->setObjectName(QStringLiteral("KW"));
    m_horsepowerButton = new QRadioButton(TMULTIP::tr("HP"), m_unitsGroup);
    m_horsepowerButton->setObjectName(QStringLiteral("HP"));
    auto *unitsLayout = new QVBoxLayout(m_unitsGroup);
    unitsLayout->addWidget(m_kilowattButton);
    unitsLayout->addWidget(m_horsepowerButton);
    unitsLayout->addStretch(1);

    m_currencyGroup = new QGroupBox(TMULTIP::tr(" Currency "), this);
    m_currencyGroup->setObjectName(QStringLiteral("Currency"));
    const std::array<QString, CurrencyModeCount> currencyCaptions {TMULTIP::tr("€, Euro"), TMULTIP::tr("$, Dollar"),
                                                                   TMULTIP::tr("£, Pound Sterling"),
                                                                   TMULTIP::tr("User defined currency")};
    auto *currencyLayout = new QGridLayout(m_currencyGroup);
    // Button n sits on row n, and the custom text box goes beside the fourth, user-defined button
    // on row 3.
    for (int mode = 0; mode < CurrencyModeCount; ++mode) {
        auto *button = new QRadioButton(currencyCaptions[mode], m_currencyGroup);
        button->setObjectName(QLatin1String(CurrencyButtonNames[mode]));
        m_currencyButtons[mode] = button;
        currencyLayout->addWidget(button, mode, 0);
    }
    auto *customCurrency = new LimitedLineEdit(m_currencyGroup);
    customCurrency->setTypingLimit(CustomCurrencyTyped);
    m_customCurrencyEdit = customCurrency;
    m_customCurrencyEdit->setObjectName(QStringLiteral("CURRCUSTOM"));
    m_customCurrencyEdit->setFixedWidth(ShortBoxWidth);
    currencyLayout->addWidget(m_customCurrencyEdit, 3, 1);
    currencyLayout->setColumnStretch(2, 1);

    auto *groups = new QHBoxLayout;
    // The currency group gets twice the width of the units group.
    groups->addWidget(m_unitsGroup, 1);
    groups->addWidget(m_currencyGroup, 2);
    layout->addLayout(groups);

    auto *note
        = new QLabel(TMULTIP::tr("Power Units and Currency can only be changed when no project is active."), this);
    note->setObjectName(QStringLiteral("Label9"));
    note->setWordWrap(true);
    layout->addWidget(note);
    // The energy group gets the whole context, while the sensitivity group gets only the beep.
    m_energyValueGroup = new EnergyValueGroup(context, this);
    layout->addWidget(m_energyValueGroup);
    m_sensitivityGroup = new SensitivityGroup(context.services.beep, this);
    layout->addWidget(m_sensitivityGroup);

    auto *logoNote = new QLabel(
        QStringLiteral("<a href=\"#logo\">%1</a>").arg(TMULTIP::tr("Click here to setup your logo.")), this);
    logoNote->setObjectName(QStringLiteral("NOTE3"));
    logoNote->setVisible(false);
    // The link is hidden; when it is shown, clicking it emits logoSetupRequested.
    connect(logoNote, &QLabel::linkActivated, this, &PreferencesPage::logoSetupRequested);
    layout->addWidget(logoNote);
    layout->addStretch(1);
}

// The groups and the controls in them are switched explicitly, including each of the four currency
// buttons.
void PreferencesPage::setUnitsEditable(bool editable)
{
    for (QWidget *control : {static_cast<QWidget *>(m_unitsGroup), static_cast<QWidget *>(m_currencyGroup),
                             static_cast<QWidget *>(m_kilowattButton), static_cast<QWidget *>(m_horsepowerButton),
                             static_cast<QWidget *>(m_customCurrencyEdit)})
        control->setEnabled(editable);
    for (QRadioButton *button : m_currencyButtons)
        button->setEnabled(editable);
}

void PreferencesPage::showSensitivityRanges(const SensitivityRanges &ranges)
{
    m_sensitivityGroup->showRanges(ranges);
}

// previous is passed through to the sensitivity group unchanged.
SensitivityRanges PreferencesPage::sensitivityRanges(const SensitivityRanges &previous)
{
    return m_sensitivityGroup->ranges(previous);
}

// Forwards to the energy group, so a widget outside it checks nothing.
void PreferencesPage::checkEnergyValueBoxWithFocus(const QWidget *focused)
{
    m_energyValueGroup->checkBoxWithFocus(focused);
}

void PreferencesPage::takeForm(SetupForm &form) const
{
    for (int option = 0; option < ReportOptionCount; ++option)
        form.reportOptions[option] = m_reportOptions[option]->isChecked();
    form.sensitivityReport = m_sensitivityReportBox->isChecked();
    // Only the kW button is stored, and HP is taken as its opposite.
    form.kwChecked = m_kilowattButton->isChecked();
    // The form gets all four currency states, not a mode index.
    for (int mode = 0; mode < CurrencyModeCount; ++mode)
        form.currencyChecked[mode] = m_currencyButtons[mode]->isChecked();
    form.customCurrency = m_customCurrencyEdit->text();
    m_energyValueGroup->takeForm(form.energyValue);
}

void PreferencesPage::showForm(const SetupForm &form)
{
    for (int option = 0; option < ReportOptionCount; ++option)
        m_reportOptions[option]->setChecked(form.reportOptions[option]);
    m_sensitivityReportBox->setChecked(form.sensitivityReport);
    m_kilowattButton->setChecked(form.kwChecked);
    // Both unit buttons are set, so exactly one is checked whatever was checked before.
    m_horsepowerButton->setChecked(!form.kwChecked);
    // Radio buttons of one group uncheck each other; the currency mode checks exactly one.
    m_currencyButtons[form.checkedCurrencyMode()]->setChecked(true);
    m_customCurrencyEdit->setText(form.customCurrency);
    m_energyValueGroup->showForm(form.energyValue);
}

} // namespace wattmark
