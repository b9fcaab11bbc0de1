// The savings' sensitivity in `wattmark-cli estimate`: the JSON object (comparison, the seven
// inputs in order, the combined ranges around the figures the results page shows), the spans of
// the user's setup and of the project file, and the text block.

#include "cli/cli_main.h"
#include "core/sensitivity/sensitivity_ranges.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"
#include "support/cli_run.h"
#include "support/environment_override.h"
#include "support/user_setup_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// Reads the run's stdout as a JSON array and returns the object of its first element, which
// `estimate --json` prints for each estimate.
QJsonObject firstEstimate(const CliRun &run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).array().first().toObject();
}

// The input's object of the sensitivity, by id.
QJsonObject inputOf(const QJsonObject &sensitivity, const QString &id)
{
    // Linear search of the "inputs" array on the "input" field; when no entry matches it returns
    // an empty object, so every figure read from it comes back as 0 and the following comparison
    // fails.
    for (const QJsonValue &input : sensitivity[QStringLiteral("inputs")].toArray())
        if (input[QStringLiteral("input")].toString() == id)
            return input.toObject();
    return {};
}

// The figure of `id` in a ranking of the estimate.
double rowFigure(const QJsonObject &estimate, const char *list, const QString &id, const char *figure)
{
    // Looks up the row with this "id" in the array named by list, such as "savings_ranking" or
    // "payback", and returns the named figure; an absent id gives NaN, so a comparison against a
    // real figure fails instead of matching a zero.
    for (const QJsonValue &row : estimate[QLatin1String(list)].toArray())
        if (row[QStringLiteral("id")].toString() == id)
            return row[QLatin1String(figure)].toDouble();
    return qQNaN();
}

} // namespace

class TestCliSensitivity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void jsonObject_data();
    void jsonObject();
    void spansOfTheSetupAndTheProject();
    void textBlock();

private:
    // A fresh temporary folder for each test function, used as the configuration home so that
    // settings written here stay out of the user's own configuration.
    std::unique_ptr<QTemporaryDir> m_configHome;
    // Points XDG_CONFIG_HOME at m_configHome while a test function runs, so the CLI reads its
    // settings from that folder.
    std::unique_ptr<EnvironmentOverride> m_configOverride;
};

void TestCliSensitivity::init()
{
    // init runs before each test function, so each one starts with an empty configuration folder.
    m_configHome = std::make_unique<QTemporaryDir>();
    m_configOverride = std::make_unique<EnvironmentOverride>("XDG_CONFIG_HOME", m_configHome->path());
}

void TestCliSensitivity::cleanup()
{
    // The override is dropped before the folder it names is deleted, the reverse of the order in
    // which init made them.
    m_configOverride.reset();
    m_configHome.reset();
}

void TestCliSensitivity::jsonObject_data()
{
    // Each row gives a fixture, the comparison its sensitivity is measured against, and the energy
    // price the fixture holds.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<double>("price");

    QTest::newRow("default fan") << QStringLiteral("default_fan.QVX") << QStringLiteral("outlet_damper") << 10.0;
    QTest::newRow("pump with static head")
        << QStringLiteral("pump_static_head.QVX") << QStringLiteral("throttling_valve") << 12.5;
}

void TestCliSensitivity::jsonObject()
{
    QFETCH(QString, fixture);
    QFETCH(QString, comparison);
    QFETCH(double, price);
    const CliRun run = runCli(QStringLiteral("estimate"), {QStringLiteral("--json"), fixturePath(qPrintable(fixture))});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject estimate = firstEstimate(run);
    const QJsonObject sensitivity = estimate[QStringLiteral("sensitivity")].toObject();
    QCOMPARE(sensitivity[QStringLiteral("comparison")].toString(), comparison);

    QStringList ids;
    for (const QJsonValue &input : sensitivity[QStringLiteral("inputs")].toArray()) {
        ids << input[QStringLiteral("input")].toString();
        // Every input carries a two-element array (low and high end) for each of the three
        // figures.
        for (const char *figure : {"annual_savings", "payback_years", "npv"})
            QCOMPARE(input[QLatin1String(figure)].toArray().size(), 2);
    }
    // All seven inputs, exactly once each and in this fixed order.
    QCOMPARE(ids,
             (QStringList {"energy_price", "hours", "duty_cycle", "static_head", "motor_efficiency", "drive_efficiency",
                           "drive_cost"}));
    const QJsonObject energyPrice = inputOf(sensitivity, QStringLiteral("energy_price"));
    // The default span is 20 %: 10.0 gives 8.0 to 12.0, and 12.5 gives 10.0 to 15.0.
    QCOMPARE(energyPrice[QStringLiteral("low")].toDouble(), price * 0.8);
    QCOMPARE(energyPrice[QStringLiteral("high")].toDouble(), price * 1.2);
    // The price moves the savings in step: 20 % less energy cost, about 20 % less savings.
    const double savings = rowFigure(estimate, "savings_ranking", comparison, "savings");
    const QJsonArray priceSavings = energyPrice[QStringLiteral("annual_savings")].toArray();
    // The ratio to the ranking's savings must lie within 0.1 % of 0.8 and 1.2.
    QVERIFY(std::abs(priceSavings[0].toDouble() / savings - 0.8) < 0.001);
    QVERIFY(std::abs(priceSavings[1].toDouble() / savings - 1.2) < 0.001);

    // The ranges lie around the figures the results page shows against the comparison.
    const QJsonObject range = sensitivity[QStringLiteral("range")].toObject();
    const QJsonArray savingsRange = range[QStringLiteral("annual_savings")].toArray();
    // Each range holds three values: low, the figure from the ranking row of the comparison, and
    // high. The middle value must match that figure, not just come close to it.
    QCOMPARE(savingsRange[1].toDouble(), savings);
    QVERIFY(savingsRange[0].toDouble() < savings && savingsRange[2].toDouble() > savings);
    const QJsonArray paybackRange = range[QStringLiteral("payback_years")].toArray();
    QCOMPARE(paybackRange[1].toDouble(), rowFigure(estimate, "payback", comparison, "years"));
    QVERIFY(paybackRange[0].toDouble() < paybackRange[1].toDouble());
    QVERIFY(paybackRange[2].toDouble() > paybackRange[1].toDouble());
    // For the NPV only the three-element shape is checked.
    QCOMPARE(range[QStringLiteral("npv")].toArray().size(), 3);
}

void TestCliSensitivity::spansOfTheSetupAndTheProject()
{
    // The setup gives the hours 20 %, the project file the energy price 50 %.
    SKIP_WITHOUT_SETUP_FILE();
    {
        // The braces end the store's life before the CLI runs, so the ranges are written to the
        // German settings file by the time it reads them.
        IniSettingsStore store(settingsFilePath(Language::German));
        SensitivityRanges ranges;
        ranges.span(SensitivityInput::Hours) = 20;
        // The setup's 30 % for the price, which the project file's 50 % must override.
        ranges.span(SensitivityInput::EnergyPrice) = 30;
        QVERIFY(writeSensitivityRanges(store, ranges));
    }
    QFile fixture(fixturePath("default_fan.QVX"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QString path = m_configHome->filePath(QStringLiteral("own_spans.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Appends a SENSITIVITY section in the fixture's own layout: heading, blank line, then
    // KEY=value, each line ending in CRLF.
    file.write(fixture.readAll() + "[SENSITIVITY]\r\n\r\nENERGY PRICE=50.0\r\n");
    file.close();

    const CliRun run = runCli(QStringLiteral("estimate"), {QStringLiteral("--json"), path});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject sensitivity = firstEstimate(run)[QStringLiteral("sensitivity")].toObject();
    const QJsonObject hours = inputOf(sensitivity, QStringLiteral("hours"));
    // 20 % of 8760 hours gives 7008 as the low end. The high end stays at 8760, the hours of a
    // year, instead of 10512.
    QCOMPARE(hours[QStringLiteral("low")].toDouble(), 7008.0);
    QCOMPARE(hours[QStringLiteral("high")].toDouble(), 8760.0);
    const QJsonObject price = inputOf(sensitivity, QStringLiteral("energy_price"));
    // 50 % around 10.0 gives 5.0 to 15.0. The setup's 30 % would have given 7.0 to 13.0.
    QCOMPARE(price[QStringLiteral("low")].toDouble(), 5.0);
    QCOMPARE(price[QStringLiteral("high")].toDouble(), 15.0);
}

void TestCliSensitivity::textBlock()
{
    // Without --json the CLI prints its readable text.
    const CliRun run = runCli(QStringLiteral("estimate"), {fixturePath("default_fan.QVX")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("Sensitivity of the savings versus Outlet Damper Control:")),
             qPrintable(run.out));
    // "€ 70,161 (€ 52,339 to € 84,302)": the savings with their range, then the inputs.
    const qsizetype block = run.out.indexOf(QStringLiteral("Sensitivity of the savings"));
    // Searching from the heading's position ensures the savings line comes after it. The pattern
    // is "Annual savings", spaces, a currency token and a grouped amount, then the low and high
    // amounts in parentheses.
    QVERIFY(run.out.indexOf(QRegularExpression(QStringLiteral("Annual savings +\\S+ [\\d,]+ \\(\\S+ [\\d,]+ to \\S+ "
                                                              "[\\d,]+\\)")),
                            block)
            > block);
    QVERIFY(run.out.indexOf(QStringLiteral("Energy price"), block) > block);
    // The price's low end: 20 % below the fixture's 10.0 is 8.00.
    QVERIFY(run.out.indexOf(QStringLiteral("8.00 Cents/kWh"), block) > block);
}

QTEST_GUILESS_MAIN(TestCliSensitivity)
#include "tst_cli_sensitivity.moc"
