#include "core/state/private_folder.h"

#include "core/platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

namespace wattmark {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions GroupAndOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// `folder` as a real folder (not a link) of this user's that nobody else can enter, made when it
// is not there. A folder of ours that others may enter is closed to them.
bool ownFolder(const QString &folder)
{
    QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir().mkdir(folder, OwnerOnly))
            return false;
        info.refresh();
    }
    if (info.isSymLink() || !info.isDir())
        return false;
    if (!belongsToUser(info))
        return false;
    if (info.permissions() & GroupAndOthers)
        return QFile::setPermissions(folder, OwnerOnly);
    return true;
}

} // namespace

PrivateFolder::PrivateFolder(QString parent)
    : m_parent(std::move(parent))
{ }

QString PrivateFolder::path()
{
    if (!m_path.isEmpty())
        return m_path;

    const QString parent = m_parent.isEmpty() ? userRuntimeFolder() : m_parent;
    if (!parent.isEmpty()) {
        const QString folder = QDir(parent).filePath(QStringLiteral("wattmark"));
        if (ownFolder(folder)) {
            m_path = folder;
            m_made = {};
            return m_path;
        }
    }

    // QTemporaryDir makes the folder with a fresh random name and owner-only permissions.
    const QString temp = QDir::tempPath(); // empty when $TMPDIR names no folder
    if (temp.isEmpty()) {
        m_made = Unexpected(FileFailure::fromErrno(QDir::cleanPath(qEnvironmentVariable("TMPDIR")), ENOENT));
        return {};
    }
    errno = 0;
    const QString pattern = QDir(temp).filePath(QStringLiteral("wattmark-XXXXXX"));
    QTemporaryDir fresh(pattern);
    if (!fresh.isValid()) {
        const int code = errno != 0 ? errno : EACCES;
        m_made = Unexpected(FileFailure {pattern, fresh.errorString(), code});
        return {};
    }
    fresh.setAutoRemove(false);
    m_path = fresh.path();
    m_made = {};
    return m_path;
}

QString PrivateFolder::filePath(const QString &name)
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

} // namespace wattmark
