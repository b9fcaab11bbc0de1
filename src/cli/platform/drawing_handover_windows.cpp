/*
 * On Windows, the drawing program runs as a child on the same standard streams, and its exit code
 * becomes this program's. The console is switched to UTF-8 output.
 */
#include "cli/platform/drawing_handover.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <windows.h>

namespace wattmark::cli {

QString runningProgramPath(const char *argv0)
{
    // argv[0] is the name as it was typed (without ".exe", or found on PATH); the module knows.
    std::wstring buffer(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
    // A length equal to the buffer size means the path was cut off, and 0 means the call failed.
    // Either case falls back to argv0.
    if (length > 0 && length < buffer.size())
        return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), qsizetype(length)));
    return QFileInfo(QFile::decodeName(argv0)).absoluteFilePath();
}

HandOverOutcome handOverToDrawingProgram(const QString &path, char *const argv[],
                                         const std::function<void()> &makeApplication)
{
    Q_UNUSED(argv);
    // QCoreApplication::arguments needs the application object; mid(1) drops the program's own
    // name.
    makeApplication();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Checked before starting, so a missing program gives ENOENT, as on Linux.
    if (!QFileInfo::exists(path))
        return Unexpected(DrawingProgramFailure {ENOENT, {}});
    QProcess drawing;
    drawing.setProcessChannelMode(QProcess::ForwardedChannels);
    drawing.setInputChannelMode(QProcess::ForwardedInputChannel);
    drawing.start(path, arguments, QIODevice::ReadWrite);
    if (!drawing.waitForStarted(-1))
        return Unexpected(DrawingProgramFailure {ENOEXEC, drawing.errorString()});
    drawing.waitForFinished(-1);
    // A crash has no meaningful exit code, so it ends as a plain failure.
    if (drawing.exitStatus() != QProcess::NormalExit)
        return EXIT_FAILURE;
    return drawing.exitCode();
}

void chooseDrawingPlatform()
{ }

void writeUtf8ToConsole()
{
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace wattmark::cli
