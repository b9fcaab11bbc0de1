#include "report/report_pictures.h"

#include <QDir>
#include <QSaveFile>

namespace wattmark {

ReportPictureFiles reportPictureFiles(const QString &folder)
{
    ReportPictureFiles files;
    for (int graph = 0; graph < ReportGraphCount; ++graph)
        files[graph] = QDir(folder).filePath(QStringLiteral("graph%1.svg").arg(graph + 1));
    return files;
}

std::optional<ReportPictureFiles> writeBlankReportPictures(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    const ReportPictureFiles files = reportPictureFiles(folder);
    for (const QString &file : files) {
        QSaveFile picture(file);
        if (!picture.open(QIODevice::WriteOnly) || !picture.commit())
            return std::nullopt;
    }
    return files;
}

} // namespace wattmark
