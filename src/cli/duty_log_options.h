#pragma once
// The options that say how a measured log becomes a duty cycle, shared by `duty` and by
// `estimate --duty-from`: --column NAME|NUMBER, what the column holds (--flow-percent,
// --speed-percent, --design-flow X, or a flow whose 100 % is the column's 99th percentile),
// --gap-limit MINUTES, --standstill PERCENT, --interval SECONDS for a log without time and
// --date-order dmy|mdy where the dates read both ways.

#include "core/measured/measured_duty.h"
#include "core/result/expected.h"

#include <QCommandLineOption>
#include <QString>

#include <optional>

namespace wattmark::cli {

class CommandOptions;

// A log read with the options: the format found (and changed by the options) and the options.
struct DutyLogRequest
{
    QString path;
    LogFormat format;
    MeasuredDutyOptions options;
};

class DutyLogOptions
{
public:
    explicit DutyLogOptions(CommandOptions &options);

    // The options given over `options`, or the usage error.
    Done<QString> read(const CommandOptions &given, MeasuredDutyOptions &options) const;

    // The log at `path` sniffed, the column found and the date order set: the request, or what is
    // wrong (a message for the user, naming the file).
    Expected<DutyLogRequest, QString> prepare(const QString &path, const CommandOptions &given,
                                              const MeasuredDutyOptions &options) const;

    bool columnGiven(const CommandOptions &given) const;

private:
    QCommandLineOption m_column;
    QCommandLineOption m_flowPercent;
    QCommandLineOption m_speedPercent;
    QCommandLineOption m_designFlow;
    QCommandLineOption m_gapLimit;
    QCommandLineOption m_standstill;
    QCommandLineOption m_interval;
    QCommandLineOption m_dateOrder;
};

// The duty of a prepared log, or the log's problem as a message naming the file.
Expected<MeasuredDuty, QString> measureRequest(const DutyLogRequest &request);

// What the user is told when the day/month order was assumed: empty when it was decided.
QString dateOrderNote(const MeasuredDuty &duty);

} // namespace wattmark::cli
