#pragma once
// The program-wide state: which project is open, its application type and file, whether it has
// unsaved changes, and the few values read at start-up. One instance per process, made before the
// first window; windows get it by reference.

#include <QString>
#include <QStringList>

#include <array>

namespace wattmark {

inline const QString ProgramVersion = QStringLiteral(WATTMARK_PROGRAM_VERSION);
inline const QString ProductTitle = QStringLiteral("Quenvar Wattmark");
inline const QString FileTypeId = QStringLiteral("QUENVAR ENERGY FILE");
inline const QString MakerWebAddress = QStringLiteral("https://www.quenvar.example");

enum class ApplicationKind { None = 0, Fan = 1, Pump = 2 };

// What the welcome screen asked for.
enum class WelcomeChoice { Nothing = 0, NewProject = 1, OpenProject = 2, ProgramSetup = 3 };

inline constexpr int RecentFileCount = 4;

struct ProgramState
{
    QString programFolder;
    bool projectActive {false};
    bool projectModified {false};
    QString projectFileName;
    ApplicationKind applicationKind {ApplicationKind::None};
    QString commandLineFile;
    bool commandLineFileFound {false};
    bool showWelcomeAtStart {true};
    bool showIntroPanel {true};
    WelcomeChoice welcomeChoice {WelcomeChoice::Nothing};
    std::array<QString, RecentFileCount> recentFiles;

    // The kind the project is estimated as: a project that is neither fan nor pump counts as a fan.
    ApplicationKind estimatedKind() const
    {
        return applicationKind == ApplicationKind::Pump ? ApplicationKind::Pump : ApplicationKind::Fan;
    }
};

// The project file named on the command line: all arguments in order, joined with one blank, so
// that a path with blanks passed without quotes is rebuilt.
QString commandLineFileFromArguments(const QStringList &arguments);

// True when `name` is not empty and names an existing file (not a folder).
bool isExistingFile(const QString &name);

// The folder of the program file, without a trailing separator.
QString programFolderOf(const QString &applicationFilePath);

} // namespace wattmark
