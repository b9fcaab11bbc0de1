#pragma once
// Text boxes with a typing limit: the limit holds for what the user types, pastes, drops or
// composes, never for the text the program itself puts in. A value read from a project file or
// the settings (a drive cost of 1,000,000, a 60-character company name) is shown whole and
// stored back unchanged; QLineEdit::maxLength would cut it.

#include <QLineEdit>
#include <QPlainTextEdit>

namespace wattmark {

class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LimitedLineEdit(QWidget *parent = nullptr);

    void setTypingLimit(int limit) { m_typingLimit = limit; }
    // In a number box the thousands separators in effect do not count toward the typing limit, so
    // that its largest value can be typed with grouping as well as without.
    void setThousandsSeparatorsCounted(bool counted) { m_thousandsSeparatorsCounted = counted; }

    // Inserts `text` at the cursor as if typed: characters the box does not take are dropped and
    // what does not fit within the typing limit is cut.
    void insertTyped(const QString &text);
    // Inserts the clipboard's text as if typed.
    void pasteTyped();

signals:
    // A typed key, or part of a pasted or composed text, was refused because the box is full.
    void typingLimitReached();

protected:
    // Whether the user may type this character into the box; any character by default.
    virtual bool takesCharacter(QChar character) const;

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // How many more characters the user may type, the selection counting as free.
    int room() const;
    // The characters of `text` that count toward the typing limit.
    int countedLength(const QString &text) const;
    // The longest start of `text` whose counted characters fit into `room`.
    QString fittingStart(const QString &text, int room) const;

    int m_typingLimit {32767};
    bool m_thousandsSeparatorsCounted {true};
};

class LimitedMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LimitedMemo(QWidget *parent = nullptr);

    void setTypingLimit(int limit) { m_typingLimit = limit; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int room() const;

    int m_typingLimit {32767};
};

} // namespace wattmark
