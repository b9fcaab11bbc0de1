#pragma once
// The project parameters with the built-in list registered, as the program has them after its
// start. The tables are large: they live on the heap, not on the test's stack.

#include "core/parameters/parameter_table.h"

#include <QtGlobal>

#include <memory>

namespace wattmark::testing {

inline std::unique_ptr<ProjectParameters> registeredParameters()
{
    auto parameters = std::make_unique<ProjectParameters>();
    if (const Done<ParameterListError> registered = parameters->registerAllParameters(); !registered)
        qFatal("built-in parameter list rejected: %s", qPrintable(registered.error().message));
    return parameters;
}

} // namespace wattmark::testing
