/*
 * Keeps a line edit to numeric typing. An event filter owned by the edit swallows any typed key
 * press whose text holds a character other than a digit or the decimal or thousands separator
 * currently in effect. isNumberBoxCharacter applies the same rule to a single character.
 */
#include "ui/shell/numeric_key_filter.h"

#include "core/numbers/number_format.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace wattmark {

namespace {

class NumericKeyFilter final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shortcuts with Ctrl, Alt or Meta pass untouched, so Ctrl+V and the like reach the edit.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString typed = key->text();
        // Keys without text, or whose first character is not printable (Backspace, Delete, arrows,
        // Tab), are left to the edit.
        if (typed.isEmpty() || !typed.front().isPrint())
            return false;
        const NumberSeparators &separators = numberSeparators();
        for (QChar character : typed)
            if ((character < u'0' || character > u'9') && character != separators.decimal
                && character != separators.thousand)
                return true;
        return false;
    }
};

} // namespace

bool isNumberBoxCharacter(QChar character)
{
    const NumberSeparators &separators = numberSeparators();
    return (character >= u'0' && character <= u'9') || character == separators.decimal
        || character == separators.thousand;
}

void installNumericKeyFilter(QLineEdit *edit)
{
    // The filter is parented to the edit, so it is deleted together with it.
    edit->installEventFilter(new NumericKeyFilter(edit));
}

} // namespace wattmark
