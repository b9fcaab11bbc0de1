// A measured log made into the duty cycle: the two fixture logs (a German building management
// export and an American data logger file) against their hand count, the reading of the common
// file shapes and time forms, the flow point of a value, the rounding to 100, the operating time
// proposed, and what a bad or hostile file gets.

#include "core/measured/log_format.h"
#include "core/measured/measured_duty.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;

Q_DECLARE_METATYPE(wattmark::LogTimeFormat)

namespace {

using Percents = std::array<int, FlowPointCount>;

QString fixture(const char *name)
{
    return QStringLiteral(WATTMARK_FIXTURES_DIR "/") + QLatin1String(name);
}

LogFormat sniffedFile(const QString &path)
{
    const LogHead head = readLogHead(path);
    const auto sniffed = sniffLogFormat(head.bytes, head.complete);
    if (const auto *problem = std::get_if<LogProblem>(&sniffed))
        qFatal("%s: %s", qPrintable(path), qPrintable(problem->text));
    return std::get<LogFormat>(sniffed);
}

MeasuredDuty measured(const QString &path, const LogFormat &format, const MeasuredDutyOptions &options)
{
    const auto result = measureDuty(path, format, options);
    if (const auto *problem = std::get_if<LogProblem>(&result))
        qFatal("%s: line %d: %s", qPrintable(path), problem->line, qPrintable(problem->text));
    return std::get<MeasuredDuty>(result);
}

class TemporaryLog
{
public:
    explicit TemporaryLog(const QByteArray &bytes)
    {
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path()));
    }
    QString path() const { return m_folder.filePath(QStringLiteral("log.csv")); }

private:
    QTemporaryDir m_folder;
};

} // namespace

class TestMeasuredDuty : public QObject
{
    Q_OBJECT

private slots:
    void germanBuildingExport();
    void germanExportDesignFlowProposed();
    void americanLoggerFile();
    void fileShapes_data();
    void fileShapes();
    void timeForms_data();
    void timeForms();
    void numbers_data();
    void numbers();
    void nearestFlowPoint_data();
    void nearestFlowPoint();
    void flowOfSpeed_data();
    void flowOfSpeed();
    void roundedToHundred_data();
    void roundedToHundred();
    void operatingTimeProposed_data();
    void operatingTimeProposed();
    void dateOrderFoundFurtherOn();
    void logWithoutTime();
    void gapLimitGiven();
    void badFiles_data();
    void badFiles();
    void hugeLinePassedOver();
};

// 15-minute steps; 200 m3/h is 100 %. By hand (minutes): 00:00 95 % -> 100 % for 15; 00:15 90 %
// for 30 (a step of 30 is no gap under the limit of 3 x 15); 00:45 75 % -> 80 % for 30, since the
// row of 01:00 has text and is skipped; 01:15 50 % for 15; 01:30 4 % is standstill for 15; 01:45
// 7.5 % -> 10 % for 15; 02:00 50 % for one median step of 15, then a gap of 105 minutes to 04:00;
// 04:00 to 04:30 30 % for 3 x 15, the last for one median step. Running 165 minutes: 15, 30, 30,
// 0, 0, 30, 0, 45, 0, 15 are 9.09, 18.18, 18.18, 0, 0, 18.18, 0, 27.27, 0, 9.09 %; the floors
// total 99 and the largest remainder (.27 at 30 %) gets the last percent.
void TestMeasuredDuty::germanBuildingExport()
{
    const QString path = fixture("measured_bms_de.csv");
    const LogFormat format = sniffedFile(path);
    QCOMPARE(format.encoding, LogEncoding::Windows1252);
    QCOMPARE(format.delimiter, ';');
    QCOMPARE(format.decimalMark, ',');
    QCOMPARE(format.headerLine, 5);
    QCOMPARE(format.firstDataLine, 6);
    QCOMPARE(format.timeFormat, LogTimeFormat::DayMonthYear);
    QVERIFY(format.dateOrderDecided);
    QCOMPARE(format.timeColumn, 0);
    QCOMPARE(format.columnNames,
             QStringList(
                 {QStringLiteral("Zeitstempel"), QStringLiteral("Durchfluss m³/h"), QStringLiteral("Temperatur °C")}));
    QCOMPARE(logColumnIndex(format, QStringLiteral("durchfluss M³/h")), std::optional<int>(1));
    QCOMPARE(logColumnIndex(format, QStringLiteral("3")), std::optional<int>(2));

    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::Flow;
    options.designFlow = 200;
    const MeasuredDuty duty = measured(path, format, options);
    QCOMPARE(duty.dutyPercent, (Percents {9, 18, 18, 0, 0, 18, 0, 28, 0, 9}));
    QCOMPARE(std::accumulate(duty.dutyPercent.begin(), duty.dutyPercent.end(), 0), 100);
    QCOMPARE(qRound(duty.shares[7] * 1000), 27273);
    QCOMPARE(qRound(duty.shares[0] * 1000), 9091);
    QCOMPARE(duty.runningHours, 2.75);
    QCOMPARE(duty.standstillHours, 0.25);
    QCOMPARE(duty.gapHours, 1.75);
    QCOMPARE(duty.annualHours, 8030.0); // 165 of 180 logged minutes
    QCOMPARE(duty.proposal.annualHours, 8050); // 23 h x 7 d x 50 weeks
    QCOMPARE(duty.samplesUsed, 10);
    QCOMPARE(duty.standstillSamples, 1);
    QCOMPARE(duty.samplesSkipped, 1);
    QCOMPARE(duty.firstSkippedLine, 9);
    QCOMPARE(duty.medianStepSeconds, 900.0);
    QCOMPARE(duty.gapLimitSeconds, 2700.0);
    QCOMPARE(duty.gapCount, 1);
    QCOMPARE(duty.gaps.front().line, 13);
    QCOMPARE(logTimeText(duty.gaps.front().from), QStringLiteral("2026-03-01T02:00:00"));
    QCOMPARE(logTimeText(duty.gaps.front().to), QStringLiteral("2026-03-01T04:00:00"));
    QCOMPARE(logTimeText(duty.first), QStringLiteral("2026-03-01T00:00:00"));
    QCOMPARE(logTimeText(duty.last), QStringLiteral("2026-03-01T04:30:00"));
}

// Without a flow at 100 % the column's 99th percentile is proposed: of ten values the largest,
// 190. Every value then lands on the flow point it had at 200: 180 is 94.7 %, 90 %; 150 is
// 78.9 %, 80 %; 60 is 31.6 %, 30 %; 15 is 7.9 %, 10 %; 8 is 4.2 %, standstill.
void TestMeasuredDuty::germanExportDesignFlowProposed()
{
    const QString path = fixture("measured_bms_de.csv");
    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::Flow;
    const MeasuredDuty duty = measured(path, sniffedFile(path), options);
    QVERIFY(duty.designFlowProposed);
    QCOMPARE(duty.designFlow, 190.0);
    QCOMPARE(duty.dutyPercent, (Percents {9, 18, 18, 0, 0, 18, 0, 28, 0, 9}));
}

// 10-minute steps of the drive's speed, no static head: flow = speed. By hand: 11:40 100 % for
// 10; 11:50 85 % -> 90 % for 10; 12:00 64.9 % -> 60 % for 10; 12:10 0 % standstill for 20 (the
// row of 12:20 is skipped); 12:30 45 % -> 50 % for 10; 12:40 45 % for 20 (no gap: the limit is
// 30); 1:00 PM 25 % -> 30 % for 10; 1:10 PM 120 % -> 100 % for one median step, 10. Running 80
// minutes: 25, 12.5, 0, 0, 12.5, 37.5, 0, 12.5, 0, 0 %. The floors total 98; four remainders of
// .5 tie and the two higher flows, 90 % and 60 %, get the two percents.
void TestMeasuredDuty::americanLoggerFile()
{
    const QString path = fixture("measured_logger_us.csv");
    const LogFormat format = sniffedFile(path);
    QCOMPARE(format.encoding, LogEncoding::Utf8);
    QCOMPARE(format.delimiter, ',');
    QCOMPARE(format.decimalMark, '.');
    QCOMPARE(format.headerLine, 3);
    QCOMPARE(format.firstDataLine, 4);
    QCOMPARE(format.timeFormat, LogTimeFormat::MonthDayYear);
    QVERIFY(format.dateOrderDecided);
    QCOMPARE(format.columnNames.value(0), QStringLiteral("Date Time")); // the byte order mark is not a name
    QCOMPARE(logColumnIndex(format, QStringLiteral("Speed (%)")), std::optional<int>(1));

    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::SpeedPercent;
    const MeasuredDuty duty = measured(path, format, options);
    QCOMPARE(duty.dutyPercent, (Percents {25, 13, 0, 0, 13, 37, 0, 12, 0, 0}));
    QCOMPARE(duty.shares[5], 37.5);
    QCOMPARE(duty.runningHours * 60, 80.0);
    QCOMPARE(duty.standstillHours * 60, 20.0);
    QCOMPARE(duty.gapHours, 0.0);
    QCOMPARE(duty.gapCount, 0);
    QCOMPARE(duty.samplesUsed, 8);
    QCOMPARE(duty.samplesSkipped, 1);
    QCOMPARE(duty.firstSkippedLine, 8);
    QCOMPARE(logTimeText(duty.first), QStringLiteral("2026-03-14T11:40:00"));
    QCOMPARE(logTimeText(duty.last), QStringLiteral("2026-03-14T13:10:00"));

    // With 50 % static head, 45 % speed lifts no water: standstill, as is 0 %.
    options.staticHeadPercent = 50;
    const MeasuredDuty lifted = measured(path, format, options);
    QCOMPARE(lifted.standstillHours * 60, 70.0);
}

void TestMeasuredDuty::fileShapes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<char>("decimalMark");
    QTest::addColumn<int>("headerLine");
    QTest::addColumn<int>("firstDataLine");
    QTest::addColumn<int>("timeColumn");
    QTest::addColumn<int>("clockColumn");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("tab, ISO, header") << QByteArray("time\tflow\n2026-01-01T00:00\t1.5\n2026-01-01T00:01\t2\n"
                                                    "2026-01-01T00:02\t2.5\n")
                                      << '\t' << '.' << 1 << 2 << 0 << -1
                                      << QStringList {QStringLiteral("time"), QStringLiteral("flow")};
    QTest::newRow("no header, value first")
        << QByteArray("12,5;01.01.2026 00:00\n13,5;01.01.2026 00:15\n14,5;01.01.2026 00:30\n") << ';' << ',' << 0 << 1
        << 1 << -1 << QStringList {QStringLiteral("Column 1"), QStringLiteral("Column 2")};
    QTest::newRow("date and time apart")
        << QByteArray("Datum;Zeit;Wert\n01.01.2026;00:00;1\n01.01.2026;00:15;2\n01.01.2026;00:30;3\n") << ';' << '.'
        << 1 << 2 << 0 << 1 << QStringList {QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Wert")};
    QTest::newRow("one column of values") << QByteArray("flow\n1.5\n2.5\n3.5\n") << '\0' << '.' << 1 << 2 << -1 << -1
                                          << QStringList {QStringLiteral("flow")};
    QTest::newRow("preamble, blank lines, quoted, CR LF")
        << QByteArray("Logger 7\r\n\r\n\"When\";\"Flow\"\r\n\"2026-01-01 00:00\";\"1,0\"\r\n"
                      "\"2026-01-01 00:10\";\"2,0\"\r\n\r\n\"2026-01-01 00:20\";\"3,0\"\r\n")
        << ';' << ',' << 3 << 4 << 0 << -1 << QStringList {QStringLiteral("When"), QStringLiteral("Flow")};
    QTest::newRow("UTF-8 header without mark")
        << QByteArray("Zeit;Durchfluss m\xC2\xB3/h\n2026-01-01 00:00;1\n2026-01-01 00:10;2\n2026-01-01 00:20;3\n")
        << ';' << '.' << 1 << 2 << 0 << -1 << QStringList {QStringLiteral("Zeit"), QStringLiteral("Durchfluss m³/h")};
}

void TestMeasuredDuty::fileShapes()
{
    QFETCH(QByteArray, bytes);
    const auto sniffed = sniffLogFormat(bytes, true);
    if (const auto *problem = std::get_if<LogProblem>(&sniffed))
        QFAIL(qPrintable(problem->text));
    const LogFormat format = std::get<LogFormat>(sniffed);
    QTEST(format.delimiter, "delimiter");
    QTEST(format.decimalMark, "decimalMark");
    QTEST(format.headerLine, "headerLine");
    QTEST(format.firstDataLine, "firstDataLine");
    QTEST(format.timeColumn, "timeColumn");
    QTEST(format.clockColumn, "clockColumn");
    QTEST(format.columnNames, "names");
}

void TestMeasuredDuty::timeForms_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("clock");
    QTest::addColumn<LogTimeFormat>("format");
    QTest::addColumn<QString>("expected"); // empty: not a time

    const auto iso = LogTimeFormat::Iso;
    const auto dmy = LogTimeFormat::DayMonthYear;
    const auto mdy = LogTimeFormat::MonthDayYear;
    QTest::newRow("ISO with T and seconds")
        << QByteArray("2026-01-31T14:05:09") << QByteArray() << iso << QStringLiteral("2026-01-31T14:05:09");
    QTest::newRow("ISO with blank, no seconds")
        << QByteArray("2026-01-31 14:05") << QByteArray() << iso << QStringLiteral("2026-01-31T14:05:00");
    QTest::newRow("ISO with fraction and Z")
        << QByteArray("2026-01-31T14:05:09.750Z") << QByteArray() << iso << QStringLiteral("2026-01-31T14:05:09Z");
    QTest::newRow("ISO with zone, taken to UTC")
        << QByteArray("2026-01-01T00:30:00+01:00") << QByteArray() << iso << QStringLiteral("2025-12-31T23:30:00Z");
    QTest::newRow("German") << QByteArray("31.01.2026 14:05") << QByteArray() << dmy
                            << QStringLiteral("2026-01-31T14:05:00");
    QTest::newRow("German with seconds") << QByteArray("1.2.2026 7:05:30") << QByteArray() << dmy
                                         << QStringLiteral("2026-02-01T07:05:30");
    QTest::newRow("American AM") << QByteArray("01/31/2026 12:05 AM") << QByteArray() << mdy
                                 << QStringLiteral("2026-01-31T00:05:00");
    QTest::newRow("American PM with seconds")
        << QByteArray("01/31/2026 11:05:10 pm") << QByteArray() << mdy << QStringLiteral("2026-01-31T23:05:10");
    QTest::newRow("American 24 h") << QByteArray("1/31/2026 23:05") << QByteArray() << mdy
                                   << QStringLiteral("2026-01-31T23:05:00");
    QTest::newRow("time in its own column")
        << QByteArray("31.01.2026") << QByteArray("14:05") << dmy << QStringLiteral("2026-01-31T14:05:00");
    QTest::newRow("date alone is midnight")
        << QByteArray("2026-01-31") << QByteArray() << iso << QStringLiteral("2026-01-31T00:00:00");
    QTest::newRow("leap day") << QByteArray("29.02.2028 00:00") << QByteArray() << dmy
                              << QStringLiteral("2028-02-29T00:00:00");
    QTest::newRow("no leap day") << QByteArray("29.02.2026 00:00") << QByteArray() << dmy << QString();
    QTest::newRow("month 13") << QByteArray("13/01/2026 00:00") << QByteArray() << mdy << QString();
    QTest::newRow("hour 24") << QByteArray("2026-01-31 24:00") << QByteArray() << iso << QString();
    QTest::newRow("13 PM") << QByteArray("01/31/2026 13:00 PM") << QByteArray() << mdy << QString();
    QTest::newRow("text after the time") << QByteArray("2026-01-31 14:05 x") << QByteArray() << iso << QString();
    QTest::newRow("a number") << QByteArray("20260131") << QByteArray() << iso << QString();
}

void TestMeasuredDuty::timeForms()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, clock);
    QFETCH(LogTimeFormat, format);
    QFETCH(QString, expected);
    const auto time = parseLogTime(std::string_view(date.constData(), static_cast<size_t>(date.size())),
                                   std::string_view(clock.constData(), static_cast<size_t>(clock.size())), format);
    QCOMPARE(time ? logTimeText(*time) : QString(), expected);
}

void TestMeasuredDuty::numbers_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<char>("decimalMark");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("point") << QByteArray(" 12.5 ") << '.' << true << 12.5;
    QTest::newRow("comma") << QByteArray("12,5") << ',' << true << 12.5;
    QTest::newRow("German thousands") << QByteArray("1.234,5") << ',' << true << 1234.5;
    QTest::newRow("English thousands") << QByteArray("-1,234.5") << '.' << true << -1234.5;
    QTest::newRow("exponent") << QByteArray("1.5e2") << '.' << true << 150.0;
    QTest::newRow("plus sign") << QByteArray("+7") << '.' << true << 7.0;
    QTest::newRow("a German date is no number") << QByteArray("01.01.2026") << ',' << false << 0.0;
    QTest::newRow("comma under point") << QByteArray("12,5") << '.' << false << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << '.' << false << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << '.' << false << 0.0;
    QTest::newRow("too large") << QByteArray("1e999") << '.' << false << 0.0;
    QTest::newRow("unit after it") << QByteArray("12 m3/h") << '.' << false << 0.0;
    QTest::newRow("empty") << QByteArray("") << '.' << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << '.' << false << 0.0;
}

void TestMeasuredDuty::numbers()
{
    QFETCH(QByteArray, field);
    QFETCH(char, decimalMark);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto number
        = parseLogNumber(std::string_view(field.constData(), static_cast<size_t>(field.size())), decimalMark);
    QCOMPARE(number.has_value(), isNumber);
    if (number)
        QCOMPARE(*number, value);
}

void TestMeasuredDuty::nearestFlowPoint_data()
{
    QTest::addColumn<double>("flowPercent");
    QTest::addColumn<int>("point"); // 0 = 100 % ... 9 = 10 %

    QTest::newRow("100") << 100.0 << 0;
    QTest::newRow("above 100") << 180.0 << 0;
    QTest::newRow("95 ties to the higher") << 95.0 << 0;
    QTest::newRow("94.9") << 94.9 << 1;
    QTest::newRow("75 from a division") << 150.0 / 200 * 100 << 2;
    QTest::newRow("64.9") << 64.9 << 4;
    QTest::newRow("15 ties to the higher") << 15.0 << 8;
    QTest::newRow("7.5 is 10 %") << 7.5 << 9;
    QTest::newRow("0.1 is 10 %") << 0.1 << 9;
}

void TestMeasuredDuty::nearestFlowPoint()
{
    QFETCH(double, flowPercent);
    QTEST(wattmark::nearestFlowPoint(flowPercent), "point");
}

void TestMeasuredDuty::flowOfSpeed_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<double>("flow");

    QTest::newRow("no static head: flow = speed") << 0.6 << 0.0 << 0.6;
    QTest::newRow("full speed is full flow") << 1.0 << 50.0 << 1.0;
    QTest::newRow("50 % head, 80 % speed") << 0.8 << 50.0 << std::sqrt(0.28);
    QTest::newRow("speed that only holds the head") << std::sqrt(0.5) << 50.0 << 0.0;
    QTest::newRow("below the head") << 0.5 << 50.0 << 0.0;
    QTest::newRow("negative speed") << -0.5 << 0.0 << 0.0;
}

void TestMeasuredDuty::flowOfSpeed()
{
    QFETCH(double, speed);
    QFETCH(double, staticHead);
    QFETCH(double, flow);
    QVERIFY(std::abs(wattmark::flowOfSpeed(speed, staticHead) - flow) < 1e-6);
}

void TestMeasuredDuty::roundedToHundred_data()
{
    QTest::addColumn<QList<qint64>>("weights");
    QTest::addColumn<QList<int>>("percents");

    QTest::newRow("exact") << QList<qint64> {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                           << QList<int> {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    QTest::newRow("thirds: equal remainders to the higher flows")
        << QList<qint64> {1, 1, 1, 0, 0, 0, 0, 0, 0, 0} << QList<int> {34, 33, 33, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("largest remainder wins over the higher flow")
        << QList<qint64> {1, 0, 0, 0, 0, 0, 0, 0, 0, 2} << QList<int> {33, 0, 0, 0, 0, 0, 0, 0, 0, 67};
    QTest::newRow("a sliver stays 0 or becomes 1 as the remainders fall")
        << QList<qint64> {9990, 0, 0, 0, 0, 0, 0, 0, 0, 10} << QList<int> {100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("seven equal shares") << QList<qint64> {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}
                                        << QList<int> {15, 15, 14, 14, 14, 14, 14, 0, 0, 0};
    QTest::newRow("nothing running") << QList<qint64> {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                     << QList<int> {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void TestMeasuredDuty::roundedToHundred()
{
    QFETCH(QList<qint64>, weights);
    QFETCH(QList<int>, percents);
    std::array<std::int64_t, FlowPointCount> given {};
    std::copy(weights.begin(), weights.end(), given.begin());
    const Percents rounded = roundedDutyPercents(given);
    QCOMPARE(QList<int>(rounded.begin(), rounded.end()), percents);
}

void TestMeasuredDuty::operatingTimeProposed_data()
{
    QTest::addColumn<double>("annualHours");
    QTest::addColumn<int>("hoursPerDay");
    QTest::addColumn<int>("daysPerWeek");
    QTest::addColumn<int>("weeksPerYear");

    QTest::newRow("all year") << 8760.0 << 24 << 7 << 52;
    QTest::newRow("one shift on weekdays") << 2080.0 << 8 << 5 << 52;
    QTest::newRow("half the year") << 4380.0 << 17 << 6 << 43; // 4,386; 12 x 7 x 52 = 4,368 is farther
    QTest::newRow("8,030 h") << 8030.0 << 23 << 7 << 50; // 8,050; 22 x 7 x 52 = 8,008 is farther
    QTest::newRow("almost nothing") << 0.2 << 1 << 1 << 1;
}

void TestMeasuredDuty::operatingTimeProposed()
{
    QFETCH(double, annualHours);
    const OperatingTime time = closestOperatingTime(annualHours);
    QTEST(time.hoursPerDay, "hoursPerDay");
    QTEST(time.daysPerWeek, "daysPerWeek");
    QTEST(time.weeksPerYear, "weeksPerYear");
}

// Dates that read both ways at the top of a file are decided by the first one further on that
// reads one way only: the log is then read again in that order.
void TestMeasuredDuty::dateOrderFoundFurtherOn()
{
    QByteArray head = "time,flow\n";
    for (int minute = 0; minute < 30; minute += 10)
        head += "01/02/2026 00:" + QByteArray::number(minute).rightJustified(2, '0') + ",50\n";
    const auto sniffed = sniffLogFormat(head, false);
    LogFormat format = std::get<LogFormat>(sniffed);
    QVERIFY(!format.dateOrderDecided);
    QCOMPARE(format.timeFormat, LogTimeFormat::DayMonthYear); // no AM or PM: day first assumed

    // Month first, 01/13/2026 shows it: then 01/02 is January 2, and the log runs from there.
    const TemporaryLog log(head + "01/13/2026 00:00,50\n");
    MeasuredDutyOptions options;
    options.column = 1;
    const MeasuredDuty duty = measured(log.path(), format, options);
    QCOMPARE(duty.timeFormat, LogTimeFormat::MonthDayYear);
    QVERIFY(duty.dateOrderDecided);
    QCOMPARE(logTimeText(duty.first), QStringLiteral("2026-01-02T00:00:00"));
    QCOMPARE(logTimeText(duty.last), QStringLiteral("2026-01-13T00:00:00"));
    QCOMPARE(duty.gapCount, 1);
}

// A log without time: each row stands for the interval given; a skipped row's time goes to the
// row before it, as it does in a log with time.
void TestMeasuredDuty::logWithoutTime()
{
    const TemporaryLog log("100\n100\n50\nx\n50\n");
    const LogHead head = readLogHead(log.path());
    const LogFormat format = std::get<LogFormat>(sniffLogFormat(head.bytes, head.complete));
    QCOMPARE(format.timeColumn, -1);
    QCOMPARE(format.firstDataLine, 1);
    MeasuredDutyOptions options;
    options.column = 0;
    options.intervalSeconds = 3600;
    const MeasuredDuty duty = measured(log.path(), format, options);
    QVERIFY(!duty.timed);
    QCOMPARE(duty.medianStepSeconds, 3600.0);
    QCOMPARE(duty.runningHours, 5.0); // 1 + 1 + 2 (the skipped row's hour) + 1 (the last)
    QCOMPARE(duty.dutyPercent, (Percents {40, 0, 0, 0, 0, 60, 0, 0, 0, 0}));
    QCOMPARE(duty.samplesSkipped, 1);
}

void TestMeasuredDuty::gapLimitGiven()
{
    const QString path = fixture("measured_bms_de.csv");
    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::Flow;
    options.designFlow = 200;
    options.gapLimitMinutes = 180; // the two hours from 02:00 to 04:00 are run time then
    const MeasuredDuty duty = measured(path, sniffedFile(path), options);
    QCOMPARE(duty.gapCount, 0);
    QCOMPARE(duty.runningHours, 4.5);
    options.gapLimitMinutes = 20; // the 30-minute steps are gaps too
    const MeasuredDuty strict = measured(path, sniffedFile(path), options);
    QCOMPARE(strict.gapCount, 3);
    QCOMPARE(strict.gapHours, 1.75 + 0.5);
}

void TestMeasuredDuty::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("column"); // -1: the sniffing refuses the file already
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << -1 << 0 << QStringLiteral("empty");
    QTest::newRow("blank lines only") << QByteArray("\r\n  \r\n") << -1 << 0 << QStringLiteral("empty");
    QTest::newRow("binary") << QByteArray("time,flow\n\x89PNG\x00\x01\x02", 16) << -1 << 2 << QStringLiteral("binary");
    QTest::newRow("no numbers") << QByteArray("a;b\nc;d\ne;f\n") << -1 << 0 << QStringLiteral("numbers");
    QTest::newRow("time backwards") << QByteArray(
        "time;flow\n2026-01-01 00:10;1\n2026-01-01 00:20;1\n2026-01-01 00:30;1\n2026-01-01 00:05;1\n")
                                    << 1 << 5 << QStringLiteral("sort it by time");
    QTest::newRow("all zero") << QByteArray("time;flow\n2026-01-01 00:10;0\n2026-01-01 00:20;0\n2026-01-01 00:30;0\n")
                              << 1 << 0 << QStringLiteral("is 0");
    QTest::newRow("all standstill") << QByteArray(
        "time;flow\n2026-01-01 00:10;1\n2026-01-01 00:20;2\n2026-01-01 00:30;0\n")
                                    << 1 << 0 << QStringLiteral("standstill");
    QTest::newRow("one sample") << QByteArray("time;flow\n2026-01-01 00:10;50\n") << 1 << 0
                                << QStringLiteral("two samples");
    QTest::newRow("the time column chosen")
        << QByteArray("time;flow\n2026-01-01 00:10;1\n2026-01-01 00:20;1\n2026-01-01 00:30;1\n") << 0 << 0
        << QStringLiteral("column");
}

void TestMeasuredDuty::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, column);
    QFETCH(int, line);
    QFETCH(QString, text);
    const TemporaryLog log(bytes);
    const LogHead head = readLogHead(log.path());
    const auto sniffed = sniffLogFormat(head.bytes, head.complete);
    LogProblem problem;
    if (column < 0) {
        QVERIFY(std::holds_alternative<LogProblem>(sniffed));
        problem = std::get<LogProblem>(sniffed);
    } else {
        QVERIFY(std::holds_alternative<LogFormat>(sniffed));
        MeasuredDutyOptions options;
        options.column = column;
        const auto result = measureDuty(log.path(), std::get<LogFormat>(sniffed), options);
        QVERIFY(std::holds_alternative<LogProblem>(result));
        problem = std::get<LogProblem>(result);
    }
    QCOMPARE(problem.line, line);
    QVERIFY2(problem.text.contains(text), qPrintable(problem.text));
    if (line > 0)
        QVERIFY2(problem.text.startsWith(QStringLiteral("Line %1").arg(line)), qPrintable(problem.text));
}

// A line of megabytes in the middle of the log is one bad row, read no further than its start.
void TestMeasuredDuty::hugeLinePassedOver()
{
    QByteArray bytes = "time;flow\n2026-01-01 00:00;50\n2026-01-01 00:10;50\n2026-01-01 00:20;50\n";
    bytes += QByteArray(4 * 1024 * 1024, '7') + '\n';
    bytes += "2026-01-01 00:30;100\n";
    const TemporaryLog log(bytes);
    const LogHead head = readLogHead(log.path());
    MeasuredDutyOptions options;
    options.column = 1;
    const MeasuredDuty duty
        = measured(log.path(), std::get<LogFormat>(sniffLogFormat(head.bytes, head.complete)), options);
    QCOMPARE(duty.samplesSkipped, 1);
    QCOMPARE(duty.firstSkippedLine, 5);
    QCOMPARE(duty.samplesUsed, 4);
    QCOMPARE(duty.dutyPercent, (Percents {25, 0, 0, 0, 0, 75, 0, 0, 0, 0}));
}

QTEST_GUILESS_MAIN(TestMeasuredDuty)
#include "tst_measured_duty.moc"
