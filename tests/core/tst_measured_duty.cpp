// A measured log made into the duty cycle: the two fixture logs (a German building management
// export and an American data logger file) against their hand count, the reading of the common
// file shapes and time forms, the flow point of a value, the rounding to 100, the operating time
// proposed, and what a bad or hostile file gets.

#include "core/measured/log_format.h"
#include "core/measured/measured_duty.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;

// Each enum and the array type used as a data column must be a registered metatype before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(wattmark::LogTimeFormat)
Q_DECLARE_METATYPE(wattmark::ClockChangeRule)
using DutyPercents = std::array<int, wattmark::FlowPointCount>;
// DutyPercents and the Percents alias below name the same std::array type, so this one
// registration also serves the Percents columns.
Q_DECLARE_METATYPE(DutyPercents)

namespace {

using Percents = std::array<int, FlowPointCount>;

// WATTMARK_FIXTURES_DIR is a string literal, joined to the slash at compile time; the fixture name
// is appended at run time.
QString fixture(const char *name)
{
    return QStringLiteral(WATTMARK_FIXTURES_DIR "/") + QLatin1String(name);
}

// readLogHead gives the first bytes of the file and whether they are all of it, and sniffLogFormat
// judges the layout from those bytes. A helper that returns a value cannot use QFAIL, so a refused
// fixture stops the whole run with qFatal and the problem's text.
LogFormat sniffedFile(const QString &path)
{
    const LogHead head = readLogHead(path).value();
    const Expected<LogFormat, LogProblem> sniffed = sniffLogFormat(head.bytes, head.complete);
    if (!sniffed)
        qFatal("%s: %s", qPrintable(path), qPrintable(sniffed.error().text));
    return *sniffed;
}

// Works like sniffedFile but for the full read. The problem's line goes into the message, so a
// broken log points at its row.
MeasuredDuty measured(const QString &path, const LogFormat &format, const MeasuredDutyOptions &options)
{
    const Expected<MeasuredDuty, LogProblem> result = measureDuty(path, format, options);
    if (!result)
        qFatal("%s: line %d: %s", qPrintable(path), result.error().line, qPrintable(result.error().text));
    return *result;
}

// Owns a fresh temporary folder holding one log.csv written from the given bytes. The folder and
// the file are removed with the object, so path() is good only while the object lives.
class TemporaryLog
{
public:
    explicit TemporaryLog(const QByteArray &bytes)
    {
        // m_folder is constructed before this body runs, so path() already points into an existing
        // folder. A failed open or a short write stops the run.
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
    void autumnChangeInTheFixture();
    void clockChanges_data();
    void clockChanges();
    void clockChangeDays_data();
    void clockChangeDays();
    void shapesBuildingsWrite_data();
    void shapesBuildingsWrite();
    void columnsOfAFileWithoutNumbers();
    void repeatedTimesCounted();
    void speedBelowTheStaticHead_data();
    void speedBelowTheStaticHead();
    void everySampleAboveTheDesignFlow();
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
    // Column names match without regard to case. A bare number is a column position counted from
    // 1, so "3" finds index 2.
    QCOMPARE(logColumnIndex(format, QStringLiteral("durchfluss M³/h")), std::optional<int>(1));
    QCOMPARE(logColumnIndex(format, QStringLiteral("3")), std::optional<int>(2));

    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::Flow;
    options.designFlow = 200;
    const MeasuredDuty duty = measured(path, format, options);
    // The floors 9, 18, 18, 0, 0, 18, 0, 27, 0, 9 total 99. The 30 % point's remainder of .27 is
    // the largest, so it takes the last percent and becomes 28.
    QCOMPARE(duty.dutyPercent, (Percents {9, 18, 18, 0, 0, 18, 0, 28, 0, 9}));
    QCOMPARE(std::accumulate(duty.dutyPercent.begin(), duty.dutyPercent.end(), 0), 100);
    // shares keep the unrounded percent: 45 of 165 running minutes is 27.2727 %, and 15 of 165 is
    // 9.0909 %.
    QCOMPARE(qRound(duty.shares[7] * 1000), 27273);
    QCOMPARE(qRound(duty.shares[0] * 1000), 9091);
    // The 165 running minutes are 2.75 h. The 01:30 standstill counts 15 minutes, 0.25 h, and the
    // gap counts 105 minutes, 1.75 h.
    QCOMPARE(duty.runningHours, 2.75);
    QCOMPARE(duty.standstillHours, 0.25);
    QCOMPARE(duty.gapHours, 1.75);
    // Running time is scaled to a year by the logged time outside gaps: 8760 × 165 / 180 = 8030.
    QCOMPARE(duty.annualHours, 8030.0); // 165 of 180 logged minutes
    // closestOperatingTime picks the working pattern for this figure, as operatingTimeProposed
    // checks.
    QCOMPARE(duty.proposal.annualHours, 8050); // 23 h x 7 d x 50 weeks
    QCOMPARE(duty.samplesUsed, 10);
    QCOMPARE(duty.standstillSamples, 1);
    QCOMPARE(duty.samplesSkipped, 1);
    QCOMPARE(duty.firstSkippedLine, 9);
    QCOMPARE(duty.medianStepSeconds, 900.0);
    // The gap limit is three median steps: 3 × 900 s = 2700 s.
    QCOMPARE(duty.gapLimitSeconds, 2700.0);
    QCOMPARE(duty.gapCount, 1);
    // A gap is reported at the line of the sample that ends it, here the 04:00 row.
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
    // designFlowProposed shows that the 100 % flow came from the data; options.designFlow is left
    // unset here.
    QVERIFY(duty.designFlowProposed);
    QCOMPARE(duty.designFlow, 190.0);
    // Using 190 instead of 200 moves no value across a flow point boundary, so the percents match
    // germanBuildingExport's.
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
    // The file is UTF-8 with a leading byte order mark, which is not taken as part of the first
    // column name.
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
    // SpeedPercent reads the value as drive speed. With no static head, flow equals speed, so 64.9
    // lands on 60 %.
    options.quantity = LogQuantity::SpeedPercent;
    const MeasuredDuty duty = measured(path, format, options);
    // The floors 25, 12, 0, 0, 12, 37, 0, 12 total 98. Of the four remainders of .5, the two at 90
    // % and 60 % win the missing percents, while 50 % and 30 % keep 12.
    QCOMPARE(duty.dutyPercent, (Percents {25, 13, 0, 0, 13, 37, 0, 12, 0, 0}));
    // 37.5 % is 30 of the 80 running minutes: 10 for 12:30 and 20 for 12:40.
    QCOMPARE(duty.shares[5], 37.5);
    // runningHours × 60 gives minutes: 80 running, and 20 standstill for the 0 % row, which also
    // takes the time of the skipped 12:20 row.
    QCOMPARE(duty.runningHours * 60, 80.0);
    QCOMPARE(duty.standstillHours * 60, 20.0);
    QCOMPARE(duty.gapHours, 0.0);
    QCOMPARE(duty.gapCount, 0);
    QCOMPARE(duty.samplesUsed, 8);
    QCOMPARE(duty.samplesSkipped, 1);
    QCOMPARE(duty.firstSkippedLine, 8);
    QCOMPARE(logTimeText(duty.first), QStringLiteral("2026-03-14T11:40:00"));
    QCOMPARE(logTimeText(duty.last), QStringLiteral("2026-03-14T13:10:00"));

    // With 50 % static head, 64.9, 45 and 25 % speed lift no water (below 70.7 %), but the pump
    // turns: they run at the lowest duty point, 10 %, for 50 minutes. Only 0 % stands still.
    options.staticHeadPercent = 50;
    const MeasuredDuty lifted = measured(path, format, options);
    QCOMPARE(lifted.standstillHours * 60, 20.0);
    QCOMPARE(lifted.runningHours * 60, 80.0);
    // The four samples below the minimum are at 64.9, 45, 45 and 25 % speed. The 0 % row counts as
    // standstill instead.
    QCOMPARE(lifted.belowMinimumSpeedSamples, 4);
    // shares[9] is the 10 % point's share of the 80 running minutes: 62.5 % of 80 is the 50
    // minutes those rows cover.
    QCOMPARE(lifted.shares[9] * 80 / 100, 50.0);
}

// Each row is a whole small file. Line numbers count from 1, with 0 for no header, and -1 marks a
// time or clock column that is not there.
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
    // A date column followed by a time-of-day column gives timeColumn 0 and clockColumn 1. With
    // only whole numbers, the decimal mark reported is '.'.
    QTest::newRow("date and time apart")
        << QByteArray("Datum;Zeit;Wert\n01.01.2026;00:00;1\n01.01.2026;00:15;2\n01.01.2026;00:30;3\n") << ';' << '.'
        << 1 << 2 << 0 << 1 << QStringList {QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Wert")};
    // With a single column of values, delimiter '\0' stands for no delimiter, and there is no time
    // column.
    QTest::newRow("one column of values") << QByteArray("flow\n1.5\n2.5\n3.5\n") << '\0' << '.' << 1 << 2 << -1 << -1
                                          << QStringList {QStringLiteral("flow")};
    QTest::newRow("preamble, blank lines, quoted, CR LF")
        << QByteArray("Logger 7\r\n\r\n\"When\";\"Flow\"\r\n\"2026-01-01 00:00\";\"1,0\"\r\n"
                      "\"2026-01-01 00:10\";\"2,0\"\r\n\r\n\"2026-01-01 00:20\";\"3,0\"\r\n")
        << ';' << ',' << 3 << 4 << 0 << -1 << QStringList {QStringLiteral("When"), QStringLiteral("Flow")};
    // UTF-8 without a byte order mark still decodes the superscript three in the column name.
    QTest::newRow("UTF-8 header without mark")
        << QByteArray("Zeit;Durchfluss m\xC2\xB3/h\n2026-01-01 00:00;1\n2026-01-01 00:10;2\n2026-01-01 00:20;3\n")
        << ';' << '.' << 1 << 2 << 0 << -1 << QStringList {QStringLiteral("Zeit"), QStringLiteral("Durchfluss m³/h")};
}

void TestMeasuredDuty::fileShapes()
{
    QFETCH(QByteArray, bytes);
    // true says the bytes are the whole file, just as for a head that reached the end of the file.
    const Expected<LogFormat, LogProblem> sniffed = sniffLogFormat(bytes, true);
    // QFAIL returns from the slot, so value() below is reached only on success.
    if (!sniffed)
        QFAIL(qPrintable(sniffed.error().text));
    const LogFormat format = sniffed.value();
    QTEST(format.delimiter, "delimiter");
    QTEST(format.decimalMark, "decimalMark");
    QTEST(format.headerLine, "headerLine");
    QTEST(format.firstDataLine, "firstDataLine");
    QTEST(format.timeColumn, "timeColumn");
    QTEST(format.clockColumn, "clockColumn");
    QTEST(format.columnNames, "names");
}

// parseLogTime reads a date field, an optional separate clock field and the date order.
// logTimeText shows the result, ending in Z only for times given in UTC or with an offset; times
// without a zone stay as the local clock shows them.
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
    // Fractions of a second are dropped, not rounded: .750 does not make 14:05:10.
    QTest::newRow("ISO with fraction and Z")
        << QByteArray("2026-01-31T14:05:09.750Z") << QByteArray() << iso << QStringLiteral("2026-01-31T14:05:09Z");
    // The offset is applied to reach UTC, which here moves the time back into the previous day and
    // year.
    QTest::newRow("ISO with zone, taken to UTC")
        << QByteArray("2026-01-01T00:30:00+01:00") << QByteArray() << iso << QStringLiteral("2025-12-31T23:30:00Z");
    QTest::newRow("German") << QByteArray("31.01.2026 14:05") << QByteArray() << dmy
                            << QStringLiteral("2026-01-31T14:05:00");
    // Day, month and hour may each have a single digit.
    QTest::newRow("German with seconds") << QByteArray("1.2.2026 7:05:30") << QByteArray() << dmy
                                         << QStringLiteral("2026-02-01T07:05:30");
    // 12 AM is hour 0 and 11 PM is hour 23. The marker is read in either case.
    QTest::newRow("American AM") << QByteArray("01/31/2026 12:05 AM") << QByteArray() << mdy
                                 << QStringLiteral("2026-01-31T00:05:00");
    QTest::newRow("American PM with seconds")
        << QByteArray("01/31/2026 11:05:10 pm") << QByteArray() << mdy << QStringLiteral("2026-01-31T23:05:10");
    QTest::newRow("American 24 h") << QByteArray("1/31/2026 23:05") << QByteArray() << mdy
                                   << QStringLiteral("2026-01-31T23:05:00");
    QTest::newRow("time in its own column")
        << QByteArray("31.01.2026") << QByteArray("14:05") << dmy << QStringLiteral("2026-01-31T14:05:00");
    // A date alone stands for midnight.
    QTest::newRow("date alone is midnight")
        << QByteArray("2026-01-31") << QByteArray() << iso << QStringLiteral("2026-01-31T00:00:00");
    QTest::newRow("leap day") << QByteArray("29.02.2028 00:00") << QByteArray() << dmy
                              << QStringLiteral("2028-02-29T00:00:00");
    // Dates are checked against the calendar. 29 February exists only in leap years, 1900 is not
    // one and 2000 is, and 31 April or day 0 are refused.
    QTest::newRow("no leap day") << QByteArray("29.02.2026 00:00") << QByteArray() << dmy << QString();
    QTest::newRow("leap day of a year of 400")
        << QByteArray("2000-02-29") << QByteArray() << iso << QStringLiteral("2000-02-29T00:00:00");
    QTest::newRow("no leap day in 1900") << QByteArray("02/29/1900 1:00 PM") << QByteArray() << mdy << QString();
    // Years from 1900 on are read, even those before 1970; 1899 is refused.
    QTest::newRow("1900, before 1970") << QByteArray("1.3.1900 23:59:59") << QByteArray() << dmy
                                       << QStringLiteral("1900-03-01T23:59:59");
    QTest::newRow("1899") << QByteArray("1899-12-31 12:00") << QByteArray() << iso << QString();
    QTest::newRow("31 April") << QByteArray("31.04.2026") << QByteArray() << dmy << QString();
    QTest::newRow("day 0") << QByteArray("2026-01-00") << QByteArray() << iso << QString();
    QTest::newRow("month 13") << QByteArray("13/01/2026 00:00") << QByteArray() << mdy << QString();
    // 24:00 or 24:00:00 is the end of the day, that is, midnight of the next day, carrying into
    // the month and year. Any later time in hour 24 is refused.
    QTest::newRow("24:00 ends the day") << QByteArray("2026-01-31 24:00") << QByteArray() << iso
                                        << QStringLiteral("2026-02-01T00:00:00");
    QTest::newRow("24:00:00 in its own column, end of the year")
        << QByteArray("31.12.2026") << QByteArray("24:00:00") << dmy << QStringLiteral("2027-01-01T00:00:00");
    QTest::newRow("24:15") << QByteArray("2026-01-31 24:15") << QByteArray() << iso << QString();
    QTest::newRow("24:00:01") << QByteArray("31.01.2026") << QByteArray("24:00:01") << dmy << QString();
    // A PM marker on an hour above 12 is refused rather than read as 24-hour time.
    QTest::newRow("13 PM") << QByteArray("01/31/2026 13:00 PM") << QByteArray() << mdy << QString();
    // The whole field must be a time: trailing text or a bare eight-digit number is refused.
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

// parseLogNumber reads one field under the chosen decimal mark and refuses the field rather than
// guessing.
void TestMeasuredDuty::numbers_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<char>("decimalMark");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    // Blanks around the number are allowed.
    QTest::newRow("point") << QByteArray(" 12.5 ") << '.' << true << 12.5;
    QTest::newRow("comma") << QByteArray("12,5") << ',' << true << 12.5;
    // The other mark is taken as a thousands separator in both orders: 1.234,5 under a comma and
    // -1,234.5 under a point.
    QTest::newRow("German thousands") << QByteArray("1.234,5") << ',' << true << 1234.5;
    QTest::newRow("English thousands") << QByteArray("-1,234.5") << '.' << true << -1234.5;
    QTest::newRow("exponent") << QByteArray("1.5e2") << '.' << true << 150.0;
    QTest::newRow("plus sign") << QByteArray("+7") << '.' << true << 7.0;
    // A German date under the comma mark is refused, and so is 12,5 under the point mark, which is
    // not read as 125.
    QTest::newRow("a German date is no number") << QByteArray("01.01.2026") << ',' << false << 0.0;
    QTest::newRow("comma under point") << QByteArray("12,5") << '.' << false << 0.0;
    // Results that are not finite are refused, including an exponent that overflows a double, so
    // no sample can be NaN or infinite.
    QTest::newRow("nan") << QByteArray("nan") << '.' << false << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << '.' << false << 0.0;
    QTest::newRow("too large") << QByteArray("1e999") << '.' << false << 0.0;
    // A unit after the number makes the whole field refused.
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

// nearestFlowPoint maps a flow percent onto the ten points from 100 % down to 10 %. Values above
// 100 go to 100 %, and a tie halfway between two points goes to the higher one. Any positive value
// below 15 lands on 10 %.
void TestMeasuredDuty::nearestFlowPoint_data()
{
    QTest::addColumn<double>("flowPercent");
    QTest::addColumn<int>("point"); // 0 = 100 % ... 9 = 10 %

    QTest::newRow("100") << 100.0 << 0;
    QTest::newRow("above 100") << 180.0 << 0;
    QTest::newRow("95 ties to the higher") << 95.0 << 0;
    QTest::newRow("94.9") << 94.9 << 1;
    // 150 / 200 is exactly 0.75 in binary, and times 100 it is exactly 75. This is a true tie
    // between 80 % and 70 %, so it goes to 80 %.
    QTest::newRow("75 from a division") << 150.0 / 200 * 100 << 2;
    QTest::newRow("64.9") << 64.9 << 4;
    QTest::newRow("15 ties to the higher") << 15.0 << 8;
    QTest::newRow("7.5 is 10 %") << 7.5 << 9;
    // Even 0.1 % gets a point, so standstill is decided outside this function.
    QTest::newRow("0.1 is 10 %") << 0.1 << 9;
}

void TestMeasuredDuty::nearestFlowPoint()
{
    QFETCH(double, flowPercent);
    QTEST(wattmark::nearestFlowPoint(flowPercent), "point");
}

// Speed and flow are fractions of full, and the static head is a percent of full head. The rows
// fit flow = sqrt((speed² − h) / (1 − h)), with h the head as a fraction. At 80 % speed and h =
// 0.5: (0.64 − 0.5) / 0.5 = 0.28. A speed with speed² at or below h gives 0, and so does a
// negative speed.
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
    // sqrt results may differ in the last bits, so values are compared within 1e-6.
    QVERIFY(std::abs(wattmark::flowOfSpeed(speed, staticHead) - flow) < 1e-6);
}

// weights are running times per flow point. roundedDutyPercents floors each share to a whole
// percent and hands the missing percents to the largest remainders. Equal remainders go to the
// lower index, the higher flow, and the result totals 100 unless nothing ran.
void TestMeasuredDuty::roundedToHundred_data()
{
    QTest::addColumn<QList<qint64>>("weights");
    QTest::addColumn<QList<int>>("percents");

    QTest::newRow("exact") << QList<qint64> {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                           << QList<int> {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    QTest::newRow("thirds: equal remainders to the higher flows")
        << QList<qint64> {1, 1, 1, 0, 0, 0, 0, 0, 0, 0} << QList<int> {34, 33, 33, 0, 0, 0, 0, 0, 0, 0};
    // 1 and 2 out of 3 are 33.33 % and 66.67 %. The floors give 33 + 66 = 99, and the .67 beats
    // the .33 even though it sits at the lower flow.
    QTest::newRow("largest remainder wins over the higher flow")
        << QList<qint64> {1, 0, 0, 0, 0, 0, 0, 0, 0, 2} << QList<int> {33, 0, 0, 0, 0, 0, 0, 0, 0, 67};
    // 99.9 and 0.1 floor to 99 and 0. The one missing percent goes to the .9 remainder, so the
    // sliver stays 0.
    QTest::newRow("a sliver stays 0 or becomes 1 as the remainders fall")
        << QList<qint64> {9990, 0, 0, 0, 0, 0, 0, 0, 0, 10} << QList<int> {100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // 100 / 7 = 14.29 for each share. The floors total 98, and the two missing percents go to the
    // first two of the seven equal remainders.
    QTest::newRow("seven equal shares") << QList<qint64> {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}
                                        << QList<int> {15, 15, 14, 14, 14, 14, 14, 0, 0, 0};
    // With no running time at all, every percent is 0 and nothing is divided by zero.
    QTest::newRow("nothing running") << QList<qint64> {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                     << QList<int> {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void TestMeasuredDuty::roundedToHundred()
{
    QFETCH(QList<qint64>, weights);
    QFETCH(QList<int>, percents);
    // The fixed array holds FlowPointCount weights, and each row gives exactly ten.
    std::array<std::int64_t, FlowPointCount> given {};
    std::copy(weights.begin(), weights.end(), given.begin());
    const Percents rounded = roundedDutyPercents(given);
    QCOMPARE(QList<int>(rounded.begin(), rounded.end()), percents);
}

// closestOperatingTime picks hours per day, days per week and weeks per year whose product is
// nearest the annual hours. The comments on the rows show the product each choice beat.
void TestMeasuredDuty::operatingTimeProposed_data()
{
    QTest::addColumn<double>("annualHours");
    QTest::addColumn<int>("hoursPerDay");
    QTest::addColumn<int>("daysPerWeek");
    QTest::addColumn<int>("weeksPerYear");

    // 24 × 7 × 52 = 8736 is the largest product and so the nearest to 8760.
    QTest::newRow("all year") << 8760.0 << 24 << 7 << 52;
    // 8 × 5 × 52 = 2080 matches exactly.
    QTest::newRow("one shift on weekdays") << 2080.0 << 8 << 5 << 52;
    QTest::newRow("half the year") << 4380.0 << 17 << 6 << 43; // 4,386; 12 x 7 x 52 = 4,368 is farther
    QTest::newRow("8,030 h") << 8030.0 << 23 << 7 << 50; // 8,050; 22 x 7 x 52 = 8,008 is farther
    // Below one hour, the smallest pattern, 1 × 1 × 1, is still proposed.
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
    // Three rows dated 01/02/2026 at 10-minute steps, which read the same day-first or
    // month-first.
    QByteArray head = "time,flow\n";
    for (int minute = 0; minute < 30; minute += 10)
        head += "01/02/2026 00:" + QByteArray::number(minute).rightJustified(2, '0') + ",50\n";
    // false says the head is not the whole file, so later rows may still decide the date order.
    const auto sniffed = sniffLogFormat(head, false);
    LogFormat format = sniffed.value();
    QVERIFY(!format.dateOrderDecided);
    QCOMPARE(format.timeFormat, LogTimeFormat::DayMonthYear); // no AM or PM: day first assumed

    // Month first, 01/13/2026 shows it: then 01/02 is January 2, and the log runs from there.
    const TemporaryLog log(head + "01/13/2026 00:00,50\n");
    MeasuredDutyOptions options;
    options.column = 1;
    // The full read meets 01/13/2026, which can only be month-first since there is no month 13.
    // measureDuty then reads the log again month-first and reports the order in the result.
    const MeasuredDuty duty = measured(log.path(), format, options);
    QCOMPARE(duty.timeFormat, LogTimeFormat::MonthDayYear);
    QVERIFY(duty.dateOrderDecided);
    QCOMPARE(logTimeText(duty.first), QStringLiteral("2026-01-02T00:00:00"));
    QCOMPARE(logTimeText(duty.last), QStringLiteral("2026-01-13T00:00:00"));
    // The step from the last head row to 01/13 spans days, far beyond three 10-minute steps, so it
    // is the one gap.
    QCOMPARE(duty.gapCount, 1);
}

// A log without time: each row stands for the interval given; a skipped row's time goes to the
// row before it, as it does in a log with time.
void TestMeasuredDuty::logWithoutTime()
{
    const TemporaryLog log("100\n100\n50\nx\n50\n");
    const LogHead head = readLogHead(log.path()).value();
    const LogFormat format = sniffLogFormat(head.bytes, head.complete).value();
    QCOMPARE(format.timeColumn, -1);
    QCOMPARE(format.firstDataLine, 1);
    MeasuredDutyOptions options;
    options.column = 0;
    // intervalSeconds is the time each row stands for when there is no time column, and it becomes
    // the median step.
    options.intervalSeconds = 3600;
    const MeasuredDuty duty = measured(log.path(), format, options);
    QVERIFY(!duty.timed);
    QCOMPARE(duty.medianStepSeconds, 3600.0);
    QCOMPARE(duty.runningHours, 5.0); // 1 + 1 + 2 (the skipped row's hour) + 1 (the last)
    // 100 runs 2 of the 5 hours and 50 runs 3, because the skipped row's hour goes to the 50
    // before it: 40 % and 60 %. With no quantity or design flow given, the values are read as
    // percents.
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
    // gapLimitMinutes replaces the limit of three median steps.
    options.gapLimitMinutes = 180; // the two hours from 02:00 to 04:00 are run time then
    const MeasuredDuty duty = measured(path, sniffedFile(path), options);
    QCOMPARE(duty.gapCount, 0);
    // With no gap, the 02:00 row's 50 % runs the full 120 minutes: 165 + 105 = 270 minutes, or 4.5
    // h.
    QCOMPARE(duty.runningHours, 4.5);
    options.gapLimitMinutes = 20; // the 30-minute steps are gaps too
    const MeasuredDuty strict = measured(path, sniffedFile(path), options);
    QCOMPARE(strict.gapCount, 3);
    // A gap counts its step less one median step, which the sample before it keeps. That gives 120
    // − 15 = 105 minutes, plus 30 − 15 = 15 for each of the two 30-minute steps: 135 minutes, or
    // 2.25 h.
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
    // Every value is 0, so no duty can be formed.
    QTest::newRow("all zero") << QByteArray("time;flow\n2026-01-01 00:10;0\n2026-01-01 00:20;0\n2026-01-01 00:30;0\n")
                              << 1 << 0 << QStringLiteral("is 0");
    // Values of 1 and 2 are read as percents below the standstill limit, so nothing runs.
    QTest::newRow("all standstill") << QByteArray(
        "time;flow\n2026-01-01 00:10;1\n2026-01-01 00:20;2\n2026-01-01 00:30;0\n")
                                    << 1 << 0 << QStringLiteral("standstill");
    // At least two samples are needed.
    QTest::newRow("one sample") << QByteArray("time;flow\n2026-01-01 00:10;50\n") << 1 << 0
                                << QStringLiteral("two samples");
    // Only the repeated hour of the change day is a change of the clock.
    QTest::newRow("an hour back on an ordinary day")
        << QByteArray("time;flow\n2026-10-18 02:00;1\n2026-10-18 02:30;1\n2026-10-18 02:00;1\n2026-10-18 02:30;1\n")
        << 1 << 4 << QStringLiteral("sort it by time");
    // The hour comes again a week after the autumn change day, so it is refused. The message names
    // both times and the line of the earlier one.
    QTest::newRow("the repeated hour, a week late")
        << QByteArray("Zeit;Wert\n01.11.2026 02:00;1\n01.11.2026 02:30;1\n01.11.2026 02:00;1\n") << 1 << 4
        << QStringLiteral("2026-11-01 02:00 after 2026-11-01 02:30 on line 3");
    // On the change day only a return within the repeated hour is allowed, and 02:45 to 01:45 goes
    // back further than that.
    QTest::newRow("back further than the repeated hour")
        << QByteArray("Zeit;Wert\n25.10.2026 02:30;1\n25.10.2026 02:45;1\n25.10.2026 01:45;1\n") << 1 << 4
        << QStringLiteral("sort it by time");
    // Times with Z never change their clock, so the same step back is refused.
    QTest::newRow("times in UTC never go back")
        << QByteArray("time;flow\n2026-10-25T02:00Z;1\n2026-10-25T02:30Z;1\n2026-10-25T02:00Z;1\n") << 1 << 4
        << QStringLiteral("sort it by time");
    QTest::newRow("a second change on the same day")
        << QByteArray("Zeit;Wert\n25.10.2026 02:30;1\n25.10.2026 02:00;1\n25.10.2026 02:30;1\n25.10.2026 02:00;1\n")
        << 1 << 5 << QStringLiteral("sort it by time");
    // Column 0 holds the times. Asking for its values gives a problem about the column, with no
    // line.
    QTest::newRow("the time column chosen")
        << QByteArray("time;flow\n2026-01-01 00:10;1\n2026-01-01 00:20;1\n2026-01-01 00:30;1\n") << 0 << 0
        << QStringLiteral("column");
}

// Rows with column < 0 expect sniffLogFormat to refuse the file. The others must sniff and then
// fail in measureDuty with the chosen column.
void TestMeasuredDuty::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, column);
    QFETCH(int, line);
    QFETCH(QString, text);
    const TemporaryLog log(bytes);
    const LogHead head = readLogHead(log.path()).value();
    const auto sniffed = sniffLogFormat(head.bytes, head.complete);
    LogProblem problem;
    if (column < 0) {
        QVERIFY(!sniffed.has_value());
        problem = sniffed.error();
    } else {
        QVERIFY(sniffed.has_value());
        MeasuredDutyOptions options;
        options.column = column;
        const auto result = measureDuty(log.path(), sniffed.value(), options);
        QVERIFY(!result.has_value());
        problem = result.error();
    }
    QCOMPARE(problem.line, line);
    QVERIFY2(problem.text.contains(text), qPrintable(problem.text));
    // A problem that names a line starts with "Line N", so its message is checked by that prefix.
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
    const LogHead head = readLogHead(log.path()).value();
    MeasuredDutyOptions options;
    options.column = 1;
    const MeasuredDuty duty = measured(log.path(), sniffLogFormat(head.bytes, head.complete).value(), options);
    QCOMPARE(duty.samplesSkipped, 1);
    QCOMPARE(duty.firstSkippedLine, 5);
    // There are four samples. The three at 50 run 30 minutes, including the skipped row's time,
    // and the 100 at 00:30 runs one median step of 10: 75 % and 25 %.
    QCOMPARE(duty.samplesUsed, 4);
    QCOMPARE(duty.dutyPercent, (Percents {25, 0, 0, 0, 0, 75, 0, 0, 0, 0}));
}

// A German export across the end of summer time on 25 October 2026: 02:00 to 02:45 come twice.
// By hand (200 m3/h is 100 %): 00:00 to 02:00 at 100 m3/h, 50 %, 2 h; 02:00 to 02:45 summer time
// and again winter time at 160 m3/h, 80 %, 2 h; 03:00 to 06:00 at 200 m3/h, 100 %, 3 h and the
// last sample's 15 minutes. Running 7.25 h: 44.8 %, 27.6 %, 27.6 % round to 45, 28, 27 (the
// equal remainders to the higher flow). The local clock shows only 6 h, and the step from 02:45
// back to 02:00 is 15 minutes, no gap.
void TestMeasuredDuty::autumnChangeInTheFixture()
{
    const QString path = fixture("measured_dst_autumn_de.csv");
    const LogFormat format = sniffedFile(path);
    QCOMPARE(format.timeFormat, LogTimeFormat::DayMonthYear);
    // Date and time of day are in separate columns: clockColumn 1 holds the time, and the flow is
    // in column 2.
    QCOMPARE(format.clockColumn, 1);
    MeasuredDutyOptions options;
    options.column = 2;
    options.quantity = LogQuantity::Flow;
    options.designFlow = 200;
    const MeasuredDuty duty = measured(path, format, options);
    QCOMPARE(duty.dutyPercent, (Percents {45, 0, 28, 0, 0, 27, 0, 0, 0, 0}));
    QCOMPARE(duty.runningHours, 7.25);
    QCOMPARE(duty.gapCount, 0);
    QCOMPARE(duty.gapHours, 0.0);
    // The samples from 02:00 to 02:45 that come twice count as a clock change, not as repeated
    // times.
    QCOMPARE(duty.repeatedTimes, 0);
    // 00:00 to 06:00 in 15-minute steps is 25 samples, plus four for the repeated hour: 29.
    QCOMPARE(duty.samplesUsed, 29);
    QCOMPARE(duty.clockChanges.size(), size_t(1));
    // The change is reported with its line, and from and to are the times on either side of the
    // step back.
    QCOMPARE(duty.clockChanges.front().line, 17);
    QVERIFY(duty.clockChanges.front().back);
    QCOMPARE(logTimeText(duty.clockChanges.front().from), QStringLiteral("2026-10-25T02:45:00"));
    QCOMPARE(logTimeText(duty.clockChanges.front().to), QStringLiteral("2026-10-25T02:00:00"));
    QCOMPARE(logTimeText(duty.last), QStringLiteral("2026-10-25T06:00:00"));
    const QStringList notes = measuredDutyNotes(duty);
    // The clock change is the only note for this log.
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.front().startsWith(QStringLiteral("Daylight saving time change detected (line 17")),
             qPrintable(notes.front()));
}

// Logs across a change of the clock, each with 1 at every sample: the running hours are the time
// that passed, the change is named, and neither hour is a gap. The rule follows the date form.
void TestMeasuredDuty::clockChanges_data()
{
    // changes is +1 for a step back, -1 for a step forward and 0 for none. changeLine is the line
    // of the first sample after the change.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("runningHours");
    QTest::addColumn<int>("changes"); // +1 back, -1 forward, 0 none
    QTest::addColumn<int>("changeLine");

    QTest::newRow("EU autumn, 30 minutes, day first")
        << QByteArray("Zeit;Wert\n25.10.2026 01:30;1\n25.10.2026 02:00;1\n25.10.2026 02:30;1\n"
                      "25.10.2026 02:00;1\n25.10.2026 02:30;1\n25.10.2026 03:00;1\n")
        << 3.0 << 1 << 5; // five steps of 30 minutes, then the last sample's 30
    // The second 02:00 is an hour after the first. Four steps of an hour plus the last sample's
    // hour give 5 h.
    QTest::newRow("EU autumn, hourly: 02:00 twice")
        << QByteArray("Zeit;Wert\n25.10.2026 01:00;1\n25.10.2026 02:00;1\n25.10.2026 02:00;1\n"
                      "25.10.2026 03:00;1\n25.10.2026 04:00;1\n")
        << 5.0 << 1 << 4;
    // ISO times without a zone follow the European rule. The steps are 20 minutes each, 02:40 back
    // to 02:00 is 20 minutes too, and the last sample adds 20: 80 minutes.
    QTest::newRow("EU autumn, ISO without zone")
        << QByteArray("time,flow\n2026-10-25T02:20,1\n2026-10-25T02:40,1\n2026-10-25T02:00,1\n"
                      "2026-10-25T02:20,1\n")
        << 80.0 / 60 << 1 << 4;
    // 01:45 to 03:00 is only 15 minutes once the missing hour is taken out: four times 15 minutes,
    // or 1 h.
    QTest::newRow("EU spring, 15 minutes: 01:45 then 03:00")
        << QByteArray("Zeit;Wert\n29.03.2026 01:30;1\n29.03.2026 01:45;1\n29.03.2026 03:00;1\n"
                      "29.03.2026 03:15;1\n")
        << 1.0 << -1 << 4;
    // 01:00 to 03:00 is one hour, so four hourly steps give 4 h.
    QTest::newRow("EU spring, hourly: 01:00 then 03:00")
        << QByteArray("Zeit;Wert\n29.03.2026 00:00;1\n29.03.2026 01:00;1\n29.03.2026 03:00;1\n"
                      "29.03.2026 04:00;1\n")
        << 4.0 << -1 << 4;
    // The North American autumn repeats the hour from 1:00. Four 30-minute steps and the last 30
    // minutes give 2.5 h.
    QTest::newRow("North America autumn, month first: 01:00 to 01:45 twice")
        << QByteArray("Date Time,Flow\n11/01/2026 1:15 AM,1\n11/01/2026 1:45 AM,1\n11/01/2026 1:15 AM,1\n"
                      "11/01/2026 1:45 AM,1\n11/01/2026 2:15 AM,1\n")
        << 2.5 << 1 << 4;
    // 1:50 AM to 3:10 AM is 20 minutes, so four samples of 20 minutes make 80.
    QTest::newRow("North America spring: second Sunday of March")
        << QByteArray("Date Time,Flow\n03/08/2026 1:30 AM,1\n03/08/2026 1:50 AM,1\n03/08/2026 3:10 AM,1\n"
                      "03/08/2026 3:30 AM,1\n")
        << 80.0 / 60 << -1 << 4;
    // The European date form on the American day, and the other way round: an ordinary step.
    QTest::newRow("day first on the American spring day")
        << QByteArray("Zeit;Wert\n08.03.2026 01:45;1\n08.03.2026 02:00;1\n08.03.2026 03:00;1\n"
                      "08.03.2026 04:00;1\n08.03.2026 05:00;1\n")
        << 4.0 + 15.0 / 60 << 0 << 0;
    // A clock that keeps standard time across the spring day steps through 02:00: nothing changes.
    QTest::newRow("standard time through the spring day")
        << QByteArray("Zeit;Wert\n29.03.2026 01:30;1\n29.03.2026 02:00;1\n29.03.2026 02:30;1\n"
                      "29.03.2026 03:00;1\n")
        << 2.0 << 0 << 0;
    // UTC times never change their clock, so four 30-minute samples give 2 h.
    QTest::newRow("UTC times across the autumn day")
        << QByteArray("time;flow\n2026-10-25T00:30Z;1\n2026-10-25T01:00Z;1\n2026-10-25T01:30Z;1\n"
                      "2026-10-25T02:00Z;1\n")
        << 2.0 << 0 << 0;
}

void TestMeasuredDuty::clockChanges()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, runningHours);
    QFETCH(int, changes);
    QFETCH(int, changeLine);
    const TemporaryLog log(bytes);
    const LogFormat format = sniffedFile(log.path());
    MeasuredDutyOptions options;
    options.column = 1;
    // standstillPercent 0 keeps the 1 % samples running. Under the default limit they would be
    // standstill, as the all-standstill row of badFiles shows.
    options.standstillPercent = 0;
    const MeasuredDuty duty = measured(log.path(), format, options);
    // Running hours such as 80/60 are compared as whole seconds, so the division does not upset an
    // exact comparison.
    QCOMPARE(qRound(duty.runningHours * 3600), qRound(runningHours * 3600));
    QCOMPARE(duty.gapCount, 0);
    QCOMPARE(duty.repeatedTimes, 0);
    QCOMPARE(duty.clockChanges.size(), size_t(changes == 0 ? 0 : 1));
    if (changes != 0) {
        QCOMPARE(duty.clockChanges.front().back, changes > 0);
        QCOMPARE(duty.clockChanges.front().line, changeLine);
        QVERIFY(measuredDutyNotes(duty).front().startsWith(QStringLiteral("Daylight saving time change detected")));
    }
}

// Files as building systems and Excel write them, each read without help: 10-minute steps of
// 50 and 100 % flow (quantity: % of design), every row used.
// The days of the clock changes under both rules, across years where they fall on the earliest
// and the latest day they can, before 1970 and in a century year that is no leap year; and the
// days next to them, which have none. Every time of the day gives that day's hour.
void TestMeasuredDuty::clockChangeDays_data()
{
    // missingHourStart and repeatedHourStart take a moment on the local clock, stored as if it
    // were UTC. They give the start of that day's missing or repeated local hour, or none. The
    // European rule misses and repeats hour 2; the North American rule misses hour 2 and repeats
    // hour 1.
    QTest::addColumn<ClockChangeRule>("rule");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("missingHour"); // -1: none that day
    QTest::addColumn<int>("repeatedHour");

    const auto eu = ClockChangeRule::Europe;
    const auto na = ClockChangeRule::NorthAmerica;
    QTest::newRow("EU spring on the last day of March") << eu << QDate(2024, 3, 31) << 2 << -1;
    QTest::newRow("EU autumn 2024") << eu << QDate(2024, 10, 27) << -1 << 2;
    QTest::newRow("EU spring on its earliest day") << eu << QDate(2029, 3, 25) << 2 << -1;
    QTest::newRow("EU autumn in a leap year") << eu << QDate(2028, 10, 29) << -1 << 2;
    QTest::newRow("EU autumn on the last day of October, 2100") << eu << QDate(2100, 10, 31) << -1 << 2;
    QTest::newRow("EU spring before 1970") << eu << QDate(1960, 3, 27) << 2 << -1;
    QTest::newRow("EU autumn before 1970") << eu << QDate(1960, 10, 30) << -1 << 2;
    QTest::newRow("EU the Saturday before") << eu << QDate(2024, 10, 26) << -1 << -1;
    QTest::newRow("EU a week late") << eu << QDate(2024, 11, 3) << -1 << -1;
    QTest::newRow("EU on the North American day") << eu << QDate(2024, 3, 10) << -1 << -1;
    QTest::newRow("NA spring on its latest day") << na << QDate(2021, 3, 14) << 2 << -1;
    QTest::newRow("NA autumn on its latest day") << na << QDate(2021, 11, 7) << -1 << 1;
    QTest::newRow("NA spring on its earliest day") << na << QDate(2026, 3, 8) << 2 << -1;
    QTest::newRow("NA autumn on the first of November") << na << QDate(2026, 11, 1) << -1 << 1;
    QTest::newRow("NA spring in a leap year") << na << QDate(2024, 3, 10) << 2 << -1;
    QTest::newRow("NA before 1970") << na << QDate(1960, 11, 6) << -1 << 1;
    QTest::newRow("NA the first Sunday of March") << na << QDate(2024, 3, 3) << -1 << -1;
    QTest::newRow("NA on the European day") << na << QDate(2024, 3, 31) << -1 << -1;
    QTest::newRow("no rule") << ClockChangeRule::None << QDate(2024, 3, 31) << -1 << -1;
}

void TestMeasuredDuty::clockChangeDays()
{
    QFETCH(ClockChangeRule, rule);
    QFETCH(QDate, day);
    QFETCH(int, missingHour);
    QFETCH(int, repeatedHour);
    // This is the day's midnight in milliseconds from the epoch, and an expected start is that
    // midnight plus the hour.
    const std::int64_t midnight = QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const auto hourStart = [midnight](int hour) {
        return hour < 0 ? std::optional<std::int64_t>() : midnight + hour * LogHour;
    };
    // Four times, from the first to the last millisecond of the day, must all give the same
    // answer, so the result depends on the day alone.
    for (const QTime clock : {QTime(0, 0), QTime(2, 30), QTime(12, 0), QTime(23, 59, 59, 999)}) {
        const std::int64_t moment = QDateTime(day, clock, Qt::UTC).toMSecsSinceEpoch();
        QCOMPARE(missingHourStart(moment, rule), hourStart(missingHour));
        QCOMPARE(repeatedHourStart(moment, rule), hourStart(repeatedHour));
    }
}

// Every row holds two samples at 50 % and two at 100 %, so each point runs 20 of the 40 minutes:
// 50 % and 50 % from four samples. column is the value column, which moves to 2 when date and time
// are in separate columns.
void TestMeasuredDuty::shapesBuildingsWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<char>("decimalMark");
    QTest::addColumn<int>("column");
    QTest::addColumn<Percents>("duty");
    QTest::addColumn<qint64>("samples");

    // The comma is the delimiter, and it is also the decimal mark inside the quoted values.
    QTest::newRow("quoted, comma between, decimal comma")
        << QByteArray("\"Zeit\",\"Wert\"\n\"12.01.2026 00:00:00\",\"45,5\"\n\"12.01.2026 00:10:00\",\"100,0\"\n"
                      "\"12.01.2026 00:20:00\",\"100,0\"\n\"12.01.2026 00:30:00\",\"54,5\"\n")
        << ',' << ',' << 1 << Percents {50, 0, 0, 0, 0, 50, 0, 0, 0, 0} << qint64(4);
    // A lone CR ends each line.
    QTest::newRow("lone CR line ends") << QByteArray(
        "Zeit;Wert\r01.02.2026 00:00;50\r01.02.2026 00:10;50\r01.02.2026 00:20;100\r"
        "01.02.2026 00:30;100\r") << ';'
                                       << '.' << 1 << Percents {50, 0, 0, 0, 0, 50, 0, 0, 0, 0} << qint64(4);
    // FF FE marks UTF-16 text, and the string's 16-bit units follow as raw bytes, two per
    // character, with tab delimiters and CR LF.
    QByteArray unicode("\xFF\xFE");
    const QString text = QStringLiteral("Zeit\tDurchfluss in %\r\n01.02.2026 00:00\t50,0\r\n"
                                        "01.02.2026 00:10\t100,0\r\n01.02.2026 00:20\t100,0\r\n"
                                        "01.02.2026 00:30\t50,0\r\n");
    unicode.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16 with its mark, tab: Excel's Unicode text")
        << unicode << '\t' << ',' << 1 << Percents {50, 0, 0, 0, 0, 50, 0, 0, 0, 0} << qint64(4);
    // 24:00:00 on the first day is midnight of the next, so 23:50, 24:00 and 00:10 are 10-minute
    // steps with no step back.
    QTest::newRow("date and time apart, 24:00:00 ends the day")
        << QByteArray("Datum;Uhrzeit;Wert\n01.02.2026;23:40:00;50\n01.02.2026;23:50:00;50\n01.02.2026;24:00:00;100\n"
                      "02.02.2026;00:10:00;100\n")
        << ';' << '.' << 2 << Percents {50, 0, 0, 0, 0, 50, 0, 0, 0, 0} << qint64(4);
    // The time of day may come before the date, and 23:50 to 00:00 on the next date is again 10
    // minutes.
    QTest::newRow("the time of day before the date")
        << QByteArray("Uhrzeit;Datum;Wert\n23:40;01.02.2026;50\n23:50;01.02.2026;50\n00:00;02.02.2026;100\n"
                      "00:10;02.02.2026;100\n")
        << ';' << '.' << 2 << Percents {50, 0, 0, 0, 0, 50, 0, 0, 0, 0} << qint64(4);
}

void TestMeasuredDuty::shapesBuildingsWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, column);
    const TemporaryLog log(bytes);
    const LogFormat format = sniffedFile(log.path());
    QTEST(format.delimiter, "delimiter");
    QTEST(format.decimalMark, "decimalMark");
    QVERIFY(format.timeColumn >= 0);
    MeasuredDutyOptions options;
    options.column = column;
    const MeasuredDuty duty = measured(log.path(), format, options);
    QTEST(duty.dutyPercent, "duty");
    QFETCH(qint64, samples);
    QCOMPARE(duty.samplesUsed, samples);
    QCOMPARE(duty.samplesSkipped, 0);
    QCOMPARE(duty.repeatedTimes, 0);
    // Three 10-minute steps plus the last sample's median step make 40 minutes.
    QCOMPARE(duty.runningHours, 40.0 / 60);
}

// A file whose numbers do not read with the mark found is refused, but its columns are there to be
// shown; read again with the mark the user chooses, it gives its duty.
void TestMeasuredDuty::columnsOfAFileWithoutNumbers()
{
    // The apostrophe is not a decimal mark, so no value reads and sniffLogFormat refuses the file.
    const QByteArray bytes("Zeit;Wert\n01.02.2026 00:00;1'5\n01.02.2026 00:10;2'5\n01.02.2026 00:20;3'5\n");
    QVERIFY(!sniffLogFormat(bytes, true).has_value());
    // sniffLogColumns finds the layout without needing numbers, so the column names can still be
    // shown. Binary bytes still give nothing.
    const std::optional<LogFormat> columns = sniffLogColumns(bytes, true);
    QVERIFY(columns);
    QCOMPARE(columns->columnNames, (QStringList {QStringLiteral("Zeit"), QStringLiteral("Wert")}));
    QCOMPARE(columns->timeColumn, 0);
    QCOMPARE(columns->firstDataLine, 2);
    QVERIFY(!sniffLogColumns(QByteArray("\x01\x02\x00", 3), true));

    // The quoted German file under a point is refused; with the comma chosen it reads.
    const QByteArray quoted("\"Zeit\",\"Wert\"\n\"01.02.2026 00:00\",\"45,5\"\n\"01.02.2026 00:10\",\"46,5\"\n"
                            "\"01.02.2026 00:20\",\"47,5\"\n");
    // The two extra arguments force the delimiter and the decimal mark, and under a point 45,5
    // does not read.
    QVERIFY(!sniffLogFormat(quoted, true, ',', '.').has_value());
    const auto withComma = sniffLogFormat(quoted, true, ',', ',');
    QVERIFY(withComma.has_value());
    // numberColumns lists the columns whose values read as numbers: only the value column, not the
    // time column.
    QCOMPARE(withComma.value().numberColumns, std::vector<int> {1});
}

// Samples at the time of the one before count for no time, and the user is told how many and
// where the first is.
void TestMeasuredDuty::repeatedTimesCounted()
{
    const TemporaryLog log("time;flow\n2026-02-01 00:00;50\n2026-02-01 00:10;50\n2026-02-01 00:10;100\n"
                           "2026-02-01 00:20;50\n2026-02-01 00:20;100\n2026-02-01 00:30;50\n");
    MeasuredDutyOptions options;
    options.column = 1;
    const MeasuredDuty duty = measured(log.path(), sniffedFile(log.path()), options);
    QCOMPARE(duty.repeatedTimes, 2);
    QCOMPARE(duty.firstRepeatedLine, 4);
    // The 50 before each repeat meets a step of 0 and counts nothing, and the 100 after it takes
    // the next 10 minutes. So 00:00 and 00:30 give 50 its 20 minutes, and the two 100s give 100
    // its 20.
    QCOMPARE(duty.dutyPercent, (Percents {50, 0, 0, 0, 0, 50, 0, 0, 0, 0}));
    const QStringList notes = measuredDutyNotes(duty);
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.front().contains(QStringLiteral(": 2, the first on line 4")), qPrintable(notes.front()));
}

// A speed log on a curve with static head: a speed too low to lift the head runs at 10 %, only a
// speed below the standstill limit stands still. Without static head the speed is the flow as
// before. 10-minute steps, the last counts 10 minutes too.
void TestMeasuredDuty::speedBelowTheStaticHead_data()
{
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<Percents>("duty");
    QTest::addColumn<double>("runningHours");
    QTest::addColumn<qint64>("belowMinimum");

    // 100, 45, 25, 3, 100: sqrt(0.3) = 54.8 % is the lowest speed that lifts 30 % static head.
    QTest::newRow("30 % static head") << 30.0 << Percents {50, 0, 0, 0, 0, 0, 0, 0, 0, 50} << 40.0 / 60 << qint64(2);
    // Without static head, 45 % speed is the 50 % point and 25 % is the 30 % point, 10 minutes
    // each, beside 20 minutes at 100 %.
    QTest::newRow("no static head") << 0.0 << Percents {50, 0, 0, 0, 0, 25, 0, 25, 0, 0} << 40.0 / 60 << qint64(0);
}

void TestMeasuredDuty::speedBelowTheStaticHead()
{
    QFETCH(double, staticHead);
    QFETCH(double, runningHours);
    const TemporaryLog log("time;speed\n2026-02-01 00:00;100\n2026-02-01 00:10;45\n2026-02-01 00:20;25\n"
                           "2026-02-01 00:30;3\n2026-02-01 00:40;100\n");
    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::SpeedPercent;
    options.staticHeadPercent = staticHead;
    const MeasuredDuty duty = measured(log.path(), sniffedFile(log.path()), options);
    QTEST(duty.dutyPercent, "duty");
    QCOMPARE(duty.runningHours, runningHours);
    // The 3 % sample is below the standstill limit in both rows, so it is the one standstill.
    QCOMPARE(duty.standstillSamples, 1);
    QFETCH(qint64, belowMinimum);
    // With 30 % static head, the 45 % and 25 % samples are the two below the minimum speed. They
    // run at 10 % for 20 minutes, beside 20 minutes at 100 %.
    QCOMPARE(duty.belowMinimumSpeedSamples, belowMinimum);
}

// A design flow below every sample puts all at 100 %: the user is told to check it.
void TestMeasuredDuty::everySampleAboveTheDesignFlow()
{
    const TemporaryLog log("time;flow\n2026-02-01 00:00;120\n2026-02-01 00:10;150\n2026-02-01 00:20;130\n");
    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::Flow;
    options.designFlow = 12;
    const MeasuredDuty duty = measured(log.path(), sniffedFile(log.path()), options);
    // Against a design flow of 12, the values of 120 to 150 are 1000 % and more, and all are
    // clamped to the 100 % point.
    QCOMPARE(duty.dutyPercent, (Percents {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(measuredDutyNotes(duty).join(u' ').contains(QStringLiteral("Every running sample is above 100 %")));
    options.designFlow = 140;
    // At 140 the samples of 120 and 130 are below 100 %. The note needs every running sample to be
    // above 100 %, so it is not given.
    QVERIFY(measuredDutyNotes(measured(log.path(), sniffedFile(log.path()), options)).isEmpty());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The moc include is required because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestMeasuredDuty)
#include "tst_measured_duty.moc"
