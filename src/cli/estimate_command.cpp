#include "cli/estimate_command.h"

#include "cli/project_estimate.h"

#include "estimation/estimate.h"
#include "estimation/results_ranking.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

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

QJsonValue number(double value, bool computable = true)
{
    return computable ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonArray numbers(const std::array<double, FlowPointCount> &values)
{
    QJsonArray array;
    for (double value : values)
        array.append(value);
    return array;
}

QString costText(const ProjectEstimate &estimate, double amount, bool computable)
{
    return computable ? moneyText(estimate.setup.currencySymbol, amount) : notComputableText();
}

QJsonObject toJson(const ProjectEstimate &estimate)
{
    const ApplicationKind kind = estimate.kind;
    const EstimateResults &results = estimate.results;
    const DutyResult &duty = results.dutyOf(kind);

    QJsonObject object;
    object.insert(QStringLiteral("file"), estimate.file);
    object.insert(QStringLiteral("application"), kind == ApplicationKind::Pump ? "PUMP" : "FAN");
    object.insert(QStringLiteral("power_unit"), estimate.setup.powerInKw ? "kW" : "HP");
    object.insert(QStringLiteral("currency"),
                  QJsonObject {{"mode", estimate.setup.currencyMode},
                               {"symbol", estimate.setup.currencySymbol},
                               {"subunit", estimate.setup.currencySubUnit}});
    object.insert(QStringLiteral("annual_hours"), static_cast<double>(results.annualHours));
    QJsonArray percents;
    for (int percent : duty.dutyPercent)
        percents.append(percent);
    object.insert(QStringLiteral("duty_percent"), percents);
    object.insert(QStringLiteral("flow_hours"), numbers(duty.flowHours));
    object.insert(QStringLiteral("total_flow_hours"), duty.totalFlowHours);

    QJsonArray methods;
    std::vector<Method> all = costRankingMethods(kind, {true, true});
    for (Method method : all) {
        const bool computable = results.isComputable(method, kind);
        QJsonObject entry {{"id", methodId(method)},
                           {"name", methodName(method, estimate.setup)},
                           {"computable", computable},
                           {"annual_cost", number(results.annualCost(method, kind), computable)}};
        if (method == Method::Custom1 || method == Method::Custom2)
            entry.insert(QStringLiteral("selected"), estimate.setup.customSelected[method == Method::Custom2]);
        else
            entry.insert(QStringLiteral("selected"), true);
        if (method != Method::NoSpeedControl) {
            const MethodResult &set = results.method(method, kind);
            entry.insert(QStringLiteral("point_power"), numbers(set.pointPower));
            entry.insert(QStringLiteral("hourly_cost"), numbers(set.hourlyCost));
            entry.insert(QStringLiteral("point_cost"), numbers(set.pointCost));
        }
        methods.append(entry);
    }
    object.insert(QStringLiteral("methods"), methods);

    QJsonArray costs;
    for (const CostRow &row : estimate.summary.costs)
        costs.append(QJsonObject {{"id", methodId(row.method)},
                                  {"name", row.name},
                                  {"annual_cost", number(row.annualCost, row.computable)},
                                  {"text", costText(estimate, row.annualCost, row.computable)}});
    object.insert(QStringLiteral("cost_ranking"), costs);
    QJsonArray savings;
    for (const SavingsRow &row : estimate.summary.savings)
        savings.append(QJsonObject {{"id", methodId(row.method)},
                                    {"name", row.name},
                                    {"savings", number(row.savings, row.computable)},
                                    {"text", costText(estimate, row.savings, row.computable)}});
    object.insert(QStringLiteral("savings_ranking"), savings);
    QJsonArray paybacks;
    for (const PaybackRow &row : estimate.summary.paybacks)
        paybacks.append(
            QJsonObject {{"id", methodId(row.method)},
                         {"name", row.name},
                         {"years", row.computable && row.years ? QJsonValue(*row.years) : QJsonValue(QJsonValue::Null)},
                         {"text", row.computable ? paybackText(row.years) : notComputableText()}});
    object.insert(QStringLiteral("payback"), paybacks);
    return object;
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
}

int runEstimate(const QStringList &arguments, Streams &streams)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("wattmark-cli", "Estimate project files (.QVX) as the results page shows them."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("wattmark-cli", "Print one JSON array, one object per file."));
    // The language is taken from the whole command line at start-up; accepted here too.
    const QCommandLineOption language(QStringLiteral("language"),
                                      QCoreApplication::translate("wattmark-cli", "Language: de (default) or en."),
                                      QStringLiteral("language"));
    parser.addOption(json);
    parser.addOption(language);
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
    if (!parsed || parser.positionalArguments().isEmpty()) {
        streams.err << "wattmark-cli estimate: "
                    << (parsed ? QCoreApplication::translate("wattmark-cli", "no project file given.")
                               : parser.errorText())
                    << "\n\n"
                    << parser.helpText();
        return ExitUsage;
    }

    ProjectEstimator estimator(streams.err);
    if (!estimator.registered())
        return ExitFailure;
    int exitCode = ExitOk;
    QJsonArray all;
    for (const QString &file : parser.positionalArguments()) {
        const std::optional<ProjectEstimate> estimate = estimator.estimate(file);
        if (!estimate) {
            exitCode = ExitFailure;
            continue;
        }
        if (parser.isSet(json))
            all.append(toJson(*estimate));
        else
            printSummary(streams.out, *estimate);
    }
    if (parser.isSet(json))
        streams.out << QJsonDocument(all).toJson(QJsonDocument::Indented);
    return exitCode;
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
