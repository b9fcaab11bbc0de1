#include "core/state/language.h"

#include "core/storage/registry_settings_store.h"
#include "core/storage/settings_store.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace wattmark {

std::optional<Language> languageFromName(const QString &name)
{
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

std::unique_ptr<SettingsStore> userSettingsStore(Language language)
{
#ifdef Q_OS_WIN
    return std::make_unique<RegistrySettingsStore>(QStringLiteral("SOFTWARE\\")
                                                   + QString(settingsKeyPath(language)).replace(u'/', u'\\'));
#else
    return std::make_unique<IniSettingsStore>(settingsFilePath(language));
#endif
}

bool installTranslations(QCoreApplication &application, Language language)
{
    if (language != Language::German)
        return true;

    auto *qtTexts = new QTranslator(&application);
    if (qtTexts->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;

    auto *ownTexts = new QTranslator(&application);
    if (!ownTexts->load(QStringLiteral(":/i18n/wattmark_de.qm"))) {
        delete ownTexts;
        return false;
    }
    QCoreApplication::installTranslator(ownTexts);
    return true;
}

} // namespace wattmark
