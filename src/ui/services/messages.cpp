#include "ui/services/messages.h"

#include "core/storage/system_error.h"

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
    return {};
}

bool showSystemError(Messages &messages, const SystemError &error)
{
    if (!error.isError())
        return false;
    messages.warning(error.text);
    return true;
}

} // namespace wattmark
