// The steps of sniffing a log that find its columns: the delimiter, the decimal mark, the rows of
// the table and the columns of values.

#include "core/measured/log_lines.h"
#include "core/measured/log_sniff.h"

#include <algorithm>
#include <map>

namespace wattmark::logsniff {

using namespace loglines;

namespace {

struct Modal
{
    int count {0};
    double share {0};
};

// The number of fields most of `lines` split into at `delimiter`, and the share of the lines that do.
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

} // namespace

// The delimiter: the one that splits most of the last half of the lines into the same number of
// fields (the first lines may be the logger's preamble).
void findDelimiter(const std::vector<std::string_view> &tail, std::optional<char> given, LogFormat &format)
{
    format.delimiter = 0;
    format.columnCount = 1;
    if (given) {
        format.delimiter = *given;
        format.columnCount = std::max(1, modalFieldCount(tail, *given).count);
        return;
    }
    for (const char candidate : {'\t', ';', ','}) {
        const Modal modal = modalFieldCount(tail, candidate);
        if (modal.count >= 2 && modal.share >= 0.8) {
            format.delimiter = candidate;
            format.columnCount = modal.count;
            return;
        }
    }
}

// A comma where more fields read as "12,5" than as "12.5" (with a comma between the fields, such a
// number is quoted: "45,5").
char findDecimalMark(const std::vector<std::string_view> &tail, char delimiter)
{
    std::vector<std::string_view> fields;
    int commas = 0;
    int points = 0;
    for (const std::string_view line : tail) {
        splitLogFields(line, delimiter, fields);
        for (const std::string_view field : fields) {
            const std::string_view text = trimmed(field);
            const size_t comma = text.find(',');
            const size_t point = text.find('.');
            // "1,234" between commas may as well be an English thousand: it decides nothing.
            const bool thousand = delimiter == ',' && comma + 4 == text.size();
            if (comma != std::string_view::npos && point == std::string_view::npos && !thousand
                && text.find(',', comma + 1) == std::string_view::npos && parseLogNumber(text, ','))
                ++commas;
            else if (point != std::string_view::npos && comma == std::string_view::npos
                     && text.find('.', point + 1) == std::string_view::npos && parseLogNumber(text, '.'))
                ++points;
        }
    }
    return commas > points ? ',' : '.';
}

Rows tableRows(const std::vector<std::string_view> &tail, const LogFormat &format)
{
    Rows rows;
    std::vector<std::string_view> fields;
    for (const std::string_view line : tail) {
        splitLogFields(line, format.delimiter, fields);
        if (static_cast<int>(fields.size()) == format.columnCount)
            rows.push_back(fields);
    }
    return rows;
}

std::vector<int> numberColumns(const Rows &rows, const LogFormat &format)
{
    std::vector<int> columns;
    const int rowCount = static_cast<int>(rows.size());
    for (int column = 0; column < format.columnCount; ++column) {
        if (column == format.timeColumn || column == format.clockColumn)
            continue;
        int numbers = 0;
        for (const auto &row : rows)
            if (parseLogNumber(row[column], format.decimalMark))
                ++numbers;
        if (rowCount > 0 && numbers * 2 >= rowCount)
            columns.push_back(column);
    }
    return columns;
}

} // namespace wattmark::logsniff
