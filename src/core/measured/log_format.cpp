/*
 * Sniffs a log's head by running the logsniff steps in a fixed order: binary check, encoding,
 * lines, delimiter, decimal mark, table rows, time column, number columns, then first data row and
 * header. Each step fills the shared LogFormat and reads what the earlier ones set.
 * sniffLogFormat() turns a head without a column of numbers into a problem. sniffLogColumns()
 * instead returns the columns as found, and gives none only for an empty or binary head.
 */
#include "core/measured/log_format.h"

#include "core/measured/log_lines.h"
#include "core/measured/log_sniff.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

// sniffLogFormat(), and with `columnsOnly` a file without numbers as its columns.
Expected<LogFormat, LogProblem> sniff(const QByteArray &rawHead, bool complete, std::optional<char> delimiter,
                                      std::optional<char> decimalMark, bool columnsOnly)
{
    using namespace logsniff;
    // rawHead is kept because logBytes drops the UTF-16 byte order mark that encodingOf() still
    // needs to be told about.
    const QByteArray head = logBytes(rawHead);
    if (std::optional<LogProblem> binary = binaryDataProblem(head))
        return Unexpected(*binary);

    LogFormat format;
    format.encoding = encodingOf(head, loglines::startsWithUtf16Mark(rawHead), complete);
    format.lineEnd = loglines::lineEndOf(head);
    const std::optional<HeadLines> text = headLines(head, complete, format.lineEnd);
    if (!text)
        return Unexpected(LogProblem {0, QCoreApplication::translate("MeasuredDuty", "The file is empty.")});

    // The delimiter comes first because the decimal mark guess and tableRows() both split at it.
    findDelimiter(text->tail, delimiter, format);
    format.decimalMark = decimalMark ? *decimalMark : findDecimalMark(text->tail, format.delimiter);
    const Rows rows = tableRows(text->tail, format);
    // The time and clock columns must be known before numberColumns(), which leaves them out.
    findTimeColumn(rows, format);
    format.numberColumns = numberColumns(rows, format);

    // With columnsOnly, the only failures left are the binary and empty heads above, so
    // sniffLogColumns() returns none just for those.
    if (format.numberColumns.empty() || !findFirstDataRow(text->lines, format)) {
        if (columnsOnly)
            return columnsAsFound(format, text->lines);
        return Unexpected(
            LogProblem {0, QCoreApplication::translate("MeasuredDuty", "No column of the file holds numbers.")});
    }
    return format;
}

} // namespace

Expected<LogFormat, LogProblem> sniffLogFormat(const QByteArray &head, bool complete, std::optional<char> delimiter,
                                               std::optional<char> decimalMark)
{
    return sniff(head, complete, delimiter, decimalMark, false);
}

std::optional<LogFormat> sniffLogColumns(const QByteArray &head, bool complete)
{
    Expected<LogFormat, LogProblem> sniffed = sniff(head, complete, std::nullopt, std::nullopt, true);
    // Any problem is dropped; the caller only learns that no columns could be shown.
    if (sniffed)
        return std::move(sniffed).value();
    return std::nullopt;
}

} // namespace wattmark
