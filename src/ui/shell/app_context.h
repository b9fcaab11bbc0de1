#pragma once
// What every window of the program shares: the program-wide state, the project's parameter
// tables, the settings store, the language and the services.

#include "parameters/parameter_table.h"
#include "services/services.h"
#include "setup/settings_store.h"
#include "state/language.h"
#include "state/program_state.h"

namespace wattmark {

struct AppContext
{
    ProgramState state;
    ProjectParameters parameters;
    SettingsStore &settings;
    Services services;
    Language language {DefaultLanguage};
};

} // namespace wattmark
