/*
 * Flushes every C output stream, then ends the process without running destructors or exit
 * handlers.
 */
#include "ui/services/program_exit.h"

#include <cstdio>
#include <cstdlib>

namespace wattmark {

void ImmediateExit::exit(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace wattmark
