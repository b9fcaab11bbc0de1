/*
 * Windows builds keep the setup in the registry, under SOFTWARE followed by the language's key
 * path. The path's forward slashes become backslashes, and the store places the key under
 * HKEY_CURRENT_USER.
 */
#include "core/platform/user_settings_store.h"

#include "core/platform/registry_settings_store_windows.h"

namespace wattmark {

std::unique_ptr<SettingsStore> userSettingsStore(Language language)
{
    return std::make_unique<RegistrySettingsStore>(QStringLiteral("SOFTWARE\\")
                                                   + QString(settingsKeyPath(language)).replace(u'/', u'\\'));
}

} // namespace wattmark
