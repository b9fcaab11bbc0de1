#include "pictures/picture_file.h"

#include "pictures/svg_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace wattmark {

QStringList pictureFilePatterns()
{
    return {QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.svg")};
}

QImage readPictureFile(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return renderSvgPicture(path, size, devicePixelRatio, Qt::IgnoreAspectRatio);

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {};
    QImage stretched = picture.scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(devicePixelRatio);
    return stretched;
}

} // namespace wattmark
