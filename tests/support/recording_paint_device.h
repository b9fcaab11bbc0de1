/*
 * Records drawn polygons, polylines and texts instead of rasterising them. The engine tracks the
 * painter's transform, brush and pen as QPainter reports state changes, and stamps each recorded
 * shape with the values current at that moment. The device hands out that engine and answers size
 * and resolution queries from its own size and dpi. Pixmaps, paths, rectangles and lines reach
 * empty overrides and leave no record.
 */
#pragma once
// A paint device that keeps what is drawn on it instead of drawing it: every polygon and polyline
// in device pixels with its brush and pen, and every text with its size on the device. The chart
// and report tests read the drawn geometry back with it.

#include <QBrush>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QTextItem>
#include <QTransform>

#include <vector>

namespace wattmark::test {

struct RecordedShape
{
    QPolygonF points; // device pixels
    QBrush brush; // Qt::NoBrush for a polyline
    QPen pen;
};

struct RecordedText
{
    QString text;
    double pixelSize {0}; // the font's size on the device, transform included
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter sends only the parts flagged dirty, so unflagged values keep their earlier copies.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyPen)
            m_pen = state.pen();
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << m_transform.map(points[i]);
        // A polyline gets NoBrush whatever brush is set, which tells outlines apart from filled
        // polygons.
        shapes.push_back({polygon, mode == PolylineMode ? QBrush(Qt::NoBrush) : m_brush, m_pen});
    }

    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        const QFont font = item.font();
        // A pixel size is used as it is. A point size is converted with the device dpi, so 12 pt
        // at 96 dpi gives 16 px. Multiplying by the square root of the determinant applies a
        // uniform scale: a scale of 2 has determinant 4, so 16 px becomes 32 px.
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * m_dpi / 72.0;
        texts.push_back({item.text(), size * std::sqrt(std::abs(m_transform.determinant()))});
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawRects(const QRectF *, int) override { }
    void drawLines(const QLineF *, int) override { }

    void setDpi(int dpi) { m_dpi = dpi; }

    std::vector<RecordedShape> shapes;
    std::vector<RecordedText> texts;

private:
    QTransform m_transform;
    QBrush m_brush;
    QPen m_pen;
    int m_dpi {96};
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(QSize size, int dpi = 96)
        : m_size(size)
        , m_dpi(dpi)
    {
        m_engine.setDpi(dpi);
    }

    // The engine member is mutable, so this const override can return it.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const std::vector<RecordedShape> &shapes() const { return m_engine.shapes; }
    const std::vector<RecordedText> &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmWidthMM:
            // The millimetre size follows from pixels and dpi: 960 px at 96 dpi gives 254 mm.
            return qRound(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / m_dpi);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // A device pixel ratio of 1 multiplied by Qt's fixed scale factor.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    int m_dpi;
    mutable RecordingPaintEngine m_engine;
};

} // namespace wattmark::test
