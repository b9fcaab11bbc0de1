#include "ui/services/message_box_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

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
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer MessageBoxMessages::show(MessageIcon icon, const QString &text, MessageButtons buttons)
{
    QMessageBox box(boxIcon(icon), messageCaption(icon), text, QMessageBox::NoButton, QApplication::activeWindow());

    auto add = [&box](QMessageBox::StandardButton button, const QString &caption) {
        box.addButton(button)->setText(caption);
    };
    const QString ok = QCoreApplication::translate("TTranslationForm", "OK", "dialog caption");
    const QString cancel = QCoreApplication::translate("TTranslationForm", "Cancel", "dialog caption");
    const QString yes = QCoreApplication::translate("TTranslationForm", "&Yes", "dialog caption");
    const QString no = QCoreApplication::translate("TTranslationForm", "&No", "dialog caption");
    switch (buttons) {
    case MessageButtons::Ok:
        add(QMessageBox::Ok, ok);
        break;
    case MessageButtons::Yes:
        add(QMessageBox::Yes, yes);
        break;
    case MessageButtons::YesNo:
        add(QMessageBox::Yes, yes);
        add(QMessageBox::No, no);
        break;
    case MessageButtons::OkCancel:
        add(QMessageBox::Ok, ok);
        add(QMessageBox::Cancel, cancel);
        break;
    case MessageButtons::YesNoCancel:
        add(QMessageBox::Yes, yes);
        add(QMessageBox::No, no);
        add(QMessageBox::Cancel, cancel);
        break;
    }

    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        // Escape or the close button: the safe answer of the buttons shown.
        if (buttons == MessageButtons::YesNo)
            return MessageAnswer::No;
        if (buttons == MessageButtons::OkCancel || buttons == MessageButtons::YesNoCancel)
            return MessageAnswer::Cancel;
        return buttons == MessageButtons::Yes ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
}

bool MessageBoxMessages::showWithAction(MessageIcon icon, const QString &text, const QString &actionCaption)
{
    QMessageBox box(boxIcon(icon), messageCaption(icon), text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *action = box.addButton(actionCaption, QMessageBox::ActionRole);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    ok->setText(QCoreApplication::translate("TTranslationForm", "OK", "dialog caption"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return box.clickedButton() == action;
}

} // namespace wattmark
