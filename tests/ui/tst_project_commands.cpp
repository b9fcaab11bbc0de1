// The project commands through the main window's actions, with the message and file dialog
// fakes: Save As names and questions, the save prompt on Close and Exit (with the mended case of a
// save that did not happen), Open and the recent list, and the messages without a project.

#include "core/numbers/number_format.h"
#include "core/project/project_reader.h"
#include "core/storage/file_write.h"
#include "support/exact_compare.h"
#include "support/system_reason.h"
#include "support/window_fixture.h"
#include "ui/estimation/estimation_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace wattmark;
using namespace wattmark::testing;

// Drives the project commands by triggering the main window's actions by object name, while
// message and file dialog fakes in the TestContext hand out queued answers and record each
// message, caption and filter they were asked for. Each test builds a fresh Fixture and queues the
// answers the command will ask for. It then triggers the action and checks the recorded messages,
// the program state, the window caption, the recent-file actions and the files left in a temporary
// folder. Project files are made by copying or editing fixture files byte by byte. MessageAnswer
// is declared to the meta-type system so that QTest::addColumn can take it as a column type in the
// _data functions.
Q_DECLARE_METATYPE(wattmark::MessageAnswer)

namespace {

// One main window built on a fresh TestContext, plus an empty temporary folder for the files a
// test writes. Members are destroyed in reverse order of declaration, so the window goes before
// the context it was built on, and the folder goes first.
struct Fixture
{
    Fixture()
    {
        window = std::make_unique<MainWindow>(test.context);
        closeModalsWhenShown(window.get());
    }

    // Looks the action up among the window's children by object name and triggers it.
    // QAction::trigger emits its signal synchronously, so the checks that follow a call see the
    // command's outcome.
    void trigger(const char *action) { findControl<QAction>(window.get(), action)->trigger(); }
    // A fan project started from the menu, with unsaved changes.
    void startChangedProject()
    {
        trigger("FanApplication");
        // The flag is set directly in place of an edit. Close, Exit and Open look at it to decide
        // whether to ask "Save active project?", as the Open and Close tests show.
        test.context.state.projectModified = true;
    }

    TestContext test;
    std::unique_ptr<MainWindow> window;
    // QTemporaryDir removes the folder and everything written into it when the fixture is
    // destroyed.
    QTemporaryDir folder;
};

} // namespace

// Each private slot is one test function, and a slot ending in _data supplies its rows, which Qt
// Test runs one by one against a new Fixture.
class TestProjectCommands : public QObject
{
    Q_OBJECT

private slots:
    void saveAsNames_data();
    void saveAsNames();
    void replacingAnExistingFileIsAskedAgain();
    void savePromptOnClose_data();
    void savePromptOnClose();
    void exit_data();
    void exit();
    void openAndReopen();
    void widestValuesSurviveOpenAndSave();
    void projectSensitivitySpansSurviveOpenAndSave();
    void openingAFileThatFailsLeavesNoProject();
    void fileThatCannotBeReadOrWrittenIsNamed_data();
    void fileThatCannotBeReadOrWrittenIsNamed();
    void badLinesAreAskedOnce_data();
    void badLinesAreAskedOnce();
    void incompleteFileIsToldBeforeItOpens_data();
    void incompleteFileIsToldBeforeItOpens();
    void captionForgetsTheClosedFile_data();
    void captionForgetsTheClosedFile();
    void captionAfterSaveAs_data();
    void captionAfterSaveAs();
    void recentFileThatVanished();
    void commandsWithoutAProject_data();
    void commandsWithoutAProject();
    void fanApplicationWhileAProjectIsOpen();
    void commandLineFileOpensAtStart();
};

// Only a foreign extension draws the warning. A bare name and a lower-case .qvx are both written
// silently as .QVX. For example, "report.txt" becomes "report.QVX" with the warning, while
// "report" becomes "report.QVX" without it.
void TestProjectCommands::saveAsNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("warned");

    QTest::newRow("report.txt") << "report.txt"
                                << "report.QVX" << true;
    QTest::newRow("report") << "report"
                            << "report.QVX" << false;
    QTest::newRow("report.qvx") << "report.qvx"
                                << "report.QVX" << false;
}

void TestProjectCommands::saveAsNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, warned);

    Fixture fixture;
    fixture.startChangedProject();
    // The file dialog fake returns this full path as the user's choice in the Save As dialog.
    fixture.test.fileDialogs.answers.enqueue(fixture.folder.filePath(chosen));
    fixture.trigger("SaveAsLargeButton1");

    const QString path = fixture.folder.filePath(written);
    QVERIFY(QFile::exists(path));
    // Exactly one file is in the folder, so nothing was also written under the name as chosen.
    QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files), QStringList {written});
    QStringList expected;
    if (warned)
        expected << "The Extension specified does not match the program's file extension, the program will "
                    "automatically update the specified extension to the correct extension.";
    // When the warning is shown, it comes before the confirmation, and the list must match in that
    // order.
    expected << "Estimation Saved!";
    QCOMPARE(fixture.test.messages.texts(), expected);
    const AppContext &context = fixture.test.context;
    QCOMPARE(context.state.projectFileName, path);
    QVERIFY(!context.state.projectModified);
    // The saved path heads the recent list and is also stored in settings under the FHIS group,
    // key H1.
    QCOMPARE(context.state.recentFiles[0], path);
    QCOMPARE(fixture.test.settings.value(QStringLiteral("FHIS"), QStringLiteral("H1")), std::optional<QString>(path));
    QCOMPARE(fixture.test.fileDialogs.filters.value(0), QStringLiteral("Quenvar Wattmark Files (*.QVX *.qvx *.Qvx)"));
    QCOMPARE(fixture.test.fileDialogs.captions.value(0), QStringLiteral("Save Quenvar Wattmark File"));

    // The file reads back as the project it was.
    auto parameters = std::make_unique<ProjectParameters>();
    QVERIFY(parameters->registerAllParameters());
    // The saved file is read back independently of the window, with a parameter set of its own,
    // and the callback answers false to every reader message.
    const ProjectReadResult read = readProjectFile(path, parameters->working, RegisteredParameterCount, ReadMode::Load,
                                                   [](const ReaderMessage &) { return false; });
    QVERIFY(read.accepted);
    QCOMPARE(read.document.applicationType, 1);
}

void TestProjectCommands::replacingAnExistingFileIsAskedAgain()
{
    Fixture fixture;
    // The file already exists under the upper-case extension before Save As is chosen.
    const QString existing = fixture.folder.filePath(QStringLiteral("report.QVX"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();

    fixture.startChangedProject();
    // The chosen name "report.qvx" becomes "report.QVX" once the extension is forced. That is the
    // existing file, so the program itself asks whether to replace it.
    fixture.test.fileDialogs.answers.enqueue(fixture.folder.filePath(QStringLiteral("report.qvx")));
    fixture.test.messages.answers.enqueue(MessageAnswer::No);
    fixture.trigger("SaveAsLargeButton1");

    // Answering No leaves the old bytes in place. The project keeps its unsaved state and still
    // has no file name.
    QCOMPARE(fixture.test.messages.texts(), QStringList {existing + " already exists!\nDo you want to replace it"});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    QVERIFY(fixture.test.context.state.projectModified);
    QVERIFY(fixture.test.context.state.projectFileName.isEmpty());
}

// Only Cancel, or Yes followed by a cancelled Save As, keep the project open. A Yes that wrote
// nothing must not close the project and lose its changes.
void TestProjectCommands::savePromptOnClose_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("saveAsName"); // empty: the Save As dialog is cancelled
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<bool>("written");

    // No closes the project without writing. The queued file answer is never taken, because the
    // dialog only opens after Yes.
    QTest::newRow("no") << MessageAnswer::No << "" << false << false;
    QTest::newRow("cancel") << MessageAnswer::Cancel << "" << true << false;
    QTest::newRow("yes, saved") << MessageAnswer::Yes << "p.QVX" << false << true;
    QTest::newRow("yes, but Save As cancelled") << MessageAnswer::Yes << "" << true << false;
}

void TestProjectCommands::savePromptOnClose()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, saveAsName);
    QFETCH(bool, stillOpen);
    QFETCH(bool, written);

    Fixture fixture;
    fixture.startChangedProject();
    fixture.test.messages.answers.enqueue(answer);
    // A null QString makes the fake behave as a cancelled dialog. A file answer is queued in every
    // row because the project has no name yet, so Yes always leads to Save As.
    fixture.test.fileDialogs.answers.enqueue(saveAsName.isEmpty() ? QString() : fixture.folder.filePath(saveAsName));
    // This action is Close, as the commandsWithoutAProject rows name it.
    fixture.trigger("dxBarButton1");

    // QList::value(0) yields a default entry when nothing was shown, so a missing prompt fails the
    // comparison instead of crashing.
    QCOMPARE(fixture.test.messages.shown.value(0).text, QStringLiteral("Save active project?"));
    QCOMPARE(fixture.test.messages.shown.value(0).buttons, MessageButtons::YesNoCancel);
    const ProgramState &state = fixture.test.context.state;
    QCOMPARE(state.projectActive, stillOpen);
    if (stillOpen)
        QVERIFY(state.projectModified); // nothing of the changes is lost
    QCOMPARE(QFile::exists(fixture.folder.filePath(QStringLiteral("p.QVX"))), written);
    // The caption stays the bare program name in every row. A closed project names no file, and a
    // project kept open was never given one.
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Quenvar Wattmark"));
}

void TestProjectCommands::exit_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");

    // A changed project asks once. Cancel keeps the window, and No lets it close.
    QTest::newRow("changed, cancel") << false << MessageAnswer::Cancel << false << 1;
    QTest::newRow("changed, no") << false << MessageAnswer::No << true << 1;
    // After a Save, the project is no longer modified, so the queued Cancel is never taken: no
    // question is asked and the window closes.
    QTest::newRow("after save") << true << MessageAnswer::Cancel << true << 0;
}

void TestProjectCommands::exit()
{
    QFETCH(bool, savedBefore);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, closes);
    QFETCH(int, questions);

    Fixture fixture;
    // The window is shown first so that isVisible can tell whether Exit closed it.
    fixture.window->show();
    fixture.startChangedProject();
    if (savedBefore) {
        fixture.test.fileDialogs.answers.enqueue(fixture.folder.filePath(QStringLiteral("saved.QVX")));
        // Save on a project without a file name asks for one through the file dialog, so a path is
        // queued for it.
        fixture.trigger("SaveLargeButton");
        // The "Estimation Saved!" message from the Save is dropped, so only questions asked by
        // Exit are counted.
        fixture.test.messages.shown.clear();
    }
    fixture.test.messages.answers.enqueue(answer);
    // This action is Exit.
    fixture.trigger("dxBarButton7");

    QCOMPARE(fixture.test.messages.shown.size(), questions);
    QCOMPARE(fixture.window->isVisible(), !closes);
    // An Exit that closes the window also ends the project, and a cancelled one keeps both.
    QCOMPARE(fixture.test.context.state.projectActive, !closes);
}

void TestProjectCommands::openAndReopen()
{
    Fixture fixture;
    auto file = [&](const char *name) {
        const QString path = fixture.folder.filePath(QLatin1String(name));
        // The same pump fixture is copied under three names, so the four opens differ only in
        // their path.
        QFile::copy(QStringLiteral(WATTMARK_FIXTURES_DIR "/pump_two_custom_curves.QVX"), path);
        return path;
    };
    const QString a = file("A.QVX"), b = file("B.QVX"), c = file("C.QVX");
    // C, B, A and then B again are opened in turn. None of these projects is modified, so no save
    // prompt appears and no answer to one is queued.
    for (const QString &path : {c, b, a, b}) {
        fixture.test.fileDialogs.answers.enqueue(path);
        fixture.trigger("OpenProject");
    }
    QVERIFY(fixture.test.messages.shown.isEmpty());
    const ProgramState &state = fixture.test.context.state;
    QVERIFY(state.projectActive);
    QVERIFY(!state.projectModified);
    QCOMPARE(state.projectFileName, b);
    QCOMPARE(state.applicationKind, ApplicationKind::Pump);
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Quenvar Wattmark: B.QVX"));
    // The file's units and currency are the program's now.
    QCOMPARE(fixture.test.context.setup.currencySymbol, QStringLiteral("kr"));
    QVERIFY(!fixture.test.context.setup.powerInKw);
    QCOMPARE(fixture.test.settings.value(QStringLiteral("PROGRAM"), QStringLiteral("CS")),
             std::optional<QString>(QStringLiteral("3")));
    QCOMPARE(fixture.window->estimationWindow().customerTexts()[0], QStringLiteral("Anna Berg"));

    auto item = [&](const char *name) {
        return fixture.window->findChild<QAction *>(QLatin1String(name));
    };
    // After opening C, B, A, B, the list shows B first, A second, an empty hidden third entry and
    // C in the fourth.
    QVERIFY(item("HIS1")->isVisible() && item("HIS1")->text() == b);
    QVERIFY(item("HIS2")->isVisible() && item("HIS2")->text() == a);
    QVERIFY(!item("HIS3")->isVisible());
    QVERIFY(item("HIS4")->isVisible() && item("HIS4")->text() == c);

    // Reopening from the list leaves the list as it is.
    item("HIS4")->trigger();
    QCOMPARE(state.projectFileName, c);
    QVERIFY(item("HIS4")->isVisible() && item("HIS4")->text() == c);
}

void TestProjectCommands::widestValuesSurviveOpenAndSave()
{
    // Values wider than what a box lets the user type: a drive cost of 1,000,000, the smallest
    // motor power and a 60-character company name. The estimation window shows them,
    // stores them when it closes, and Save writes the file as it was read.
    const ScopedNumberSeparators german(NumberSeparators::german());
    Fixture fixture;
    QFile fixtureFile(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"));
    QVERIFY(fixtureFile.open(QIODevice::ReadOnly));
    QByteArray bytes = fixtureFile.readAll();
    const QByteArray longLine = QByteArray("Stadtwerke Nord-Ost Energieversorgung GmbH & Co. KG, Werk 12");
    QCOMPARE(longLine.size(), 60);
    // Each value replacement keeps the field's width, using trailing spaces as padding: the
    // 19-byte "P009=A1-09=12000;  " becomes the 19-byte "P009=A1-09=1000000;". This is needed
    // because the saved bytes are later compared with the edited bytes as a whole. The third pair
    // fills one empty line of the INFO section with the long line.
    for (const auto &[from, to] :
         {std::pair {QByteArray("P009=A1-09=12000;  "), QByteArray("P009=A1-09=1000000;")},
          std::pair {QByteArray("P005=A1-05=150.0;"), QByteArray("P005=A1-05=0.2;  ")},
          std::pair {QByteArray("[INFO]\r\n\r\n\r\n\r\n"), QByteArray("[INFO]\r\n\r\n\r\n") + longLine + "\r\n"}}) {
        // If the fixture ever lacks one of these patterns, the failure prints the pattern, rather
        // than the test going on with an unedited file.
        QVERIFY2(bytes.contains(from), from.constData());
        bytes.replace(from, to);
    }
    const QString path = fixture.folder.filePath(QStringLiteral("wide.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    fixture.test.fileDialogs.answers.enqueue(path);
    fixture.trigger("OpenProject");
    // An empty message list shows that none of the wide values was rejected or clamped on open.
    QCOMPARE(fixture.test.messages.texts(), QStringList());
    EstimationWindow &estimation = fixture.window->estimationWindow();
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("A109"))->text(), QStringLiteral("1.000.000"));
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("A105"))->text(), QStringLiteral("0,2"));
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("Companyfor"))->text(), QString::fromLatin1(longLine));

    // Save writes back to the opened path, after the estimation window has stored the values it
    // showed.
    fixture.trigger("SaveLargeButton");
    QCOMPARE(fixture.test.messages.texts(), QStringList {QStringLiteral("Estimation Saved!")});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), savedOnTheFixedDay(bytes));
}

void TestProjectCommands::projectSensitivitySpansSurviveOpenAndSave()
{
    // The project's own sensitivity spans reach the window and are written again on Save.
    Fixture fixture;
    QFile fixtureFile(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"));
    QVERIFY(fixtureFile.open(QIODevice::ReadOnly));
    // A SENSITIVITY section with an energy price span of 35.0 and a duty cycle span of 2 is
    // appended to the unedited fixture.
    const QByteArray bytes = fixtureFile.readAll() + "[SENSITIVITY]\r\n\r\nENERGY PRICE=35.0\r\nDUTY CYCLE=2\r\n";
    const QString path = fixture.folder.filePath(QStringLiteral("spans.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    fixture.test.fileDialogs.answers.enqueue(path);
    fixture.trigger("OpenProject");
    QCOMPARE(fixture.test.messages.texts(), QStringList());
    const SensitivityOverrides &spans = fixture.window->estimationWindow().sensitivitySpans();
    // The spans are indexed by the SensitivityInput value. Only these two entries are checked.
    QCOMPARE(spans.spans[static_cast<int>(SensitivityInput::EnergyPrice)], std::optional<double>(35.0));
    QCOMPARE(spans.spans[static_cast<int>(SensitivityInput::DutyCycle)], std::optional<double>(2.0));

    fixture.trigger("SaveLargeButton");
    QCOMPARE(fixture.test.messages.texts(), QStringList {QStringLiteral("Estimation Saved!")});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), savedOnTheFixedDay(bytes));
}

void TestProjectCommands::openingAFileThatFailsLeavesNoProject()
{
    Fixture fixture;
    fixture.startChangedProject();
    const QString broken = fixture.folder.filePath(QStringLiteral("broken.QVX"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file has an APPLICATION section and nothing else, so the reader finds neither the power
    // mode nor the currency mode.
    file.write("[APPLICATION]\r\nFAN\r\n");
    file.close();
    // Open first asks about the changed project. No discards it, so the broken file is what
    // decides whether any project remains.
    fixture.test.messages.answers.enqueue(MessageAnswer::No); // the save prompt
    fixture.test.fileDialogs.answers.enqueue(broken);
    fixture.trigger("OpenProject");

    // The save prompt comes first, then one message for each missing mode, in this order.
    QCOMPARE(fixture.test.messages.texts(),
             (QStringList {"Save active project?", "Power Mode Information is Missing! Unable to load this file.",
                           "Currency Mode Information is Missing! Unable to load this file."}));
    QVERIFY(!fixture.test.context.state.projectActive);
    // The first recent-file action stays hidden, so a file that failed to load does not enter the
    // recent list.
    QVERIFY(!fixture.window->findChild<QAction *>(QStringLiteral("HIS1"))->isVisible());
}

void TestProjectCommands::fileThatCannotBeReadOrWrittenIsNamed_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("file"); // the file dialog's answer, in a folder holding the regular file "file"
    QTest::addColumn<int>("errnoValue");
    QTest::addColumn<int>("windowsError"); // the same on Windows

    // Below a regular file nobody can write, root included.
    QTest::newRow("Save As below a regular file")
        << QByteArray("SaveAsLargeButton1") << "file/Halle 3.QVX" << ENOTDIR << int(testing::PathNotFound);
    QTest::newRow("Open a folder") << QByteArray("OpenProject") << "folder.QVX" << EISDIR << int(testing::SameAsPosix);
}

// The warning names the file and gives the system's reason; nothing changes.
void TestProjectCommands::fileThatCannotBeReadOrWrittenIsNamed()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, file);
    QFETCH(int, errnoValue);
    QFETCH(int, windowsError);

    Fixture fixture;
    // The regular file "file" and the folder "folder.QVX" are what make the two rows fail.
    QVERIFY(writeFile(fixture.folder.filePath(QStringLiteral("file")), "not a folder"));
    QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("folder.QVX")));
    // Save As needs an active project, or it would only show the no-project message. Open starts
    // without one.
    const bool saving = command == "SaveAsLargeButton1";
    if (saving)
        fixture.trigger("FanApplication");
    const QString path = fixture.folder.filePath(file);
    fixture.test.fileDialogs.answers.enqueue(path);
    fixture.trigger(command.constData());

    // The only message is the native-separator path, then ": ", then the system's text for the
    // expected error code.
    QCOMPARE(fixture.test.messages.texts(),
             QStringList {QDir::toNativeSeparators(path) + QStringLiteral(": ")
                          + testing::systemReason(errnoValue, testing::WindowsError(windowsError))});
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Warning);
    const ProgramState &state = fixture.test.context.state;
    // A failed Save As keeps the fan project but gives it no file name. A failed Open leaves no
    // project. In neither case is the recent list touched.
    QCOMPARE(state.projectActive, saving);
    QVERIFY(state.projectFileName.isEmpty());
    QVERIFY(state.recentFiles[0].isEmpty());
}

void TestProjectCommands::badLinesAreAskedOnce_data()
{
    QTest::addColumn<QByteArray>("systemCurve"); // appended to the file
    QTest::addColumn<QByteArray>("energyCost"); // the value field of tag 4
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("staticHead"); // the box, when opened

    // Unreadable values name their line, and the user's choice decides whether the rest of the
    // file opens.
    const QString unreadable = QStringLiteral("Error in line : 27 !");
    // 95.01 lies above the 0 to 95 range, so OK loads the largest allowed value, 95.0, shown as
    // "95,0" with German separators. Only unreadable values beep; a clamped value does not.
    const QString clamped = QStringLiteral("Static Head 95,01 % is out of the range 0 to 95 %: 95,0 % is used.");
    const QByteArray aboveRange("[SYSTEM CURVE]\r\nSTATIC HEAD=95.01\r\n");
    QTest::newRow("unreadable value, OK: the good values open")
        << QByteArray() << QByteArray("abc;") << MessageAnswer::Ok << unreadable << 1 << true << "0,0";
    QTest::newRow("unreadable value, Cancel")
        << QByteArray() << QByteArray("abc;") << MessageAnswer::Cancel << unreadable << 1 << false << "";
    QTest::newRow("static head above its range, OK: the largest is used")
        << aboveRange << QByteArray("10.00;") << MessageAnswer::Ok << clamped << 0 << true << "95,0";
    QTest::newRow("static head above its range, Cancel")
        << aboveRange << QByteArray("10.00;") << MessageAnswer::Cancel << clamped << 0 << false << "";
    QTest::newRow("unreadable system curve value, OK")
        << QByteArray("[SYSTEM CURVE]\r\nSTATIC HEAD=4O\r\nMINIMUM SPEED=20\r\n") << QByteArray("10.00;")
        << MessageAnswer::Ok << QStringLiteral("Error in line : 111 !") << 1 << true << "0,0";
}

void TestProjectCommands::badLinesAreAskedOnce()
{
    // The file is checked and then loaded; each bad line is asked about once, and OK opens the
    // project with the values the file has right.
    QFETCH(QByteArray, systemCurve);
    QFETCH(QByteArray, energyCost);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    QFETCH(bool, opened);
    QFETCH(QString, staticHead);

    // German separators make the loaded 75.5 show as "75,5".
    const ScopedNumberSeparators german(NumberSeparators::german());
    Fixture fixture;
    QFile fixtureFile(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"));
    QVERIFY(fixtureFile.open(QIODevice::ReadOnly));
    QByteArray bytes = fixtureFile.readAll();
    for (const auto &[from, to] : {std::pair {QByteArray("P004=A1-04=10.00;"), QByteArray("P004=A1-04=") + energyCost},
                                   std::pair {QByteArray("P005=A1-05=150.0;"), QByteArray("P005=A1-05=75.5;")}}) {
        QVERIFY2(bytes.contains(from), from.constData());
        bytes.replace(from, to);
    }
    // The first two rows append nothing, so only the energy cost is wrong in them.
    bytes += systemCurve;
    const QString path = fixture.folder.filePath(QStringLiteral("bad.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    fixture.test.messages.answers.enqueue(answer);
    fixture.test.fileDialogs.answers.enqueue(path);
    fixture.trigger("OpenProject");
    // Exactly one message for the whole open, though the file is both checked and loaded.
    QCOMPARE(fixture.test.messages.texts(), QStringList {message});
    QCOMPARE(fixture.test.beep.count, beeps);
    const ProgramState &state = fixture.test.context.state;
    QCOMPARE(state.projectActive, opened);
    // After Cancel there is no project, so there are no boxes to check.
    if (!opened)
        return;
    QCOMPARE(state.projectFileName, path);
    EstimationWindow &estimation = fixture.window->estimationWindow();
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("A105"))->text(), QStringLiteral("75,5"));
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("STATICHEAD"))->text(), staticHead);
}

void TestProjectCommands::incompleteFileIsToldBeforeItOpens_data()
{
    QTest::addColumn<bool>("recentFile"); // opened from the recent files, without the checking pass
    QTest::addColumn<MessageAnswer>("answer");

    QTest::newRow("Open Project, Yes") << false << MessageAnswer::Yes;
    QTest::newRow("Open Project, No") << false << MessageAnswer::No;
    QTest::newRow("recent file, Yes") << true << MessageAnswer::Yes;
    QTest::newRow("recent file, No") << true << MessageAnswer::No;
}

void TestProjectCommands::incompleteFileIsToldBeforeItOpens()
{
    // A file cut off inside the motor's line: the window says so once and asks; Yes opens it with
    // the values the file has and a new project's for the inputs it lacks, No opens nothing.
    QFETCH(bool, recentFile);
    QFETCH(MessageAnswer, answer);

    const ScopedNumberSeparators german(NumberSeparators::german());
    Fixture fixture;
    QFile fixtureFile(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"));
    QVERIFY(fixtureFile.open(QIODevice::ReadOnly));
    // Tag 4 is changed to 12.50, away from its earlier 10.0, so an opened file can be told from an
    // untouched table.
    QByteArray bytes = fixtureFile.readAll().replace("P004=A1-04=10.00;", "P004=A1-04=12.50;");
    // The cut keeps 13 bytes of the tag 5 entry, so the file ends with "P005=A1-05=15". The
    // partial value is not used: Yes gives tag 5 the new project's 150.0, not 15, and not the 300
    // left behind.
    bytes.truncate(bytes.indexOf("P005=A1-05=150.0") + 13);
    const QString path = fixture.folder.filePath(QStringLiteral("abgeschnitten.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ParameterTable &working = fixture.test.context.parameters.working;
    QVERIFY(working.setValue(5, 300.0f)); // what an earlier project left

    fixture.test.messages.answers.enqueue(answer);
    // The path goes into the first recent slot, and openRecentFile takes the one-based position,
    // so 1 opens it.
    if (recentFile) {
        fixture.test.context.state.recentFiles[0] = path;
        fixture.window->projectCommands().openRecentFile(1);
    } else {
        fixture.test.fileDialogs.answers.enqueue(path);
        fixture.trigger("OpenProject");
    }
    QCOMPARE(fixture.test.messages.shown.size(), 1);
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Warning);
    QCOMPARE(fixture.test.messages.shown[0].buttons, MessageButtons::YesNo);
    QCOMPARE(fixture.test.messages.texts(),
             QStringList {"The file is incomplete: it ends inside line 28.\nOpen it all the same? The inputs it lacks "
                          "take the values of a new project."});
    // Unlike an unreadable value, an incomplete file draws no beep.
    QCOMPARE(fixture.test.beep.count, 0);

    const bool opened = answer == MessageAnswer::Yes;
    QCOMPARE(fixture.test.context.state.projectActive, opened);
    // COMPARE_EXACT compares the floats without tolerance. No leaves the table as it was, with 300
    // in tag 5 and 10.0 in tag 4.
    COMPARE_EXACT(working.value(5), opened ? 150.0f : 300.0f);
    COMPARE_EXACT(working.value(4), opened ? 12.5f : 10.0f);
    if (!opened)
        return;
    QCOMPARE(fixture.test.context.state.projectFileName, path);
    EstimationWindow &estimation = fixture.window->estimationWindow();
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("A104"))->text(), QStringLiteral("12,50"));
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("A105"))->text(), QStringLiteral("150,0"));
}

// Five ways of leaving the opened A.QVX, each of which must end with no project and a caption that
// names no file.
void TestProjectCommands::captionForgetsTheClosedFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("close project") << "close";
    QTest::newRow("open, dialog cancelled") << "cancel open";
    QTest::newRow("open a file that fails") << "open broken";
    QTest::newRow("open a recent file that vanished") << "open vanished";
    QTest::newRow("new project, choice cancelled") << "new";
}

void TestProjectCommands::captionForgetsTheClosedFile()
{
    QFETCH(QString, command);

    Fixture fixture;
    const QString opened = fixture.folder.filePath(QStringLiteral("A.QVX"));
    QVERIFY(QFile::copy(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"), opened));
    fixture.test.fileDialogs.answers.enqueue(opened);
    fixture.trigger("OpenProject");
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Quenvar Wattmark: A.QVX"));

    if (command == u"close") {
        fixture.trigger("dxBarButton1");
    } else if (command == u"cancel open") {
        fixture.trigger("OpenProject"); // no answer: the dialog is cancelled
    } else if (command == u"open broken") {
        const QString broken = fixture.folder.filePath(QStringLiteral("broken.QVX"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[APPLICATION]\r\nFAN\r\n");
        file.close();
        fixture.test.fileDialogs.answers.enqueue(broken);
        fixture.trigger("OpenProject");
    } else if (command == u"open vanished") {
        // The path was never created, so the open fails on a missing file.
        fixture.window->projectCommands().openProjectFile(fixture.folder.filePath(QStringLiteral("gone.QVX")));
    } else {
        // No choice is queued for the new project, so the choice is cancelled.
        fixture.trigger("NewProject");
    }
    // No project is open any more, and nothing names the file that was.
    const ProgramState &state = fixture.test.context.state;
    QVERIFY(!state.projectActive);
    QCOMPARE(state.projectFileName, QString());
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Quenvar Wattmark"));
}

void TestProjectCommands::captionAfterSaveAs_data()
{
    QTest::addColumn<bool>("openFirst"); // A.QVX opened first, else a new fan project
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("answer"); // of the file dialog; empty: cancelled
    QTest::addColumn<QString>("caption");

    // A new project gets its caption name from the file first written, and "B" gains the .QVX
    // extension.
    QTest::newRow("new project, Save As") << false << QByteArray("SaveAsLargeButton1") << "B.QVX"
                                          << "Quenvar Wattmark: B.QVX";
    QTest::newRow("new project, Save asks for the name") << false << QByteArray("SaveLargeButton") << "B"
                                                         << "Quenvar Wattmark: B.QVX";
    QTest::newRow("opened file saved under another name, extension forced")
        << true << QByteArray("SaveAsLargeButton1") << "C.txt"
        << "Quenvar Wattmark: C.QVX";
    QTest::newRow("opened file, Save As cancelled") << true << QByteArray("SaveAsLargeButton1") << ""
                                                    << "Quenvar Wattmark: A.QVX";
    // D.QVX exists with other contents, and the replace question is answered No below, so nothing
    // is written.
    QTest::newRow("opened file, replacing an existing file declined")
        << true << QByteArray("SaveAsLargeButton1") << "D.QVX"
        << "Quenvar Wattmark: A.QVX";
    // E.QVX cannot be created below the regular file "file", so the write fails and A.QVX keeps
    // the caption.
    QTest::newRow("opened file, the new file cannot be written")
        << true << QByteArray("SaveAsLargeButton1") << "file/E.QVX"
        << "Quenvar Wattmark: A.QVX";
}

// Once the project is written under a new name, the caption names that file; when nothing was
// written, it still names the file the project came from.
void TestProjectCommands::captionAfterSaveAs()
{
    QFETCH(bool, openFirst);
    QFETCH(QByteArray, command);
    QFETCH(QString, answer);
    QFETCH(QString, caption);

    Fixture fixture;
    // Both files are made in every row. "file" is for the row that cannot write, and D.QVX is for
    // the row that declines to replace.
    QVERIFY(writeFile(fixture.folder.filePath(QStringLiteral("file")), "not a folder"));
    QVERIFY(writeFile(fixture.folder.filePath(QStringLiteral("D.QVX")), "keep me"));
    if (openFirst) {
        const QString opened = fixture.folder.filePath(QStringLiteral("A.QVX"));
        QVERIFY(QFile::copy(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"), opened));
        fixture.test.fileDialogs.answers.enqueue(opened);
        fixture.trigger("OpenProject");
        QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Quenvar Wattmark: A.QVX"));
    } else {
        fixture.startChangedProject();
        QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Quenvar Wattmark"));
    }
    fixture.test.fileDialogs.answers.enqueue(answer.isEmpty() ? QString() : fixture.folder.filePath(answer));
    // Only the D.QVX row reaches the replace question, so it alone needs a message answer.
    if (answer == u"D.QVX")
        fixture.test.messages.answers.enqueue(MessageAnswer::No); // to replacing it
    fixture.trigger(command.constData());

    QCOMPARE(fixture.window->windowTitle(), caption);
    // The caption and the file the next Save writes agree.
    const QString fileName = fixture.test.context.state.projectFileName;
    QCOMPARE(QStringLiteral("Quenvar Wattmark: ") + QFileInfo(fileName).fileName(), caption);
}

void TestProjectCommands::recentFileThatVanished()
{
    Fixture fixture;
    // The first recent slot holds a path that was never created.
    fixture.test.context.state.recentFiles[0] = fixture.folder.filePath(QStringLiteral("gone.QVX"));
    fixture.window->projectCommands().openRecentFile(1);
    QCOMPARE(fixture.test.messages.texts(), QStringList {"File does not exist!"});
    // The missing file is reported with an error icon, and no project is left active.
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Error);
    QVERIFY(!fixture.test.context.state.projectActive);
}

void TestProjectCommands::commandsWithoutAProject_data()
{
    // Each of these four commands needs an active project.
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << "SaveLargeButton";
    QTest::newRow("save as") << "SaveAsLargeButton1";
    QTest::newRow("close") << "dxBarButton1";
    QTest::newRow("active") << "ActiveLargeButton1";
}

void TestProjectCommands::commandsWithoutAProject()
{
    QFETCH(QString, action);
    Fixture fixture;
    fixture.trigger(qPrintable(action));
    // Every row shows this same information message and nothing else, and no file dialog is
    // opened, because none recorded a caption.
    QCOMPARE(fixture.test.messages.texts(),
             QStringList {"There is currently no active project. Start a new project by "
                          "clicking on the \"New Project\" button."});
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Information);
    QVERIFY(fixture.test.fileDialogs.captions.isEmpty());
}

void TestProjectCommands::fanApplicationWhileAProjectIsOpen()
{
    Fixture fixture;
    // A pump project is started from the menu, so a project is already open when the fan
    // application is chosen.
    fixture.trigger("PumpApplication");
    QCOMPARE(fixture.test.context.state.applicationKind, ApplicationKind::Pump);
    fixture.trigger("FanApplication");
    // One message is shown, and the application kind stays Pump, so the open project is not
    // replaced. Only the message's start is compared.
    QCOMPARE(fixture.test.messages.shown.size(), 1);
    QVERIFY(fixture.test.messages.shown[0].text.startsWith(QStringLiteral("A projecy is already active.")));
    QCOMPARE(fixture.test.context.state.applicationKind, ApplicationKind::Pump);
}

void TestProjectCommands::commandLineFileOpensAtStart()
{
    TestContext test;
    // The file to open is set on the program state before the window is built, with no file dialog
    // involved.
    test.context.state.commandLineFile = QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX");
    test.settings.setValue(QStringLiteral("PROGRAM"), QStringLiteral("L6"), QStringLiteral("0"));
    test.settings.setValue(QStringLiteral("PRG"), QStringLiteral("RS"), QStringLiteral("0"));
    // This test builds its own window instead of using the Fixture, because the command-line file
    // must be set before construction.
    MainWindow window(test.context);
    closeModalsWhenShown(&window);
    window.show();
    // QTRY_VERIFY processes events until the project is active or the timeout ends, so the open
    // may happen after show returns.
    QTRY_VERIFY(test.context.state.projectActive);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quenvar Wattmark: default_fan.QVX"));
    QVERIFY(test.messages.shown.isEmpty());
    // Opened by name, the file does not enter the recent list.
    QVERIFY(test.context.state.recentFiles[0].isEmpty());
}

// QTEST_MAIN creates the QApplication and runs every test slot. The .moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestProjectCommands)
#include "tst_project_commands.moc"
