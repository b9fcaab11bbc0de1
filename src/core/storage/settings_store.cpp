#include "core/storage/settings_store.h"

#include "core/storage/file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>

namespace wattmark {

SettingsStore::~SettingsStore() = default;

void SettingsStore::open()
{
    if (m_depth++ == 0)
        load();
}

Done<SettingsProblem> SettingsStore::close()
{
    if (m_depth == 0)
        return {};
    if (--m_depth == 0)
        return save();
    return {};
}

SettingsSession::~SettingsSession()
{
    if (m_open)
        m_store.close();
}

Done<SettingsProblem> SettingsSession::close()
{
    if (!m_open)
        return {};
    m_open = false;
    return m_store.close();
}

namespace {

QString settingsKey(const QString &section, const QString &name)
{
    return section + u'/' + name;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Where the line that starts at `begin` ends (at its line end or at the end of the text), and
// whether QSettings' reader would run on past that line end. The reader's rules: a '"' anywhere
// opens or closes a quoted text, in which a line end does not end the line; a backslash takes the
// character after it, a line end too; a ';' outside quotes begins a comment that ends at the line end.
qsizetype scanIniLine(const QByteArray &text, qsizetype begin, bool &runsOn)
{
    bool inQuotes = false;
    runsOn = false;
    qsizetype index = begin;
    while (index < text.size() && !isLineEnd(text[index])) {
        const char c = text[index];
        if (c == '\\') {
            if (index + 1 < text.size() && isLineEnd(text[index + 1])) {
                runsOn = true;
                return index + 1;
            }
            index += 2;
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            while (index < text.size() && !isLineEnd(text[index]))
                ++index;
            return index;
        }
        ++index;
    }
    index = std::min(index, text.size());
    // On the last line an open quote runs into the end of the text, where the reader ends the value.
    runsOn = inQuotes && index < text.size();
    return index;
}

} // namespace

std::optional<QByteArray> iniWithoutRunOnLines(const QByteArray &text)
{
    QByteArray readable;
    bool dropped = false;
    qsizetype begin = 0;
    while (begin < text.size()) {
        bool runsOn = false;
        const qsizetype end = scanIniLine(text, begin, runsOn);
        if (runsOn)
            dropped = true; // the line end stays, so the next line is read as a line of its own
        else
            readable.append(text.constData() + begin, end - begin);
        qsizetype next = end;
        while (next < text.size() && isLineEnd(text[next]))
            ++next;
        readable.append(text.constData() + end, next - end);
        begin = next;
    }
    if (!dropped)
        return std::nullopt;
    return readable;
}

IniSettingsStore::IniSettingsStore(const QString &filePath)
    : m_filePath(filePath)
{
    attach(readableLines());
}

IniSettingsStore::~IniSettingsStore() = default;

std::optional<QString> IniSettingsStore::value(const QString &section, const QString &name) const
{
    const QVariant stored = m_settings->value(settingsKey(section, name));
    if (!stored.isValid())
        return std::nullopt;
    // A value the INI reader took as a list (a text with unquoted commas) reads back as its text.
    // The list is one of texts, or one of values when an item is written in the reader's own form
    // ("@String(...)", as QSettings writes a text holding a NUL).
    const int type = stored.metaType().id();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList)
        return stored.toStringList().join(QStringLiteral(", "));
    return stored.toString();
}

void IniSettingsStore::setValue(const QString &section, const QString &name, const QString &text)
{
    // A value the file holds already is not set again: a session that changes nothing leaves the
    // file as it is (its comments, its form and its date) and spends no write and sync on it, as
    // the start-up's own save would at every start.
    if (value(section, name) == text)
        return;
    m_settings->setValue(settingsKey(section, name), text);
}

std::optional<QByteArray> IniSettingsStore::readableLines() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return iniWithoutRunOnLines(file.readAll());
}

void IniSettingsStore::attach(const std::optional<QByteArray> &readable)
{
    m_settings.reset();
    m_readableCopy.reset();
    if (readable) {
        auto copy = std::make_unique<QTemporaryDir>();
        const QString copyPath = copy->isValid() ? copy->filePath(QFileInfo(m_filePath).fileName()) : QString();
        if (!copyPath.isEmpty() && writeFile(copyPath, *readable)) {
            m_settings = std::make_unique<QSettings>(copyPath, QSettings::IniFormat);
            m_readableCopy = std::move(copy);
            return;
        }
    }
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
}

void IniSettingsStore::load()
{
    // Lines that run on are looked for in the file as it is now: another run of the program may
    // have written it since. The values are read anew from a new copy then, and from the file
    // itself once it has none.
    const std::optional<QByteArray> readable = readableLines();
    if (readable || m_readableCopy)
        attach(readable);
    m_settings->sync();
    const bool malformed = m_readableCopy || m_settings->status() == QSettings::FormatError;
    if (malformed && !m_malformedUnreported) {
        // The readable values are used; the file as it was is kept before it is written anew,
        // so nothing the user had in it is lost. Where no copy can be made, the report says so.
        m_backupKept = keepBackup();
        m_malformedUnreported = true;
    }
}

Done<SettingsProblem> IniSettingsStore::save()
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    if (m_readableCopy) {
        // The readable values, with this session's changes, replace the file, written anew.
        QSettings file(m_filePath, QSettings::IniFormat);
        file.clear();
        const QStringList keys = m_settings->allKeys();
        for (const QString &key : keys)
            file.setValue(key, m_settings->value(key));
        file.sync();
        if (file.status() == QSettings::AccessError)
            return Unexpected(cannotWrite());
        attach(std::nullopt);
    } else {
        m_settings->sync();
        if (m_settings->status() == QSettings::AccessError)
            return Unexpected(cannotWrite());
    }
    if (m_malformedUnreported) {
        m_malformedUnreported = false;
        // Written in the program's own form now: later readings are clean.
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        SettingsProblem problem {SettingsProblem::Malformed, {}, m_backupKept};
        m_backupKept = {};
        return Unexpected(problem);
    }
    return {};
}

Done<FileFailure> IniSettingsStore::keepBackup() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(FileFailure::fromDevice(file, m_filePath));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Unexpected(FileFailure::fromDevice(file, m_filePath));
    return writeFile(backupLocation(), bytes);
}

SettingsProblem IniSettingsStore::cannotWrite() const
{
    // QSettings does not say why it could not write: the step that failed is tried again to learn
    // it, the folder's when there is no folder.
    const QFileInfo folder(QFileInfo(m_filePath).absolutePath());
    Done<FileFailure> writable;
    if (folder.isDir())
        writable = checkWritable(m_filePath);
    else if (folder.exists())
        writable = Unexpected(FileFailure::fromErrno(folder.filePath(), ENOTDIR));
    else
        writable = checkWritable(folder.filePath());
    if (writable) // it can be written now: the lock file, or another program in the way for a moment
        return {SettingsProblem::CannotWrite,
                {m_filePath, QCoreApplication::translate("FileWrite", "the file cannot be written"), 0},
                {}};
    return {SettingsProblem::CannotWrite, writable.error(), {}};
}

std::optional<QString> MemorySettingsStore::value(const QString &section, const QString &name) const
{
    const auto it = m_values.find({section, name});
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void MemorySettingsStore::setValue(const QString &section, const QString &name, const QString &value)
{
    m_values[{section, name}] = value;
}

bool readFlag(const SettingsStore &store, const QString &section, const QString &name, bool defaultValue)
{
    const auto text = store.value(section, name);
    if (!text)
        return defaultValue;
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
    const int value = text->trimmed().toInt(&ok, 10);
    return ok ? value : defaultValue;
}

QString readText(const SettingsStore &store, const QString &section, const QString &name, const QString &defaultValue)
{
    return store.value(section, name).value_or(defaultValue);
}

} // namespace wattmark
