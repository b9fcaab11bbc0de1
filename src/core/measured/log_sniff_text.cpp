// The steps of sniffing a log that look at its text as a whole: binary data, the encoding, the
// lines, and the preamble and header before the first row of values.

#include "core/measured/log_lines.h"
#include "core/measured/log_sniff.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace wattmark::logsniff {

using namespace loglines;

namespace {

// "Column 1" ... for the columns without a name.
void nameUnnamedColumns(LogFormat &format)
{
    for (int column = 0; column < format.columnCount; ++column) {
        if (column >= format.columnNames.size())
            format.columnNames << QString();
        if (format.columnNames[column].isEmpty())
            format.columnNames[column]
                = QCoreApplication::translate("MeasuredDuty", "Column %1").arg(QString::number(column + 1));
    }
}

} // namespace

std::optional<LogProblem> binaryDataProblem(const QByteArray &head)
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
    return std::nullopt;
}

LogEncoding encodingOf(const QByteArray &head, bool utf16, bool complete)
{
    if (utf16)
        return LogEncoding::Utf16;
    // The last bytes of a head that is cut off may be the start of a character.
    QByteArray checked = head;
    if (!complete)
        checked.chop(std::min<qsizetype>(3, checked.size()));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(checked);
    return head.startsWith("\xEF\xBB\xBF") || !decoder.hasError() ? LogEncoding::Utf8 : LogEncoding::Windows1252;
}

std::optional<HeadLines> headLines(const QByteArray &head, bool complete, char lineEnd)
{
    HeadLines text;
    text.lines = splitLines(head, complete, lineEnd);
    if (!text.lines.empty())
        text.lines[0] = withoutByteOrderMark(text.lines[0]);
    std::vector<std::string_view> filled;
    for (const std::string_view line : text.lines)
        if (!blankLine(line))
            filled.push_back(line);
    if (filled.empty())
        return std::nullopt;
    text.tail.assign(filled.end() - static_cast<std::ptrdiff_t>((filled.size() + 1) / 2), filled.end());
    return text;
}

// The first row of values: the first of three rows in a row that have the columns, a time where
// there is one and a number; the preamble and the header stand before it.
bool findFirstDataRow(const std::vector<std::string_view> &lines, LogFormat &format)
{
    std::vector<std::string_view> fields;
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
        return false;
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
    nameUnnamedColumns(format);
    return true;
}

LogFormat columnsAsFound(const LogFormat &format, const std::vector<std::string_view> &lines)
{
    LogFormat shown = format;
    shown.numberColumns.clear();
    shown.headerLine = 0;
    shown.firstDataLine = 1;
    shown.columnNames.clear();
    std::vector<std::string_view> fields;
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
    nameUnnamedColumns(shown);
    return shown;
}

} // namespace wattmark::logsniff
