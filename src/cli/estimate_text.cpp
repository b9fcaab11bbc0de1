/*
 * Prints one estimate as indented text in the results page's order: heading, a note on operating
 * hours, the annual cost, savings and payback rows, the system curve and its warnings, then
 * energy, lifetime and sensitivity figures. printEstimate builds a row lambda that pads each name
 * to 34 columns and passes it to printLifetime and printSensitivity, so every table shares one
 * layout. Labels go through QCoreApplication::translate; some use the TFANFORM context, and the
 * rest use the wattmark-cli context.
 */
#include "cli/estimate_text.h"

#include "cli/estimate_figures.h"

#include "core/estimation/results_page.h"
#include "core/estimation/results_ranking.h"
#include "core/numbers/number_format.h"
#include "core/sensitivity/project_sensitivity.h"

#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

// The texts of `method`'s figures, as the results page shows them; "n/a" for a method the estimate
// did not compare.
MethodEnergyTexts energyTextsOf(const ProjectEstimate &estimate, Method method)
{
    // Only the lookup and the fallback to a default MethodEnergyValue happen here; all formatting
    // is left to methodEnergyTexts.
    const MethodEnergyValue *value = estimate.summary.energy.find(method);
    return methodEnergyTexts(value ? *value : MethodEnergyValue {}, estimate.setup.currencySymbol);
}

// Because row is an auto parameter, this is a function template. It needs a callable that takes a
// name and a value as QStrings.
void printLifetime(QTextStream &out, const ProjectEstimate &estimate, const auto &row)
{
    const EnergyValueSettings &settings = estimate.summary.energy.settings;
    out << "  " << QCoreApplication::translate("wattmark-cli", "Annual energy use:") << '\n';
    // Energy use is listed for every cost row, in cost-ranking order, not only for the methods in
    // the savings rows.
    for (const CostRow &cost : estimate.summary.costs)
        row(cost.name, energyTextsOf(estimate, cost.method).annualEnergy);
    out << "  " << QCoreApplication::translate("wattmark-cli", "Energy and CO2 saved a year using the drive versus:")
        << '\n';
    for (const SavingsRow &saving : estimate.summary.savings) {
        const MethodEnergyTexts texts = energyTextsOf(estimate, saving.method);
        // The " CO2" suffix is added only when a CO2 figure exists. Without one, the CO2 text
        // appears with no unit after it.
        const bool co2 = energyFigure(estimate, saving.method, &MethodEnergyValue::co2AvoidedKg).has_value();
        row(saving.name,
            texts.energySaved.rightJustified(16) + QStringLiteral("   ") + texts.co2Avoided
                + (co2 ? QCoreApplication::translate("wattmark-cli", " CO2") : QString()));
    }
    out << "  " << QCoreApplication::translate("wattmark-cli", "Emission factor:") << ' '
        << emissionFactorText(settings.emissionFactor) << " (" << settings.emissionSource << ")\n";
    out << "  " << QCoreApplication::translate("wattmark-cli", "Lifetime value of the drive versus") << " ("
        << lifetimeTermsText(settings) << "):\n";
    for (const SavingsRow &saving : estimate.summary.savings) {
        const MethodEnergyTexts texts = energyTextsOf(estimate, saving.method);
        // Computability here comes from the lifetime value, not from the savings row, so a method
        // whose savings printed may still show the not-computable text on this line.
        const bool computable = lifetimeAgainst(estimate, saving.method).computable;
        row(saving.name,
            computable ? QCoreApplication::translate("wattmark-cli", "NPV ") + texts.npv
                    + QCoreApplication::translate("wattmark-cli", ", IRR ") + texts.irr
                    + QCoreApplication::translate("wattmark-cli", ", lifetime savings ") + texts.lifetimeSavings
                       : notComputableText());
    }
}

// The savings' ranges against the comparison and what each input moves them to.
void printSensitivity(QTextStream &out, const ProjectEstimate &estimate, const auto &row)
{
    // The result is computed again here, separately from the JSON output's call, using the same
    // four inputs.
    const SensitivityResult result
        = projectSensitivity(estimate.results, estimate.kind, estimate.setup, estimate.document.sensitivity);
    const QString &symbol = estimate.setup.currencySymbol;
    out << "  " << QCoreApplication::translate("wattmark-cli", "Sensitivity of the savings versus") << ' '
        << methodName(result.comparison, estimate.setup) << ":\n";
    row(QCoreApplication::translate("TFANFORM", "Annual savings", "sensitivity figure"),
        moneyRangeText(result.annualSavings, symbol));
    // paybackRangeText is also told whether the base run produced annual savings.
    row(QCoreApplication::translate("TFANFORM", "Payback", "sensitivity figure"),
        paybackRangeText(result.paybackYears, result.base.annualSavings.has_value()));
    row(QCoreApplication::translate("TFANFORM", "Net present value", "sensitivity figure"),
        moneyRangeText(result.npv, symbol));
    // Unlike the three range rows above, each input line shows only the annual savings, at its low
    // and at its high value.
    const auto savings = [&symbol](const std::optional<double> &value) {
        return value ? moneyText(symbol, *value) : notComputableText();
    };
    // Inputs print in tornadoOrder of the result, whereas the JSON output keeps result.rows order.
    for (const SensitivityRow &input : tornadoOrder(result))
        row(sensitivityInputName(input.input),
            sensitivityValueText(input.input, input.low, symbol, estimate.setup.currencySubUnit) + QStringLiteral(": ")
                + savings(input.atLow.annualSavings) + QStringLiteral(", ")
                + sensitivityValueText(input.input, input.high, symbol, estimate.setup.currencySubUnit)
                + QStringLiteral(": ") + savings(input.atHigh.annualSavings));
}

} // namespace

void printEstimate(QTextStream &out, const ProjectEstimate &estimate)
{
    // Each row is four spaces, the name padded to 34 characters, a space and the value.
    // leftJustified does not truncate here, so a longer name pushes its value to the right.
    auto row = [&out](const QString &name, const QString &value) {
        out << "    " << name.leftJustified(34) << ' ' << value << '\n';
    };
    out << estimate.file << '\n';
    // The translated headings end in a space, which trimmed() removes before the newline.
    out << "  "
        << (estimate.kind == ApplicationKind::Pump
                ? QCoreApplication::translate("TFANFORM", "Payback Estimation: Pump Application ", "IDS_120")
                : QCoreApplication::translate("TFANFORM", "Payback Estimation: Fan Application ", "IDS_115"))
               .trimmed()
        << '\n';
    // Printed only when the estimate records a choice about the hours. true prints the measured
    // log's hours and false the project's kept hours, both as hours a day times days times weeks,
    // followed by the annual total with no decimals.
    if (estimate.operatingHoursReplaced) {
        const EstimateInputs &inputs = estimate.inputs;
        out << "  "
            << (*estimate.operatingHoursReplaced
                    ? QCoreApplication::translate("wattmark-cli",
                                                  "Operating hours from the measured log: %1 h x %2 days x %3 weeks = "
                                                  "%4 h a year")
                    : QCoreApplication::translate("wattmark-cli",
                                                  "Operating hours of the project (--keep-hours): %1 h x %2 days x %3 "
                                                  "weeks = %4 h a year"))
                   .arg(QString::number(inputs.hoursPerDay), QString::number(inputs.daysPerWeek),
                        QString::number(inputs.weeksPerYear),
                        FormatNumber(0, static_cast<double>(estimate.results.annualHours)))
            << '\n';
    }
    out << "  " << QCoreApplication::translate("wattmark-cli", "Annual energy cost:") << '\n';
    for (const CostRow &cost : estimate.summary.costs)
        row(cost.name, costText(estimate, cost.annualCost, cost.computable));
    out << "  " << QCoreApplication::translate("wattmark-cli", "Annual savings using the drive versus:") << '\n';
    for (const SavingsRow &saving : estimate.summary.savings)
        row(saving.name, costText(estimate, saving.savings, saving.computable));
    out << "  " << QCoreApplication::translate("wattmark-cli", "Payback time of the drive versus (incentive included):")
        << '\n';
    for (const PaybackRow &payback : estimate.summary.paybacks)
        row(payback.name, payback.computable ? paybackText(payback.years) : notComputableText());
    // ---- the drive's system curve, when the project has one, and its warnings.
    const EstimateInputs &inputs = estimate.inputs;
    // The system curve line is skipped when both inputs are zero, but the warnings below print
    // regardless.
    if (inputs.staticHeadPercent != 0 || inputs.minimumSpeedPercent != 0)
        out << "  " << QCoreApplication::translate("wattmark-cli", "System curve of the drive: static head ")
            << FormatNumber(1, inputs.staticHeadPercent)
            << QCoreApplication::translate("wattmark-cli", " %, minimum speed ")
            << FormatNumber(1, inputs.minimumSpeedPercent) << " %\n";
    for (const QString &warning : estimate.systemCurveWarnings)
        out << "  " << QCoreApplication::translate("wattmark-cli", "Warning: ") << warning << '\n';
    // The helpers receive the same row lambda, so their rows line up with the ones above.
    printLifetime(out, estimate, row);
    printSensitivity(out, estimate, row);
}

} // namespace wattmark::cli
