#pragma once
// The frame of a chart around its series: the title, the legend, the walls of the plot's box with
// their grid, and the axes with their ticks, labels and captions.

#include "render/charts/chart_layout.h"

class QPainter;

namespace wattmark {

class ChartSeriesPainter;

class ChartFrame
{
public:
    ChartFrame(QPainter &painter, const ChartLayout &layout);

    void paintTitle();
    // The legend's samples are drawn as `series` draws the series themselves.
    void paintLegend(ChartSeriesPainter &series);
    // The floor and the silver left wall in 3-D; the back wall is transparent: only its grid and
    // its edge.
    void paintWalls();
    void paintAxes();

private:
    double px(double size) const { return m_layout.px(size); }
    QPointF at(double x, double y, double z) const { return m_layout.at(x, y, z); }
    double snap(double world) const { return m_layout.snap(world); }
    double worldX(double horizontalValue) const { return m_layout.worldX(horizontalValue); }
    double worldY(double verticalValue) const { return m_layout.worldY(verticalValue); }

    void paintTickLabels();
    void paintCaptions();

    QPainter &m_painter;
    const ChartLayout &m_layout;
};

} // namespace wattmark
