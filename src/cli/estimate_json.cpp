/*
 * Builds one JSON object per estimated file by walking the estimate in a fixed order: file and
 * units, duty cycle, every ranked method with its per-point figures, the cost, savings and payback
 * rows, the system curve, a lifetime block and a sensitivity block. Every writer appends to the
 * one shared JsonWriter, so each beginObject/beginArray must be closed by its matching end call
 * and each key must be followed by exactly one value. Figures that cannot be computed are written
 * as null through std::optional rather than left out, so a row has the same keys whether or not it
 * is computable.
 */
#include "cli/estimate_json.h"

#include "cli/estimate_figures.h"

#include "core/estimation/results_ranking.h"
#include "core/sensitivity/project_sensitivity.h"

namespace wattmark::cli {

// These ids do not depend on the setup's custom curve names, so they stay the same when methodName
// changes. The return after the switch is reached only for a value none of the cases list.
const char *methodId(Method method)
{
    switch (method) {
    case Method::NoSpeedControl:
        return "no_speed_control";
    case Method::Drive:
        return "variable_speed_drive";
    case Method::Damper:
        return "outlet_damper";
    case Method::InletVane:
        return "inlet_vane";
    case Method::Valve:
        return "throttling_valve";
    case Method::Custom1:
        return "custom_curve_1";
    case Method::Custom2:
        return "custom_curve_2";
    }
    return "";
}

namespace {

// Turns an amount into null when it is not computable, so an uncomputed cost or saving never shows
// up as a number in the output.
std::optional<double> figure(double value, bool computable)
{
    return computable ? std::optional<double>(value) : std::nullopt;
}

// Writes a named array with FlowPointCount numbers in flow-point order. Any non-finite entry comes
// out as null through JsonWriter::value(double).
void writeNumbers(JsonWriter &json, const char *name, const std::array<double, FlowPointCount> &values)
{
    json.key(name);
    json.beginArray();
    for (double value : values)
        json.value(value);
    json.endArray();
}

// One ranking or payback row: its method, name, figure and the text the results page shows.
void writeRowFields(JsonWriter &json, Method method, const QString &name, const char *figureName,
                    std::optional<double> value, const QString &text)
{
    // Writes fields only, without braces, so a caller can add more keys to the same object, as the
    // savings ranking does with its energy and CO2 fields.
    json.key("id");
    json.value(methodId(method));
    json.key("name");
    json.value(name);
    json.key(figureName);
    json.value(value);
    json.key("text");
    json.value(text);
}

void writeRow(JsonWriter &json, Method method, const QString &name, const char *figureName, std::optional<double> value,
              const QString &text)
{
    // Wraps the fields in an object of their own, for rows that need nothing more.
    json.beginObject();
    writeRowFields(json, method, name, figureName, value, text);
    json.endObject();
}

// The drive's system curve: its two inputs and its warnings, on every file's object.
void writeSystemCurve(JsonWriter &json, double staticHeadPercent, double minimumSpeedPercent,
                      const QStringList &warnings)
{
    // Fields only, no braces: they land in the caller's open object. writeNotEstimated passes an
    // empty list, which gives an empty warnings array.
    json.key("static_head_percent");
    json.value(staticHeadPercent);
    json.key("min_speed_percent");
    json.value(minimumSpeedPercent);
    json.key("warnings");
    json.beginArray();
    for (const QString &warning : warnings)
        json.value(warning);
    json.endArray();
}

// Energy, CO2 and the drive's lifetime value against each method.
void writeLifetime(JsonWriter &json, const ProjectEstimate &estimate)
{
    // The emission factor and lifetime settings come from the energy summary. The per-method
    // values are listed after them.
    const EnergyValueSummary &energy = estimate.summary.energy;
    json.key("emission_factor_kg_per_kwh");
    json.value(energy.settings.emissionFactor);
    json.key("emission_factor_source");
    json.value(energy.settings.emissionSource);
    json.key("lifetime");
    json.beginObject();
    json.key("years");
    json.value(energy.settings.years);
    json.key("discount_rate_percent");
    json.value(energy.settings.discountPercent);
    json.key("escalation_percent");
    json.value(energy.settings.escalationPercent);
    json.key("methods");
    json.beginArray();
    // Follows the savings ranking, so methods appear in the same order as in savings_ranking. A
    // method with no energy entry gets a default LifetimeValue from lifetimeAgainst.
    for (const SavingsRow &row : estimate.summary.savings) {
        const LifetimeValue lifetime = lifetimeAgainst(estimate, row.method);
        json.beginObject();
        json.key("id");
        json.value(methodId(row.method));
        json.key("npv");
        // npv, irr and lifetime_savings are all null unless the lifetime value is computable, even
        // if a figure is stored.
        json.value(lifetime.computable ? lifetime.npv : std::nullopt);
        // A rate beyond the search range is given as the bound it lies beyond, with a flag.
        const std::optional<ReturnRate> irr = lifetime.computable ? lifetime.irr : std::nullopt;
        json.key("irr_percent");
        // The rate is stored as a fraction and written as a percent: 0.125 becomes 12.5.
        json.value(irr ? std::optional<double>(irr->rate * 100) : std::nullopt);
        json.key("irr_above_range");
        // Both flags are false when there is no rate at all, so a false flag does not mean a rate
        // exists; irr_percent being null tells that.
        json.value(irr && irr->place == ReturnRate::Place::AboveRange);
        json.key("irr_below_range");
        json.value(irr && irr->place == ReturnRate::Place::BelowRange);
        json.key("lifetime_savings");
        json.value(lifetime.computable ? lifetime.lifetimeSavings : std::nullopt);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// A two-element array, at low then at high; either element may be null.
void writePair(JsonWriter &json, const char *name, std::optional<double> atLow, std::optional<double> atHigh)
{
    json.key(name);
    json.beginArray();
    json.value(atLow);
    json.value(atHigh);
    json.endArray();
}

// A three-element array in the order low, base, high.
void writeRange(JsonWriter &json, const char *name, const FigureRange &range)
{
    json.key(name);
    json.beginArray();
    json.value(range.low);
    json.value(range.base);
    json.value(range.high);
    json.endArray();
}

// Each input's low and high run against the comparison, and the combined ranges.
void writeSensitivity(JsonWriter &json, const ProjectEstimate &estimate)
{
    // Sensitivity is recomputed here from the estimate's results, kind, setup and the document's
    // sensitivity inputs. The text output makes its own separate call.
    const SensitivityResult result
        = projectSensitivity(estimate.results, estimate.kind, estimate.setup, estimate.document.sensitivity);
    json.key("sensitivity");
    json.beginObject();
    json.key("comparison");
    json.value(methodId(result.comparison));
    json.key("inputs");
    json.beginArray();
    for (const SensitivityRow &row : result.rows) {
        json.beginObject();
        json.key("input");
        json.value(sensitivityInputId(row.input));
        json.key("low");
        json.value(row.low);
        json.key("high");
        json.value(row.high);
        // Each input contributes annual savings, payback and NPV at its low and at its high value,
        // all measured against result.comparison.
        writePair(json, "annual_savings", row.atLow.annualSavings, row.atHigh.annualSavings);
        writePair(json, "payback_years", row.atLow.paybackYears, row.atHigh.paybackYears);
        writePair(json, "npv", row.atLow.npv, row.atHigh.npv);
        json.endObject();
    }
    json.endArray();
    json.key("range");
    json.beginObject();
    writeRange(json, "annual_savings", result.annualSavings);
    writeRange(json, "payback_years", result.paybackYears);
    writeRange(json, "npv", result.npv);
    json.endObject();
    json.endObject();
}

} // namespace

void writeEstimate(JsonWriter &json, const ProjectEstimate &estimate)
{
    const ApplicationKind kind = estimate.kind;
    const EstimateResults &results = estimate.results;
    const DutyResult &duty = results.dutyOf(kind);

    json.beginObject();
    json.key("file");
    json.value(estimate.file);
    json.key("application");
    // The application and the power unit are fixed strings rather than translated text.
    json.value(kind == ApplicationKind::Pump ? "PUMP" : "FAN");
    json.key("power_unit");
    json.value(estimate.setup.powerInKw ? "kW" : "HP");
    json.key("currency");
    json.beginObject();
    json.key("mode");
    json.value(estimate.setup.currencyMode);
    json.key("symbol");
    json.value(estimate.setup.currencySymbol);
    json.key("subunit");
    json.value(estimate.setup.currencySubUnit);
    json.endObject();
    json.key("annual_hours");
    // The cast selects the long long overload of value, so the hours are written as an integer.
    json.value(static_cast<long long>(results.annualHours));
    // The key is present only when the estimate records a choice about the hours: true means the
    // hours come from the log, false means the project's hours were kept.
    if (estimate.operatingHoursReplaced) {
        // With a duty cycle from a measured log: where the hours come from.
        json.key("operating_hours_from");
        json.value(*estimate.operatingHoursReplaced ? "log" : "project");
    }
    json.key("duty_percent");
    json.beginArray();
    // Duty percentages are ints and go through the int overload, so they are written without a
    // fraction.
    for (int percent : duty.dutyPercent)
        json.value(percent);
    json.endArray();
    writeNumbers(json, "flow_hours", duty.flowHours);
    json.key("total_flow_hours");
    json.value(duty.totalFlowHours);

    json.key("methods");
    json.beginArray();
    // Methods come from costRankingMethods called with {true, true}. Each object carries selected
    // and computable flags so a reader can filter the list.
    for (Method method : costRankingMethods(kind, {true, true})) {
        const bool computable = results.isComputable(method, kind);
        json.beginObject();
        json.key("id");
        json.value(methodId(method));
        json.key("name");
        json.value(methodName(method, estimate.setup));
        json.key("selected");
        // Only the two custom curves take their selected flag from the setup; every other method
        // reports true.
        json.value(method == Method::Custom1       ? estimate.setup.customSelected[0]
                       : method == Method::Custom2 ? estimate.setup.customSelected[1]
                                                   : true);
        json.key("computable");
        json.value(computable);
        json.key("annual_cost");
        json.value(figure(results.annualCost(method, kind), computable));
        json.key("annual_energy_kwh");
        json.value(annualEnergyKwh(results, method, kind));
        // No speed control gets no per-point arrays, and results.method is asked only for the
        // other methods.
        if (method != Method::NoSpeedControl) {
            const MethodResult &set = results.method(method, kind);
            writeNumbers(json, "point_power", set.pointPower);
            writeNumbers(json, "hourly_cost", set.hourlyCost);
            writeNumbers(json, "point_cost", set.pointCost);
        }
        json.endObject();
    }
    json.endArray();

    json.key("cost_ranking");
    json.beginArray();
    // Rows follow the summary's cost ranking in its order, each with the text the results page
    // would print next to the number.
    for (const CostRow &row : estimate.summary.costs)
        writeRow(json, row.method, row.name, "annual_cost", figure(row.annualCost, row.computable),
                 costText(estimate, row.annualCost, row.computable));
    json.endArray();
    json.key("savings_ranking");
    json.beginArray();
    for (const SavingsRow &row : estimate.summary.savings) {
        json.beginObject();
        // Savings rows add energy and CO2 keys to the same object, so writeRowFields is used
        // inside explicit braces. Both figures are null for a method absent from the energy
        // summary.
        writeRowFields(json, row.method, row.name, "savings", figure(row.savings, row.computable),
                       costText(estimate, row.savings, row.computable));
        json.key("energy_savings_kwh");
        json.value(energyFigure(estimate, row.method, &MethodEnergyValue::energySavingsKwh));
        json.key("co2_avoided_kg");
        json.value(energyFigure(estimate, row.method, &MethodEnergyValue::co2AvoidedKg));
        json.endObject();
    }
    json.endArray();
    json.key("payback");
    json.beginArray();
    for (const PaybackRow &row : estimate.summary.paybacks)
        writeRow(json, row.method, row.name, "years", row.computable ? row.years : std::nullopt,
                 row.computable ? paybackText(row.years) : notComputableText());
    json.endArray();
    // The system curve inputs are written for every estimate, even when both are zero; the text
    // output skips that line in that case.
    writeSystemCurve(json, estimate.inputs.staticHeadPercent, estimate.inputs.minimumSpeedPercent,
                     estimate.systemCurveWarnings);
    writeLifetime(json, estimate);
    writeSensitivity(json, estimate);
    json.endObject();
}

void writeNotEstimated(JsonWriter &json, const QString &file, const ProjectNotEstimated &why)
{
    json.beginObject();
    json.key("file");
    json.value(file);
    json.key("error");
    json.value(why.message);
    writeSystemCurve(json, why.staticHeadPercent, why.minimumSpeedPercent, {});
    json.endObject();
}

} // namespace wattmark::cli
