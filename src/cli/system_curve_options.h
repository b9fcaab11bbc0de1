#pragma once
// --static-head PERCENT and --min-speed PERCENT of estimate, chart and report: a what-if run with
// the drive's system curve changed from what the project file holds.

#include "core/pipeline/project_estimate.h"

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

namespace wattmark::cli {

class SystemCurveOptions
{
public:
    // Adds both options to `parser`.
    explicit SystemCurveOptions(QCommandLineParser &parser);

    // The values given, checked against their ranges (0 to 95 % and 0 to 100 %, "." as the
    // decimal point). A value that is not such a number gives the problem to tell the user and
    // returns false.
    bool read(const QCommandLineParser &parser, SystemCurveOverride &values, QString &problem) const;

private:
    QCommandLineOption m_staticHead;
    QCommandLineOption m_minimumSpeed;
};

} // namespace wattmark::cli
