/*
 * Defines the log options shared by duty and estimate and turns them into a measured-duty request
 * in two steps. read checks the values alone and fills MeasuredDutyOptions, giving texts meant for
 * the usage error. prepare then opens the log, sniffs its format, resolves the column and applies
 * the date order, giving texts prefixed with the file's path. measureRequest and dateOrderNote
 * finish the path, so callers run read, prepare and measureRequest in that order.
 */
#include "cli/duty_log_options.h"

#include "cli/cli_main.h"
#include "cli/command_options.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace wattmark::cli {

DutyLogOptions::DutyLogOptions(CommandOptions &options)
    : m_column(QStringLiteral("column"),
               QCoreApplication::translate("wattmark-cli",
                                           "The column of values: its name in the header or its number from 1."),
               QStringLiteral("name|number"))
    , m_flowPercent(
          QStringLiteral("flow-percent"),
          QCoreApplication::translate("wattmark-cli", "The column holds the flow in percent of the design flow."))
    , m_speedPercent(QStringLiteral("speed-percent"),
                     QCoreApplication::translate(
                         "wattmark-cli",
                         "The column holds the drive's speed in percent; with a project the flow follows its system "
                         "curve, otherwise the flow is the speed."))
    , m_designFlow(QStringLiteral("design-flow"),
                   QCoreApplication::translate(
                       "wattmark-cli",
                       "The column holds a flow; this flow is 100 %. Without it, and without --flow-percent or "
                       "--speed-percent, the column's 99th percentile is 100 %."),
                   QStringLiteral("flow"))
    , m_gapLimit(QStringLiteral("gap-limit"),
                 QCoreApplication::translate(
                     "wattmark-cli",
                     "A step between two samples longer than this is a gap (default: 3 times the median step)."),
                 QStringLiteral("minutes"))
    , m_standstill(QStringLiteral("standstill"),
                   QCoreApplication::translate("wattmark-cli", "Flow below this is standstill, 0 to 100 (default 5)."),
                   QStringLiteral("percent"))
    , m_interval(QStringLiteral("interval"),
                 QCoreApplication::translate(
                     "wattmark-cli", "The time between two rows of a log without time, in seconds (default 60)."),
                 QStringLiteral("seconds"))
    , m_dateOrder(QStringLiteral("date-order"),
                  QCoreApplication::translate(
                      "wattmark-cli", "dmy or mdy: the order of day and month where the log's dates read both ways."),
                  QStringLiteral("order"))
{
    // The options are added in this fixed order, which is the order they appear in the command's
    // help.
    for (const QCommandLineOption *option : {&m_column, &m_flowPercent, &m_speedPercent, &m_designFlow, &m_gapLimit,
                                             &m_standstill, &m_interval, &m_dateOrder})
        options.addOption(*option);
}

bool DutyLogOptions::columnGiven(const CommandOptions &given) const
{
    return given.isSet(m_column);
}

Done<QString> DutyLogOptions::read(const CommandOptions &given, MeasuredDutyOptions &options) const
{
    // A blank value such as --column "  " counts as missing, and this check happens before any
    // file is read.
    if (!given.isSet(m_column) || given.value(m_column).trimmed().isEmpty())
        return Unexpected(QCoreApplication::translate(
            "wattmark-cli", "--column is needed: the name or the number of the column of values."));
    // At most one of the three meanings may be given; giving none means the column holds a flow.
    const int meanings = (given.isSet(m_flowPercent) ? 1 : 0) + (given.isSet(m_speedPercent) ? 1 : 0)
        + (given.isSet(m_designFlow) ? 1 : 0);
    if (meanings > 1)
        return Unexpected(QCoreApplication::translate(
            "wattmark-cli", "give only one of --flow-percent, --speed-percent and --design-flow."));
    options.quantity = given.isSet(m_flowPercent) ? LogQuantity::FlowPercent
        : given.isSet(m_speedPercent)             ? LogQuantity::SpeedPercent
                                                  : LogQuantity::Flow;
    constexpr double Largest = 1e12;
    if (given.isSet(m_designFlow)) {
        // Passing above as true leaves out zero: --design-flow 0 is rejected, while any positive
        // value up to Largest is kept.
        options.designFlow = localeNumberOption(given.value(m_designFlow), 0, Largest, true);
        if (!options.designFlow)
            return Unexpected(QCoreApplication::translate("wattmark-cli", "--design-flow must be a number above 0."));
    }
    if (given.isSet(m_gapLimit)) {
        // Like the design flow, the gap limit must be above zero, and its upper bound is included.
        options.gapLimitMinutes = localeNumberOption(given.value(m_gapLimit), 0, 525600, true);
        if (!options.gapLimitMinutes)
            return Unexpected(QCoreApplication::translate(
                "wattmark-cli", "--gap-limit must be a number of minutes above 0, at most 525600."));
    }
    if (given.isSet(m_standstill)) {
        // Here both ends are allowed: --standstill 0 and --standstill 100 are accepted, and the
        // error states the range through numberRangeProblem.
        const std::optional<double> standstill = localeNumberOption(given.value(m_standstill), 0, 100);
        if (!standstill)
            return Unexpected(numberRangeProblem(QStringLiteral("--standstill"), 0, 100));
        options.standstillPercent = *standstill;
    }
    if (given.isSet(m_interval)) {
        const std::optional<double> interval = localeNumberOption(given.value(m_interval), 0, 31536000, true);
        if (!interval)
            return Unexpected(QCoreApplication::translate(
                "wattmark-cli", "--interval must be a number of seconds above 0, at most 31536000."));
        options.intervalSeconds = *interval;
    }
    // The order is only checked here, trimmed and lower-cased so " MDY " passes. It is applied in
    // prepare, where the sniffed format tells whether the dates take it.
    if (given.isSet(m_dateOrder)) {
        const QString order = given.value(m_dateOrder).trimmed().toLower();
        if (order != u"dmy" && order != u"mdy")
            return Unexpected(QCoreApplication::translate("wattmark-cli", "--date-order must be dmy or mdy."));
    }
    return {};
}

Expected<DutyLogRequest, QString> DutyLogOptions::prepare(const QString &path, const CommandOptions &given,
                                                          const MeasuredDutyOptions &options) const
{
    const QString named = path + QStringLiteral(": ");
    // Only the head of the log is read here, and the format is sniffed from its bytes together
    // with its complete flag.
    const Expected<LogHead, QString> head = readLogHead(path);
    if (!head)
        return Unexpected(named + head.error());
    const Expected<LogFormat, LogProblem> sniffed = sniffLogFormat(head->bytes, head->complete);
    if (!sniffed)
        return Unexpected(named + sniffed.error().text);
    DutyLogRequest request {path, *sniffed, options};
    const std::optional<int> column = logColumnIndex(request.format, given.value(m_column));
    // The time and clock columns cannot serve as the value column. Naming one of them, or a column
    // that does not exist, gives a message that lists the header's names.
    if (!column || *column == request.format.timeColumn || *column == request.format.clockColumn)
        return Unexpected(
            named
            + QCoreApplication::translate("wattmark-cli", "there is no column of values \"%1\"; the columns are: %2.")
                  .arg(given.value(m_column), request.format.columnNames.join(QStringLiteral(", "))));
    request.options.column = *column;
    // ISO dates and logs without time keep their sniffed format. Any other time format becomes
    // month-first or day-first as given, and the order is marked as decided.
    if (given.isSet(m_dateOrder) && request.format.timeFormat != LogTimeFormat::Iso
        && request.format.timeFormat != LogTimeFormat::None) {
        request.format.timeFormat = given.value(m_dateOrder).trimmed().toLower() == u"mdy"
            ? LogTimeFormat::MonthDayYear
            : LogTimeFormat::DayMonthYear;
        request.format.dateOrderDecided = true;
    }
    return request;
}

Expected<MeasuredDuty, QString> measureRequest(const DutyLogRequest &request)
{
    // The log's problem becomes a plain message prefixed by the path, in the same form as
    // prepare's messages. The value is then moved out of the result.
    Expected<MeasuredDuty, LogProblem> measured = measureDuty(request.path, request.format, request.options);
    if (!measured)
        return Unexpected(request.path + QStringLiteral(": ") + measured.error().text);
    return std::move(measured).value();
}

QString dateOrderNote(const MeasuredDuty &duty)
{
    // Any assumed format other than month-first gets the day-first note, so the note names the
    // option for the other order in both cases.
    if (duty.dateOrderDecided)
        return {};
    return duty.timeFormat == LogTimeFormat::MonthDayYear
        ? QCoreApplication::translate(
            "wattmark-cli", "every date reads both ways: month first was assumed (--date-order dmy reads day first).")
        : QCoreApplication::translate(
            "wattmark-cli", "every date reads both ways: day first was assumed (--date-order mdy reads month first).");
}

} // namespace wattmark::cli
