#pragma once
// What the savings' tornado shows: one bar per uncertain input, from the annual savings with the
// input at its low value to the savings with it at its high value, around the base savings, the
// widest bar on top. Each end carries the input's value that gives it. The painter is the drawing
// layer's (render/charts/tornado_painter.h).

#include "core/sensitivity/sensitivity.h"
#include "core/setup/program_setup.h"

#include <QString>

#include <optional>
#include <vector>

namespace wattmark {

struct TornadoBar
{
    SensitivityInput input {SensitivityInput::EnergyPrice};
    QString name;
    QString lowValueText; // the input's low value, at the end of `savingsAtLow`
    QString highValueText;
    std::optional<double> savingsAtLow; // none where the savings of that run cannot be computed
    std::optional<double> savingsAtHigh;
};

struct TornadoModel
{
    QString title; // "Savings Sensitivity"
    QString subtitle; // the comparison: "Annual savings against Outlet Damper"
    QString valueCaption; // "Annual savings €"
    QString lowLegend; // the colour of the runs at the inputs' low values
    QString highLegend;
    QString currencySymbol;
    std::optional<double> base; // the project's own savings; none when they cannot be computed
    std::vector<TornadoBar> bars; // the widest first

    // The smallest and the largest value the chart must show: the base and every end of a bar.
    // Nothing when there is no base.
    std::optional<std::pair<double, double>> valueSpan() const;
};

TornadoModel buildTornadoModel(const SensitivityResult &result, const ProgramSetup &setup);

} // namespace wattmark
