#include "state/private_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace wattmark {

PrivateFolder::PrivateFolder() = default;

PrivateFolder::~PrivateFolder() = default;

QString PrivateFolder::path()
{
    if (!m_folder) {
        QString parent = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (parent.isEmpty() || !QFileInfo(parent).isWritable())
            parent = QDir::tempPath();
        // QTemporaryDir makes the folder with a random name and permissions for the owner only.
        m_folder = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/wattmark-XXXXXX"));
    }
    return m_folder->isValid() ? m_folder->path() : QString();
}

} // namespace wattmark
