/*
 * Implements the duty command: it reads the command line through CommandOptions and
 * DutyLogOptions, prepares and measures the one log, then prints the result either as text lines
 * or as one JSON object. Problems with the command line end in the usage error, while problems
 * with the file or its contents go to stderr with ExitFailure. writeMeasuredDuty is declared in
 * the header as well, and dutyCommand registers runDuty under the name "duty".
 */
#include "cli/duty_command.h"

#include "cli/command_options.h"
#include "cli/duty_log_options.h"
#include "cli/ordered_output.h"

#include "core/numbers/number_format.h"

#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

QString commandSummary()
{
    return QCoreApplication::translate("wattmark-cli",
                                       "Make a measured log (CSV) into the duty cycle and the operating hours.");
}

// Gives the JSON name of the log's quantity; the return after the switch answers any value outside
// the three named cases.
const char *quantityName(LogQuantity quantity)
{
    switch (quantity) {
    case LogQuantity::Flow:
        return "flow";
    case LogQuantity::FlowPercent:
        return "flow_percent";
    case LogQuantity::SpeedPercent:
        return "speed_percent";
    }
    return "flow";
}

QString hoursText(double hours)
{
    return FormatNumber(2, hours);
}

// Writes the text report in this order: a heading with the design flow when one is known, one row
// per flow point, then the span, hours, sample counts, skipped rows, gaps with their lines, and
// the notes, each ending in a newline.
void printDuty(QTextStream &out, const QString &file, const QString &column, const MeasuredDuty &duty)
{
    out << QCoreApplication::translate("wattmark-cli", "Duty cycle from %1, column \"%2\"").arg(file, column);
    // Only a positive design flow is shown; the suffix names the 99th percentile when the flow was
    // proposed rather than given.
    if (duty.designFlow > 0)
        out << QCoreApplication::translate("wattmark-cli", " (100 % flow = %1%2)")
                   .arg(FormatNumber(2, duty.designFlow),
                        duty.designFlowProposed ? QCoreApplication::translate("wattmark-cli", ", the 99th percentile")
                                                : QString());
    out << ":\n";
    // Each row labels its point by 100 - 10 * point, so point 0 is 100 % and point 3 is 70 %. The
    // label is padded to five characters and the duty percentage to three, so the columns line up.
    for (int point = 0; point < FlowPointCount; ++point)
        out << QStringLiteral("%1 %: %2 %  (%3 %)\n")
                   .arg(QString::number(100 - 10 * point).rightJustified(5),
                        QString::number(duty.dutyPercent[point]).rightJustified(3),
                        FormatNumber(2, duty.shares[point]));
    out << measuredSpanText(duty) << '\n';
    out << QCoreApplication::translate("wattmark-cli", "Running hours: %1, standstill hours: %2, gap hours: %3")
               .arg(hoursText(duty.runningHours), hoursText(duty.standstillHours), hoursText(duty.gapHours))
        << '\n';
    // The cast lets FormatNumber print the proposal's whole annual hours with no decimals, the
    // same way as the measured annual hours beside them.
    out << QCoreApplication::translate("wattmark-cli", "Annual hours: %1 (closest: %2 h x %3 days x %4 weeks = %5 h)")
               .arg(FormatNumber(0, duty.annualHours), QString::number(duty.proposal.hoursPerDay),
                    QString::number(duty.proposal.daysPerWeek), QString::number(duty.proposal.weeksPerYear),
                    FormatNumber(0, static_cast<double>(duty.proposal.annualHours)))
        << '\n';
    out << QCoreApplication::translate("wattmark-cli", "Samples used: %1, of them standstill: %2")
               .arg(FormatNumber(0, static_cast<double>(duty.samplesUsed)),
                    FormatNumber(0, static_cast<double>(duty.standstillSamples)))
        << '\n';
    // Skipped rows are reported only when there are any, and only then is firstSkippedLine
    // printed.
    if (duty.samplesSkipped > 0)
        out << QCoreApplication::translate("wattmark-cli",
                                           "Rows skipped (no number or no time): %1, the first on line %2")
                   .arg(FormatNumber(0, static_cast<double>(duty.samplesSkipped)),
                        QString::number(duty.firstSkippedLine))
            << '\n';
    out << measuredGapsText(duty) << '\n';
    for (const LogGap &gap : duty.gaps)
        out << "  "
            << QCoreApplication::translate("wattmark-cli", "line %1: %2 to %3")
                   .arg(QString::number(gap.line), logTimeDisplayText(gap.from), logTimeDisplayText(gap.to))
            << '\n';
    for (const QString &note : measuredDutyNotes(duty))
        out << note << '\n';
}

// Options are added in the order the help lists them. parse then answers help, an unreadable
// command line and a bad --language before anything below runs.
int runDuty(const QStringList &arguments, Streams &streams)
{
    CommandOptions options(QStringLiteral("wattmark-cli duty"), commandSummary());
    options.addHelpOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QCoreApplication::translate("wattmark-cli", "Print one JSON object."));
    options.addOption(jsonOption);
    options.addLanguageOption();
    const DutyLogOptions logOptions(options);
    options.addPositionalArgument(QStringLiteral("log"), QCoreApplication::translate("wattmark-cli", "The log (CSV)."),
                                  QStringLiteral("LOG.csv"));
    if (const std::optional<int> done = options.parse(arguments, streams))
        return *done;
    const QStringList files = options.positionalArguments();
    // Exactly one log is accepted: no file or two files both end in the usage error.
    if (files.size() != 1)
        return options.usageError(streams, QCoreApplication::translate("wattmark-cli", "give one log file."));
    MeasuredDutyOptions dutyOptions;
    // Option values are checked before the file is opened, so a bad value is a usage error while a
    // log that cannot be prepared ends in ExitFailure.
    if (const Done<QString> read = logOptions.read(options, dutyOptions); !read)
        return options.usageError(streams, read.error());

    const Expected<DutyLogRequest, QString> prepared = logOptions.prepare(files.front(), options, dutyOptions);
    if (!prepared) {
        streams.err << prepared.error() << '\n';
        return ExitFailure;
    }
    const DutyLogRequest &request = *prepared;
    const Expected<MeasuredDuty, QString> measured = measureRequest(request);
    if (!measured) {
        streams.err << measured.error() << '\n';
        return ExitFailure;
    }
    const MeasuredDuty &duty = *measured;
    // The date order note only goes to stderr, prefixed with the file name; it does not change the
    // exit code.
    if (const QString note = dateOrderNote(duty); !note.isEmpty())
        streams.err << files.front() << ": " << note << '\n';
    // QStringList::value gives an empty name when the index lies outside the header's names, so
    // this lookup stays within the list.
    const QString column = request.format.columnNames.value(request.options.column);
    if (options.isSet(jsonOption)) {
        JsonWriter json;
        writeMeasuredDuty(json, files.front(), column, request.options.quantity, duty);
        writeUtf8(streams.out, json.bytes() + '\n');
    } else {
        printDuty(streams.out, files.front(), column, duty);
    }
    return ExitOk;
}

} // namespace

// Writes the keys in a fixed order. Counts go out as integers, and lines that only mean something
// when their count is positive are written as null otherwise.
void writeMeasuredDuty(JsonWriter &json, const QString &file, const QString &column, LogQuantity quantity,
                       const MeasuredDuty &duty)
{
    json.beginObject();
    json.key("file");
    json.value(file);
    json.key("column");
    json.value(column);
    json.key("quantity");
    json.value(quantityName(quantity));
    json.key("design_flow");
    // The design flow is only written for a flow column; for percent columns the key is null even
    // when duty.designFlow holds a value.
    json.value(quantity == LogQuantity::Flow ? std::optional<double>(duty.designFlow) : std::nullopt);
    json.key("design_flow_proposed");
    json.value(duty.designFlowProposed);
    json.key("duty_percent");
    json.beginArray();
    // Both arrays follow the flow points in the same index order as the text rows, from 100 %
    // down.
    for (const int percent : duty.dutyPercent)
        json.value(percent);
    json.endArray();
    json.key("shares");
    json.beginArray();
    for (const double share : duty.shares)
        json.value(share);
    json.endArray();
    json.key("running_hours");
    json.value(duty.runningHours);
    json.key("standstill_hours");
    json.value(duty.standstillHours);
    json.key("gap_hours");
    json.value(duty.gapHours);
    json.key("annual_hours");
    json.value(duty.annualHours);
    json.key("proposed_operating_time");
    json.beginObject();
    json.key("hours_per_day");
    json.value(duty.proposal.hoursPerDay);
    json.key("days_per_week");
    json.value(duty.proposal.daysPerWeek);
    json.key("weeks_per_year");
    json.value(duty.proposal.weeksPerYear);
    json.key("annual_hours");
    json.value(static_cast<long long>(duty.proposal.annualHours));
    json.endObject();
    json.key("samples_used");
    json.value(static_cast<long long>(duty.samplesUsed));
    json.key("samples_skipped");
    json.value(static_cast<long long>(duty.samplesSkipped));
    json.key("first_skipped_line");
    // first_skipped_line is null when nothing was skipped, so a reader cannot take a leftover
    // value for a real line.
    if (duty.samplesSkipped > 0)
        json.value(duty.firstSkippedLine);
    else
        json.null();
    json.key("standstill_samples");
    json.value(static_cast<long long>(duty.standstillSamples));
    json.key("first");
    json.value(logTimeText(duty.first));
    json.key("last");
    json.value(logTimeText(duty.last));
    json.key("timed");
    json.value(duty.timed);
    json.key("median_step_seconds");
    json.value(duty.medianStepSeconds);
    json.key("gap_limit_seconds");
    json.value(duty.gapLimitSeconds);
    json.key("gap_count");
    json.value(static_cast<long long>(duty.gapCount));
    json.key("gaps");
    json.beginArray();
    for (const LogGap &gap : duty.gaps) {
        json.beginObject();
        json.key("line");
        json.value(gap.line);
        json.key("from");
        json.value(logTimeText(gap.from));
        json.key("to");
        json.value(logTimeText(gap.to));
        json.endObject();
    }
    json.endArray();
    json.key("clock_changes");
    json.beginArray();
    for (const LogClockChange &change : duty.clockChanges) {
        json.beginObject();
        json.key("line");
        json.value(change.line);
        json.key("direction");
        json.value(change.back ? "back" : "forward");
        json.key("from");
        json.value(logTimeText(change.from));
        json.key("to");
        json.value(logTimeText(change.to));
        json.endObject();
    }
    json.endArray();
    json.key("repeated_times");
    json.value(static_cast<long long>(duty.repeatedTimes));
    json.key("first_repeated_line");
    if (duty.repeatedTimes > 0)
        json.value(duty.firstRepeatedLine);
    else
        json.null();
    json.key("below_minimum_speed_samples");
    json.value(static_cast<long long>(duty.belowMinimumSpeedSamples));
    json.key("all_above_design_flow");
    // This is true only when some samples ran and all of them were above the design flow. A log
    // with no running samples gives false, not a vacuous true.
    json.value(duty.runningSamples > 0 && duty.samplesAboveDesign == duty.runningSamples);
    json.endObject();
}

// Registers runDuty under "duty" with the same summary the help shows.
SubCommand dutyCommand()
{
    return {QStringLiteral("duty"), commandSummary(), runDuty};
}

} // namespace wattmark::cli
