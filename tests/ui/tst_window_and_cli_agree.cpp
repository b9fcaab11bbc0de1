// One program setup, three places that show the drive's lifetime value against no speed control:
// the results page (and the report the window exports), `wattmark-cli estimate` and
// `wattmark-cli report`. Each reads the emission factor, service life, discount rate and
// escalation of the user's setup, so each shows the same net present value and rate of return.

#include "core/setup/energy_value_settings.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"
#include "support/cli_run.h"
#include "support/environment_override.h"
#include "support/report_page_fixture.h"
#include "support/user_setup_file.h"
#include "ui/estimation/estimation_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// The real wattmark-cli in English with the settings under `configHome`, under the C locale
// (the English separators the window fixture uses).
CliRun runTool(const QStringList &arguments, const QString &configHome)
{
    const EnvironmentOverride settings("XDG_CONFIG_HOME", configHome);
    return runCliWithLocale(QStringList {QStringLiteral("--language"), QStringLiteral("en")} + arguments, "LC_ALL",
                            QStringLiteral("C.UTF-8"));
}

// The text an HTML report shows, its entities resolved.
QString htmlText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

} // namespace

class TestWindowAndCliAgree : public QObject
{
    Q_OBJECT

private slots:
    void lifetimeValueOfTheSetup_data();
    void lifetimeValueOfTheSetup();
};

void TestWindowAndCliAgree::lifetimeValueOfTheSetup_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("terms");
    QTest::newRow("20 years at 0 %") << QByteArray("CO2FACTOR=0.5\nLIFEYEARS=20\nDISCOUNT=0\nESCALATION=0\n")
                                     << "20 years, discount rate 0.0 %, energy price 0.0 %/year";
    QTest::newRow("3 years at 12 %, falling prices")
        << QByteArray("CO2FACTOR=0.2\nLIFEYEARS=3\nDISCOUNT=12\nESCALATION=-5\n")
        << "3 years, discount rate 12.0 %, energy price -5.0 %/year";
}

void TestWindowAndCliAgree::lifetimeValueOfTheSetup()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, terms);
    SKIP_WITHOUT_SETUP_FILE();

    QTemporaryDir config, output;
    const QString setupPath = QDir(config.path()).filePath(QStringLiteral("Quenvar/QVE/SETUP"));
    QVERIFY(QDir().mkpath(QFileInfo(setupPath).absolutePath()));
    QFile setupFile(setupPath);
    QVERIFY(setupFile.open(QIODevice::WriteOnly));
    setupFile.write("[VALUE]\nCO2SOURCE=Test grid\n" + values);
    setupFile.close();

    // The window: the setup read as the main window reads it at start, a new fan project (the
    // values of the default fan fixture) on its results page, and its report exported as HTML.
    ReportPageFixture window;
    IniSettingsStore userSettings(setupPath);
    window.test.context.setup.energyValue = readEnergyValueSettings(userSettings, Language::English);
    window.window->resetToNewProjectValues();
    window.control<QTabWidget>(QStringLiteral("PageControl1"))
        ->setCurrentIndex(int(EstimationWindow::Page::Estimation));
    const QString npv = window.text(QStringLiteral("NPVVALUE"));
    const QString irr = window.text(QStringLiteral("IRRVALUE"));
    QCOMPARE(window.text(QStringLiteral("LIFETIMETERMS")), terms);
    window.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(int(EstimationWindow::Page::Report));
    window.control<QComboBox>(QStringLiteral("ExportSelection"))->setCurrentIndex(static_cast<int>(ReportFormat::Html));
    const QString windowReport = output.filePath(QStringLiteral("window.html"));
    window.test.fileDialogs.answers.enqueue(windowReport);
    window.press(QStringLiteral("BitBtn27"));
    QVERIFY2(window.messages().isEmpty(), qPrintable(window.messages().join(u'\n')));
    const QString windowReportText = htmlText(windowReport);
    QVERIFY2(windowReportText.contains(npv) && windowReportText.contains(irr), qPrintable(npv + u' ' + irr));

    // The setup as the window left it: the tools read it and leave it so.
    const auto setupBytes = [&setupPath] {
        QFile file(setupPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray setupAfterTheWindow = setupBytes();

    // wattmark-cli estimate: the same terms, and the same values against no speed control.
    const QString project = QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX");
    const CliRun estimate = runTool({QStringLiteral("estimate"), project}, config.path());
    QCOMPARE(estimate.exitCode, 0);
    QVERIFY2(estimate.out.contains(terms), qPrintable(estimate.out));
    const qsizetype noSpeedControl = estimate.out.indexOf(QStringLiteral("No Speed Control"),
                                                          estimate.out.indexOf(QStringLiteral("Lifetime value")));
    QVERIFY(noSpeedControl > 0);
    const QString row = estimate.out.mid(noSpeedControl).section(u'\n', 0, 0);
    QVERIFY2(row.contains(QStringLiteral("NPV ") + npv + QStringLiteral(", IRR ") + irr), qPrintable(row));

    // wattmark-cli report: the report of the window.
    const QString cliReport = output.filePath(QStringLiteral("cli.html"));
    const CliRun report = runTool({QStringLiteral("report"), project, QStringLiteral("-o"), cliReport}, config.path());
    QCOMPARE(report.exitCode, 0);
    const QString cliReportText = htmlText(cliReport);
    QVERIFY2(cliReportText.contains(npv) && cliReportText.contains(irr), qPrintable(cliReportText.left(2000)));

    QCOMPARE(setupBytes(), setupAfterTheWindow);
}

QTEST_MAIN(TestWindowAndCliAgree)
#include "tst_window_and_cli_agree.moc"
