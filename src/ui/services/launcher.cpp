#include "ui/services/launcher.h"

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

QStringList DesktopLauncher::commonCalculators()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("calc")}; // the Windows calculator, on every Windows in the system folder
#endif
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),      QStringLiteral("qalculate-qt"),
            QStringLiteral("qalculate-gtk"),    QStringLiteral("galculator"), QStringLiteral("mate-calc"),
            QStringLiteral("speedcrunch"),      QStringLiteral("kalk"),       QStringLiteral("xcalc")};
}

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
        if (QProcess::startDetached(program, {}))
            return {LaunchResult::Status::Started, name};
        return {LaunchResult::Status::Failed, name};
    }
    return {LaunchResult::Status::NotInstalled, {}};
}

LaunchResult DesktopLauncher::openFile(const QString &path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return {LaunchResult::Status::Started, {}};
    return {LaunchResult::Status::Failed, {}};
}

} // namespace wattmark
