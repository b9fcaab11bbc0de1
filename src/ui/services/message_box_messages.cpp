/*
 * Shows the messages service's texts in Qt message boxes over the active window, with captions and
 * button texts translated in the TTranslationForm context. show builds the buttons of a button
 * set, each paired with its answer, and returns the answer of the one pressed. showWithAction adds
 * one extra action button next to OK and tells whether that button was pressed.
 */
#include "ui/services/message_box_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace wattmark {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enum, which gets no icon.
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer MessageBoxMessages::show(MessageIcon icon, const QString &text, MessageButtons buttons)
{
    QMessageBox box(boxIcon(icon), messageCaption(icon), text, QMessageBox::NoButton, QApplication::activeWindow());

    // The buttons of the set with their answers; the last one is the safe answer, which Escape
    // and the window's close button give.
    std::vector<std::pair<QAbstractButton *, MessageAnswer>> answers;
    // Standard buttons keep their roles in the box; only their caption is replaced by the
    // program's own translation.
    auto add = [&box, &answers](QMessageBox::StandardButton button, const QString &caption, MessageAnswer answer) {
        QPushButton *added = box.addButton(button);
        added->setText(caption);
        answers.emplace_back(added, answer);
    };
    const QString ok = QCoreApplication::translate("TTranslationForm", "OK", "dialog caption");
    const QString cancel = QCoreApplication::translate("TTranslationForm", "Cancel", "dialog caption");
    const QString yes = QCoreApplication::translate("TTranslationForm", "&Yes", "dialog caption");
    const QString no = QCoreApplication::translate("TTranslationForm", "&No", "dialog caption");
    switch (buttons) {
    case MessageButtons::Ok:
        add(QMessageBox::Ok, ok, MessageAnswer::Ok);
        break;
    case MessageButtons::Yes:
        add(QMessageBox::Yes, yes, MessageAnswer::Yes);
        break;
    case MessageButtons::YesNo:
        add(QMessageBox::Yes, yes, MessageAnswer::Yes);
        add(QMessageBox::No, no, MessageAnswer::No);
        break;
    case MessageButtons::OkCancel:
        add(QMessageBox::Ok, ok, MessageAnswer::Ok);
        add(QMessageBox::Cancel, cancel, MessageAnswer::Cancel);
        break;
    case MessageButtons::YesNoCancel:
        add(QMessageBox::Yes, yes, MessageAnswer::Yes);
        add(QMessageBox::No, no, MessageAnswer::No);
        add(QMessageBox::Cancel, cancel, MessageAnswer::Cancel);
        break;
    }
    // The safe answer by set: Ok alone gives Ok, Yes alone Yes, YesNo gives No, and OkCancel and
    // YesNoCancel give Cancel.
    box.setEscapeButton(answers.back().first);
    box.exec();

    // The button the user pressed, whatever exec() makes of it.
    const QAbstractButton *clicked = box.clickedButton();
    for (const auto &[button, answer] : answers)
        if (button == clicked)
            return answer;
    // If the pressed button matches none of the added ones, the safe answer is returned.
    return answers.back().second;
}

bool MessageBoxMessages::showWithAction(MessageIcon icon, const QString &text, const QString &actionCaption)
{
    QMessageBox box(boxIcon(icon), messageCaption(icon), text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *action = box.addButton(actionCaption, QMessageBox::ActionRole);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    ok->setText(QCoreApplication::translate("TTranslationForm", "OK", "dialog caption"));
    // OK is both the default and the escape button, so only a click on the action button returns
    // true.
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return box.clickedButton() == action;
}

} // namespace wattmark
