#pragma once
// The folder of our own for the files the program makes for itself: the mail attachment. Only the
// user can read or write it, and it never has a fixed name in the shared temporary folder, where
// another user could have put a file or a link of that name first.

#include "core/result/expected.h"
#include "core/storage/file_failure.h"

#include <QString>

namespace wattmark {

class PrivateFolder
{
public:
    // A folder "wattmark" in the user's runtime folder ($XDG_RUNTIME_DIR; on Windows the user's
    // temporary folder); where there is none or it cannot be used, a new folder with an
    // unguessable name in the temporary folder.
    PrivateFolder() = default;
    // The same, with `parent` in place of the runtime folder.
    explicit PrivateFolder(QString parent);

    // The folder, made at the first call; empty when no folder could be made (made() says which
    // and why).
    // The folder and its files are kept when the program ends: a mail program may read an
    // attachment after we have gone.
    QString path();
    // A file of that name in the folder; empty when there is no folder.
    QString filePath(const QString &name);
    // Whether the last call of path() found or made the folder, or which folder could not be made and why.
    const Done<FileFailure> &made() const { return m_made; }

private:
    QString m_parent; // empty: the user's runtime folder
    QString m_path;
    Done<FileFailure> m_made;
};

} // namespace wattmark
