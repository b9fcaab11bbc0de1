#pragma once
// Writing a file whole or not at all: the new content is written beside the file and then takes
// its place in one step, so a failure (a full disk, a folder without write permission) leaves the
// file that was there as it was.

#include "core/storage/file_failure.h"

#include <QByteArray>
#include <QString>

namespace wattmark {

// Replaces `path` with `bytes`; the failure names the file and the reason.
FileOutcome writeFile(const QString &path, const QByteArray &bytes);

} // namespace wattmark
