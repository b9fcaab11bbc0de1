/*
 * Lists the calculator programs tried on desktops other than Windows, in order; the launcher
 * starts the first one found on the search path.
 */
#include "ui/platform/calculators.h"

namespace wattmark {

QStringList commonCalculators()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),      QStringLiteral("qalculate-qt"),
            QStringLiteral("qalculate-gtk"),    QStringLiteral("galculator"), QStringLiteral("mate-calc"),
            QStringLiteral("speedcrunch"),      QStringLiteral("kalk"),       QStringLiteral("xcalc")};
}

} // namespace wattmark
