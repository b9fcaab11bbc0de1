// Build tool: draws one of the program's SVG pictures into a PNG, so that the loading window can
// show a ready picture instead of drawing vectors and text while the program starts.
//
//   svg_to_png INPUT.svg OUTPUT.png WIDTH HEIGHT [PIXEL_RATIO]

#include "render/pictures/svg_picture.h"

#include <QGuiApplication>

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
    const QImage image = ratio > 0 ? wattmark::renderSvgPicture(arguments[1], size, ratio) : QImage();
    if (image.isNull()) {
        std::fprintf(stderr, "svg_to_png: cannot draw %s\n", qPrintable(arguments[1]));
        return 1;
    }
    if (!image.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "svg_to_png: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
