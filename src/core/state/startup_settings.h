#pragma once
// The settings the main window reads and writes when it is first shown.

#include "core/state/program_state.h"
#include "core/storage/settings_store.h"

#include <optional>

namespace wattmark {

// Reads PRG/RS, FHIS/H1..H4 and PROGRAM/L6 into the state and writes PRG/PROGRAMPATH and
// PRG/PROGRAMVERSION, in one opening of the store. Missing values give their defaults; a store
// that cannot be written is reported, the values read stand all the same.
Done<SettingsProblem> readStartupSettings(SettingsStore &store, ProgramState &state);

} // namespace wattmark
