// The last-resort error handler, the desktop launcher's search for a calculator, and the start of
// the real program.

#include "core/storage/file_failure.h"
#include "support/fake_services.h"
#include "support/user_setup_file.h"
#include "ui/platform/calculators.h"
#include "ui/services/launcher.h"
#include "ui/shell/unhandled_error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <stdexcept>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// Throws a std::runtime_error from event handling when it receives a QEvent::User, so the
// exception leaves the event loop through the application; every other event goes to QObject as
// usual.
class ThrowingObject : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Division by zero");
        return QObject::event(event);
    }
};

// Writes a two-line shell script into the folder with owner read and write, and owner execute only
// when executable is true. It returns the script's path, or an empty string when the file cannot
// be opened, which the caller checks.
QString makeProgram(const QString &folder, const QString &name, bool executable)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

} // namespace

class TestShellServices : public QObject
{
    Q_OBJECT

private slots:
    void unhandledErrorIsShownThenEndsTheProgram();
    void unhandledErrorInGerman();
    void fileFailureIsShown_data();
    void fileFailureIsShown();
    void calculatorSearch_data();
    void calculatorSearch();
    void windowsCalculator();
    void programStartsAndWritesItsSettings_data();
    void programStartsAndWritesItsSettings();
};

// The handler is set on the running application, so an exception thrown while events are processed
// reaches reportUnhandledError with recording fakes in place of the real message box and the real
// exit.
void TestShellServices::unhandledErrorIsShownThenEndsTheProgram()
{
    auto *application = dynamic_cast<WattmarkApplication *>(QCoreApplication::instance());
    QVERIFY(application);
    RecordingMessages messages;
    RecordingExit exit;
    application->setUnhandledErrorHandler([&](const QString &text) { reportUnhandledError(messages, exit, text); });

    ThrowingObject thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    // Exactly one error message with an Ok button: the fixed wording around the exception's own
    // text, then a single exit with a nonzero code.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
    QCOMPARE(messages.shown[0].buttons, MessageButtons::Ok);
    QCOMPARE(messages.shown[0].text, QStringLiteral("EXCEPTION ERROR : Division by zero Program Aborted !"));
    QCOMPARE(exit.codes, QList<int> {UnhandledErrorExitCode});
    QVERIFY(UnhandledErrorExitCode != 0);
    // The lambda captures messages and exit by reference, and they end with this function, so the
    // handler is cleared before the next test can throw.
    application->setUnhandledErrorHandler({});
}

void TestShellServices::unhandledErrorInGerman()
{
    // The same report with German translations installed: the words and the dialog captions
    // change, while the pattern of label, colon, text and closing words stays.
    QVERIFY(installTranslations(*QCoreApplication::instance(), Language::German));
    RecordingMessages messages;
    RecordingExit exit;
    reportUnhandledError(messages, exit, QStringLiteral("x"));
    QCOMPARE(messages.shown[0].text, QStringLiteral("AUSNAHMEFEHLER : x Programm abgebrochen !"));
    QCOMPARE(messageCaption(MessageIcon::Error), QStringLiteral("Fehler"));
    QCOMPARE(messageCaption(MessageIcon::Question), QStringLiteral("Bestätigen"));
}

void TestShellServices::fileFailureIsShown_data()
{
    QTest::addColumn<FileFailure>("failure");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("text");

    // The system's own text for ENOSPC, read in the local encoding, so the expected text matches
    // whatever language the machine running the test uses.
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString exportError = QStringLiteral("An error occurred during export of the report !");
    // With no lead the text is the native path, ": " and the system's reason. A lead comes first,
    // with a blank line before the file part. An empty FileFailure shows only the lead.
    QTest::newRow("the file and the system's reason")
        << FileFailure::fromErrno(QStringLiteral("/home/anna/Halle 3.QVX"), ENOSPC) << QString()
        << QDir::toNativeSeparators(QStringLiteral("/home/anna/Halle 3.QVX: ")) + noSpace;
    QTest::newRow("after the program's sentence")
        << FileFailure::fromErrno(QStringLiteral("/home/anna/report.pdf"), ENOSPC) << exportError
        << exportError + QStringLiteral("\n\n") + QDir::toNativeSeparators(QStringLiteral("/home/anna/report.pdf: "))
            + noSpace;
    QTest::newRow("the program's sentence alone") << FileFailure {} << exportError << exportError;
}

void TestShellServices::fileFailureIsShown()
{
    QFETCH(FileFailure, failure);
    QFETCH(QString, lead);
    QFETCH(QString, text);

    RecordingMessages messages;
    // Without a fourth argument the icon is Warning; the explicit Error changes only the icon, not
    // the text or the Ok button.
    showFileFailure(messages, failure, lead);
    showFileFailure(messages, failure, lead, MessageIcon::Error);
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0].icon, MessageIcon::Warning);
    QCOMPARE(messages.shown[1].icon, MessageIcon::Error);
    for (const auto &shown : messages.shown) {
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.text, text);
    }
}

void TestShellServices::calculatorSearch_data()
{
    QTest::addColumn<QStringList>("installed"); // name, or name + "!" for a file that is not executable
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("program");

    QTest::newRow("none installed") << QStringList {} << int(LaunchResult::Status::NotInstalled) << "";
#ifdef Q_OS_WIN
    return; // the stand-ins are shell scripts; Windows has its own calculator (windowsCalculator)
#endif
    QTest::newRow("the first of the list wins")
        << QStringList {"kcalc", "gnome-calculator"} << int(LaunchResult::Status::Started) << "gnome-calculator";
    QTest::newRow("a later one") << QStringList {"xcalc"} << int(LaunchResult::Status::Started) << "xcalc";
    // A file without owner execute permission counts as not installed, even though it is there.
    QTest::newRow("not executable is not installed")
        << QStringList {"kcalc!"} << int(LaunchResult::Status::NotInstalled) << "";
}

void TestShellServices::calculatorSearch()
{
    QFETCH(QStringList, installed);
    QFETCH(int, status);
    QFETCH(QString, program);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The name is taken by value, so removing the '!' changes only this copy and not the row's
    // data.
    for (QString name : installed) {
        const bool executable = !name.endsWith(u'!');
        name.remove(u'!');
        QVERIFY(!makeProgram(folder.path(), name, executable).isEmpty());
    }
    // The launcher searches only the temporary folder, so calculators installed on the machine
    // cannot change the result.
    DesktopLauncher launcher(commonCalculators(), {folder.path()});
    const LaunchResult result = launcher.startCalculator();
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.program, program);
}

void TestShellServices::windowsCalculator()
{
#ifndef Q_OS_WIN
    QSKIP("the Windows calculator");
#else
    // The Windows calculator is calc.exe on the search path; here a stand-in that ends at once.
    QTemporaryDir folder;
    // Any program that ends at once will do; hostname is found on the search path and copied under
    // the calculator's name.
    const QString standIn = QStandardPaths::findExecutable(QStringLiteral("hostname"));
    QVERIFY2(!standIn.isEmpty(), "hostname.exe, in every Windows' system folder");
    QVERIFY(QFile::copy(standIn, folder.filePath(QStringLiteral("calc.exe"))));
    DesktopLauncher launcher(commonCalculators(), {folder.path()});
    const LaunchResult result = launcher.startCalculator();
    QCOMPARE(int(result.status), int(LaunchResult::Status::Started));
    // The program is reported as calc, without the .exe of the copied file.
    QCOMPARE(result.program, QStringLiteral("calc"));
#endif
}

void TestShellServices::programStartsAndWritesItsSettings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("settingsFile");

    // No arguments give the German settings path and "--language en" the English one. A project
    // file that does not exist still lets the program start and end with code 0.
    QTest::newRow("German") << QStringList {} << "Quenvar/QVE_DE/SETUP";
    QTest::newRow("English") << QStringList {"--language", "en"} << "Quenvar/QVE/SETUP";
    QTest::newRow("a file that does not exist")
        << QStringList {"/no/such/folder/Fan", "1.QVX"} << "Quenvar/QVE_DE/SETUP";
}

void TestShellServices::programStartsAndWritesItsSettings()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, settingsFile);
    SKIP_WITHOUT_SETUP_FILE();

    QTemporaryDir configHome;
    QVERIFY(configHome.isValid());
    // The welcome screen is not due: nothing modal stands between the start and the quit.
    QDir().mkpath(QFileInfo(configHome.filePath(settingsFile)).absolutePath());
    QFile settings(configHome.filePath(settingsFile));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[PRG]\nRS=0\n\n[PROGRAM]\nL6=0\n");
    settings.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME moves the settings into the temporary folder; the offscreen platform lets
    // the window show without a display.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // --quit-when-shown ends the program once its window is shown, so waitForFinished returns
    // without user input.
    program.start(QStringLiteral(WATTMARK_GUI_PATH), arguments + QStringList {QStringLiteral("--quit-when-shown")});
    // After 60 seconds waitForFinished returns false and the test fails instead of hanging.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // Opened again only after the program has ended, so the checks see the version and path it
    // wrote on its way out.
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray written = settings.readAll();
    QVERIFY2(written.contains("PROGRAMVERSION=1.01.03"), written.constData());
    QVERIFY(written.contains("PROGRAMPATH="));
}

int main(int argc, char *argv[])
{
    // Made before any test, since the first test casts the application instance to
    // WattmarkApplication and the others need it for events and translations; argc and argv also
    // go to qExec so QTest's options still work.
    WattmarkApplication application(argc, argv);
    TestShellServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell_services.moc"
