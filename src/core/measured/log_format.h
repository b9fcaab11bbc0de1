#pragma once
// The shape of a measured log: a text file as building management systems and data loggers export
// it (CSV with ",", ";" or tab, a decimal point or comma, UTF-8, Windows-1252 or UTF-16 with its
// byte order mark, lines ended by LF, CR LF or CR alone, a few lines of preamble, a header row or
// none, a time column in one of the common forms or none).
//
// sniffLogFormat() looks at the first part of a file and proposes how to read it; each part of the
// proposal can be changed before the log is read (measured_duty.h). The field and number helpers
// work on the raw bytes of one line: every character that matters to them is ASCII in both
// encodings, so only header names and texts shown to the user are decoded. A UTF-16 file (Excel's
// "Unicode text") is turned into UTF-8 as it is read, and then read as one.

#include "core/result/expected.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace wattmark {

enum class LogEncoding { Utf8, Windows1252, Utf16 };

// How a time stamp is written. The date forms may be followed by the time in the same field or
// stand alone with the time in the next column:
//   Iso           2026-01-31T14:05:00, 2026-01-31 14:05, with seconds, fractions, "Z" or +01:00
//   DayMonthYear  31.01.2026 14:05[:ss], 31/01/2026 ...
//   MonthDayYear  01/31/2026 2:05[:ss] PM, 01/31/2026 14:05 ...
// 24:00 (24:00:00) is the end of its day, the next day's 00:00.
enum class LogTimeFormat { None, Iso, DayMonthYear, MonthDayYear };

struct LogFormat
{
    LogEncoding encoding {LogEncoding::Utf8};
    char lineEnd {'\n'}; // '\r' for a file whose lines end in CR alone
    char delimiter {','}; // ',', ';' or '\t'; 0 for a log of one column
    char decimalMark {'.'}; // '.' or ','
    int headerLine {0}; // line number (from 1) of the header row; 0 for none
    int firstDataLine {1}; // line number (from 1) of the first row of values
    int columnCount {1};
    QStringList columnNames; // the header's names, or "Column 1" ... without a header
    LogTimeFormat timeFormat {LogTimeFormat::None};
    int timeColumn {-1}; // from 0; -1 when the log has no time
    int clockColumn {-1}; // the time of day in a column of its own beside the date; -1 when none
    // False when every date looked at reads as well day first as month first (01/02/2026): the
    // reading then decides from the first date that reads only one way, or the user says.
    bool dateOrderDecided {true};
    std::vector<int> numberColumns; // the columns (from 0, not the time) that hold numbers
};

// What is wrong with a log, and on which line (from 1; 0 for the file as a whole).
struct LogProblem
{
    int line {0};
    QString text;
};

// The proposal for `head`, the first bytes of a file (`complete` when that is the whole file);
// with `delimiter` the columns are split at it (0: one column) instead of the one found, with
// `decimalMark` the numbers are read with it. A head
// in UTF-16 (with its byte order mark) is read as its UTF-8.
Expected<LogFormat, LogProblem> sniffLogFormat(const QByteArray &head, bool complete,
                                               std::optional<char> delimiter = std::nullopt,
                                               std::optional<char> decimalMark = std::nullopt);

// What sniffLogFormat() found of a head it refuses for want of a column of numbers: the columns,
// for the import to show them and let the user say how to read them (the decimal mark above all).
// None for a file that is no table of text at all (empty, binary).
std::optional<LogFormat> sniffLogColumns(const QByteArray &head, bool complete);

// The first bytes of the file at `path` that sniffLogFormat() looks at.
inline constexpr qint64 LogHeadSize = 256 * 1024;
struct LogHead
{
    QByteArray bytes;
    bool complete {false};
};
// The head, or the system's reason why the file could not be opened or read.
Expected<LogHead, QString> readLogHead(const QString &path);

// The fields of one line (without its line end): split at the delimiter outside double quotes,
// the quotes of a quoted field taken off, blanks kept.
void splitLogFields(std::string_view line, char delimiter, std::vector<std::string_view> &fields);

// A number in a field: blanks around it, an optional sign, digits with `decimalMark` as the point
// and the other mark as a thousands separator, an optional exponent. Nothing else: no "nan", no
// unit after it.
std::optional<double> parseLogNumber(std::string_view field, char decimalMark);

// A time stamp in milliseconds on a plain calendar (no daylight saving; one with a zone is taken
// to UTC). `clock` is the time of day of a separate column, empty otherwise.
struct LogTime
{
    std::int64_t milliseconds {0};
    bool zoned {false};
};
std::optional<LogTime> parseLogTime(std::string_view date, std::string_view clock, LogTimeFormat format);

// For a date written with "/" or ".": whether its first number exceeds 12 (only day first reads
// it) or its second does (only month first). Neither for an ISO date or a date that reads both
// ways.
enum class DateOrderHint { Either, DayFirst, MonthFirst };
DateOrderHint dateOrderHint(std::string_view date);

// A time stamp as ISO 8601 text ("2026-01-31T14:05:00", "Z" after it when it was zoned).
QString logTimeText(const LogTime &time);
// The time as the user reads it: "01.03.2026 00:15" in German, "2026-03-01 00:15" in English, with
// the seconds where they are not 0, and " UTC" for a log whose times had a zone.
QString logTimeDisplayText(const LogTime &time);

// Where a log's local times change to and from summer time, by its date form: a day-first date
// (31.01.2026) follows the European Union's rules, a month-first one (01/31/2026) North America's.
// An ISO date follows the European rules as well: the building management systems that write it
// without a zone are those of this program's European users, North American loggers write
// month-first dates. Times with a zone or in UTC, and a log without time, change nothing.
enum class ClockChangeRule { None, Europe, NorthAmerica };
ClockChangeRule clockChangeRule(LogTimeFormat format, bool zoned);

// The local hour that a clock change repeats (autumn) or leaves out (spring) on the day of `time`
// under `rule`: its start as milliseconds on the plain calendar, or none on other days.
std::optional<std::int64_t> repeatedHourStart(std::int64_t milliseconds, ClockChangeRule rule);
std::optional<std::int64_t> missingHourStart(std::int64_t milliseconds, ClockChangeRule rule);
inline constexpr std::int64_t LogHour = 3600LL * 1000; // an hour in milliseconds

// The head's bytes as the field helpers read them: UTF-16 turned into UTF-8 (without its byte
// order mark), anything else as it is.
QByteArray logBytes(const QByteArray &head);

// The text of a field, decoded.
QString logText(std::string_view field, LogEncoding encoding);

// The first `rows` lines from the first non-blank one, split as `format` says, decoded: what the
// import shows of the file.
QList<QStringList> logPreviewRows(const QByteArray &head, const LogFormat &format, int rows);

// The names of the time forms, for the user.
QString logTimeFormatName(LogTimeFormat format);

} // namespace wattmark
