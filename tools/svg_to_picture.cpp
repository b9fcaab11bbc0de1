// Build tool: draws one of the program's SVG pictures into a file, so that the loading window can
// show a ready picture instead of drawing vectors and text while the program starts.
//
//   svg_to_picture INPUT.svg OUTPUT WIDTH HEIGHT [PIXEL_RATIO]
//
// OUTPUT ending in ".rgb32" gets the bare pixels, row after row, four bytes each (QImage's
// Format_RGB32, on white): the loading window takes them without decoding anything. OUTPUT
// ending in ".ico" gets a Windows icon with the picture at every standard size up to WIDTH (16,
// 24, 32, 48, 64, 128, 256), each a PNG inside. Any other name gets a PNG picture.

#include "render/pictures/svg_picture.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QtEndian>

#include <cstdio>

namespace {

void appendLittleEndian16(QByteArray &bytes, quint16 value)
{
    const quint16 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

void appendLittleEndian32(QByteArray &bytes, quint32 value)
{
    const quint32 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

// A Windows icon file: a directory of the pictures, then each picture as PNG data.
QByteArray windowsIcon(const QString &svg, int largest)
{
    QList<QByteArray> pictures;
    QList<int> sizes;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        if (size > largest)
            break;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const QImage image = wattmark::renderSvgPicture(svg, QSize(size, size), 1.0);
        if (image.isNull() || !image.save(&buffer, "PNG"))
            return {};
        pictures << png;
        sizes << size;
    }
    QByteArray icon;
    appendLittleEndian16(icon, 0); // reserved
    appendLittleEndian16(icon, 1); // an icon, not a cursor
    appendLittleEndian16(icon, quint16(pictures.size()));
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        icon.append(char(sizes[i] == 256 ? 0 : sizes[i])); // width; 0 stands for 256
        icon.append(char(sizes[i] == 256 ? 0 : sizes[i])); // height
        icon.append(char(0)); // no palette
        icon.append(char(0)); // reserved
        appendLittleEndian16(icon, 1); // colour planes
        appendLittleEndian16(icon, 32); // bits per pixel
        appendLittleEndian32(icon, quint32(pictures[i].size()));
        appendLittleEndian32(icon, offset);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray &png : pictures)
        icon += png;
    return icon;
}

} // namespace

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
    if (arguments[2].endsWith(QLatin1String(".ico"))) {
        const QByteArray icon = windowsIcon(arguments[1], size.width());
        QFile file(arguments[2]);
        written = !icon.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(icon) == icon.size();
    } else if (arguments[2].endsWith(QLatin1String(".rgb32"))) {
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
