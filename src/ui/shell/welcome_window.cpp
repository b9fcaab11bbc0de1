/*
 * Builds the welcome dialog as a fixed banner above a stack of two panels, the introduction and
 * the navigation choices. On each show, prepareToShow reads and clears the one-time introduction
 * flag and picks the panel. A choice button stores its WelcomeChoice in the program state before
 * accepting, and run returns that value after exec. Every close passes through done, which stores
 * the "Show welcome screen" box in the settings and mirrors it into the state and both setup
 * copies.
 */
#include "ui/shell/welcome_window.h"

#include "core/setup/program_setup.h"
#include "core/setup/settings_keys.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture_widget.h"
#include "ui/widgets/settings_problem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Exists only to give tr() the translation context TWelc, which matches the dialog's object name,
// for the free helpers and the dialog alike.
struct TWelc
{
    Q_DECLARE_TR_FUNCTIONS(TWelc)
};

constexpr int ContentWidth = 560; // the width of the picture across the top

QLabel *makeLabel(const char *objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    return label;
}

QLabel *makeTitle(const char *objectName, QWidget *parent)
{
    QLabel *title = makeLabel(objectName, TWelc::tr("Welcome to the Quenvar Wattmark"), parent);
    QFont font = title->font();
    // Scaled from the label's own font, so a 9 pt default becomes a 13.05 pt bold title.
    font.setPointSizeF(font.pointSizeF() * 1.45);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: #0E3F6B;"));
    return title;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint leaves a title bar without close, minimise or
// maximise buttons, so the dialog's own buttons and Escape are the ways out. WindowStaysOnTopHint
// keeps it above the main window.
WelcomeWindow::WelcomeWindow(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("TWelc"));
    setWindowTitle(TWelc::tr("Welcome Screen"));

    auto *picture = new PictureWidget(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPicture(QStringLiteral(":/images/welcome_banner.svg"));
    picture->setFixedSize(ContentWidth, 110);

    m_panels = new QStackedWidget(this);
    m_introductionPanel = buildIntroduction();
    m_navigationPanel = buildNavigation();
    m_panels->addWidget(m_introductionPanel);
    m_panels->addWidget(m_navigationPanel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture);
    layout->addWidget(m_panels);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *WelcomeWindow::buildIntroduction()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel4"));

    QLabel *Label2 = makeTitle("Label2", panel);
    QLabel *Label3 = makeLabel("Label3",
                               TWelc::tr("The Quenvar Wattmark estimates the electrical energy consumption of fan and "
                                         "pump applications driven by an AC motor with a variable frequency drive."),
                               panel);
    QLabel *Label4 = makeLabel("Label4",
                               TWelc::tr("It compares the drive with conventional control methods such as outlet "
                                         "dampers, inlet vanes and throttling valves, and it does so within minutes, "
                                         "for new and existing systems alike."),
                               panel);
    QLabel *Label6 = makeLabel("Label6", TWelc::tr("Click on the \"Continue\" button to get started."), panel);
    QPushButton *BitBtn5 = makeButton("BitBtn5", TWelc::tr("&Continue"), TWelc::tr("Continue..."), panel);
    // Default, so Enter on the introduction panel moves on to the navigation panel.
    BitBtn5->setDefault(true);
    BitBtn5->setMinimumWidth(110);
    connect(BitBtn5, &QPushButton::clicked, this, &WelcomeWindow::showNavigation);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn5);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(Label4);
    layout->addWidget(Label6);
    layout->addStretch(1);
    layout->addLayout(buttons);
    return panel;
}

QWidget *WelcomeWindow::buildNavigation()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel5"));

    QLabel *Label1 = makeTitle("Label1", panel);

    struct Choice
    {
        const char *button;
        QString caption;
        QString hint;
        QString description;
        WelcomeChoice choice;
    };
    // Each entry gives the button's object name, its caption, the hint passed to makeButton, the
    // description beside it and the WelcomeChoice it records. The array order is the row order in
    // the grid.
    const Choice choices[] = {
        {"NewQuote_Navigation", TWelc::tr("&New Project"), TWelc::tr("Start a New Project"),
         TWelc::tr("Start a new Fan or Pump Wattmark Project."), WelcomeChoice::NewProject},
        {"Open_Quote_Navigation", TWelc::tr("&Open Project"), TWelc::tr("Open an Existing Wattmark Project"),
         TWelc::tr("Open a previously saved Wattmark Project."), WelcomeChoice::OpenProject},
        {"Program_Setup_Navigation", TWelc::tr("&Program Setup"), TWelc::tr("Program properties"),
         TWelc::tr("Setup program preferences, company and user information."), WelcomeChoice::ProgramSetup},
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    int row = 0;
    for (const Choice &choice : choices) {
        QPushButton *button = makeButton(choice.button, choice.caption, choice.hint, panel);
        // Not auto-default, so focus landing on one of these buttons does not make it the button
        // Enter presses.
        button->setAutoDefault(false);
        button->setMinimumSize(170, 34);
        // The choice is captured by value because the Choice array is gone once this function
        // returns.
        connect(button, &QPushButton::clicked, this, [this, which = choice.choice] { choose(which); });
        auto *description = new QLabel(choice.description, panel);
        description->setWordWrap(true);
        description->setBuddy(button);
        grid->addWidget(button, row, 0);
        grid->addWidget(description, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    m_showAtStartBox = new QCheckBox(TWelc::tr("Show welcome screen"), panel);
    m_showAtStartBox->setObjectName(QStringLiteral("WelcBox"));
    m_showAtStartBox->setToolTip(TWelc::tr("Uncheck to bypass welcome screen during startup of this program"));
    QPushButton *BitBtn1 = makeButton("BitBtn1", TWelc::tr("&Close"), TWelc::tr("Close Welcome Window"), panel);
    BitBtn1->setAutoDefault(false);
    BitBtn1->setMinimumWidth(110);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { choose(WelcomeChoice::Nothing); });

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_showAtStartBox);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(14);
    layout->addWidget(Label1);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(bottom);
    return panel;
}

// exec blocks until done has run. The choice is read from the state because choose writes it there
// before accepting; any other way out leaves the Nothing set in prepareToShow.
WelcomeChoice WelcomeWindow::run()
{
    exec();
    return m_context.state.welcomeChoice;
}

void WelcomeWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as un-minimising. Only a show
    // started by the program resets the choice and touches the settings.
    if (!event->spontaneous())
        prepareToShow();
}

void WelcomeWindow::prepareToShow()
{
    // Arms done to write the settings once for this showing.
    m_open = true;
    m_context.state.welcomeChoice = WelcomeChoice::Nothing;
    SettingsSession session(m_context.settings);
    // The default true makes a missing key count as a first start, so the introduction appears.
    const bool introduce = readFlag(m_context.settings, keys::Start, keys::ShowIntroduction, true);
    if (introduce) {
        // The introduction is shown once only.
        writeFlag(m_context.settings, keys::Start, keys::ShowIntroduction, false);
        m_context.state.showIntroPanel = false;
    }
    reportSettingsProblem(m_context, session.close());
    m_panels->setCurrentWidget(introduce ? m_introductionPanel : m_navigationPanel);
    // Always starts checked, so the screen keeps coming at start-up unless the user unchecks it
    // before closing.
    m_showAtStartBox->setChecked(true);
}

void WelcomeWindow::showNavigation()
{
    m_panels->setCurrentWidget(m_navigationPanel);
}

void WelcomeWindow::choose(WelcomeChoice choice)
{
    // Stored before accept, because accept leads into done and exec's return, after which run
    // reads this value.
    m_context.state.welcomeChoice = choice;
    accept();
}

void WelcomeWindow::done(int result)
{
    // m_open makes the write happen once per showing, even if done is called again before the next
    // show.
    if (m_open) {
        m_open = false;
        const bool again = m_showAtStartBox->isChecked();
        SettingsSession session(m_context.settings);
        // Stores the box under the Program section's ShowWelcome key, separate from the
        // ShowIntroduction key read at show time.
        writeFlag(m_context.settings, keys::Program, keys::ShowWelcome, again);
        reportSettingsProblem(m_context, session.close());
        // The setup window's "Welcome message" is the same stored value.
        m_context.state.showWelcomeAtStart = again;
        m_context.setup.reportOptions[WelcomeMessage] = again;
        m_context.setupForm.reportOptions[WelcomeMessage] = again;
    }
    QDialog::done(result);
}

} // namespace wattmark
