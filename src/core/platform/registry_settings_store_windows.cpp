/*
 * Keeps each setting as a value in the registry under HKEY_CURRENT_USER, one subkey per section,
 * and opens the key anew for every read or write. value() turns text and number types into a
 * QString. A value of any other type is reported as absent, and it is copied once under the ".bad"
 * sibling key. setValue() always writes REG_SZ, but it reads the value first, so an unreadable one
 * is copied before it is overwritten. Only the first write failure and the first copy failure are
 * kept, and save() reports them later.
 */
#include "core/platform/registry_settings_store_windows.h"

#include <QCoreApplication>

#include <windows.h>

#include <vector>

namespace wattmark {

namespace {

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

// The value `name` of the key `key` under HKEY_CURRENT_USER as it is stored: its type and bytes.
struct StoredValue
{
    DWORD type {REG_NONE};
    std::vector<BYTE> bytes;
};

// Returns none when the key cannot be opened or the value cannot be queried. The first query
// passes no buffer, so it only fills in the type and the size in bytes.
std::optional<StoredValue> readStoredValue(const QString &key, const QString &name)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    StoredValue stored;
    const std::wstring valueName = wide(name);
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(handle, valueName.c_str(), nullptr, &stored.type, nullptr, &size);
    // The value may grow between the two calls; ask again until it fits.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        // After ERROR_MORE_DATA, `size` holds the newly needed size, so the loop enlarges the
        // buffer and asks again. On success the bytes are cut to the size the second query
        // actually returned.
        stored.bytes.resize(size);
        status = RegQueryValueExW(handle, valueName.c_str(), nullptr, &stored.type, stored.bytes.data(), &size);
        if (status == ERROR_SUCCESS) {
            stored.bytes.resize(size);
            break;
        }
    }
    // The handle is closed whether the query succeeded or not; only the status decides the result.
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return stored;
}

// RegCreateKeyExW opens the key, or creates it when it is missing, so the first write into a new
// section succeeds. The raw status is returned so that callers can turn it into a message.
LSTATUS writeStoredValue(const QString &key, const QString &name, DWORD type, const BYTE *bytes, DWORD size)
{
    HKEY handle = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                     &handle, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    status = RegSetValueExW(handle, wide(name).c_str(), 0, type, bytes, size);
    RegCloseKey(handle);
    return status;
}

QString systemMessage(LSTATUS status)
{
    wchar_t *buffer = nullptr;
    const DWORD length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, DWORD(status), 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    // FormatMessageW allocates the buffer itself, and LocalFree releases it. When no text is
    // found, a translated generic message is used instead.
    QString text = length > 0 ? QString::fromWCharArray(buffer, qsizetype(length)).trimmed() : QString();
    LocalFree(buffer);
    return text.isEmpty() ? QCoreApplication::translate("FileWrite", "the registry key cannot be written") : text;
}

} // namespace

RegistrySettingsStore::RegistrySettingsStore(const QString &key)
    : m_key(key)
{ }

std::optional<QString> RegistrySettingsStore::value(const QString &section, const QString &name) const
{
    const QString sectionKey = m_key + u'\\' + section;
    const std::optional<StoredValue> stored = readStoredValue(sectionKey, name);
    if (!stored)
        return std::nullopt;
    switch (stored->type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        // The text up to its end mark, if it has one.
        const auto *characters = reinterpret_cast<const wchar_t *>(stored->bytes.data());
        // The size is counted in wchar_t, and trailing end marks are dropped. For example, "ab"
        // stored as 6 bytes gives 3 characters, then 2 after the trim.
        qsizetype length = qsizetype(stored->bytes.size() / sizeof(wchar_t));
        while (length > 0 && characters[length - 1] == L'\0')
            --length;
        return QString::fromWCharArray(characters, length);
    }
    case REG_DWORD:
        // A DWORD or QWORD whose byte count does not match its type is not read as a number; it
        // falls through to the unreadable path below.
        if (stored->bytes.size() == sizeof(DWORD))
            return QString::number(*reinterpret_cast<const DWORD *>(stored->bytes.data()));
        break;
    case REG_QWORD:
        if (stored->bytes.size() == sizeof(quint64))
            return QString::number(*reinterpret_cast<const quint64 *>(stored->bytes.data()));
        break;
    default:
        break;
    }
    // Unreadable: kept as it is under the backup key (once), the setting takes its default.
    const QString id = section + u'\\' + name;
    // The set makes the copy and the report happen once per section and name for this store
    // object. It is mutable because value() is const.
    if (!m_unreadable.contains(id)) {
        m_unreadable.insert(id);
        m_unreadableUnreported = true;
        const QString backupKey = m_key + QStringLiteral(".bad\\") + section;
        // An existing copy under the backup key is never overwritten, so the first unreadable
        // value kept there stays. Only the first failed copy is recorded, because m_backupKept is
        // replaced only while it still holds success.
        if (!readStoredValue(backupKey, name)) {
            const LSTATUS status
                = writeStoredValue(backupKey, name, stored->type, stored->bytes.data(), DWORD(stored->bytes.size()));
            if (status != ERROR_SUCCESS && m_backupKept)
                m_backupKept
                    = Unexpected(FileFailure {backupLocation() + u'\\' + section, systemMessage(status), int(status)});
        }
    }
    return std::nullopt;
}

void RegistrySettingsStore::setValue(const QString &section, const QString &name, const QString &text)
{
    // A value never read may be unreadable: reading it first keeps it before it is written over.
    if (!m_unreadable.contains(section + u'\\' + name))
        value(section, name);
    const std::wstring characters = wide(text);
    // The size includes the terminating null: "ab" is written as (2 + 1) × 2 = 6 bytes.
    const LSTATUS status
        = writeStoredValue(m_key + u'\\' + section, name, REG_SZ, reinterpret_cast<const BYTE *>(characters.c_str()),
                           DWORD((characters.size() + 1) * sizeof(wchar_t)));
    // Only the first failure is kept, because m_written is replaced only while it still holds
    // success.
    if (status != ERROR_SUCCESS && m_written)
        m_written = Unexpected(FileFailure {location() + u'\\' + section, systemMessage(status), int(status)});
}

Done<SettingsProblem> RegistrySettingsStore::save()
{
    // A write failure is returned first and then cleared. A pending report of unreadable values
    // waits for the next save().
    if (!m_written) {
        const FileFailure failure = m_written.error();
        m_written = {};
        return Unexpected(SettingsProblem {SettingsProblem::CannotWrite, failure, {}});
    }
    if (m_unreadableUnreported) {
        m_unreadableUnreported = false;
        // The report carries either the backup's success or its first failed copy. Both flags are
        // reset, but m_unreadable is not, so the same value is not reported again.
        SettingsProblem problem {SettingsProblem::UnreadableValues, {}, m_backupKept};
        m_backupKept = {};
        return Unexpected(problem);
    }
    return {};
}

} // namespace wattmark
