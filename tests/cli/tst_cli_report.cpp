// wattmark-cli report: the report of a project file with the user's report settings read from
// the setup without writing it (the sensitivity page and its spans among them), and the exit
// codes of command lines and files it cannot use (a duty cycle that does not total 100 among
// them).

#include "render/charts/chart_view.h"
#include "support/cli_run.h"
#include "support/environment_override.h"
#include "support/host_tools.h"
#include "support/system_reason.h"
#include "support/user_setup_file.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

using Run = wattmark::testing::CliRun;

// Forwards to the support helper, so the test rows can name their fixtures by file name alone.
QString fixture(const char *name)
{
    return wattmark::testing::fixturePath(name);
}

// The tool as a user runs it, with its configuration folder in `configHome` and `variables` set.
Run report(const QStringList &arguments, const QString &configHome, const QStringList &variables = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME points the tool at this test's temporary configuration folder, so each run
    // starts from the setup the test wrote there and filesBelow can later check what the tool left
    // in it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // Each entry is split at its first '=': section(0, 0) is the name and section(1) keeps the
    // rest, separators included, so "TMPDIR=/a=b" sets TMPDIR to "/a=b".
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(environment);
    // The subcommand "report" is put before the given arguments, so callers pass only the project
    // file and the options.
    process.start(QStringLiteral(WATTMARK_CLI_PATH), QStringList {QStringLiteral("report")} + arguments);
    Run run;
    // After 60 s without the process finishing, the run goes back as it was default-constructed,
    // without the process's exit code or output, and the caller's checks on those decide the test.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    // Both streams are read only once the process has finished; the support helper turns the raw
    // bytes into the text the checks compare.
    run.out = wattmark::testing::consoleText(process.readAllStandardOutput());
    run.err = wattmark::testing::consoleText(process.readAllStandardError());
    return run;
}

// Lists every file and folder under `folder`, recursively, as paths relative to it and sorted, so
// a test can compare the whole tree with one exact list; an empty folder gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Dirs is included so that a folder the tool creates shows up even when it stays empty.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The text of the pages `first` to `last` (all when 0).
QString pdfText(const QString &path, int first = 0, int last = 0)
{
    // With -layout, pdftotext keeps each page's columns in place, so a phrase printed on one line
    // stays together for the contains() checks.
    QStringList arguments {QStringLiteral("-layout")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    QProcess process;
    // The trailing "-" makes pdftotext write to standard output; when it fails or cannot start,
    // the result is an empty string, which the callers' contains() checks then reject.
    process.start(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    // pdfinfo prints a line such as "Pages: 3"; its number is captured, and -1 is returned when no
    // such line is found.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
                                              .match(QString::fromUtf8(process.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// A settings file of the English program with `content`; none when it is empty.
bool writeSettings(const QTemporaryDir &config, const QByteArray &content)
{
    // Empty content leaves the configuration folder untouched and counts as success, so a row
    // without settings runs against a new setup.
    if (content.isEmpty())
        return true;
    QFile settings(config.filePath(QStringLiteral("Quenvar/QVE/SETUP")));
    // Succeeds only when the folder can be made, the file opened and every byte written; the file
    // is closed when `settings` goes out of scope, before the caller starts the tool.
    return QDir(config.path()).mkpath(QStringLiteral("Quenvar/QVE")) && settings.open(QIODevice::WriteOnly)
        && settings.write(content) == content.size();
}

} // namespace

// Qt Test slots: each `_data` slot fills rows that QFETCH reads in the slot of the same name, and
// every test makes its own temporary configuration and output folders.
class TestCliReport : public QObject
{
    Q_OBJECT

private slots:
    void reportWithTheUsersSettings();
    void exitCodes_data();
    void exitCodes();
    void noPictureFolderNeeded_data();
    void noPictureFolderNeeded();
    void germanLocale_data();
    void germanLocale();
    void paper_data();
    void paper();
    void defaultGraphsAreTheWindows();
    void sensitivityPageFollowsTheSetup_data();
    void sensitivityPageFollowsTheSetup();
    void sensitivityPageLeavesTheFirstPages();
};

void TestCliReport::reportWithTheUsersSettings()
{
    SKIP_WITHOUT_SETUP_FILE();
    QTemporaryDir config, output;
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Quenvar/QVE")));
    const QString settingsPath = config.filePath(QStringLiteral("Quenvar/QVE/SETUP"));
    QFile settings(settingsPath);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // CPINFO holds a literal backslash-r-backslash-n (escaped in the C++ string) between the two
    // company lines, and LOGOFN names a logo that does not exist; the run must still succeed with
    // nothing on the error stream.
    settings.write("[PROGRAM]\nL1=0\n[USER]\nCPINFO=Quenvar Engineering\\r\\nStuttgart\nPREP=Ben Miller\n"
                   "[CUSTOMREP]\nLOGOFN=/nowhere/logo.png\n");
    settings.close();
    // The bytes and the modification time are taken before the run, so the end of the test can
    // show that the tool did not touch the file.
    const QByteArray before = QFile(settingsPath).exists() ? [&] {
        QFile file(settingsPath);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }()
                                                           : QByteArray();
    const QDateTime modified = QFileInfo(settingsPath).lastModified();

    const QString pdf = output.filePath(QStringLiteral("pump.pdf"));
    const Run run = report({fixture("pump_two_custom_curves.QVX"), QStringLiteral("-o"), pdf, QStringLiteral("--kind"),
                            QStringLiteral("3"), QStringLiteral("--language"), QStringLiteral("en")},
                           config.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    // From here on, the checks read the PDF with pdftotext.
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Quenvar Engineering")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Ben Miller")));
    QVERIFY(text.contains(QStringLiteral("Pump Application")));
    QVERIFY(text.contains(QStringLiteral("Throttling Valve Control")));
    // L1 is off: neither the customer label nor the customer's company.
    QVERIFY(!text.contains(QStringLiteral("Kunde:")));
    QVERIFY(!text.contains(QStringLiteral("Vattenverket")));

    // The setup was read, not written: the file as it was, nothing new beside it.
    QFile after(settingsPath);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QCOMPARE(QFileInfo(settingsPath).lastModified(), modified);
    // The exact list also shows that nothing new, such as a backup or a lock file, was created
    // beside the setup.
    QCOMPARE(filesBelow(config.path()), (QStringList {"Quenvar", "Quenvar/QVE", "Quenvar/QVE/SETUP"}));
}

void TestCliReport::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString fan = fixture("default_fan.QVX");
    // OUT and PROJECTS are placeholders that exitCodes replaces with its temporary folders; a row
    // with an empty message expects success and accepts any error text, as every string contains
    // the empty string.
    QTest::newRow("German default, HTML") << QStringList {fan, "-o", "OUT/r.html"} << 0 << "";
    // In these rows, exit code 2 marks a command line the tool rejects, and code 1 a project or
    // report file it cannot read or write.
    QTest::newRow("no output") << QStringList {fan} << 2 << "no report file given";
    QTest::newRow("unknown extension") << QStringList {fan, "-o", "OUT/r.docx"} << 2 << "must end in .pdf,";
    QTest::newRow("kind out of range") << QStringList {fan, "-o", "OUT/r.pdf", "--kind", "7"} << 2 << "1 to 6";
    QTest::newRow("unknown paper") << QStringList {fan, "-o", "OUT/r.pdf", "--paper", "legal"} << 2
                                   << "--paper must be a4 or letter, not \"legal\"";
    QTest::newRow("two project files") << QStringList {fan, fan, "-o", "OUT/r.pdf"} << 2
                                       << "more than one project file";
    QTest::newRow("missing project") << QStringList {"OUT/missing.QVX", "-o", "OUT/r.pdf"} << 1 << "missing.QVX";
    QTest::newRow("report into a missing folder") << QStringList {fan, "-o", "OUT/missing/r.gif"} << 1
                                                  << "wattmark-cli report: OUT/missing/r.gif: "
            + wattmark::testing::systemReason(ENOENT, wattmark::testing::PathNotFound) + '\n';
    // duty101.QVX is a regular file, so a path below it fails with ENOTDIR, while a missing folder
    // gives ENOENT.
    QTest::newRow("report below a regular file") << QStringList {fan, "-o", "PROJECTS/duty101.QVX/r.pdf"} << 1
                                                 << "wattmark-cli report: PROJECTS/duty101.QVX/r.pdf: "
            + wattmark::testing::systemReason(ENOTDIR, wattmark::testing::PathNotFound) + '\n';
    // The message names the percentage total the tool finds in the project that exitCodes writes
    // for every row.
    QTest::newRow("duty cycle of 101") << QStringList {"PROJECTS/duty101.QVX", "-o", "OUT/r.pdf"} << 1
                                       << "duty101.QVX: Percentages entered currently equal: 101%\n";
}

void TestCliReport::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QTemporaryDir config, output, projects;
    QVERIFY(wattmark::testing::writeFanWithDutyAt60(projects.filePath(QStringLiteral("duty101.QVX")), 25));
    // English is forced only for rows that check a message, so the success row reports in the
    // German default.
    if (!message.isEmpty())
        arguments << QStringLiteral("--language") << QStringLiteral("en");
    // Replaces the placeholders in an argument or in the expected message with the real temporary
    // paths, e.g. "OUT/r.pdf" becomes "<output>/r.pdf".
    const auto placeIn = [&](QString &text) {
        text.replace(QStringLiteral("OUT"), output.path());
        text.replace(QStringLiteral("PROJECTS"), projects.path());
    };
    for (QString &argument : arguments)
        placeIn(argument);
    placeIn(message);
#ifdef Q_OS_WIN
    message = QDir::toNativeSeparators(message); // the paths in it as the user writes them there
#endif
    const Run run = report(arguments, config.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A successful run leaves exactly one file in the output folder and a failed one leaves none,
    // so no partial report is left behind.
    QCOMPARE(filesBelow(output.path()).size(), exitCode == 0 ? 1 : 0);
    // The tool must create nothing in its configuration folder, on success and on error alike.
    QVERIFY(filesBelow(config.path()).isEmpty());
}

void TestCliReport::noPictureFolderNeeded_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("PDF") << "r.pdf";
    QTest::newRow("HTML, the graphs as drawings of their own") << "r.html";
}

// The graphs are drawn straight into the report: where no private folder can be made, the report
// with its graphs is written all the same.
void TestCliReport::noPictureFolderNeeded()
{
    QFETCH(QString, file);

    QTemporaryDir config, output;
    // XDG_RUNTIME_DIR and TMPDIR below both name this regular file, so no folder can be made under
    // either of them.
    QFile notAFolder(output.filePath(QStringLiteral("not a folder")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString path = output.filePath(file);
    const Run run = report(
        {fixture("default_fan.QVX"), QStringLiteral("-o"), path, QStringLiteral("--language"), QStringLiteral("en")},
        config.path(),
        {QStringLiteral("XDG_RUNTIME_DIR=") + notAFolder.fileName(),
         QStringLiteral("TMPDIR=") + notAFolder.fileName()});
    QCOMPARE(run.exitCode, 0);
    // Qt notes the unusable runtime folder itself; the tool has nothing to say.
    QVERIFY2(!run.err.contains(QStringLiteral("wattmark-cli")), qPrintable(run.err));
    // Only the pre-made file and the report may exist, so no picture files were written next to
    // the report.
    QCOMPARE(filesBelow(output.path()), (QStringList {QStringLiteral("not a folder"), file}));
    if (file.endsWith(QStringLiteral(".pdf"))) {
        SKIP_WITHOUT_HOST_TOOLS("the PDF");
        const QString text = pdfText(path);
        for (const char *title :
             {"Annual Operating Cost / Fan Application", "Percentage Time per percentage Flow Graph for Fans"})
            QVERIFY2(text.contains(QLatin1String(title)), qPrintable(text));
    } else {
        QFile html(path);
        QVERIFY(html.open(QIODevice::ReadOnly));
        // The title picture, the three graphs and the tornado of the sensitivity page.
        QCOMPARE(html.readAll().count("data:image/svg+xml"), 5);
    }
}

void TestCliReport::germanLocale_data()
{
    QTest::addColumn<QByteArray>("variable");

    // Each row names the variable that runCliWithLocale sets to de_DE.UTF-8 for the German run.
    QTest::newRow("LANG") << QByteArray("LANG");
    QTest::newRow("LC_ALL") << QByteArray("LC_ALL");
}

void TestCliReport::germanLocale()
{
    // Under a German locale the report's numbers have the German separators, the figures are the
    // same and the page is laid out as under any other locale.
    QFETCH(QByteArray, variable);
    // The test is skipped, with the helper's reason, when the host cannot provide a German locale.
    if (const QString why = wattmark::testing::whyNoGermanLocale(); !why.isEmpty())
        QSKIP(qPrintable(why));

    QTemporaryDir config, output;
    // The configuration folder is set through this override, because runCliWithLocale is given no
    // configuration folder.
    const wattmark::testing::EnvironmentOverride configHome("XDG_CONFIG_HOME", config.path());
    const QString german = output.filePath(QStringLiteral("german.html"));
    const QString plain = output.filePath(QStringLiteral("plain.html"));
    const QStringList arguments {QStringLiteral("report"), fixture("default_fan.QVX"), QStringLiteral("--language"),
                                 QStringLiteral("en"), QStringLiteral("-o")};
    QCOMPARE(wattmark::testing::runCliWithLocale(arguments + QStringList {german}, variable.constData(),
                                                 QStringLiteral("de_DE.UTF-8"))
                 .exitCode,
             0);
    // The reference run under C.UTF-8 shows the same figures with English separators, e.g. "€
    // 12,000" and "150.0 kW" where the German run prints "€ 12.000" and "150,0 kW".
    QCOMPARE(wattmark::testing::runCliWithLocale(arguments + QStringList {plain}, "LC_ALL", QStringLiteral("C.UTF-8"))
                 .exitCode,
             0);
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QString germanHtml = read(german);
    QString plainHtml = read(plain);
    for (const char *text : {"<span>€ 12.000</span>", "<span>150,0 kW</span>", "<span>€ 30.483</span>"})
        QVERIFY2(germanHtml.contains(QString::fromUtf8(text)), text);
    for (const char *text : {"<span>€ 12,000</span>", "<span>150.0 kW</span>", "<span>€ 30,483</span>"})
        QVERIFY2(plainHtml.contains(QString::fromUtf8(text)), text);
    // Without the texts and the graph pictures (drawn with their own axis labels) the pages match.
    static const QRegularExpression texts(QStringLiteral("<span>[^<]*</span>|src=\"data:[^\"]*\""));
    // replace() changes both strings in place before they are compared, so any difference left
    // lies in the markup and layout.
    QCOMPARE(germanHtml.replace(texts, QString()), plainHtml.replace(texts, QString()));
}

void TestCliReport::paper_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("pageSize");

    // Patterns for pdfinfo's "Page size" line: letter is exactly 612 x 792 points, while A4 may be
    // printed with decimals and 841 or 842 points high.
    const QString letter = QStringLiteral("612 x 792 pts \\(letter\\)");
    const QString a4 = QStringLiteral("595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)");
    QTest::newRow("--paper a4") << QStringList {"--paper", "a4"} << QByteArray() << a4;
    // The command-line value wins over the stored setting, and it is accepted with a capital
    // letter.
    QTest::newRow("--paper Letter over a stored A4") << QStringList {"--paper", "Letter"} << QByteArray("a4") << letter;
    QTest::newRow("the setting: A4") << QStringList {} << QByteArray("a4") << a4;
    QTest::newRow("the setting: letter") << QStringList {} << QByteArray("letter") << letter;
    // None chosen: the locale's paper; the tests run on the US measurement system.
    QTest::newRow("no setting") << QStringList {} << QByteArray() << letter;
}

void TestCliReport::paper()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, stored);
    QFETCH(QString, pageSize);

    // Only rows that store a paper setting are subject to the setup-file skip.
    if (!stored.isEmpty())
        SKIP_WITHOUT_SETUP_FILE();
    QTemporaryDir config, output;
    if (!stored.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Quenvar/QVE")));
        QFile settings(config.filePath(QStringLiteral("Quenvar/QVE/SETUP")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // Only the PAPER key is written; the file is closed when `settings` leaves this block,
        // before the tool runs.
        settings.write("[CUSTOMREP]\nPAPER=" + stored + '\n');
    }
    const QString pdf = output.filePath(QStringLiteral("r.pdf"));
    const Run run = report(QStringList {fixture("default_fan.QVX"), QStringLiteral("-o"), pdf,
                                        QStringLiteral("--language"), QStringLiteral("en")}
                               + arguments,
                           config.path());
    QCOMPARE(run.exitCode, 0);
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(60000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // pageSize is a regular expression and is appended unescaped after the label.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + pageSize)), qPrintable(text));
    // The sensitivity page is on in a new setup.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(text));
}

// Without --kind the graphs are drawn as a new user of the window sees them on the graphs page:
// vertical bars in 3-D.
void TestCliReport::defaultGraphsAreTheWindows()
{
    QTemporaryDir config, output;
    const auto page2 = [&](const QStringList &kind) {
        // Each kind gets its own file name, e.g. r--kind3.bmp for {"--kind", "3"} and r.bmp for
        // none, so the runs do not overwrite each other.
        const QString file = output.filePath(QStringLiteral("r%1.bmp").arg(kind.join(QString())));
        const Run run
            = report(QStringList {fixture("default_fan.QVX"), QStringLiteral("-o"), file} + kind, config.path());
        // The graphs page is read from the file with "_2" before the extension, e.g. r_2.bmp for
        // r.bmp.
        QFile second(file.chopped(4) + QStringLiteral("_2.bmp"));
        // A failed run or a missing page gives the marker "<failed>", which the first check
        // rejects for the default run.
        return run.exitCode == 0 && second.open(QIODevice::ReadOnly) ? second.readAll() : QByteArray("<failed>");
    };
    const QByteArray byDefault = page2({});
    QVERIFY(byDefault != "<failed>");
    // A default-constructed ChartView holds the kind the window starts with; it must be vertical
    // bars, and passing its number as --kind must give the same bytes.
    const int windows = static_cast<int>(wattmark::ChartView {}.kind);
    QCOMPARE(windows, static_cast<int>(wattmark::ChartKind::VerticalBars));
    QCOMPARE(byDefault, page2({QStringLiteral("--kind"), QString::number(windows)}));
    // Kind 1 must give different bytes, which shows that --kind changes the picture being
    // compared.
    QVERIFY(byDefault != page2({QStringLiteral("--kind"), QStringLiteral("1")}));
}

void TestCliReport::sensitivityPageFollowsTheSetup_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("onPageThree");

    // Only page three is read; without settings the page is present and compares the drive with
    // the damper.
    QTest::newRow("new setup: on, against the damper")
        << "default_fan.QVX" << QByteArray() << 3
        << QStringList {"Savings Sensitivity: VFD versus Outlet Damper Control", "8.00 Cents/kWh", "12.00 Cents/kWh",
                        "Combined range against Outlet Damper Control", "Page: 3"};
    QTest::newRow("option on") << "default_fan.QVX" << QByteArray("[SENSITIVITY]\nREPORT=1\n") << 3
                               << QStringList {"Savings Sensitivity"};
    // With the page off, the report has two pages and no text is expected on a third.
    QTest::newRow("option off") << "default_fan.QVX" << QByteArray("[SENSITIVITY]\nREPORT=0\n") << 2 << QStringList {};
    // With this setting, the rows expect the price span to run from 5.00 to 15.00 Cents/kWh, where
    // a new setup gives 8.00 to 12.00.
    QTest::newRow("the setup's spans") << "default_fan.QVX" << QByteArray("[SENSITIVITY]\nENERGY PRICE=50.0\n") << 3
                                       << QStringList {"5.00 Cents/kWh", "15.00 Cents/kWh"};
    QTest::newRow("pump with static head: against the valve")
        << "pump_static_head.QVX" << QByteArray() << 3
        << QStringList {"Savings Sensitivity: VFD versus Throttling Valve Control", "Static head"};
}

void TestCliReport::sensitivityPageFollowsTheSetup()
{
    QFETCH(QString, project);
    QFETCH(QByteArray, settings);
    QFETCH(int, pages);
    QFETCH(QStringList, onPageThree);
    // Only rows with stored settings are subject to the setup-file skip.
    if (!settings.isEmpty())
        SKIP_WITHOUT_SETUP_FILE();

    QTemporaryDir config, output;
    QVERIFY(writeSettings(config, settings));
    const QString pdf = output.filePath(QStringLiteral("r.pdf"));
    const Run run = report(
        {fixture(qPrintable(project)), QStringLiteral("-o"), pdf, QStringLiteral("--language"), QStringLiteral("en")},
        config.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    // pdfPages gives -1 when pdfinfo prints no page count, a value that no row expects.
    QCOMPARE(pdfPages(pdf), pages);
    const QString third = pdfText(pdf, 3, 3);
    for (const QString &expected : onPageThree)
        QVERIFY2(third.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + third));
}

void TestCliReport::sensitivityPageLeavesTheFirstPages()
{
    SKIP_WITHOUT_SETUP_FILE();
    // `on` stays empty, so that run uses a new setup with the sensitivity page on, while `off`
    // turns the page off.
    QTemporaryDir on, off, output;
    QVERIFY(writeSettings(off, "[SENSITIVITY]\nREPORT=0\n"));
    const QString withPage = output.filePath(QStringLiteral("on.pdf"));
    const QString withoutPage = output.filePath(QStringLiteral("off.pdf"));
    const QStringList english {QStringLiteral("--language"), QStringLiteral("en")};
    QCOMPARE(
        report(QStringList {fixture("default_fan.QVX"), QStringLiteral("-o"), withPage} + english, on.path()).exitCode,
        0);
    QCOMPARE(report(QStringList {fixture("default_fan.QVX"), QStringLiteral("-o"), withoutPage} + english, off.path())
                 .exitCode,
             0);
    // The two-page report is the reference: pages 1 and 2 of the three-page report must give the
    // same text, so adding the sensitivity page changes nothing before it.
    const QString firstPages = pdfText(withoutPage);
    QVERIFY(firstPages.contains(QStringLiteral("Outlet Damper Control")));
    QCOMPARE(pdfText(withPage, 1, 2), firstPages);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough for QProcess and
// file access, without a window system.
QTEST_GUILESS_MAIN(TestCliReport)
#include "tst_cli_report.moc"
