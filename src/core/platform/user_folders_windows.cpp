/*
 * On Windows, the runtime folder is Qt's temporary location, and every existing file or folder
 * counts as the user's own.
 */
#include "core/platform/user_folders.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace wattmark {

QString userRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

bool belongsToUser(const QFileInfo &info)
{
    Q_UNUSED(info);
    return true;
}

} // namespace wattmark
