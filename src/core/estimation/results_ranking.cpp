/*
 * Builds the ranked summary of an estimate. summarizeEstimate takes each method's annual cost and
 * computability from EstimateResults, then derives the drive's savings and payback against each
 * compared method, and the energy summary. The method lists come from costRankingMethods, so every
 * list shares one entry order. The ranked lists use selectionSort on computable rows and put the
 * rest after them. The text helpers at the end turn these figures into the strings the pages show.
 */
#include "core/estimation/results_ranking.h"

#include "core/numbers/number_format.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace wattmark {

namespace {

// Custom1 is always appended before Custom2, so when only the second custom curve is selected it
// takes the first custom place.
void appendSelectedCustom(std::vector<Method> &methods, const std::array<bool, 2> &customSelected)
{
    if (customSelected[0])
        methods.push_back(Method::Custom1);
    if (customSelected[1])
        methods.push_back(Method::Custom2);
}

// The list sorted with the selection sort, then the methods that cannot be computed in list order.
template<typename Row> std::vector<Row> ranked(std::vector<Row> rows, bool ascending, double Row::*key)
{
    // Only computable rows are ranked; the others keep their list order and follow the ranked
    // ones.
    std::vector<RankedValue> values;
    std::vector<Row> notComputable;
    for (const Row &row : rows) {
        if (row.computable)
            values.push_back({row.method, row.*key});
        else
            notComputable.push_back(row);
    }
    // The key is read through the member pointer, so one template ranks costs by annualCost and
    // savings by rankedSavings.
    selectionSort(values, ascending);
    std::vector<Row> sorted;
    // Each sorted value is matched back to its full row by method. Because each method occurs once
    // in the lists built here, every computable row is copied exactly once.
    for (const RankedValue &value : values)
        for (const Row &row : rows)
            if (row.method == value.method)
                sorted.push_back(row);
    sorted.insert(sorted.end(), notComputable.begin(), notComputable.end());
    return sorted;
}

} // namespace

// Built-in methods get translated names; the custom ones use the titles held in the program setup.
QString methodName(Method method, const ProgramSetup &setup)
{
    switch (method) {
    case Method::NoSpeedControl:
        return QCoreApplication::translate("TFANFORM", "No Speed Control", "IDS_125");
    case Method::Drive:
        return QCoreApplication::translate("TFANFORM", "Variable Speed Drive", "IDS_126");
    case Method::Damper:
        return QCoreApplication::translate("TFANFORM", "Outlet Damper Control", "IDS_127");
    case Method::InletVane:
        return QCoreApplication::translate("TFANFORM", "Inlet Vane Control", "IDS_128");
    case Method::Valve:
        return QCoreApplication::translate("TFANFORM", "Throttling Valve Control", "IDS_188");
    case Method::Custom1:
        return setup.customTitles[0];
    case Method::Custom2:
        return setup.customTitles[1];
    }
    // Reached only for a value outside the enumerators, giving an empty name.
    return {};
}

// Exchanging instead of shifting is not stable: ascending [5a, 5b, 3] swaps 3 into the first place
// and gives [3, 5b, 5a], so equal values can end up reversed.
void selectionSort(std::vector<RankedValue> &entries, bool ascending)
{
    for (size_t position = 0; position < entries.size(); ++position) {
        size_t found = position;
        for (size_t candidate = position + 1; candidate < entries.size(); ++candidate) {
            // A strict comparison keeps the earliest of equal best values as the one exchanged.
            const bool better = ascending ? entries[candidate].value < entries[found].value
                                          : entries[candidate].value > entries[found].value;
            if (better)
                found = candidate;
        }
        std::swap(entries[position], entries[found]);
    }
}

std::vector<Method> costRankingMethods(ApplicationKind kind, const std::array<bool, 2> &customSelected)
{
    std::vector<Method> methods {Method::NoSpeedControl, Method::Drive};
    // Pumps are compared against a throttling valve, fans against an outlet damper and inlet
    // vanes.
    if (kind == ApplicationKind::Pump) {
        methods.push_back(Method::Valve);
    } else {
        methods.push_back(Method::Damper);
        methods.push_back(Method::InletVane);
    }
    appendSelectedCustom(methods, customSelected);
    return methods;
}

std::vector<Method> comparedMethods(ApplicationKind kind, const std::array<bool, 2> &customSelected)
{
    std::vector<Method> methods = costRankingMethods(kind, customSelected);
    // Erasing index 1 relies on costRankingMethods always placing the drive second.
    methods.erase(methods.begin() + 1); // the drive is not compared with itself
    return methods;
}

std::optional<double> paybackYears(double driveCost, long double savings, double motorPower, double incentiveRate)
{
    // Example: drive cost 5,000, savings 40,000, 100 motor power at an incentive rate of 50 give a
    // divisor of 45,000, so the payback is 0.111 years.
    const long double divisor = savings + static_cast<long double>(motorPower) * incentiveRate;
    // A zero, negative or NaN divisor means the drive never pays back, so no value is returned.
    if (!(divisor > 0))
        return std::nullopt;
    const long double years = driveCost / divisor;
    if (!std::isfinite(years))
        return std::nullopt;
    return static_cast<double>(years);
}

EstimateSummary summarizeEstimate(const EstimateResults &results, const EstimateInputs &inputs, ApplicationKind kind,
                                  const ProgramSetup &setup)
{
    EstimateSummary summary;
    // Any kind other than Pump is treated as a fan.
    summary.kind = kind == ApplicationKind::Pump ? ApplicationKind::Pump : ApplicationKind::Fan;

    std::vector<CostRow> costs;
    for (Method method : costRankingMethods(summary.kind, setup.customSelected))
        costs.push_back({method, methodName(method, setup), results.annualCost(method, summary.kind),
                         results.isComputable(method, summary.kind)});
    summary.costs = ranked(std::move(costs), true, &CostRow::annualCost);

    const double driveCost = results.annualCost(Method::Drive, summary.kind);
    const bool driveComputable = results.isComputable(Method::Drive, summary.kind);
    std::vector<SavingsRow> savings;
    for (Method method : comparedMethods(summary.kind, setup.customSelected)) {
        // Savings are computable only when both the drive and the method are; otherwise both
        // savings fields stay 0.
        SavingsRow row {method, methodName(method, setup), 0, 0,
                        driveComputable && results.isComputable(method, summary.kind)};
        // The difference is kept in long double and also drives the payback, so the payback uses
        // the unrounded savings.
        const long double difference = static_cast<long double>(results.annualCost(method, summary.kind)) - driveCost;
        if (row.computable) {
            row.savings = static_cast<double>(difference);
            row.rankedSavings = static_cast<double>(std::rint(difference));
        }
        savings.push_back(row);

        // Paybacks keep the compared order and are not ranked; a non-computable method has no
        // years.
        PaybackRow payback {method, methodName(method, setup), std::nullopt, row.computable};
        if (row.computable)
            payback.years = paybackYears(inputs.driveCost, difference, inputs.motorPower, inputs.incentiveRate);
        summary.paybacks.push_back(payback);
    }
    summary.savings = ranked(std::move(savings), false, &SavingsRow::rankedSavings);
    // The energy summary covers the same methods as the cost ranking, the drive included.
    summary.energy = summarizeEnergyValue(results, summary.kind, costRankingMethods(summary.kind, setup.customSelected),
                                          setup.energyValue);
    return summary;
}

QString moneyText(const QString &currencySymbol, double amount)
{
    return currencySymbol + u' ' + FormatNumber(0, amount);
}

QString paybackText(const std::optional<double> &years)
{
    if (!years)
        return QCoreApplication::translate("TFANFORM", "Never", "IDS_172");
    // Payback years are shown with three decimals.
    return FormatNumber(3, *years) + QCoreApplication::translate("TFANFORM", " Years", "IDS_173");
}

QString notComputableText()
{
    return QCoreApplication::translate("TFANFORM", "n/a", "figure that cannot be computed");
}

} // namespace wattmark
