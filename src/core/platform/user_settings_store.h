#pragma once
// Where the user's setup lives: on Windows the registry key of the language's key path under
// HKEY_CURRENT_USER\SOFTWARE (registry_settings_store_windows.h), elsewhere the settings file of the
// language (settingsFilePath). One source file per platform.

#include "core/state/language.h"
#include "core/storage/settings_store.h"

#include <memory>

namespace wattmark {

std::unique_ptr<SettingsStore> userSettingsStore(Language language);

} // namespace wattmark
