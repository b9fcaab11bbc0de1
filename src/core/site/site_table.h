#pragma once
// The site overview: every project file of a site in one table, each estimated as Open Project
// estimates it, with the drive compared against one method per project, ranked, filtered and
// totalled. Everything here is numbers; the texts come from number_format through site_texts.h.
//
// A file that cannot be read or estimated keeps its row with the reason, so nothing is skipped
// silently; it has no figures and counts in no total.

#include "core/estimation/energy_value.h"
#include "core/pipeline/project_estimate.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wattmark {

// What the drive is compared with in the whole table.
enum class SiteComparison {
    // For each project the mechanical control it would otherwise use: outlet damper or inlet vane
    // for a fan (the costlier of those that can be computed), the throttling valve for a pump.
    Mechanical,
    NoSpeedControl,
};

// The figures of a project against one method; each is none where it cannot be computed.
struct SiteFigures
{
    std::optional<Method> method; // none: no method of the comparison can be computed
    std::optional<double> driveAnnualCost;
    std::optional<double> methodAnnualCost;
    std::optional<double> annualSavings; // unrounded, as the payback takes them
    std::optional<double> energySavingsKwh;
    std::optional<double> co2AvoidedKg;
    std::optional<double> paybackYears; // none: "Never" (or n/a when savings is none)
    std::optional<double> npv;
    std::optional<ReturnRate> irr;
};

struct SiteRow
{
    QString file; // the path as given
    bool estimated {false};
    QString error; // why there are no figures (a file that is not estimated)
    QStringList notes; // what the reader said of a file it read all the same

    QString project;
    QString customer;
    ApplicationKind kind {ApplicationKind::None};
    double motorPower {0};
    bool powerInKw {true};
    QString currency;
    double driveCost {0}; // the investment
    double incentive {0}; // motor power x incentive rate, a year

    SiteFigures mechanical;
    SiteFigures noSpeedControl;

    const SiteFigures &figures(SiteComparison comparison) const
    {
        return comparison == SiteComparison::Mechanical ? mechanical : noSpeedControl;
    }
};

// The row of one file from what the estimator made of it. `notes` are the reader's messages.
SiteRow siteRow(const QString &file, const ProjectOutcome &outcome, const QStringList &notes = {});

// The row of one file: estimated with every question of the reader answered OK, its messages kept
// as the row's notes (a file the reader refuses has them as its reason, in one line), at most
// LineMessagesShown of them about single lines. An incomplete file is not estimated.
SiteRow estimateSiteRow(ProjectEstimator &estimator, const QString &file);

// The project files (*.QVX, any case) of `folder`, and of its subfolders when `recursive`,
// sorted by path; a path given as a file is taken as it is.
QStringList siteProjectFiles(const QStringList &foldersOrFiles, bool recursive);

// Every file estimated, the rows in the order of `files`; a larger site on several threads, each
// with an estimator of its own (every file starts from the estimator's starting table, so files
// do not leak into each other). `setup` is the program setup the files' own values go into
// (energy values among others).
std::vector<SiteRow> estimateSite(const QStringList &files, const ProgramSetup &setup);

// The columns of the table, in their order on screen and in the exports.
enum class SiteColumn {
    File,
    Project,
    Customer,
    Application,
    MotorPower,
    DriveAnnualCost,
    MethodAnnualCost,
    AnnualSavings,
    EnergySavings,
    Co2Avoided,
    DriveCost,
    Payback,
    Npv,
    Irr,
    Share,
    RunningShare,
};
inline constexpr int SiteColumnCount = int(SiteColumn::RunningShare) + 1;

// How the table is ordered and which rows it shows.
struct SiteView
{
    SiteComparison comparison {SiteComparison::Mechanical};
    SiteColumn sortColumn {SiteColumn::AnnualSavings};
    bool descending {true};
    std::optional<double> maxPaybackYears; // only rows whose payback is at most this
};

// The totals of the rows shown whose savings against the comparison can be computed (a row
// showing "n/a" adds neither its drive's cost nor anything else), of one currency: amounts of
// different currencies are never added.
struct SiteTotals
{
    int projects {0}; // the rows the totals count
    double driveCost {0};
    double annualSavings {0};
    double energySavingsKwh {0};
    double co2AvoidedKg {0};
    double npv {0};
    double incentive {0};
    std::optional<double> paybackYears; // total drive cost / (total savings + total incentive)
    QString currency; // the rows' currency; empty when no row is counted
};

// One line of the table as shown: the row, and its share of the savings of its currency's projects
// with the running total in the order shown (percent). The shares are of what the projects that
// save add up to: a row that loses money has none, so the running total ends at 100 % and never
// passes it. None too where the row has no savings to share.
struct SiteLine
{
    int row {0}; // index into the rows
    std::optional<double> sharePercent;
    std::optional<double> runningSharePercent;
};

struct SiteTable
{
    std::vector<SiteLine> lines; // in the sort order; rows without figures last, in file order
    // One per currency, in the order the currencies first appear in the lines; one with no
    // projects when nothing is counted, so there is always a totals row to show.
    std::vector<SiteTotals> totals;

    bool mixedCurrencies() const { return totals.size() > 1; }
    // The totals of `currency`'s projects; none when no row of it is counted.
    const SiteTotals *totalsOf(const QString &currency) const;
};

// The rows that pass the filter, sorted, with their shares, and the totals of what is shown.
// Numbers sort as numbers (motor powers in kW, whatever unit each project has); a figure that is
// missing (n/a) sorts after every number either way, and a payback of "Never" sorts as longer than
// any number of years. Rows that were not estimated are always shown
// and always last: the filter hides figures, never files.
SiteTable arrangeSite(const std::vector<SiteRow> &rows, const SiteView &view);

// The number of a row in `column`, as the exports write it (the motor power in the project's own
// unit); none where it has none.
std::optional<double> siteNumber(const SiteRow &row, const SiteLine &line, SiteColumn column,
                                 SiteComparison comparison);

} // namespace wattmark
