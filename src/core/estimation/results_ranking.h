#pragma once
// What the results page, the calculation overview, the charts, the report and the command-line
// tool show of an estimate: the methods compared for the application type and the custom
// selections, their annual costs ranked cheapest first, the drive's savings ranked largest first,
// and the drive's payback time against each method.

#include "core/estimation/energy_value.h"
#include "core/estimation/estimate.h"

#include <QString>

#include <optional>
#include <vector>

namespace wattmark {

// The name a method is shown under: the translated method name, or the custom control title.
QString methodName(Method method, const ProgramSetup &setup);

struct RankedValue
{
    Method method;
    double value;
};
// The selection sort of the rankings: for each position the first entry with the smallest
// (ascending) or largest (descending) value among the rest is exchanged into it. The order of
// equal values is exactly what these exchanges leave.
void selectionSort(std::vector<RankedValue> &entries, bool ascending);

// The methods in the order they enter each list: no speed control, the drive (cost ranking only),
// the methods of the application type, then the selected custom curves (custom 2 alone takes the
// first custom place).
std::vector<Method> costRankingMethods(ApplicationKind kind, const std::array<bool, 2> &customSelected);
std::vector<Method> comparedMethods(ApplicationKind kind, const std::array<bool, 2> &customSelected);

struct CostRow
{
    Method method;
    QString name;
    double annualCost {0};
    bool computable {true};
};

struct SavingsRow
{
    Method method;
    QString name;
    double savings {0}; // annual cost of the method less the drive's, unrounded
    double rankedSavings {0}; // rounded to a whole currency unit, an exact half to even
    bool computable {true};
};

struct PaybackRow
{
    Method method;
    QString name;
    std::optional<double> years; // none: "Never"
    bool computable {true};
};

struct EstimateSummary
{
    ApplicationKind kind {ApplicationKind::Fan};
    std::vector<CostRow> costs; // ascending; methods that are not computable last, in list order
    std::vector<SavingsRow> savings; // descending by the rounded savings; not computable last
    std::vector<PaybackRow> paybacks; // fixed order
    EnergyValueSummary energy; // energy, CO2 and lifetime value of the cost ranking's methods
};

// The payback of the drive against a method with `savings` a year: the drive cost over the
// savings plus the incentive amount (motor power x incentive rate), when that divisor is positive.
std::optional<double> paybackYears(double driveCost, long double savings, double motorPower, double incentiveRate);

EstimateSummary summarizeEstimate(const EstimateResults &results, const EstimateInputs &inputs, ApplicationKind kind,
                                  const ProgramSetup &setup);

// "€ 30,483": the currency symbol, one blank, the amount with no decimals.
QString moneyText(const QString &currencySymbol, double amount);
// "0.111 Years", or "Never".
QString paybackText(const std::optional<double> &years);
// "n/a": what is shown for a figure that cannot be computed.
QString notComputableText();

} // namespace wattmark
