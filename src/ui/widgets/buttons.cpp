#include "ui/widgets/buttons.h"

#include <QApplication>
#include <QPushButton>

namespace wattmark {

QPushButton *makeButton(const QString &objectName, const QString &caption, const QString &hint, QWidget *parent,
                        const ButtonExtras &extras)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    if (extras.icon) {
        const QStyle *style = parent ? parent->style() : QApplication::style();
        button->setIcon(style->standardIcon(*extras.icon));
    }
    if (extras.minimumWidth > 0)
        button->setMinimumWidth(extras.minimumWidth);
    // Left alone, a button of a dialog is an auto-default button; it is set only to switch that off.
    if (!extras.autoDefault)
        button->setAutoDefault(false);
    return button;
}

} // namespace wattmark
