#include "cli/drawing_program.h"

#include "core/storage/system_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <QProcess>

#include <windows.h>
#else
#include <unistd.h>
#endif

namespace wattmark::cli {

QString drawingProgramPath(const QString &programPath)
{
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() + u'/' + QLatin1StringView(WATTMARK_DRAWING_PROGRAM));
}

QString runningProgramPath(const char *argv0)
{
#ifdef Q_OS_WIN
    // argv[0] is the name as it was typed (without ".exe", or found on PATH); the module knows.
    std::wstring buffer(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
    if (length > 0 && length < buffer.size())
        return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), qsizetype(length)));
    const QString running;
#else
    const QString running = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
#endif
    return running.isEmpty() ? QFileInfo(QFile::decodeName(argv0)).absoluteFilePath() : running;
}

HandOverOutcome handOverToDrawingProgram(const QString &path, char *const argv[], const QStringList &arguments)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argv);
    if (!QFileInfo::exists(path))
        return {std::nullopt, {ENOENT, {}}};
    QProcess drawing;
    drawing.setProcessChannelMode(QProcess::ForwardedChannels);
    drawing.setInputChannelMode(QProcess::ForwardedInputChannel);
    drawing.start(path, arguments, QIODevice::ReadWrite);
    if (!drawing.waitForStarted(-1))
        return {std::nullopt, {ENOEXEC, drawing.errorString()}};
    drawing.waitForFinished(-1);
    if (drawing.exitStatus() != QProcess::NormalExit)
        return {std::optional<int>(EXIT_FAILURE), {}};
    return {drawing.exitCode(), {}};
#else
    Q_UNUSED(arguments);
    ::execv(QFile::encodeName(path).constData(), argv);
    return {std::nullopt, {errno, {}}};
#endif
}

QString drawingProgramFailure(const QString &program, const DrawingProgramFailure &failure)
{
    const QString path = QDir::toNativeSeparators(program); // as the user writes it
    if (failure.errnoValue == ENOENT) {
        return QStringLiteral("wattmark-cli: ")
            + QCoreApplication::translate("wattmark-cli", "the program that draws charts and reports is missing: %1")
                  .arg(path);
    }
    const QString reason = failure.reason.isEmpty() ? SystemError::fromErrno(failure.errnoValue).text : failure.reason;
    return QStringLiteral("wattmark-cli: ")
        + QCoreApplication::translate("wattmark-cli",
                                      "the program that draws charts and reports cannot be started: %1: %2")
              .arg(path, reason);
}

} // namespace wattmark::cli
