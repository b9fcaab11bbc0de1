#pragma once
// What the results page shows, row by row: the texts of its three panels and which rows are in use.
// The estimation window shows these rows and the energy report copies them, so both always agree.

#include "core/estimation/results_ranking.h"

#include <QString>

#include <array>

namespace wattmark {

// The rows of the results page's panels.
inline constexpr int CostRowCount = 6;
inline constexpr int SavingsRowCount = 5;
inline constexpr int PaybackRowCount = 5;

struct ResultsPageRow
{
    Method method {Method::NoSpeedControl};
    QString name; // the method's name
    QString value; // money text, payback text or "n/a"
    bool visible {false}; // rows the project's methods do not use are hidden and empty
    bool warning {false}; // shown in red: a payback that never comes or cannot be computed
};

struct ResultsPageRows
{
    std::array<ResultsPageRow, CostRowCount> costs; // LINE1/VAL1 ... LINECUSTOM2/VALCUSTOM2
    std::array<ResultsPageRow, SavingsRowCount> savings; // CONTROL1/VALUE1 ... CONTROL5/VALUE5
    std::array<ResultsPageRow, PaybackRowCount> paybacks; // PAYBACK1/PAYBACKVALUE1 ...
};

// The rows of `summary`: annual costs and savings as money texts with `currencySymbol`, paybacks
// as "0.111 Years" or "Never"; a figure that cannot be computed reads "n/a".
ResultsPageRows resultsPageRows(const EstimateSummary &summary, const QString &currencySymbol);

} // namespace wattmark
