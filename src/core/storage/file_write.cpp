#include "core/storage/file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <memory>
#include <optional>

namespace wattmark {

namespace {

// Writes all of `bytes`. A write the system cuts short (a full disk) is not an error to Qt, which
// then has no reason to tell: the rest is written again, and that write fails with the reason.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return false;
        written += now;
    }
    return true;
}

// The file a QSaveFile for `path` replaces: symbolic links are followed, as QSaveFile follows them.
QString replacedFile(const QString &path)
{
    QFileInfo file(path);
    int depth = 128;
    while (--depth > 0 && file.isSymLink())
        file.setFile(file.symLinkTarget());
    return depth > 0 ? file.filePath() : path;
}

// A free name beside `path` for keeping the file that is there, and the file moved to it.
std::optional<QString> moveAside(const QString &path)
{
    const QFileInfo file(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString aside
            = file.dir().filePath(QStringLiteral(".%1.%2.old")
                                      .arg(file.fileName())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (QFile::exists(aside))
            continue;
        if (QFile::rename(path, aside))
            return aside;
        if (!QFile::exists(aside))
            break; // not for want of a free name
    }
    return std::nullopt;
}

struct PendingFile
{
    std::unique_ptr<QSaveFile> save;
    QString path; // as the caller named it
    QString target; // the file that is replaced
    QString earlier; // where the file that was there is kept until all are in place; empty: none was
    bool moved {false};
};

// Takes back what was moved into place, the last first, and puts the earlier files back. `failure`
// with the earlier files that could not be put back added to its reason.
FileFailure takeBack(std::vector<PendingFile> &pending, FileFailure failure)
{
    for (auto file = pending.rbegin(); file != pending.rend(); ++file) {
        if (file->moved)
            QFile::remove(file->target);
        if (!file->earlier.isEmpty() && !QFile::rename(file->earlier, file->target))
            failure.reason += QStringLiteral("; ")
                + QCoreApplication::translate("FileWrite", "the earlier file %1 is kept as %2")
                      .arg(QDir::toNativeSeparators(file->target), QDir::toNativeSeparators(file->earlier));
    }
    return failure;
}

} // namespace

Done<FileFailure> writeFilesTogether(const std::vector<FileContent> &files, const std::function<void(int)> &beforeMove)
{
    std::vector<PendingFile> pending;
    for (const FileContent &file : files) {
        auto save = std::make_unique<QSaveFile>(file.path);
        if (!save->open(QIODevice::WriteOnly) || !writeAll(*save, file.bytes))
            return Unexpected(FileFailure::fromDevice(*save, file.path));
        pending.push_back({std::move(save), file.path, replacedFile(file.path), {}, false});
    }
    for (std::size_t index = 0; index < pending.size(); ++index) {
        PendingFile &file = pending[index];
        // The last file replaces the one there in one step, which stays as it was when that fails;
        // one before it may have to be taken back, so the one there is kept aside until the end.
        const bool last = index + 1 == pending.size();
        if (!last && QFileInfo(file.target).isFile()) {
            const std::optional<QString> aside = moveAside(file.target);
            if (!aside)
                return Unexpected(takeBack(
                    pending,
                    {file.path,
                     QCoreApplication::translate("FileWrite", "the file already there cannot be moved aside"), 0}));
            file.earlier = *aside;
        }
        if (beforeMove)
            beforeMove(static_cast<int>(index));
        if (!file.save->commit())
            return Unexpected(takeBack(pending, FileFailure::fromDevice(*file.save, file.path)));
        file.moved = true;
    }
    for (const PendingFile &file : pending)
        if (!file.earlier.isEmpty())
            QFile::remove(file.earlier);
    return {};
}

Done<FileFailure> writeFile(const QString &path, const QByteArray &bytes)
{
    // One file written together with no other: it replaces the one there in one step.
    return writeFilesTogether({{path, bytes}});
}

Done<FileFailure> checkWritable(const QString &path)
{
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return Unexpected(FileFailure::fromDevice(file, path));
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Unexpected(FileFailure::fromDevice(file, path));
    file.cancelWriting();
    return {};
}

} // namespace wattmark
