#pragma once
// The shape of a measured log: a text file as building management systems and data loggers export
// it (CSV with ",", ";" or tab, a decimal point or comma, UTF-8 or Windows-1252, a few lines of
// preamble, a header row or none, a time column in one of the common forms or none).
//
// sniffLogFormat() looks at the first part of a file and proposes how to read it; each part of the
// proposal can be changed before the log is read (measured_duty.h). The field and number helpers
// work on the raw bytes of one line: every character that matters to them is ASCII in both
// encodings, so only header names and texts shown to the user are decoded.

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

enum class LogEncoding { Utf8, Windows1252 };

// How a time stamp is written. The date forms may be followed by the time in the same field or
// stand alone with the time in the next column:
//   Iso           2026-01-31T14:05:00, 2026-01-31 14:05, with seconds, fractions, "Z" or +01:00
//   DayMonthYear  31.01.2026 14:05[:ss], 31/01/2026 ...
//   MonthDayYear  01/31/2026 2:05[:ss] PM, 01/31/2026 14:05 ...
enum class LogTimeFormat { None, Iso, DayMonthYear, MonthDayYear };

struct LogFormat
{
    LogEncoding encoding {LogEncoding::Utf8};
    char delimiter {','}; // ',', ';' or '\t'; 0 for a log of one column
    char decimalMark {'.'}; // '.' or ','
    int headerLine {0}; // line number (from 1) of the header row; 0 for none
    int firstDataLine {1}; // line number (from 1) of the first row of values
    int columnCount {1};
    QStringList columnNames; // the header's names, or "Column 1" ... without a header
    LogTimeFormat timeFormat {LogTimeFormat::None};
    int timeColumn {-1}; // from 0; -1 when the log has no time
    int clockColumn {-1}; // the time of day in a column of its own after the date; -1 when none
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
// with `delimiter` the columns are split at it (0: one column) instead of the one found.
std::variant<LogFormat, LogProblem> sniffLogFormat(const QByteArray &head, bool complete,
                                                   std::optional<char> delimiter = std::nullopt);

// The first bytes of the file at `path` that sniffLogFormat() looks at.
inline constexpr qint64 LogHeadSize = 256 * 1024;
struct LogHead
{
    QByteArray bytes;
    bool complete {false};
    QString failure; // the file could not be opened or read: the system's reason
};
LogHead readLogHead(const QString &path);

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

// The text of a field, decoded.
QString logText(std::string_view field, LogEncoding encoding);

// The first `rows` lines from the first non-blank one, split as `format` says, decoded: what the
// import shows of the file.
QList<QStringList> logPreviewRows(const QByteArray &head, const LogFormat &format, int rows);

// The names of the time forms, for the user.
QString logTimeFormatName(LogTimeFormat format);

} // namespace wattmark
