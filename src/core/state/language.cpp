/*
 * Maps a language name to a Language, gives each language its own settings location, and loads the
 * German translations into the application.
 */
#include "core/state/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace wattmark {

std::optional<Language> languageFromName(const QString &name)
{
    // Blanks around the name and its case do not count: " Deutsch " gives German, as "de" does.
    const QString lower = name.trimmed().toLower();
    if (lower == u"en" || lower == u"english")
        return Language::English;
    if (lower == u"de" || lower == u"german" || lower == u"deutsch")
        return Language::German;
    return std::nullopt;
}

QString settingsKeyPath(Language language)
{
    return language == Language::German ? QStringLiteral("Quenvar/QVE_DE/SETUP") : QStringLiteral("Quenvar/QVE/SETUP");
}

QString settingsFilePath(Language language)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + settingsKeyPath(language);
}

bool installTranslations(QCoreApplication &application, Language language)
{
    if (language != Language::German)
        return true;

    auto *qtTexts = new QTranslator(&application);
    // Qt's own texts are optional: when they cannot be loaded the translator is deleted and Qt's
    // dialogs stay in English.
    if (qtTexts->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;

    auto *ownTexts = new QTranslator(&application);
    // Only the program's own table decides the result; both translators are children of the
    // application, so installed ones live as long as it does.
    if (!ownTexts->load(QStringLiteral(":/i18n/wattmark_de.qm"))) {
        delete ownTexts;
        return false;
    }
    QCoreApplication::installTranslator(ownTexts);
    return true;
}

} // namespace wattmark
