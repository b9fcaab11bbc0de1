#pragma once
// Typing into a number box: only the digits, the decimal and thousands separators in effect and
// Backspace get through. Editing keys (Delete, arrows, Tab) and shortcuts such as Ctrl+V are not
// typed characters and keep working; a pasted text is checked when the box is left.

class QLineEdit;

namespace wattmark {

void installNumericKeyFilter(QLineEdit *edit);

} // namespace wattmark
