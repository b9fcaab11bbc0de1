#pragma once
// A failed operating-system operation, as the user is told about it: the error code and the
// system's own text for it. The core returns it; the user interface shows it (a warning with an OK
// button) through the Messages service.

#include <QString>

namespace wattmark {

struct SystemError
{
    int code {0};
    QString text;

    bool isError() const { return code != 0; }

    // The C library's text for an errno value; code 0 is "no error".
    static SystemError fromErrno(int errnoValue);
};

} // namespace wattmark
