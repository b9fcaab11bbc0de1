#pragma once
// Opening a web page in the user's browser, with the warning the user gets when no browser could
// be started. The main window's link and menu command, the about box and links in the help pages
// share it.

#include "ui/widgets/app_context.h"

namespace wattmark {

// Opens `address` through the launcher service. When no browser starts, the user is told which
// page could not be opened. True when the browser started.
bool openWebPage(AppContext &context, const QString &address);

// The maker's web site.
inline bool openMakerWebPage(AppContext &context)
{
    return openWebPage(context, MakerWebAddress);
}

} // namespace wattmark
