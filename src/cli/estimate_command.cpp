/*
 * Implements the estimate command. It reads the options and builds the program setup from the
 * user's stored settings plus the command line's overrides. It can also take a duty cycle and
 * operating hours from a measured log. Every project file is then estimated on batch threads, and
 * the per-file text or JSON goes through OrderedOutput. The exit code is ExitFailure when any file
 * was not estimated.
 */
#include "cli/estimate_command.h"

#include "cli/command_options.h"
#include "cli/duty_log_options.h"
#include "cli/energy_value_options.h"
#include "cli/estimate_json.h"
#include "cli/estimate_text.h"
#include "cli/ordered_output.h"
#include "cli/project_estimate.h"
#include "cli/system_curve_options.h"

#include "core/pipeline/batch_threads.h"
#include "core/platform/user_settings_store.h"
#include "core/sensitivity/sensitivity_ranges.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <vector>

namespace wattmark::cli {

namespace {

QString commandSummary()
{
    return QCoreApplication::translate("wattmark-cli", "Estimate project files (.QVX) as the results page shows them.");
}

// A file that is not estimated yields text only in JSON mode, and only when the duty cycle was the
// reason. Any other reason leaves the text empty and estimated false.
FileResult estimateOne(ProjectEstimator &estimator, const QString &file, bool asJson, const MessageLine &tell)
{
    FileResult result;
    const ProjectOutcome outcome = estimateFile(estimator, file, tell);
    if (const auto *why = std::get_if<ProjectNotEstimated>(&outcome)) {
        if (asJson && why->reason == ProjectNotEstimated::Reason::DutyCycle) {
            JsonWriter json;
            writeNotEstimated(json, file, *why);
            result.text = json.bytes();
        }
        return result;
    }
    const ProjectEstimate &estimate = std::get<ProjectEstimate>(outcome);
    result.estimated = true;
    if (asJson) {
        JsonWriter json;
        writeEstimate(json, estimate);
        result.text = json.bytes();
    } else {
        // The summary is written to a QString through a stream, which is flushed before the text
        // is converted to UTF-8, so no buffered part is lost.
        QString summary;
        QTextStream stream(&summary);
        printEstimate(stream, estimate);
        stream.flush();
        result.text = summary.toUtf8();
    }
    return result;
}

// Estimates the files on every processor and prints them in their order.
bool estimateInParallel(const QStringList &files, bool asJson, const SystemCurveOverride &systemCurve,
                        const DutyReplacement &duty, const std::optional<OperatingHoursReplacement> &hours,
                        Streams &streams, const ProgramSetup &setup)
{
    OrderedOutput output(streams, files.size(), asJson);
    // Each worker builds its own ProjectEstimator with the same overrides and keeps taking the
    // next free index until none is left. A file's messages are passed on together with its index.
    const auto work = [&] {
        ProjectEstimator estimator(setup);
        estimator.setSystemCurveOverride(systemCurve);
        estimator.setDutyReplacement(duty);
        estimator.setOperatingHoursReplacement(hours);
        while (const std::optional<qsizetype> index = output.take())
            output.finish(*index, estimateOne(estimator, files[*index], asJson, [&output, index](const QString &line) {
                output.message(*index, line);
            }));
    };
    runOnBatchThreads(files.size(), work);
    return output.allEstimated();
}

// The duty cycle of a measured log for every file. A flow log gives one duty cycle for all; a speed
// log is read once per static head, since its flow follows each project's system curve. Fails
// (exit code) when the log gives none, before any file is estimated. `hours` are the log's
// operating hours (a speed below the static head runs, so they are the same on every curve).
std::optional<int> measuredDutyReplacement(const DutyLogRequest &request, Streams &streams, DutyReplacement &duty,
                                           OperatingHoursReplacement &hours)
{
    using Percents = std::array<int, FlowPointCount>;
    const Expected<MeasuredDuty, QString> measured = measureRequest(request);
    if (!measured) {
        streams.err << measured.error() << '\n';
        return ExitFailure;
    }
    if (const QString note = dateOrderNote(*measured); !note.isEmpty())
        streams.err << request.path << ": " << note << '\n';
    // The operating hours come from the log's proposal whatever the quantity; only the duty
    // percentages can depend on the project.
    const OperatingTime proposal = measured->proposal;
    hours = {proposal.hoursPerDay, proposal.daysPerWeek, proposal.weeksPerYear};
    const Percents withoutStaticHead = measured->dutyPercent;
    // For a flow or flow-percent log the duty cycle does not depend on the project, so the
    // function returns the same percentages for every document.
    if (request.options.quantity != LogQuantity::SpeedPercent) {
        duty = [withoutStaticHead](const ProjectDocument &) {
            return withoutStaticHead;
        };
        return std::nullopt;
    }
    // The request is captured by value so the function can measure again after this one returns. A
    // project whose static head is 0 reuses the first measurement, and any other project measures
    // the log with its own static head. A failure becomes that project's error.
    duty = [request, withoutStaticHead](const ProjectDocument &document) -> Expected<Percents, QString> {
        if (document.staticHeadPercent == 0)
            return withoutStaticHead;
        DutyLogRequest onCurve = request;
        onCurve.options.staticHeadPercent = document.staticHeadPercent;
        const Expected<MeasuredDuty, QString> onThisCurve = measureRequest(onCurve);
        if (!onThisCurve)
            return Unexpected(onThisCurve.error());
        return onThisCurve->dutyPercent;
    };
    return std::nullopt;
}

int runEstimate(const QStringList &arguments, Streams &streams)
{
    CommandOptions options(QStringLiteral("wattmark-cli estimate"), commandSummary());
    options.addHelpOption();
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QCoreApplication::translate("wattmark-cli", "Print one JSON array, one object per file."));
    options.addOption(jsonOption);
    options.addLanguageOption();
    const SystemCurveOptions systemCurveOptions(options);
    const EnergyValueOptions energyValueOptions(options);
    const QCommandLineOption dutyFromOption(
        QStringLiteral("duty-from"),
        QCoreApplication::translate("wattmark-cli",
                                    "Estimate with the duty cycle of this measured log (CSV) instead of the "
                                    "project's; --column and the options below say how to read it."),
        QStringLiteral("log"));
    options.addOption(dutyFromOption);
    const QCommandLineOption keepHoursOption(
        QStringLiteral("keep-hours"),
        QCoreApplication::translate("wattmark-cli",
                                    "With --duty-from: keep the project's operating hours instead of taking the "
                                    "log's."));
    options.addOption(keepHoursOption);
    const DutyLogOptions dutyLogOptions(options);
    options.addPositionalArgument(QStringLiteral("files"),
                                  QCoreApplication::translate("wattmark-cli", "Project files (.QVX)."),
                                  QStringLiteral("FILE.QVX..."));
    // Everything up to here only registers options, and the order they are added is the order of
    // the help.
    if (const std::optional<int> done = options.parse(arguments, streams))
        return *done;

    const QStringList files = options.positionalArguments();
    if (files.isEmpty())
        return options.usageError(streams, QCoreApplication::translate("wattmark-cli", "no project file given."));
    SystemCurveOverride systemCurve;
    if (const Done<QString> read = systemCurveOptions.read(options, systemCurve); !read)
        return options.usageError(streams, read.error());
    // The energy values of the user's program setup, as the window and the report have them (read
    // only), then the options.
    const Language language = options.language();
    ProgramSetup setup;
    // Energy values and sensitivity ranges are both taken from this store, and the language
    // chooses the defaults for energy values that are missing.
    const std::unique_ptr<SettingsStore> userSettings = userSettingsStore(language);
    if (const Done<QString> read
        = energyValueOptions.readOverSetup(options, *userSettings, language, setup.energyValue);
        !read)
        return options.usageError(streams, read.error());
    setup.sensitivityRanges = peekSensitivityRanges(*userSettings);

    DutyReplacement duty;
    std::optional<OperatingHoursReplacement> hours;
    // Log problems stop the command before any project is estimated: bad option values are usage
    // errors, and a log that cannot be prepared or measured ends in ExitFailure.
    if (options.isSet(dutyFromOption)) {
        MeasuredDutyOptions dutyOptions;
        if (const Done<QString> read = dutyLogOptions.read(options, dutyOptions); !read)
            return options.usageError(streams, read.error());
        const Expected<DutyLogRequest, QString> prepared
            = dutyLogOptions.prepare(options.value(dutyFromOption), options, dutyOptions);
        if (!prepared) {
            streams.err << prepared.error() << '\n';
            return ExitFailure;
        }
        OperatingHoursReplacement logHours;
        if (const std::optional<int> failed = measuredDutyReplacement(*prepared, streams, duty, logHours))
            return *failed;
        // With --keep-hours, hours stays empty, so no operating hours replacement reaches the
        // estimators.
        if (!options.isSet(keepHoursOption))
            hours = logHours;
    } else if (dutyLogOptions.columnGiven(options)) {
        // --column without --duty-from is a usage error, and it is checked before --keep-hours
        // alone.
        return options.usageError(streams,
                                  QCoreApplication::translate("wattmark-cli", "--column needs --duty-from LOG."));
    } else if (options.isSet(keepHoursOption)) {
        return options.usageError(streams,
                                  QCoreApplication::translate("wattmark-cli", "--keep-hours needs --duty-from LOG."));
    }

    const bool asJson = options.isSet(jsonOption);
    // In JSON mode the opening bracket is written before any file and the closing one after all of
    // them, so the objects written in between sit inside one array.
    if (asJson)
        writeUtf8(streams.out, "[");
    const bool allEstimated = estimateInParallel(files, asJson, systemCurve, duty, hours, streams, setup);
    if (asJson)
        writeUtf8(streams.out, "\n]\n");
    // A single file that was not estimated makes the exit code ExitFailure, while the other files
    // still print.
    return allEstimated ? ExitOk : ExitFailure;
}

} // namespace

// Registers runEstimate under "estimate" with the summary the help shows.
SubCommand estimateCommand()
{
    return {QStringLiteral("estimate"), commandSummary(), runEstimate};
}

} // namespace wattmark::cli
