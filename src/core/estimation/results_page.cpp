/*
 * Turns an estimate summary into the results page's texts. Each cost, savings and payback row gets
 * its money or payback text, or the not-computable text. Savings rows also get the energy and CO2
 * figures looked up by method, and the lifetime block is filled from no speed control's energy
 * value. methodEnergyTexts is the shared formatter for one method's energy and lifetime figures.
 */
#include "core/estimation/results_page.h"

namespace wattmark {

namespace {

QString optionalText(const std::optional<double> &value, QString (*format)(double))
{
    // An absent value shows as the not-computable text.
    return value ? format(*value) : notComputableText();
}

LifetimeTexts lifetimeTexts(const EnergyValueSummary &energy, const QString &currencySymbol)
{
    LifetimeTexts texts;
    const EnergyValueSettings &settings = energy.settings;
    texts.terms = lifetimeTermsText(settings);
    texts.emissionFactor = emissionFactorText(settings.emissionFactor);
    texts.emissionSource = settings.emissionSource;
    const MethodEnergyValue *main = energy.find(Method::NoSpeedControl);
    // Without an entry for no speed control, a default value, not computable with every figure
    // absent, makes each text "n/a" and sets the warning.
    const MethodEnergyTexts value = methodEnergyTexts(main ? *main : MethodEnergyValue {}, currencySymbol);
    texts.energySaved = value.energySaved;
    texts.co2Avoided = value.co2Avoided;
    texts.npv = value.npv;
    texts.irr = value.irr;
    texts.lifetimeSavings = value.lifetimeSavings;
    texts.npvWarning = value.npvWarning;
    return texts;
}

} // namespace

MethodEnergyTexts methodEnergyTexts(const MethodEnergyValue &value, const QString &currencySymbol)
{
    MethodEnergyTexts texts;
    texts.annualEnergy = optionalText(value.annualEnergyKwh, energyText);
    texts.energySaved = optionalText(value.energySavingsKwh, energyText);
    texts.co2Avoided = optionalText(value.co2AvoidedKg, co2TonnesText);
    const LifetimeValue &lifetime = value.lifetime;
    texts.npv = lifetime.computable && lifetime.npv ? moneyText(currencySymbol, *lifetime.npv) : notComputableText();
    // A computable lifetime with no rate still goes to returnRateText, which gives "n/a".
    texts.irr = lifetime.computable ? returnRateText(lifetime.irr) : notComputableText();
    texts.lifetimeSavings = lifetime.computable && lifetime.lifetimeSavings
        ? moneyText(currencySymbol, *lifetime.lifetimeSavings)
        : notComputableText();
    // The warning is set for a negative, absent or not computable net present value; exactly 0
    // sets none.
    texts.npvWarning = !lifetime.computable || !lifetime.npv || *lifetime.npv < 0;
    return texts;
}

ResultsPageRows resultsPageRows(const EstimateSummary &summary, const QString &currencySymbol)
{
    ResultsPageRows rows;
    // Bounded by both sizes: surplus summary rows are dropped and surplus page rows keep their
    // defaults.
    for (size_t row = 0; row < rows.costs.size() && row < summary.costs.size(); ++row) {
        const CostRow &cost = summary.costs[row];
        rows.costs[row] = {
            cost.method, cost.name, cost.computable ? moneyText(currencySymbol, cost.annualCost) : notComputableText(),
            true,        false,     {},
            {}};
    }
    for (size_t row = 0; row < rows.savings.size() && row < summary.savings.size(); ++row) {
        const SavingsRow &saving = summary.savings[row];
        // Null when the energy summary did not compare the method, which makes both energy texts
        // "n/a".
        const MethodEnergyValue *energy = summary.energy.find(saving.method);
        rows.savings[row] = {saving.method,
                             saving.name,
                             saving.computable ? moneyText(currencySymbol, saving.savings) : notComputableText(),
                             true,
                             false,
                             optionalText(energy ? energy->energySavingsKwh : std::nullopt, energyText),
                             optionalText(energy ? energy->co2AvoidedKg : std::nullopt, co2TonnesText)};
    }
    for (size_t row = 0; row < rows.paybacks.size() && row < summary.paybacks.size(); ++row) {
        const PaybackRow &payback = summary.paybacks[row];
        // The fifth field is true when there is no payback year count to show, including a
        // computable payback without years.
        const bool exists = payback.computable && payback.years.has_value();
        rows.paybacks[row] = {payback.method,
                              payback.name,
                              payback.computable ? paybackText(payback.years) : notComputableText(),
                              true,
                              !exists,
                              {},
                              {}};
    }
    rows.lifetime = lifetimeTexts(summary.energy, currencySymbol);
    return rows;
}

} // namespace wattmark
