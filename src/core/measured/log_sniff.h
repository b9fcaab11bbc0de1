#pragma once
// The steps of sniffLogFormat() (log_format.h), in the order it takes them: whether the head is
// text at all and in which encoding, its lines, the delimiter and the decimal mark, the time
// column and its form, the columns of values, and last the preamble and header before the first
// row of values.

#include "core/measured/log_format.h"

#include <string_view>
#include <vector>

namespace wattmark::logsniff {

// A problem for a head that holds binary data (a NUL byte, or many control characters).
std::optional<LogProblem> binaryDataProblem(const QByteArray &head);

// The encoding of `head`, already turned into UTF-8 when `utf16` (it had that byte order mark).
LogEncoding encodingOf(const QByteArray &head, bool utf16, bool complete);

struct HeadLines
{
    std::vector<std::string_view> lines; // every line, the first without its byte order mark
    // The last half of the non-blank lines, where the table shows best: the first lines may be
    // the logger's preamble.
    std::vector<std::string_view> tail;
};
// The lines of `head`; none when every one is blank.
std::optional<HeadLines> headLines(const QByteArray &head, bool complete, char lineEnd);

// The delimiter and the number of columns: `given` (0: one column), or else the one that splits
// most lines of `tail` into the same number of fields.
void findDelimiter(const std::vector<std::string_view> &tail, std::optional<char> given, LogFormat &format);

// The decimal mark the fields of `tail` are written with.
char findDecimalMark(const std::vector<std::string_view> &tail, char delimiter);

// The lines of `tail` that have the format's number of columns, split into their fields.
using Rows = std::vector<std::vector<std::string_view>>;
Rows tableRows(const std::vector<std::string_view> &tail, const LogFormat &format);

// The time column, a column of times of day beside it and the form of their time stamps; the
// format's time stays none when no column holds them.
void findTimeColumn(const Rows &rows, LogFormat &format);

// The columns (not the time) most of whose fields read as numbers.
std::vector<int> numberColumns(const Rows &rows, const LogFormat &format);

// The first row of values, and a header line straight before it: false when no run of rows
// reads as values. The columns are named, "Column 1" ... where the header has no name.
bool findFirstDataRow(const std::vector<std::string_view> &lines, LogFormat &format);

// The columns of a head that cannot be read as it stands, as they were found, with no column of
// numbers: its first line of the columns as their header when its fields are not numbers.
LogFormat columnsAsFound(const LogFormat &format, const std::vector<std::string_view> &lines);

} // namespace wattmark::logsniff
