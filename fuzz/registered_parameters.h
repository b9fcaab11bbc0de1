#pragma once
// The built-in parameter list, registered once for the whole fuzzing run; every input starts from
// copies of its tables.

#include "core/parameters/parameter_table.h"

#include <cstdlib>

namespace wattmark::fuzzing {

inline const ProjectParameters &registeredParameters()
{
    static ProjectParameters *parameters = [] {
        auto *registered = new ProjectParameters;
        if (!registered->registerAllParameters())
            std::abort();
        return registered;
    }();
    return *parameters;
}

} // namespace wattmark::fuzzing
