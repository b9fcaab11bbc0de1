#pragma once
// The user's folders where they differ between the systems. One source file per platform.

#include <QString>

class QFileInfo;

namespace wattmark {

// The folder of the user's own run-time files that no other user can enter: $XDG_RUNTIME_DIR on
// Linux; on Windows, which has none, the user's temporary folder (%TEMP%, in the user's profile).
// Empty when there is none.
QString userRuntimeFolder();

// Whether `info` (an existing file or folder) belongs to the user running the program. Windows
// keeps a user's folders in the user's profile; there every folder counts as the user's own.
bool belongsToUser(const QFileInfo &info);

} // namespace wattmark
