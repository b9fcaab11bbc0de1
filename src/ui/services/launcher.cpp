/*
 * Starts desktop programs: web pages and files through the desktop's URL handler, and the
 * calculator by going through the candidate list in order on the search path.
 */
#include "ui/services/launcher.h"

#include "ui/platform/calculators.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace wattmark {

DesktopLauncher::DesktopLauncher()
    : m_calculators(commonCalculators())
{ }

DesktopLauncher::DesktopLauncher(QStringList calculators, QStringList searchPaths)
    : m_calculators(std::move(calculators))
    , m_searchPaths(std::move(searchPaths))
{ }

LaunchResult DesktopLauncher::openWebPage(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return {LaunchResult::Status::Started, {}};
    return {LaunchResult::Status::Failed, {}};
}

LaunchResult DesktopLauncher::startCalculator()
{
    for (const QString &name : m_calculators) {
        const QString program = QStandardPaths::findExecutable(name, m_searchPaths);
        if (program.isEmpty())
            continue;
        // Only the first calculator found is tried; if it fails to start, Failed names it and no
        // later candidate is tried.
        if (QProcess::startDetached(program, {}))
            return {LaunchResult::Status::Started, name};
        return {LaunchResult::Status::Failed, name};
    }
    return {LaunchResult::Status::NotInstalled, {}};
}

LaunchResult DesktopLauncher::openFile(const QString &path)
{
    // The local path becomes a file URL, so the desktop opens it with its program for that type,
    // or a folder in the file manager.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return {LaunchResult::Status::Started, {}};
    return {LaunchResult::Status::Failed, {}};
}

} // namespace wattmark
