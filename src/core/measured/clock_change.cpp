// The changes to and from summer time that a log's local times step through: which rule a date
// form follows, and the hour each rule repeats in autumn and leaves out in spring.

#include "core/measured/log_format.h"

#include <chrono>

namespace wattmark {

namespace {

// The start of the hour a change repeats (`autumn`) or leaves out on the day of `moment`, in
// milliseconds on the plain calendar; none on every other day.
std::optional<std::int64_t> changeHourOn(std::int64_t moment, ClockChangeRule rule, bool autumn)
{
    using namespace std::chrono;
    if (rule == ClockChangeRule::None)
        return std::nullopt;
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(moment)));
    const year thisYear = year_month_day(day).year();
    sys_days changeDay;
    hours hour;
    if (rule == ClockChangeRule::Europe) {
        // Both at 01:00 UTC: 02:00 to 03:00 on the last Sunday of March, 03:00 back to 02:00 on
        // the last Sunday of October (Central European Time, where most of the users are).
        changeDay = sys_days(thisYear / (autumn ? October : March) / Sunday[last]);
        hour = 2h;
    } else {
        // At 02:00 local: the second Sunday of March forward, the first of November back.
        changeDay = autumn ? sys_days(thisYear / November / Sunday[1]) : sys_days(thisYear / March / Sunday[2]);
        hour = autumn ? 1h : 2h;
    }
    if (day != changeDay)
        return std::nullopt;
    return duration_cast<milliseconds>(changeDay.time_since_epoch() + hour).count();
}

} // namespace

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

} // namespace wattmark
