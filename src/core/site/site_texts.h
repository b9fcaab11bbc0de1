#pragma once
// What the site overview shows of its table, in the window, the report and the exports alike: the
// column titles and the text of every cell and total, all numbers through number_format.

#include "core/site/site_table.h"

#include <QString>

namespace wattmark {

QString siteColumnTitle(SiteColumn column);
// "Fan", "Pump".
QString siteApplicationText(ApplicationKind kind);
// "Outlet Damper" ...: the method the drive is compared with in a row; empty when there is none.
QString siteComparisonText(const SiteRow &row, SiteComparison comparison);
// "No Speed Control", "Mechanical control" for the choice of the whole table.
QString siteComparisonChoiceText(SiteComparison comparison);

// The text of a cell; a row that was not estimated shows its reason (siteReasonLine) in the
// project column and nothing else.
QString siteCellText(const SiteRow &row, const SiteLine &line, SiteColumn column, SiteComparison comparison);
// Why a row was not estimated, on one line: its messages one after the other, each a sentence
// that ends with a full stop.
QString siteReasonLine(const SiteRow &row);
// "30.0 kW", "40.0 HP": the motor power in the project's own unit.
QString siteMotorPowerText(const SiteRow &row);
// "kW" or "HP".
QString sitePowerUnitText(const SiteRow &row);
// The text of a totals row in `column`; empty where the column has no total.
QString siteTotalText(const SiteTotals &totals, SiteColumn column);
// "Total (12 projects)".
QString siteTotalsTitle(const SiteTotals &totals);
// What is said under the totals when the rows have different currencies; empty otherwise.
QString siteMixedCurrencyNote(const SiteTable &table);

} // namespace wattmark
