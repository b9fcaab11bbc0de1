// wattmark-cli estimate: the JSON of the default fan project, the energy values of the user's
// setup and the options over them, a pump with both custom curves and a curve value of 0, the
// readable summary, a file without curve lines, a duty cycle that does not total 100, and the exit
// codes for files that cannot be estimated.

#include "cli/cli_main.h"
#include "core/numbers/number_format.h"
#include "support/cli_run.h"
#include "support/environment_override.h"
#include "support/project_bytes.h"
#include "support/system_reason.h"
#include "support/user_setup_file.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <memory>

using namespace wattmark;

namespace {

using Run = testing::CliRun;

// This runs the estimate subcommand with the given arguments, so each test names only its options
// and files.
Run estimate(const QStringList &arguments)
{
    return testing::runCli(QStringLiteral("estimate"), arguments);
}

QString fixture(const char *name)
{
    return testing::fixturePath(name);
}

// Parses stdout as JSON. On a parse error it logs the message and the first 200 characters of
// output, and returns an empty array so the size checks that follow fail.
QJsonArray json(const Run &run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << run.out.left(200);
    return document.array();
}

// Collects the id of each row in order, so rankings can be compared as one list.
QStringList ids(const QJsonArray &rows)
{
    QStringList result;
    for (const QJsonValue &row : rows)
        result << row[QStringLiteral("id")].toString();
    return result;
}

// Returns the first entry of the file's methods with this id, or an empty object when there is
// none. The fan's throttling_valve check relies on that empty object.
QJsonObject method(const QJsonObject &file, const QString &id)
{
    for (const QJsonValue &entry : file[QStringLiteral("methods")].toArray())
        if (entry[QStringLiteral("id")].toString() == id)
            return entry.toObject();
    return {};
}

// A fan project whose parameter section has `badLines` lines the reader cannot read, lines 8 on,
// before the lines of its inputs.
QByteArray fanWithBadLines(int badLines)
{
    QByteArray bytes("[APPLICATION]\r\nFAN\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n0\r\n[DATA ENERGY SAVER]\r\n");
    for (int line = 0; line < badLines; ++line)
        bytes += "P0x5=A1-05=1;\r\n";
    // The readable input lines and the [INFO] section follow, so the file is complete and can
    // still be estimated.
    return bytes + testing::defaultFanInputLines() + "[INFO]\r\n";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Returns true only when the file opens and every byte is written.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What stderr shows of such a file: each bad line is told once, though the file is checked and
// then loaded; the first 100 of these messages and then how many more there were.
QString badLineMessages(const QString &path, int badLines)
{
    // Builds the expected stderr: one message per bad line, numbered from 8, each prefixed by the
    // path.
    QStringList lines;
    for (int line = 8; line < 8 + badLines; ++line)
        lines << path + QStringLiteral(": Error in line : %1 !").arg(line);
    // Only the first 100 messages are kept. With 150 bad lines that gives 100 messages and "...
    // and 50 more errors"; with 101 it gives "... and 1 more error".
    const qsizetype leftOut = lines.size() - 100;
    if (leftOut > 0) {
        lines.resize(100);
        lines << path + QStringLiteral(": ... and %1 more error%2").arg(leftOut).arg(leftOut == 1 ? "" : "s");
    }
    // No bad lines means empty stderr. Otherwise every message, the last one too, ends with a
    // newline.
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

// A JSON value without the texts the results page shows, which follow the locale's separators.
QJsonValue withoutTexts(const QJsonValue &value)
{
    // Rebuilds arrays and objects recursively and passes every other value through unchanged.
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withoutTexts(element));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        const QJsonObject original = value.toObject();
        // The key "text" is dropped at every depth, so only numbers, ids and flags remain for
        // comparison across locales.
        for (auto it = original.begin(); it != original.end(); ++it)
            if (it.key() != u"text")
                object.insert(it.key(), withoutTexts(it.value()));
        return object;
    }
    return value;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies rows, and the slot of
// the same name runs once per row between init and cleanup.
class TestCliEstimate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultFanProject();
    void pumpWithBothCustomCurves();
    void energyAndLifetime_data();
    void energyAndLifetime();
    void returnRate_data();
    void returnRate();
    void noNegativeZero_data();
    void noNegativeZero();
    void energyValuesOutOfRange_data();
    void energyValuesOutOfRange();
    void curveValueOfZero();
    void readableSummary();
    void fileWithoutCurveLines();
    void dutyCycleMustTotal100_data();
    void dutyCycleMustTotal100();
    void filesThatCannotBeEstimated_data();
    void filesThatCannotBeEstimated();
    void manyFilesKeepTheirOrder();
    void messagesOfBadLines_data();
    void messagesOfBadLines();
    void messagesOfBadLinesKeepTheOrderOfTheFiles();
    void messagesInGerman();
    void germanLocale_data();
    void germanLocale();

private:
    // The configuration directory each test gets, and the override that points XDG_CONFIG_HOME at
    // it while the test runs.
    std::unique_ptr<QTemporaryDir> m_configHome;
    std::unique_ptr<testing::EnvironmentOverride> m_configOverride;
};

void TestCliEstimate::defaultFanProject()
{
    // --json may come before the file names.
    const Run run = estimate({QStringLiteral("--json"), fixture("default_fan.QVX")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QJsonArray files = json(run);
    QCOMPARE(files.size(), 1);
    const QJsonObject fan = files[0].toObject();
    QCOMPARE(fan["application"].toString(), QStringLiteral("FAN"));
    QCOMPARE(fan["power_unit"].toString(), QStringLiteral("kW"));
    QCOMPARE(fan["currency"]["symbol"].toString(), QStringLiteral("€"));
    // 87.6 is 1 % of the 8760 yearly hours, so the first duty point holds 1 % of the flow hours.
    QCOMPARE(fan["annual_hours"].toInt(), 8760);
    QCOMPARE(fan["total_flow_hours"].toDouble(), 8760.0);
    QCOMPARE(fan["flow_hours"][0].toDouble(), 87.6);

    const QJsonObject drive = method(fan, QStringLiteral("variable_speed_drive"));
    QCOMPARE(drive["hourly_cost"][0].toDouble(), 16.28);
    QCOMPARE(drive["hourly_cost"][9].toDouble(), 0.02);
    // Formatting with three decimals compares the cost without depending on the exact bits of the
    // double.
    QCOMPARE(QString::number(drive["annual_cost"].toDouble(), 'f', 3), QStringLiteral("30483.048"));
    QCOMPARE(QString::number(method(fan, QStringLiteral("no_speed_control"))["annual_cost"].toDouble(), 'f', 3),
             QStringLiteral("138315.789"));
    QCOMPARE(method(fan, QStringLiteral("custom_curve_1"))["selected"].toBool(), false);
    // A fan has no throttling valve method, so method() finds nothing and returns an empty object.
    QVERIFY(method(fan, QStringLiteral("throttling_valve")).isEmpty());

    const QJsonArray costs = fan["cost_ranking"].toArray();
    // The cost ranking runs from cheapest to dearest, and the drive comes first.
    QCOMPARE(ids(costs), (QStringList {"variable_speed_drive", "inlet_vane", "outlet_damper", "no_speed_control"}));
    QCOMPARE(costs[0]["text"].toString(), QStringLiteral("€ 30,483"));
    const QJsonArray savings = fan["savings_ranking"].toArray();
    QCOMPARE(savings[0]["id"].toString(), QStringLiteral("no_speed_control"));
    // The saving of no speed control is its cost minus the drive's: 138315.789 − 30483.048 =
    // 107832.741.
    QCOMPARE(QString::number(savings[0]["savings"].toDouble(), 'f', 2), QStringLiteral("107832.74"));
    QCOMPARE(savings[0]["text"].toString(), QStringLiteral("€ 107,833"));
    const QJsonArray payback = fan["payback"].toArray();
    QCOMPARE(ids(payback), (QStringList {"no_speed_control", "outlet_damper", "inlet_vane"}));
    // Payback is the drive's cost of 12000 over the yearly saving: 12000 / 107832.74 ≈ 0.111
    // years.
    QCOMPARE(payback[0]["text"].toString(), QStringLiteral("0.111 Years"));
    QCOMPARE(QString::number(payback[0]["years"].toDouble(), 'f', 3), QStringLiteral("0.111"));
}

// Each test with a program setup of its own, empty unless the test writes one.
void TestCliEstimate::init()
{
    // A new empty configuration home for each test, so one test's setup file never reaches
    // another.
    m_configHome = std::make_unique<QTemporaryDir>();
    m_configOverride = std::make_unique<testing::EnvironmentOverride>("XDG_CONFIG_HOME", m_configHome->path());
}

void TestCliEstimate::cleanup()
{
    // The environment variable is restored first, and the directory it pointed to is removed after
    // that.
    m_configOverride.reset();
    m_configHome.reset();
}

void TestCliEstimate::energyAndLifetime_data()
{
    // The remaining columns are the values the JSON must report: emission factor and its source,
    // lifetime years, discount rate and escalation in percent.
    QTest::addColumn<QByteArray>("setup"); // the [VALUE] lines of the user's German setup
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("escalation");

    const QString germanMix = QStringLiteral("Strommix Deutschland 2024 (UBA, vorläufig)");
    const QByteArray setup("CO2FACTOR=0.25\nCO2SOURCE=Werksnetz\nLIFEYEARS=20\nDISCOUNT=0\nESCALATION=0\n");
    // With no setup and no options, the German defaults apply: 0.363 kg/kWh, 10 years, 6 %
    // discount and 2 % escalation.
    QTest::newRow("German defaults") << QByteArray() << QStringList {} << 0.363 << germanMix << 10 << 6.0 << 2.0;
    QTest::newRow("English defaults") << QByteArray() << QStringList {"--language", "en"} << 0.39
                                      << "US average 2022 (EIA)" << 10 << 6.0 << 2.0;
    // The command-line options replace every default, and a negative escalation is accepted.
    QTest::newRow("options") << QByteArray() << QStringList {"--emission-factor", "0.5", "--years",      "20",
                                                             "--discount-rate",   "8",   "--escalation", "-2.5"}
                             << 0.5 << germanMix << 20 << 8.0 << -2.5;
    QTest::newRow("the user's setup") << setup << QStringList {} << 0.25 << "Werksnetz" << 20 << 0.0 << 0.0;
    QTest::newRow("options over the setup")
        << setup << QStringList {"--years", "5", "--escalation", "3"} << 0.25 << "Werksnetz" << 5 << 0.0 << 3.0;
    // LIFEYEARS=99 is out of range and falls back to the default of 10, while the valid DISCOUNT=4
    // is still taken.
    QTest::newRow("a value out of range in the setup")
        << QByteArray("LIFEYEARS=99\nDISCOUNT=4\n") << QStringList {} << 0.363 << germanMix << 10 << 4.0 << 2.0;
    // The German setup is not the English one.
    QTest::newRow("English, the German setup unread")
        << setup << QStringList {"--language", "en"} << 0.39 << "US average 2022 (EIA)" << 10 << 6.0 << 2.0;
}

void TestCliEstimate::energyAndLifetime()
{
    QFETCH(QByteArray, setup);
    QFETCH(QStringList, options);
    QFETCH(double, factor);
    QFETCH(QString, source);
    QFETCH(int, years);
    QFETCH(double, discount);
    QFETCH(double, escalation);

    // Rows that write a setup file go through this macro first; rows without one always run.
    if (!setup.isEmpty())
        SKIP_WITHOUT_SETUP_FILE();
    // The setup is placed under the temporary configuration home that init pointed XDG_CONFIG_HOME
    // at.
    const QString setupPath = QDir(m_configHome->path()).filePath(QStringLiteral("Quenvar/QVE_DE/SETUP"));
    if (!setup.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(setupPath).absolutePath()));
        QVERIFY(writeFile(setupPath, "[VALUE]\n" + setup));
    }
    // This fixture has a damper that cannot be computed, so the null branch of the loop below is
    // exercised too.
    const Run run = estimate(options + QStringList {QStringLiteral("--json"), fixture("fan_zero_curve_value.QVX")});
    QCOMPARE(run.exitCode, 0);
    // The setup is read, never written.
    QFile kept(setupPath);
    // No setup file may appear when none was written, and a written one must keep its exact bytes.
    if (setup.isEmpty())
        QVERIFY(!kept.exists());
    else
        QVERIFY(kept.open(QIODevice::ReadOnly) && kept.readAll() == "[VALUE]\n" + setup);
    const QJsonObject fan = json(run)[0].toObject();
    QCOMPARE(fan["emission_factor_kg_per_kwh"].toDouble(), factor);
    QCOMPARE(fan["emission_factor_source"].toString(), source);
    const QJsonObject lifetime = fan["lifetime"].toObject();
    QCOMPARE(lifetime["years"].toInt(), years);
    QCOMPARE(lifetime["discount_rate_percent"].toDouble(), discount);
    QCOMPARE(lifetime["escalation_percent"].toDouble(), escalation);

    // Every method's energy a year; the savings rows' energy and CO2 against the drive's.
    const double driveEnergy = method(fan, QStringLiteral("variable_speed_drive"))["annual_energy_kwh"].toDouble();
    QCOMPARE(QString::number(method(fan, QStringLiteral("no_speed_control"))["annual_energy_kwh"].toDouble(), 'f', 1),
             QStringLiteral("1383157.9"));
    // The damper of this fixture cannot be computed, so its yearly energy is null, not a number.
    QVERIFY(method(fan, QStringLiteral("outlet_damper"))["annual_energy_kwh"].isNull());
    const QJsonArray savings = fan["savings_ranking"].toArray();
    const QJsonArray values = lifetime["methods"].toArray();
    // The lifetime methods come in the same order as the savings ranking, which lets the loop pair
    // them by index.
    QCOMPARE(ids(values), ids(savings));
    for (qsizetype row = 0; row < savings.size(); ++row) {
        const QJsonObject saving = savings[row].toObject();
        const QJsonObject value = values[row].toObject();
        const QString id = saving["id"].toString();
        if (saving["savings"].isNull()) {
            // A method that cannot be computed: every new figure is null.
            for (const char *key : {"energy_savings_kwh", "co2_avoided_kg"})
                QVERIFY2(saving[QLatin1String(key)].isNull(), key);
            for (const char *key : {"npv", "irr_percent", "lifetime_savings"})
                QVERIFY2(value[QLatin1String(key)].isNull(), key);
            continue;
        }
        // The energy saved is the method's yearly energy minus the drive's, and the CO2 avoided is
        // that energy times the emission factor.
        const double energySaved = method(fan, id)["annual_energy_kwh"].toDouble() - driveEnergy;
        QVERIFY(std::abs(saving["energy_savings_kwh"].toDouble() - energySaved) < 1e-6);
        QVERIFY(std::abs(saving["co2_avoided_kg"].toDouble() - energySaved * factor) < 1e-6);

        // The net present value written out year by year (no incentive in this project).
        double npv = -12000;
        for (int year = 1; year <= years; ++year)
            npv += saving["savings"].toDouble() * std::pow(1 + escalation / 100, year - 1)
                / std::pow(1 + discount / 100, year);
        // The tolerance is relative to the NPV, since the values run into millions.
        QVERIFY2(std::abs(value["npv"].toDouble() - npv) < 1e-6 * std::abs(npv), qPrintable(id));
        QVERIFY(value["irr_percent"].toDouble() > discount);
        QVERIFY(value["lifetime_savings"].toDouble() > value["npv"].toDouble());
    }
}

void TestCliEstimate::returnRate_data()
{
    QTest::addColumn<QString>("motorPower"); // kW, in the file's format
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("irrPercent"); // to 0.1 %; NaN: null
    QTest::addColumn<bool>("aboveRange");
    QTest::addColumn<QString>("text");

    // NaN stands for an IRR that must be null in the JSON.
    const double null = std::nan("");
    QTest::newRow("in the range") << "150.0" << QStringList {} << "no_speed_control" << 900.6 << false
                                  << "No Speed Control                   NPV € 848,828, IRR 900.6 %,";
    // A 5,000 kW motor saves so much against the drive's 12,000 that no rate up to 1,000 % uses it up.
    QTest::newRow("above the range") << "5000.0" << QStringList {} << "no_speed_control" << 1000.0 << true
                                     << "No Speed Control                   NPV € 28,680,228, IRR > 1,000 %,";
    QTest::newRow("above the range, the vane too")
        << "5000.0" << QStringList {} << "inlet_vane" << 1000.0 << true
        << "Inlet Vane Control                 NPV € 11,920,259, IRR > 1,000 %,";
    // At 95 % static head the vane costs less than the drive: nothing saved, no rate.
    QTest::newRow("nothing saved") << "150.0" << QStringList {"--static-head", "95"} << "inlet_vane" << null << false
                                   << "Inlet Vane Control                 NPV € -12,182, IRR n/a,";
}

void TestCliEstimate::returnRate()
{
    QFETCH(QString, motorPower);
    QFETCH(QStringList, options);
    QFETCH(QString, id);
    QFETCH(double, irrPercent);
    QFETCH(bool, aboveRange);
    QFETCH(QString, text);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("motor.QVX"));
    QFile source(fixture("default_fan.QVX"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // The fixture's motor power field is 18 bytes long, including its trailing space.
    const QByteArray power("P005=A1-05=150.0; ");
    QVERIFY(bytes.contains(power));
    // The value keeps the width of its field.
    bytes.replace(power, "P005=A1-05=" + (motorPower.toLatin1() + ';').leftJustified(power.size() - 11));
    QVERIFY(writeFile(path, bytes));
    // English keeps the summary texts below comparable, with point decimals and comma thousands.
    options << QStringLiteral("--language") << QStringLiteral("en");

    const Run run = estimate(options + QStringList {QStringLiteral("--json"), path});
    QCOMPARE(run.exitCode, 0);
    QJsonObject value;
    for (const QJsonValue &entry : json(run)[0][QStringLiteral("lifetime")][QStringLiteral("methods")].toArray())
        if (entry[QStringLiteral("id")].toString() == id)
            value = entry.toObject();
    QVERIFY(!value.isEmpty());
    if (std::isnan(irrPercent))
        QVERIFY(value["irr_percent"].isNull());
    else
        QCOMPARE(std::round(value["irr_percent"].toDouble() * 10) / 10, irrPercent);
    QCOMPARE(value["irr_above_range"].toBool(), aboveRange);
    QCOMPARE(value["irr_below_range"].toBool(), false);

    // The readable summary with the same options must show the NPV and IRR line of the method.
    const Run summary = estimate(options + QStringList {path});
    QVERIFY2(summary.out.contains(text), qPrintable(summary.out));
}

void TestCliEstimate::noNegativeZero_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("text");

    // At 95 % static head the drive uses 204 kWh a year more than the inlet vane: -204 kWh is
    // -40.9 kg CO2 at 0.2 kg/kWh, and -0 kg at a factor of 0.
    QTest::newRow("a fraction of a tonne") << QStringList {"--emission-factor", "0.2"}
                                           << "Inlet Vane Control                         -204 kWh   0.0 t CO2\n";
    QTest::newRow("no emission") << QStringList {"--emission-factor", "0"}
                                 << "Inlet Vane Control                         -204 kWh   0.0 t CO2\n";
}

void TestCliEstimate::noNegativeZero()
{
    QFETCH(QStringList, options);
    QFETCH(QString, text);

    // The 95 % static head makes the drive use more energy than the inlet vane, so its savings row
    // is negative.
    options << QStringLiteral("--language") << QStringLiteral("en") << QStringLiteral("--static-head")
            << QStringLiteral("95");
    const Run summary = estimate(options + QStringList {fixture("default_fan.QVX")});
    QCOMPARE(summary.exitCode, 0);
    QVERIFY2(summary.out.contains(text), qPrintable(summary.out));
    // Matches -0, -0.0 or -0,0 when no further digit or separator follows, so a real value such as
    // -0.5 or -204 does not match.
    QVERIFY2(!summary.out.contains(QRegularExpression(QStringLiteral("-0([.,]0*)?(?![.,0-9])"))),
             qPrintable(summary.out));
    const Run run = estimate(options + QStringList {QStringLiteral("--json"), fixture("default_fan.QVX")});
    // In the JSON a -0 value directly before a comma, brace or bracket would be a negative zero.
    QVERIFY2(!run.out.contains(QRegularExpression(QStringLiteral(":\\s*-0(\\.0*)?\\s*[,}\\]]"))), qPrintable(run.out));
}

void TestCliEstimate::energyValuesOutOfRange_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::newRow("factor 3") << QStringList {"--emission-factor", "3"}
                              << "--emission-factor must be a number from 0 to 2.";
    QTest::newRow("no years") << QStringList {"--years", "0"} << "--years must be a number from 1 to 30.";
    QTest::newRow("part of a year") << QStringList {"--years", "2.5"} << "--years must be a number from 1 to 30.";
    QTest::newRow("rate -100 %") << QStringList {"--discount-rate", "-100"}
                                 << "--discount-rate must be a number from 0 to 30.";
    QTest::newRow("not a number") << QStringList {"--escalation", "two"}
                                  << "--escalation must be a number from -10 to 20.";
}

void TestCliEstimate::energyValuesOutOfRange()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const Run run = estimate(options + QStringList {fixture("default_fan.QVX")});
    // Each out-of-range option is a usage error. Nothing reaches stdout, and the message is
    // prefixed by the program and subcommand names.
    QCOMPARE(run.exitCode, int(cli::ExitUsage));
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("wattmark-cli estimate: ") + message), qPrintable(run.err));
}

void TestCliEstimate::pumpWithBothCustomCurves()
{
    const Run run = estimate({QStringLiteral("--json"), fixture("pump_two_custom_curves.QVX")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject pump = json(run)[0].toObject();
    QCOMPARE(pump["application"].toString(), QStringLiteral("PUMP"));
    QCOMPARE(pump["power_unit"].toString(), QStringLiteral("HP"));
    // The pump fixture uses another currency, and its subunit text comes through into the JSON.
    QCOMPARE(pump["currency"]["subunit"].toString(), QStringLiteral("kr/100"));
    QCOMPARE(ids(pump["methods"].toArray()),
             (QStringList {"no_speed_control", "variable_speed_drive", "throttling_valve", "custom_curve_1",
                           "custom_curve_2"}));
    QCOMPARE(method(pump, QStringLiteral("custom_curve_2"))["name"].toString(), QStringLiteral("Two speed"));
    QCOMPARE(method(pump, QStringLiteral("custom_curve_2"))["selected"].toBool(), true);
    // The cost ranking holds all five methods. The savings ranking leaves out the drive, the
    // method every saving is measured against.
    QCOMPARE(pump["cost_ranking"].toArray().size(), 5);
    QCOMPARE(pump["savings_ranking"].toArray().size(), 4);
    QCOMPARE(ids(pump["payback"].toArray()),
             (QStringList {"no_speed_control", "throttling_valve", "custom_curve_1", "custom_curve_2"}));
    // The incentive (20 per HP of 75 HP) is part of every payback.
    const double driveCost = method(pump, QStringLiteral("variable_speed_drive"))["annual_cost"].toDouble();
    const double valveCost = method(pump, QStringLiteral("throttling_valve"))["annual_cost"].toDouble();
    const QJsonObject valvePayback = pump["payback"][1].toObject();
    // This is the formula the payback must follow: drive cost / (valve cost − drive cost +
    // incentive), with 75 × 20 = 1500 as the incentive.
    QCOMPARE(valvePayback["years"].toDouble(), 12000.0 / (valveCost - driveCost + 75 * 20));
}

void TestCliEstimate::curveValueOfZero()
{
    const Run run = estimate({QStringLiteral("--json"), fixture("fan_zero_curve_value.QVX")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject fan = json(run)[0].toObject();
    const QJsonObject damper = method(fan, QStringLiteral("outlet_damper"));
    // A curve value of 0 makes the damper not computable, and its cost is null rather than a
    // number.
    QCOMPARE(damper["computable"].toBool(), false);
    QVERIFY(damper["annual_cost"].isNull());
    const QJsonArray costs = fan["cost_ranking"].toArray();
    // Ranks 4 and 5 of the cost ranking are the damper and then custom_curve_1.
    QCOMPARE(ids(costs).mid(3), (QStringList {"outlet_damper", "custom_curve_1"}));
    QCOMPARE(costs[3]["text"].toString(), QStringLiteral("n/a"));
    QVERIFY(costs[3]["annual_cost"].isNull());
    const QJsonArray payback = fan["payback"].toArray();
    QVERIFY(payback[1]["years"].isNull());
    QCOMPARE(payback[1]["text"].toString(), QStringLiteral("n/a"));
    // No infinite or NaN value reaches the output in any form.
    QVERIFY(!run.out.contains(QStringLiteral("inf")) && !run.out.contains(QStringLiteral("nan")));
}

void TestCliEstimate::readableSummary()
{
    // Without --json the readable summary is printed. The regular expressions allow any padding
    // between a method's name and its value.
    const Run run = estimate({fixture("default_fan.QVX")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QStringLiteral("Payback Estimation: Fan Application\n")));
    QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("Variable Speed Drive +€ 30,483\n"))));
    QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("No Speed Control +0.111 Years\n"))));
}

void TestCliEstimate::fileWithoutCurveLines()
{
    // What the file leaves out is what the program has after its start-up: the setup's curves with
    // three decimals (the damper's 0.003 at 10 % flow, where the table's own default is 0.0033).
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("motor_only.QVX"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // CURRENCY MODE 1 gives the dollar sign, which the expression below escapes. Only the inputs
    // are written, no curve lines.
    file.write("[APPLICATION]\r\nFAN\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n1\r\n[DATA ENERGY SAVER]\r\n"
               + testing::defaultFanInputLines() + "[INFO]\r\n");
    file.close();

    const Run run = estimate({path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("Outlet Damper Control +\\$ 100,574\n"))),
             qPrintable(run.out));
}

void TestCliEstimate::dutyCycleMustTotal100_data()
{
    QTest::addColumn<int>("percentAt60"); // the default fan's 24 changed to this
    QTest::addColumn<bool>("asJson");

    QTest::newRow("total 90, summary") << 14 << false;
    QTest::newRow("total 101, summary") << 25 << false;
    QTest::newRow("total 90, JSON") << 14 << true;
    QTest::newRow("total 101, JSON") << 25 << true;
}

void TestCliEstimate::dutyCycleMustTotal100()
{
    QFETCH(int, percentAt60);
    QFETCH(bool, asJson);
    // The default fan's other points total 76, so 14 gives 90 and 25 gives 101.
    const QString total = QString::number(76 + percentAt60);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("duty.QVX"));
    QVERIFY(testing::writeFanWithDutyAt60(path, percentAt60));
    // No figures for that file, the check's message named after it; the next file is estimated.
    QStringList arguments {path, fixture("default_fan.QVX")};
    if (asJson)
        arguments.prepend(QStringLiteral("--json"));
    const Run run = estimate(arguments);
    // Exit code 1 reports the refused file even though the second file is estimated.
    QCOMPARE(run.exitCode, 1);
    // Both lines of the check's message go to stderr, each prefixed by the refused file's path.
    QCOMPARE(run.err,
             path + QStringLiteral(": Total Duty Cycle Percentages should equal 100%\n") + path
                 + QStringLiteral(": Percentages entered currently equal: ") + total + QStringLiteral("%\n"));
    if (asJson) {
        const QJsonArray files = json(run);
        QCOMPARE(files.size(), 2);
        const QJsonObject refused = files[0].toObject();
        // The system curve's keys are on every object, a refused file's too.
        QCOMPARE(refused.keys(),
                 (QStringList {"error", "file", "min_speed_percent", "static_head_percent", "warnings"}));
        QCOMPARE(refused["file"].toString(), path);
        QCOMPARE(refused["error"].toString(),
                 QStringLiteral("Total Duty Cycle Percentages should equal 100%\n"
                                "Percentages entered currently equal: ")
                     + total + u'%');
        QCOMPARE(files[1]["file"].toString(), fixture("default_fan.QVX"));
        QCOMPARE(files[1]["cost_ranking"][0]["text"].toString(), QStringLiteral("€ 30,483"));
    } else {
        // In the summary a refused file gets no heading of its path, and the output starts with
        // the estimated fan.
        QVERIFY2(!run.out.contains(path + u'\n'), qPrintable(run.out));
        QVERIFY(run.out.startsWith(fixture("default_fan.QVX") + u'\n'));
        QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("Variable Speed Drive +€ 30,483\n"))));
    }
}

void TestCliEstimate::messagesInGerman()
{
    // The real program in German: the duty cycle check's message and the count of left-out errors.
    QTemporaryDir folder;
    const QString duty = folder.filePath(QStringLiteral("duty.QVX"));
    const QString bad = folder.filePath(QStringLiteral("bad.QVX"));
    QVERIFY(testing::writeFanWithDutyAt60(duty, 14));
    QVERIFY(writeFile(bad, fanWithBadLines(102)));
    // The built program is run directly, with --language before the subcommand, so the German
    // message texts are checked end to end.
    QProcess cli;
    cli.start(QStringLiteral(WATTMARK_CLI_PATH),
              {QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("estimate"), duty, bad});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 1);
    const QStringList errors = testing::consoleText(cli.readAllStandardError()).split(u'\n');
    QCOMPARE(errors.mid(0, 2),
             (QStringList {duty + QStringLiteral(": Die Summe der Prozentwerte des Arbeitszyklus muss 100% ergeben"),
                           duty + QStringLiteral(": Die eingegebenen Prozentwerte ergeben zurzeit: 90%")}));
    // The count is two duty cycle lines, 100 bad-line messages, one count of the rest, and the
    // empty string after the final newline.
    QCOMPARE(errors.size(), 2 + 100 + 1 + 1);
    QCOMPARE(errors[2], bad + QStringLiteral(": Fehler in Zeile : 8 !"));
    // 102 bad lines minus the 100 shown leaves 2 counted.
    QCOMPARE(errors[102], bad + QStringLiteral(": ... und 2 weitere Fehler"));
    QCOMPARE(errors[103], QString());
    // The duty file is refused, so stdout starts with the bad file, which is estimated from what
    // could be read of it.
    QVERIFY(testing::consoleText(cli.readAllStandardOutput()).startsWith(bad + u'\n'));
}

void TestCliEstimate::filesThatCannotBeEstimated_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no such file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // Empty contents means no file is written, so the estimate meets a missing file.
    QTest::newRow("missing file") << QByteArray() << 1 << testing::systemReason(ENOENT, testing::FileNotFound);
    const QByteArray defaultFan = testing::readFixture("default_fan.QVX");
    // A copy of the default fan with the application changed to one the estimate cannot handle.
    QTest::newRow("cooling tower") << QByteArray(defaultFan).replace("\r\nFAN\r\n", "\r\nCOOLING TOWER\r\n") << 1
                                   << "cooling tower";
    // The explicit length of 11 keeps the NUL bytes at the end.
    QTest::newRow("not a project") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << 1
                                   << "Application Information is Missing! Unable to load this file.";
    // An unreadable line is reported but does not stop the estimate, so the exit code is 0.
    QTest::newRow("line error, answered OK") << QByteArray("[APPLICATION]\r\nFAN\r\n[POWER]\r\nKW\r\n"
                                                           "[CURRENCY MODE]\r\n0\r\n[DATA ENERGY SAVER]\r\n"
                                                           "P0x5=A1-05=150.0;\r\n")
            + testing::defaultFanInputLines()
            + "[INFO]\r\n" << 0 << "Error in line : 8 !";
    // Cut off inside a parameter line, or at a line end before the [INFO] lines: not estimated,
    // though every line there is reads well.
    QTest::newRow("cut off inside a parameter line") << defaultFan.left(defaultFan.indexOf("P005=A1-05=150") + 12) << 1
                                                     << "The file is incomplete: it ends inside line 28.";
    // The file ends at the start of the P041 line, on a line end, before the [INFO] section.
    QTest::newRow("cut off before the [INFO] lines")
        << defaultFan.left(defaultFan.indexOf("P041=")) << 1 << "The file is incomplete: it lacks the section [INFO].";
    // A single line end, because an empty QByteArray in this table means no file at all.
    QTest::newRow("empty") << QByteArray("\r\n") << 1 << "The file is empty.";
}

void TestCliEstimate::filesThatCannotBeEstimated()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.QVX"));
    // Only rows with contents write the file; the missing-file row leaves the path absent.
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // The other files are still estimated and printed.
    const Run run = estimate({QStringLiteral("--json"), path, fixture("default_fan.QVX")});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith(path + QStringLiteral(": ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Each message must appear exactly once, even though the file is both checked and loaded.
    QCOMPARE(run.err.count(message), 1);
    const QJsonArray files = json(run);
    QCOMPARE(files.last()["file"].toString(), fixture("default_fan.QVX"));
    // A refused file has no JSON object, so only the fan remains. The line-error file is still
    // estimated, giving two objects.
    QCOMPARE(files.size(), exitCode == 0 ? 2 : 1);
}

void TestCliEstimate::manyFilesKeepTheirOrder()
{
    // Enough files to be estimated on several threads: output and messages stay in argument order.
    QTemporaryDir folder;
    QStringList arguments {QStringLiteral("--json")};
    QStringList expectedFiles;
    QStringList expectedErrors;
    // 300 files, of which the 43 with index % 7 == 3 are broken.
    for (int index = 0; index < 300; ++index) {
        const QString path = folder.filePath(QStringLiteral("p%1.QVX").arg(index));
        if (index % 7 == 3) {
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // The broken files lack the [APPLICATION] section, so each is refused.
            broken.write("[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n1\r\n");
            expectedErrors << path;
        } else {
            // Odd indexes copy the pump fixture and even ones the fan, so consecutive estimates
            // differ.
            QVERIFY(QFile::copy(fixture(index % 2 ? "pump_two_custom_curves.QVX" : "default_fan.QVX"), path));
            expectedFiles << path;
        }
        arguments << path;
    }
    const Run run = estimate(arguments);
    QCOMPARE(run.exitCode, 1);
    QStringList files;
    for (const QJsonValue &file : json(run))
        files << file[QStringLiteral("file")].toString();
    QCOMPARE(files, expectedFiles);
    QStringList errors;
    // The path is the text before the first ": " of each stderr line, which expects exactly one
    // line per broken file.
    for (const QString &line : run.err.split(u'\n', Qt::SkipEmptyParts))
        errors << line.section(QStringLiteral(": "), 0, 0);
    QCOMPARE(errors, expectedErrors);
}

void TestCliEstimate::messagesOfBadLines_data()
{
    QTest::addColumn<int>("badLines");

    // The rows lie on both sides of the 100-message limit.
    QTest::newRow("50 bad lines, each told") << 50;
    QTest::newRow("100 bad lines, each told") << 100;
    QTest::newRow("101 bad lines, 1 counted") << 101;
    QTest::newRow("150 bad lines, 50 counted") << 150;
}

void TestCliEstimate::messagesOfBadLines()
{
    QFETCH(int, badLines);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.QVX"));
    QVERIFY(writeFile(path, fanWithBadLines(badLines)));
    const Run run = estimate({QStringLiteral("--json"), path});
    // The questions are answered OK: the file is estimated with what it could be read of it.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(json(run).size(), 1);
    QCOMPARE(run.err, badLineMessages(path, badLines));
}

void TestCliEstimate::messagesOfBadLinesKeepTheOrderOfTheFiles()
{
    // Enough files to be estimated on several threads: each file's messages stay together, in the
    // order of the files, whichever thread read them.
    QTemporaryDir folder;
    QStringList arguments;
    QStringList expectedFiles;
    QString expectedErrors;
    for (int index = 0; index < 40; ++index) {
        const QString path = folder.filePath(QStringLiteral("p%1.QVX").arg(index));
        // The files cycle through 150, 2 and 0 bad lines, so some hit the limit, some have a few
        // messages and some have none.
        const int badLines = index % 3 == 0 ? 150 : index % 3 == 1 ? 2 : 0;
        QVERIFY(writeFile(path, fanWithBadLines(badLines)));
        arguments << path;
        expectedFiles << path;
        // The expected stderr is each file's messages in argument order; a file without bad lines
        // adds nothing.
        expectedErrors += badLineMessages(path, badLines);
    }
    const Run run = estimate(QStringList {QStringLiteral("--json")} + arguments);
    QCOMPARE(run.exitCode, 0);
    QStringList files;
    for (const QJsonValue &file : json(run))
        files << file[QStringLiteral("file")].toString();
    QCOMPARE(files, expectedFiles);
    QCOMPARE(run.err, expectedErrors);
}

void TestCliEstimate::germanLocale_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines"); // of the summary

    // The points are escaped for the regular expression. The English texts still carry German
    // separators, because the locale decides the numbers.
    const QStringList english {"Variable Speed Drive +€ 30\\.483\n", "No Speed Control +€ 107\\.833\n",
                               "No Speed Control +0,111 Years\n", "Inlet Vane Control +0,268 Years\n"};
    const QStringList german {"Frequenzumrichter +€ 30\\.483\n", "Ohne Drehzahlregelung +€ 107\\.833\n",
                              "Ohne Drehzahlregelung +0,111 Jahre\n", "Drallregelung +0,268 Jahre\n"};
    QTest::newRow("LANG, English texts") << QByteArray("LANG") << "en" << english;
    QTest::newRow("LC_ALL, English texts") << QByteArray("LC_ALL") << "en" << english;
    QTest::newRow("LANG, German texts") << QByteArray("LANG") << "de" << german;
    QTest::newRow("LC_ALL, German texts") << QByteArray("LC_ALL") << "de" << german;
}

void TestCliEstimate::germanLocale()
{
    // German users run the tool under a German locale: the summary's numbers have the German
    // separators whatever the language of the texts, the figures are the same, and the JSON's
    // numbers are JSON numbers as under any other locale.
    QFETCH(QByteArray, variable);
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    // Rows are skipped when the system has no German locale.
    if (const QString why = testing::whyNoGermanLocale(); !why.isEmpty())
        QSKIP(qPrintable(why));

    const QString fan = fixture("default_fan.QVX");
    const Run summary
        = testing::runCliWithLocale({QStringLiteral("--language"), language, QStringLiteral("estimate"), fan},
                                    variable.constData(), QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(summary.exitCode, 0);
    QCOMPARE(summary.err, QString());
    for (const QString &line : lines)
        QVERIFY2(summary.out.contains(QRegularExpression(line)), qPrintable(line + u'\n' + summary.out));

    const QStringList jsonArguments {QStringLiteral("--language"), language, QStringLiteral("estimate"),
                                     QStringLiteral("--json"),     fan,      fixture("pump_two_custom_curves.QVX")};
    // The same arguments are run under the German locale and under C.UTF-8 to compare the JSON.
    const Run german = testing::runCliWithLocale(jsonArguments, variable.constData(), QStringLiteral("de_DE.UTF-8"));
    const Run plain = testing::runCliWithLocale(jsonArguments, "LC_ALL", QStringLiteral("C.UTF-8"));
    QCOMPARE(german.exitCode, 0);
    QCOMPARE(plain.exitCode, 0);
    const QJsonArray germanFiles = json(german);
    QCOMPARE(germanFiles.size(), 2);
    const QJsonArray plainFiles = json(plain);
    // Apart from the texts, the German run's JSON must equal the C locale's, so its numbers stay
    // plain JSON numbers.
    QCOMPARE(withoutTexts(germanFiles), withoutTexts(plainFiles));
    QCOMPARE(germanFiles[0]["cost_ranking"][0]["text"].toString(), QStringLiteral("€ 30.483"));
    // Only the texts follow the locale: a decimal comma under German and a point under C.
    QCOMPARE(germanFiles[0]["payback"][0]["text"].toString().left(6), QStringLiteral("0,111 "));
    QCOMPARE(plainFiles[0]["payback"][0]["text"].toString().left(6), QStringLiteral("0.111 "));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, since the tests start processes and read files
// but show nothing.
QTEST_GUILESS_MAIN(TestCliEstimate)
#include "tst_cli_estimate.moc"
