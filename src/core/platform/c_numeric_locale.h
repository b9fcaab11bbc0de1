#pragma once
// Numbers in file formats are written with a decimal point whatever the user's locale. A library
// that formats them with the C library's printf (libxlsxwriter) follows LC_NUMERIC, which a Qt
// program sets from the user's locale at start: under a German locale it would write "1,5".
//
// ScopedCNumericLocale gives the calling thread the C numeric locale for the lifetime of the
// object and puts back what it had; other threads and the process-wide locale are left alone, so
// it is safe on a worker thread. One source file per platform implements it.

#include <memory>

namespace wattmark {

class ScopedCNumericLocale
{
public:
    ScopedCNumericLocale();
    ~ScopedCNumericLocale();
    ScopedCNumericLocale(const ScopedCNumericLocale &) = delete;
    ScopedCNumericLocale &operator=(const ScopedCNumericLocale &) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace wattmark
