/*
 * Builds the modal setup dialog: four tab pages, Go Back/Next buttons, Ok and Cancel. All data
 * passes through m_context.setupForm: takeForm collects it from each page and showForm pushes it
 * back. On every showing, showEvent refills the form from the setup and the stored memos. Hiding
 * or deactivating the window stores the form into the working parameters. Ok checks the focused
 * box, takes the form, and writes the setup, the energy values and the sensitivity ranges within
 * one settings session before accepting.
 */
#include "ui/setup/setup_window.h"

#include "core/setup/energy_value_settings.h"
#include "core/setup/setup_persistence.h"
#include "ui/setup/custom_efficiency_page.h"
#include "ui/setup/efficiency_setup_page.h"
#include "ui/setup/preferences_page.h"
#include "ui/setup/report_layout_page.h"
#include "ui/widgets/parameter_controls.h"
#include "ui/widgets/settings_problem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Same translation context as the pages' own files, so all the setup strings share it.
struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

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
    // Made in the order of the tabs, so that Tab goes through the pages' controls in that order;
    // the report options come first, "Show Title" among them although its page is the last.
    m_preferencesPage = new PreferencesPage(context, m_pages);
    addPage(m_preferencesPage, setupPageIndex(SetupPage::Preferences), TMULTIP::tr("Preferences"));
    m_efficiencyPage = new EfficiencySetupPage(context, m_pages);
    addPage(m_efficiencyPage, setupPageIndex(SetupPage::EfficiencySetup), TMULTIP::tr("Efficiency Setup"));
    m_customPage = new CustomEfficiencyPage(context, m_pages);
    addPage(m_customPage, setupPageIndex(SetupPage::CustomEfficiency), TMULTIP::tr("Custom Efficiency"));
    // The preferences page must already exist, because this page receives its "Show Title" box.
    m_reportLayoutPage = new ReportLayoutPage(context, m_preferencesPage->showTitleBox(), m_pages);
    addPage(m_reportLayoutPage, setupPageIndex(SetupPage::ReportLayout), TMULTIP::tr("Report Layout"));
    connect(m_preferencesPage, &PreferencesPage::logoSetupRequested, this,
            [this] { m_pages->setCurrentIndex(setupPageIndex(SetupPage::ReportLayout)); });
    connect(m_efficiencyPage, &EfficiencySetupPage::resetRequested, this, &SetupWindow::resetCurves);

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
    // With autoDefault off, no button becomes the default when it gets focus, so Enter in a box
    // does not press Ok or Cancel.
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
    // The dialog is held at its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &SetupWindow::acceptSetup);
    connect(cancel, &QPushButton::clicked, this, &SetupWindow::reject);
    connect(m_goBackButton, &QPushButton::clicked, this, &SetupWindow::goToPreviousPage);
    connect(m_nextButton, &QPushButton::clicked, this, &SetupWindow::goToNextPage);
    connect(m_pages, &QTabWidget::currentChanged, this, &SetupWindow::onPageChanged);

    // The curve boxes carry the tag numbers of their parameters.
    m_parameterControls.bindControls({this});

    m_pages->setCurrentIndex(setupPageIndex(SetupPage::Preferences));
    // Called directly because tab 0 was already current after the first insertTab, so
    // setCurrentIndex emitted no currentChanged.
    onPageChanged();
    showForm();
}

void SetupWindow::addPage(QWidget *page, int index, const QString &caption)
{
    // Names run from "cxTabSheet1" upward; for example, the report layout page at index 3 becomes
    // "cxTabSheet4".
    page->setObjectName(QStringLiteral("cxTabSheet%1").arg(index + 1));
    m_pages->insertTab(index, page, caption);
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
    // Rechecked on every showing, because a project may have been opened or closed since the last
    // one.
    m_preferencesPage->setUnitsEditable(!m_context.state.projectActive);

    // The order matters: the form is filled from the setup first, then its energy values are
    // converted, then the memos are read from the settings into it. The sensitivity spans bypass
    // the form and go straight to their group. Only then does showForm push everything into the
    // controls.
    fillFormForShowing(m_context.setup, m_context.setupForm);
    m_context.setupForm.energyValue = energyValueForm(m_context.setup.energyValue);
    m_preferencesPage->showSensitivityRanges(m_context.setup.sensitivityRanges);
    reportSettingsProblem(m_context, readMemos(m_context.settings, m_context.setupForm));
    showForm();
    onPageChanged();
}

void SetupWindow::hideEvent(QHideEvent *event)
{
    // Runs on every hide, whether through Ok, Cancel or closing, so the working parameters always
    // get the controls' last values.
    deactivated();
    QDialog::hideEvent(event);
}

void SetupWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Only a visible window that lost activation to another window counts here; hiding is handled
    // in hideEvent.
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
    // The preferences page decides whether the focused widget is one of its energy value boxes.
    m_preferencesPage->checkEnergyValueBoxWithFocus(focusWidget());
    takeForm();
    {
        // One opening of the store around both: the file is written once.
        SettingsSession session(m_context.settings);
        // Each write reports its own problem, and the later writes still run after an earlier one
        // reports a problem.
        reportSettingsProblem(
            m_context,
            saveSetup(m_context.settings, m_context.setup, m_context.setupForm, m_context.parameters.working));
        m_context.setup.energyValue
            = energyValueSettingsFromForm(m_context.setupForm.energyValue, m_context.setup.energyValue);
        reportSettingsProblem(m_context, writeEnergyValueSettings(m_context.settings, m_context.setup.energyValue));
        // The spans come straight from the page rather than through takeForm. The current ranges
        // serve as the fallback for emptied boxes.
        m_context.setup.sensitivityRanges = m_preferencesPage->sensitivityRanges(m_context.setup.sensitivityRanges);
        reportSettingsProblem(m_context, writeSensitivityRanges(m_context.settings, m_context.setup.sensitivityRanges));
        reportSettingsProblem(m_context, session.close());
    }
    // The form is rebuilt from the energy values just saved, and the controls are refreshed from
    // it before the dialog closes.
    m_context.setupForm.energyValue = energyValueForm(m_context.setup.energyValue);
    showForm();
    accept();
}

void SetupWindow::goToPreviousPage()
{
    // No wrap-around: Go Back does nothing on the first page, and Next does nothing on the last.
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
    // The controls are taken first, so the reset starts from the form as the user left it.
    // showForm then shows what resetSetupToDefaults left.
    takeForm();
    resetSetupToDefaults(m_context.setup, m_context.setupForm);
    showForm();
}

void SetupWindow::takeForm()
{
    SetupForm &form = m_context.setupForm;
    // Every page writes into the same form object, in tab order.
    m_preferencesPage->takeForm(form);
    m_efficiencyPage->takeForm(form);
    m_customPage->takeForm(form);
    m_reportLayoutPage->takeForm(form);
}

void SetupWindow::showForm()
{
    const SetupForm &form = m_context.setupForm;
    m_preferencesPage->showForm(form);
    m_efficiencyPage->showForm(form);
    m_customPage->showForm(form);
    m_reportLayoutPage->showForm(form);
}

} // namespace wattmark
