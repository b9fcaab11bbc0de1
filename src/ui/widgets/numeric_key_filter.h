#pragma once
// Typing into a number box: only the digits, the decimal and thousands separators in effect, a
// minus sign where the value may be negative, and Backspace get through. Editing keys (Delete,
// arrows, Tab) and shortcuts such as Ctrl+V are not typed characters and keep working; a pasted
// text is checked when the box is left.

#include <QChar>

class QLineEdit;

namespace wattmark {

enum class NumberSign {
    PositiveOnly,
    MayBeNegative,
};

void installNumericKeyFilter(QLineEdit *edit, NumberSign sign = NumberSign::PositiveOnly);

// A character a number box takes: a digit 0-9 or a separator in effect.
bool isNumberBoxCharacter(QChar character);

} // namespace wattmark
