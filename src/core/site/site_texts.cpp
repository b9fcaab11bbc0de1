/*
 * Turns the site table's rows, lines and totals into the strings shown in the window, the report
 * and the exports, under the "TSiteOverview" translation context. Each cell is chosen by column: a
 * missing figure becomes the not-computable text through the small helpers at the top, and money
 * goes through moneyText in the row's own currency. A row that was not estimated shows only its
 * file name and its reason line. Totals rows use the same formats on the SiteTotals of one
 * currency.
 */
#include "core/site/site_texts.h"

#include "core/estimation/power_unit.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace wattmark {

namespace {

QString moneyCell(const QString &currency, const std::optional<double> &amount)
{
    // A figure that is none shows the not-computable text ("n/a"), never an empty cell.
    return amount ? moneyText(currency, *amount) : notComputableText();
}

QString numberCell(int decimals, const std::optional<double> &value)
{
    return value ? FormatNumber(decimals, *value) : notComputableText();
}

QString percentCell(const std::optional<double> &percent)
{
    // Unlike the other cells, a share that is none is left empty, since a row that loses money has
    // no share; otherwise one decimal and " %", e.g. 12.34 becomes "12.3 %".
    return percent ? FormatNumber(1, *percent) + QStringLiteral(" %") : QString();
}

// A total in its rows' currency.
QString totalMoney(const SiteTotals &totals, double amount)
{
    return moneyText(totals.currency, amount);
}

} // namespace

QString siteColumnTitle(SiteColumn column)
{
    // Every SiteColumn has a case, so the empty return after the switch is reached only for a
    // value outside the enum.
    switch (column) {
    case SiteColumn::File:
        return QCoreApplication::translate("TSiteOverview", "File");
    case SiteColumn::Project:
        return QCoreApplication::translate("TSiteOverview", "Project");
    case SiteColumn::Customer:
        return QCoreApplication::translate("TSiteOverview", "Customer");
    case SiteColumn::Application:
        return QCoreApplication::translate("TSiteOverview", "Application");
    case SiteColumn::MotorPower:
        return QCoreApplication::translate("TSiteOverview", "Motor power");
    case SiteColumn::DriveAnnualCost:
        return QCoreApplication::translate("TSiteOverview", "Annual cost with drive");
    case SiteColumn::MethodAnnualCost:
        return QCoreApplication::translate("TSiteOverview", "Annual cost compared");
    case SiteColumn::AnnualSavings:
        return QCoreApplication::translate("TSiteOverview", "Annual savings");
    case SiteColumn::EnergySavings:
        return QCoreApplication::translate("TSiteOverview", "kWh saved a year");
    case SiteColumn::Co2Avoided:
        return QCoreApplication::translate("TSiteOverview", "CO2 avoided (t/year)");
    case SiteColumn::DriveCost:
        return QCoreApplication::translate("TSiteOverview", "Drive cost");
    case SiteColumn::Payback:
        return QCoreApplication::translate("TSiteOverview", "Payback (years)");
    case SiteColumn::Npv:
        return QCoreApplication::translate("TSiteOverview", "NPV");
    case SiteColumn::Irr:
        return QCoreApplication::translate("TSiteOverview", "IRR");
    case SiteColumn::Share:
        return QCoreApplication::translate("TSiteOverview", "Share of savings");
    case SiteColumn::RunningShare:
        return QCoreApplication::translate("TSiteOverview", "Running total");
    }
    return {};
}

QString siteApplicationText(ApplicationKind kind)
{
    switch (kind) {
    case ApplicationKind::Fan:
        return QCoreApplication::translate("TSiteOverview", "Fan");
    case ApplicationKind::Pump:
        return QCoreApplication::translate("TSiteOverview", "Pump");
    // ApplicationKind::None, and any kind without a case, shows nothing.
    default:
        return {};
    }
}

QString siteComparisonText(const SiteRow &row, SiteComparison comparison)
{
    const std::optional<Method> method = row.figures(comparison).method;
    // The name is taken against a default-constructed ProgramSetup, not the program's current one.
    return method ? methodName(*method, ProgramSetup()) : QString();
}

QString siteComparisonChoiceText(SiteComparison comparison)
{
    // Mechanical is no single method (damper, inlet vane or valve per project), so it gets a text
    // of its own.
    return comparison == SiteComparison::NoSpeedControl
        ? methodName(Method::NoSpeedControl, ProgramSetup())
        : QCoreApplication::translate("TSiteOverview", "Mechanical control (damper, inlet vane or valve)");
}

QString siteCellText(const SiteRow &row, const SiteLine &line, SiteColumn column, SiteComparison comparison)
{
    // The file column is filled for every row, estimated or not, with the file name alone, its
    // folders dropped.
    if (column == SiteColumn::File)
        return QFileInfo(row.file).fileName();
    if (!row.estimated)
        return column == SiteColumn::Project ? siteReasonLine(row) : QString();
    const SiteFigures &figures = row.figures(comparison);
    switch (column) {
    case SiteColumn::Project:
        return row.project;
    case SiteColumn::Customer:
        return row.customer;
    case SiteColumn::Application:
        return siteApplicationText(row.kind);
    case SiteColumn::MotorPower:
        return siteMotorPowerText(row);
    case SiteColumn::DriveAnnualCost:
        return moneyCell(row.currency, figures.driveAnnualCost);
    case SiteColumn::MethodAnnualCost:
        return moneyCell(row.currency, figures.methodAnnualCost);
    case SiteColumn::AnnualSavings:
        return moneyCell(row.currency, figures.annualSavings);
    case SiteColumn::EnergySavings:
        return numberCell(0, figures.energySavingsKwh);
    case SiteColumn::Co2Avoided:
        // The CO2 figure is kept in kg and shown in tonnes with one decimal: 2540 kg shows "2.5".
        return numberCell(1, figures.co2AvoidedKg ? std::optional<double>(*figures.co2AvoidedKg / 1000) : std::nullopt);
    case SiteColumn::DriveCost:
        // The drive cost is no optional figure, so it shows for every estimated row, even one
        // whose savings are n/a.
        return moneyText(row.currency, row.driveCost);
    case SiteColumn::Payback:
        // n/a only when the savings cannot be computed; with savings but no payback years it shows
        // "Never" through paybackText.
        if (!figures.annualSavings)
            return notComputableText();
        return figures.paybackYears ? FormatNumber(2, *figures.paybackYears) : paybackText(std::nullopt);
    case SiteColumn::Npv:
        return moneyCell(row.currency, figures.npv);
    case SiteColumn::Irr:
        // The same rule as the payback: n/a only without savings, otherwise returnRateText decides
        // what a missing IRR shows.
        return figures.annualSavings ? returnRateText(figures.irr) : notComputableText();
    case SiteColumn::Share:
        return percentCell(line.sharePercent);
    case SiteColumn::RunningShare:
        return percentCell(line.runningSharePercent);
    default:
        return {};
    }
}

QString siteReasonLine(const SiteRow &row)
{
    QStringList sentences;
    // Splits on line breaks, trims each line, drops blank ones and ends each with a full stop
    // unless it already ends in . ! ? or :, so "File not found\nCheck the path:" becomes "File not
    // found. Check the path:"; an empty error gives an empty text.
    for (const QString &line : row.error.split(u'\n')) {
        QString sentence = line.trimmed();
        if (sentence.isEmpty())
            continue;
        // back() is only reached on a non-empty line, the blank ones having been skipped.
        if (!QStringLiteral(".!?:").contains(sentence.back()))
            sentence += u'.';
        sentences << sentence;
    }
    return sentences.join(u' ');
}

QString siteMotorPowerText(const SiteRow &row)
{
    return motorPowerText(row.motorPower, row.powerInKw);
}

QString sitePowerUnitText(const SiteRow &row)
{
    return powerUnitText(row.powerInKw);
}

QString siteTotalText(const SiteTotals &totals, SiteColumn column)
{
    switch (column) {
    case SiteColumn::Project:
        return siteTotalsTitle(totals);
    case SiteColumn::MotorPower:
        // Rows can be in kW or HP (powerInKw per row), and the totals row shows no motor power.
        return {};
    case SiteColumn::AnnualSavings:
        return totalMoney(totals, totals.annualSavings);
    case SiteColumn::EnergySavings:
        return FormatNumber(0, totals.energySavingsKwh);
    case SiteColumn::Co2Avoided:
        // The total is kept in kg and shown in tonnes, as in the rows.
        return FormatNumber(1, totals.co2AvoidedKg / 1000);
    case SiteColumn::DriveCost:
        return totalMoney(totals, totals.driveCost);
    case SiteColumn::Payback:
        // The placeholder totals row that counts no project shows no payback rather than "Never".
        if (totals.projects == 0)
            return {};
        return totals.paybackYears ? FormatNumber(2, *totals.paybackYears) : paybackText(std::nullopt);
    case SiteColumn::Npv:
        return totalMoney(totals, totals.npv);
    default:
        return {};
    }
}

QString siteTotalsTitle(const SiteTotals &totals)
{
    // Exactly one project takes the singular; zero and every other count take "Total (%1
    // projects)".
    if (totals.projects == 1)
        return QCoreApplication::translate("TSiteOverview", "Total (1 project)");
    return QCoreApplication::translate("TSiteOverview", "Total (%1 projects)").arg(totals.projects);
}

QString siteMixedCurrencyNote(const SiteTable &table)
{
    // Only when there is more than one totals row, that is, more than one currency.
    return table.mixedCurrencies()
        ? QCoreApplication::translate("TSiteOverview",
                                      "The projects use different currencies: each currency has a totals row of its "
                                      "own, and the shares are of the savings in the project's currency.")
        : QString();
}

} // namespace wattmark
