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
    // Savings rows: the energy saved a year ("1,078,327 kWh") and the CO2 avoided ("391.4 t"), or
    // "n/a"; empty in unused rows and in the other panels.
    QString energy;
    QString co2;
};

// One method's energy figures and the drive's lifetime value against it, as text: "n/a" where a
// figure cannot be computed. The results page shows them against no speed control, the
// calculation overview against the method it shows.
struct MethodEnergyTexts
{
    QString annualEnergy; // the method's own, a year
    QString energySaved; // by the drive against the method, a year
    QString co2Avoided; // a year
    QString npv; // money text or "n/a"
    QString irr; // "31.1 %", "> 1,000 %" beyond the search range, or "n/a"
    QString lifetimeSavings; // money text or "n/a"
    bool npvWarning {false}; // a value below zero, or one that cannot be computed
};
MethodEnergyTexts methodEnergyTexts(const MethodEnergyValue &value, const QString &currencySymbol);

// The lifetime value of the drive against no speed control, and the energy and CO2 the drive
// saves against it, with the terms they were computed with.
struct LifetimeTexts
{
    QString npv; // money text or "n/a"
    QString irr; // "31.1 %", "> 1,000 %" beyond the search range, or "n/a"
    QString lifetimeSavings; // money text or "n/a"
    QString terms; // "10 years, discount rate 6.0 %, energy price +2.0 %/year"
    QString energySaved; // per year
    QString co2Avoided; // per year
    QString emissionFactor; // "0.363 kg CO2/kWh"
    QString emissionSource;
    bool npvWarning {false}; // a value below zero, or one that cannot be computed
};

struct ResultsPageRows
{
    std::array<ResultsPageRow, CostRowCount> costs; // LINE1/VAL1 ... LINECUSTOM2/VALCUSTOM2
    std::array<ResultsPageRow, SavingsRowCount> savings; // CONTROL1/VALUE1 ... CONTROL5/VALUE5
    std::array<ResultsPageRow, PaybackRowCount> paybacks; // PAYBACK1/PAYBACKVALUE1 ...
    LifetimeTexts lifetime; // against no speed control
};

// The rows of `summary`: annual costs and savings as money texts with `currencySymbol`, paybacks
// as "0.111 Years" or "Never"; a figure that cannot be computed reads "n/a".
ResultsPageRows resultsPageRows(const EstimateSummary &summary, const QString &currencySymbol);

} // namespace wattmark
