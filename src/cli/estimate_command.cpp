#include "cli/estimate_command.h"

#include "cli/command_options.h"
#include "cli/energy_value_options.h"
#include "cli/estimate_json.h"
#include "cli/estimate_text.h"
#include "cli/ordered_output.h"
#include "cli/project_estimate.h"
#include "cli/system_curve_options.h"

#include "core/sensitivity/sensitivity_ranges.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace wattmark::cli {

namespace {

QString commandSummary()
{
    return QCoreApplication::translate("wattmark-cli", "Estimate project files (.QVX) as the results page shows them.");
}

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
        QString summary;
        QTextStream stream(&summary);
        printEstimate(stream, estimate);
        stream.flush();
        result.text = summary.toUtf8();
    }
    return result;
}

// Estimates the files on every processor and prints them in their order.
bool estimateInParallel(const QStringList &files, bool asJson, const SystemCurveOverride &systemCurve, Streams &streams,
                        const ProgramSetup &setup)
{
    OrderedOutput output(streams, files.size(), asJson);
    const auto work = [&] {
        ProjectEstimator estimator(setup);
        estimator.setSystemCurveOverride(systemCurve);
        while (const std::optional<qsizetype> index = output.take())
            output.finish(*index, estimateOne(estimator, files[*index], asJson, [&output, index](const QString &line) {
                output.message(*index, line);
            }));
    };
    // A few files are not worth starting threads for.
    const unsigned helpers = files.size() < 16 ? 0 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned helper = 0; helper < helpers; ++helper)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return output.allEstimated();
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
    options.addPositionalArgument(QStringLiteral("files"),
                                  QCoreApplication::translate("wattmark-cli", "Project files (.QVX)."),
                                  QStringLiteral("FILE.QVX..."));
    if (const std::optional<int> done = options.parse(arguments, streams))
        return *done;

    const QStringList files = options.positionalArguments();
    if (files.isEmpty())
        return options.usageError(streams, QCoreApplication::translate("wattmark-cli", "no project file given."));
    SystemCurveOverride systemCurve;
    if (const QString problem = systemCurveOptions.read(options, systemCurve); !problem.isEmpty())
        return options.usageError(streams, problem);
    // The energy values of the user's program setup, as the window and the report have them (read
    // only), then the options.
    const Language language = options.language();
    ProgramSetup setup;
    if (const QString problem = energyValueOptions.readOverSetup(options, IniSettingsStore(settingsFilePath(language)),
                                                                 language, setup.energyValue);
        !problem.isEmpty())
        return options.usageError(streams, problem);
    setup.sensitivityRanges = peekSensitivityRanges(IniSettingsStore(settingsFilePath(language)));

    const bool asJson = options.isSet(jsonOption);
    if (asJson)
        writeUtf8(streams.out, "[");
    const bool allEstimated = estimateInParallel(files, asJson, systemCurve, streams, setup);
    if (asJson)
        writeUtf8(streams.out, "\n]\n");
    return allEstimated ? ExitOk : ExitFailure;
}

} // namespace

SubCommand estimateCommand()
{
    return {QStringLiteral("estimate"), commandSummary(), runEstimate};
}

} // namespace wattmark::cli
