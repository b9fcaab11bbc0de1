/*
 * Blocks a key press in a number box when its typed text holds a character other than a digit, a
 * separator in effect or, where allowed, a minus sign. The filter is parented to the edit it
 * watches, so it is deleted with the edit.
 */
#include "ui/widgets/numeric_key_filter.h"

#include "core/numbers/number_format.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace wattmark {

namespace {

class NumericKeyFilter final : public QObject
{
public:
    NumericKeyFilter(QObject *parent, NumberSign sign)
        : QObject(parent)
        , m_sign(sign)
    { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys with Ctrl, Alt or Meta, and keys that write no printable text, pass on to the edit
        // unchecked.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.front().isPrint())
            return false;
        // One refused character swallows the whole key press: returning true keeps the event from
        // the edit.
        for (QChar character : typed)
            if (!isNumberBoxCharacter(character) && !(m_sign == NumberSign::MayBeNegative && character == u'-'))
                return true;
        return false;
    }

private:
    NumberSign m_sign;
};

} // namespace

bool isNumberBoxCharacter(QChar character)
{
    const NumberSeparators &separators = numberSeparators();
    return (character >= u'0' && character <= u'9') || character == separators.decimal
        || character == separators.thousand;
}

void installNumericKeyFilter(QLineEdit *edit, NumberSign sign)
{
    edit->installEventFilter(new NumericKeyFilter(edit, sign));
}

} // namespace wattmark
