/*
 * Sounds the platform's beep through Qt for the system beep service.
 */
#include "ui/services/beep.h"

#include <QApplication>

namespace wattmark {

void SystemBeep::beep()
{
    QApplication::beep();
}

} // namespace wattmark
