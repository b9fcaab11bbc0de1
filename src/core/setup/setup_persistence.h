#pragma once
// Moving the program setup between the settings store, memory (ProgramSetup), the setup window's
// controls (SetupForm) and the parameter table.
//
// The store's layout: section EFF holds the 60 curve values ("0.970", three decimals, "."; one
// outside 0..1, the range the setup window allows, is read as its default), the custom titles and
// the selection flags; PROGRAM the report options L1..L7, the power unit PS, the currency mode CS
// and the custom currency code CC; CUSTOMREP the logo file, the closing lines and the report's paper PAPER ("a4" or
// "letter"; missing or unknown: the locale's paper, see defaultPaperSize); USER the two memos, their lines joined by CR
// LF; SENSITIVITY, beside the spans, the report's sensitivity page REPORT ("1" or "0"; missing: on).
//
// Each operation brackets its reads and writes in one opening of the store and returns what
// writing the store ran into, if anything; the values in memory are set either way.

#include "core/setup/program_setup.h"
#include "core/storage/settings_store.h"

#include <optional>

namespace wattmark {

class ParameterTable;

// The whole setup from the store, once at start-up: into memory, the form and the parameter
// table. Ends by writing every value back, so that after the first start the store holds the
// whole setup.
Done<SettingsProblem> loadSetupAtStartup(SettingsStore &store, ProgramSetup &setup, SetupForm &form,
                                         ParameterTable &parameters);

// The setup from the store, then the curves and custom selections from the parameter table (that
// is, from the open project). After a project has been read and before the setup window opens.
Done<SettingsProblem> loadSetupForOpenProject(SettingsStore &store, ProgramSetup &setup, SetupForm &form,
                                              const ParameterTable &parameters);

// Every setting from the form into memory and the store; the custom selections into the
// parameter table and the hidden lists.
Done<SettingsProblem> saveSetup(SettingsStore &store, ProgramSetup &setup, SetupForm &form, ParameterTable &parameters);

// The memos from the store into the form (the setup window does this each time it is shown).
Done<SettingsProblem> readMemos(SettingsStore &store, SetupForm &form);

// The report's share of the setup, reading only (the store is neither opened nor written, so a
// tool can read the user's setup without touching it): the report options, the paper, the logo
// file, the closing lines and the two memos.
void readReportSettings(const SettingsStore &store, ProgramSetup &setup, SetupForm &form);

// A stored real: the default text when missing; a text that is not a plain number, or a number
// outside minimum..maximum, is replaced in the store by the default text, whose value is then used.
// The store must be open.
double readStoredNumber(SettingsStore &store, const QString &section, const QString &name, const QString &defaultText,
                        double minimum, double maximum);

} // namespace wattmark
