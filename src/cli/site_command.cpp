/*
 * runSite checks the options, reads the user's setup without writing it, checks that every given
 * path exists and collects the project files. It then estimates them, arranges the rows by the
 * chosen comparison, sort and payback limit, and reports each failed file on stderr. Finally it
 * writes one output: JSON or CSV on stdout, an xlsx, csv or pdf file, or a text table. The exit
 * code is ExitOk only when every file was estimated and the output was written.
 */
#include "cli/site_command.h"

#include "cli/command_options.h"
#include "cli/energy_value_options.h"
#include "cli/estimate_json.h"
#include "cli/json_writer.h"
#include "cli/ordered_output.h"

#include "core/numbers/number_format.h"
#include "core/platform/user_settings_store.h"
#include "core/setup/setup_persistence.h"
#include "core/site/site_csv.h"
#include "core/site/site_texts.h"
#include "core/site/site_xlsx.h"
#include "core/state/language.h"
#include "core/storage/file_write.h"
#include "core/storage/settings_store.h"
#include "render/site/site_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace wattmark::cli {

namespace {

const char *applicationId(ApplicationKind kind)
{
    // Every kind other than Pump is written as "fan".
    return kind == ApplicationKind::Pump ? "pump" : "fan";
}

// Writes one table line as a JSON object. A row that was not estimated gets only "file" and
// "error"; the other figures come from the comparison chosen for the view.
void writeRow(JsonWriter &json, const SiteRow &row, const SiteLine &line, SiteComparison comparison)
{
    json.beginObject();
    json.key("file");
    json.value(row.file);
    if (!row.estimated) {
        json.key("error");
        json.value(row.error);
        json.endObject();
        return;
    }
    const SiteFigures &figures = row.figures(comparison);
    json.key("project");
    json.value(row.project);
    json.key("customer");
    json.value(row.customer);
    json.key("application");
    json.value(applicationId(row.kind));
    json.key("motor_power");
    json.value(row.motorPower);
    json.key("power_unit");
    json.value(row.powerInKw ? "kW" : "HP");
    json.key("currency");
    json.value(row.currency);
    json.key("comparison");
    // A null comparison means the figures carry no method.
    if (figures.method)
        json.value(methodId(*figures.method));
    else
        json.null();
    json.key("drive_annual_cost");
    json.value(figures.driveAnnualCost);
    json.key("comparison_annual_cost");
    json.value(figures.methodAnnualCost);
    json.key("annual_savings");
    json.value(figures.annualSavings);
    json.key("energy_savings_kwh");
    json.value(figures.energySavingsKwh);
    json.key("co2_avoided_kg");
    json.value(figures.co2AvoidedKg);
    json.key("drive_cost");
    json.value(row.driveCost);
    json.key("incentive");
    json.value(row.incentive);
    json.key("payback_years"); // null: "Never" or not computable
    json.value(figures.annualSavings ? figures.paybackYears : std::nullopt);
    json.key("npv");
    json.value(figures.npv);
    json.key("irr_percent");
    // IRR comes through siteNumber, the same way as the table's IRR column.
    json.value(siteNumber(row, line, SiteColumn::Irr, comparison));
    json.key("share_percent");
    json.value(line.sharePercent);
    json.key("running_share_percent");
    json.value(line.runningSharePercent);
    // The "notes" key is left out entirely when there are none.
    if (!row.notes.isEmpty()) {
        json.key("notes");
        json.beginArray();
        for (const QString &note : row.notes)
            json.value(note);
        json.endArray();
    }
    json.endObject();
}

// `withAmounts` false: the amounts are null (totals across currencies have none).
void writeTotals(JsonWriter &json, const SiteTotals &totals, bool withAmounts = true)
{
    // Amounts become null when withAmounts is false, while counts, kWh and CO2 are always written.
    const auto amount = [&](double value) {
        if (withAmounts)
            json.value(value);
        else
            json.null();
    };
    json.beginObject();
    json.key("projects");
    json.value(totals.projects);
    json.key("currency"); // null: the projects have different currencies
    // Currency is null in two cases: when amounts are suppressed, and when the totals carry no
    // single currency.
    if (!withAmounts || totals.currency.isEmpty())
        json.null();
    else
        json.value(totals.currency);
    json.key("drive_cost");
    amount(totals.driveCost);
    json.key("annual_savings");
    amount(totals.annualSavings);
    json.key("energy_savings_kwh");
    json.value(totals.energySavingsKwh);
    json.key("co2_avoided_kg");
    json.value(totals.co2AvoidedKg);
    json.key("npv");
    amount(totals.npv);
    json.key("incentive");
    amount(totals.incentive);
    json.key("payback_years");
    if (withAmounts)
        json.value(totals.paybackYears);
    else
        json.null();
    json.endObject();
}

// Rows hold every file; table.lines gives the sorted and filtered order and points back into rows
// by index.
QByteArray siteJson(const std::vector<SiteRow> &rows, const SiteTable &table, SiteComparison comparison)
{
    JsonWriter json;
    json.beginObject();
    json.key("comparison");
    json.value(comparison == SiteComparison::Mechanical ? "mechanical" : "no_speed_control");
    json.key("rows");
    json.beginArray();
    // Only the rows in table.lines are written, so rows filtered out by the view do not appear.
    for (const SiteLine &line : table.lines)
        writeRow(json, rows[std::size_t(line.row)], line, comparison);
    json.endArray();
    // One currency: its totals, as ever. Several: "totals" keeps what adds up across them (the
    // projects, kWh and CO2) with null amounts, and "totals_by_currency" has each currency's.
    if (!table.mixedCurrencies()) {
        json.key("totals");
        writeTotals(json, table.totals.front());
    } else {
        // Only the currency-free sums are added up; the amounts stay at their defaults and are
        // written as null. For example, totals of 3 and 2 projects give "projects": 5.
        SiteTotals site;
        for (const SiteTotals &totals : table.totals) {
            site.projects += totals.projects;
            site.energySavingsKwh += totals.energySavingsKwh;
            site.co2AvoidedKg += totals.co2AvoidedKg;
        }
        json.key("totals");
        writeTotals(json, site, false);
        json.key("totals_by_currency");
        json.beginArray();
        for (const SiteTotals &totals : table.totals)
            writeTotals(json, totals);
        json.endArray();
    }
    json.endObject();
    // A line end after the object, so the JSON output ends with a newline.
    return json.bytes() + '\n';
}

// The table as lines of text: rank, file, project, savings, payback, share and running total.
void printSite(QTextStream &out, const std::vector<SiteRow> &rows, const SiteTable &table, SiteComparison comparison)
{
    // Seven columns. The first two are text and are cut to fit; the rest are figures and are
    // right-aligned.
    const std::array columns {SiteColumn::File,        SiteColumn::Project, SiteColumn::AnnualSavings,
                              SiteColumn::DriveCost,   SiteColumn::Payback, SiteColumn::Share,
                              SiteColumn::RunningShare};
    std::vector<QStringList> cells;
    QStringList header;
    for (SiteColumn column : columns)
        header << siteColumnTitle(column);
    cells.push_back(header);
    for (const SiteLine &line : table.lines) {
        QStringList row;
        for (SiteColumn column : columns)
            row << siteCellText(rows[std::size_t(line.row)], line, column, comparison).replace(u'\n', u' ');
        cells.push_back(row);
    }
    // One totals row for each currency in the table.
    for (const SiteTotals &siteTotals : table.totals) {
        QStringList totals;
        for (SiteColumn column : columns)
            totals << siteTotalText(siteTotals, column);
        cells.push_back(totals);
    }

    // Text to the left, figures to the right; a text longer than its column is cut, so that every
    // figure stays in its column. A file that was not estimated has its reason in full.
    constexpr qsizetype Widest = 40;
    // cells holds the header at index 0, table lines from index 1 on, and totals rows from this
    // index to the end.
    const std::size_t firstTotals = cells.size() - table.totals.size();
    // index - 1 maps a cell row back to its table line. Header and totals rows are never reasons.
    const auto isReason = [&](std::size_t index) {
        return index > 0 && index < firstTotals && !rows[std::size_t(table.lines[index - 1].row)].estimated;
    };
    // Each width is the longest cell in that column, capped at Widest. The reason cells are left
    // out so that a long reason does not widen the column for the other rows.
    std::array<qsizetype, columns.size()> widths {};
    for (std::size_t index = 0; index < cells.size(); ++index)
        for (std::size_t column = 0; column < columns.size(); ++column)
            if (!(isReason(index) && column == 1))
                widths[column]
                    = std::max(widths[column], std::min<qsizetype>(cells[index][qsizetype(column)].size(), Widest));
    const auto fitted = [](const QString &text, qsizetype width) {
        // With a width of 40, a 50-character text becomes its first 37 characters plus "...",
        // which is exactly 40.
        return text.size() <= width ? text : text.left(width - 3) + QStringLiteral("...");
    };
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const QStringList &row = cells[index];
        const bool reason = isReason(index);
        QString line;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const QString &text = row[qsizetype(column)];
            // Figures are right-aligned to the column width followed by two blanks; the text
            // columns are left-aligned to the width plus two.
            if (column >= 2)
                line += text.rightJustified(widths[column]) + "  ";
            else if (reason && column == 1)
                line += text;
            else
                line += fitted(text, widths[column]).leftJustified(widths[column] + 2);
        }
        // The blanks at the end only: a totals row has no file, and its figures keep their columns.
        while (line.endsWith(u' '))
            line.chop(1);
        // A reason row prints its reason in full, so only that row's later figures move right.
        out << line << '\n';
    }
    // After the table come the comparison in words and, when there are several currencies, a note
    // about them.
    out << siteComparisonChoiceText(comparison) << '\n';
    if (const QString note = siteMixedCurrencyNote(table); !note.isEmpty())
        out << note << '\n';
}

// Accepts a comma or a point as the decimal mark, read in the C locale; for example, " 2,5 " gives
// 2.5. Negative, infinite and unreadable values give none.
std::optional<double> yearsOf(const QString &text)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const double years = QLocale::c().toDouble(plain, &ok);
    return ok && years >= 0 && std::isfinite(years) ? std::optional<double>(years) : std::nullopt;
}

int runSite(const QStringList &arguments, Streams &streams)
{
    CommandOptions options(QStringLiteral("wattmark-cli site"), siteSummary());
    options.addHelpOption();
    const QCommandLineOption recursiveOption(
        QStringLiteral("recursive"), QCoreApplication::translate("wattmark-cli", "Take the subfolders' projects too."));
    const QCommandLineOption compareOption(
        QStringLiteral("compare"),
        QCoreApplication::translate("wattmark-cli",
                                    "What the drive is compared with: mechanical (damper or inlet vane for a fan, "
                                    "the valve for a pump; the default) or no-speed-control."),
        QStringLiteral("method"), QStringLiteral("mechanical"));
    const QCommandLineOption sortOption(
        QStringLiteral("sort"),
        QCoreApplication::translate("wattmark-cli",
                                    "The order: savings (the default), npv or kwh, largest first, or payback, "
                                    "shortest first."),
        QStringLiteral("order"), QStringLiteral("savings"));
    const QCommandLineOption maxPaybackOption(
        QStringLiteral("max-payback"),
        QCoreApplication::translate("wattmark-cli", "Only the projects that pay back within this many years."),
        QStringLiteral("years"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QCoreApplication::translate("wattmark-cli", "Print the table as JSON."));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"),
        QCoreApplication::translate("wattmark-cli", "Print the table as CSV in the locale's number format."));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("wattmark-cli",
                                    "Write the table to a file; its extension chooses the format: xlsx, pdf or csv."),
        QStringLiteral("file"));
    for (const QCommandLineOption *option :
         {&recursiveOption, &compareOption, &sortOption, &maxPaybackOption, &jsonOption, &csvOption, &outputOption})
        options.addOption(*option);
    options.addLanguageOption();
    const EnergyValueOptions energyValueOptions(options);
    options.addPositionalArgument(
        QStringLiteral("folder"),
        QCoreApplication::translate("wattmark-cli", "A folder of project files, or project files (.QVX)."),
        QStringLiteral("DIR|FILES..."));
    if (const std::optional<int> done = options.parse(arguments, streams))
        return *done;

    // Each positional argument is either a folder or a project file; siteProjectFiles tells them
    // apart.
    const QStringList paths = options.positionalArguments();
    if (paths.isEmpty())
        return options.usageError(streams, QCoreApplication::translate("wattmark-cli", "no folder or file given."));
    SiteView view;
    const QString compare = options.value(compareOption);
    // Only these two values are accepted. "mechanical" keeps the view's default comparison.
    if (compare == u"no-speed-control")
        view.comparison = SiteComparison::NoSpeedControl;
    else if (compare != u"mechanical")
        return options.usageError(
            streams,
            QCoreApplication::translate("wattmark-cli", "--compare must be mechanical or no-speed-control, not \"%1\".")
                .arg(compare));
    const QString sort = options.value(sortOption);
    // Payback sorts shortest first; npv and kwh change only the column and keep the view's
    // direction; "savings" keeps the view's defaults.
    if (sort == u"payback") {
        view.sortColumn = SiteColumn::Payback;
        view.descending = false;
    } else if (sort == u"npv") {
        view.sortColumn = SiteColumn::Npv;
    } else if (sort == u"kwh") {
        view.sortColumn = SiteColumn::EnergySavings;
    } else if (sort != u"savings") {
        return options.usageError(
            streams,
            QCoreApplication::translate("wattmark-cli", "--sort must be savings, payback, npv or kwh, not \"%1\".")
                .arg(sort));
    }
    if (options.isSet(maxPaybackOption)) {
        // An unreadable or negative value gives none, and that is a usage error.
        view.maxPaybackYears = yearsOf(options.value(maxPaybackOption));
        if (!view.maxPaybackYears)
            return options.usageError(
                streams,
                QCoreApplication::translate("wattmark-cli", "--max-payback must be a number of years of 0 or more."));
    }
    const QString output = options.value(outputOption);
    const QString suffix = QFileInfo(output).suffix().toLower();
    // The set flags are counted, so any two of the three together are refused.
    if (int(options.isSet(jsonOption)) + int(options.isSet(csvOption)) + int(options.isSet(outputOption)) > 1)
        return options.usageError(
            streams, QCoreApplication::translate("wattmark-cli", "--json, --csv and -o exclude each other."));
    // The suffix is lowercased above, so OUT.XLSX is accepted too.
    if (options.isSet(outputOption) && suffix != u"xlsx" && suffix != u"pdf" && suffix != u"csv")
        return options.usageError(
            streams, QCoreApplication::translate("wattmark-cli", "the output file must end in .xlsx, .pdf or .csv."));

    const Language language = options.language();
    ProgramSetup setup;
    SetupForm form;
    // The user's setup as the window has it (read only): the company texts and logo of the report,
    // the energy values, then the options.
    const std::unique_ptr<SettingsStore> userSettings = userSettingsStore(language);
    readReportSettings(*userSettings, setup, form);
    // Energy values given on the command line override the ones from the user's setup.
    if (const Done<QString> read
        = energyValueOptions.readOverSetup(options, *userSettings, language, setup.energyValue);
        !read)
        return options.usageError(streams, read.error());

    // Every path is checked before any estimating; the first missing one stops the command.
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path)) {
            streams.err << "wattmark-cli site: " << QDir::toNativeSeparators(path) << ": "
                        << QCoreApplication::translate("wattmark-cli", "no such file or folder.") << '\n';
            return ExitFailure;
        }
    }
    // With --recursive, project files in subfolders are collected as well.
    const QStringList files = siteProjectFiles(paths, options.isSet(recursiveOption));
    if (files.isEmpty()) {
        streams.err << "wattmark-cli site: " << QCoreApplication::translate("wattmark-cli", "no project files found.")
                    << '\n';
        return ExitFailure;
    }
    // Every file is estimated with the same setup, which includes the energy values from the
    // command line.
    const std::vector<SiteRow> rows = estimateSite(files, setup);
    const SiteTable table = arrangeSite(rows, view);
    bool allEstimated = true;
    // Failures are listed in the order of rows, not of the sorted table. Each line of an error is
    // prefixed with its file. Any failure makes the exit code ExitFailure, even though the table
    // is still written.
    for (const SiteRow &row : rows) {
        if (row.estimated)
            continue;
        allEstimated = false;
        for (const QString &line : row.error.split(u'\n'))
            streams.err << QDir::toNativeSeparators(row.file) << ": " << line << '\n';
    }

    // Only the file branches assign this; the stdout branches leave it as constructed.
    Done<FileFailure> written;
    if (options.isSet(jsonOption)) {
        writeUtf8(streams.out, siteJson(rows, table, view.comparison));
    } else if (options.isSet(csvOption)) {
        writeUtf8(streams.out, siteCsv(rows, table, view.comparison, numberSeparators()));
    } else if (suffix == u"xlsx") {
        written = writeSiteXlsx(output, rows, table, view.comparison);
    } else if (suffix == u"csv") {
        written = writeFile(output, siteCsv(rows, table, view.comparison, numberSeparators()));
    } else if (suffix == u"pdf") {
        SiteReportSetup report;
        report.paper = setup.paperSize;
        report.companyInfo = form.companyInfo;
        report.preparedBy = form.preparedBy;
        // The logo file is used only when the setup's custom-logo option is on.
        report.logoFile = setup.option(UseCustomLogo) ? setup.logoFileName : QString();
        // The report gets a title only for a single given path, namely its absolute path.
        report.title = paths.size() == 1 ? QFileInfo(paths.first()).absoluteFilePath() : QString();
        written = writeSiteReportPdf(output, rows, table, view.comparison, report);
    } else {
        printSite(streams.out, rows, table, view.comparison);
    }
    if (!written) {
        streams.err << "wattmark-cli site: " << written.error().text() << '\n';
        return ExitFailure;
    }
    // Even when the output was written in full, one file that could not be estimated makes the
    // exit code ExitFailure.
    return allEstimated ? ExitOk : ExitFailure;
}

} // namespace

SubCommand siteCommand()
{
    // The same name and summary the usage lists, with runSite as the handler.
    return {QStringLiteral("site"), siteSummary(), runSite};
}

} // namespace wattmark::cli
