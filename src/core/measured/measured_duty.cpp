/*
 * Turns a measured log into a duty profile by reading the file twice. The first pass checks that
 * the times never go backwards, counts the steps between rows, and can sample the values for a
 * proposed design flow. If a date fixes an open day/month order other than the one assumed, that
 * pass starts over once. The median step then sets the gap limit. In the second pass, each
 * sample's time up to the next sample goes to its flow point, to standstill, or in part to a gap.
 * A tracker shared in form by both passes turns local times into elapsed time across clock
 * changes.
 */
#include "core/measured/measured_duty.h"

#include "core/measured/log_line_reader.h"
#include "core/result/expected.h"

#include "core/estimation/estimate.h"
#include "core/estimation/system_curve.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace wattmark {

namespace {

// The values kept to find the 99th percentile: every one up to this many, then every second,
// every fourth ... spread evenly over the file.
constexpr size_t PercentileSampleSize = 1 << 16;
constexpr double MillisecondsPerHour = 3600.0 * 1000;

// One row of values. elapsed is filled in by the clock change tracker, and only the steps between
// elapsed times are measured.
struct Row
{
    int line {0};
    LogTime time; // as the log writes it
    double value {0};
    std::int64_t elapsed {0}; // the time on a clock that does not change for summer
};

// The rows' local times made into elapsed time, one row after another: the hour repeated when
// summer time ends counts once more, the hour left out when it begins counts not at all. Only
// a step that lies exactly in that hour of the change day is a change, each day's once.
class ClockChangeTracker
{
public:
    // With ClockChangeRule::None, elapsed time is the stamp itself.
    explicit ClockChangeTracker(ClockChangeRule rule)
        : m_rule(rule)
    { }

    // The elapsed time of `row`, which follows `previous` (none for the first row); `change` is
    // set when a change lies between them.
    std::int64_t elapsed(const Row &row, const Row *previous, std::optional<LogClockChange> &change)
    {
        // Cleared on every call, so a set `change` always belongs to this step.
        change.reset();
        // Zoned stamps are not local times and never shift, and the first row has no step to
        // judge.
        if (previous && m_rule != ClockChangeRule::None && !row.time.zoned && !previous->time.zoned) {
            const std::int64_t before = previous->time.milliseconds;
            const std::int64_t now = row.time.milliseconds;
            // The previous row must lie in the repeated hour, and this row must not be later than
            // it nor before the hour's start. Example: previous 02:45, hour starts 02:00, this row
            // 02:10, so the shift adds an hour, this row counts as 03:10, and the step is 25
            // minutes. m_lastBack keeps one change per day.
            if (const std::optional<std::int64_t> repeated = repeatedHourStart(before, m_rule); repeated
                && *repeated != m_lastBack && now <= before && before < *repeated + LogHour && now >= *repeated
                && (now < before || before == *repeated)) {
                // 02:45 summer time, then 02:00 winter time (or the full hour twice in an hourly log).
                m_lastBack = *repeated;
                // The shift stays for every later row of the file, not just this step.
                m_shift += LogHour;
                change = LogClockChange {row.line, previous->time, row.time, true};
            } else if (const std::optional<std::int64_t> missing = missingHourStart(before, m_rule); missing
                       && *missing != m_lastForward && before >= *missing - LogHour && before < *missing
                       && now >= *missing + LogHour && now < *missing + 2 * LogHour) {
                // 01:45, then 03:00.
                m_lastForward = *missing;
                // With 01:45 before a missing hour at 02:00 and 03:00 now, the shift takes an hour
                // off, so this row counts as 02:00 and the step is 15 minutes.
                m_shift -= LogHour;
                change = LogClockChange {row.line, previous->time, row.time, false};
            }
        }
        return row.time.milliseconds + m_shift;
    }

private:
    ClockChangeRule m_rule;
    // The sum of all changes passed so far, in milliseconds.
    std::int64_t m_shift {0};
    // Start of the last repeated hour already counted, so a second step back into that same hour
    // is not taken as another change.
    std::optional<std::int64_t> m_lastBack;
    std::optional<std::int64_t> m_lastForward;
};

QString lineText(int line)
{
    return QCoreApplication::translate("MeasuredDuty", "Line %1: ").arg(QString::number(line));
}

LogProblem unreadable(const QFile &file)
{
    return LogProblem {
        0, QCoreApplication::translate("MeasuredDuty", "The file cannot be read: %1").arg(file.errorString())};
}

// Calls `onRow` for every row of values and `onSkipped` for every row of data that has none (no
// number in the column, no time); stops at the first problem either returns.
template<typename OnRow, typename OnSkipped>
Done<LogProblem> forEachRow(const QString &path, const LogFormat &format, const MeasuredDutyOptions &options,
                            OnRow onRow, OnSkipped onSkipped)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(unreadable(file));
    // Opened read-only. A read error is found only after the loop, through failed().
    LogLineReader reader(file, format.lineEnd, format.encoding == LogEncoding::Utf16);
    std::vector<std::string_view> fields;
    std::string_view line;
    // The fixed interval in whole milliseconds: 0.5 s gives 500. It is used only when the log has
    // no time column.
    const auto interval = static_cast<std::int64_t>(std::llround(options.intervalSeconds * 1000));
    std::int64_t rowIndex = 0;
    while (reader.next(line)) {
        const int number = reader.lineNumber();
        // Lines before the first data line, such as a header, are skipped by number.
        if (number < format.firstDataLine)
            continue;
        // A blank line, empty or spaces, tabs and \r only, is not a row and does not advance
        // rowIndex.
        if (std::all_of(line.begin(), line.end(),
                        [](char character) { return character == ' ' || character == '\t' || character == '\r'; }))
            continue;
        splitLogFields(line, format.delimiter, fields);
        Row row;
        row.line = number;
        std::optional<double> value;
        // A row shorter than the value column gets no value and is skipped.
        if (options.column < static_cast<int>(fields.size()))
            value = parseLogNumber(fields[options.column], format.decimalMark);
        bool timed = true;
        if (format.timeColumn >= 0) {
            std::optional<LogTime> time;
            // A missing time or clock field leaves the row untimed. A clockColumn of -1 always
            // passes this check.
            if (format.timeColumn < static_cast<int>(fields.size())
                && format.clockColumn < static_cast<int>(fields.size()))
                time = parseLogTime(fields[format.timeColumn],
                                    format.clockColumn < 0 ? std::string_view() : fields[format.clockColumn],
                                    format.timeFormat);
            timed = time.has_value();
            if (time)
                row.time = *time;
        } else {
            // Untimed logs put row n at n times the interval. Skipped rows still advance rowIndex,
            // so they leave their gap in time.
            row.time.milliseconds = rowIndex * interval;
        }
        ++rowIndex;
        if (!value || !timed) {
            // The callback gets the time field, or the row's last field when the row is too short.
            if (Done<LogProblem> passed
                = onSkipped(number,
                            format.timeColumn >= 0 ? fields[std::min<size_t>(format.timeColumn, fields.size() - 1)]
                                                   : std::string_view());
                !passed)
                return passed;
            continue;
        }
        row.value = *value;
        if (Done<LogProblem> passed = onRow(row, fields); !passed)
            return passed;
    }
    // Reached also when reading stopped early on an error. A problem from a callback has returned
    // before this.
    if (reader.failed())
        return Unexpected(unreadable(file));
    return {};
}

// Nearest rank on a copy: index = ceil(0.99 n) − 1, so 100 values give the 99th smallest and 1
// value gives itself. nth_element places only that element.
double percentile99(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto index = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(values.size()))) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

} // namespace

// Follows from speed² = staticHead + (1 − staticHead) × flow². Speed 0.8 with 30 % static head
// gives sqrt((0.64 − 0.3) / 0.7) ≈ 0.697. A speed that is not above 0, or a NaN, gives 0.
double flowOfSpeed(double speed, double staticHeadPercent)
{
    if (!(speed > 0))
        return 0;
    const double staticHead = clampedPercent(staticHeadPercent, StaticHeadMaximumPercent) / 100;
    const double squared = speed * speed;
    if (squared <= staticHead)
        return 0;
    return std::sqrt((squared - staticHead) / (1 - staticHead));
}

// Rounds to the nearest tenth, ties upward: 47 % gives point 5, and 45 % also gives 5. The highest
// flow gets the lowest index, FlowPointCount − point.
int nearestFlowPoint(double flowPercent)
{
    const double clamped = std::clamp(flowPercent, 10.0, 100.0);
    // A hair of tolerance: 95 % that comes out as 94.999999 from a division is still a tie.
    const int point = static_cast<int>(std::floor(clamped / 10 + 0.5 + 1e-9));
    return FlowPointCount - std::clamp(point, 1, FlowPointCount);
}

// Largest remainders. Each point gets the floor of its percent, and the points left to reach 100
// go to the largest remainders, ties to the lower index through stable_sort. Three equal weights
// give 34, 33, 33. A total of 0 gives all zeros.
std::array<int, FlowPointCount> roundedDutyPercents(const std::array<std::int64_t, FlowPointCount> &weights)
{
    std::array<int, FlowPointCount> percents {};
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t {0});
    if (total <= 0)
        return percents;
    std::array<std::int64_t, FlowPointCount> remainders {};
    int assigned = 0;
    for (int point = 0; point < FlowPointCount; ++point) {
        // A weight is at most the span of the log, and a time stamp lies between the years 1900
        // and 9999: 100 times 8,100 years in milliseconds fits in 64 bits.
        const std::int64_t scaled = weights[point] * 100;
        percents[point] = static_cast<int>(scaled / total);
        remainders[point] = scaled % total;
        assigned += percents[point];
    }
    std::array<int, FlowPointCount> order {};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&remainders](int a, int b) { return remainders[a] > remainders[b]; });
    for (int index = 0; index < 100 - assigned && index < FlowPointCount; ++index)
        ++percents[order[index]];
    return percents;
}

// Tries every hours, days and weeks from the largest down. Since only a strictly smaller
// difference replaces the best, a tie keeps the combination found first.
OperatingTime closestOperatingTime(double annualHours)
{
    OperatingTime best;
    double bestDifference = std::numeric_limits<double>::infinity();
    for (int weeks = 52; weeks >= 1; --weeks)
        for (int days = 7; days >= 1; --days)
            for (int hours = 24; hours >= 1; --hours) {
                const std::int64_t product = annualHoursOf(hours, days, weeks);
                const double difference = std::abs(static_cast<double>(product) - annualHours);
                if (difference < bestDifference) {
                    bestDifference = difference;
                    best = {hours, days, weeks, product};
                }
            }
    return best;
}

// A header name wins first, but only when the log has a header line. Then a column number counted
// from 1 is tried, so 3 gives index 2. Last, a name is matched even without a header line.
std::optional<int> logColumnIndex(const LogFormat &format, const QString &name)
{
    const QString wanted = name.trimmed();
    for (int column = 0; column < format.columnNames.size() && column < format.columnCount; ++column)
        if (format.headerLine > 0 && format.columnNames[column].compare(wanted, Qt::CaseInsensitive) == 0)
            return column;
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= format.columnCount)
        return number - 1;
    for (int column = 0; column < format.columnNames.size() && column < format.columnCount; ++column)
        if (format.columnNames[column].compare(wanted, Qt::CaseInsensitive) == 0)
            return column;
    return std::nullopt;
}

Expected<MeasuredDuty, LogProblem> measureDuty(const QString &path, const LogFormat &givenFormat,
                                               const MeasuredDutyOptions &options)
{
    LogFormat format = givenFormat;
    // The value column must exist and must not be the time or clock column.
    if (options.column < 0 || options.column >= format.columnCount || options.column == format.timeColumn
        || options.column == format.clockColumn)
        return Unexpected(LogProblem {0, QCoreApplication::translate("MeasuredDuty", "Choose a column of values.")});
    if (format.timeColumn < 0 && !(options.intervalSeconds > 0))
        return Unexpected(LogProblem {
            0,
            QCoreApplication::translate("MeasuredDuty", "The log has no time: give the interval between its rows.")});
    if (options.quantity == LogQuantity::Flow && options.designFlow && !(*options.designFlow > 0))
        return Unexpected(
            LogProblem {0, QCoreApplication::translate("MeasuredDuty", "The flow at 100 % must be above 0.")});
    const QString columnName = format.columnNames.value(options.column);

    MeasuredDuty duty;
    // Values are sampled for the percentile only when the design flow must be proposed.
    const bool proposeDesignFlow = options.quantity == LogQuantity::Flow && !options.designFlow;

    // First pass: the order of the times, the steps between them, the values' spread.
    std::map<std::int64_t, std::int64_t> steps;
    std::vector<double> spread;
    size_t spreadStride = 1;
    std::int64_t rowsRead = 0;
    bool anyNonZero = false;
    Done<LogProblem> walked;
    // At most two readings. The first can decide the day/month order, and the second runs with it
    // decided, so it cannot restart.
    for (int attempt = 0; attempt < 2; ++attempt) {
        steps.clear();
        spread.clear();
        spreadStride = 1;
        rowsRead = 0;
        anyNonZero = false;
        // Everything from a reading that was cut short is reset.
        duty = MeasuredDuty {};
        bool restart = false;
        std::optional<Row> previous;
        ClockChangeTracker clock(format.timeColumn >= 0 ? clockChangeRule(format.timeFormat, false)
                                                        : ClockChangeRule::None);
        const bool watchDateOrder = !format.dateOrderDecided && format.timeColumn >= 0
            && (format.timeFormat == LogTimeFormat::DayMonthYear || format.timeFormat == LogTimeFormat::MonthDayYear);
        // A date that reads one way only decides an open day/month order; when it is not the order
        // assumed, the log is read again from its start.
        const auto watchOrder = [&](std::string_view date) -> Done<LogProblem> {
            // Once one date has decided the order, no later date is looked at.
            if (!watchDateOrder || format.dateOrderDecided)
                return {};
            const DateOrderHint hint = dateOrderHint(date);
            if (hint == DateOrderHint::Either)
                return {};
            const LogTimeFormat shown
                = hint == DateOrderHint::DayFirst ? LogTimeFormat::DayMonthYear : LogTimeFormat::MonthDayYear;
            format.dateOrderDecided = true;
            if (shown == format.timeFormat)
                return {};
            format.timeFormat = shown;
            restart = true;
            // The empty problem only ends forEachRow. Since restart is set, the loop discards it.
            return Unexpected(LogProblem {}); // stops this reading: the next one starts over
        };
        walked = forEachRow(
            path, format, options,
            [&](const Row &given, const std::vector<std::string_view> &fields) -> Done<LogProblem> {
                // Dates are watched on rows with values here and on skipped rows below, so any
                // dated row can decide the order.
                if (Done<LogProblem> watched
                    = watchDateOrder ? watchOrder(fields[format.timeColumn]) : Done<LogProblem>();
                    !watched)
                    return watched;
                Row row = given;
                std::optional<LogClockChange> change;
                row.elapsed = clock.elapsed(row, previous ? &*previous : nullptr, change);
                if (change)
                    duty.clockChanges.push_back(*change);
                if (previous) {
                    const std::int64_t step = row.elapsed - previous->elapsed;
                    // One step backwards refuses the whole log.
                    if (step < 0)
                        return Unexpected(LogProblem {
                            row.line,
                            lineText(row.line)
                                + QCoreApplication::translate("MeasuredDuty",
                                                              "the time goes backwards (%1 after %2 on line %3). "
                                                              "The log is not read: sort it by time first.")
                                      .arg(logTimeDisplayText(row.time), logTimeDisplayText(previous->time),
                                           QString::number(previous->line))});
                    // Steps are counted by size for the median. Steps of 0 count as repeated times
                    // instead, keeping the first such line.
                    if (step > 0) {
                        ++steps[step];
                    } else if (duty.repeatedTimes++ == 0) {
                        duty.firstRepeatedLine = row.line;
                    }
                } else {
                    duty.first = row.time;
                }
                previous = row;
                ++rowsRead;
                anyNonZero = anyNonZero || row.value != 0;
                // The sample keeps rows whose count is a multiple of the stride. At row 65,537 the
                // full sample keeps rows 2, 4 … 65,536, the stride becomes 2, and odd rows are
                // passed over from then on.
                if (proposeDesignFlow && rowsRead % static_cast<std::int64_t>(spreadStride) == 0) {
                    if (spread.size() >= PercentileSampleSize) {
                        for (size_t index = 0; index < spread.size() / 2; ++index)
                            spread[index] = spread[index * 2 + 1];
                        spread.resize(spread.size() / 2);
                        spreadStride *= 2;
                    }
                    if (rowsRead % static_cast<std::int64_t>(spreadStride) == 0)
                        spread.push_back(row.value);
                }
                return {};
            },
            [&](int line, std::string_view date) -> Done<LogProblem> {
                if (Done<LogProblem> watched = watchOrder(date); !watched)
                    return watched;
                if (duty.samplesSkipped++ == 0)
                    duty.firstSkippedLine = line;
                return {};
            });
        if (!restart)
            break;
        // The discarded restart problem must not remain as the result.
        walked = {};
    }
    if (!walked)
        return Unexpected(walked.error());
    if (rowsRead == 0)
        return Unexpected(LogProblem {
            0,
            QCoreApplication::translate("MeasuredDuty", "No row has a number in the column \"%1\".").arg(columnName)});
    if (!anyNonZero)
        return Unexpected(
            LogProblem {0,
                        QCoreApplication::translate("MeasuredDuty",
                                                    "Every value in the column \"%1\" is 0: the log shows no running.")
                            .arg(columnName)});
    // A single row, or rows all at one time, gives no step.
    if (steps.empty())
        return Unexpected(LogProblem {
            0, QCoreApplication::translate("MeasuredDuty", "The log needs at least two samples at different times.")});

    // The lower median of all steps counted with their repeats. Steps {1,000 ms × 3, 60,000 ms ×
    // 1} give a count of 4, and 3 × 2 ≥ 4 is reached at 1,000 ms.
    std::int64_t stepCount = 0;
    for (const auto &[step, count] : steps)
        stepCount += count;
    std::int64_t median = 0;
    std::int64_t seen = 0;
    for (const auto &[step, count] : steps) {
        seen += count;
        if (seen * 2 >= stepCount) {
            median = step;
            break;
        }
    }
    // A given limit in minutes becomes milliseconds, with negatives taken as 0. Otherwise the
    // limit is the median step times DefaultGapLimitSteps.
    const std::int64_t gapLimit = options.gapLimitMinutes
        ? static_cast<std::int64_t>(std::llround(std::max(0.0, *options.gapLimitMinutes) * 60 * 1000))
        : static_cast<std::int64_t>(median * DefaultGapLimitSteps);
    duty.medianStepSeconds = static_cast<double>(median) / 1000;
    duty.gapLimitSeconds = static_cast<double>(gapLimit) / 1000;
    duty.timeFormat = format.timeFormat;
    duty.dateOrderDecided = format.dateOrderDecided;
    duty.timed = format.timeColumn >= 0;

    // Used only for flow values, which are divided by it.
    double designFlow = 100;
    if (options.quantity == LogQuantity::Flow) {
        designFlow = options.designFlow ? *options.designFlow : percentile99(spread);
        duty.designFlowProposed = !options.designFlow;
        if (!(designFlow > 0))
            return Unexpected(
                LogProblem {0,
                            QCoreApplication::translate("MeasuredDuty",
                                                        "The 99th percentile of the column \"%1\" is not above "
                                                        "0: type the flow at 100 %.")
                                .arg(columnName)});
        duty.designFlow = designFlow;
    }
    const auto flowPercent = [&options, designFlow](double value) {
        switch (options.quantity) {
        case LogQuantity::Flow:
            return value / designFlow * 100;
        case LogQuantity::FlowPercent:
            return value;
        case LogQuantity::SpeedPercent:
            return flowOfSpeed(value / 100, options.staticHeadPercent) * 100;
        }
        // Reached only for a quantity outside the three named ones.
        return value;
    };

    // Second pass: each sample's time to its flow point, to standstill or to a gap.
    std::array<std::int64_t, FlowPointCount> pointTime {};
    std::int64_t standstillTime = 0;
    std::int64_t gapTime = 0;
    std::optional<Row> previous;
    ClockChangeTracker clock(format.timeColumn >= 0 ? clockChangeRule(format.timeFormat, false)
                                                    : ClockChangeRule::None);
    // A sample counts from its own time to the next sample. Past the gap limit, it counts only up
    // to the median and the rest is gap time. With a median of 60 s, a 30-minute gap counts 60 s
    // and adds 29 minutes of gap.
    const auto account = [&](const Row &row, std::int64_t step, const LogTime *next) {
        std::int64_t counted = step;
        if (next && step > gapLimit) {
            counted = std::min(step, median);
            gapTime += step - counted;
            if (duty.gaps.size() < MaxGapsListed)
                duty.gaps.push_back(LogGap {row.line, row.time, *next});
            ++duty.gapCount;
        }
        // For a speed, flow is figured with the static head; below, moving is the speed itself.
        const double flow = flowPercent(row.value);
        // A speed is standstill by itself: below the static head the pump turns without lifting,
        // at its lowest duty point.
        const double moving
            = options.quantity == LogQuantity::SpeedPercent ? flowOfSpeed(row.value / 100, 0) * 100 : flow;
        if (moving < options.standstillPercent) {
            standstillTime += counted;
            ++duty.standstillSamples;
        } else {
            // Running time goes to the flow point even when the static head leaves that flow below
            // the standstill limit, which is counted below.
            pointTime[nearestFlowPoint(flow)] += counted;
            ++duty.runningSamples;
            if (flow < options.standstillPercent)
                ++duty.belowMinimumSpeedSamples;
            if (flow > 100)
                ++duty.samplesAboveDesign;
        }
        ++duty.samplesUsed;
    };
    walked = forEachRow(
        path, format, options,
        [&](const Row &given, const std::vector<std::string_view> &) -> Done<LogProblem> {
            Row row = given;
            std::optional<LogClockChange> change;
            row.elapsed = clock.elapsed(row, previous ? &*previous : nullptr, change);
            // A new tracker with the same rule gives the same elapsed times as the first pass for
            // an unchanged file.
            if (previous) {
                const std::int64_t step = row.elapsed - previous->elapsed;
                if (step < 0) // the file changed between the two passes
                    return Unexpected(LogProblem {row.line,
                                                  lineText(row.line)
                                                      + QCoreApplication::translate("MeasuredDuty",
                                                                                    "the file changed while it "
                                                                                    "was read.")});
                // The step is credited to the earlier row, whose value held until this row.
                account(*previous, step, &row.time);
            }
            previous = row;
            return {};
        },
        [](int, std::string_view) { return Done<LogProblem>(); });
    if (!walked)
        return Unexpected(walked.error());
    if (!previous)
        return Unexpected(
            LogProblem {0, QCoreApplication::translate("MeasuredDuty", "the file changed while it was read.")});
    // The last row has no next row, so it counts one median step and is never a gap.
    account(*previous, median, nullptr);
    duty.last = previous->time;

    const std::int64_t runningTime = std::accumulate(pointTime.begin(), pointTime.end(), std::int64_t {0});
    // Needed so that the shares below and the annual hours do not divide by 0.
    if (runningTime <= 0)
        return Unexpected(
            LogProblem {0,
                        QCoreApplication::translate("MeasuredDuty",
                                                    "Every value is below the standstill limit: the log shows "
                                                    "no running.")});
    // The duty percents are whole numbers that sum to 100, while the shares keep their fractions.
    duty.dutyPercent = roundedDutyPercents(pointTime);
    for (int point = 0; point < FlowPointCount; ++point)
        duty.shares[point] = static_cast<double>(pointTime[point]) * 100 / static_cast<double>(runningTime);
    duty.runningHours = static_cast<double>(runningTime) / MillisecondsPerHour;
    duty.standstillHours = static_cast<double>(standstillTime) / MillisecondsPerHour;
    duty.gapHours = static_cast<double>(gapTime) / MillisecondsPerHour;
    // The running fraction of the logged time, gaps left out, scaled to a year. 6 h running and 18
    // h standstill give a quarter of HoursPerYear.
    duty.annualHours
        = static_cast<double>(runningTime) / static_cast<double>(runningTime + standstillTime) * HoursPerYear;
    duty.proposal = closestOperatingTime(duty.annualHours);
    return duty;
}

} // namespace wattmark
