#pragma once
// The recent-file list: four project files, the most recent first, kept in the settings store
// (FHIS H1..H4) and shown as the File menu's entries.

#include "core/state/program_state.h"
#include "core/storage/settings_store.h"

#include <array>
#include <optional>

namespace wattmark {

using RecentFileList = std::array<QString, RecentFileCount>;

// `name` becomes the first entry, the others move down one place and the last drops off; the
// list is written to the store.
Done<SettingsProblem> AddRecentFile(RecentFileList &files, const QString &name, SettingsStore &store);

// Which entries the menu shows. A later repeat of an earlier entry is blanked in `files` (the
// store keeps it); an entry is shown when it names an existing file and does not begin with "*".
std::array<bool, RecentFileCount> RefreshRecentMenu(RecentFileList &files);

// A name chosen in the Save As dialog with the program's extension: whatever extension it had is
// replaced by ".QVX". `otherExtension` tells whether it had one other than ".QVX" in any case.
struct ProjectFileName
{
    QString path;
    bool otherExtension {false};
};
ProjectFileName withProjectExtension(const QString &chosen);

// Whether the file's own name ends in the program's extension ".QVX", in any case.
bool hasProjectExtension(const QString &path);

} // namespace wattmark
