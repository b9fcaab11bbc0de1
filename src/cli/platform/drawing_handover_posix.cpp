/*
 * On POSIX, execv replaces the running process with the drawing program, which keeps the same
 * streams and ends with its own exit code; drawing defaults to the offscreen platform.
 */
#include "cli/platform/drawing_handover.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <unistd.h>

namespace wattmark::cli {

QString runningProgramPath(const char *argv0)
{
    const QString running = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    // The link reads empty where /proc is unavailable; argv0 is then resolved against the current
    // folder.
    return running.isEmpty() ? QFileInfo(QFile::decodeName(argv0)).absoluteFilePath() : running;
}

HandOverOutcome handOverToDrawingProgram(const QString &path, char *const argv[],
                                         const std::function<void()> &makeApplication)
{
    Q_UNUSED(makeApplication);
    ::execv(QFile::encodeName(path).constData(), argv);
    // execv came back, so it failed, and errno says why.
    return Unexpected(DrawingProgramFailure {errno, {}});
}

void chooseDrawingPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void writeUtf8ToConsole()
{ }

} // namespace wattmark::cli
