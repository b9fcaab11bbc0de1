// wattmark-cli: options, usage errors and exit codes, in-process and as the real program without a
// display.

#include "cli/cli_main.h"
#include "support/cli_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

using namespace wattmark;

// Tests of the tool's top-level command line: options() calls cli::run in-process with
// QString-backed streams, germanUsageErrors() does the same with the German translation installed,
// and runsWithoutDisplay() starts the built program as a separate process.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void germanUsageErrors_data();
    void germanUsageErrors();
    void runsWithoutDisplay();
};

// Each row gives the arguments, the expected exit code and a fragment that stdout and stderr must
// each contain; an empty fragment means that stream must stay empty. Exit code 0 is success here,
// 2 a usage error.
void TestCli::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The long and short forms must print the same single version line and write nothing to
    // stderr.
    QTest::newRow("version") << QStringList {"--version"} << 0 << "Quenvar Wattmark 1.01.03\n"
                             << "";
    QTest::newRow("short version") << QStringList {"-v"} << 0 << "Quenvar Wattmark 1.01.03\n"
                                   << "";
    QTest::newRow("help") << QStringList {"--help"} << 0 << "--language"
                          << "";
    // The help text must say that numbers follow the system locale's separators whatever
    // --language says; only that phrase is looked for.
    QTest::newRow("help: numbers follow the system locale, not --language")
        << QStringList {"--help"} << 0 << "separators of the system locale"
        << "";
    // No arguments at all is a usage error, not a silent success.
    QTest::newRow("nothing to do") << QStringList {} << 2 << ""
                                   << "no command given.";
    // Only the option's name must appear in the message, not the wording around it.
    QTest::newRow("unknown option") << QStringList {"--colour"} << 2 << ""
                                    << "colour";
    QTest::newRow("unknown command") << QStringList {"explode", "x.QVX"} << 2 << ""
                                     << "unknown command: explode";
    QTest::newRow("estimate without files") << QStringList {"estimate", "--json"} << 2 << ""
                                            << "no project file given.";
    QTest::newRow("option without its value") << QStringList {"--language"} << 2 << ""
                                              << "language";
    // A language the tool does not have is a mistake to be told, not German.
    QTest::newRow("unknown language") << QStringList {"--language", "fr", "estimate", "x.QVX"} << 2 << ""
                                      << "wattmark-cli: --language must be de or en, not \"fr\".";
    // The "=" form is checked the same way, and the bad language fails the run even though
    // --version follows it and would succeed alone.
    QTest::newRow("unknown language, with =") << QStringList {"--language=xx", "--version"} << 2 << ""
                                              << "--language must be de or en, not \"xx\".";
    // With --language after the command, the message names the command too: "wattmark-cli
    // estimate:" rather than "wattmark-cli:".
    QTest::newRow("unknown language of estimate") << QStringList {"estimate", "--language", "fr", "x.QVX"} << 2 << ""
                                                  << "wattmark-cli estimate: --language must be de or en";
    QTest::newRow("unknown language of chart")
        << QStringList {"chart", "x.QVX", "-o", "c.png", "--language", "fr"} << 2 << ""
        << "wattmark-cli chart: --language must be de or en";
    QTest::newRow("unknown language of report")
        << QStringList {"report", "x.QVX", "-o", "r.pdf", "--language", "fr"} << 2 << ""
        << "wattmark-cli report: --language must be de or en";
}

// Runs the tool in-process, its output going into outText and errText through QTextStreams, and
// checks each row's exit code and fragments.
void TestCli::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    cli::Streams streams {outStream, errStream};
    QCOMPARE(cli::run(arguments, streams), exitCode);
    // QTextStream buffers what is written, so both streams are flushed before the strings are
    // read; otherwise text could still be missing from them.
    outStream.flush();
    errStream.flush();
    if (out.isEmpty())
        QVERIFY2(outText.isEmpty(), qPrintable(outText));
    else
        QVERIFY2(outText.contains(out), qPrintable(outText));
    if (err.isEmpty()) {
        QVERIFY2(errText.isEmpty(), qPrintable(errText));
    } else {
        QVERIFY2(errText.contains(err), qPrintable(errText));
        // Every row that expects an error also needs the usage printed with it, recognised by its
        // mention of --help.
        QVERIFY2(errText.contains(QStringLiteral("--help")), "a usage error shows the usage");
    }
}

// German usage errors: the whole first line of stderr must equal the message exactly, the program
// prefix and German quotation marks included.
void TestCli::germanUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // One style: "--option muss ... sein." for a value, "... angegeben." for what is missing or too
    // much, the word order of German and no polite imperative.
    QTest::newRow("energy value") << QStringList {"estimate", "--emission-factor", "3", "x.QVX"}
                                  << "wattmark-cli estimate: --emission-factor muss eine Zahl von 0 bis 2 sein.";
    // 96 lies just above the range 0 to 95 that the message states; 101 and 7 in the rows below
    // sit just above their ranges the same way.
    QTest::newRow("static head") << QStringList {"estimate", "--static-head", "96", "x.QVX"}
                                 << "wattmark-cli estimate: --static-head muss eine Zahl von 0 bis 95 sein.";
    QTest::newRow("minimum speed") << QStringList {"chart", "x.QVX", "-o", "c.png", "--min-speed", "101"}
                                   << "wattmark-cli chart: --min-speed muss eine Zahl von 0 bis 100 sein.";
    QTest::newRow("chart kind") << QStringList {"chart", "x.QVX", "-o", "c.png", "--kind", "7"}
                                << "wattmark-cli chart: --kind muss eine Zahl von 1 bis 6 sein.";
    QTest::newRow("report kind") << QStringList {"report", "x.QVX", "-o", "r.pdf", "--kind", "7"}
                                 << "wattmark-cli report: --kind muss eine Zahl von 1 bis 6 sein.";
    // An unknown paper name is quoted back with German quotation marks, where the English
    // --language message uses plain double quotes.
    QTest::newRow("paper") << QStringList {"report", "x.QVX", "-o", "r.pdf", "--paper", "legal"}
                           << "wattmark-cli report: --paper muss a4 oder letter sein, nicht „legal“.";
    // A .docx output is refused, and the message lists every report format that is accepted.
    QTest::newRow("report format") << QStringList {"report", "x.QVX", "-o", "r.docx"}
                                   << "wattmark-cli report: die Berichtsdatei muss auf .pdf, .rtf, .html, .gif, "
                                      ".bmp, .jpg oder .tif enden.";
    QTest::newRow("two files for a report") << QStringList {"report", "x.QVX", "y.QVX", "-o", "r.pdf"}
                                            << "wattmark-cli report: mehr als eine Projektdatei angegeben.";
    QTest::newRow("no file for a report")
        << QStringList {"report", "-o", "r.pdf"} << "wattmark-cli report: keine Projektdatei angegeben.";
    QTest::newRow("two files for a chart") << QStringList {"chart", "x.QVX", "y.QVX", "-o", "c.png"}
                                           << "wattmark-cli chart: mehr als eine Projektdatei angegeben.";
    QTest::newRow("language") << QStringList {"--language", "fr", "estimate", "x.QVX"}
                              << "wattmark-cli: --language muss de oder en sein, nicht „fr“.";
}

// Installs the German translation from the resources only around cli::run and removes it before
// any QCOMPARE can return from the function, so only the run itself sees German and the later
// tests stay English.
void TestCli::germanUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCoreApplication::installTranslator(&german);
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    cli::Streams streams {outStream, errStream};
    const int exitCode = cli::run(arguments, streams);
    QCoreApplication::removeTranslator(&german);
    errStream.flush();
    QCOMPARE(exitCode, 2);
    // Only the first line is compared: the usage text follows it on the lines below.
    QCOMPARE(errText.section(u'\n', 0, 0), message);
}

// Starts the built program with QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY removed from its
// environment, so --version must work with no display to connect to.
void TestCli::runsWithoutDisplay()
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(WATTMARK_CLI_PATH), {QStringLiteral("--version")});
    // waitForFinished returns false after 60000 ms, so a program that hangs fails the test rather
    // than stalling it.
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(wattmark::testing::consoleText(cli.readAllStandardOutput()), QStringLiteral("Quenvar Wattmark 1.01.03\n"));
    // Exactly zero bytes on stderr: not even a warning about the absent display may appear.
    QCOMPARE(cli.readAllStandardError(), QByteArray());

    // The same QProcess is started again once the first run has finished; an unknown option must
    // give exit code 2 and some text on stderr, whatever its wording.
    cli.start(QStringLiteral(WATTMARK_CLI_PATH), {QStringLiteral("--no-such-option")});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 2);
    QVERIFY(!cli.readAllStandardError().isEmpty());
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication, so the in-process runs above happen with no
// GUI application object.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
