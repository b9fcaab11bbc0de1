#include "core/estimation/results_page.h"

namespace wattmark {

ResultsPageRows resultsPageRows(const EstimateSummary &summary, const QString &currencySymbol)
{
    ResultsPageRows rows;
    for (size_t row = 0; row < rows.costs.size() && row < summary.costs.size(); ++row) {
        const CostRow &cost = summary.costs[row];
        rows.costs[row]
            = {cost.method, cost.name,
               cost.computable ? moneyText(currencySymbol, cost.annualCost) : notComputableText(), true, false};
    }
    for (size_t row = 0; row < rows.savings.size() && row < summary.savings.size(); ++row) {
        const SavingsRow &saving = summary.savings[row];
        rows.savings[row]
            = {saving.method, saving.name,
               saving.computable ? moneyText(currencySymbol, saving.savings) : notComputableText(), true, false};
    }
    for (size_t row = 0; row < rows.paybacks.size() && row < summary.paybacks.size(); ++row) {
        const PaybackRow &payback = summary.paybacks[row];
        const bool exists = payback.computable && payback.years.has_value();
        rows.paybacks[row] = {payback.method, payback.name,
                              payback.computable ? paybackText(payback.years) : notComputableText(), true, !exists};
    }
    return rows;
}

} // namespace wattmark
