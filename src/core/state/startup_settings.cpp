/*
 * Reads the start-up flags and recent files into the program state and records the program's
 * folder and version.
 */
#include "core/state/startup_settings.h"

#include "core/setup/settings_keys.h"

namespace wattmark {

Done<SettingsProblem> readStartupSettings(SettingsStore &store, ProgramState &state)
{
    // The session keeps the store open for every read and write, so it is loaded once and saved
    // once.
    SettingsSession session(store);
    state.showIntroPanel = readFlag(store, keys::Start, keys::ShowIntroduction, true);
    store.setValue(keys::Start, keys::ProgramPath, state.programFolder);
    store.setValue(keys::Start, keys::ProgramVersion, ProgramVersion);
    for (int i = 0; i < RecentFileCount; ++i)
        state.recentFiles[i] = readText(store, keys::RecentFiles, keys::RecentFilePrefix + QString::number(i + 1));
    state.showWelcomeAtStart = readFlag(store, keys::Program, keys::ShowWelcome, true);
    return session.close();
}

} // namespace wattmark
