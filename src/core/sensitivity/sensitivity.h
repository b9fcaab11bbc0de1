#pragma once
// How sure the drive's savings are: each uncertain input moved alone to the low and the high end
// of its span (sensitivity_ranges.h), the estimate computed again for each, and the annual
// savings, the payback and the lifetime value against one comparison method taken from every
// run exactly as the results page takes them from the project's own estimate. The deviations of
// the inputs are then combined into one range per figure: the square root of the sum of their
// squares, below and above the base value separately.
//
// Every run is a whole estimate (the hourly costs rounded to the cent included); nothing is
// scaled from the base figures.

#include "core/estimation/estimate.h"
#include "core/sensitivity/sensitivity_ranges.h"
#include "core/setup/energy_value_settings.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace wattmark {

// The methods the drive can be compared with: those the results page compares that can be
// computed, in its order.
std::vector<Method> comparisonChoices(const EstimateResults &results, ApplicationKind kind,
                                      const std::array<bool, 2> &customSelected);
// The method the drive replaces unless the user chooses another: for a fan the costlier of outlet
// damper and inlet vane that can be computed (the damper when both cost the same), for a pump the
// throttling valve; else no speed control.
Method defaultComparison(const EstimateResults &results, ApplicationKind kind);

// The three figures of one estimate against the comparison; none where one cannot be computed
// (and a payback of none when the drive never pays back).
struct SensitivityFigures
{
    std::optional<double> annualSavings;
    std::optional<double> paybackYears;
    std::optional<double> npv;
};

struct SensitivityRow
{
    SensitivityInput input {SensitivityInput::EnergyPrice};
    // The input's low and high value in the unit of its box: the energy price in currency sub-units
    // per kWh, operating hours a year, the duty cycle as its mean flow in percent, the static head
    // and the efficiencies in percent, the drive cost in currency.
    double low {0};
    double high {0};
    SensitivityFigures atLow;
    SensitivityFigures atHigh;
};

// A figure's base value and the ends of its combined range. An end is none when it cannot be
// told: for the payback, a run in which the drive never pays back leaves the upper end open.
struct FigureRange
{
    std::optional<double> low;
    std::optional<double> base;
    std::optional<double> high;
};

struct SensitivityResult
{
    Method comparison {Method::NoSpeedControl};
    SensitivityFigures base;
    std::array<SensitivityRow, SensitivityInputCount> rows; // in input order
    FigureRange annualSavings;
    FigureRange paybackYears;
    FigureRange npv;
};

// The whole analysis of one project. `inputs` are the estimate's own inputs, `curves` the setup's.
SensitivityResult computeSensitivity(const EstimateInputs &inputs, const CurveTable &curves, ApplicationKind kind,
                                     Method comparison, const SensitivityRanges &ranges,
                                     const EnergyValueSettings &energyValue);

// The figures of one estimate against `comparison`, as the results page computes them.
SensitivityFigures sensitivityFigures(const EstimateResults &results, ApplicationKind kind, Method comparison,
                                      const EnergyValueSettings &energyValue);

// The combined range of one figure over the rows' runs. `openAbove`: a run without the figure
// leaves the upper end open (the payback); otherwise such a run is left out.
FigureRange combinedRange(std::optional<double> base,
                          const std::vector<std::pair<std::optional<double>, std::optional<double>>> &runs,
                          bool openAbove);

// The rows ordered for the tornado: the widest swing of the annual savings first; rows of equal
// width keep the input order.
std::vector<SensitivityRow> tornadoOrder(const SensitivityResult &result);

// The mean flow of a duty cycle in percent: the flows weighted by their shares.
double meanFlowPercent(const std::array<int, FlowPointCount> &dutyPercent);
// The duty cycle with every share moved `points` flow points down (negative) or up; a share that
// reaches 10 % or 100 % flow stays there.
std::array<int, FlowPointCount> shiftedDuty(const std::array<int, FlowPointCount> &dutyPercent, int points);

// ---- texts

// "Energy price", "Operating hours", ...
QString sensitivityInputName(SensitivityInput input);
// An input's value as a bar label and in the report's table: "8.00 Cents/kWh", "7,884 h",
// "52.3 % mean flow", "20.0 %", "€ 10,200".
QString sensitivityValueText(SensitivityInput input, double value, const QString &currencySymbol,
                             const QString &currencySubUnit);
// "€ 70,107 (€ 54,900 to € 85,600)"; the base alone when the range cannot be told; "n/a" when
// there is no base.
QString moneyRangeText(const FigureRange &range, const QString &currencySymbol);
// "0.171 Years (0.140 to 0.219 Years)"; an open upper end reads "Never", as does the whole figure
// when the drive never pays back; "n/a" when the savings cannot be computed.
QString paybackRangeText(const FigureRange &range, bool computable);

} // namespace wattmark
