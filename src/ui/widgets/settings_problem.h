#pragma once
// Telling the user that the settings store could not be read or written. The program goes on with
// the values in memory; the user hears of it once per run, whichever window ran into it.

#include "ui/widgets/app_context.h"

#include "core/result/expected.h"

namespace wattmark {

void reportSettingsProblem(AppContext &context, const Done<SettingsProblem> &stored);

} // namespace wattmark
