/*
 * Turns project files into the site overview. It finds the project files, estimates them in
 * parallel, and reduces each outcome to a SiteRow holding figures for two comparisons: the
 * costlier mechanical control and no speed control. arrangeSite then filters by payback, sorts,
 * totals per currency and works out each line's share of the savings, giving a SiteTable whose
 * lines point back into the rows by index. siteNumber is the one place a column's number is taken
 * from a row, and sorting, filtering and the CSV export all use it.
 */
#include "core/site/site_table.h"

#include "core/pipeline/batch_threads.h"
#include "core/project/reader_message_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>

namespace wattmark {

namespace {

constexpr int CustomerTextIndex = 2; // Companyfor
constexpr int PreparedForTextIndex = 0; // PREPFOR
constexpr int ProjectNameTextIndex = 9; // PROJECTNAME

template<typename Row> const Row *rowOf(const std::vector<Row> &rows, Method method)
{
    // Returns the first row for the method, or nullptr when there is none.
    const auto found
        = std::find_if(rows.begin(), rows.end(), [method](const Row &row) { return row.method == method; });
    return found == rows.end() ? nullptr : &*found;
}

// The mechanical control a project would otherwise use: the costlier of the computable ones.
std::optional<Method> mechanicalMethod(const ProjectEstimate &estimate)
{
    // Pumps are compared with the valve only, other kinds with damper and inlet vane. With damper
    // 10000 and inlet vane 12000 a year, the inlet vane is chosen; on a tie the damper stays,
    // because the test is strict.
    const std::vector<Method> candidates = estimate.kind == ApplicationKind::Pump
        ? std::vector<Method> {Method::Valve}
        : std::vector<Method> {Method::Damper, Method::InletVane};
    std::optional<Method> chosen;
    for (Method method : candidates) {
        if (!estimate.results.isComputable(method, estimate.kind))
            continue;
        if (!chosen
            || estimate.results.annualCost(method, estimate.kind) > estimate.results.annualCost(*chosen, estimate.kind))
            chosen = method;
    }
    return chosen;
}

SiteFigures figuresAgainst(const ProjectEstimate &estimate, std::optional<Method> method)
{
    SiteFigures figures;
    const EstimateResults &results = estimate.results;
    // The drive's cost is filled whenever it can be computed, even when there is no method to
    // compare with.
    if (results.isComputable(Method::Drive, estimate.kind))
        figures.driveAnnualCost = results.annualCost(Method::Drive, estimate.kind);
    figures.method = method;
    if (!method)
        return figures;
    if (results.isComputable(*method, estimate.kind))
        figures.methodAnnualCost = results.annualCost(*method, estimate.kind);
    const SavingsRow *savings = rowOf(estimate.summary.savings, *method);
    // Without computable savings, the payback, energy, CO2, NPV and IRR all stay empty.
    if (!savings || !savings->computable)
        return figures;
    figures.annualSavings = savings->savings;
    if (const PaybackRow *payback = rowOf(estimate.summary.paybacks, *method); payback && payback->computable)
        figures.paybackYears = payback->years;
    if (const MethodEnergyValue *value = estimate.summary.energy.find(*method)) {
        figures.energySavingsKwh = value->energySavingsKwh;
        figures.co2AvoidedKg = value->co2AvoidedKg;
        // NPV and IRR need a computable lifetime; energy and CO2 do not.
        if (value->lifetime.computable) {
            figures.npv = value->lifetime.npv;
            figures.irr = value->lifetime.irr;
        }
    }
    return figures;
}

// Messages of several lines or several messages as one line of sentences, as a table cell shows
// them: a line that does not end like a sentence gets a full stop.
QString sentences(const QStringList &messages)
{
    QStringList parts;
    for (const QString &message : messages) {
        for (QString line : message.split(u'\n')) {
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            if (const QChar last = line.back(); last != u'.' && last != u'!' && last != u'?')
                line += u'.';
            parts << line;
        }
    }
    return parts.join(u' ');
}

QString notEstimatedText(const ProjectNotEstimated &why, const QStringList &notes)
{
    switch (why.reason) {
    case ProjectNotEstimated::Reason::NotFanOrPump:
        return QCoreApplication::translate("TSiteOverview", "A cooling tower project cannot be estimated.");
    case ProjectNotEstimated::Reason::Refused:
        // The refusal's own message comes first, then the reader's notes, then a generic sentence.
        if (!why.message.isEmpty())
            return sentences({why.message});
        return notes.isEmpty() ? QCoreApplication::translate("TSiteOverview", "The file was not accepted.")
                               : sentences(notes);
    default:
        return sentences({why.message});
    }
}

// -1, 0 or 1 for two optional numbers: a missing one after every number.
int compareNumbers(const std::optional<double> &a, const std::optional<double> &b, bool descending)
{
    // A missing value goes last in either direction: a missing and b = 5 gives 1, so a goes after
    // b.
    if (!a || !b)
        return a ? -1 : (b ? 1 : 0);
    if (*a == *b)
        return 0;
    // With a = 2 and b = 5, ascending gives -1 and descending gives 1.
    return (*a < *b) != descending ? -1 : 1;
}

QString sortText(const SiteRow &row, SiteColumn column)
{
    switch (column) {
    case SiteColumn::File:
        // Files sort by name alone, without their folder.
        return QFileInfo(row.file).fileName();
    case SiteColumn::Project:
        return row.project;
    case SiteColumn::Customer:
        return row.customer;
    default:
        return QString();
    }
}

double motorPowerKw(const SiteRow &row)
{
    // Converts the row's power to kW with the factor for its unit, so that kW and hp rows compare.
    return row.motorPower * (row.powerInKw ? KwPerKw : KwPerHp);
}

bool isTextColumn(SiteColumn column)
{
    // Application is left out here; arrangeSite sorts it by kind.
    return column == SiteColumn::File || column == SiteColumn::Project || column == SiteColumn::Customer;
}

} // namespace

SiteRow siteRow(const QString &file, const ProjectOutcome &outcome, const QStringList &notes)
{
    SiteRow row;
    row.file = file;
    row.notes = notes;
    // A row that was not estimated keeps only its file, notes and error text; estimated stays
    // false, so siteNumber gives nothing for it.
    if (const auto *why = std::get_if<ProjectNotEstimated>(&outcome)) {
        row.error = notEstimatedText(*why, notes);
        return row;
    }
    const ProjectEstimate &estimate = std::get<ProjectEstimate>(outcome);
    row.estimated = true;
    const auto &texts = estimate.document.texts;
    row.project = texts[ProjectNameTextIndex].trimmed();
    row.customer = texts[CustomerTextIndex].trimmed();
    // Falls back to the prepared-for text when the customer text is empty.
    if (row.customer.isEmpty())
        row.customer = texts[PreparedForTextIndex].trimmed();
    row.kind = estimate.kind;
    row.motorPower = estimate.inputs.motorPower;
    row.powerInKw = estimate.document.powerInKw;
    row.currency = estimate.setup.currencySymbol;
    row.driveCost = estimate.inputs.driveCost;
    // Motor power times rate, in the project's own power unit.
    row.incentive = estimate.inputs.motorPower * estimate.inputs.incentiveRate;
    // Both comparisons are worked out here, so switching the comparison needs no new estimate.
    row.mechanical = figuresAgainst(estimate, mechanicalMethod(estimate));
    row.noSpeedControl = figuresAgainst(estimate, Method::NoSpeedControl);
    return row;
}

SiteRow estimateSiteRow(ProjectEstimator &estimator, const QString &file)
{
    QStringList notes;
    ReaderMessageLog log([&notes](const QString &text) { notes << text; });
    const ProjectOutcome outcome = estimator.estimate(file, [&log](const ReaderMessage &message) {
        log.add(message);
        return true;
    });
    // Called once the estimate has returned and before the notes are used.
    log.finish();
    return siteRow(file, outcome, notes);
}

QStringList siteProjectFiles(const QStringList &foldersOrFiles, bool recursive)
{
    QStringList files;
    for (const QString &path : foldersOrFiles) {
        // Paths that are not folders are included as given, without checking that they exist.
        if (!QFileInfo(path).isDir()) {
            files << path;
            continue;
        }
        QStringList found;
        QDirIterator it(path, {QStringLiteral("*.qvx")}, QDir::Files | QDir::Readable | QDir::Hidden,
                        recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext())
            found << it.next();
        // QDir's name filters ignore case on every system we build for; say so for the others.
        found.sort(Qt::CaseInsensitive);
        files << found;
    }
    return files;
}

std::vector<SiteRow> estimateSite(const QStringList &files, const ProgramSetup &setup)
{
    // Sized in advance so that each index has its own slot and the vector never reallocates while
    // threads write to it.
    std::vector<SiteRow> rows(static_cast<std::size_t>(files.size()));
    std::atomic<qsizetype> next {0};
    // Each run of work builds its own estimator; the atomic counter gives out each index once, so
    // rows keep the files' order whichever thread fills them.
    const auto work = [&] {
        ProjectEstimator estimator(setup);
        for (qsizetype index = next++; index < files.size(); index = next++)
            rows[static_cast<std::size_t>(index)] = estimateSiteRow(estimator, files[index]);
    };
    runOnBatchThreads(files.size(), work);
    return rows;
}

std::optional<double> siteNumber(const SiteRow &row, const SiteLine &line, SiteColumn column, SiteComparison comparison)
{
    // A row that was not estimated has no number in any column.
    if (!row.estimated)
        return std::nullopt;
    const SiteFigures &figures = row.figures(comparison);
    switch (column) {
    case SiteColumn::MotorPower:
        return row.motorPower;
    case SiteColumn::DriveAnnualCost:
        return figures.driveAnnualCost;
    case SiteColumn::MethodAnnualCost:
        return figures.methodAnnualCost;
    case SiteColumn::AnnualSavings:
        return figures.annualSavings;
    case SiteColumn::EnergySavings:
        return figures.energySavingsKwh;
    case SiteColumn::Co2Avoided:
        return figures.co2AvoidedKg;
    case SiteColumn::DriveCost:
        return row.driveCost;
    case SiteColumn::Payback:
        // A payback is shown only where there are savings.
        return figures.annualSavings ? figures.paybackYears : std::nullopt;
    case SiteColumn::Npv:
        return figures.npv;
    case SiteColumn::Irr:
        // The rate is a fraction: 0.125 gives 12.5 percent.
        return figures.irr ? std::optional<double>(figures.irr->rate * 100) : std::nullopt;
    case SiteColumn::Share:
        return line.sharePercent;
    case SiteColumn::RunningShare:
        return line.runningSharePercent;
    default:
        return std::nullopt;
    }
}

const SiteTotals *SiteTable::totalsOf(const QString &currency) const
{
    for (const SiteTotals &group : totals)
        if (group.currency == currency && group.projects > 0)
            return &group;
    return nullptr;
}

SiteTable arrangeSite(const std::vector<SiteRow> &rows, const SiteView &view)
{
    SiteTable table;
    std::vector<SiteLine> withFigures;
    std::vector<SiteLine> without;
    for (int index = 0; index < int(rows.size()); ++index) {
        const SiteRow &row = rows[std::size_t(index)];
        if (!row.estimated) {
            // Rows that were not estimated are never filtered out and are placed after all sorted
            // lines.
            without.push_back({index, {}, {}});
            continue;
        }
        if (view.maxPaybackYears) {
            // With a limit set, a row with no payback, including one that never pays back, is left
            // out.
            const std::optional<double> payback = siteNumber(row, {}, SiteColumn::Payback, view.comparison);
            if (!payback || *payback > *view.maxPaybackYears)
                continue;
        }
        withFigures.push_back({index, {}, {}});
    }

    // The shares follow the savings, so they sort as the savings do.
    const SiteColumn column = view.sortColumn == SiteColumn::Share || view.sortColumn == SiteColumn::RunningShare
        ? SiteColumn::AnnualSavings
        : view.sortColumn;
    // A stable sort keeps the files' order for equal keys.
    std::stable_sort(withFigures.begin(), withFigures.end(), [&](const SiteLine &a, const SiteLine &b) {
        const SiteRow &rowA = rows[std::size_t(a.row)];
        const SiteRow &rowB = rows[std::size_t(b.row)];
        // Application sorts by the numeric order of the kinds.
        if (isTextColumn(column) || column == SiteColumn::Application) {
            const int order = column == SiteColumn::Application
                ? int(rowA.kind) - int(rowB.kind)
                : QString::compare(sortText(rowA, column), sortText(rowB, column), Qt::CaseInsensitive);
            return view.descending ? order > 0 : order < 0;
        }
        std::optional<double> numberA = siteNumber(rowA, a, column, view.comparison);
        std::optional<double> numberB = siteNumber(rowB, b, column, view.comparison);
        // Motor powers in kW, whatever unit each project has.
        if (column == SiteColumn::MotorPower) {
            numberA = motorPowerKw(rowA);
            numberB = motorPowerKw(rowB);
        }
        // "Never" is longer than any number of years.
        if (column == SiteColumn::Payback) {
            // Only rows with savings count as never paying back; a row without savings stays
            // missing and sorts last.
            if (!numberA && rowA.figures(view.comparison).annualSavings)
                numberA = std::numeric_limits<double>::infinity();
            if (!numberB && rowB.figures(view.comparison).annualSavings)
                numberB = std::numeric_limits<double>::infinity();
        }
        return compareNumbers(numberA, numberB, view.descending) < 0;
    });

    // The totals of each currency; a row whose savings cannot be computed would add its drive's
    // cost and nothing against it.
    std::vector<SiteTotals> &groups = table.totals;
    const auto groupOf = [&groups](const QString &currency) -> SiteTotals & {
        for (SiteTotals &totals : groups)
            if (totals.currency == currency)
                return totals;
        // A new group is made for each currency, in the order the sorted lines first meet it.
        groups.push_back(SiteTotals {});
        groups.back().currency = currency;
        return groups.back();
    };
    for (const SiteLine &line : withFigures) {
        const SiteRow &row = rows[std::size_t(line.row)];
        const SiteFigures &figures = row.figures(view.comparison);
        if (!figures.annualSavings)
            continue;
        SiteTotals &totals = groupOf(row.currency);
        ++totals.projects;
        totals.driveCost += row.driveCost;
        totals.incentive += row.incentive;
        totals.annualSavings += *figures.annualSavings;
        totals.energySavingsKwh += figures.energySavingsKwh.value_or(0);
        totals.co2AvoidedKg += figures.co2AvoidedKg.value_or(0);
        totals.npv += figures.npv.value_or(0);
    }
    if (groups.empty())
        groups.push_back(SiteTotals {});
    for (SiteTotals &totals : groups)
        if (totals.projects > 0)
            totals.paybackYears = paybackYears(totals.driveCost, totals.annualSavings, 1.0, totals.incentive);

    // The shares of what the saving projects of each currency add up to.
    std::map<QString, double> saved;
    for (const SiteLine &line : withFigures) {
        const SiteRow &row = rows[std::size_t(line.row)];
        const std::optional<double> savings = row.figures(view.comparison).annualSavings;
        // Only positive savings make up the base, so a row that loses money does not shrink the
        // other rows' shares.
        if (savings && *savings > 0)
            saved[row.currency] += *savings;
    }
    std::map<QString, double> running;
    for (SiteLine &line : withFigures) {
        const SiteRow &row = rows[std::size_t(line.row)];
        const std::optional<double> savings = row.figures(view.comparison).annualSavings;
        const double base = saved[row.currency];
        // !(base > 0) also rejects a NaN base; rows with negative savings get no share.
        if (!savings || *savings < 0 || !(base > 0))
            continue;
        line.sharePercent = *savings / base * 100;
        // The running share adds up in sorted order within each currency: savings of 600, 300 and
        // 100 give shares of 60, 30 and 10, and running shares of 60, 90 and 100.
        line.runningSharePercent = running[row.currency] += *line.sharePercent;
    }

    table.lines = std::move(withFigures);
    // Rows that were not estimated follow every line with figures.
    table.lines.insert(table.lines.end(), without.begin(), without.end());
    return table;
}

} // namespace wattmark
