#include "ui/widgets/limited_boxes.h"

#include "core/numbers/number_format.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>
#include <memory>

namespace wattmark {

namespace {

// A key that writes a character, as opposed to an editing key, a move or a shortcut.
bool writesCharacter(const QKeyEvent *event)
{
    const QString typed = event->text();
    return !typed.isEmpty() && typed.front().isPrint() && event->key() != Qt::Key_Backspace
        && event->key() != Qt::Key_Delete;
}

// An input method's committed text cut to `kept`; the preedit text is left alone.
void cutCommit(QInputMethodEvent *event, const QString &kept)
{
    event->setCommitString(kept, event->replacementStart(), event->replacementLength());
}

} // namespace

LimitedLineEdit::LimitedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // A dropped text would bypass the limit, as an unchecked paste would.
    setAcceptDrops(false);
}

bool LimitedLineEdit::takesCharacter(QChar) const
{
    return true;
}

int LimitedLineEdit::countedLength(const QString &text) const
{
    if (m_thousandsSeparatorsCounted)
        return static_cast<int>(text.size());
    return static_cast<int>(text.size() - text.count(numberSeparators().thousand));
}

int LimitedLineEdit::room() const
{
    return m_typingLimit - (countedLength(text()) - countedLength(selectedText()));
}

QString LimitedLineEdit::fittingStart(const QString &text, int room) const
{
    qsizetype end = 0;
    for (int counted = 0; end < text.size(); ++end) {
        counted += countedLength(text.sliced(end, 1));
        if (counted > room)
            break;
    }
    return text.first(end);
}

void LimitedLineEdit::insertTyped(const QString &typed)
{
    if (isReadOnly())
        return;
    QString accepted;
    for (const QChar c : typed) {
        if (c.isPrint() && takesCharacter(c))
            accepted += c;
    }
    const QString fitting = fittingStart(accepted, room());
    if (fitting.size() < accepted.size())
        emit typingLimitReached();
    if (!fitting.isEmpty())
        insert(fitting);
}

void LimitedLineEdit::pasteTyped()
{
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        insertTyped(clipboard->text());
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        pasteTyped();
        event->accept();
        return;
    }
    // Editing and moving keys, shortcuts (copy, cut, undo, select all) and Escape work as in
    // every box.
    if (!writesCharacter(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const QString typed = event->text();
    const bool takes = std::all_of(typed.begin(), typed.end(), [this](QChar c) { return takesCharacter(c); });
    if (!takes)
        return; // discarded without a sound, as the number boxes' key filter does
    if (room() >= countedLength(typed))
        QLineEdit::keyPressEvent(event);
    else
        emit typingLimitReached();
}

void LimitedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString kept = fittingStart(event->commitString(), room());
    if (kept.size() < event->commitString().size()) {
        cutCommit(event, kept);
        emit typingLimitReached();
    }
    QLineEdit::inputMethodEvent(event);
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection of X11 desktops: as typed, too.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard && clipboard->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        insertTyped(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        // The paste entry, found by its connection (by signature in Qt 6.4, by pointer later) or
        // by the name later Qt versions give it.
        const bool bySignature = QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        const bool byPointer = QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        const bool byName = action->objectName() == u"edit-paste";
        if (byName)
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        if (bySignature || byPointer || byName)
            connect(action, &QAction::triggered, this, &LimitedLineEdit::pasteTyped);
    }
    menu->exec(event->globalPos());
}

LimitedMemo::LimitedMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{ }

int LimitedMemo::room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return m_typingLimit - static_cast<int>(toPlainText().size()) + selected;
}

void LimitedMemo::keyPressEvent(QKeyEvent *event)
{
    // Enter writes a line break: a character like any other here.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((writesCharacter(event) || lineBreak) && event != QKeySequence::Paste
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const qsizetype typed = lineBreak ? 1 : event->text().size();
        if (room() < typed) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedMemo::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().size() > room())
        cutCommit(event, event->commitString().left(std::max(0, room())));
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedMemo::insertFromMimeData(const QMimeData *source)
{
    // Paste, drop and the middle button's paste all arrive here.
    if (!source || !source->hasText() || isReadOnly())
        return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    text.truncate(std::max(0, room()));
    if (!text.isEmpty())
        textCursor().insertText(text);
    ensureCursorVisible();
}

} // namespace wattmark
