/*
 * Holds the fill patterns and the default position of the shared chart view. The pattern table and
 * the "Pattern" toggle go through blackAndWhitePattern, and resetPosition restores the header's
 * defaults.
 */
#include "render/charts/chart_view.h"

namespace wattmark {

// A slot outside 0..SeriesSlotCount-1, such as -1 or 5, falls back to a solid fill instead of
// indexing past the table.
Qt::BrushStyle blackAndWhitePattern(int slot)
{
    static constexpr std::array<Qt::BrushStyle, SeriesSlotCount> patterns {
        Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern, Qt::FDiagPattern, Qt::HorPattern};
    return slot >= 0 && slot < SeriesSlotCount ? patterns[slot] : Qt::SolidPattern;
}

// Every slot is overwritten, so turning the patterns off also clears any pattern set on a single
// slot.
void ChartView::setBlackAndWhitePatterns(bool on)
{
    for (int slot = 0; slot < SeriesSlotCount; ++slot)
        patterns[slot] = on ? blackAndWhitePattern(slot) : Qt::SolidPattern;
}

// The chart kind, view3D and the patterns are left unchanged; only the projection, rotation and
// depth go back to their defaults.
void ChartView::resetPosition()
{
    orthogonal = true;
    rotation = DefaultRotation;
    depthPercent = DefaultDepthPercent;
}

} // namespace wattmark
