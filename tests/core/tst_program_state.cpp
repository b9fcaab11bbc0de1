// Start-up state: the command-line file, the options, and the settings read and written when the
// main window first shows, over the memory store and the INI file store.

#include "core/state/command_line.h"
#include "core/state/program_state.h"
#include "core/state/startup_settings.h"
#include "core/storage/settings_store.h"
#include "support/system_reason.h"
#include "support/unwritable_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace wattmark;
using namespace wattmark::testing;

// Qt Test runs the private slots in the order they are declared, and each *_data slot fills the
// rows for the slot of the same name without the suffix.
class TestProgramState : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void commandLineFileMustBeAnExistingFile();

    void startupSettings_data();
    void startupSettings();
    void startupSettingsWritePathAndVersion();

    void storedValueEncodings_data();
    void storedValueEncodings();
    void storeOpeningsNest();
    void iniStoreRoundTrip();
    void iniStoreWithGarbageKeepsWorking();
    void iniStoreInUnwritablePlace();
};

// Every row expects German unless a language option says otherwise. The file column is what
// commandLineFileFromArguments makes of the leftover arguments, so the three separate words of an
// unquoted path come back joined by single blanks.
void TestProgramState::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("quitWhenShown");
    QTest::addColumn<QString>("unknownLanguage");

    // Languages are compared as ints, so the column can be a plain int and needs no registered
    // enum type.
    const int de = int(Language::German), en = int(Language::English);
    QTest::newRow("nothing") << QStringList {} << "" << de << false << "";
    QTest::newRow("one path") << QStringList {"/home/a/fan.QVX"} << "/home/a/fan.QVX" << de << false << "";
    QTest::newRow("unquoted path with blanks")
        << QStringList {"/home/a/My", "Projects/fan", "1.QVX"} << "/home/a/My Projects/fan 1.QVX" << de << false << "";
    QTest::newRow("english before the file")
        << QStringList {"--language", "en", "x.QVX"} << "x.QVX" << en << false << "";
    QTest::newRow("english after the file") << QStringList {"x.QVX", "--language=en"} << "x.QVX" << en << false << "";
    // An unrecognised language keeps the German default and hands back the rejected code, here
    // "fr", for the caller to report.
    QTest::newRow("unknown language") << QStringList {"--language", "fr"} << "" << de << false << "fr";
    QTest::newRow("quit when shown") << QStringList {"--quit-when-shown"} << "" << de << true << "";
}

void TestProgramState::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(int, language);
    QFETCH(bool, quitWhenShown);
    QFETCH(QString, unknownLanguage);

    // parseGuiCommandLine only sorts the arguments. The path itself is put together by the
    // separate commandLineFileFromArguments call from the leftover fileArguments.
    const GuiCommandLine parsed = parseGuiCommandLine(arguments);
    QCOMPARE(commandLineFileFromArguments(parsed.fileArguments), file);
    QCOMPARE(int(parsed.language), language);
    QCOMPARE(parsed.quitWhenShown, quitWhenShown);
    QCOMPARE(parsed.unknownLanguage, unknownLanguage);
}

void TestProgramState::commandLineFileMustBeAnExistingFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The name holds a blank, so the check runs on the joined path form that the command-line rows
    // produce.
    const QString path = folder.filePath(QStringLiteral("with blank.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QVERIFY(isExistingFile(path));
    // An empty path counts as no file.
    QVERIFY(!isExistingFile(QString()));
    QVERIFY(!isExistingFile(folder.path())); // a folder names no project
    QVERIFY(!isExistingFile(folder.filePath(QStringLiteral("missing.QVX"))));
#ifdef Q_OS_WIN
    // programFolderOf drops the last path component, the program's own file name, and leaves no
    // trailing slash. Forward slashes are used on Windows too.
    QCOMPARE(programFolderOf(QStringLiteral("C:/Program Files/Quenvar/Wattmark/wattmark.exe")),
             QStringLiteral("C:/Program Files/Quenvar/Wattmark"));
#else
    QCOMPARE(programFolderOf(QStringLiteral("/opt/wattmark/bin/wattmark")), QStringLiteral("/opt/wattmark/bin"));
#endif
}

// rs is stored as PRG/RS and decides showIntroPanel; l6 is stored as PROGRAM/L6 and decides
// showWelcomeAtStart. A missing value turns a flag on, and so does a value that begins with "1",
// such as "1abc" or "10". Anything else turns it off, including "yes" and the empty string.
void TestProgramState::startupSettings_data()
{
    QTest::addColumn<QString>("rs"); // "-" for missing
    QTest::addColumn<QString>("l6");
    QTest::addColumn<bool>("introPanel");
    QTest::addColumn<bool>("welcome");

    QTest::newRow("first run: both missing") << "-"
                                             << "-" << true << true;
    QTest::newRow("both off") << "0"
                              << "0" << false << false;
    QTest::newRow("welcome off, intro missing") << "-"
                                                << "0" << true << false;
    QTest::newRow("flag is on when it begins with 1") << "1abc"
                                                      << "10" << true << true;
    QTest::newRow("anything else is off") << "yes"
                                          << "" << false << false;
}

void TestProgramState::startupSettings()
{
    QFETCH(QString, rs);
    QFETCH(QString, l6);
    QFETCH(bool, introPanel);
    QFETCH(bool, welcome);

    MemorySettingsStore store;
    // "-" leaves the key out of the store entirely, which is not the same as storing an empty
    // string (see the last row).
    if (rs != u"-")
        store.setValue(QStringLiteral("PRG"), QStringLiteral("RS"), rs);
    if (l6 != u"-")
        store.setValue(QStringLiteral("PROGRAM"), QStringLiteral("L6"), l6);
    // Only H1 and H3 are stored. Each FHIS/H<n> entry lands in recentFiles[n-1], and a missing
    // entry leaves its slot empty instead of moving later entries up.
    store.setValue(QStringLiteral("FHIS"), QStringLiteral("H1"), QStringLiteral("/p/one.QVX"));
    store.setValue(QStringLiteral("FHIS"), QStringLiteral("H3"), QStringLiteral("/p/three.QVX"));

    ProgramState state;
    // Both fields start as the opposite of the expected result, so a pass shows that
    // readStartupSettings wrote them and did not merely leave them as they were.
    state.showIntroPanel = !introPanel;
    state.showWelcomeAtStart = !welcome;
    // A true result means readStartupSettings reported no SettingsProblem.
    QVERIFY(readStartupSettings(store, state));
    QCOMPARE(state.showIntroPanel, introPanel);
    QCOMPARE(state.showWelcomeAtStart, welcome);
    QCOMPARE(state.recentFiles[0], QStringLiteral("/p/one.QVX"));
    QCOMPARE(state.recentFiles[1], QString());
    QCOMPARE(state.recentFiles[2], QStringLiteral("/p/three.QVX"));
    QCOMPARE(state.recentFiles[3], QString());
}

// While reading, readStartupSettings writes PROGRAMPATH from state.programFolder and also writes
// PROGRAMVERSION. It opens and closes the store by itself.
void TestProgramState::startupSettingsWritePathAndVersion()
{
    MemorySettingsStore store;
    ProgramState state;
    state.programFolder = QStringLiteral("/opt/wattmark/bin");
    // The result is ignored here; only the store's contents afterwards are checked.
    readStartupSettings(store, state);
    QCOMPARE(store.value(QStringLiteral("PRG"), QStringLiteral("PROGRAMPATH")), QStringLiteral("/opt/wattmark/bin"));
    QCOMPARE(store.value(QStringLiteral("PRG"), QStringLiteral("PROGRAMVERSION")), QStringLiteral("1.01.03"));
    // Read-only values are not written back.
    QCOMPARE(store.value(QStringLiteral("PROGRAM"), QStringLiteral("L6")), std::nullopt);
    QCOMPARE(store.value(QStringLiteral("PRG"), QStringLiteral("RS")), std::nullopt);
    // The store is closed again once reading and writing are done, so the call leaves no opening
    // behind.
    QVERIFY(!store.isOpen());
}

// readFlag gives the default only for a missing key; otherwise it is on only for text starting
// with "1". readInteger trims blanks and accepts a sign, but falls back to the default 7 for empty
// or non-numeric text. So " 3 " is the integer 3 but a flag that is off.
void TestProgramState::storedValueEncodings_data()
{
    QTest::addColumn<QString>("text"); // "-" for missing
    QTest::addColumn<bool>("flagWithDefaultOn");
    QTest::addColumn<int>("integerWithDefault7");

    QTest::newRow("missing") << "-" << true << 7;
    QTest::newRow("one") << "1" << true << 1;
    QTest::newRow("zero") << "0" << false << 0;
    QTest::newRow("empty") << "" << false << 7;
    QTest::newRow("not a number") << "x1" << false << 7;
    QTest::newRow("blanks around") << " 3 " << false << 3;
    QTest::newRow("negative") << "-2" << false << -2;
}

void TestProgramState::storedValueEncodings()
{
    QFETCH(QString, text);
    QFETCH(bool, flagWithDefaultOn);
    QFETCH(int, integerWithDefault7);

    MemorySettingsStore store;
    if (text != u"-")
        store.setValue(QStringLiteral("S"), QStringLiteral("V"), text);
    QCOMPARE(readFlag(store, QStringLiteral("S"), QStringLiteral("V"), true), flagWithDefaultOn);
    QCOMPARE(readInteger(store, QStringLiteral("S"), QStringLiteral("V"), 7), integerWithDefault7);
}

// Openings are counted: two opens need two closes, and only the last close writes the file. Each
// close reports success, including the inner one that writes nothing.
void TestProgramState::storeOpeningsNest()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The path lies under folders that do not exist yet, so the outer close must also create
    // Quenvar/QVE_DE before it writes SETUP.
    const QString path = folder.filePath(QStringLiteral("Quenvar/QVE_DE/SETUP"));
    IniSettingsStore store(path);

    store.open();
    store.open();
    store.setValue(QStringLiteral("PRG"), QStringLiteral("RS"), QStringLiteral("0"));
    QVERIFY(store.close());
    QVERIFY(store.isOpen());
    QVERIFY2(!QFile::exists(path), "the inner closing must not write the store");
    QVERIFY(store.close());
    QVERIFY(!store.isOpen());
    QVERIFY(QFile::exists(path));
}

// Values are written through one store and read through a fresh one, so they must survive in the
// file and not only in the first object's memory. The comma and the CR LF inside CPINFO must come
// back unchanged from a line-based format.
void TestProgramState::iniStoreRoundTrip()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Quenvar/QVE/SETUP"));
    {
        IniSettingsStore store(path);
        SettingsSession session(store);
        store.setValue(QStringLiteral("USER"), QStringLiteral("CPINFO"),
                       QStringLiteral("Line one, with comma\r\nLine two"));
        store.setValue(QStringLiteral("FHIS"), QStringLiteral("H1"), QStringLiteral("/home/a/Fan 1.QVX"));
        // The inner block ends the first store and its session before the second store opens the
        // same path.
        QVERIFY(session.close());
    }
    IniSettingsStore again(path);
    SettingsSession session(again);
    QCOMPARE(again.value(QStringLiteral("USER"), QStringLiteral("CPINFO")),
             QStringLiteral("Line one, with comma\r\nLine two"));
    QCOMPARE(again.value(QStringLiteral("FHIS"), QStringLiteral("H1")), QStringLiteral("/home/a/Fan 1.QVX"));
    // A key that was never written reads as std::nullopt, not as an empty string.
    QCOMPARE(again.value(QStringLiteral("FHIS"), QStringLiteral("H2")), std::nullopt);

    // One INI group per section.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("[USER]"));
    QVERIFY(content.contains("[FHIS]"));
}

// The file mixes control bytes, a section header without its closing bracket, a line with no key,
// and bytes that are not valid text. readStartupSettings must report Malformed and still fill the
// state, keep a copy of the damaged file at backupLocation, and rewrite the store so that the next
// start reads it without a problem.
void TestProgramState::iniStoreWithGarbageKeepsWorking()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SETUP"));
    const QByteArray garbage("\x01\x02garbage without structure\n[PRG\nRS=0\n=====\n\xff\xfe[PROGRAM]\nL6=0\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    IniSettingsStore store(path);
    ProgramState state;
    // Done converts to false on failure and then holds the SettingsProblem in error().
    const Done<SettingsProblem> problem = readStartupSettings(store, state);
    QVERIFY(!problem);
    QCOMPARE(problem.error().kind, SettingsProblem::Malformed);
    // What could be read is used; the file as it was is kept beside it.
    QCOMPARE(state.showIntroPanel, false);
    // The backup must hold the original bytes exactly, garbage included.
    QFile backup(store.backupLocation());
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), garbage);
    // The version entry shows that the store was written again after the damaged read.
    QCOMPARE(store.value(QStringLiteral("PRG"), QStringLiteral("PROGRAMVERSION")), QStringLiteral("1.01.03"));

    // The store was written in good form: the next start reads it without complaint.
    IniSettingsStore again(path);
    // A fresh store object reads the rewritten file. The flag staying off shows that the value
    // taken from the damaged file was written back.
    QVERIFY(readStartupSettings(again, state));
    QCOMPARE(state.showIntroPanel, false);
}

void TestProgramState::iniStoreInUnwritablePlace()
{
    // The expected failure path shows a file standing where a folder of the settings path must go,
    // so the folder QVE_DE cannot be created beneath it.
    UnwritableSettings unwritable;
    QVERIFY(unwritable.isValid());
    ProgramState state;
    const Done<SettingsProblem> problem = readStartupSettings(unwritable.store(), state);
    QVERIFY(!problem);
    // The failure names the folder that could not be created and gives the system's reason.
    QCOMPARE(problem.error().kind, SettingsProblem::CannotWrite);
    // The folder that could not be made, below the file in its way, and the system's reason.
    QCOMPARE(problem.error().failure.path, unwritable.blocker() + QStringLiteral("/QVE_DE"));
    QCOMPARE(problem.error().failure.reason, testing::systemReason(ENOTDIR, testing::PathNotFound));
    // Nothing could be read, so both flags keep their first-run value, which is on.
    QCOMPARE(state.showWelcomeAtStart, true);
    QCOMPARE(state.showIntroPanel, true);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestProgramState)
#include "tst_program_state.moc"
