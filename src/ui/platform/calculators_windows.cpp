#include "ui/platform/calculators.h"

namespace wattmark {

QStringList commonCalculators()
{
    return {QStringLiteral("calc")}; // the Windows calculator, on every Windows in the system folder
}

} // namespace wattmark
