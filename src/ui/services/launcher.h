#pragma once
// Programs the user's desktop starts for us: the web browser, a calculator, the program that
// opens a file of some type.

#include <QString>
#include <QStringList>

class QUrl;

namespace wattmark {

struct LaunchResult
{
    enum class Status { Started, NotInstalled, Failed };
    Status status {Status::Failed};
    QString program; // the program that was (or could not be) started, where one was known

    bool started() const { return status == Status::Started; }
};

class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual LaunchResult openWebPage(const QUrl &url) = 0;
    virtual LaunchResult startCalculator() = 0;
    virtual LaunchResult openFile(const QString &path) = 0;
};

// The desktop's programs. The calculator is the first installed of the system's common
// calculators (ui/platform/calculators.h), found on the search path.
class DesktopLauncher final : public Launcher
{
public:
    DesktopLauncher();
    // For tests: another list of calculators and other folders to look for them in.
    DesktopLauncher(QStringList calculators, QStringList searchPaths);

    LaunchResult openWebPage(const QUrl &url) override;
    LaunchResult startCalculator() override;
    LaunchResult openFile(const QString &path) override;

private:
    QStringList m_calculators;
    QStringList m_searchPaths; // empty: the system's search path
};

} // namespace wattmark
