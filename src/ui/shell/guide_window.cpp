/*
 * Shows the guide to an estimation's steps and reports whether the user chose to start one. The
 * constructor lays out a grid of numbered squares beside step labels. It installs the dialog as
 * the event filter of each label, so a left click on any label goes through startEstimation just
 * as Continue does. m_result is the shared outcome: showEvent clears it when the program shows the
 * dialog, startEstimation sets it before accepting, and run() returns it after exec. Go Back,
 * Escape and the close box therefore all leave it false.
 */
#include "ui/shell/guide_window.h"
#include "ui/widgets/buttons.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace wattmark {

namespace {

// A translation context only, named like the dialog's object name.
struct TGuideIt
{
    Q_DECLARE_TR_FUNCTIONS(TGuideIt)
};

// The heading and the intro line get this fixed width, so their word wrap, and with it the
// dialog's width, does not depend on the length of a translation.
constexpr int ContentWidth = 520; // the texts wrap at this width, in either language

// The yellow square that holds a step number.
QLabel *makeStepNumber(const QString &number, QWidget *parent)
{
    auto *square = new QLabel(number, parent);
    square->setAlignment(Qt::AlignCenter);
    square->setFixedSize(28, 28);
    QFont font = square->font();
    font.setBold(true);
    square->setFont(font);
    square->setStyleSheet(
        QStringLiteral("background-color: #FFD91A; color: #1D2B36; border: 1px solid #B89A00; border-radius: 3px;"));
    return square;
}

} // namespace

GuideWindow::GuideWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TGuideIt"));
    setWindowTitle(TGuideIt::tr("Wattmark"));

    auto *Label1 = new QLabel(TGuideIt::tr("Follow each step to complete your energy savings estimation."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = Label1->font();
    // A 9-point font, for example, becomes 11.7 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    Label1->setStyleSheet(QStringLiteral("color: #0E3F6B;"));
    Label1->setWordWrap(true);
    Label1->setFixedWidth(ContentWidth);

    auto *Label14 = new QLabel(TGuideIt::tr("Steps are indicated by a yellow square holding the step number:"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setWordWrap(true);
    Label14->setFixedWidth(ContentWidth);

    // Sized by StepCount: an extra caption fails to compile, and a missing one would leave an
    // empty label.
    const std::array<QString, StepCount> captions {
        TGuideIt::tr("Enter Customer Information"),
        TGuideIt::tr("Enter Operation, Motor and VFD/Inverter Data"),
        TGuideIt::tr("Enter Duty Cycle Percentages"),
        TGuideIt::tr("Energy Savings Estimation Overview"),
        TGuideIt::tr("Energy Savings Estimation and Duty Cycle Graph"),
        TGuideIt::tr("View and Print Wattmark report"),
    };
    auto *steps = new QGridLayout;
    steps->setContentsMargins(12, 4, 0, 4);
    steps->setHorizontalSpacing(12);
    steps->setVerticalSpacing(8);
    // Rows count from 0, but the shown number is i + 1. Row 0 gets the square "1" and the object
    // names "StepNumber1" and "Step1".
    for (int i = 0; i < StepCount; ++i) {
        const QString number = QString::number(i + 1);
        QLabel *square = makeStepNumber(number, this);
        square->setObjectName(QStringLiteral("StepNumber") + number);
        auto *step = new QLabel(captions[std::size_t(i)], this);
        step->setObjectName(QStringLiteral("Step") + number);
        step->setCursor(Qt::PointingHandCursor);
        step->setStyleSheet(QStringLiteral("QLabel:hover { color: #12706E; text-decoration: underline; }"));
        step->setToolTip(TGuideIt::tr("Click here to start with step 1."));
        // The dialog receives each label's events before the label does. This is what makes the
        // plain labels clickable.
        step->installEventFilter(this);
        // Kept so that eventFilter can tell these labels from any other watched object.
        m_steps[std::size_t(i)] = step;
        steps->addWidget(square, i, 0);
        steps->addWidget(step, i, 1);
    }
    steps->setColumnStretch(1, 1);

    QPushButton *GoBack_button = makeButton("GoBack_button", TGuideIt::tr("&Go Back"),
                                            TGuideIt::tr("Go back to the main menu"), this, {.minimumWidth = 110});
    QPushButton *NextButton = makeButton("NextButton", TGuideIt::tr("&Continue"), TGuideIt::tr("Start Estimation"),
                                         this, {.minimumWidth = 110});
    NextButton->setDefault(true);
    // Go Back never becomes the default button when focused, so Enter stays with Continue.
    GoBack_button->setAutoDefault(false);
    connect(NextButton, &QPushButton::clicked, this, &GuideWindow::startEstimation);
    // Go Back and Escape close the guide with the result as it was set on show.
    connect(GoBack_button, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(GoBack_button);
    buttons->addWidget(NextButton);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(Label1);
    layout->addWidget(Label14);
    layout->addLayout(steps);
    layout->addSpacing(4);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool GuideWindow::run()
{
    exec();
    return m_result;
}

void GuideWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, sent by the window system when a hidden or minimised window reappears,
    // keeps the result. Only a show started by the program, such as exec(), clears it.
    if (!event->spontaneous())
        m_result = false;
}

bool GuideWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a step label acts like "&Continue".
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && std::find(m_steps.begin(), m_steps.end(), watched) != m_steps.end()) {
        startEstimation();
        // The event is consumed, so the label does no further handling of it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void GuideWindow::startEstimation()
{
    // Set before accept(), because accept() ends exec() and run() returns m_result straight after.
    m_result = true;
    accept();
}

} // namespace wattmark
