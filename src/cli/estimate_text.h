#pragma once
// The readable output of `wattmark-cli estimate`: per file the rows of the results page, the
// drive's system curve and its warnings, the energy and CO2 figures and the drive's lifetime value.

#include "core/pipeline/project_estimate.h"

class QTextStream;

namespace wattmark::cli {

void printEstimate(QTextStream &out, const ProjectEstimate &estimate);

} // namespace wattmark::cli
