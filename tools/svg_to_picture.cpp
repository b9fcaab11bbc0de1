// Build tool: draws one of the program's SVG pictures into a file, so that the loading window can
// show a ready picture instead of drawing vectors and text while the program starts.
//
//   svg_to_picture INPUT.svg OUTPUT WIDTH HEIGHT [PIXEL_RATIO]
//
// OUTPUT ending in ".rgb32" gets the bare pixels, row after row, four bytes each (QImage's
// Format_RGB32, on white): the loading window takes them without decoding anything. Any other
// name gets a PNG picture.

#include "render/pictures/svg_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: svg_to_picture INPUT.svg OUTPUT WIDTH HEIGHT [PIXEL_RATIO]\n");
        return 2;
    }
    const QSize size(arguments[3].toInt(), arguments[4].toInt());
    const qreal ratio = arguments.size() > 5 ? arguments[5].toDouble() : 1.0;
    const QImage image = ratio > 0 ? wattmark::renderSvgPicture(arguments[1], size, ratio) : QImage();
    if (image.isNull()) {
        std::fprintf(stderr, "svg_to_picture: cannot draw %s\n", qPrintable(arguments[1]));
        return 1;
    }
    bool written = false;
    if (arguments[2].endsWith(QLatin1String(".rgb32"))) {
        QImage pixels(image.size(), QImage::Format_RGB32);
        pixels.fill(Qt::white);
        QPainter(&pixels).drawImage(0, 0, image);
        QFile file(arguments[2]);
        written = file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes())
                == pixels.sizeInBytes();
    } else {
        written = image.save(arguments[2], "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "svg_to_picture: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
