#pragma once
// The number box of the formula calculators. The user can type only Backspace, the digits and
// the two separators of the locale, up to a number of characters; pasted text goes through the
// same filter. The program itself may show a longer text (a value with grouping and decimals),
// which QLineEdit::maxLength would cut.

#include <QLineEdit>

namespace wattmark {

class FormulaEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit FormulaEdit(QWidget *parent = nullptr);

    int typingLimit() const { return m_typingLimit; }
    void setTypingLimit(int limit) { m_typingLimit = limit; }

    // Inserts `text` at the cursor as if typed: characters that cannot be typed are dropped and
    // what does not fit within the typing limit is cut.
    void insertTyped(const QString &text);
    // Inserts the clipboard's text as if typed.
    void pasteTyped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int room() const;

    int m_typingLimit {32767};
};

} // namespace wattmark
