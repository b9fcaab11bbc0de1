#include "formulas/formula_edit.h"

#include "shell/numeric_key_filter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

namespace wattmark {

FormulaEdit::FormulaEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // A drop would bypass the filter, as a paste would.
    setAcceptDrops(false);
}

int FormulaEdit::room() const
{
    return m_typingLimit - (text().size() - selectedText().size());
}

void FormulaEdit::insertTyped(const QString &typed)
{
    if (isReadOnly())
        return;
    QString accepted;
    for (const QChar c : typed) {
        if (isNumberBoxCharacter(c))
            accepted += c;
    }
    accepted.truncate(std::max(0, room()));
    if (!accepted.isEmpty())
        insert(accepted);
}

void FormulaEdit::pasteTyped()
{
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        insertTyped(clipboard->text());
}

void FormulaEdit::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        pasteTyped();
        event->accept();
        return;
    }
    const int key = event->key();
    const QString typed = event->text();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept(); // discarded, and not passed on to press a button of the window
        return;
    }
    // Editing and moving keys, shortcuts (copy, cut, undo, select all) and Escape, which closes
    // the window, work as in every box; Backspace is among them.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || typed.isEmpty() || !typed.at(0).isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (typed.size() == 1 && isNumberBoxCharacter(typed.at(0)) && room() > 0)
        QLineEdit::keyPressEvent(event);
    // Any other key that would write a character is discarded.
}

void FormulaEdit::contextMenuEvent(QContextMenuEvent *event)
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
            connect(action, &QAction::triggered, this, &FormulaEdit::pasteTyped);
    }
    menu->exec(event->globalPos());
}

} // namespace wattmark
