// Build tool: draws one of the program's SVG pictures into a PNG, so that the loading window can
// show a ready picture instead of drawing vectors and text while the program starts.
//
//   svg_to_png INPUT.svg OUTPUT.png WIDTH HEIGHT [PIXEL_RATIO]

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: svg_to_png INPUT.svg OUTPUT.png WIDTH HEIGHT [PIXEL_RATIO]\n");
        return 2;
    }
    const QSize size(arguments[3].toInt(), arguments[4].toInt());
    const qreal ratio = arguments.size() > 5 ? arguments[5].toDouble() : 1.0;
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid() || size.isEmpty() || ratio <= 0) {
        std::fprintf(stderr, "svg_to_png: cannot draw %s\n", qPrintable(arguments[1]));
        return 1;
    }
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) * ratio));
    }
    if (!image.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "svg_to_png: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
