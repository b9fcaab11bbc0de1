/*
 * Turns message icons into translated dialog titles, and shows a file failure's text under an
 * optional lead through the given Messages.
 */
#include "ui/services/messages.h"

#include "core/storage/file_failure.h"

#include <QCoreApplication>

namespace wattmark {

QString messageCaption(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QCoreApplication::translate("TTranslationForm", "Error", "dialog caption");
    case MessageIcon::Warning:
        return QCoreApplication::translate("TTranslationForm", "Warning", "dialog caption");
    case MessageIcon::Information:
        return QCoreApplication::translate("TTranslationForm", "Information", "dialog caption");
    case MessageIcon::Question:
        return QCoreApplication::translate("TTranslationForm", "Confirm", "dialog caption");
    }
    // A value outside the four icons gets an empty title.
    return {};
}

void showFileFailure(Messages &messages, const FileFailure &failure, const QString &lead, MessageIcon icon)
{
    const QString why = failure.text();
    QString text = lead;
    // The blank line goes in only when both parts have text, so an empty lead shows the failure
    // text alone.
    if (!text.isEmpty() && !why.isEmpty())
        text += QStringLiteral("\n\n");
    text += why;
    messages.show(icon, text, MessageButtons::Ok);
}

} // namespace wattmark
