/*
 * Picks a round axis step and widens the data range outward to whole steps. chooseAxisScale starts
 * from the smallest 1, 2, 5 step that gives at most 25 intervals and is not below the minimum,
 * then coarsens it until one step's pixels hold the largest label plus the gap. Slack absorbs
 * floating-point error at step boundaries.
 */
#include "render/charts/chart_axis.h"

#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

constexpr double Slack = 1e-9;
constexpr int MostTicks = 25;

double powerOfTen(double value)
{
    // Slack stops a power of ten whose logarithm comes out a hair low from losing a decade; 0.3
    // gives 0.1.
    return std::pow(10.0, std::floor(std::log10(value) + Slack));
}

AxisScale scaleWithStep(double low, double high, double step)
{
    AxisScale scale;
    scale.step = step;
    // Low 3.2, high 17.9 and step 5 give 0 to 20; a step of 0.05 gives 2 decimals.
    scale.minimum = std::floor(low / step + Slack) * step;
    scale.maximum = std::ceil(high / step - Slack) * step;
    if (scale.maximum <= scale.minimum)
        scale.maximum = scale.minimum + step;
    scale.decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - Slack));
    return scale;
}

} // namespace

std::vector<double> AxisScale::ticks() const
{
    std::vector<double> values;
    if (!(step > 0) || !(maximum > minimum))
        return values;
    const long count = std::lround(span() / step);
    values.reserve(static_cast<size_t>(count) + 1);
    for (long i = 0; i <= count; ++i) {
        const double value = minimum + static_cast<double>(i) * step;
        // Sums from a negative minimum leave residues near zero, which are stored as exactly 0.
        values.push_back(std::abs(value) < step * Slack ? 0.0 : value);
    }
    return values;
}

QString AxisScale::label(double value) const
{
    return FormatNumber(decimals, value);
}

double roundStepAtLeast(double step)
{
    if (!(step > 0) || !std::isfinite(step))
        return 1;
    const double power = powerOfTen(step);
    // A step of 0.3 passes 0.1 and 0.2 and returns 0.5; 7 returns 10.
    for (double multiple : {1.0, 2.0, 5.0})
        if (multiple * power >= step * (1 - Slack))
            return multiple * power;
    return 10 * power;
}

double nextRoundStep(double step)
{
    const double power = powerOfTen(step);
    const double multiple = step / power;
    if (multiple < 1.5)
        return 2 * power;
    if (multiple < 3.5)
        return 5 * power;
    return 10 * power;
}

AxisScale chooseAxisScale(double low, double high, double length, double gap,
                          const std::function<double(const AxisScale &)> &labelExtent, double minimumStep)
{
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    if (high < low)
        std::swap(low, high);
    if (high == low)
        high = low + (low != 0 ? std::abs(low) : 1.0);

    const double range = high - low;
    double step = roundStepAtLeast(std::max(range / MostTicks, minimumStep));
    AxisScale scale = scaleWithStep(low, high, step);
    for (int attempt = 0; attempt < 40; ++attempt) {
        scale = scaleWithStep(low, high, step);
        const double pixelsPerStep = length * scale.step / scale.span();
        // Once one step spans the whole range, coarser steps cannot help.
        if (pixelsPerStep >= labelExtent(scale) + gap || scale.step >= range)
            break;
        step = nextRoundStep(step);
    }
    return scale;
}

} // namespace wattmark
