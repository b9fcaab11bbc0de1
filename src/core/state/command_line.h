#pragma once
// The program's command line: everything that is not one of the program's own options names the
// project file to open, its parts joined with single blanks.

#include "core/state/language.h"

#include <QStringList>

namespace wattmark {

struct GuiCommandLine
{
    Language language {DefaultLanguage};
    bool quitWhenShown {false}; // hidden: quit once the main window is on the screen (start-up timing)
    QStringList fileArguments;
    QString unknownLanguage; // the value of a --language option that names no language
};

GuiCommandLine parseGuiCommandLine(const QStringList &arguments);

} // namespace wattmark
