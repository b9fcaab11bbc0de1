/*
 * Asks the launcher service to open the address and, only when no browser starts, warns the user
 * with the address appended.
 */
#include "ui/shell/web_page.h"

#include <QCoreApplication>
#include <QUrl>

namespace wattmark {

bool openWebPage(AppContext &context, const QString &address)
{
    if (context.services.launcher.openWebPage(QUrl(address)).started())
        return true;
    context.services.messages.warning(
        QCoreApplication::translate("TForm1", "No web browser could be started to open ", "browser failed") + address
        + u'.');
    return false;
}

} // namespace wattmark
