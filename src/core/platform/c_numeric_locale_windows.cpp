#include "core/platform/c_numeric_locale.h"

#include <clocale>
#include <locale.h>
#include <string>

namespace wattmark {

// The Windows C runtime: the thread is given a locale of its own (a copy of the process's), its
// numeric category set to C, and both put back afterwards. A runtime without locales per thread
// (Wine's msvcrt answers -1) is left alone: Qt does not set the C runtime's locale on Windows, so
// it is still C there unless something else changed it for the whole process.
struct ScopedCNumericLocale::State
{
    int previousMode {-1};
    std::string previousNumeric;
    bool changed {false};
};

ScopedCNumericLocale::ScopedCNumericLocale()
    : m_state(std::make_unique<State>())
{
    m_state->previousMode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    if (m_state->previousMode == -1)
        return; // never the process's locale
    if (const char *numeric = std::setlocale(LC_NUMERIC, nullptr))
        m_state->previousNumeric = numeric;
    m_state->changed = std::setlocale(LC_NUMERIC, "C") != nullptr;
}

ScopedCNumericLocale::~ScopedCNumericLocale()
{
    if (m_state->previousMode == -1)
        return;
    if (m_state->changed && !m_state->previousNumeric.empty())
        std::setlocale(LC_NUMERIC, m_state->previousNumeric.c_str());
    _configthreadlocale(m_state->previousMode);
}

} // namespace wattmark
