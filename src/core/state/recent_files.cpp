/*
 * Keeps the four-entry recent list ordered and stored in the settings, decides which entries the
 * menu shows, and gives chosen names the ".QVX" extension.
 */
#include "core/state/recent_files.h"

#include "core/setup/settings_keys.h"

#include <QFileInfo>

namespace wattmark {

Done<SettingsProblem> AddRecentFile(RecentFileList &files, const QString &name, SettingsStore &store)
{
    // The session holds the store open across the four writes, so it is saved once, when close()
    // ends the session.
    SettingsSession session(store);
    for (int entry = RecentFileCount - 1; entry > 0; --entry)
        files[entry] = files[entry - 1];
    // A name already in the list is not taken out and may appear twice; RefreshRecentMenu blanks
    // the later copy.
    files[0] = name;
    for (int entry = 0; entry < RecentFileCount; ++entry)
        store.setValue(keys::RecentFiles, keys::RecentFilePrefix + QString::number(entry + 1), files[entry]);
    return session.close();
}

std::array<bool, RecentFileCount> RefreshRecentMenu(RecentFileList &files)
{
    for (int earlier = 0; earlier < RecentFileCount; ++earlier)
        for (int later = earlier + 1; later < RecentFileCount; ++later)
            if (files[later] == files[earlier])
                files[later].clear();
    std::array<bool, RecentFileCount> shown {};
    for (int entry = 0; entry < RecentFileCount; ++entry)
        shown[entry] = !files[entry].startsWith(u'*') && isExistingFile(files[entry]);
    return shown;
}

ProjectFileName withProjectExtension(const QString &chosen)
{
    // The extension is everything from the last "." of the file's own name on ("." alone too).
    const QString fileName = QFileInfo(chosen).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    ProjectFileName result;
    result.otherExtension = !extension.isEmpty() && extension.toUpper() != u".QVX";
    // "plan.qvx" gives "plan.QVX" with otherExtension false; "plan.txt" gives "plan.QVX" with it
    // true; "plan" gains ".QVX". Only the file's own name is searched, so a dot in a folder name
    // is no extension.
    result.path = chosen.left(chosen.size() - extension.size()) + QStringLiteral(".QVX");
    return result;
}

bool hasProjectExtension(const QString &path)
{
    return QFileInfo(path).fileName().endsWith(QStringLiteral(".QVX"), Qt::CaseInsensitive);
}

} // namespace wattmark
