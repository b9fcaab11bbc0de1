/*
 * Sorts the GUI's arguments into the language option, the start-up timing flag and the rest, which
 * stays in order as file arguments.
 */
#include "core/state/command_line.h"

namespace wattmark {

GuiCommandLine parseGuiCommandLine(const QStringList &arguments)
{
    GuiCommandLine result;
    auto takeLanguage = [&result](const QString &name) {
        if (const auto language = languageFromName(name))
            result.language = *language;
        else
            result.unknownLanguage = name;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // "--language" takes the next argument as its value; as the last argument it has none and
        // counts as a file argument. "--language=de" takes the text after its eleven-character
        // prefix.
        if (argument == u"--language" && i + 1 < arguments.size())
            takeLanguage(arguments[++i]);
        else if (argument.startsWith(u"--language="))
            takeLanguage(argument.mid(11));
        else if (argument == u"--quit-when-shown")
            result.quitWhenShown = true;
        else
            result.fileArguments << argument;
    }
    return result;
}

} // namespace wattmark
