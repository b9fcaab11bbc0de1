#pragma once
// A number box refusing what the user typed because it is not a number (a letter pasted in, two
// decimal separators, a thousands separator out of place such as "10.5" under German separators):
// a beep, the box shows again the text it had when the user entered it, and the reason becomes its
// tooltip, which comes up beside the box at once. The box's own hint is back once it takes a text.

#include <QString>

class QLineEdit;

namespace wattmark {

class Beep;

// Remembers the edit's text as the one it had when the user entered it (moved the focus into it).
void rememberTextWhenEntered(QLineEdit *edit);
// The text remembered last; `fallback` when the user never entered the edit.
QString textWhenEntered(const QLineEdit *edit, const QString &fallback);

// The edit's text is refused: the edit shows `shownAgain`, with the beep and the reason.
void refuseTypedNumber(QLineEdit *edit, const QString &shownAgain, Beep &beep);
// The edit took its text: its own hint again in place of a refusal's reason.
void acceptTypedNumber(QLineEdit *edit);

} // namespace wattmark
