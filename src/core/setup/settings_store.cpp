/*
 * Keeps the program's settings as text values under a section and a name, either in an INI file
 * through QSettings or in a map held in memory, and adds helpers that read flags, integers and
 * texts with defaults. Opening and closing nest: only the outermost open loads and only the close
 * that ends it saves, so several operations can share one read of the file and one write.
 * SettingsSession closes the store for its scope when it is destroyed, unless close was already
 * called. When the INI file cannot be parsed, a copy of it is kept before the next save, and that
 * save reports Malformed once.
 */
#include "setup/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace wattmark {

SettingsStore::~SettingsStore() = default;

void SettingsStore::open()
{
    // The post-increment tests the depth as it was before this call, so only the step from 0 to 1
    // loads; nested opens only count.
    if (m_depth++ == 0)
        load();
}

std::optional<SettingsProblem> SettingsStore::close()
{
    // A close with nothing open is ignored, so the depth never goes below zero.
    if (m_depth == 0)
        return std::nullopt;
    // Only the close that brings the depth back to zero writes, and only its result can carry a
    // problem: open, open, close gives nullopt, and the second close saves.
    if (--m_depth == 0)
        return save();
    return std::nullopt;
}

SettingsSession::~SettingsSession()
{
    // The result of close is dropped here; a caller that needs the problem must call close itself
    // first.
    if (m_open)
        m_store.close();
}

std::optional<SettingsProblem> SettingsSession::close()
{
    if (!m_open)
        return std::nullopt;
    // Cleared before closing so that the destructor does not close the store a second time.
    m_open = false;
    return m_store.close();
}

namespace {

QString settingsKey(const QString &section, const QString &name)
{
    // With QSettings, "/" puts the name under the INI group [section].
    return section + u'/' + name;
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString &filePath)
    : m_filePath(filePath)
    , m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{ }

IniSettingsStore::~IniSettingsStore() = default;

std::optional<QString> IniSettingsStore::value(const QString &section, const QString &name) const
{
    const QVariant stored = m_settings->value(settingsKey(section, name));
    // An absent key gives nullopt, so callers fall back to their defaults.
    if (!stored.isValid())
        return std::nullopt;
    // A value the INI reader took as a list (a text with unquoted commas) reads back as its text.
    if (stored.metaType().id() == QMetaType::QStringList)
        return stored.toStringList().join(QStringLiteral(", "));
    return stored.toString();
}

void IniSettingsStore::setValue(const QString &section, const QString &name, const QString &value)
{
    m_settings->setValue(settingsKey(section, name), value);
}

void IniSettingsStore::load()
{
    m_settings->sync();
    // The flag keeps a later load from replacing the backup before the save that reports the
    // problem.
    if (m_settings->status() == QSettings::FormatError && !m_malformedUnreported) {
        // The readable values are used; the file as it was is kept before it is written anew,
        // so nothing the user had in it is lost.
        QFile::remove(backupLocation());
        QFile::copy(m_filePath, backupLocation());
        m_malformedUnreported = true;
    }
}

std::optional<SettingsProblem> IniSettingsStore::save()
{
    // Creates the folder first so that the first sync can create the file.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    m_settings->sync();
    // Returned before the malformed report, so the flag stays set and the next successful save
    // still reports Malformed.
    if (m_settings->status() == QSettings::AccessError)
        return SettingsProblem::CannotWrite;
    if (m_malformedUnreported) {
        m_malformedUnreported = false;
        // Written in the program's own form now: later readings are clean.
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        // Reported only once, because the flag was cleared above.
        return SettingsProblem::Malformed;
    }
    return std::nullopt;
}

std::optional<QString> MemorySettingsStore::value(const QString &section, const QString &name) const
{
    // Keyed by the pair, so one name in two sections gives two separate entries.
    const auto it = m_values.find({section, name});
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void MemorySettingsStore::setValue(const QString &section, const QString &name, const QString &value)
{
    // Replaces any earlier value for the same pair.
    m_values[{section, name}] = value;
}

bool readFlag(const SettingsStore &store, const QString &section, const QString &name, bool defaultValue)
{
    const auto text = store.value(section, name);
    if (!text)
        return defaultValue;
    // Only the first character counts: "1", "10" and "1x" read as true, and "0", "" and "yes" read
    // as false; the default applies only when the key is absent.
    return text->startsWith(u'1');
}

void writeFlag(SettingsStore &store, const QString &section, const QString &name, bool on)
{
    store.setValue(section, name, on ? QStringLiteral("1") : QStringLiteral("0"));
}

int readInteger(const SettingsStore &store, const QString &section, const QString &name, int defaultValue)
{
    const auto text = store.value(section, name);
    if (!text)
        return defaultValue;
    bool ok = false;
    // Trimmed, so " 42 " gives 42; "4.2", "" and values beyond the int range fail and give the
    // default.
    const int value = text->trimmed().toInt(&ok, 10);
    return ok ? value : defaultValue;
}

QString readText(const SettingsStore &store, const QString &section, const QString &name, const QString &defaultValue)
{
    // A stored empty text is returned as empty, not replaced by the default.
    return store.value(section, name).value_or(defaultValue);
}

} // namespace wattmark
