// wattmark-cli chart: the picture, drawing and document it writes, the German texts of the real
// program, a method that cannot be computed, usage errors and files that cannot be read, estimated
// or written.

#include "cli/cli_main.h"
#include "core/numbers/number_format.h"
#include "support/cli_run.h"
#include "support/project_bytes.h"
#include "support/system_reason.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cerrno>
#include <cstring>

using namespace wattmark;

namespace {

using Run = testing::CliRun;

// Runs the chart command through testing::runCli with the given arguments; the tests compare the
// result's exitCode, out and err.
Run chart(const QStringList &arguments)
{
    return testing::runCli(QStringLiteral("chart"), arguments);
}

QString fixture(const char *name)
{
    return testing::fixturePath(name);
}

// Reads the whole file, or gives an empty byte array when it cannot be opened, so a missing output
// fails the format checks rather than this helper.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Tests of the chart command: in-process runs through chart() for output formats, a curve value of
// 0, usage errors and failing files, and runs of the built program for its German texts and for
// number separators under a German locale.
class TestCliChart : public QObject
{
    Q_OBJECT

private slots:
    void writesEachFormat_data();
    void writesEachFormat();
    void germanTextsFromTheProgram();
    void methodThatCannotBeComputed();
    void usageErrors_data();
    void usageErrors();
    void filesThatFail_data();
    void filesThatFail();
    void germanLocale_data();
    void germanLocale();

private:
    // One temporary folder for all outputs of this test object, deleted with its files when the
    // object is. Rows write distinct names, except filesThatFail, which writes its two project
    // files again for every row.
    QTemporaryDir m_folder;
};

// Each row gives the output file name, whose extension selects the format, and the options that
// --size and -o are appended to.
void TestCliChart::writesEachFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("png, fan cost, vertical bars") << "fan.png" << QStringList {fixture("default_fan.QVX")};
    // The upper-case ".PNG" must still be written as PNG; the checks lower-case the suffix the
    // same way before choosing what to look for.
    QTest::newRow("png, upper case extension, pump hours, patterned horizontal bars")
        << "pump.PNG"
        << QStringList {fixture("pump_two_custom_curves.QVX"), "--graph", "hours", "--kind", "3", "--pattern"};
    QTest::newRow("svg, time, turned points")
        << "time.svg"
        << QStringList {
               fixture("default_fan.QVX"), "--graph", "time", "--kind", "4", "--rotation", "300", "--depth", "40"};
    QTest::newRow("pdf, flat areas") << "fan.pdf" << QStringList {"--kind", "1", "--2d", fixture("default_fan.QVX")};
}

void TestCliChart::writesEachFormat()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);

    const QString path = m_folder.filePath(name);
    // Every row gets --size 640x400, so the size checks of each format below use the same numbers.
    const Run run
        = chart(options << QStringLiteral("--size") << QStringLiteral("640x400") << QStringLiteral("-o") << path);
    // A successful chart writes nothing to stdout or stderr, only the file.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString());

    const QByteArray bytes = contents(path);
    const QString suffix = name.section(u'.', -1).toLower();
    if (suffix == u"png") {
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(640, 400));
        // The pixel at (2, 2), near the corner, must be opaque white: a transparent background
        // would not compare equal to Qt::white.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    } else if (suffix == u"svg") {
        QSvgRenderer svg(bytes);
        QVERIFY(svg.isValid());
        // The SVG's viewBox is the requested size in user units, 640 by 400.
        QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 640, 400));
        QVERIFY(bytes.contains("Percentage Time per percentage Flow Graph for Fans"));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        // The page is the chart's size: 640 x 400 pixels of a 96 dpi screen are 480 x 300 points.
        QVERIFY(bytes.contains("/MediaBox [0 0 480.000000 300.000000]"));
    }
}

// Runs the built program rather than cli::run, so the German texts come from the translation the
// program loads itself; the SVG is read as UTF-8 for the umlauts and the euro sign.
void TestCliChart::germanTextsFromTheProgram()
{
    const QString path = m_folder.filePath(QStringLiteral("german.svg"));
    QProcess cli;
    cli.start(QStringLiteral(WATTMARK_CLI_PATH),
              {QStringLiteral("chart"), fixture("default_fan.QVX"), QStringLiteral("--language"), QStringLiteral("de"),
               QStringLiteral("-o"), path});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QString svg = QString::fromUtf8(contents(path));
    for (const char *text : {"Jährliche Betriebskosten / Lüfteranwendung", "Prozentualer Durchfluss (%)",
                             "Betriebskosten €", "Frequenzumrichter", "Drosselklappe", "Drallregler"})
        QVERIFY2(svg.contains(QString::fromUtf8(text)), text);
}

void TestCliChart::methodThatCannotBeComputed()
{
    // The damper's curve has a value of 0: it is listed as "n/a" and nothing like inf or nan is drawn.
    const QString path = m_folder.filePath(QStringLiteral("zero.svg"));
    const Run run = chart({fixture("fan_zero_curve_value.QVX"), QStringLiteral("-o"), path});
    QCOMPARE(run.exitCode, 0);
    const QString svg = QString::fromUtf8(contents(path));
    QVERIFY(svg.contains(QStringLiteral("Outlet Damper (n/a)")));
    // The patterns catch inf or nan at the start of an element's text (">"), at the start of an
    // attribute value ("\"") or as a negative value, in any letter case.
    for (const char *word : {">inf", ">nan", "\"inf", "\"nan", "-inf", "-nan"})
        QVERIFY2(!svg.contains(QLatin1String(word), Qt::CaseInsensitive), word);
}

// Each row gives arguments for a chart run that must fail as a usage error, and a fragment of its
// message.
void TestCliChart::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString fan = fixture("default_fan.QVX");
    QTest::newRow("no project file") << QStringList {"-o", "x.png"} << "no project file given.";
    QTest::newRow("two project files") << QStringList {fan, fan, "-o", "x.png"} << "more than one project file given.";
    QTest::newRow("no output") << QStringList {fan} << "no output file given";
    // .gif is refused for a chart although a report accepts it; the message lists the chart
    // formats instead.
    QTest::newRow("output of another kind") << QStringList {fan, "-o", "x.gif"} << ".png, .svg or .pdf";
    QTest::newRow("unknown graph") << QStringList {fan, "--graph", "power", "-o", "x.png"} << "--graph";
    QTest::newRow("kind 0") << QStringList {fan, "--kind", "0", "-o", "x.png"} << "--kind";
    QTest::newRow("kind 7") << QStringList {fan, "--kind", "7", "-o", "x.png"} << "--kind";
    QTest::newRow("kind not a number") << QStringList {fan, "--kind", "bars", "-o", "x.png"} << "--kind";
    // Depths 0 and 101 are refused while 40 passes in writesEachFormat; rotations 269 and 361 are
    // refused while 300 passes there.
    QTest::newRow("depth 0") << QStringList {fan, "--depth", "0", "-o", "x.png"} << "--depth";
    QTest::newRow("depth 101") << QStringList {fan, "--depth", "101", "-o", "x.png"} << "--depth";
    QTest::newRow("rotation 269") << QStringList {fan, "--rotation", "269", "-o", "x.png"} << "--rotation";
    QTest::newRow("rotation 361") << QStringList {fan, "--rotation", "361", "-o", "x.png"} << "--rotation";
    // --size is refused without a height, with a width of 0 and with a width of 9000.
    QTest::newRow("size without height") << QStringList {fan, "--size", "800", "-o", "x.png"} << "--size";
    QTest::newRow("size 0") << QStringList {fan, "--size", "0x500", "-o", "x.png"} << "--size";
    QTest::newRow("size too large") << QStringList {fan, "--size", "9000x500", "-o", "x.png"} << "--size";
    QTest::newRow("unknown option") << QStringList {fan, "--colour", "-o", "x.png"} << "colour";
    QTest::newRow("option without its value") << QStringList {fan, "-o"} << "o";
}

// Runs with the process's current folder set to m_folder, so a relative output such as x.png would
// land there, then checks that no file named x.* was written. The old folder is restored before
// the comparisons, since a failing QCOMPARE returns at once.
void TestCliChart::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const QString before = QDir::currentPath();
    QDir::setCurrent(m_folder.path());
    const Run run = chart(arguments);
    QDir::setCurrent(before);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("wattmark-cli chart: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // The usage, recognised by its "--kind <1..6>" line, must follow each error.
    QVERIFY2(run.err.contains(QStringLiteral("--kind <1..6>")), "a usage error shows the usage");
    QVERIFY(QDir(m_folder.path()).entryList(QDir::Files).filter(QStringLiteral("x.")).isEmpty());
}

// Runs that fail on their files with exit code 1. A bare project name is resolved in m_folder,
// while QDir::filePath leaves a fixture's absolute path as it is.
void TestCliChart::filesThatFail_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing project") << "missing.QVX"
                                     << "out.png"
                                     << "missing.QVX: ";
    QTest::newRow("cooling tower") << "tower.QVX"
                                   << "out.png"
                                   << "cooling tower";
    // The whole message, to its newline, is checked: the output path with native separators and
    // the system's reason for ENOENT.
    QTest::newRow("output folder missing")
        << fixture("default_fan.QVX") << "no/such/folder/out.pdf"
        << "wattmark-cli chart: " + QDir::toNativeSeparators(m_folder.filePath("no/such/folder/out.pdf")) + ": "
            + testing::systemReason(ENOENT, testing::PathNotFound) + '\n';
    // tower.QVX is a regular file, so a path through it as if it were a folder fails with the
    // system's reason for ENOTDIR.
    QTest::newRow("output below a regular file")
        << fixture("default_fan.QVX") << "tower.QVX/out.svg"
        << "wattmark-cli chart: " + QDir::toNativeSeparators(m_folder.filePath("tower.QVX/out.svg")) + ": "
            + testing::systemReason(ENOTDIR, testing::PathNotFound) + '\n';
    // The first line's fragment begins at the file name, so it matches whatever folder precedes
    // it; the second line must carry the full path.
    QTest::newRow("duty cycle of 90") << "duty90.QVX"
                                      << "out.svg"
                                      << "duty90.QVX: Total Duty Cycle Percentages should equal 100%\n"
            + m_folder.filePath("duty90.QVX") + ": Percentages entered currently equal: 90%\n";
}

// Writes tower.QVX, the default fan fixture with its application turned into a cooling tower, and
// duty90.QVX afresh for every row, then expects exit code 1, the row's message, and no output file
// left behind.
void TestCliChart::filesThatFail()
{
    QFETCH(QString, project);
    QFETCH(QString, output);
    QFETCH(QString, message);

    QFile tower(m_folder.filePath(QStringLiteral("tower.QVX")));
    QVERIFY(tower.open(QIODevice::WriteOnly));
    QByteArray towerBytes = testing::readFixture("default_fan.QVX");
    // Only text with CR LF line ends matches here; if nothing matched, tower.QVX would stay a fan
    // project and the cooling tower row would fail.
    towerBytes.replace("[APPLICATION]\r\n\r\nFAN", "[APPLICATION]\r\n\r\nCOOLING TOWER");
    tower.write(towerBytes);
    tower.close();
    QVERIFY(testing::writeFanWithDutyAt60(m_folder.filePath(QStringLiteral("duty90.QVX")), 14));

    const QString projectPath = QDir(m_folder.path()).filePath(project);
    const QString outputPath = m_folder.filePath(output);
    const Run run = chart({projectPath, QStringLiteral("-o"), outputPath});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(outputPath));
}

// The German locale is selected once through LANG and once through LC_ALL.
void TestCliChart::germanLocale_data()
{
    QTest::addColumn<QByteArray>("variable");

    QTest::newRow("LANG") << QByteArray("LANG");
    QTest::newRow("LC_ALL") << QByteArray("LC_ALL");
}

void TestCliChart::germanLocale()
{
    // Under a German locale the axis labels have the German separators; the drawing itself, its
    // coordinates written with ".", is the same as under any other locale.
    QFETCH(QByteArray, variable);
    // Skipped with the helper's reason when no German locale can be selected on this machine.
    if (const QString why = testing::whyNoGermanLocale(); !why.isEmpty())
        QSKIP(qPrintable(why));

    const QString german = m_folder.filePath(QStringLiteral("german-locale.svg"));
    const QString plain = m_folder.filePath(QStringLiteral("plain-locale.svg"));
    // --language en keeps every text English, so only the number separators can differ between the
    // German and the C.UTF-8 run.
    const QStringList arguments {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("chart"),
                                 fixture("default_fan.QVX"), QStringLiteral("-o")};
    QCOMPARE(
        testing::runCliWithLocale(arguments + QStringList {german}, variable.constData(), QStringLiteral("de_DE.UTF-8"))
            .exitCode,
        0);
    QCOMPARE(testing::runCliWithLocale(arguments + QStringList {plain}, "LC_ALL", QStringLiteral("C.UTF-8")).exitCode,
             0);
    QString germanSvg = QString::fromUtf8(contents(german));
    QString plainSvg = QString::fromUtf8(contents(plain));
    QVERIFY2(germanSvg.contains(QStringLiteral(">25.000</text>")), "the German thousands separator");
    QVERIFY2(plainSvg.contains(QStringLiteral(">25,000</text>")), "the English thousands separator");
    // Blanks the contents of every text element in both SVGs; what remains, coordinates included,
    // must then be identical.
    static const QRegularExpression texts(QStringLiteral(">[^<]*</text>"));
    QCOMPARE(germanSvg.replace(texts, QStringLiteral("></text>")), plainSvg.replace(texts, QStringLiteral("></text>")));
}

QTEST_MAIN(TestCliChart)
#include "tst_cli_chart.moc"
