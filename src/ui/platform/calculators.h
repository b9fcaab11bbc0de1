#pragma once
// The calculator programs the desktop launcher looks for, the first installed one wins: the
// Windows calculator on Windows, the common calculators of the Linux desktops elsewhere. One source
// file per platform.

#include <QStringList>

namespace wattmark {

QStringList commonCalculators();

} // namespace wattmark
