// The Windows settings store: values written as texts in a key per section, read back by the
// system's own reg.exe; numbers read as digits; a value that cannot be read kept in the backup key
// and reported once. Each run works in a key of its own under HKEY_CURRENT_USER\SOFTWARE\Quenvar.

#include "core/platform/registry_settings_store_windows.h"

#include <QProcess>
#include <QTest>
#include <QUuid>

#include <windows.h>

using namespace wattmark;

namespace {

// Text in the console's (OEM) code page, as reg.exe writes it.
QString fromOemCodePage(const QByteArray &bytes)
{
    // Asked first with no buffer for the count of UTF-16 units, then filled; empty input gives 0
    // and an empty text.
    const int length = MultiByteToWideChar(CP_OEMCP, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    std::wstring text(size_t(length), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, bytes.constData(), int(bytes.size()), text.data(), length);
    return QString::fromStdWString(text);
}

// reg.exe's line for the value, as "NAME    REG_SZ    TEXT" with its blanks made single.
QString regQuery(const QString &key, const QString &name)
{
    // Runs the system's reg query for one value, so the test sees the registry as other programs
    // do and not through the store.
    QProcess reg;
    reg.start(QStringLiteral("reg.exe"), {QStringLiteral("query"), key, QStringLiteral("/v"), name});
    // A text that matches no expected line, so a hung reg.exe fails the comparison instead of
    // stalling the test.
    if (!reg.waitForFinished(60000))
        return QStringLiteral("(reg.exe did not finish)");
    // reg.exe indents value lines and ends them with a carriage return; trimmed finds the name
    // past the indent, simplified drops the carriage return and turns runs of blanks into one.
    for (const QString &line : fromOemCodePage(reg.readAllStandardOutput()).split(u'\n')) {
        if (line.trimmed().startsWith(name, Qt::CaseInsensitive))
            return line.simplified();
    }
    // Empty when no value line came, as when reg.exe finds no such key or value.
    return {};
}

// Creates the key with any keys above it and writes the bytes as given under the given type,
// bypassing the store so that it meets values it did not write.
void writeRaw(const QString &key, const QString &name, DWORD type, const QByteArray &bytes)
{
    HKEY handle = nullptr;
    QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, key.toStdWString().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                             &handle, nullptr),
             LSTATUS(ERROR_SUCCESS));
    QCOMPARE(RegSetValueExW(handle, name.toStdWString().c_str(), 0, type,
                            reinterpret_cast<const BYTE *>(bytes.constData()), DWORD(bytes.size())),
             LSTATUS(ERROR_SUCCESS));
    RegCloseKey(handle);
}

} // namespace

class TestRegistrySettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textsReadBackBySystem_data();
    void textsReadBackBySystem();
    void valuesOfOtherTypes_data();
    void valuesOfOtherTypes();
    void unreadableValueKeptAndReportedOnce();

private:
    // Made new by init before each test, so runs never share values; cleanup deletes it with
    // everything under it, the .bad backup key included.
    QString m_root; // SOFTWARE\Quenvar\WattmarkTest-...
    // The store's key; each section is a subkey of it, such as SETUP\EFF, and its backup key is
    // the sibling SETUP.bad.
    QString key() const { return m_root + QStringLiteral("\\SETUP"); }
};

void TestRegistrySettingsStore::init()
{
    // Id128 gives 32 hex digits without braces or hyphens, usable in a key name.
    m_root = QStringLiteral("SOFTWARE\\Quenvar\\WattmarkTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

void TestRegistrySettingsStore::cleanup()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, m_root.toStdWString().c_str());
}

void TestRegistrySettingsStore::textsReadBackBySystem_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a flag") << QStringLiteral("1");
    QTest::newRow("a number") << QStringLiteral("0.963");
    QTest::newRow("umlauts") << QStringLiteral("Müller & Söhne");
    QTest::newRow("empty") << QString();
}

void TestRegistrySettingsStore::textsReadBackBySystem()
{
    QFETCH(QString, text);
    RegistrySettingsStore store(key());
    {
        SettingsSession session(store);
        store.setValue(QStringLiteral("EFF"), QStringLiteral("VALUE"), text);
        QVERIFY(session.close());
    }
    // A second store on the same key, so the value comes from the registry and not from the first
    // store's memory.
    QCOMPARE(RegistrySettingsStore(key()).value(QStringLiteral("EFF"), QStringLiteral("VALUE")), text);
    // Every text, flags and numbers too, must be stored as REG_SZ; for the empty row the expected
    // line simplifies to "VALUE REG_SZ", as reg.exe's line does after its trailing blanks are
    // dropped.
    QCOMPARE(regQuery(QStringLiteral("HKCU\\") + key() + QStringLiteral("\\EFF"), QStringLiteral("VALUE")),
             (QStringLiteral("VALUE REG_SZ ") + text).simplified());
    // A name never written reads as nullopt, not as an empty text.
    QCOMPARE(store.value(QStringLiteral("EFF"), QStringLiteral("MISSING")), std::nullopt);
}

void TestRegistrySettingsStore::valuesOfOtherTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<QString>>("expected");
    // DWORD 1 and QWORD 10, little-endian, read as their decimal digits; the REG_EXPAND_SZ bytes
    // are UTF-16 "ab" with its terminator and read as plain text; binary data and a list of texts
    // have no reading.
    QTest::newRow("DWORD") << int(REG_DWORD) << QByteArray("\x01\x00\x00\x00", 4) << std::optional<QString>("1");
    QTest::newRow("QWORD") << int(REG_QWORD) << QByteArray("\x0a\x00\x00\x00\x00\x00\x00\x00", 8)
                           << std::optional<QString>("10");
    QTest::newRow("expandable text") << int(REG_EXPAND_SZ) << QByteArray("a\0b\0\0\0", 6)
                                     << std::optional<QString>("ab");
    QTest::newRow("binary") << int(REG_BINARY) << QByteArray("\x01\x02\xff", 3) << std::optional<QString>();
    QTest::newRow("list of texts") << int(REG_MULTI_SZ) << QByteArray("a\0\0\0b\0\0\0\0\0", 10)
                                   << std::optional<QString>();
}

void TestRegistrySettingsStore::valuesOfOtherTypes()
{
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<QString>, expected);
    // Written straight under SETUP\EFF, where the store looks for section EFF.
    writeRaw(key() + QStringLiteral("\\EFF"), QStringLiteral("VALUE"), DWORD(type), bytes);
    const RegistrySettingsStore store(key());
    QCOMPARE(store.value(QStringLiteral("EFF"), QStringLiteral("VALUE")), expected);
}

void TestRegistrySettingsStore::unreadableValueKeptAndReportedOnce()
{
    // A binary value the store cannot read, in place before the store opens.
    writeRaw(key() + QStringLiteral("\\CUSTOMREP"), QStringLiteral("PAPER"), REG_BINARY, QByteArray("\x01\x02\xff", 3));
    RegistrySettingsStore store(key());
    store.open();
    // Written over without being read first: the value as it was is kept all the same.
    store.setValue(QStringLiteral("CUSTOMREP"), QStringLiteral("PAPER"), QStringLiteral("a4"));
    // close gives a found problem as the error side of Done, so having no value means a problem
    // was reported.
    const Done<SettingsProblem> problem = store.close();
    QVERIFY(!problem.has_value());
    QCOMPARE(problem.error().kind, SettingsProblem::UnreadableValues);
    // The new text has replaced the unreadable value in the store's own key.
    QCOMPARE(store.value(QStringLiteral("CUSTOMREP"), QStringLiteral("PAPER")), QStringLiteral("a4"));
    // The old bytes are kept unchanged in the .bad key; reg.exe prints binary data as hex digits,
    // 01 02 FF here.
    QCOMPARE(regQuery(QStringLiteral("HKCU\\") + key() + QStringLiteral(".bad\\CUSTOMREP"), QStringLiteral("PAPER")),
             QStringLiteral("PAPER REG_BINARY 0102FF"));
    store.open();
    // A second session finds nothing new to report, though the backup remains.
    QVERIFY(store.close()); // told once
    // The backup key is named with the hive written out in full.
    QCOMPARE(store.backupLocation(), QStringLiteral("HKEY_CURRENT_USER\\") + key() + QStringLiteral(".bad"));
}

QTEST_MAIN(TestRegistrySettingsStore)
#include "tst_registry_settings_store.moc"
