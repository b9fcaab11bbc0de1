#pragma once
// The two languages of the user interface. German is in effect unless the command line asks for
// English; the settings store's location follows the language, so each keeps its own setup.

#include <QString>

#include <optional>

class QCoreApplication;

namespace wattmark {

enum class Language { English = 1, German = 2 };

inline constexpr Language DefaultLanguage = Language::German;

// "en" / "english" and "de" / "german" (any case); anything else is not a language.
std::optional<Language> languageFromName(const QString &name);

// "Quenvar/QVE_DE/SETUP" for German, "Quenvar/QVE/SETUP" for English.
QString settingsKeyPath(Language language);
// The settings file: the key path under the user's configuration folder.
QString settingsFilePath(Language language);

// Installs the program's own German texts and Qt's (standard dialogs, command-line help) for
// German; English needs nothing, it is the source text. Returns false when the program's table
// could not be loaded.
bool installTranslations(QCoreApplication &application, Language language);

} // namespace wattmark
