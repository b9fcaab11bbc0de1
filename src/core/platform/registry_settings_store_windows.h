#pragma once
// The settings store of the Windows program: the registry key of the program's language under
// HKEY_CURRENT_USER (SOFTWARE\Quenvar\QVE_DE\SETUP for German, SOFTWARE\Quenvar\QVE\SETUP for
// English), one subkey per section, each value a text (REG_SZ); flags are "1" and "0".
//
// A number (REG_DWORD, REG_QWORD) is read as its decimal digits. A value of any other type
// (binary data, a list of texts) cannot be read: the setting takes its default, a copy of the
// value is kept under the key's sibling "SETUP.bad" before the program may write over it, and the
// outermost closing tells UnreadableValues once (with the reason when no copy could be written).
// Values are read and written at once; nothing is held back for the closing. Windows only.

#include "core/storage/settings_store.h"

#include <QSet>

namespace wattmark {

class RegistrySettingsStore final : public SettingsStore
{
public:
    // `key`: the key under HKEY_CURRENT_USER, "SOFTWARE\\Quenvar\\QVE_DE\\SETUP".
    explicit RegistrySettingsStore(const QString &key);

    std::optional<QString> value(const QString &section, const QString &name) const override;
    void setValue(const QString &section, const QString &name, const QString &text) override;
    QString location() const override { return QStringLiteral("HKEY_CURRENT_USER\\") + m_key; }
    QString backupLocation() const override { return location() + QStringLiteral(".bad"); }

protected:
    Done<SettingsProblem> save() override;

private:
    QString m_key;
    mutable QSet<QString> m_unreadable; // "section\name" of the values kept under backupLocation()
    mutable bool m_unreadableUnreported {false};
    Done<FileFailure> m_written; // fails with the first value that could not be written
    // Fails with the first copy under backupLocation() that could not be written.
    mutable Done<FileFailure> m_backupKept;
};

} // namespace wattmark
