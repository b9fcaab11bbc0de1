#pragma once
// Where the box of a chart's plot lands on the page. The box is measured in pixels before any
// turning: x to the right (0 .. width), y up (0 .. height), z into the page (0 .. depth), the
// front plane at depth 0 and the back wall at depth(). The flat and the oblique view put the
// front plane on the page as it is and shift depth up and to the right by the same amount; the
// turned view rotates the box about its vertical axis, tilts it towards the viewer and scales it
// to fit.

#include "render/charts/chart_view.h"

#include <QPointF>
#include <QRectF>

#include <optional>

namespace wattmark {

class ChartProjection
{
public:
    // A direction in the box, such as the outward normal of a face.
    struct Direction
    {
        double x {0};
        double y {0};
        double z {0};
    };

    ChartProjection() = default;
    // The box of the view that fills `plotRect`, its back wall included.
    ChartProjection(const ChartView &view, const QRectF &plotRect);

    double width() const { return m_width; }
    double height() const { return m_height; }
    double depth() const { return m_depth; }
    bool hasDepth() const { return m_depth > 0; }

    // The straight views (flat and oblique) stand on whole pixels: the walls, grid and bars drawn
    // at whole positions of the box fall on pixel centres and stay crisp.
    bool snapsToPixels() const { return m_snapsToPixels; }
    // A position of the box on a whole pixel where the view stands on them.
    double snap(double position) const;

    QPointF toDevice(double x, double y, double z) const;
    // The point (x, y) of the plane at depth `z` that lands on `device`; none when that plane is
    // seen edge on.
    std::optional<QPointF> fromDevice(const QPointF &device, double z) const;

    // Whether a face with this outward normal is seen.
    bool faces(const Direction &normal) const;
    // Units of the box per device pixel.
    double worldPerPixel() const { return 1 / m_scale; }
    // The length of the box's front edges on the page, in pixels: along x, along y.
    double horizontalLength() const;
    double verticalLength() const;

private:
    void placeOblique(const QRectF &plotRect, double depth);
    void placeTurned(const QRectF &plotRect, double depth, int rotation);

    double m_width {0};
    double m_height {0};
    double m_depth {0};
    bool m_snapsToPixels {true};

    QPointF m_origin;
    double m_scale {1};
    double m_xx {1}, m_zx {0};
    double m_xy {0}, m_yy {1}, m_zy {0};
    Direction m_toViewer {0, 0, -1};
};

} // namespace wattmark
