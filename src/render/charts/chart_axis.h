#pragma once
// The scale of a chart axis: a range that begins and ends on a round step (1, 2 or 5 times a power
// of ten), chosen as fine as the labels allow without touching each other.

#include <QString>

#include <functional>
#include <vector>

namespace wattmark {

struct AxisScale
{
    double minimum {0};
    double maximum {1};
    double step {1};
    int decimals {0}; // of the labels: what the step needs

    std::vector<double> ticks() const;
    QString label(double value) const; // FormatNumber with the scale's decimals
    double span() const { return maximum - minimum; }
};

// The next round step above `step`: 1 -> 2 -> 5 -> 10 ...
double nextRoundStep(double step);
// The smallest round step not below `step`.
double roundStepAtLeast(double step);

// The scale of data from `low` to `high` over `length` pixels. `labelExtent` gives the size of the
// largest label of a candidate scale along the axis (the width for a horizontal axis, the height
// for a vertical one); the finest step not below `minimumStep` whose labels stay `gap` apart wins.
// A range with nothing in it (equal or not finite ends) becomes 0 .. 1.
AxisScale chooseAxisScale(double low, double high, double length, double gap,
                          const std::function<double(const AxisScale &)> &labelExtent, double minimumStep = 0);

} // namespace wattmark
