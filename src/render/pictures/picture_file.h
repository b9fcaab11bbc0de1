#pragma once
// Pictures the user chose, such as the company logo: PNG, GIF, JPEG, BMP, ICO and SVG files. The
// picture is read from its file each time it is shown or printed.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace wattmark {

// The file name patterns of the picture formats the program reads ("*.png", ...).
QStringList pictureFilePatterns();

// The size in pixels of the picture in `path`, read from the file's header where the format allows;
// an empty size when the file cannot be read or is not a picture of a known format.
QSize pictureFileSize(const QString &path);

// The picture of `path` stretched to `size` logical pixels. A null image when the file cannot be
// read or is not a picture of a known format (empty, truncated, another kind of file).
QImage readPictureFile(const QString &path, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace wattmark
