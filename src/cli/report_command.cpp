/*
 * runReport declares the options, checks the command line and stops at the first problem with a
 * usage error. It then reads the user's report settings and applies the command line's energy
 * values and paper over them. Next it estimates the project file, builds the report data and
 * exports the report in the format of the output file's extension. A failed estimate or export
 * ends with ExitFailure.
 */
#include "cli/report_command.h"

#include "cli/command_options.h"
#include "cli/energy_value_options.h"
#include "cli/project_estimate.h"
#include "cli/system_curve_options.h"

#include "core/estimation/chart_model.h"
#include "core/platform/user_settings_store.h"
#include "core/reports/report_fill.h"
#include "core/sensitivity/project_sensitivity.h"
#include "core/setup/setup_persistence.h"
#include "core/state/language.h"
#include "core/storage/settings_store.h"
#include "render/report/report_builder.h"
#include "render/report/report_export.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

// What the command was asked for.
struct ReportRequest
{
    QString projectFile;
    QString output;
    // Only replaced when the output's extension names a known format.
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
    CommandOptions options(QStringLiteral("wattmark-cli report"), reportSummary());
    options.addHelpOption();
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("wattmark-cli",
                                    "The report file; its extension chooses the format: pdf, rtf, html, gif, bmp, jpg, "
                                    "tif. GIF, BMP and JPEG write each further page beside it, with _2, _3 before "
                                    "the extension."),
        QStringLiteral("file"));
    // The help text and the default both come from ReportRequest's default, so they always agree.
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
    options.addOption(outputOption);
    options.addOption(kindOption);
    options.addOption(paperOption);
    options.addLanguageOption();
    const SystemCurveOptions systemCurveOptions(options);
    const EnergyValueOptions energyValueOptions(options);
    options.addPositionalArgument(QStringLiteral("file"),
                                  QCoreApplication::translate("wattmark-cli", "The project file (.QVX)."),
                                  QStringLiteral("FILE.QVX"));
    // A value here means the command is already over, for example after --help or a parse error,
    // and it is the exit code.
    if (const std::optional<int> done = options.parse(arguments, streams))
        return *done;
    const QCommandLineParser &parser = options.parser();

    ReportRequest request;
    QString problem;
    bool kindOk = false;
    // A value that is not a number leaves kindOk false; it is rejected later in the chain.
    request.chartKind = parser.value(kindOption).toInt(&kindOk);
    // With no -o the value is empty and there is no format, but the -o check comes first, so the
    // message names the missing -o.
    const std::optional<ReportFormat> format = reportFormatOfSuffix(parser.value(outputOption));
    // The first problem wins, in this order: file count, -o, extension, kind, paper. For example,
    // "a.qvx -o out.doc --kind 9" reports the extension, not the kind.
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
    if (format)
        request.format = *format;
    // The system curve options are read only when nothing earlier failed, so at most one problem
    // is reported.
    if (problem.isEmpty())
        if (const Done<QString> read = systemCurveOptions.read(options, request.systemCurve); !read)
            problem = read.error();
    // A bad paper name gives none here, but it has already set a problem above.
    if (parser.isSet(paperOption))
        request.paper = paperSizeFromName(parser.value(paperOption));
    if (!problem.isEmpty())
        return options.usageError(streams, problem);
    // An empty problem means exactly one positional argument is present.
    request.projectFile = parser.positionalArguments().first();
    request.output = parser.value(outputOption);
    request.language = options.language();

    // The user's report settings, read without writing the store.
    ProgramSetup setup;
    SetupForm form;
    const std::unique_ptr<SettingsStore> userSettings = userSettingsStore(request.language);
    readReportSettings(*userSettings, setup, form);
    // The emission factor and lifetime values of the user's setup, as the window's report has them,
    // unless the command line gives them.
    if (const Done<QString> read
        = energyValueOptions.readOverSetup(options, *userSettings, request.language, setup.energyValue);
        !read)
        return options.usageError(streams, read.error());
    // A paper given on the command line overrides the user's setting.
    if (request.paper)
        setup.paperSize = *request.paper;
    // The sensitivity page follows the report option, with the spans of the user's setup.
    setup.sensitivityRanges = peekSensitivityRanges(*userSettings);

    ProjectEstimator estimator(setup);
    // The override must be set before estimating, or --static-head and --min-speed would have no
    // effect.
    estimator.setSystemCurveOverride(request.systemCurve);
    const std::optional<ProjectEstimate> estimate = estimateFile(estimator, request.projectFile, streams.err);
    // The reasons are already on stderr from estimateFile.
    if (!estimate)
        return ExitFailure;

    std::array<QString, CustomerTextCount> customerTexts;
    // Takes the first CustomerTextCount texts of the document, so the document must hold at least
    // that many.
    std::copy_n(estimate->document.texts.begin(), CustomerTextCount, customerTexts.begin());
    ReportData data = makeReportData(estimate->kind, customerTexts, estimate->inputs,
                                     resultsPageRows(estimate->summary, estimate->setup.currencySymbol),
                                     form.companyInfo, form.preparedBy);
    data.measuredDutyNote = measuredSourceReportLine(estimate->document.measuredSource);
    // Against the project's default comparison: the command line has no chooser.
    if (estimate->setup.sensitivityReport)
        data.sensitivity
            = projectSensitivity(estimate->results, estimate->kind, estimate->setup, estimate->document.sensitivity);
    // The graphs in the chosen kind, with the graphs page's first view.
    ChartView view;
    // The kind was already checked to be between 1 and ChartKindCount, so the fallback applies
    // only if the number has no mapping.
    view.kind = chartKindFromNumber(request.chartKind).value_or(ChartKind::VerticalBars);
    const FilledReport report = buildReport(data, estimate->results, estimate->setup, view);
    if (const Done<FileFailure> exported = exportReport(report, request.format, request.output); !exported) {
        streams.err << "wattmark-cli report: " << exported.error().text() << '\n';
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace

SubCommand reportCommand()
{
    // The same name and summary the usage lists, with runReport as the handler.
    return {QStringLiteral("report"), reportSummary(), runReport};
}

} // namespace wattmark::cli
