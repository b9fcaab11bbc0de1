#include "core/storage/file_write.h"

#include <QSaveFile>

namespace wattmark {

FileOutcome writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileFailure::fromDevice(file, path);
    if (file.write(bytes) != bytes.size()) {
        const FileFailure failure = FileFailure::fromDevice(file, path);
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return FileFailure::fromDevice(file, path);
    return std::nullopt;
}

} // namespace wattmark
