// wattmark-cli and its drawing program: which of the two runs a command line, that estimate,
// --help and --version load no GUI module, that chart and report work through the hand-over, and
// what a copy of wattmark-cli says when the drawing program is missing or cannot be started.

#include "cli/cli_main.h"
#include "support/cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace wattmark;

namespace {

using Run = testing::CliRun;

QString fixture(const char *name)
{
    return testing::fixturePath(name);
}

// The drawing program's path relative to wattmark-cli's folder, as the build and the installed
// tree have it.
QString drawingProgramFromBin()
{
    // Path of WATTMARK_CLI_DRAW_PATH relative to the folder of WATTMARK_CLI_PATH: with the tool in
    // /b/bin and the drawing program at /b/lib/draw it is "../lib/draw".
    return QDir(QFileInfo(QStringLiteral(WATTMARK_CLI_PATH)).absolutePath())
        .relativeFilePath(QStringLiteral(WATTMARK_CLI_DRAW_PATH));
}

// A folder holding bin/wattmark-cli, a copy of the real one, and optionally the drawing program
// where an installed tree has it.
struct CopiedTree
{
    // Deleted with everything in it when the CopiedTree is destroyed, so each test builds a fresh
    // tree.
    QTemporaryDir folder;
    QString cli;
    QString drawing;

    // Copies the built wattmark-cli to root/bin and, if asked, the drawing program to the same
    // place relative to bin; returns false when a folder or a copy cannot be made.
    bool make(bool withDrawingProgram)
    {
        // The root has its links resolved and cleanPath removes the ".." of the relative part, so
        // drawing is one plain absolute path, the form the expected error message is built from.
        const QString root = QFileInfo(folder.path()).canonicalFilePath();
        cli = root + QStringLiteral("/bin/wattmark-cli");
        drawing = QDir::cleanPath(root + QStringLiteral("/bin/") + drawingProgramFromBin());
        if (!QDir().mkpath(QFileInfo(cli).absolutePath()) || !QFile::copy(QStringLiteral(WATTMARK_CLI_PATH), cli))
            return false;
        // Without the drawing program the tree holds only bin/wattmark-cli, as the "missing" rows
        // need.
        if (!withDrawingProgram)
            return true;
        return QDir().mkpath(QFileInfo(drawing).absolutePath())
            && QFile::copy(QStringLiteral(WATTMARK_CLI_DRAW_PATH), drawing);
    }
};

// The usage text without its first line, which names the program as it was started.
QString usageBody(const QString &usage)
{
    return usage.section(u'\n', 1);
}

} // namespace

// Tests of the hand-over from wattmark-cli to its drawing program: the decision of
// cli::runsInDrawingProgram, which libraries each command loads, and runs of the built program or
// of a copy in a CopiedTree.
class TestCliDrawingProgram : public QObject
{
    Q_OBJECT

private slots:
    void whichProgramRuns_data();
    void whichProgramRuns();
    void guiModulesLoaded_data();
    void guiModulesLoaded();
    void usageListsEveryCommand();
    void drawingThroughTheHandOver_data();
    void drawingThroughTheHandOver();
    void drawingProgramCannotBeStarted_data();
    void drawingProgramCannotBeStarted();
    void installedLayout();

private:
    // Temporary folder for outputs; each CopiedTree makes its own.
    QTemporaryDir m_folder;
};

void TestCliDrawingProgram::whichProgramRuns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("drawing");

    const QString fan = fixture("default_fan.QVX");
    QTest::newRow("estimate") << QStringList {"estimate", fan} << false;
    QTest::newRow("estimate after the language")
        << QStringList {"--language", "en", "estimate", "--json", fan} << false;
    // "chart" here is estimate's project file, not a command.
    QTest::newRow("a project file named chart") << QStringList {"estimate", "chart"} << false;
    QTest::newRow("version") << QStringList {"--version"} << false;
    QTest::newRow("help") << QStringList {"--help"} << false;
    // An option that ends the run before the command, --version or --help, keeps it out of the
    // drawing program.
    QTest::newRow("version before chart") << QStringList {"-v", "chart", fan} << false;
    QTest::newRow("help before report") << QStringList {"--help", "report"} << false;
    // "chart" here is the value of --language.
    QTest::newRow("a language named chart") << QStringList {"--language", "chart"} << false;
    QTest::newRow("no command") << QStringList {} << false;
    QTest::newRow("unknown command") << QStringList {"explode", "x.QVX"} << false;
    // An unknown option before the command keeps the run in wattmark-cli.
    QTest::newRow("unknown option before chart") << QStringList {"--colour", "chart"} << false;
    QTest::newRow("chart") << QStringList {"chart", fan, "-o", "x.png"} << true;
    QTest::newRow("chart's own help") << QStringList {"chart", "--help"} << true;
    QTest::newRow("report after the language") << QStringList {"--language=en", "report", fan, "-o", "x.pdf"} << true;
    // After "--", report is still the command.
    QTest::newRow("report after the end of options") << QStringList {"--", "report", fan} << true;
    // QGuiApplication takes these out of the command line before the tool reads it.
    QTest::newRow("Qt's platform option") << QStringList {"-platform", "offscreen", "--version"} << true;
    // After estimate, "--reverse" with two dashes sends the run to the drawing program; the next
    // row shows the one-dash "-reverse" staying with estimate.
    QTest::newRow("Qt's option with two dashes after estimate")
        << QStringList {"--language", "en", "estimate", "--reverse", fan} << true;
    QTest::newRow("estimate first reads Qt's options as its own") << QStringList {"estimate", "-reverse", fan} << false;
}

// Only the decision is checked; no program is started.
void TestCliDrawingProgram::whichProgramRuns()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, drawing);

    QCOMPARE(cli::runsInDrawingProgram(arguments), drawing);
}

void TestCliDrawingProgram::guiModulesLoaded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("guiLoaded");

    const QString fan = fixture("default_fan.QVX");
    QTest::newRow("version") << QStringList {"--version"} << false;
    QTest::newRow("help") << QStringList {"--help"} << false;
    QTest::newRow("estimate") << QStringList {"estimate", fan} << false;
    QTest::newRow("estimate as JSON in English")
        << QStringList {"--language", "en", "estimate", "--json", fan, fixture("pump_two_custom_curves.QVX")} << false;
    QTest::newRow("chart") << QStringList {"chart", fan, "-o", m_folder.filePath("loaded.svg")} << true;
}

void TestCliDrawingProgram::guiModulesLoaded()
{
    // The dynamic loader tells every library it loads, the drawing program's after the hand-over too.
    QFETCH(QStringList, arguments);
    QFETCH(bool, guiLoaded);
#ifdef Q_OS_WIN
    QSKIP("told by the ELF loader (LD_DEBUG); Windows' loader tells nothing");
#endif

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With LD_DEBUG=libs the glibc dynamic loader writes each library it loads to stderr, where
    // the run's err collects it.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const Run run = testing::runProgram(arguments, environment);
    QCOMPARE(run.exitCode, 0);
    // Without this check, a loader that printed nothing would let every "not loaded" comparison
    // pass.
    QVERIFY2(run.err.contains(QStringLiteral("libQt6Core.so")), "the loader tells what it loads");
    // Qt Gui and Qt Svg must be loaded exactly when the command draws.
    QCOMPARE(run.err.contains(QStringLiteral("libQt6Gui.so")), guiLoaded);
    QCOMPARE(run.err.contains(QStringLiteral("libQt6Svg.so")), guiLoaded);
    // Widgets and PrintSupport are only required to be absent; for chart either may be loaded.
    if (!guiLoaded) {
        QVERIFY(!run.err.contains(QStringLiteral("libQt6Widgets.so")));
        QVERIFY(!run.err.contains(QStringLiteral("libQt6PrintSupport.so")));
    }
}

// The first lines differ in how each program was started, so only the rest is compared; --language
// en makes the built program's text English like the in-process run.
void TestCliDrawingProgram::usageListsEveryCommand()
{
    // wattmark-cli lists the drawing commands it hands over exactly as the tool with every command.
    const Run real
        = testing::runProgram({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")});
    QCOMPARE(real.exitCode, 0);
    const Run inProcess = testing::runCli(QStringLiteral("--help"), {});
    QCOMPARE(inProcess.exitCode, 0);
    // The in-process usage must list report at all, with its column spacing, before the two bodies
    // are compared.
    QVERIFY2(inProcess.out.contains(QStringLiteral("\n  report      ")), qPrintable(inProcess.out));
    QCOMPARE(usageBody(real.out), usageBody(inProcess.out));
}

// Runs of the built program whose chart or report commands go through the hand-over; an empty
// fragment means an empty stream, as in TestCli::options.
void TestCliDrawingProgram::drawingThroughTheHandOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString fan = fixture("default_fan.QVX");
    QTest::newRow("chart's help") << QStringList {"--language", "en", "chart", "--help"} << 0 << "--kind <1..6>"
                                  << "";
    // The language option may follow the command, and -h is accepted as well as --help.
    QTest::newRow("report's help") << QStringList {"report", "--language", "en", "-h"} << 0 << "--output <file>"
                                   << "";
    // Exit codes of the drawing program come back through wattmark-cli: 2 for this usage error, 1
    // for the missing file below.
    QTest::newRow("chart's usage error") << QStringList {"--language", "en", "chart", fan, "-o", "x.gif"} << 2 << ""
                                         << "wattmark-cli chart: ";
    QTest::newRow("report of a missing file")
        << QStringList {"report", m_folder.filePath("missing.QVX"), "-o", m_folder.filePath("missing.pdf")} << 1 << ""
        << m_folder.filePath("missing.QVX") + ": ";
}

void TestCliDrawingProgram::drawingThroughTheHandOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = testing::runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (out.isEmpty())
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
    else
        QVERIFY2(run.out.contains(out), qPrintable(run.out));
    if (err.isEmpty())
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

void TestCliDrawingProgram::drawingProgramCannotBeStarted_data()
{
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<bool>("present"); // there, but not executable
    QTest::addColumn<QString>("message"); // %1 the drawing program's path

    // With no --language the message is expected in German.
    QTest::newRow("missing, German") << QStringList {} << false
                                     << "wattmark-cli: das Programm, das Diagramme und Berichte zeichnet, fehlt: %1\n";
    QTest::newRow("missing, English") << QStringList {"--language", "en"} << false
                                      << "wattmark-cli: the program that draws charts and reports is missing: %1\n";
    // Only the start is fixed; the system's reason after "%1: " is not checked.
    QTest::newRow("not executable") << QStringList {"--language", "en"} << true
                                    << "wattmark-cli: the program that draws charts and reports cannot be started: "
                                       "%1: ";
}

// Builds a CopiedTree whose drawing program is missing or cannot be run, and starts that tree's
// copy of wattmark-cli.
void TestCliDrawingProgram::drawingProgramCannotBeStarted()
{
    QFETCH(QStringList, language);
    QFETCH(bool, present);
    QFETCH(QString, message);

    CopiedTree tree;
    QVERIFY(tree.make(present));
#ifdef Q_OS_WIN
    // Windows runs any file it can read that is a program: this one is not.
    if (present) {
        // Overwritten with a line of text, the file is there but is not a program.
        QFile drawing(tree.drawing);
        QVERIFY(drawing.open(QIODevice::WriteOnly | QIODevice::Truncate));
        drawing.write("not a program\r\n");
    }
    const QString drawingPath = QDir::toNativeSeparators(tree.drawing);
#else
    // Only read and write for the owner: without execute permission, starting it fails.
    if (present)
        QVERIFY(QFile::setPermissions(tree.drawing, QFile::ReadOwner | QFile::WriteOwner));
    const QString drawingPath = tree.drawing;
#endif

    const QString output = m_folder.filePath(QStringLiteral("never.png"));
    // tree.cli is started instead of the built program, so it looks for the drawing program inside
    // the tree.
    const Run run = testing::runProgram(
        language + QStringList {QStringLiteral("chart"), fixture("default_fan.QVX"), QStringLiteral("-o"), output},
        QProcessEnvironment::systemEnvironment(), tree.cli);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // arg puts the drawing program's path into %1, with native separators on Windows.
    QVERIFY2(run.err.startsWith(message.arg(drawingPath)), qPrintable(run.err));
    // The whole error is one line: a single newline, at its end.
    QVERIFY2(run.err.endsWith(u'\n') && run.err.count(u'\n') == 1, qPrintable(run.err));
    QVERIFY(!QFile::exists(output));

    // What needs no drawing runs without the drawing program.
    const Run version
        = testing::runProgram({QStringLiteral("--version")}, QProcessEnvironment::systemEnvironment(), tree.cli);
    // The version line comes out unchanged although the drawing program cannot be used.
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("Quenvar Wattmark 1.01.03\n"));
    const Run estimate = testing::runProgram({QStringLiteral("estimate"), fixture("default_fan.QVX")},
                                             QProcessEnvironment::systemEnvironment(), tree.cli);
    QCOMPARE(estimate.exitCode, 0);
    // estimate's output begins with the project path on a line of its own.
    QVERIFY(estimate.out.startsWith(fixture("default_fan.QVX") + u'\n'));
}

void TestCliDrawingProgram::installedLayout()
{
    // Moved elsewhere with the drawing program at its place relative to bin, as an installed tree
    // has it, wattmark-cli finds it there.
    CopiedTree tree;
    QVERIFY(tree.make(true));
    const QString output = m_folder.filePath(QStringLiteral("installed.png"));
    const Run run = testing::runProgram({QStringLiteral("chart"), fixture("default_fan.QVX"), QStringLiteral("--size"),
                                         QStringLiteral("320x200"), QStringLiteral("-o"), output},
                                        QProcessEnvironment::systemEnvironment(), tree.cli);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // Reading the PNG back at 320 by 200 shows the copy drew the chart at the requested size
    // through the drawing program found beside it.
    QCOMPARE(QImage(output).size(), QSize(320, 200));
}

QTEST_MAIN(TestCliDrawingProgram)
#include "tst_cli_drawing_program.moc"
