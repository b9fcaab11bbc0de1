/*
 * Asks whether a new project is a fan or a pump application and reports the answer through
 * choose(). Each choice button stores its ApplicationKind in m_choice and accepts the dialog.
 * Cancel rejects it and leaves m_choice as choose() reset it, so the caller reads Fan, Pump or
 * None from the return value alone and never needs exec's result.
 */
#include "ui/shell/application_choice.h"

#include "ui/widgets/picture_widget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Holds only a translation context named TAPPSEL2, so the dialog's texts are translated under the
// same name as its object name.
struct TAPPSEL2
{
    Q_DECLARE_TR_FUNCTIONS(TAPPSEL2)
};

} // namespace

ApplicationChoice::ApplicationChoice(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAPPSEL2"));
    setWindowTitle(TAPPSEL2::tr("Select Application"));

    auto *picture = new PictureWidget(this);
    picture->setPicture(QStringLiteral(":/images/new_project.svg"));
    picture->setFixedSize(64, 64);
    auto *label = new QLabel(TAPPSEL2::tr("Select from the following options:"), this);

    // Each button captures its own kind by value, so one lambda serves both choices. A click
    // stores that kind before accept() ends exec().
    auto addChoiceButton = [this](const char *name, const QString &text, const QString &hint, ApplicationKind kind) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        button->setMinimumHeight(36);
        connect(button, &QPushButton::clicked, this, [this, kind] {
            m_choice = kind;
            accept();
        });
        return button;
    };
    QPushButton *fan = addChoiceButton("SpeedButton1", TAPPSEL2::tr("&Fan Application"),
                                       TAPPSEL2::tr("Start a New Fan Application Estimation"), ApplicationKind::Fan);
    QPushButton *pump = addChoiceButton("SpeedButton2", TAPPSEL2::tr("&Pump Application"),
                                        TAPPSEL2::tr("Start a New Pump Application Estimation"), ApplicationKind::Pump);
    auto *cancel = new QPushButton(TAPPSEL2::tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn1"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter picks a fan application.
    fan->setDefault(true);

    auto *choices = new QVBoxLayout;
    choices->addWidget(label);
    choices->addWidget(fan);
    choices->addWidget(pump);
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(choices, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ApplicationKind ApplicationChoice::choose()
{
    // Reset before every exec, so a reused dialog closed by Cancel, Escape or the close box
    // returns None instead of the previous choice.
    m_choice = ApplicationKind::None;
    exec();
    return m_choice;
}

} // namespace wattmark
