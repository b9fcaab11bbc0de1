/*
 * Adds the two what-if options to a command's option set in the constructor, which must run before
 * the command line is parsed so the options are parsed and listed in the help. After parsing,
 * `read` copies each given value into a `SystemCurveOverride`. Each value must be a plain number
 * within its range, or `read` returns the problem text for that option.
 */
#include "cli/system_curve_options.h"

#include "cli/cli_main.h"
#include "cli/command_options.h"

#include "core/estimation/system_curve.h"
#include "core/numbers/locale_parse.h"

#include <QCoreApplication>

#include <cmath>

namespace wattmark::cli {

namespace {

// A percentage of the command line: a plain number from 0 to `maximum`.
std::optional<double> percentOption(const QString &text, float maximum)
{
    // Blank text, a non-finite value, a negative one or one above `maximum` all give none. With a
    // maximum of 95, "95" is kept and "95.5" is refused.
    const ParsedNumber<double> value = parsePlainNumber(text.trimmed());
    if (!value.ok || text.trimmed().isEmpty() || !std::isfinite(value.value) || value.value < 0
        || value.value > maximum)
        return std::nullopt;
    return value.value;
}

} // namespace

SystemCurveOptions::SystemCurveOptions(CommandOptions &options)
    : m_staticHead(QStringLiteral("static-head"),
                   QCoreApplication::translate("wattmark-cli",
                                               "Static head of the system in percent of the design head, 0 to 95, "
                                               "instead of the project's."),
                   QStringLiteral("percent"))
    , m_minimumSpeed(QStringLiteral("min-speed"),
                     QCoreApplication::translate("wattmark-cli",
                                                 "Minimum speed of the drive in percent of full speed, 0 to 100, "
                                                 "instead of the project's."),
                     QStringLiteral("percent"))
{
    options.addOption(m_staticHead);
    options.addOption(m_minimumSpeed);
}

Done<QString> SystemCurveOptions::read(const CommandOptions &options, SystemCurveOverride &values) const
{
    // Only an option that was given overwrites its field; an unset option leaves what the caller
    // put there. A bad static head returns before the minimum speed is read. A bad minimum speed
    // returns after the static head has already been written.
    if (options.isSet(m_staticHead)) {
        values.staticHeadPercent = percentOption(options.value(m_staticHead), StaticHeadMaximumPercent);
        if (!values.staticHeadPercent)
            return Unexpected(numberRangeProblem(QStringLiteral("--static-head"), 0, StaticHeadMaximumPercent));
    }
    if (options.isSet(m_minimumSpeed)) {
        values.minimumSpeedPercent = percentOption(options.value(m_minimumSpeed), MinimumSpeedMaximumPercent);
        if (!values.minimumSpeedPercent)
            return Unexpected(numberRangeProblem(QStringLiteral("--min-speed"), 0, MinimumSpeedMaximumPercent));
    }
    // An empty result means both given values were in range.
    return {};
}

} // namespace wattmark::cli
