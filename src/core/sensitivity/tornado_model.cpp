/*
 * Builds the data for the savings tornado chart from a sensitivity result and the program setup.
 * buildTornadoModel fills the translated captions and then adds one bar per row, in the order
 * tornadoOrder returns them; each bar keeps the two input values as text and the savings of both
 * runs. valueSpan then reads the finished model to find the range the axis must cover.
 */
#include "core/sensitivity/tornado_model.h"

#include "core/estimation/results_ranking.h"

#include <QCoreApplication>

#include <algorithm>

namespace wattmark {

std::optional<std::pair<double, double>> TornadoModel::valueSpan() const
{
    // Without a base savings figure there is no span, even if some bar ends have values.
    if (!base)
        return std::nullopt;
    // Starting from the base keeps it inside the span. For example, base 1000 with bars (800,
    // 1300) and (950, none) gives {800, 1300}.
    double lowest = *base;
    double highest = *base;
    for (const TornadoBar &bar : bars) {
        // A bar end without a value widens nothing; it is skipped.
        for (const std::optional<double> &end : {bar.savingsAtLow, bar.savingsAtHigh}) {
            if (!end)
                continue;
            lowest = std::min(lowest, *end);
            highest = std::max(highest, *end);
        }
    }
    return std::pair {lowest, highest};
}

TornadoModel buildTornadoModel(const SensitivityResult &result, const ProgramSetup &setup)
{
    TornadoModel model;
    model.title = QCoreApplication::translate("TFANFORM", "Savings Sensitivity");
    model.subtitle = QCoreApplication::translate("TFANFORM", "Annual savings against %1")
                         .arg(methodName(result.comparison, setup));
    model.valueCaption = QCoreApplication::translate("TFANFORM", "Annual savings %1").arg(setup.currencySymbol);
    model.lowLegend = QCoreApplication::translate("TFANFORM", "Input at its low value");
    model.highLegend = QCoreApplication::translate("TFANFORM", "Input at its high value");
    model.currencySymbol = setup.currencySymbol;
    // Copied as an optional, so a base that cannot be computed leaves valueSpan empty.
    model.base = result.base.annualSavings;
    // Both value texts are formatted with the setup's currency symbol and sub-unit, so money
    // inputs read in the user's currency.
    for (const SensitivityRow &row : tornadoOrder(result)) {
        model.bars.push_back({row.input, sensitivityInputName(row.input),
                              sensitivityValueText(row.input, row.low, setup.currencySymbol, setup.currencySubUnit),
                              sensitivityValueText(row.input, row.high, setup.currencySymbol, setup.currencySubUnit),
                              row.atLow.annualSavings, row.atHigh.annualSavings});
    }
    return model;
}

} // namespace wattmark
