/*
 * On POSIX, the runtime folder is Qt's runtime location, and ownership compares the file's owner
 * with the effective user ID.
 */
#include "core/platform/user_folders.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace wattmark {

QString userRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool belongsToUser(const QFileInfo &info)
{
    return info.ownerId() == ::geteuid();
}

} // namespace wattmark
