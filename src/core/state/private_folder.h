#pragma once
// A folder of the program's own for the files it makes for itself (the report's graph pictures,
// the mail attachment): made at its first use with owner-only permissions, under the user's
// runtime folder ($XDG_RUNTIME_DIR) when there is one and the temporary folder otherwise, and
// removed with everything in it when the object goes. Nothing is ever written under a fixed name
// into a folder other users can write to.

#include <QString>

#include <memory>

class QTemporaryDir;

namespace wattmark {

class PrivateFolder
{
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    // The folder, made at the first call; an empty text when it could not be made.
    QString path();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace wattmark
