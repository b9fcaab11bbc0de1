// wattmark-cli: options, usage errors and exit codes, in-process and as the real program without a
// display.

#include "cli/cli_main.h"

#include <QProcess>
#include <QTest>
#include <QTextStream>

using namespace wattmark;

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void runsWithoutDisplay();
};

void TestCli::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("version") << QStringList {"--version"} << 0 << "Quenvar Wattmark 1.01.03\n"
                             << "";
    QTest::newRow("short version") << QStringList {"-v"} << 0 << "Quenvar Wattmark 1.01.03\n"
                                   << "";
    QTest::newRow("help") << QStringList {"--help"} << 0 << "--language"
                          << "";
    QTest::newRow("help: numbers follow the system locale, not --language")
        << QStringList {"--help"} << 0 << "separators of the system locale"
        << "";
    QTest::newRow("nothing to do") << QStringList {} << 2 << ""
                                   << "no command given.";
    QTest::newRow("unknown option") << QStringList {"--colour"} << 2 << ""
                                    << "colour";
    QTest::newRow("unknown command") << QStringList {"explode", "x.QVX"} << 2 << ""
                                     << "unknown command: explode";
    QTest::newRow("estimate without files") << QStringList {"estimate", "--json"} << 2 << ""
                                            << "no project file given.";
    QTest::newRow("option without its value") << QStringList {"--language"} << 2 << ""
                                              << "language";
}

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
        QVERIFY2(errText.contains(QStringLiteral("--help")), "a usage error shows the usage");
    }
}

void TestCli::runsWithoutDisplay()
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(WATTMARK_CLI_PATH), {QStringLiteral("--version")});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(cli.readAllStandardOutput(), QByteArray("Quenvar Wattmark 1.01.03\n"));
    QCOMPARE(cli.readAllStandardError(), QByteArray());

    cli.start(QStringLiteral(WATTMARK_CLI_PATH), {QStringLiteral("--no-such-option")});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 2);
    QVERIFY(!cli.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
