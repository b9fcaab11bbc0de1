/*
 * Small start-up helpers: the command-line file name, a check for an existing file, and the
 * program's folder.
 */
#include "core/state/program_state.h"

#include <QFileInfo>

namespace wattmark {

QString commandLineFileFromArguments(const QStringList &arguments)
{
    return arguments.join(u' ');
}

bool isExistingFile(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QFileInfo info(name);
    return info.exists() && info.isFile();
}

QString programFolderOf(const QString &applicationFilePath)
{
    QString folder = QFileInfo(applicationFilePath).absolutePath();
    // Trailing separators are cut, but a lone "/" stays because the loop stops at one character.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

} // namespace wattmark
