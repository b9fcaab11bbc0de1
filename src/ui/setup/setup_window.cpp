#include "ui/setup/setup_window.h"

#include "core/setup/energy_value_settings.h"
#include "core/setup/setup_persistence.h"
#include "ui/setup/logo_window.h"
#include "ui/setup/sensitivity_group.h"
#include "ui/widgets/limited_boxes.h"
#include "ui/widgets/numeric_key_filter.h"
#include "ui/widgets/parameter_controls.h"
#include "ui/widgets/picture_widget.h"
#include "ui/widgets/settings_problem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wattmark {

namespace {

struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

constexpr std::array<const char *, ReportOptionCount> ReportOptionNames {"L1", "L2", "L3", "L4", "L5", "L6", "L7"};
constexpr std::array<const char *, CurrencyModeCount> CurrencyButtonNames {"CUR001", "CUR002", "CUR003", "CUR004"};
constexpr std::array<const char *, 3> MethodSelectionNames {"DAMPERSELECT", "INLETVANESELECT", "VALVESELECT"};
constexpr int CurveEditWidth = 64;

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
        return TMULTIP::tr("Use  paper with pre-printed letterhead");
    }
}

QString flowCaption(int flowIndex)
{
    return QString::number(flowPercent(flowIndex)) + u'%';
}

QLabel *headerLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SetupWindow::SetupWindow(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_parameterControls(context)
{
    setObjectName(QStringLiteral("TMULTIP"));
    setWindowTitle(TMULTIP::tr("Program Setup"));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    const std::array<QString, 4> pageCaptions {TMULTIP::tr("Preferences"), TMULTIP::tr("Efficiency Setup"),
                                               TMULTIP::tr("Custom Efficiency"), TMULTIP::tr("Report Layout")};
    for (int index = 0; index < 4; ++index) {
        auto *page = new QWidget(m_pages);
        page->setObjectName(QStringLiteral("cxTabSheet%1").arg(index + 1));
        m_pages->addTab(page, pageCaptions[index]);
    }
    buildPreferencesPage(m_pages->widget(setupPageIndex(SetupPage::Preferences)));
    buildEfficiencyPage(m_pages->widget(setupPageIndex(SetupPage::EfficiencySetup)));
    buildCustomPage(m_pages->widget(setupPageIndex(SetupPage::CustomEfficiency)));
    buildReportLayoutPage(m_pages->widget(setupPageIndex(SetupPage::ReportLayout)));

    m_goBackButton = new QPushButton(TMULTIP::tr("&Go Back"), this);
    m_goBackButton->setObjectName(QStringLiteral("GoBack_button"));
    m_goBackButton->setToolTip(TMULTIP::tr("Go back one page"));
    m_nextButton = new QPushButton(TMULTIP::tr("&Next Page"), this);
    m_nextButton->setObjectName(QStringLiteral("NextButton"));
    m_nextButton->setToolTip(TMULTIP::tr("Go to next page"));
    auto *cancel = new QPushButton(TMULTIP::tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel_button"));
    auto *ok = new QPushButton(TMULTIP::tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("SelectBtn"));
    for (QPushButton *button : {m_goBackButton, m_nextButton, cancel, ok})
        button->setAutoDefault(false);

    auto *buttonBar = new QHBoxLayout;
    buttonBar->addWidget(m_goBackButton);
    buttonBar->addWidget(m_nextButton);
    buttonBar->addStretch(1);
    buttonBar->addWidget(ok);
    buttonBar->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttonBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &SetupWindow::acceptSetup);
    connect(cancel, &QPushButton::clicked, this, &SetupWindow::reject);
    connect(m_goBackButton, &QPushButton::clicked, this, &SetupWindow::goToPreviousPage);
    connect(m_nextButton, &QPushButton::clicked, this, &SetupWindow::goToNextPage);
    connect(m_pages, &QTabWidget::currentChanged, this, &SetupWindow::onPageChanged);

    // The curve boxes carry the tag numbers of their parameters; leaving one checks its range.
    m_parameterControls.bindControls({this});
    for (const auto &row : m_curveEdits)
        for (QLineEdit *edit : row)
            m_parameterControls.installRangeCheck(edit);

    m_pages->setCurrentIndex(setupPageIndex(SetupPage::Preferences));
    onPageChanged();
    showForm();
}

// Here, where the logo window is a complete type.
SetupWindow::~SetupWindow() = default;

void SetupWindow::buildPreferencesPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    for (int option = 0; option < ReportOptionCount; ++option) {
        auto *box = new QCheckBox(reportOptionCaption(option), page);
        box->setObjectName(QLatin1String(ReportOptionNames[option]));
        m_reportOptions[option] = box;
    }
    m_sensitivityReportBox = new QCheckBox(
        TMULTIP::tr("Sensitivity: a third page on the final report with the savings' tornado and ranges"), page);
    m_sensitivityReportBox->setObjectName(QStringLiteral("SensitivityReport"));
    for (int option :
         {ShowCustomerInformation, WelcomeMessage, UseCustomLogo, RoundPrices, QuoteFollowUp, PreprintedLetterhead}) {
        layout->addWidget(m_reportOptions[option]);
        if (option == ShowCustomerInformation)
            layout->addWidget(m_sensitivityReportBox);
    }
    // Tab goes from one report option to the next as they are listed.
    setTabOrder(m_reportOptions[ShowCustomerInformation], m_sensitivityReportBox);
    setTabOrder(m_sensitivityReportBox, m_reportOptions[WelcomeMessage]);
    for (int option : {RoundPrices, QuoteFollowUp, PreprintedLetterhead})
        m_reportOptions[option]->setVisible(false);
    m_outlookActiveBox
        = new QCheckBox(TMULTIP::tr("Microsoft Outlook Installed, use Outlook to e-mail energy estimations"), page);
    m_outlookActiveBox->setObjectName(QStringLiteral("OutlookActive"));
    m_outlookActiveBox->setVisible(false);
    layout->addWidget(m_outlookActiveBox);
    layout->addSpacing(8);

    m_unitsGroup = new QGroupBox(TMULTIP::tr(" Power Units "), page);
    m_unitsGroup->setObjectName(QStringLiteral("Units"));
    m_kilowattButton = new QRadioButton(TMULTIP::tr("kW"), m_unitsGroup);
    m_kilowattButton->setObjectName(QStringLiteral("KW"));
    m_horsepowerButton = new QRadioButton(TMULTIP::tr("HP"), m_unitsGroup);
    m_horsepowerButton->setObjectName(QStringLiteral("HP"));
    auto *unitsLayout = new QVBoxLayout(m_unitsGroup);
    unitsLayout->addWidget(m_kilowattButton);
    unitsLayout->addWidget(m_horsepowerButton);
    unitsLayout->addStretch(1);

    m_currencyGroup = new QGroupBox(TMULTIP::tr(" Currency "), page);
    m_currencyGroup->setObjectName(QStringLiteral("Currency"));
    const std::array<QString, CurrencyModeCount> currencyCaptions {TMULTIP::tr("€, Euro"), TMULTIP::tr("$, Dollar"),
                                                                   TMULTIP::tr("£, Pound Sterling"),
                                                                   TMULTIP::tr("User defined currency")};
    auto *currencyLayout = new QGridLayout(m_currencyGroup);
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
    m_customCurrencyEdit->setFixedWidth(CurveEditWidth);
    currencyLayout->addWidget(m_customCurrencyEdit, 3, 1);
    currencyLayout->setColumnStretch(2, 1);

    auto *groups = new QHBoxLayout;
    groups->addWidget(m_unitsGroup, 1);
    groups->addWidget(m_currencyGroup, 2);
    layout->addLayout(groups);

    auto *note
        = new QLabel(TMULTIP::tr("Power Units and Currency can only be changed when no project is active."), page);
    note->setObjectName(QStringLiteral("Label9"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(buildEnergyValueGroup(page));
    m_sensitivityGroup = new SensitivityGroup(m_context.services.beep, page);
    layout->addWidget(m_sensitivityGroup);

    auto *logoNote = new QLabel(
        QStringLiteral("<a href=\"#logo\">%1</a>").arg(TMULTIP::tr("Click here to setup your logo.")), page);
    logoNote->setObjectName(QStringLiteral("NOTE3"));
    logoNote->setVisible(false);
    connect(logoNote, &QLabel::linkActivated, this,
            [this] { m_pages->setCurrentIndex(setupPageIndex(SetupPage::ReportLayout)); });
    layout->addWidget(logoNote);
    layout->addStretch(1);
}

QGroupBox *SetupWindow::buildEnergyValueGroup(QWidget *page)
{
    auto *group = new QGroupBox(TMULTIP::tr(" Energy and environment "), page);
    group->setObjectName(QStringLiteral("EnergyValue"));
    auto *grid = new QGridLayout(group);
    const std::array<QString, EnergyValueFieldCount> captions {
        TMULTIP::tr("Emission factor (kg CO2/kWh):"), TMULTIP::tr("Service life (years):"),
        TMULTIP::tr("Discount rate (%):"), TMULTIP::tr("Energy price escalation (% per year):")};
    const std::array<QString, EnergyValueFieldCount> hints {
        TMULTIP::tr("CO2 emitted per kWh of grid electricity, 0 to 2"), TMULTIP::tr("Years the drive runs, 1 to 30"),
        TMULTIP::tr("Rate future savings are discounted at, 0 to 30 %"),
        TMULTIP::tr("Yearly change of the energy price, -10 to 20 %")};
    const std::array<const char *, EnergyValueFieldCount> names {"CO2FACTOR", "LIFEYEARS", "DISCOUNTRATE",
                                                                 "ESCALATION"};
    // Factor and source on the first row, the three lifetime values on the second.
    const std::array<std::pair<int, int>, EnergyValueFieldCount> places {{{0, 0}, {1, 0}, {1, 2}, {1, 4}}};
    for (int index = 0; index < EnergyValueFieldCount; ++index) {
        const auto field = static_cast<EnergyValueField>(index);
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(names[index]));
        edit->setFixedWidth(CurveEditWidth);
        edit->setAlignment(Qt::AlignRight);
        edit->setToolTip(hints[index]);
        // The energy price may fall: the escalation's box takes a minus sign as well.
        installNumericKeyFilter(
            edit, field == EnergyValueField::Escalation ? NumberSign::MayBeNegative : NumberSign::PositiveOnly);
        callWhenLeft(edit, this, [this, field](QLineEdit *left) { checkEnergyValueBox(left, field); });
        auto *caption = new QLabel(captions[index], group);
        caption->setBuddy(edit);
        grid->addWidget(caption, places[index].first, places[index].second);
        grid->addWidget(edit, places[index].first, places[index].second + 1);
        m_energyValueEdits[index] = edit;
    }
    auto *source = new LimitedLineEdit(group);
    source->setTypingLimit(EmissionSourceKept);
    m_emissionSourceEdit = source;
    m_emissionSourceEdit->setObjectName(QStringLiteral("CO2SOURCE"));
    m_emissionSourceEdit->setToolTip(TMULTIP::tr("Where the emission factor comes from; shown on the report"));
    auto *sourceCaption = new QLabel(TMULTIP::tr("Source:"), group);
    sourceCaption->setBuddy(m_emissionSourceEdit);
    grid->addWidget(sourceCaption, 0, 2);
    grid->addWidget(m_emissionSourceEdit, 0, 3, 1, 3);
    grid->setColumnStretch(5, 1);
    return group;
}

void SetupWindow::checkEnergyValueBox(QLineEdit *edit, EnergyValueField field)
{
    const QString inEffect = energyValueForm(m_context.setup.energyValue).numbers[static_cast<int>(field)];
    showRangeCheck(edit, checkEnergyValueText(field, edit->text()), inEffect, m_context.services.beep);
}

QLineEdit *SetupWindow::makeCurveEdit(Curve curve, int flowIndex, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(curveValueName(curve, flowIndex));
    edit->setFixedWidth(CurveEditWidth);
    edit->setAlignment(Qt::AlignRight);
    installNumericKeyFilter(edit);
    m_curveEdits[static_cast<int>(curve)][flowIndex] = edit;
    return edit;
}

void SetupWindow::buildEfficiencyPage(QWidget *page)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    const std::array<QString, 5> headers {TMULTIP::tr("Flow"), TMULTIP::tr("VFD / Inverter"),
                                          TMULTIP::tr("Outlet Damper"), TMULTIP::tr("Inlet Guide Vane"),
                                          TMULTIP::tr("Throttling Valve")};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(headerLabel(headers[column], page), 0, column);
    const std::array<Curve, 4> columns {Curve::Vfd, Curve::Damper, Curve::InletVane, Curve::Valve};
    for (int point = 0; point < FlowPointCount; ++point)
        grid->addWidget(new QLabel(flowCaption(point), page), point + 1, 0, Qt::AlignCenter);
    // Made column by column, so that Tab goes down a curve, as the user enters one.
    for (int column = 0; column < 4; ++column) {
        for (int point = 0; point < FlowPointCount; ++point) {
            QLineEdit *edit = makeCurveEdit(columns[column], point, page);
            grid->addWidget(edit, point + 1, column + 1, Qt::AlignCenter);
            // Only the drive's value at full flow enters the calculation; the others are kept.
            if (columns[column] == Curve::Vfd && point > 0)
                edit->setVisible(false);
        }
    }

    auto *reset = new QPushButton(TMULTIP::tr("&Reset"), page);
    reset->setObjectName(QStringLiteral("BitBtn20"));
    reset->setToolTip(TMULTIP::tr("Reset efficiency values to default."));
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, &SetupWindow::resetCurves);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    for (int method = 0; method < 3; ++method) {
        auto *box = new QCheckBox(TMULTIP::tr("Selected"), page);
        box->setObjectName(QLatin1String(MethodSelectionNames[method]));
        box->setVisible(false);
        m_methodSelections[method] = box;
        bottom->addWidget(box);
    }
    bottom->addWidget(reset);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(bottom);
}

void SetupWindow::buildCustomPage(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    for (int custom = 0; custom < 2; ++custom) {
        const Curve curve = custom == 0 ? Curve::Custom1 : Curve::Custom2;
        auto *group = new QGroupBox(defaultCustomTitle(custom), page);
        auto *select = new QCheckBox(TMULTIP::tr("Selected"), group);
        select->setObjectName(QStringLiteral("CUST%1SELECT").arg(custom + 1));
        select->setToolTip(TMULTIP::tr("Click here to select custom control method"));
        m_customSelections[custom] = select;

        auto *title = new LimitedLineEdit(group);
        title->setObjectName(QStringLiteral("CustomTitle%1").arg(custom + 1));
        title->setTypingLimit(CustomTitleTyped);
        title->setToolTip(TMULTIP::tr("Enter custom control title here"));
        m_customTitles[custom] = title;
        auto *titleRow = new QHBoxLayout;
        titleRow->addWidget(new QLabel(TMULTIP::tr("Title:"), group));
        titleRow->addWidget(title, 1);

        auto *grid = new QGridLayout;
        grid->addWidget(headerLabel(TMULTIP::tr("Flow"), group), 0, 0);
        grid->addWidget(headerLabel(TMULTIP::tr("Efficiency"), group), 0, 1);
        for (int point = 0; point < FlowPointCount; ++point) {
            grid->addWidget(new QLabel(flowCaption(point), group), point + 1, 0, Qt::AlignCenter);
            grid->addWidget(makeCurveEdit(curve, point, group), point + 1, 1, Qt::AlignCenter);
        }
        grid->setColumnStretch(2, 1);

        // Mirrors the selection into the parameter table, so that project files carry it.
        auto *list = new QComboBox(group);
        list->setObjectName(QStringLiteral("CST0%1").arg(custom + 1));
        list->addItems({TMULTIP::tr("Disabled"), TMULTIP::tr("Enabled")});
        list->setVisible(false);
        m_customLists[custom] = list;

        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(select);
        groupLayout->addLayout(titleRow);
        groupLayout->addLayout(grid);
        groupLayout->addWidget(list);
        groupLayout->addStretch(1);
        layout->addWidget(group);
    }
}

void SetupWindow::buildReportLayoutPage(QWidget *page)
{
    const QString hint = TMULTIP::tr("Information that will be shown on the energy estimation report");
    auto *companyInfo = new LimitedMemo(page);
    auto *preparedBy = new LimitedMemo(page);
    m_companyInfoMemo = companyInfo;
    m_companyInfoMemo->setObjectName(QStringLiteral("CompanyInfo"));
    m_preparedByMemo = preparedBy;
    m_preparedByMemo->setObjectName(QStringLiteral("PRBY"));
    for (LimitedMemo *memo : {companyInfo, preparedBy}) {
        memo->setTypingLimit(MemoTyped);
        memo->setToolTip(hint);
        memo->setTabChangesFocus(true);
        memo->setFixedHeight(86);
    }

    m_logoFileEdit = new QLineEdit(page);
    m_logoFileEdit->setObjectName(QStringLiteral("LOGOFILEN"));
    m_logoFileEdit->setToolTip(TMULTIP::tr("Custom logo file selected"));
    auto *viewLogo = new QPushButton(TMULTIP::tr("&View/Select Company Logo"), page);
    viewLogo->setObjectName(QStringLiteral("VIEWLOGO"));
    viewLogo->setAutoDefault(false);
    connect(viewLogo, &QPushButton::clicked, this, &SetupWindow::chooseLogo);

    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoFileEdit, 1);
    logoRow->addWidget(viewLogo);

    for (int line = 0; line < 2; ++line) {
        auto *edit = new LimitedLineEdit(page);
        edit->setObjectName(QStringLiteral("Closing_Line%1").arg(line + 1));
        edit->setTypingLimit(ClosingLineKept);
        edit->setVisible(false);
        m_closingLines[line] = edit;
    }

    // The paper the report is laid out on; the entries in the order of PaperSize.
    m_paperSizeList = new QComboBox(page);
    m_paperSizeList->setObjectName(QStringLiteral("PAPERSIZE"));
    m_paperSizeList->addItems({TMULTIP::tr("A4"), TMULTIP::tr("Letter")});
    m_paperSizeList->setToolTip(TMULTIP::tr("The paper the energy estimation report is printed on"));
    auto *paperLabel = new QLabel(TMULTIP::tr("Paper size:"), page);
    paperLabel->setBuddy(m_paperSizeList);
    auto *paperRow = new QHBoxLayout;
    paperRow->addWidget(paperLabel);
    paperRow->addWidget(m_paperSizeList);
    paperRow->addStretch(1);

    auto *form = new QVBoxLayout;
    form->addWidget(new QLabel(TMULTIP::tr("Company Address Information"), page));
    form->addWidget(m_companyInfoMemo);
    form->addWidget(new QLabel(TMULTIP::tr("Prepared by"), page));
    form->addWidget(m_preparedByMemo);
    form->addWidget(new QLabel(TMULTIP::tr("Custom Logo Filename:"), page));
    form->addLayout(logoRow);
    form->addLayout(paperRow);
    form->addWidget(m_reportOptions[ShowTitle]);
    form->addWidget(m_closingLines[0]);
    form->addWidget(m_closingLines[1]);
    form->addStretch(1);

    auto *picture = new PictureWidget(page);
    picture->setObjectName(QStringLiteral("ReportLayoutPicture"));
    picture->setPicture(QStringLiteral(":/images/wattmark.svg"));
    picture->setFixedSize(96, 96);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(form, 1);
    layout->addWidget(picture, 0, Qt::AlignTop);
}

void SetupWindow::showModal(std::optional<SetupPage> page)
{
    if (page)
        m_pages->setCurrentIndex(setupPageIndex(*page));
    exec();
}

void SetupWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const bool unitsEditable = !m_context.state.projectActive;
    for (QWidget *control : {static_cast<QWidget *>(m_unitsGroup), static_cast<QWidget *>(m_currencyGroup),
                             static_cast<QWidget *>(m_kilowattButton), static_cast<QWidget *>(m_horsepowerButton),
                             static_cast<QWidget *>(m_customCurrencyEdit)})
        control->setEnabled(unitsEditable);
    for (QRadioButton *button : m_currencyButtons)
        button->setEnabled(unitsEditable);

    fillFormForShowing(m_context.setup, m_context.setupForm);
    m_context.setupForm.energyValue = energyValueForm(m_context.setup.energyValue);
    m_sensitivityGroup->showRanges(m_context.setup.sensitivityRanges);
    reportSettingsProblem(m_context, readMemos(m_context.settings, m_context.setupForm));
    showForm();
    onPageChanged();
}

void SetupWindow::hideEvent(QHideEvent *event)
{
    deactivated();
    QDialog::hideEvent(event);
}

void SetupWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        deactivated();
}

void SetupWindow::deactivated()
{
    takeForm();
    storeFormInParameters(m_context.setupForm, m_context.parameters.working);
}

void SetupWindow::acceptSetup()
{
    // A curve box still being edited is left now, so that what is saved is in range.
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()); edit && controlTag(edit) != 0)
        m_parameterControls.checkRange(edit);
    for (int index = 0; index < EnergyValueFieldCount; ++index)
        if (focusWidget() == m_energyValueEdits[index])
            checkEnergyValueBox(m_energyValueEdits[index], static_cast<EnergyValueField>(index));
    takeForm();
    {
        // One opening of the store around both: the file is written once.
        SettingsSession session(m_context.settings);
        reportSettingsProblem(
            m_context,
            saveSetup(m_context.settings, m_context.setup, m_context.setupForm, m_context.parameters.working));
        m_context.setup.energyValue
            = energyValueSettingsFromForm(m_context.setupForm.energyValue, m_context.setup.energyValue);
        reportSettingsProblem(m_context, writeEnergyValueSettings(m_context.settings, m_context.setup.energyValue));
        m_context.setup.sensitivityRanges = m_sensitivityGroup->ranges(m_context.setup.sensitivityRanges);
        reportSettingsProblem(m_context, writeSensitivityRanges(m_context.settings, m_context.setup.sensitivityRanges));
        reportSettingsProblem(m_context, session.close());
    }
    m_context.setupForm.energyValue = energyValueForm(m_context.setup.energyValue);
    showForm();
    accept();
}

void SetupWindow::goToPreviousPage()
{
    if (m_pages->currentIndex() > 0)
        m_pages->setCurrentIndex(m_pages->currentIndex() - 1);
}

void SetupWindow::goToNextPage()
{
    if (m_pages->currentIndex() < m_pages->count() - 1)
        m_pages->setCurrentIndex(m_pages->currentIndex() + 1);
}

void SetupWindow::onPageChanged()
{
    const int page = m_pages->currentIndex();
    m_goBackButton->setVisible(page > 0);
    m_nextButton->setVisible(page < m_pages->count() - 1);
}

void SetupWindow::resetCurves()
{
    takeForm();
    resetSetupToDefaults(m_context.setup, m_context.setupForm);
    showForm();
}

void SetupWindow::chooseLogo()
{
    m_context.setup.logoFileName = m_logoFileEdit->text();
    if (!m_logoWindow)
        m_logoWindow = std::make_unique<LogoWindow>(m_context, this);
    if (m_logoWindow->choose())
        m_logoFileEdit->setText(m_context.setup.logoFileName);
    m_logoFileEdit->setToolTip(m_context.setup.logoFileName);
}

void SetupWindow::takeForm()
{
    SetupForm &form = m_context.setupForm;
    for (int curve = 0; curve < CurveCount; ++curve)
        for (int point = 0; point < FlowPointCount; ++point)
            form.curveTexts[curve][point] = m_curveEdits[curve][point]->text();
    for (int custom = 0; custom < 2; ++custom) {
        form.customSelected[custom] = m_customSelections[custom]->isChecked();
        form.customListIndex[custom] = m_customLists[custom]->currentIndex();
        form.customTitles[custom] = m_customTitles[custom]->text();
        form.closingLines[custom] = m_closingLines[custom]->text();
    }
    for (int method = 0; method < 3; ++method)
        form.methodSelected[method] = m_methodSelections[method]->isChecked();
    for (int option = 0; option < ReportOptionCount; ++option)
        form.reportOptions[option] = m_reportOptions[option]->isChecked();
    form.sensitivityReport = m_sensitivityReportBox->isChecked();
    form.kwChecked = m_kilowattButton->isChecked();
    for (int mode = 0; mode < CurrencyModeCount; ++mode)
        form.currencyChecked[mode] = m_currencyButtons[mode]->isChecked();
    form.customCurrency = m_customCurrencyEdit->text();
    form.logoFileName = m_logoFileEdit->text();
    form.paperSize = static_cast<PaperSize>(m_paperSizeList->currentIndex());
    form.logoHint = m_logoFileEdit->toolTip();
    form.companyInfo = m_companyInfoMemo->toPlainText();
    form.preparedBy = m_preparedByMemo->toPlainText();
    for (int index = 0; index < EnergyValueFieldCount; ++index)
        form.energyValue.numbers[index] = m_energyValueEdits[index]->text();
    form.energyValue.source = m_emissionSourceEdit->text();
}

void SetupWindow::showForm()
{
    const SetupForm &form = m_context.setupForm;
    for (int curve = 0; curve < CurveCount; ++curve)
        for (int point = 0; point < FlowPointCount; ++point)
            m_curveEdits[curve][point]->setText(form.curveTexts[curve][point]);
    for (int custom = 0; custom < 2; ++custom) {
        m_customSelections[custom]->setChecked(form.customSelected[custom]);
        m_customLists[custom]->setCurrentIndex(form.customListIndex[custom]);
        m_customTitles[custom]->setText(form.customTitles[custom]);
        m_closingLines[custom]->setText(form.closingLines[custom]);
    }
    for (int method = 0; method < 3; ++method)
        m_methodSelections[method]->setChecked(form.methodSelected[method]);
    for (int option = 0; option < ReportOptionCount; ++option)
        m_reportOptions[option]->setChecked(form.reportOptions[option]);
    m_sensitivityReportBox->setChecked(form.sensitivityReport);
    m_kilowattButton->setChecked(form.kwChecked);
    m_horsepowerButton->setChecked(!form.kwChecked);
    // Radio buttons of one group uncheck each other; the currency mode checks exactly one.
    m_currencyButtons[form.checkedCurrencyMode()]->setChecked(true);
    m_customCurrencyEdit->setText(form.customCurrency);
    m_logoFileEdit->setText(form.logoFileName);
    m_paperSizeList->setCurrentIndex(static_cast<int>(form.paperSize));
    m_logoFileEdit->setToolTip(form.logoHint.isEmpty() ? TMULTIP::tr("Custom logo file selected") : form.logoHint);
    if (m_companyInfoMemo->toPlainText() != form.companyInfo)
        m_companyInfoMemo->setPlainText(form.companyInfo);
    if (m_preparedByMemo->toPlainText() != form.preparedBy)
        m_preparedByMemo->setPlainText(form.preparedBy);
    for (int index = 0; index < EnergyValueFieldCount; ++index)
        m_energyValueEdits[index]->setText(form.energyValue.numbers[index]);
    m_emissionSourceEdit->setText(form.energyValue.source);
}

} // namespace wattmark
