#include "cli/report_command.h"

#include "cli/energy_value_options.h"
#include "cli/project_estimate.h"
#include "cli/system_curve_options.h"

#include "core/reports/report_fill.h"
#include "core/setup/setup_persistence.h"
#include "core/state/command_line.h"
#include "core/state/language.h"
#include "render/report/report_builder.h"
#include "render/report/report_export.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

constexpr int ChartKindCount = 6;

// What the command was asked for.
struct ReportRequest
{
    QString projectFile;
    QString output;
    ReportFormat format {ReportFormat::Pdf};
    // The kind the graph pictures are drawn in, 1 to 6 as on the graphs page; by default the kind a
    // new user of the window sees there.
    int chartKind {static_cast<int>(ChartView {}.kind)};
    std::optional<PaperSize> paper; // none: the user's setting
    Language language {DefaultLanguage};
    SystemCurveOverride systemCurve; // --static-head, --min-speed
};

int runReport(const QStringList &arguments, Streams &streams)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(reportSummary());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("wattmark-cli",
                                    "The report file; its extension chooses the format: pdf, rtf, html, gif, bmp, jpg, "
                                    "tif. GIF, BMP and JPEG write the second page beside it, with _2 before the "
                                    "extension."),
        QStringLiteral("file"));
    const QCommandLineOption kindOption(
        QStringLiteral("kind"),
        QCoreApplication::translate("wattmark-cli",
                                    "The kind of the graphs, 1 to 6 as on the graphs page (default %1, as there).")
            .arg(ReportRequest {}.chartKind),
        QStringLiteral("kind"), QString::number(ReportRequest {}.chartKind));
    const QCommandLineOption paperOption(
        QStringLiteral("paper"),
        QCoreApplication::translate("wattmark-cli",
                                    "The paper: a4 or letter (default: the paper chosen in the program setup)."),
        QStringLiteral("paper"));
    const QCommandLineOption languageOption(
        QStringLiteral("language"), QCoreApplication::translate("wattmark-cli", "Language: de (default) or en."),
        QStringLiteral("language"));
    parser.addOption(outputOption);
    parser.addOption(kindOption);
    parser.addOption(paperOption);
    parser.addOption(languageOption);
    const SystemCurveOptions systemCurveOptions(parser);
    const EnergyValueOptions energyValueOptions;
    energyValueOptions.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("wattmark-cli", "The project file (.QVX)."),
                                 QStringLiteral("FILE.QVX"));
    QStringList withCommand = arguments;
    withCommand.prepend(QStringLiteral("wattmark-cli report"));
    const bool parsed = parser.parse(withCommand);
    if (parsed && parser.isSet(help)) {
        streams.out << parser.helpText();
        return ExitOk;
    }

    ReportRequest request;
    QString problem;
    bool kindOk = false;
    if (parsed) {
        request.chartKind = parser.value(kindOption).toInt(&kindOk);
        const std::optional<ReportFormat> format = reportFormatOfSuffix(parser.value(outputOption));
        if (parser.positionalArguments().isEmpty())
            problem = QCoreApplication::translate("wattmark-cli", "no project file given.");
        else if (parser.positionalArguments().size() > 1)
            problem = QCoreApplication::translate("wattmark-cli", "more than one project file given.");
        else if (!parser.isSet(outputOption))
            problem = QCoreApplication::translate("wattmark-cli", "no report file given (-o FILE).");
        else if (!format)
            problem = QCoreApplication::translate(
                "wattmark-cli", "the report file must end in .pdf, .rtf, .html, .gif, .bmp, .jpg or .tif.");
        else if (!kindOk || request.chartKind < 1 || request.chartKind > ChartKindCount)
            problem = numberRangeProblem(QStringLiteral("--kind"), 1, ChartKindCount);
        else if (parser.isSet(paperOption) && !paperSizeFromName(parser.value(paperOption)))
            problem = QCoreApplication::translate("wattmark-cli", "--paper must be a4 or letter, not \"%1\".")
                          .arg(parser.value(paperOption));
        else if (parser.isSet(languageOption))
            languageOfOption(parser.value(languageOption), problem);
        if (format)
            request.format = *format;
        if (problem.isEmpty())
            systemCurveOptions.read(parser, request.systemCurve, problem);
        if (parser.isSet(paperOption))
            request.paper = paperSizeFromName(parser.value(paperOption));
    }
    if (!parsed || !problem.isEmpty()) {
        streams.err << "wattmark-cli report: " << (parsed ? problem : parser.errorText()) << "\n\n"
                    << parser.helpText();
        return ExitUsage;
    }
    request.projectFile = parser.positionalArguments().first();
    request.output = parser.value(outputOption);
    // The language comes from the whole command line at start-up; the command's own option too.
    request.language = parseGuiCommandLine(QCoreApplication::arguments().mid(1)).language;
    if (parser.isSet(languageOption))
        request.language = *languageFromName(parser.value(languageOption));

    // The user's report settings, read without writing the store.
    ProgramSetup setup;
    SetupForm form;
    const IniSettingsStore userSettings(settingsFilePath(request.language));
    readReportSettings(userSettings, setup, form);
    // The emission factor and lifetime values of the user's setup, as the window's report has them,
    // unless the command line gives them.
    if (const QString badValue
        = energyValueOptions.readSetupAndApply(parser, userSettings, request.language, setup.energyValue);
        !badValue.isEmpty()) {
        streams.err << "wattmark-cli report: " << badValue << "\n\n" << parser.helpText();
        return ExitUsage;
    }
    if (request.paper)
        setup.paperSize = *request.paper;

    ProjectEstimator estimator(setup);
    if (!estimator.registered())
        return ExitFailure;
    estimator.setSystemCurveOverride(request.systemCurve);
    const std::optional<ProjectEstimate> estimate = estimator.estimate(request.projectFile, streams.err);
    if (!estimate)
        return ExitFailure;

    std::array<QString, CustomerTextCount> customerTexts;
    std::copy_n(estimate->document.texts.begin(), CustomerTextCount, customerTexts.begin());
    const ReportData data = makeReportData(estimate->kind, customerTexts, estimate->inputs,
                                           resultsPageRows(estimate->summary, estimate->setup.currencySymbol),
                                           form.companyInfo, form.preparedBy);
    // The graphs in the chosen kind, with the graphs page's first view.
    ChartView view;
    view.kind = chartKindFromNumber(request.chartKind).value_or(ChartKind::VerticalBars);
    const FilledReport report = buildReport(data, estimate->results, estimate->setup, view);
    if (QString failed; !exportReport(report, request.format, request.output, {}, &failed)) {
        streams.err << "wattmark-cli report: " << failed << '\n';
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace

SubCommand reportCommand()
{
    return {QStringLiteral("report"), reportSummary(), runReport};
}

} // namespace wattmark::cli
