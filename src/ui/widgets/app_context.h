#pragma once
// What every window of the program shares: the program-wide state, the project's parameter
// tables, the settings store, the language, the services, the program setup and the folder of
// our own for the files the program makes.

#include "core/parameters/parameter_table.h"
#include "core/setup/program_setup.h"
#include "core/state/language.h"
#include "core/state/private_folder.h"
#include "core/state/program_state.h"
#include "core/storage/settings_store.h"
#include "ui/services/services.h"

namespace wattmark {

struct AppContext
{
    AppContext(SettingsStore &settingsStore, Services programServices, Language programLanguage)
        : settings(settingsStore)
        , services(programServices)
        , language(programLanguage)
    { }

    ProgramState state;
    ProjectParameters parameters;
    SettingsStore &settings;
    Services services;
    Language language {DefaultLanguage};
    ProgramSetup setup; // the setup in effect
    SetupForm setupForm; // what the setup window's controls hold, also while it is closed
    bool settingsProblemReported {false}; // a settings store problem is told once per run
    PrivateFolder privateFolder; // for the files the program makes for itself, made at the first use
};

} // namespace wattmark
