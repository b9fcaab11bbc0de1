#include "cli/drawing_program.h"

#include "core/storage/system_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace wattmark::cli {

QString drawingProgramPath(const QString &programPath)
{
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() + u'/' + QLatin1StringView(WATTMARK_DRAWING_PROGRAM));
}

QString runningProgramPath(const char *argv0)
{
    const QString running = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return running.isEmpty() ? QFileInfo(QFile::decodeName(argv0)).absoluteFilePath() : running;
}

int execDrawingProgram(const QString &path, char *const argv[])
{
    ::execv(QFile::encodeName(path).constData(), argv);
    return errno;
}

QString drawingProgramFailure(const QString &path, int errnoValue)
{
    if (errnoValue == ENOENT) {
        return QStringLiteral("wattmark-cli: ")
            + QCoreApplication::translate("wattmark-cli", "the program that draws charts and reports is missing: %1")
                  .arg(path);
    }
    return QStringLiteral("wattmark-cli: ")
        + QCoreApplication::translate("wattmark-cli",
                                      "the program that draws charts and reports cannot be started: %1: %2")
              .arg(path, SystemError::fromErrno(errnoValue).text);
}

} // namespace wattmark::cli
