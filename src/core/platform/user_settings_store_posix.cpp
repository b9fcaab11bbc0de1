/*
 * Non-Windows builds keep the setup in an INI file at the language's settings file path.
 */
#include "core/platform/user_settings_store.h"

namespace wattmark {

std::unique_ptr<SettingsStore> userSettingsStore(Language language)
{
    return std::make_unique<IniSettingsStore>(settingsFilePath(language));
}

} // namespace wattmark
