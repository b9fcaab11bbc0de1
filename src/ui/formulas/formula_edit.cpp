#include "ui/formulas/formula_edit.h"

#include "ui/widgets/numeric_key_filter.h"

#include <QKeyEvent>

namespace wattmark {

FormulaEdit::FormulaEdit(QWidget *parent)
    : LimitedLineEdit(parent)
{
    setThousandsSeparatorsCounted(false);
}

bool FormulaEdit::takesCharacter(QChar character) const
{
    return isNumberBoxCharacter(character);
}

void FormulaEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // discarded, and not passed on to press a button of the window
        return;
    }
    LimitedLineEdit::keyPressEvent(event);
}

} // namespace wattmark
