#pragma once
// The settings store: sections of named text values that outlive the program run. On Windows
// the registry key of the program's language holds them (registry_settings_store_windows.h); on Linux an
// INI file under the user's configuration folder does, one INI group per section.
//
// Openings nest: the store is read on the outermost open() and written on the outermost close(),
// so a routine that brackets its reads and writes can call another one that does the same.

#include "core/result/expected.h"
#include "core/storage/file_failure.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class QSettings;
class QTemporaryDir;

namespace wattmark {

// Why the store could not be written.
struct SettingsProblem
{
    enum Kind {
        CannotWrite, // the file or its folder is not writable
        Malformed, // the file had lines that could not be read; a copy of it is kept (backupLocation) unless
                   // !backupKept
        UnreadableValues, // values of the registry key could not be read; copies are kept (backupLocation) unless
                          // !backupKept
    };
    Kind kind {CannotWrite};
    FileFailure failure; // CannotWrite: the file or folder that could not be written, and why
    // Malformed, UnreadableValues: fails when no copy could be kept at backupLocation(), with the
    // place and the system's reason.
    Done<FileFailure> backupKept;
};

class SettingsStore
{
public:
    virtual ~SettingsStore();

    // The value's text, or std::nullopt when the value is missing.
    virtual std::optional<QString> value(const QString &section, const QString &name) const = 0;
    virtual void setValue(const QString &section, const QString &name, const QString &value) = 0;
    // Where the values live, for messages.
    virtual QString location() const = 0;
    // Where a copy of an unreadable store is kept, if anywhere.
    virtual QString backupLocation() const { return {}; }

    void open();
    // Closing the outermost opening writes the store.
    Done<SettingsProblem> close();
    bool isOpen() const { return m_depth > 0; }

protected:
    virtual void load() { }
    virtual Done<SettingsProblem> save() { return {}; }

private:
    int m_depth {0};
};

// Opens the store for the lifetime of the object.
class SettingsSession
{
public:
    explicit SettingsSession(SettingsStore &store)
        : m_store(store)
    {
        m_store.open();
    }
    ~SettingsSession();
    // Closes early and returns what close() returned; the destructor then does nothing.
    Done<SettingsProblem> close();
    SettingsSession(const SettingsSession &) = delete;
    SettingsSession &operator=(const SettingsSession &) = delete;

private:
    SettingsStore &m_store;
    bool m_open {true};
};

// An INI file, one group per section.
//
// QSettings' INI reader lets a quoted text run on over line ends: one unterminated '"' would make
// the rest of the file part of one value (and a '\' at a line's end the next line). A file with
// such lines is read without them, each taken as a line that cannot be read: the other values are
// used, the missing ones take their defaults. Until the store is written the file is left as it is,
// its readable lines read from a copy in a private temporary folder; the first opening keeps a copy
// of the file as it was (backupLocation()), and the outermost closing writes the readable values
// with the changes to the file in good form and tells Malformed.
class IniSettingsStore final : public SettingsStore
{
public:
    explicit IniSettingsStore(const QString &filePath);
    ~IniSettingsStore() override;

    std::optional<QString> value(const QString &section, const QString &name) const override;
    void setValue(const QString &section, const QString &name, const QString &text) override;
    QString location() const override { return m_filePath; }
    // Where a file with unreadable lines is copied before it is written again.
    QString backupLocation() const override { return m_filePath + QStringLiteral(".bad"); }

protected:
    void load() override;
    Done<SettingsProblem> save() override;

private:
    // The file's text without its lines that run on, or std::nullopt when it has none (or cannot be
    // read).
    std::optional<QByteArray> readableLines() const;
    // Reads the values anew: from a copy of `readable` when given, else from the file itself.
    void attach(const std::optional<QByteArray> &readable);
    // Why the store could not be written: the file or its folder, and the reason.
    SettingsProblem cannotWrite() const;
    // Copies the file as it is to backupLocation(), or says why it could not.
    Done<FileFailure> keepBackup() const;

    QString m_filePath;
    std::unique_ptr<QTemporaryDir> m_readableCopy; // set while the values come from a copy
    std::unique_ptr<QSettings> m_settings;
    bool m_malformedUnreported {false};
    Done<FileFailure> m_backupKept; // the copy made when the malformed file was first read
};

// The INI text without its lines that QSettings' reader would run on into the following lines (a
// quote left open at the line's end, or a '\' just before it), or std::nullopt when it has none.
// The line ends are kept, so the other lines keep their places.
std::optional<QByteArray> iniWithoutRunOnLines(const QByteArray &text);

// Values in memory only: for tests and for tools that must not touch the user's setup.
class MemorySettingsStore final : public SettingsStore
{
public:
    std::optional<QString> value(const QString &section, const QString &name) const override;
    void setValue(const QString &section, const QString &name, const QString &value) override;
    QString location() const override { return QStringLiteral("(memory)"); }

    const std::map<std::pair<QString, QString>, QString> &values() const { return m_values; }

private:
    std::map<std::pair<QString, QString>, QString> m_values;
};

// The encodings of stored values. A flag is on exactly when its text begins with "1"; a missing
// value gives the default. Integers are decimal digits; anything else gives the default.
bool readFlag(const SettingsStore &store, const QString &section, const QString &name, bool defaultValue);
void writeFlag(SettingsStore &store, const QString &section, const QString &name, bool on);
int readInteger(const SettingsStore &store, const QString &section, const QString &name, int defaultValue);
QString readText(const SettingsStore &store, const QString &section, const QString &name,
                 const QString &defaultValue = QString());

} // namespace wattmark
