#include "core/platform/c_numeric_locale.h"

#include <clocale>
#include <locale.h>

namespace wattmark {

// POSIX: a locale object of the thread's own categories with the C numeric one, made the thread's
// locale with uselocale().
struct ScopedCNumericLocale::State
{
    locale_t numeric {nullptr};
    locale_t previous {nullptr};
};

ScopedCNumericLocale::ScopedCNumericLocale()
    : m_state(std::make_unique<State>())
{
    const locale_t current = uselocale(nullptr);
    // glibc and the BSDs copy LC_GLOBAL_LOCALE too: the thread keeps the user's other categories.
    const locale_t base = duplocale(current);
    if (!base)
        return;
    m_state->numeric = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!m_state->numeric) {
        freelocale(base);
        return;
    }
    m_state->previous = uselocale(m_state->numeric);
}

ScopedCNumericLocale::~ScopedCNumericLocale()
{
    if (!m_state->numeric)
        return;
    uselocale(m_state->previous);
    freelocale(m_state->numeric);
}

} // namespace wattmark
