#pragma once
// wattmark-cli duty LOG.csv --column NAME|NUMBER [--flow-percent | --speed-percent | --design-flow X]
// [--gap-limit MIN] [--standstill PERCENT] [--json]: a measured log made into the ten duty
// percentages and the operating hours, with what was skipped, as the import on System Data makes
// it. Touches no project.

#include "cli/cli_main.h"
#include "cli/json_writer.h"

#include "core/measured/measured_duty.h"

namespace wattmark::cli {

SubCommand dutyCommand();

// The duty of a log as one JSON object.
void writeMeasuredDuty(JsonWriter &json, const QString &file, const QString &column, LogQuantity quantity,
                       const MeasuredDuty &duty);

} // namespace wattmark::cli
