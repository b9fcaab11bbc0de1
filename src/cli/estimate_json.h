#pragma once
// The JSON output of `wattmark-cli estimate`: one object per file with the application, units and
// currency, the duty cycle and flow hours, every method's power and cost per flow point, the cost,
// savings and payback rows of the results page, the drive's system curve and its lifetime value.

#include "cli/json_writer.h"
#include "core/pipeline/project_estimate.h"

namespace wattmark::cli {

// "outlet_damper" ...: the id of a method in the JSON output.
const char *methodId(Method method);

void writeEstimate(JsonWriter &json, const ProjectEstimate &estimate);

// The object of a file that keeps its place in the array without an estimate (its duty cycle does
// not total 100): the file, the message and the system curve.
void writeNotEstimated(JsonWriter &json, const QString &file, const ProjectNotEstimated &why);

} // namespace wattmark::cli
