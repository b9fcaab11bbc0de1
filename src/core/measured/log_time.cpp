// Time stamps of a log: read in the three date forms, shown as ISO 8601 text and as the user reads
// them, and the day/month order a date gives away.

#include "core/measured/log_format.h"
#include "core/measured/log_lines.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <chrono>

namespace wattmark {

using namespace loglines;

namespace {

// The milliseconds of a day, 86,400,000. It scales the calendar's day count into milliseconds and
// splits a stamp back into its day and its time of day.
constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;

// A read position over the text that the date and clock readers advance as they match. take and
// takeWord move only on a match, but digits read by number stay read even when too few of them
// make it fail.
class Cursor
{
public:
    explicit Cursor(std::string_view text)
        : m_text(text)
    { }
    bool atEnd() const { return m_position >= m_text.size(); }
    // Gives '\0' past the end, so callers compare characters without checking atEnd first.
    char peek() const { return atEnd() ? '\0' : m_text[m_position]; }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(peek()))
            ++m_position;
    }
    bool take(char character)
    {
        if (peek() != character)
            return false;
        ++m_position;
        return true;
    }
    // `least` to `most` digits; their value.
    std::optional<int> number(int least, int most)
    {
        int value = 0;
        int count = 0;
        // Stops after `most` digits, so reading a four-digit year from 20240 gives 2024 and leaves
        // the 0 for the next step, which then fails.
        while (count < most && isDigit(peek())) {
            value = value * 10 + (peek() - '0');
            ++m_position;
            ++count;
        }
        if (count < least)
            return std::nullopt;
        return value;
    }
    // The digits of a fraction of a second, as milliseconds.
    int fractionMilliseconds()
    {
        int value = 0;
        int count = 0;
        // Every digit is consumed, but only the first three count and the rest are cut off, not
        // rounded. The padding below makes .5 into 500 and .05 into 50.
        while (isDigit(peek())) {
            if (count < 3)
                value = value * 10 + (peek() - '0');
            ++count;
            ++m_position;
        }
        for (; count < 3; ++count)
            value *= 10;
        return value;
    }
    // Matches `upper` with lower-case ASCII letters folded, so pm and Pm both match PM.
    bool takeWord(std::string_view upper)
    {
        if (m_text.size() - m_position < upper.size())
            return false;
        for (size_t index = 0; index < upper.size(); ++index) {
            char character = m_text[m_position + index];
            if (character >= 'a' && character <= 'z')
                character = static_cast<char>(character - 'a' + 'A');
            if (character != upper[index])
                return false;
        }
        m_position += upper.size();
        return true;
    }

private:
    std::string_view m_text;
    size_t m_position {0};
};

struct DateParts
{
    int year {0};
    int month {0};
    int day {0};
};

// ISO needs a four-digit year, a dash, then a month and a day of one or two digits. The other
// forms read two numbers split by one separator and end in a four-digit year, so 3.4.2024 gives
// the 3rd of April as day first and the 4th of March as month first. Month and day ranges are left
// to combine.
std::optional<DateParts> readDate(Cursor &cursor, LogTimeFormat format)
{
    if (format == LogTimeFormat::Iso) {
        const auto year = cursor.number(4, 4);
        if (!year || !cursor.take('-'))
            return std::nullopt;
        const auto month = cursor.number(1, 2);
        if (!month || !cursor.take('-'))
            return std::nullopt;
        const auto day = cursor.number(1, 2);
        if (!day)
            return std::nullopt;
        return DateParts {*year, *month, *day};
    }
    const auto first = cursor.number(1, 2);
    const char separator = cursor.peek();
    // The separator found first must come again, so 03.04/2024 is not a date.
    if (!first || (separator != '.' && separator != '/' && separator != '-') || !cursor.take(separator))
        return std::nullopt;
    const auto second = cursor.number(1, 2);
    if (!second || !cursor.take(separator))
        return std::nullopt;
    const auto year = cursor.number(4, 4);
    if (!year)
        return std::nullopt;
    return format == LogTimeFormat::DayMonthYear ? DateParts {*year, *second, *first}
                                                 : DateParts {*year, *first, *second};
}

// The time of day from the cursor to the end of its text, in milliseconds, and its zone offset.
struct ClockParts
{
    std::int64_t milliseconds {0};
    std::int64_t offset {0};
    bool zoned {false};
};

// Reads h:mm or h:mm:ss with an optional fraction, then an optional AM or PM, then an optional Z
// or an offset of ±hh, ±hhmm or ±hh:mm, and fails unless the text ends there.
std::optional<ClockParts> readClock(Cursor &cursor)
{
    cursor.skipBlanks();
    const auto hour = cursor.number(1, 2);
    if (!hour || !cursor.take(':'))
        return std::nullopt;
    const auto minute = cursor.number(2, 2);
    if (!minute || *minute > 59)
        return std::nullopt;
    int second = 0;
    int millisecond = 0;
    if (cursor.take(':')) {
        const auto seconds = cursor.number(2, 2);
        if (!seconds || *seconds > 59)
            return std::nullopt;
        second = *seconds;
        if (cursor.take('.') || cursor.take(','))
            millisecond = cursor.fractionMilliseconds();
    }
    cursor.skipBlanks();
    int hours = *hour;
    // 24:00 closes a day: the next day's midnight.
    const bool endOfDay = hours == 24 && *minute == 0 && second == 0 && millisecond == 0;
    if (cursor.takeWord("AM")) {
        if (hours < 1 || hours > 12)
            return std::nullopt;
        // 12 % 12 makes 12 AM midnight and 12 PM noon, and 1 PM becomes 13.
        hours %= 12;
    } else if (cursor.takeWord("PM")) {
        if (hours < 1 || hours > 12)
            return std::nullopt;
        hours = hours % 12 + 12;
    } else if (hours > 23 && !endOfDay) {
        return std::nullopt;
    }
    ClockParts clock;
    clock.milliseconds = ((hours * 60LL + *minute) * 60 + second) * 1000 + millisecond;
    cursor.skipBlanks();
    if (cursor.takeWord("Z")) {
        clock.zoned = true;
    } else if (cursor.peek() == '+' || cursor.peek() == '-') {
        const int sign = cursor.peek() == '-' ? -1 : 1;
        cursor.take(cursor.peek());
        const auto offsetHours = cursor.number(2, 2);
        if (!offsetHours || *offsetHours > 14)
            return std::nullopt;
        cursor.take(':');
        const int offsetMinutes = cursor.number(2, 2).value_or(0);
        if (offsetMinutes > 59)
            return std::nullopt;
        clock.zoned = true;
        // +02:00 gives 7,200,000, which combine subtracts, so 12:00+02:00 becomes 10:00 UTC.
        clock.offset = sign * (*offsetHours * 60LL + offsetMinutes) * 60 * 1000;
    }
    cursor.skipBlanks();
    if (!cursor.atEnd())
        return std::nullopt;
    return clock;
}

// The date and time as milliseconds since 1970-01-01 on the proleptic Gregorian calendar; none for
// a day the month does not have or a year outside 1900 to 9999.
std::optional<LogTime> combine(const DateParts &date, const ClockParts &clock)
{
    using namespace std::chrono;
    // ok() rejects a day the month does not have, such as 2023-02-29, and a month of 0 or 13.
    const year_month_day calendarDate {year {date.year}, month {static_cast<unsigned>(date.month)},
                                       day {static_cast<unsigned>(date.day)}};
    if (date.year < 1900 || date.year > 9999 || !calendarDate.ok())
        return std::nullopt;
    // sys_days counts days from 1970-01-01, so 1970-01-02 becomes 86,400,000 and a date before
    // 1970 becomes a negative number.
    const std::int64_t midnight = sys_days(calendarDate).time_since_epoch().count() * MillisecondsPerDay;
    return LogTime {midnight + clock.milliseconds - clock.offset, clock.zoned};
}

} // namespace

// When a clock field is given, it holds the time of day and the date field must hold the date
// only. Without it, the date field may carry the time after a blank or, in ISO, after T. A date
// with no time reads as midnight, not zoned.
std::optional<LogTime> parseLogTime(std::string_view date, std::string_view clock, LogTimeFormat format)
{
    if (format == LogTimeFormat::None)
        return std::nullopt;
    Cursor cursor(trimmed(date));
    const std::optional<DateParts> parts = readDate(cursor, format);
    if (!parts)
        return std::nullopt;
    if (!clock.empty()) {
        cursor.skipBlanks();
        if (!cursor.atEnd())
            return std::nullopt;
        Cursor clockCursor(trimmed(clock));
        const std::optional<ClockParts> time = readClock(clockCursor);
        if (!time)
            return std::nullopt;
        return combine(*parts, *time);
    }
    if (cursor.atEnd())
        return combine(*parts, ClockParts {});
    // Only ISO joins date and time with T, so 2024-03-04T10:00 reads but 04.03.2024T10:00 does
    // not.
    if (format == LogTimeFormat::Iso && (cursor.peek() == 'T' || cursor.peek() == 't'))
        cursor.take(cursor.peek());
    else if (!isBlank(cursor.peek()))
        return std::nullopt;
    const std::optional<ClockParts> time = readClock(cursor);
    if (!time)
        return std::nullopt;
    return combine(*parts, *time);
}

// Looks at the first two numbers only, since a number above 12 can only be a day. 25/03 gives day
// first, 03/25 month first, and 03/04 or 25/13 either.
DateOrderHint dateOrderHint(std::string_view date)
{
    Cursor cursor(trimmed(date));
    const auto first = cursor.number(1, 2);
    const char separator = cursor.peek();
    if (!first || (separator != '.' && separator != '/' && separator != '-') || !cursor.take(separator))
        return DateOrderHint::Either;
    const auto second = cursor.number(1, 2);
    if (!second)
        return DateOrderHint::Either;
    if (*first > 12 && *second <= 12)
        return DateOrderHint::DayFirst;
    if (*second > 12 && *first <= 12)
        return DateOrderHint::MonthFirst;
    return DateOrderHint::Either;
}

QString logTimeText(const LogTime &time)
{
    // The remainder keeps the dividend's sign, so a time before 1970 moves to the day before. -1
    // ms becomes day -1 at 86,399,999 ms, that is 1969-12-31T23:59:59.
    std::int64_t days = time.milliseconds / MillisecondsPerDay;
    std::int64_t rest = time.milliseconds % MillisecondsPerDay;
    if (rest < 0) {
        rest += MillisecondsPerDay;
        --days;
    }
    const QDate date = QDate(1970, 1, 1).addDays(days);
    const QTime clock = QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest));
    // Milliseconds are dropped from the text, and a zoned time ends in Z.
    return date.toString(Qt::ISODate) + u'T' + clock.toString(QStringLiteral("HH:mm:ss"))
        + (time.zoned ? QStringLiteral("Z") : QString());
}

QString logTimeDisplayText(const LogTime &time)
{
    // Shows seconds only when they are not 0, and the pattern itself can be translated.
    const QDateTime moment = QDateTime::fromString(logTimeText(time), Qt::ISODate);
    const QString format = moment.time().second() != 0
        ? QCoreApplication::translate("MeasuredDuty", "yyyy-MM-dd HH:mm:ss", "a time of the log, as shown")
        : QCoreApplication::translate("MeasuredDuty", "yyyy-MM-dd HH:mm", "a time of the log, as shown");
    return moment.toString(format) + (time.zoned ? QStringLiteral(" UTC") : QString());
}

QString logTimeFormatName(LogTimeFormat format)
{
    switch (format) {
    case LogTimeFormat::None:
        return QCoreApplication::translate("MeasuredDuty", "no time (fixed interval)");
    case LogTimeFormat::Iso:
        return QCoreApplication::translate("MeasuredDuty", "ISO 8601 (yyyy-MM-dd HH:mm)");
    case LogTimeFormat::DayMonthYear:
        return QCoreApplication::translate("MeasuredDuty", "day first (dd.MM.yyyy HH:mm)");
    case LogTimeFormat::MonthDayYear:
        return QCoreApplication::translate("MeasuredDuty", "month first (MM/dd/yyyy h:mm AM/PM)");
    }
    return QString();
}

} // namespace wattmark
