#pragma once
// --static-head PERCENT and --min-speed PERCENT of estimate, chart and report: a what-if run with
// the drive's system curve changed from what the project file holds.

#include "core/pipeline/project_estimate.h"
#include "core/result/expected.h"

#include <QCommandLineOption>
#include <QString>

namespace wattmark::cli {

class CommandOptions;

class SystemCurveOptions
{
public:
    // Adds both options to the command's, here in its help.
    explicit SystemCurveOptions(CommandOptions &options);

    // The values given over `values`, checked against their ranges (0 to 95 % and 0 to 100 %, "."
    // as the decimal point), or what is wrong with a value ("--static-head must be a number from 0
    // to 95.").
    Done<QString> read(const CommandOptions &options, SystemCurveOverride &values) const;

private:
    QCommandLineOption m_staticHead;
    QCommandLineOption m_minimumSpeed;
};

} // namespace wattmark::cli
