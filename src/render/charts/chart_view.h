#pragma once
// How the result charts are viewed: the chart kind, the 3-D view with its depth and rotation, and
// the fill patterns for black-and-white printers. All six charts share one view; the graph builders
// never change it.

#include "core/estimation/chart_model.h"

#include <Qt>

#include <array>

namespace wattmark {

inline constexpr int DefaultDepthPercent = 15;
inline constexpr int MinDepthPercent = 1;
inline constexpr int MaxDepthPercent = 100;
inline constexpr int DefaultRotation = 345;
inline constexpr int MinRotation = 270;
inline constexpr int MaxRotation = 360;

// The fill pattern of a series slot (0..4) when "Pattern" is checked: backward diagonal lines,
// cross-hatch, diagonal cross-hatch, forward diagonal lines, horizontal lines.
Qt::BrushStyle blackAndWhitePattern(int slot);

struct ChartView
{
    ChartKind kind {ChartKind::VerticalBars};
    bool view3D {true};
    int depthPercent {DefaultDepthPercent}; // of the chart size, 1..100
    // On: the oblique view, the depth going up to the right. Off: the chart turned by `rotation`.
    bool orthogonal {true};
    int rotation {DefaultRotation}; // degrees, 270..360: 360 faces the viewer, 270 is turned a quarter
    // The fill of each slot's bars (horizontal and vertical bars) and markers (points); solid or a
    // Qt hatch pattern. The areas, lines and fast lines are never patterned.
    std::array<Qt::BrushStyle, SeriesSlotCount> patterns {Qt::SolidPattern, Qt::SolidPattern, Qt::SolidPattern,
                                                          Qt::SolidPattern, Qt::SolidPattern};

    // "Pattern" checked (the patterns of blackAndWhitePattern) or unchecked (solid fills).
    void setBlackAndWhitePatterns(bool on);
    // "Reset Graph": orthogonal projection, rotation 345, depth 15 %.
    void resetPosition();

    friend bool operator==(const ChartView &, const ChartView &) = default;
};

} // namespace wattmark
