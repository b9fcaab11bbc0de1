#include "render/charts/chart_style.h"

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

constexpr double ReferenceWidth = 800;
constexpr double ReferenceHeight = 500;

QFont chartFont(double pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

ChartStyle chartStyleFor(const QSizeF &size)
{
    ChartStyle style;
    style.unit
        = std::clamp(std::sqrt(std::min(size.width() / ReferenceWidth, size.height() / ReferenceHeight)), 0.85, 2.0);
    style.titleFont = chartFont(style.px(15), true);
    style.captionFont = chartFont(style.px(12), true);
    style.labelFont = chartFont(style.px(11));
    style.legendFont = chartFont(style.px(11.5));
    return style;
}

} // namespace wattmark
