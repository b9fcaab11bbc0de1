#pragma once
// The operating system's own words for a failed file operation, as the program passes them on:
// on POSIX systems the C library's text for the errno value, on Windows the system's text for its
// error code (which words the same failures its own way, and tells apart a missing file from a
// missing folder).

#include <QString>

#include <cerrno> // the errno values callers pass
#include <cstring>

namespace wattmark::testing {

// The Windows error codes the tests meet (winerror.h).
enum WindowsError {
    SameAsPosix = 0, // Qt words it itself, alike on every system
    FileNotFound = 2, // ERROR_FILE_NOT_FOUND
    PathNotFound = 3, // ERROR_PATH_NOT_FOUND
    AccessDenied = 5, // ERROR_ACCESS_DENIED
    DiskFull = 112, // ERROR_DISK_FULL
};

inline QString systemReason(int errnoValue, [[maybe_unused]] WindowsError windowsError)
{
#ifdef Q_OS_WIN
    if (windowsError != SameAsPosix)
        return qt_error_string(windowsError);
#endif
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

} // namespace wattmark::testing
