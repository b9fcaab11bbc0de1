#pragma once
// A settings store that cannot be written, whoever runs the test (root too): a regular file stands
// where the folder of the store's file should be made.

#include "core/storage/settings_store.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace wattmark::testing {

class UnwritableSettings
{
public:
    UnwritableSettings()
        : m_store(blockedPath(m_folder))
    { }

    bool isValid() const { return m_folder.isValid() && QFile::exists(blocker()); }
    IniSettingsStore &store() { return m_store; }
    // The regular file in the way: every failure to write the store is about a path below it.
    QString blocker() const { return m_folder.filePath(QStringLiteral("Quenvar")); }

private:
    static QString blockedPath(const QTemporaryDir &folder)
    {
        QFile blocker(folder.filePath(QStringLiteral("Quenvar")));
        if (blocker.open(QIODevice::WriteOnly))
            blocker.close();
        return folder.filePath(QStringLiteral("Quenvar/QVE_DE/SETUP"));
    }

    QTemporaryDir m_folder;
    IniSettingsStore m_store;
};

} // namespace wattmark::testing
