#pragma once
// Writing files whole or not at all. The new content is written beside the file and then takes its
// place in one step, so a failure (a full disk, a folder without write permission) leaves the file
// that was there as it was. Every failure names the file and gives the reason.

#include "core/result/expected.h"
#include "core/storage/file_failure.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace wattmark {

// Replaces `path` with `bytes`.
Done<FileFailure> writeFile(const QString &path, const QByteArray &bytes);

// One file of several that are written together: where it goes and what it holds.
struct FileContent
{
    QString path;
    QByteArray bytes;
};

// Writes the files as one: all of them are replaced, or none is. Each is written completely beside
// its place first; then, one after the other, each is moved into its place. The file there before is
// moved aside first (and removed once all new ones are in place), except for the last file, which
// replaces it in one step. When a file cannot be moved into place, those already moved are taken
// back and the earlier files put back, so the folder is as it was before; an earlier file that
// cannot be put back is named in the reason with the place it is kept at. `beforeMove`, when given,
// is called with a file's index just before it is moved into place (the tests make a move fail there).
Done<FileFailure> writeFilesTogether(const std::vector<FileContent> &files,
                                     const std::function<void(int)> &beforeMove = {});

// Whether `path` can be written now, and why not, found without changing anything: the file itself
// is opened for writing when it exists, else a new file is begun beside it and given up. For a
// writer that does not say why it failed (QSettings).
Done<FileFailure> checkWritable(const QString &path);

} // namespace wattmark
