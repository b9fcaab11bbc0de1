#include "core/measured/log_format.h"

#include "core/project/ansi_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace wattmark {

namespace {

constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Days since 1970-01-01 of a date on the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return std::int64_t {era} * 146097 + dayOfEra - 719468;
}

bool validDate(int year, int month, int day)
{
    return year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= QDate(year, month, 1).daysInMonth();
}

class Cursor
{
public:
    explicit Cursor(std::string_view text)
        : m_text(text)
    { }
    bool atEnd() const { return m_position >= m_text.size(); }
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
        clock.offset = sign * (*offsetHours * 60LL + offsetMinutes) * 60 * 1000;
    }
    cursor.skipBlanks();
    if (!cursor.atEnd())
        return std::nullopt;
    return clock;
}

std::optional<LogTime> combine(const DateParts &date, const ClockParts &clock)
{
    if (!validDate(date.year, date.month, date.day))
        return std::nullopt;
    return LogTime {daysFromCivil(date.year, date.month, date.day) * MillisecondsPerDay + clock.milliseconds
                        - clock.offset,
                    clock.zoned};
}

// The lines of `bytes` without their line ends; the last one left out when it may be cut off.
std::vector<std::string_view> splitLines(const QByteArray &bytes, bool complete, char lineEnd)
{
    std::vector<std::string_view> lines;
    std::string_view rest(bytes.constData(), static_cast<size_t>(bytes.size()));
    while (!rest.empty()) {
        const size_t end = rest.find(lineEnd);
        if (end == std::string_view::npos) {
            if (complete)
                lines.push_back(rest);
            break;
        }
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        rest.remove_prefix(end + 1);
    }
    return lines;
}

// CR alone ends the lines of a file that has no LF at all (old Mac programs and some loggers).
char lineEndOf(const QByteArray &bytes)
{
    return !bytes.contains('\n') && bytes.contains('\r') ? '\r' : '\n';
}

bool startsWithUtf16Mark(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// 0 for a Sunday ... 6 for a Saturday; 1970-01-01 was a Thursday.
int weekday(std::int64_t days)
{
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::int64_t lastSunday(int year, int month)
{
    const std::int64_t last = daysFromCivil(year, month, QDate(year, month, 1).daysInMonth());
    return last - weekday(last);
}

std::int64_t nthSunday(int year, int month, int nth)
{
    const std::int64_t first = daysFromCivil(year, month, 1);
    return first + (7 - weekday(first)) % 7 + 7 * (nth - 1);
}

// The day (since 1970-01-01) and the local hour of a clock change in the year of `days`.
struct ChangeHour
{
    std::int64_t day {0};
    int hour {0};
};

std::optional<std::int64_t> changeHourOn(std::int64_t milliseconds, ClockChangeRule rule, bool autumn)
{
    if (rule == ClockChangeRule::None)
        return std::nullopt;
    const std::int64_t days = floorDivide(milliseconds, MillisecondsPerDay);
    const int year = QDate(1970, 1, 1).addDays(days).year();
    ChangeHour change;
    if (rule == ClockChangeRule::Europe)
        // Both at 01:00 UTC: 02:00 to 03:00 in March, 03:00 back to 02:00 in October (Central
        // European Time, where most of the users are).
        change = autumn ? ChangeHour {lastSunday(year, 10), 2} : ChangeHour {lastSunday(year, 3), 2};
    else
        // At 02:00 local: the second Sunday of March forward, the first of November back.
        change = autumn ? ChangeHour {nthSunday(year, 11, 1), 1} : ChangeHour {nthSunday(year, 3, 2), 2};
    if (days != change.day)
        return std::nullopt;
    return change.day * MillisecondsPerDay + change.hour * LogHour;
}

bool blankLine(std::string_view line)
{
    return trimmed(line).empty();
}

std::string_view withoutByteOrderMark(std::string_view line)
{
    if (line.size() >= 3 && line.substr(0, 3) == "\xEF\xBB\xBF")
        line.remove_prefix(3);
    return line;
}

struct Modal
{
    int count {0};
    double share {0};
};

Modal modalFieldCount(const std::vector<std::string_view> &lines, char delimiter)
{
    std::map<int, int> counts;
    std::vector<std::string_view> fields;
    for (const std::string_view line : lines) {
        splitLogFields(line, delimiter, fields);
        ++counts[static_cast<int>(fields.size())];
    }
    Modal modal;
    int most = 0;
    for (const auto &[count, lineCount] : counts)
        if (lineCount > most) {
            most = lineCount;
            modal.count = count;
        }
    modal.share = lines.empty() ? 0 : static_cast<double>(most) / static_cast<double>(lines.size());
    return modal;
}

bool parsesAsTime(std::string_view date, std::string_view clock, LogTimeFormat format)
{
    return parseLogTime(date, clock, format).has_value();
}

constexpr LogTimeFormat DateForms[] = {LogTimeFormat::Iso, LogTimeFormat::DayMonthYear, LogTimeFormat::MonthDayYear};

bool mostly(int hits, int total)
{
    return total > 0 && hits * 5 >= total * 4;
}

} // namespace

void splitLogFields(std::string_view line, char delimiter, std::vector<std::string_view> &fields)
{
    fields.clear();
    if (delimiter == 0) {
        std::string_view field = trimmed(line);
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
        return;
    }
    size_t position = 0;
    while (true) {
        size_t start = position;
        while (start < line.size() && line[start] == ' ')
            ++start;
        if (start < line.size() && line[start] == '"') {
            // A quoted field: up to the closing quote that is not doubled.
            size_t end = start + 1;
            while (end < line.size()) {
                if (line[end] == '"') {
                    if (end + 1 < line.size() && line[end + 1] == '"') {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            fields.push_back(line.substr(start + 1, std::min(end, line.size()) - start - 1));
            size_t next = line.find(delimiter, std::min(end, line.size()));
            if (next == std::string_view::npos)
                return;
            position = next + 1;
            continue;
        }
        const size_t next = line.find(delimiter, position);
        if (next == std::string_view::npos) {
            fields.push_back(line.substr(position));
            return;
        }
        fields.push_back(line.substr(position, next - position));
        position = next + 1;
    }
}

std::optional<double> parseLogNumber(std::string_view field, char decimalMark)
{
    field = trimmed(field);
    constexpr size_t Longest = 64;
    if (field.empty() || field.size() > Longest)
        return std::nullopt;
    const char groupMark = decimalMark == ',' ? '.' : ',';
    std::array<char, Longest> buffer {};
    size_t length = 0;
    size_t index = 0;
    if (field[0] == '+' || field[0] == '-') {
        if (field[0] == '-')
            buffer[length++] = '-';
        index = 1;
    }
    bool digitSeen = false;
    bool pointSeen = false;
    bool exponentSeen = false;
    for (; index < field.size(); ++index) {
        const char character = field[index];
        if (isDigit(character)) {
            buffer[length++] = character;
            digitSeen = true;
        } else if (character == decimalMark && !pointSeen && !exponentSeen) {
            buffer[length++] = '.';
            pointSeen = true;
        } else if (character == groupMark && digitSeen && !pointSeen && !exponentSeen) {
            // A thousands separator stands before a group of exactly three digits.
            if (index + 3 >= field.size())
                return std::nullopt;
            for (size_t digit = 1; digit <= 3; ++digit)
                if (!isDigit(field[index + digit]))
                    return std::nullopt;
            const size_t after = index + 4;
            if (after < field.size() && isDigit(field[after]))
                return std::nullopt;
        } else if ((character == 'e' || character == 'E') && digitSeen && !exponentSeen) {
            buffer[length++] = 'e';
            exponentSeen = true;
            if (index + 1 < field.size() && (field[index + 1] == '-' || field[index + 1] == '+')) {
                ++index;
                if (field[index] == '-')
                    buffer[length++] = '-';
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digitSeen)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    if (error != std::errc() || end != buffer.data() + length || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ClockChangeRule clockChangeRule(LogTimeFormat format, bool zoned)
{
    if (zoned)
        return ClockChangeRule::None;
    switch (format) {
    case LogTimeFormat::Iso:
    case LogTimeFormat::DayMonthYear:
        return ClockChangeRule::Europe;
    case LogTimeFormat::MonthDayYear:
        return ClockChangeRule::NorthAmerica;
    case LogTimeFormat::None:
        break;
    }
    return ClockChangeRule::None;
}

std::optional<std::int64_t> repeatedHourStart(std::int64_t milliseconds, ClockChangeRule rule)
{
    return changeHourOn(milliseconds, rule, true);
}

std::optional<std::int64_t> missingHourStart(std::int64_t milliseconds, ClockChangeRule rule)
{
    return changeHourOn(milliseconds, rule, false);
}

QByteArray logBytes(const QByteArray &head)
{
    if (!startsWithUtf16Mark(head))
        return head;
    QStringDecoder decoder(head.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    const QString text = decoder(head);
    return text.toUtf8();
}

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
    if (format == LogTimeFormat::Iso && (cursor.peek() == 'T' || cursor.peek() == 't'))
        cursor.take(cursor.peek());
    else if (!isBlank(cursor.peek()))
        return std::nullopt;
    const std::optional<ClockParts> time = readClock(cursor);
    if (!time)
        return std::nullopt;
    return combine(*parts, *time);
}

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
    std::int64_t days = time.milliseconds / MillisecondsPerDay;
    std::int64_t rest = time.milliseconds % MillisecondsPerDay;
    if (rest < 0) {
        rest += MillisecondsPerDay;
        --days;
    }
    const QDate date = QDate(1970, 1, 1).addDays(days);
    const QTime clock = QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest));
    return date.toString(Qt::ISODate) + u'T' + clock.toString(QStringLiteral("HH:mm:ss"))
        + (time.zoned ? QStringLiteral("Z") : QString());
}

QString logTimeDisplayText(const LogTime &time)
{
    const QDateTime moment = QDateTime::fromString(logTimeText(time), Qt::ISODate);
    const QString format = moment.time().second() != 0
        ? QCoreApplication::translate("MeasuredDuty", "yyyy-MM-dd HH:mm:ss", "a time of the log, as shown")
        : QCoreApplication::translate("MeasuredDuty", "yyyy-MM-dd HH:mm", "a time of the log, as shown");
    return moment.toString(format) + (time.zoned ? QStringLiteral(" UTC") : QString());
}

QString logText(std::string_view field, LogEncoding encoding)
{
    const auto size = static_cast<qsizetype>(field.size());
    return encoding == LogEncoding::Windows1252 ? fromWindows1252(field.data(), size).trimmed()
                                                : QString::fromUtf8(field.data(), size).trimmed();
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

LogHead readLogHead(const QString &path)
{
    LogHead head;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        head.failure = file.errorString();
        return head;
    }
    head.bytes = file.read(LogHeadSize);
    if (file.error() != QFileDevice::NoError) {
        head.failure = file.errorString();
        return head;
    }
    head.complete = file.atEnd();
    return head;
}

namespace {

// sniffLogFormat(), and with `columnsOnly` a file without numbers as its columns.
std::variant<LogFormat, LogProblem> sniff(const QByteArray &rawHead, bool complete, std::optional<char> delimiter,
                                          std::optional<char> decimalMark, bool columnsOnly)
{
    const bool utf16 = startsWithUtf16Mark(rawHead);
    const QByteArray head = logBytes(rawHead);
    // Binary data: a NUL byte, or many control characters.
    {
        int controls = 0;
        int line = 1;
        for (const char character : head) {
            const auto byte = static_cast<unsigned char>(character);
            if (byte == 0)
                return LogProblem {
                    line,
                    QCoreApplication::translate("MeasuredDuty", "Line %1: ").arg(QString::number(line))
                        + QCoreApplication::translate("MeasuredDuty", "the file holds binary data, not text.")};
            if (byte == '\n')
                ++line;
            else if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\f')
                ++controls;
        }
        if (controls * 20 > head.size())
            return LogProblem {0, QCoreApplication::translate("MeasuredDuty", "The file holds binary data, not text.")};
    }

    LogFormat format;
    {
        QByteArray checked = head;
        if (!complete)
            checked.chop(std::min<qsizetype>(3, checked.size()));
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder(checked);
        format.encoding = utf16                                      ? LogEncoding::Utf16
            : head.startsWith("\xEF\xBB\xBF") || !decoder.hasError() ? LogEncoding::Utf8
                                                                     : LogEncoding::Windows1252;
    }
    format.lineEnd = lineEndOf(head);

    std::vector<std::string_view> lines = splitLines(head, complete, format.lineEnd);
    if (!lines.empty())
        lines[0] = withoutByteOrderMark(lines[0]);
    std::vector<std::string_view> filled;
    for (const std::string_view line : lines)
        if (!blankLine(line))
            filled.push_back(line);
    if (filled.empty())
        return LogProblem {0, QCoreApplication::translate("MeasuredDuty", "The file is empty.")};

    // The delimiter: the one that splits most of the last half of the lines into the same number
    // of fields (the first lines may be the logger's preamble).
    const std::vector<std::string_view> tail(filled.end() - static_cast<std::ptrdiff_t>((filled.size() + 1) / 2),
                                             filled.end());
    format.delimiter = 0;
    format.columnCount = 1;
    if (delimiter) {
        format.delimiter = *delimiter;
        format.columnCount = std::max(1, modalFieldCount(tail, *delimiter).count);
    } else {
        for (const char candidate : {'\t', ';', ','}) {
            const Modal modal = modalFieldCount(tail, candidate);
            if (modal.count >= 2 && modal.share >= 0.8) {
                format.delimiter = candidate;
                format.columnCount = modal.count;
                break;
            }
        }
    }

    // The decimal mark: a comma where more fields read as "12,5" than as "12.5" (with a comma
    // between the fields, such a number is quoted: "45,5").
    std::vector<std::string_view> fields;
    format.decimalMark = '.';
    if (decimalMark) {
        format.decimalMark = *decimalMark;
    } else {
        int commas = 0;
        int points = 0;
        for (const std::string_view line : tail) {
            splitLogFields(line, format.delimiter, fields);
            for (const std::string_view field : fields) {
                const std::string_view text = trimmed(field);
                const size_t comma = text.find(',');
                const size_t point = text.find('.');
                // "1,234" between commas may as well be an English thousand: it decides nothing.
                const bool thousand = format.delimiter == ',' && comma + 4 == text.size();
                if (comma != std::string_view::npos && point == std::string_view::npos && !thousand
                    && text.find(',', comma + 1) == std::string_view::npos && parseLogNumber(text, ','))
                    ++commas;
                else if (point != std::string_view::npos && comma == std::string_view::npos
                         && text.find('.', point + 1) == std::string_view::npos && parseLogNumber(text, '.'))
                    ++points;
            }
        }
        if (commas > points)
            format.decimalMark = ',';
    }

    // The time: the first column whose fields read as time stamps in one form, or a date column
    // followed by a column of times of day.
    std::vector<std::vector<std::string_view>> rows;
    for (const std::string_view line : tail) {
        splitLogFields(line, format.delimiter, fields);
        if (static_cast<int>(fields.size()) == format.columnCount)
            rows.push_back(fields);
    }
    const int rowCount = static_cast<int>(rows.size());
    const auto countTimes = [&rows](int column, int clockColumn, LogTimeFormat form) {
        int hits = 0;
        for (const auto &row : rows)
            if (parsesAsTime(row[column], clockColumn < 0 ? std::string_view() : row[clockColumn], form))
                ++hits;
        return hits;
    };
    const auto decideForm = [&](int column, int clockColumn) {
        if (mostly(countTimes(column, clockColumn, LogTimeFormat::Iso), rowCount))
            return std::pair {LogTimeFormat::Iso, true};
        const bool dayFirst = mostly(countTimes(column, clockColumn, LogTimeFormat::DayMonthYear), rowCount);
        const bool monthFirst = mostly(countTimes(column, clockColumn, LogTimeFormat::MonthDayYear), rowCount);
        if (dayFirst && !monthFirst)
            return std::pair {LogTimeFormat::DayMonthYear, true};
        if (monthFirst && !dayFirst)
            return std::pair {LogTimeFormat::MonthDayYear, true};
        if (!dayFirst)
            return std::pair {LogTimeFormat::None, true};
        // Both read every date: a German date has dots; AM or PM speaks for an American one.
        const std::string_view sample = trimmed(rows.front()[column]);
        if (sample.find('.') != std::string_view::npos)
            return std::pair {LogTimeFormat::DayMonthYear, true};
        bool meridiem = false;
        for (const auto &row : rows) {
            const std::string_view clock = clockColumn < 0 ? row[column] : row[clockColumn];
            meridiem
                = meridiem || clock.find('M') != std::string_view::npos || clock.find('m') != std::string_view::npos;
        }
        return std::pair {meridiem ? LogTimeFormat::MonthDayYear : LogTimeFormat::DayMonthYear, false};
    };
    for (int column = 0; column < format.columnCount && format.timeFormat == LogTimeFormat::None; ++column) {
        // A date alone reads as midnight: a time of day in another column is looked for first,
        // the nearest first (the next, the one before, the one after that ...).
        auto [form, decided] = std::pair {LogTimeFormat::None, true};
        // Only a column with a date in one of its first five rows is looked at any further.
        bool dated = false;
        for (int row = 0; row < std::min(rowCount, 5) && !dated; ++row)
            dated = std::any_of(std::begin(DateForms), std::end(DateForms), [&](LogTimeFormat candidate) {
                return parsesAsTime(rows[row][column], std::string_view(), candidate);
            });
        if (!dated)
            continue;
        for (int distance = 1; distance < format.columnCount && form == LogTimeFormat::None; ++distance)
            for (const int clock : {column + distance, column - distance}) {
                if (clock < 0 || clock >= format.columnCount || form != LogTimeFormat::None)
                    continue;
                std::tie(form, decided) = decideForm(column, clock);
                if (form != LogTimeFormat::None)
                    format.clockColumn = clock;
            }
        if (form == LogTimeFormat::None)
            std::tie(form, decided) = decideForm(column, -1);
        if (form != LogTimeFormat::None) {
            format.timeFormat = form;
            format.timeColumn = column;
            format.dateOrderDecided = decided;
        }
    }

    // Columns of numbers: those most of whose fields read as numbers.
    for (int column = 0; column < format.columnCount; ++column) {
        if (column == format.timeColumn || column == format.clockColumn)
            continue;
        int numbers = 0;
        for (const auto &row : rows)
            if (parseLogNumber(row[column], format.decimalMark))
                ++numbers;
        if (rowCount > 0 && numbers * 2 >= rowCount)
            format.numberColumns.push_back(column);
    }
    // The columns as they were found, for a file that cannot be read as it stands.
    const auto noNumbers = [&format, &lines, &fields, columnsOnly]() {
        LogFormat shown = format;
        shown.numberColumns.clear();
        shown.headerLine = 0;
        shown.firstDataLine = 1;
        shown.columnNames.clear();
        // The first line of the columns is taken as their header when its fields are not numbers.
        for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
            if (blankLine(lines[index]))
                continue;
            splitLogFields(lines[index], shown.delimiter, fields);
            if (static_cast<int>(fields.size()) != shown.columnCount)
                continue;
            if (std::none_of(fields.begin(), fields.end(), [](std::string_view field) {
                    return parseLogNumber(field, '.') || parseLogNumber(field, ',');
                })) {
                shown.headerLine = index + 1;
                for (const std::string_view field : fields)
                    shown.columnNames << logText(field, shown.encoding);
            }
            shown.firstDataLine = index + 1 + (shown.headerLine > 0 ? 1 : 0);
            break;
        }
        for (int column = 0; column < shown.columnCount; ++column) {
            if (column >= shown.columnNames.size())
                shown.columnNames << QString();
            if (shown.columnNames[column].isEmpty())
                shown.columnNames[column]
                    = QCoreApplication::translate("MeasuredDuty", "Column %1").arg(QString::number(column + 1));
        }
        if (columnsOnly)
            return std::variant<LogFormat, LogProblem>(shown);
        return std::variant<LogFormat, LogProblem>(
            LogProblem {0, QCoreApplication::translate("MeasuredDuty", "No column of the file holds numbers.")});
    };
    if (format.numberColumns.empty())
        return noNumbers();

    // The first row of values: the first of three rows in a row that have the columns, a time
    // where there is one and a number; the preamble and the header stand before it.
    const auto isDataRow = [&format, &fields](std::string_view line) {
        splitLogFields(line, format.delimiter, fields);
        if (static_cast<int>(fields.size()) != format.columnCount)
            return false;
        if (format.timeColumn >= 0
            && !parseLogTime(fields[format.timeColumn],
                             format.clockColumn < 0 ? std::string_view() : fields[format.clockColumn],
                             format.timeFormat))
            return false;
        return std::any_of(format.numberColumns.begin(), format.numberColumns.end(),
                           [&](int column) { return parseLogNumber(fields[column], format.decimalMark).has_value(); });
    };
    std::vector<int> filledIndex; // line index of each filled line
    for (int index = 0; index < static_cast<int>(lines.size()); ++index)
        if (!blankLine(lines[index]))
            filledIndex.push_back(index);
    int first = -1;
    for (size_t candidate = 0; candidate < filledIndex.size() && first < 0; ++candidate) {
        bool run = true;
        for (size_t next = candidate; next < std::min(candidate + 3, filledIndex.size()) && run; ++next)
            run = isDataRow(lines[filledIndex[next]]);
        if (run)
            first = static_cast<int>(candidate);
    }
    if (first < 0)
        return noNumbers();
    format.firstDataLine = filledIndex[first] + 1;

    if (first > 0) {
        const std::string_view header = lines[filledIndex[first - 1]];
        splitLogFields(header, format.delimiter, fields);
        if (static_cast<int>(fields.size()) == format.columnCount) {
            format.headerLine = filledIndex[first - 1] + 1;
            for (const std::string_view field : fields)
                format.columnNames << logText(field, format.encoding);
        }
    }
    for (int column = 0; column < format.columnCount; ++column) {
        if (column >= format.columnNames.size())
            format.columnNames << QString();
        if (format.columnNames[column].isEmpty())
            format.columnNames[column]
                = QCoreApplication::translate("MeasuredDuty", "Column %1").arg(QString::number(column + 1));
    }
    return format;
}

} // namespace

std::variant<LogFormat, LogProblem> sniffLogFormat(const QByteArray &head, bool complete, std::optional<char> delimiter,
                                                   std::optional<char> decimalMark)
{
    return sniff(head, complete, delimiter, decimalMark, false);
}

std::optional<LogFormat> sniffLogColumns(const QByteArray &head, bool complete)
{
    auto sniffed = sniff(head, complete, std::nullopt, std::nullopt, true);
    if (auto *format = std::get_if<LogFormat>(&sniffed))
        return std::move(*format);
    return std::nullopt;
}

QList<QStringList> logPreviewRows(const QByteArray &head, const LogFormat &format, int rows)
{
    QList<QStringList> preview;
    const QByteArray bytes = logBytes(head);
    std::vector<std::string_view> lines = splitLines(bytes, head.size() < LogHeadSize, format.lineEnd);
    if (!lines.empty())
        lines[0] = withoutByteOrderMark(lines[0]);
    std::vector<std::string_view> fields;
    for (const std::string_view line : lines) {
        if (preview.size() >= rows)
            break;
        if (blankLine(line))
            continue;
        splitLogFields(line, format.delimiter, fields);
        QStringList texts;
        for (const std::string_view field : fields)
            texts << logText(field, format.encoding);
        preview << texts;
    }
    return preview;
}

} // namespace wattmark
