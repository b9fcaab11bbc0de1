// wattmark-cli duty and estimate --duty-from: the fixture logs' duty cycles in the JSON and the
// text, a speed log through each project's system curve, the usage errors and the logs that give
// no duty cycle, and the command in the tool that links the core alone.

#include "support/cli_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

QList<int> integers(const QJsonValue &array)
{
    QList<int> values;
    for (const QJsonValue &value : array.toArray())
        values << value.toInt(-1);
    return values;
}

QString germanExport()
{
    return fixturePath("measured_bms_de.csv");
}

QString usLogger()
{
    return fixturePath("measured_logger_us.csv");
}

} // namespace

class TestCliDuty : public QObject
{
    Q_OBJECT

private slots:
    void jsonOfTheGermanExport();
    void textOfTheAmericanLog();
    void estimateWithTheLog_data();
    void estimateWithTheLog();
    void usageErrors_data();
    void usageErrors();
    void logsWithoutDutyCycle_data();
    void logsWithoutDutyCycle();
    void runsInTheCoreTool();
    void reportLine();
    void estimateTakesTheLogsHours();
    void numbersAsTheLocaleWritesThem_data();
    void numbersAsTheLocaleWritesThem();
    void clockChangeTold();
};

// Selects the column by its header text and measures flow against a design flow of 200, so each
// flow sample becomes a percentage of 200 before it is binned into the ten duty points.
void TestCliDuty::jsonOfTheGermanExport()
{
    const CliRun run = runCli(QStringLiteral("duty"),
                              {germanExport(), QStringLiteral("--column"), QStringLiteral("Durchfluss m³/h"),
                               QStringLiteral("--design-flow"), QStringLiteral("200"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QJsonObject duty = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // The rounded percentages still total 100: 9 + 18 + 18 + 18 + 28 + 9. The 27.27 % share at
    // point 7 is shown as 28.
    QCOMPARE(integers(duty[QStringLiteral("duty_percent")]), (QList<int> {9, 18, 18, 0, 0, 18, 0, 28, 0, 9}));
    const QJsonArray shares = duty[QStringLiteral("shares")].toArray();
    QCOMPARE(shares.size(), 10);
    // The shares are percentages with two decimals, so multiplying by 100 and rounding compares
    // them exactly. Here 27.27 % of the 2.75 running hours is 0.75 h.
    QCOMPARE(qRound(shares[7].toDouble() * 100), 2727);
    // Running, standstill and gap hours are reported separately. Only running hours feed the
    // shares, and standstill samples are left out of every point.
    QCOMPARE(duty[QStringLiteral("running_hours")].toDouble(), 2.75);
    QCOMPARE(duty[QStringLiteral("standstill_hours")].toDouble(), 0.25);
    QCOMPARE(duty[QStringLiteral("gap_hours")].toDouble(), 1.75);
    // 8030 equals 8760 × 2.75 / 3, the running share of the 3 hours that are not gap, applied to a
    // full year.
    QCOMPARE(duty[QStringLiteral("annual_hours")].toDouble(), 8030.0);
    QCOMPARE(duty[QStringLiteral("samples_used")].toInt(), 10);
    // One row has no usable number or time. It is counted and its file line (9, counting the
    // header) is reported instead of stopping the run.
    QCOMPARE(duty[QStringLiteral("samples_skipped")].toInt(), 1);
    QCOMPARE(duty[QStringLiteral("first_skipped_line")].toInt(), 9);
    QCOMPARE(duty[QStringLiteral("first")].toString(), QStringLiteral("2026-03-01T00:00:00"));
    QCOMPARE(duty[QStringLiteral("last")].toString(), QStringLiteral("2026-03-01T04:30:00"));
    QCOMPARE(duty[QStringLiteral("design_flow")].toDouble(), 200.0);
    const QJsonArray gaps = duty[QStringLiteral("gaps")].toArray();
    QCOMPARE(gaps.size(), 1);
    QCOMPARE(gaps[0][QStringLiteral("line")].toInt(), 13);
}

void TestCliDuty::textOfTheAmericanLog()
{
    const CliRun run = runCli(QStringLiteral("duty"),
                              {usLogger(), QStringLiteral("--column"), QStringLiteral("2"),
                               QStringLiteral("--speed-percent"), QStringLiteral("--language"), QStringLiteral("en")});
    QCOMPARE(run.exitCode, 0);
    // QStringList::value returns an empty string past the end, so a shorter output fails the
    // comparison instead of crashing the test.
    const QStringList lines = run.out.split(u'\n');
    // The column is given by number, but the heading names it by its header text, "Speed (%)".
    QCOMPARE(lines.value(0), QStringLiteral("Duty cycle from %1, column \"Speed (%)\":").arg(usLogger()));
    QCOMPARE(lines.value(1), QStringLiteral("  100 %:  25 %  (25.00 %)"));
    // 12.50 % is shown as 13 here, while the 37.50 % of the 50 % row is shown as 37. Together with
    // the other rows (25, 13, 12) the rounded column still totals 100.
    QCOMPARE(lines.value(2), QStringLiteral("   90 %:  13 %  (12.50 %)"));
    QCOMPARE(lines.value(6), QStringLiteral("   50 %:  37 %  (37.50 %)"));
    QVERIFY(run.out.contains(QStringLiteral("Rows skipped (no number or no time): 1, the first on line 8")));
    // 1.33 hours is the 80 running minutes and 0.33 the 20 standstill minutes. This log has no
    // gap.
    QVERIFY(run.out.contains(QStringLiteral("Running hours: 1.33, standstill hours: 0.33, gap hours: 0.00")));
}

void TestCliDuty::estimateWithTheLog_data()
{
    // Each row gives a project fixture and the duty cycle the estimate must use once the log's
    // speeds pass through that project's system curve.
    QTest::addColumn<QString>("project");
    QTest::addColumn<QList<int>>("duty");

    // No static head: the flow is the speed, the duty cycle of the duty command.
    QTest::newRow("fan, no static head") << fixturePath("default_fan.QVX")
                                         << QList<int> {25, 13, 0, 0, 13, 37, 0, 12, 0, 0};
    // 30 % static head: 100 % speed is 100 % flow; 85 % gives sqrt((0.7225 - 0.3) / 0.7) = 77.7 %,
    // 80 %; 64.9 % gives 41.6 %, 40 %; 45 % and 25 % lift nothing but run, at the lowest duty point
    // (10 %); 120 % is 100 %. Running 80 minutes: 100 % 20, 80 % 10, 40 % 10, 10 % 40 (the 45 % of
    // 12:40 holds for 20 minutes); 12.5 % each at 80 and 40 % round up at the higher flow.
    QTest::newRow("pump with 30 % static head")
        << fixturePath("pump_static_head.QVX") << QList<int> {25, 0, 13, 0, 0, 0, 12, 0, 0, 50};
}

void TestCliDuty::estimateWithTheLog()
{
    // The same log, read as speed percentages, gives different duty cycles depending on the
    // project's static head.
    QFETCH(QString, project);
    QFETCH(QList<int>, duty);
    const CliRun run
        = runCli(QStringLiteral("estimate"),
                 {project, QStringLiteral("--duty-from"), usLogger(), QStringLiteral("--column"),
                  QStringLiteral("Speed (%)"), QStringLiteral("--speed-percent"), QStringLiteral("--json")});
    // The estimate prints a JSON array with one object per project file, and the only project here
    // is the first element.
    QCOMPARE(run.exitCode, 0);
    const QJsonObject estimate = QJsonDocument::fromJson(run.out.toUtf8()).array().first().toObject();
    QCOMPARE(integers(estimate[QStringLiteral("duty_percent")]), duty);

    // The project's own duty cycle without the option.
    const CliRun own = runCli(QStringLiteral("estimate"), {project, QStringLiteral("--json")});
    QVERIFY(integers(QJsonDocument::fromJson(own.out.toUtf8()).array().first()[QStringLiteral("duty_percent")])
            != duty);
}

void TestCliDuty::usageErrors_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");

    // The log is a real fixture, so only the option under test makes each row fail. --column=2
    // shows that the option=value form is accepted.
    const QString log = germanExport();
    const QString column = QStringLiteral("--column=2");
    QTest::newRow("no column") << QStringLiteral("duty") << QStringList {log} << QStringLiteral("--column is needed");
    QTest::newRow("no log") << QStringLiteral("duty") << QStringList {column} << QStringLiteral("give one log file");
    // --flow-percent and --speed-percent are two readings of the same column and may not be given
    // together.
    QTest::newRow("two meanings") << QStringLiteral(
        "duty") << QStringList {log, column, QStringLiteral("--flow-percent"), QStringLiteral("--speed-percent")}
                                  << QStringLiteral("only one of");
    QTest::newRow("design flow 0") << QStringLiteral("duty")
                                   << QStringList {log, column, QStringLiteral("--design-flow=0")}
                                   << QStringLiteral("--design-flow must be a number above 0");
    QTest::newRow("standstill above 100")
        << QStringLiteral("duty") << QStringList {log, column, QStringLiteral("--standstill=101")}
        << QStringLiteral("--standstill must be a number from 0 to 100");
    QTest::newRow("gap limit not a number")
        << QStringLiteral("duty") << QStringList {log, column, QStringLiteral("--gap-limit=x")}
        << QStringLiteral("--gap-limit must be");
    QTest::newRow("date order") << QStringLiteral("duty")
                                << QStringList {log, column, QStringLiteral("--date-order=ymd")}
                                << QStringLiteral("--date-order must be dmy or mdy");
    // For estimate, --column is refused when no log is named, and a log is refused without a
    // column, as the next row checks.
    QTest::newRow("column without a log")
        << QStringLiteral("estimate") << QStringList {fixturePath("default_fan.QVX"), column}
        << QStringLiteral("--column needs --duty-from");
    QTest::newRow("log without column") << QStringLiteral(
        "estimate") << QStringList {fixturePath("default_fan.QVX"), QStringLiteral("--duty-from"), log}
                                        << QStringLiteral("--column is needed");
}

void TestCliDuty::usageErrors()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    // --language=en is appended to the fetched copy so the English message texts can be matched.
    // Usage errors end with exit code 2 and print nothing on stdout.
    const CliRun run = runCli(command, arguments << QStringLiteral("--language=en"));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(problem), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

void TestCliDuty::logsWithoutDutyCycle_data()
{
    // Each row holds the raw bytes of a log, written to a temporary file by the test slot.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("problem");

    // Both columns exist and are separated by semicolons. The message names the missing column and
    // lists the ones found.
    QTest::newRow("no such column") << QByteArray("time;flow\n2026-01-01 00:00;1\n2026-01-01 00:10;2\n") << "pressure"
                                    << QStringLiteral("there is no column of values \"pressure\"; the columns are: "
                                                      "time, flow.");
    // Column 1 is the time column, which holds no values to measure, so it counts as no column of
    // values.
    QTest::newRow("the time column") << QByteArray("time;flow\n2026-01-01 00:00;1\n2026-01-01 00:10;2\n") << "1"
                                     << QStringLiteral("there is no column of values \"1\"");
    QTest::newRow("empty") << QByteArray() << "1" << QStringLiteral("The file is empty.");
    // The literal is split so the hex escape stops after its two digits, because an E would
    // otherwise join the escape. The explicit length of 9 keeps the NUL bytes that a plain C
    // string would cut off.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\x00\x00",
                                          9)
                            << "1" << QStringLiteral("Line 1: the file holds binary data, not text.");
    QTest::newRow("time backwards") << QByteArray(
        "time;flow\n2026-01-01 00:10;1\n2026-01-01 00:20;1\n2026-01-01 00:30;1\n2026-01-01 00:05;1\n")
                                    << "flow" << QStringLiteral("Line 5: the time goes backwards");
    // With every value 0 there is no running sample, so no duty cycle can be formed.
    QTest::newRow("all zero") << QByteArray("time;flow\n2026-01-01 00:10;0\n2026-01-01 00:20;0\n2026-01-01 00:30;0\n")
                              << "flow" << QStringLiteral("Every value in the column \"flow\" is 0");
}

void TestCliDuty::logsWithoutDutyCycle()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, column);
    QFETCH(QString, problem);
    // The directory and the log in it are removed when the slot returns.
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("log.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const CliRun duty = runCli(
        QStringLiteral("duty"),
        {log, QStringLiteral("--column"), column, QStringLiteral("--flow-percent"), QStringLiteral("--language=en")});
    // Problems in the log's content end with exit code 1, unlike the usage errors' 2. The message
    // starts with the log's path.
    QCOMPARE(duty.exitCode, 1);
    QVERIFY(duty.out.isEmpty());
    QVERIFY2(duty.err.startsWith(log + QStringLiteral(": ")) && duty.err.contains(problem), qPrintable(duty.err));

    // The estimate stops before any project.
    const CliRun estimate
        = runCli(QStringLiteral("estimate"),
                 {fixturePath("default_fan.QVX"), QStringLiteral("--duty-from"), log, QStringLiteral("--column"),
                  column, QStringLiteral("--flow-percent"), QStringLiteral("--language=en")});
    QCOMPARE(estimate.exitCode, 1);
    QVERIFY(estimate.out.isEmpty());
    QVERIFY2(estimate.err.contains(problem), qPrintable(estimate.err));
}

void TestCliDuty::runsInTheCoreTool()
{
    // This runs with the column given by number and the design flow in option=value form. The
    // result is the same duty cycle as with the column's header name in jsonOfTheGermanExport.
    const CliRun run = runProgram({QStringLiteral("duty"), germanExport(), QStringLiteral("--column=2"),
                                   QStringLiteral("--design-flow=200"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(integers(QJsonDocument::fromJson(run.out.toUtf8()).object()[QStringLiteral("duty_percent")]),
             (QList<int> {9, 18, 18, 0, 0, 18, 0, 28, 0, 9}));
}

// A project whose duty cycle came from the German export: the report's line under the duty cycle
// table names the span and the samples; once the file's duty cycle differs, the line is gone.
void TestCliDuty::reportLine()
{
    // The fixture's ten duty percentages are rewritten to the German export's duty cycle so they
    // match the DUTY line appended below.
    QFile fixture(fixturePath("default_fan.QVX"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    const QList<int> duty {9, 18, 18, 0, 0, 18, 0, 28, 0, 9};
    for (int point = 0; point < 10; ++point) {
        // For point 7 the tag is "P017=A1-17=". The value that follows runs up to the next
        // semicolon.
        const QByteArray tag = "P0" + QByteArray::number(10 + point) + "=A1-" + QByteArray::number(10 + point) + '=';
        const qsizetype at = bytes.indexOf(tag);
        QVERIFY(at >= 0);
        const qsizetype end = bytes.indexOf(';', at);
        // The old value's width is end − at − tag.size(), and the new number may be shorter or
        // longer than it.
        bytes.replace(at + tag.size(), end - at - tag.size(), QByteArray::number(duty[point]));
    }
    // Lines end in CRLF like the fixture's. DUTY repeats the patched percentages, which is what
    // lets the report show the measured-data line.
    bytes += "[MEASURED DUTY]\r\n\r\nFILE=measured_bms_de.csv\r\nCOLUMN=Durchfluss\r\nFIRST=2026-03-01T00:00:00\r\n"
             "LAST=2026-03-01T04:30:00\r\nSAMPLES=10\r\nGAPS=1\r\nDUTY=9,18,18,0,0,18,0,28,0,9\r\n";
    QTemporaryDir folder;
    // Each call overwrites the same project and report paths. An empty string means the project
    // could not be written, and "failed: " with stderr puts the report run's error into the
    // failure message.
    const auto reportOf = [&folder](const QByteArray &project) {
        const QString path = folder.filePath(QStringLiteral("measured.QVX"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(project) != project.size())
            return QString();
        file.close();
        const QString html = folder.filePath(QStringLiteral("report.html"));
        const CliRun run
            = runCli(QStringLiteral("report"), {path, QStringLiteral("-o"), html, QStringLiteral("--language=en")});
        QFile report(html);
        if (run.exitCode != 0 || !report.open(QIODevice::ReadOnly))
            return QStringLiteral("failed: ") + run.err;
        return QString::fromUtf8(report.readAll());
    };
    // Under --language=en the span's dates are written month first, and the 10 values are the
    // SAMPLES count.
    const QString line = QStringLiteral("Duty cycle from measured data: 03/01/2026 to 03/01/2026, 10 values");
    const QString measured = reportOf(bytes);
    QVERIFY2(measured.contains(line), qPrintable(measured.left(300)));

    // Changing 28 to 27 and 9 to 10 keeps the total at 100, so only the match with the DUTY line
    // breaks. Both replacements rely on the loop above having written "28;" and "9;".
    bytes.replace("P017=A1-17=28;", "P017=A1-17=27;");
    bytes.replace("P019=A1-19=9;", "P019=A1-19=10;");
    const QString typed = reportOf(bytes);
    // The duty cycle table is still there; only the line naming the measured data is gone.
    QVERIFY2(typed.contains(QStringLiteral("Duty Cycle")) && !typed.contains(QStringLiteral("measured data")),
             qPrintable(typed.left(300)));
}

// estimate --duty-from takes the log's operating hours with its duty cycle, as the window offers;
// --keep-hours keeps the project's. The JSON and the text say which.
void TestCliDuty::estimateTakesTheLogsHours()
{
    // These arguments are shared by every estimate run below, appended after the project and its
    // own options.
    const QStringList logArguments {QStringLiteral("--duty-from"), usLogger(), QStringLiteral("--column"),
                                    QStringLiteral("Speed (%)"), QStringLiteral("--speed-percent")};
    const QString project = fixturePath("pump_static_head.QVX");
    const CliRun duty = runCli(QStringLiteral("duty"),
                               {usLogger(), QStringLiteral("--column"), QStringLiteral("2"),
                                QStringLiteral("--speed-percent"), QStringLiteral("--json")});
    // The log's proposed yearly hours are read from the duty command's JSON, where they sit under
    // proposed_operating_time.
    const qint64 logHours
        = QJsonDocument::fromJson(
              duty.out.toUtf8())[QStringLiteral("proposed_operating_time")][QStringLiteral("annual_hours")]
              .toInteger();
    const CliRun own = runCli(QStringLiteral("estimate"), {project, QStringLiteral("--json")});
    const QJsonObject ownEstimate = QJsonDocument::fromJson(own.out.toUtf8()).array().first().toObject();
    const qint64 projectHours = ownEstimate[QStringLiteral("annual_hours")].toInteger();
    // This is a precondition: the log's hours must differ from the project's, or taking one and
    // keeping the other could not be told apart. Without --duty-from the key naming the hours'
    // source is absent.
    QVERIFY(logHours != projectHours);
    QVERIFY(!ownEstimate.contains(QStringLiteral("operating_hours_from")));

    // By default the log's hours replace the project's, and operating_hours_from says "log".
    const CliRun taken
        = runCli(QStringLiteral("estimate"), QStringList {project, QStringLiteral("--json")} + logArguments);
    QCOMPARE(taken.exitCode, 0);
    const QJsonObject withLog = QJsonDocument::fromJson(taken.out.toUtf8()).array().first().toObject();
    QCOMPARE(withLog[QStringLiteral("annual_hours")].toInteger(), logHours);
    QCOMPARE(withLog[QStringLiteral("operating_hours_from")].toString(), QStringLiteral("log"));

    // --keep-hours keeps the project's hours while the duty cycle still comes from the log.
    const CliRun kept
        = runCli(QStringLiteral("estimate"),
                 QStringList {project, QStringLiteral("--json"), QStringLiteral("--keep-hours")} + logArguments);
    QCOMPARE(kept.exitCode, 0);
    const QJsonObject keptHours = QJsonDocument::fromJson(kept.out.toUtf8()).array().first().toObject();
    QCOMPARE(keptHours[QStringLiteral("annual_hours")].toInteger(), projectHours);
    QCOMPARE(keptHours[QStringLiteral("operating_hours_from")].toString(), QStringLiteral("project"));

    const CliRun text
        = runCli(QStringLiteral("estimate"),
                 QStringList {project, QStringLiteral("--language"), QStringLiteral("en")} + logArguments);
    QVERIFY2(text.out.contains(QStringLiteral("Operating hours from the measured log: ")), qPrintable(text.out));
    const CliRun keptText = runCli(
        QStringLiteral("estimate"),
        QStringList {project, QStringLiteral("--keep-hours"), QStringLiteral("--language"), QStringLiteral("en")}
            + logArguments);
    QVERIFY2(keptText.out.contains(QStringLiteral("Operating hours of the project (--keep-hours): ")),
             qPrintable(keptText.out));

    // --keep-hours has no meaning without a log, so it is a usage error (exit 2).
    const CliRun alone = runCli(QStringLiteral("estimate"), {project, QStringLiteral("--keep-hours")});
    QCOMPARE(alone.exitCode, 2);
    QVERIFY(alone.err.contains(QStringLiteral("--keep-hours needs --duty-from")));
}

// The numbers of the log options as the user's locale writes them, in the program as it runs: the
// German export's flows lie between 8 and 190 m3/h.
void TestCliDuty::numbersAsTheLocaleWritesThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("designFlow");
    QTest::addColumn<double>("expected"); // 0: refused

    // In German, "1.000" is read with the point as a thousands separator, giving 1000.
    QTest::newRow("German thousands") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("1.000") << 1000.0;
    QTest::newRow("German decimal comma") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("212,5") << 212.5;
    // In German a point is only a group separator, so "212.5" is not a valid number and the option
    // is refused.
    QTest::newRow("a point out of place in German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("212.5") << 0.0;
    QTest::newRow("English point") << QStringLiteral("C.UTF-8") << QStringLiteral("212.5") << 212.5;
    QTest::newRow("English thousands") << QStringLiteral("C.UTF-8") << QStringLiteral("1,000") << 1000.0;
}

void TestCliDuty::numbersAsTheLocaleWritesThem()
{
    // Every row is skipped when the system has no German locale, and whyNoGermanLocale gives the
    // reason that is shown.
    if (const QString why = whyNoGermanLocale(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(QString, locale);
    QFETCH(QString, designFlow);
    QFETCH(double, expected);
    const CliRun run
        = runCliWithLocale({QStringLiteral("duty"), germanExport(), QStringLiteral("--column"), QStringLiteral("2"),
                            QStringLiteral("--design-flow"), designFlow, QStringLiteral("--json")},
                           "LC_ALL", locale);
    // An expected value of 0 marks a refused option: usage exit 2, with the message naming
    // --design-flow.
    if (expected == 0) {
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("--design-flow")), qPrintable(run.err));
        return;
    }
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json[QStringLiteral("design_flow")].toDouble(), expected);
    // Every accepted design flow is at least 212.5, above the export's highest flow of 190, so not
    // every sample can lie above it.
    QCOMPARE(json[QStringLiteral("all_above_design_flow")].toBool(), false);
}

// A log across the end of summer time: the change in the JSON and told in the text, in German as
// "Zeitumstellung erkannt", not as a gap.
void TestCliDuty::clockChangeTold()
{
    const QString log = fixturePath("measured_dst_autumn_de.csv");
    // Column 3 of this log holds the flows measured against 200.
    const CliRun json = runCli(QStringLiteral("duty"),
                               {log, QStringLiteral("--column"), QStringLiteral("3"), QStringLiteral("--design-flow"),
                                QStringLiteral("200"), QStringLiteral("--json")});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject duty = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The three used points total 100 (45 + 28 + 27). The repeated hour of the clock change adds
    // no time and no gap.
    QCOMPARE(integers(duty[QStringLiteral("duty_percent")]), (QList<int> {45, 0, 28, 0, 0, 27, 0, 0, 0, 0}));
    QCOMPARE(duty[QStringLiteral("gap_count")].toInt(), 0);
    const QJsonArray changes = duty[QStringLiteral("clock_changes")].toArray();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][QStringLiteral("line")].toInt(), 17);
    QCOMPARE(changes[0][QStringLiteral("direction")].toString(), QStringLiteral("back"));
    QCOMPARE(changes[0][QStringLiteral("from")].toString(), QStringLiteral("2026-10-25T02:45:00"));

    // Every sample above a design flow of 1: said so.
    const CliRun above = runCli(QStringLiteral("duty"),
                                {log, QStringLiteral("--column"), QStringLiteral("3"), QStringLiteral("--design-flow"),
                                 QStringLiteral("1"), QStringLiteral("--language"), QStringLiteral("en")});
    QVERIFY2(above.out.contains(QStringLiteral("Every running sample is above 100 % flow")), qPrintable(above.out));

    // Only the German part is skipped without a German locale; the JSON and English checks above
    // have already run.
    if (const QString why = whyNoGermanLocale(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const CliRun german
        = runCliWithLocale({QStringLiteral("duty"), log, QStringLiteral("--column"), QStringLiteral("3"),
                            QStringLiteral("--design-flow"), QStringLiteral("200")},
                           "LC_ALL", QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(german.exitCode, 0);
    QVERIFY2(german.out.contains(QStringLiteral("Zeitumstellung erkannt (Zeile 17, 25.10.2026 02:00 nach "
                                                "25.10.2026 02:45)")),
             qPrintable(german.out));
    // The clock change is not counted as a gap, so the German text reports no gaps.
    QVERIFY2(german.out.contains(QStringLiteral("Keine Lücken")), qPrintable(german.out));
}

// QTEST_MAIN creates the application object suited to the linked Qt modules and runs every test
// slot of the class.
QTEST_MAIN(TestCliDuty)
#include "tst_cli_duty.moc"
