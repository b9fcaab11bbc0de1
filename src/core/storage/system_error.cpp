/*
 * Turns an errno value into a SystemError carrying the C library's locally encoded text.
 */
#include "core/storage/system_error.h"

#include <cstring>

namespace wattmark {

SystemError SystemError::fromErrno(int errnoValue)
{
    if (errnoValue == 0)
        return {};
    return {errnoValue, QString::fromLocal8Bit(std::strerror(errnoValue))};
}

} // namespace wattmark
