/*
 * Finds the drawing program that belongs to wattmark-cli and words the stderr line for when it
 * cannot be started, naming the program with native separators.
 */
#include "cli/drawing_program.h"

#include "core/storage/file_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace wattmark::cli {

QString drawingProgramPath(const QString &programPath)
{
    // Joins the folder of the running program with the path set when the build is configured;
    // cleanPath folds any ".." segments and doubled slashes into one plain path.
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() + u'/' + QLatin1StringView(WATTMARK_DRAWING_PROGRAM));
}

QString drawingProgramFailure(const QString &program, const DrawingProgramFailure &failure)
{
    const QString path = QDir::toNativeSeparators(program); // as the user writes it
    // A missing program gets its own message with no reason; any other failure shows the reason it
    // carries, else the system's text for its errno.
    if (failure.errnoValue == ENOENT) {
        return QStringLiteral("wattmark-cli: ")
            + QCoreApplication::translate("wattmark-cli", "the program that draws charts and reports is missing: %1")
                  .arg(path);
    }
    const QString reason = failure.reason.isEmpty() ? systemErrorText(failure.errnoValue) : failure.reason;
    return QStringLiteral("wattmark-cli: ")
        + QCoreApplication::translate("wattmark-cli",
                                      "the program that draws charts and reports cannot be started: %1: %2")
              .arg(path, reason);
}

} // namespace wattmark::cli
