// The step of sniffing a log that finds its time: the first column whose fields read as time
// stamps in one form, or a date column beside a column of times of day.

#include "core/measured/log_lines.h"
#include "core/measured/log_sniff.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace wattmark::logsniff {

using namespace loglines;

namespace {

constexpr LogTimeFormat DateForms[] = {LogTimeFormat::Iso, LogTimeFormat::DayMonthYear, LogTimeFormat::MonthDayYear};

bool parsesAsTime(std::string_view date, std::string_view clock, LogTimeFormat format)
{
    return parseLogTime(date, clock, format).has_value();
}

bool mostly(int hits, int total)
{
    return total > 0 && hits * 5 >= total * 4;
}

// The rows whose date in `column` (with the time of day in `clockColumn`; -1: in the same field)
// reads in `form`.
int countTimes(const Rows &rows, int column, int clockColumn, LogTimeFormat form)
{
    int hits = 0;
    for (const auto &row : rows)
        if (parsesAsTime(row[column], clockColumn < 0 ? std::string_view() : row[clockColumn], form))
            ++hits;
    return hits;
}

// The form most of the rows' times read in, and whether the rows decide the day/month order.
std::pair<LogTimeFormat, bool> decideForm(const Rows &rows, int column, int clockColumn)
{
    const int rowCount = static_cast<int>(rows.size());
    if (mostly(countTimes(rows, column, clockColumn, LogTimeFormat::Iso), rowCount))
        return {LogTimeFormat::Iso, true};
    const bool dayFirst = mostly(countTimes(rows, column, clockColumn, LogTimeFormat::DayMonthYear), rowCount);
    const bool monthFirst = mostly(countTimes(rows, column, clockColumn, LogTimeFormat::MonthDayYear), rowCount);
    if (dayFirst && !monthFirst)
        return {LogTimeFormat::DayMonthYear, true};
    if (monthFirst && !dayFirst)
        return {LogTimeFormat::MonthDayYear, true};
    if (!dayFirst)
        return {LogTimeFormat::None, true};
    // Both read every date: a German date has dots; AM or PM speaks for an American one.
    const std::string_view sample = trimmed(rows.front()[column]);
    if (sample.find('.') != std::string_view::npos)
        return {LogTimeFormat::DayMonthYear, true};
    bool meridiem = false;
    for (const auto &row : rows) {
        const std::string_view clock = clockColumn < 0 ? row[column] : row[clockColumn];
        meridiem = meridiem || clock.find('M') != std::string_view::npos || clock.find('m') != std::string_view::npos;
    }
    return {meridiem ? LogTimeFormat::MonthDayYear : LogTimeFormat::DayMonthYear, false};
}

// Whether `column` has a date in one of its first five rows: only such a column is looked at any
// further.
bool datedColumn(const Rows &rows, int column)
{
    const int rowCount = static_cast<int>(rows.size());
    bool dated = false;
    for (int row = 0; row < std::min(rowCount, 5) && !dated; ++row)
        dated = std::any_of(std::begin(DateForms), std::end(DateForms), [&](LogTimeFormat candidate) {
            return parsesAsTime(rows[row][column], std::string_view(), candidate);
        });
    return dated;
}

} // namespace

void findTimeColumn(const Rows &rows, LogFormat &format)
{
    for (int column = 0; column < format.columnCount && format.timeFormat == LogTimeFormat::None; ++column) {
        if (!datedColumn(rows, column))
            continue;
        // A date alone reads as midnight: a time of day in another column is looked for first,
        // the nearest first (the next, the one before, the one after that ...).
        auto [form, decided] = std::pair {LogTimeFormat::None, true};
        for (int distance = 1; distance < format.columnCount && form == LogTimeFormat::None; ++distance)
            for (const int clock : {column + distance, column - distance}) {
                if (clock < 0 || clock >= format.columnCount || form != LogTimeFormat::None)
                    continue;
                std::tie(form, decided) = decideForm(rows, column, clock);
                if (form != LogTimeFormat::None)
                    format.clockColumn = clock;
            }
        if (form == LogTimeFormat::None)
            std::tie(form, decided) = decideForm(rows, column, -1);
        if (form != LogTimeFormat::None) {
            format.timeFormat = form;
            format.timeColumn = column;
            format.dateOrderDecided = decided;
        }
    }
}

} // namespace wattmark::logsniff
