#include "cli/estimate_command.h"

#include "cli/energy_value_options.h"
#include "cli/json_writer.h"
#include "cli/project_estimate.h"
#include "cli/system_curve_options.h"

#include "core/estimation/estimate.h"
#include "core/estimation/results_page.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"
#include "core/project/project_reader.h"
#include "core/state/command_line.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace wattmark::cli {

namespace {

const char *methodId(Method method)
{
    switch (method) {
    case Method::NoSpeedControl:
        return "no_speed_control";
    case Method::Drive:
        return "variable_speed_drive";
    case Method::Damper:
        return "outlet_damper";
    case Method::InletVane:
        return "inlet_vane";
    case Method::Valve:
        return "throttling_valve";
    case Method::Custom1:
        return "custom_curve_1";
    case Method::Custom2:
        return "custom_curve_2";
    }
    return "";
}

std::optional<double> figure(double value, bool computable)
{
    return computable ? std::optional<double>(value) : std::nullopt;
}

void writeNumbers(JsonWriter &json, const char *name, const std::array<double, FlowPointCount> &values)
{
    json.key(name);
    json.beginArray();
    for (double value : values)
        json.value(value);
    json.endArray();
}

QString costText(const ProjectEstimate &estimate, double amount, bool computable)
{
    return computable ? moneyText(estimate.setup.currencySymbol, amount) : notComputableText();
}

// One ranking or payback row: its method, name, figure and the text the results page shows.
void writeRowFields(JsonWriter &json, Method method, const QString &name, const char *figureName,
                    std::optional<double> value, const QString &text)
{
    json.key("id");
    json.value(methodId(method));
    json.key("name");
    json.value(name);
    json.key(figureName);
    json.value(value);
    json.key("text");
    json.value(text);
}

void writeRow(JsonWriter &json, Method method, const QString &name, const char *figureName, std::optional<double> value,
              const QString &text)
{
    json.beginObject();
    writeRowFields(json, method, name, figureName, value, text);
    json.endObject();
}

// ---- the drive's system curve: its two inputs and its warnings, on every file's object.
void writeSystemCurve(JsonWriter &json, double staticHeadPercent, double minimumSpeedPercent,
                      const QStringList &warnings)
{
    json.key("static_head_percent");
    json.value(staticHeadPercent);
    json.key("min_speed_percent");
    json.value(minimumSpeedPercent);
    json.key("warnings");
    json.beginArray();
    for (const QString &warning : warnings)
        json.value(warning);
    json.endArray();
}

// ---- energy, CO2 and the drive's lifetime value against each method.

std::optional<double> energyFigure(const ProjectEstimate &estimate, Method method,
                                   std::optional<double> MethodEnergyValue::*figure)
{
    const MethodEnergyValue *value = estimate.summary.energy.find(method);
    return value ? value->*figure : std::nullopt;
}

// Not computable when the estimate did not compare `method`.
LifetimeValue lifetimeAgainst(const ProjectEstimate &estimate, Method method)
{
    const MethodEnergyValue *value = estimate.summary.energy.find(method);
    return value ? value->lifetime : LifetimeValue {};
}

void writeLifetime(JsonWriter &json, const ProjectEstimate &estimate)
{
    const EnergyValueSummary &energy = estimate.summary.energy;
    json.key("emission_factor_kg_per_kwh");
    json.value(energy.settings.emissionFactor);
    json.key("emission_factor_source");
    json.value(energy.settings.emissionSource);
    json.key("lifetime");
    json.beginObject();
    json.key("years");
    json.value(energy.settings.years);
    json.key("discount_rate_percent");
    json.value(energy.settings.discountPercent);
    json.key("escalation_percent");
    json.value(energy.settings.escalationPercent);
    json.key("methods");
    json.beginArray();
    for (const SavingsRow &row : estimate.summary.savings) {
        const LifetimeValue lifetime = lifetimeAgainst(estimate, row.method);
        json.beginObject();
        json.key("id");
        json.value(methodId(row.method));
        json.key("npv");
        json.value(lifetime.computable ? lifetime.npv : std::nullopt);
        // A rate beyond the search range is given as the bound it lies beyond, with a flag.
        const std::optional<ReturnRate> irr = lifetime.computable ? lifetime.irr : std::nullopt;
        json.key("irr_percent");
        json.value(irr ? std::optional<double>(irr->rate * 100) : std::nullopt);
        json.key("irr_above_range");
        json.value(irr && irr->place == ReturnRate::Place::AboveRange);
        json.key("irr_below_range");
        json.value(irr && irr->place == ReturnRate::Place::BelowRange);
        json.key("lifetime_savings");
        json.value(lifetime.computable ? lifetime.lifetimeSavings : std::nullopt);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// The texts of `method`'s figures, as the results page shows them; "n/a" for a method the estimate
// did not compare.
MethodEnergyTexts energyTextsOf(const ProjectEstimate &estimate, Method method)
{
    const MethodEnergyValue *value = estimate.summary.energy.find(method);
    return methodEnergyTexts(value ? *value : MethodEnergyValue {}, estimate.setup.currencySymbol);
}

void printLifetime(QTextStream &out, const ProjectEstimate &estimate, const auto &row)
{
    const EnergyValueSettings &settings = estimate.summary.energy.settings;
    out << "  " << QCoreApplication::translate("wattmark-cli", "Annual energy use:") << '\n';
    for (const CostRow &cost : estimate.summary.costs)
        row(cost.name, energyTextsOf(estimate, cost.method).annualEnergy);
    out << "  " << QCoreApplication::translate("wattmark-cli", "Energy and CO2 saved a year using the drive versus:")
        << '\n';
    for (const SavingsRow &saving : estimate.summary.savings) {
        const MethodEnergyTexts texts = energyTextsOf(estimate, saving.method);
        const bool co2 = energyFigure(estimate, saving.method, &MethodEnergyValue::co2AvoidedKg).has_value();
        row(saving.name,
            texts.energySaved.rightJustified(16) + QStringLiteral("   ") + texts.co2Avoided
                + (co2 ? QCoreApplication::translate("wattmark-cli", " CO2") : QString()));
    }
    out << "  " << QCoreApplication::translate("wattmark-cli", "Emission factor:") << ' '
        << emissionFactorText(settings.emissionFactor) << " (" << settings.emissionSource << ")\n";
    out << "  " << QCoreApplication::translate("wattmark-cli", "Lifetime value of the drive versus") << " ("
        << lifetimeTermsText(settings) << "):\n";
    for (const SavingsRow &saving : estimate.summary.savings) {
        const MethodEnergyTexts texts = energyTextsOf(estimate, saving.method);
        const bool computable = lifetimeAgainst(estimate, saving.method).computable;
        row(saving.name,
            computable ? QCoreApplication::translate("wattmark-cli", "NPV ") + texts.npv
                    + QCoreApplication::translate("wattmark-cli", ", IRR ") + texts.irr
                    + QCoreApplication::translate("wattmark-cli", ", lifetime savings ") + texts.lifetimeSavings
                       : notComputableText());
    }
}

void writeJson(JsonWriter &json, const ProjectEstimate &estimate)
{
    const ApplicationKind kind = estimate.kind;
    const EstimateResults &results = estimate.results;
    const DutyResult &duty = results.dutyOf(kind);

    json.beginObject();
    json.key("file");
    json.value(estimate.file);
    json.key("application");
    json.value(kind == ApplicationKind::Pump ? "PUMP" : "FAN");
    json.key("power_unit");
    json.value(estimate.setup.powerInKw ? "kW" : "HP");
    json.key("currency");
    json.beginObject();
    json.key("mode");
    json.value(estimate.setup.currencyMode);
    json.key("symbol");
    json.value(estimate.setup.currencySymbol);
    json.key("subunit");
    json.value(estimate.setup.currencySubUnit);
    json.endObject();
    json.key("annual_hours");
    json.value(static_cast<long long>(results.annualHours));
    json.key("duty_percent");
    json.beginArray();
    for (int percent : duty.dutyPercent)
        json.value(percent);
    json.endArray();
    writeNumbers(json, "flow_hours", duty.flowHours);
    json.key("total_flow_hours");
    json.value(duty.totalFlowHours);

    json.key("methods");
    json.beginArray();
    for (Method method : costRankingMethods(kind, {true, true})) {
        const bool computable = results.isComputable(method, kind);
        json.beginObject();
        json.key("id");
        json.value(methodId(method));
        json.key("name");
        json.value(methodName(method, estimate.setup));
        json.key("selected");
        json.value(method == Method::Custom1       ? estimate.setup.customSelected[0]
                       : method == Method::Custom2 ? estimate.setup.customSelected[1]
                                                   : true);
        json.key("computable");
        json.value(computable);
        json.key("annual_cost");
        json.value(figure(results.annualCost(method, kind), computable));
        json.key("annual_energy_kwh");
        json.value(annualEnergyKwh(results, method, kind));
        if (method != Method::NoSpeedControl) {
            const MethodResult &set = results.method(method, kind);
            writeNumbers(json, "point_power", set.pointPower);
            writeNumbers(json, "hourly_cost", set.hourlyCost);
            writeNumbers(json, "point_cost", set.pointCost);
        }
        json.endObject();
    }
    json.endArray();

    json.key("cost_ranking");
    json.beginArray();
    for (const CostRow &row : estimate.summary.costs)
        writeRow(json, row.method, row.name, "annual_cost", figure(row.annualCost, row.computable),
                 costText(estimate, row.annualCost, row.computable));
    json.endArray();
    json.key("savings_ranking");
    json.beginArray();
    for (const SavingsRow &row : estimate.summary.savings) {
        json.beginObject();
        writeRowFields(json, row.method, row.name, "savings", figure(row.savings, row.computable),
                       costText(estimate, row.savings, row.computable));
        json.key("energy_savings_kwh");
        json.value(energyFigure(estimate, row.method, &MethodEnergyValue::energySavingsKwh));
        json.key("co2_avoided_kg");
        json.value(energyFigure(estimate, row.method, &MethodEnergyValue::co2AvoidedKg));
        json.endObject();
    }
    json.endArray();
    json.key("payback");
    json.beginArray();
    for (const PaybackRow &row : estimate.summary.paybacks)
        writeRow(json, row.method, row.name, "years", row.computable ? row.years : std::nullopt,
                 row.computable ? paybackText(row.years) : notComputableText());
    json.endArray();
    writeSystemCurve(json, estimate.inputs.staticHeadPercent, estimate.inputs.minimumSpeedPercent,
                     estimate.systemCurveWarnings);
    writeLifetime(json, estimate);
    json.endObject();
}

void printSummary(QTextStream &out, const ProjectEstimate &estimate)
{
    auto row = [&out](const QString &name, const QString &value) {
        out << "    " << name.leftJustified(34) << ' ' << value << '\n';
    };
    out << estimate.file << '\n';
    out << "  "
        << (estimate.kind == ApplicationKind::Pump
                ? QCoreApplication::translate("TFANFORM", "Payback Estimation: Pump Application ", "IDS_120")
                : QCoreApplication::translate("TFANFORM", "Payback Estimation: Fan Application ", "IDS_115"))
               .trimmed()
        << '\n';
    out << "  " << QCoreApplication::translate("wattmark-cli", "Annual energy cost:") << '\n';
    for (const CostRow &cost : estimate.summary.costs)
        row(cost.name, costText(estimate, cost.annualCost, cost.computable));
    out << "  " << QCoreApplication::translate("wattmark-cli", "Annual savings using the drive versus:") << '\n';
    for (const SavingsRow &saving : estimate.summary.savings)
        row(saving.name, costText(estimate, saving.savings, saving.computable));
    out << "  " << QCoreApplication::translate("wattmark-cli", "Payback time of the drive versus (incentive included):")
        << '\n';
    for (const PaybackRow &payback : estimate.summary.paybacks)
        row(payback.name, payback.computable ? paybackText(payback.years) : notComputableText());
    // ---- the drive's system curve, when the project has one, and its warnings.
    const EstimateInputs &inputs = estimate.inputs;
    if (inputs.staticHeadPercent != 0 || inputs.minimumSpeedPercent != 0)
        out << "  " << QCoreApplication::translate("wattmark-cli", "System curve of the drive: static head ")
            << FormatNumber(1, inputs.staticHeadPercent)
            << QCoreApplication::translate("wattmark-cli", " %, minimum speed ")
            << FormatNumber(1, inputs.minimumSpeedPercent) << " %\n";
    for (const QString &warning : estimate.systemCurveWarnings)
        out << "  " << QCoreApplication::translate("wattmark-cli", "Warning: ") << warning << '\n';
    printLifetime(out, estimate, row);
}

// One file's result for standard output: its JSON object or summary. A file whose duty cycle
// does not total 100 has no estimate but keeps its place in the JSON array with the check's
// message; another file without an estimate has no text.
struct FileResult
{
    bool estimated {false};
    QByteArray text;
};

FileResult estimateOne(ProjectEstimator &estimator, const QString &file, bool asJson, const MessageLine &tell)
{
    FileResult result;
    QString dutyCycleError;
    SystemCurveOverride systemCurve;
    const std::optional<ProjectEstimate> estimate = estimator.estimate(file, tell, &dutyCycleError, &systemCurve);
    if (!estimate) {
        if (asJson && !dutyCycleError.isEmpty()) {
            JsonWriter json;
            json.beginObject();
            json.key("file");
            json.value(file);
            json.key("error");
            json.value(dutyCycleError);
            writeSystemCurve(json, systemCurve.staticHeadPercent.value_or(0),
                             systemCurve.minimumSpeedPercent.value_or(0), {});
            json.endObject();
            result.text = json.bytes();
        }
        return result;
    }
    result.estimated = true;
    if (asJson) {
        JsonWriter json;
        writeJson(json, *estimate);
        result.text = json.bytes();
    } else {
        QString summary;
        QTextStream stream(&summary);
        printSummary(stream, *estimate);
        stream.flush();
        result.text = summary.toUtf8();
    }
    return result;
}

// UTF-8 text straight to the stream's device when it has one (standard output), without the
// round trip through UTF-16.
void writeUtf8(QTextStream &stream, const QByteArray &bytes)
{
    if (QIODevice *device = stream.device()) {
        stream.flush();
        device->write(bytes);
    } else {
        stream << QString::fromUtf8(bytes);
    }
}

// Hands the files to the threads that estimate them and prints their messages and results in the
// order of the files. The first file not yet printed in full is printed as it goes: its messages
// go out as they come. A later file's messages and result wait until the files before it are
// done; the threads stay at most WindowSize files ahead of the printing, so what waits stays small
// however many files and messages there are.
class OrderedOutput
{
public:
    OrderedOutput(Streams &streams, qsizetype fileCount, bool asJson)
        : m_streams(streams)
        , m_fileCount(fileCount)
        , m_asJson(asJson)
        , m_waiting(static_cast<size_t>(std::min<qsizetype>(fileCount, WindowSize)))
    { }

    // The next file to estimate, none when every file has been taken.
    std::optional<qsizetype> take()
    {
        std::unique_lock lock(m_mutex);
        m_printedMore.wait(lock, [this] { return m_taken == m_fileCount || m_taken < m_printing + WindowSize; });
        if (m_taken == m_fileCount)
            return std::nullopt;
        return m_taken++;
    }

    void message(qsizetype file, const QString &line)
    {
        const std::lock_guard lock(m_mutex);
        if (file == m_printing) {
            m_streams.err << line << '\n';
            m_streams.err.flush();
        } else {
            waiting(file).messages << line;
        }
    }

    void finish(qsizetype file, FileResult result)
    {
        const std::lock_guard lock(m_mutex);
        waiting(file).result = std::move(result);
        if (file == m_printing)
            printFinishedFiles();
    }

    // After the last file: whether every file was estimated.
    bool allEstimated() const { return m_allEstimated; }

private:
    // Files estimated ahead of the printing, at most.
    static constexpr qsizetype WindowSize = 256;

    struct Waiting
    {
        QStringList messages;
        std::optional<FileResult> result;
    };

    Waiting &waiting(qsizetype file) { return m_waiting[static_cast<size_t>(file % WindowSize)]; }

    // The file being printed is done: its result, then every finished file after it, and the
    // held-back messages of the first one still being estimated.
    void printFinishedFiles()
    {
        while (m_printing < m_fileCount) {
            Waiting &file = waiting(m_printing);
            for (const QString &line : std::as_const(file.messages))
                m_streams.err << line << '\n';
            file.messages.clear();
            if (!file.result)
                break;
            print(*file.result);
            file.result.reset();
            ++m_printing;
        }
        m_streams.err.flush();
        m_printedMore.notify_all();
    }

    void print(const FileResult &result)
    {
        m_allEstimated = m_allEstimated && result.estimated;
        if (result.text.isEmpty())
            return;
        if (m_asJson) {
            writeUtf8(m_streams.out, (m_firstInArray ? QByteArray("\n") : QByteArray(",\n")) + result.text);
            m_firstInArray = false;
        } else {
            writeUtf8(m_streams.out, result.text);
        }
    }

    Streams &m_streams;
    const qsizetype m_fileCount;
    const bool m_asJson;
    std::mutex m_mutex;
    std::condition_variable m_printedMore;
    qsizetype m_taken {0}; // files handed to a thread
    qsizetype m_printing {0}; // the first file not printed in full
    std::vector<Waiting> m_waiting; // by file number modulo WindowSize
    bool m_firstInArray {true};
    bool m_allEstimated {true};
};

// Estimates the files on every processor and prints them in their order.
bool estimateInParallel(const QStringList &files, bool asJson, const SystemCurveOverride &systemCurve, Streams &streams,
                        const ProgramSetup &setup)
{
    OrderedOutput output(streams, files.size(), asJson);
    const auto work = [&] {
        ProjectEstimator estimator(setup);
        estimator.setSystemCurveOverride(systemCurve);
        while (const std::optional<qsizetype> index = output.take()) {
            FileResult result;
            if (estimator.registered())
                result = estimateOne(estimator, files[*index], asJson,
                                     [&output, index](const QString &line) { output.message(*index, line); });
            output.finish(*index, std::move(result));
        }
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
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("wattmark-cli", "Estimate project files (.QVX) as the results page shows them."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QCoreApplication::translate("wattmark-cli", "Print one JSON array, one object per file."));
    // The language is taken from the whole command line at start-up; accepted here too.
    const QCommandLineOption language(QStringLiteral("language"),
                                      QCoreApplication::translate("wattmark-cli", "Language: de (default) or en."),
                                      QStringLiteral("language"));
    parser.addOption(jsonOption);
    parser.addOption(language);
    const SystemCurveOptions systemCurveOptions(parser);
    const EnergyValueOptions energyValueOptions;
    energyValueOptions.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QCoreApplication::translate("wattmark-cli", "Project files (.QVX)."),
                                 QStringLiteral("FILE.QVX..."));
    QStringList withCommand = arguments;
    withCommand.prepend(QStringLiteral("wattmark-cli estimate"));
    const bool parsed = parser.parse(withCommand);
    if (parsed && parser.isSet(help)) {
        streams.out << parser.helpText();
        return ExitOk;
    }
    // The energy values of the user's program setup, as the window and the report have them (read
    // only), then the options.
    Language texts = parseGuiCommandLine(QCoreApplication::arguments().mid(1)).language;
    QString problem;
    if (parsed && parser.isSet(language))
        texts = languageOfOption(parser.value(language), problem).value_or(texts);
    ProgramSetup setup;
    SystemCurveOverride systemCurve;
    if (parsed && problem.isEmpty() && parser.positionalArguments().isEmpty())
        problem = QCoreApplication::translate("wattmark-cli", "no project file given.");
    else if (parsed && problem.isEmpty())
        systemCurveOptions.read(parser, systemCurve, problem);
    if (parsed && problem.isEmpty())
        problem = energyValueOptions.readSetupAndApply(parser, IniSettingsStore(settingsFilePath(texts)), texts,
                                                       setup.energyValue);
    if (!parsed || !problem.isEmpty()) {
        streams.err << "wattmark-cli estimate: " << (parsed ? problem : parser.errorText()) << "\n\n"
                    << parser.helpText();
        return ExitUsage;
    }

    const QStringList files = parser.positionalArguments();
    const bool asJson = parser.isSet(jsonOption);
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
    return {
        QStringLiteral("estimate"),
        QCoreApplication::translate("wattmark-cli", "Estimate project files (.QVX) as the results page shows them."),
        runEstimate};
}

} // namespace wattmark::cli
