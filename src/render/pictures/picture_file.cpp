/*
 * Reads the size and pixels of user-chosen picture files. SVG files are recognised by their suffix
 * and go through QSvgRenderer. Every other file goes through QImageReader, which picks the format
 * from the file's content.
 */
#include "render/pictures/picture_file.h"

#include "render/pictures/svg_picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>

namespace wattmark {

QStringList pictureFilePatterns()
{
    return {QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.svg")};
}

QSize pictureFileSize(const QString &path)
{
    // Only the suffix decides SVG. An SVG under another name is handed to QImageReader, and a
    // non-SVG named .svg yields an empty size.
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        const QSvgRenderer renderer(path);
        return renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    QImageReader reader(path);
    // The content decides the format, so a PNG saved as .jpg still reads.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    // Some formats give no size in their header; the whole picture is then decoded just to learn
    // it.
    if (size.isValid())
        return size;
    QImage picture;
    return reader.read(&picture) ? picture.size() : QSize();
}

QImage readPictureFile(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    // An empty size, such as 0 by 40, yields a null image before the file is opened.
    if (size.isEmpty())
        return {};
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return renderSvgPicture(path, size, devicePixelRatio, Qt::IgnoreAspectRatio);

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {};
    // Scaled in device pixels, so a 100 by 50 request at ratio 2 produces 200 by 100 pixels shown
    // as 100 by 50 logical pixels.
    QImage stretched = picture.scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(devicePixelRatio);
    return stretched;
}

} // namespace wattmark
