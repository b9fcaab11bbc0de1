#include "core/state/startup_settings.h"

namespace wattmark {

std::optional<SettingsProblem> readStartupSettings(SettingsStore &store, ProgramState &state)
{
    const QString prg = QStringLiteral("PRG");
    SettingsSession session(store);
    state.showIntroPanel = readFlag(store, prg, QStringLiteral("RS"), true);
    store.setValue(prg, QStringLiteral("PROGRAMPATH"), state.programFolder);
    store.setValue(prg, QStringLiteral("PROGRAMVERSION"), ProgramVersion);
    for (int i = 0; i < RecentFileCount; ++i)
        state.recentFiles[i] = readText(store, QStringLiteral("FHIS"), QStringLiteral("H%1").arg(i + 1));
    state.showWelcomeAtStart = readFlag(store, QStringLiteral("PROGRAM"), QStringLiteral("L6"), true);
    return session.close();
}

} // namespace wattmark
