#include "render/charts/chart_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wattmark {

namespace {

constexpr double ElevationDegrees = 15; // the tilt of a turned chart
constexpr double DepthOfSize = 0.45; // 100 % depth: this share of the plot's smaller side
constexpr double LargestDepthShare = 0.4; // of the plot's smaller side in the straight views, whatever the depth

// A plane seen closer to edge on than this has no inverse worth the name.
constexpr double EdgeOn = 1e-9;

double dot(const ChartProjection::Direction &a, const ChartProjection::Direction &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

ChartProjection::ChartProjection(const ChartView &view, const QRectF &plotRect)
{
    const double smaller = std::min(plotRect.width(), plotRect.height());
    const double depth = view.view3D
        ? std::clamp(view.depthPercent, MinDepthPercent, MaxDepthPercent) / 100.0 * smaller * DepthOfSize
        : 0.0;
    m_snapsToPixels = !view.view3D || view.orthogonal;
    if (m_snapsToPixels)
        placeOblique(plotRect, std::min(depth, smaller * LargestDepthShare));
    else
        placeTurned(plotRect, depth, view.rotation);
}

void ChartProjection::placeOblique(const QRectF &plotRect, double depth)
{
    m_depth = std::round(depth);
    // Whole pixels: the front's lower left corner on the centre of the rectangle's lower left pixel,
    // the back's upper right corner on the centre of its upper right one.
    m_origin = QPointF(std::floor(plotRect.left()) + 0.5, std::floor(plotRect.bottom()) + 0.5);
    m_width = std::max(0.0, std::floor(plotRect.right()) - std::floor(plotRect.left()) - m_depth);
    m_height = std::max(0.0, std::floor(plotRect.bottom()) - std::floor(plotRect.top()) - m_depth);
    m_zx = 1;
    m_zy = 1;
    m_toViewer = {1, 1, -1};
}

void ChartProjection::placeTurned(const QRectF &plotRect, double depth, int rotation)
{
    m_depth = depth;
    m_width = plotRect.width();
    m_height = plotRect.height();
    const double turn = std::clamp(MaxRotation - rotation, 0, MaxRotation - MinRotation) * std::numbers::pi / 180;
    const double tilt = ElevationDegrees * std::numbers::pi / 180;
    m_xx = std::cos(turn);
    m_zx = std::sin(turn);
    m_xy = -std::sin(turn) * std::sin(tilt);
    m_yy = std::cos(tilt);
    m_zy = std::cos(turn) * std::sin(tilt);
    m_toViewer = {std::sin(turn) * std::cos(tilt), std::sin(tilt), -std::cos(turn) * std::cos(tilt)};

    double left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    for (double x : {0.0, m_width})
        for (double y : {0.0, m_height})
            for (double z : {0.0, m_depth}) {
                const double sx = m_xx * x + m_zx * z;
                const double sy = m_xy * x + m_yy * y + m_zy * z;
                left = first ? sx : std::min(left, sx);
                right = first ? sx : std::max(right, sx);
                bottom = first ? sy : std::min(bottom, sy);
                top = first ? sy : std::max(top, sy);
                first = false;
            }
    double scale = 1;
    if (right - left > 0)
        scale = plotRect.width() / (right - left);
    if (top - bottom > 0)
        scale = std::min(scale, plotRect.height() / (top - bottom));
    m_scale = scale;
    // Against the left of the rectangle, beside the value labels; centred from top to bottom.
    m_origin = QPointF(plotRect.left() - scale * left, plotRect.center().y() + scale * (bottom + top) / 2);
}

double ChartProjection::snap(double position) const
{
    return m_snapsToPixels ? std::round(position) : position;
}

QPointF ChartProjection::toDevice(double x, double y, double z) const
{
    return {m_origin.x() + m_scale * (m_xx * x + m_zx * z), m_origin.y() - m_scale * (m_xy * x + m_yy * y + m_zy * z)};
}

std::optional<QPointF> ChartProjection::fromDevice(const QPointF &device, double z) const
{
    // On the plane x and y take the device's two directions by a lower triangular matrix.
    if (std::abs(m_xx * m_yy) < EdgeOn)
        return std::nullopt;
    const double sx = (device.x() - m_origin.x()) / m_scale - m_zx * z;
    const double sy = (m_origin.y() - device.y()) / m_scale - m_zy * z;
    const double x = sx / m_xx;
    return QPointF(x, (sy - m_xy * x) / m_yy);
}

bool ChartProjection::faces(const Direction &normal) const
{
    return dot(normal, m_toViewer) > 1e-9;
}

double ChartProjection::horizontalLength() const
{
    return std::abs(toDevice(m_width, 0, 0).x() - toDevice(0, 0, 0).x());
}

double ChartProjection::verticalLength() const
{
    return std::abs(toDevice(0, 0, 0).y() - toDevice(0, m_height, 0).y());
}

} // namespace wattmark
