#pragma once
// The services a window uses to reach the user and the desktop, in one bundle that the program
// fills with the real ones and the tests with fakes.

#include "ui/services/beep.h"
#include "ui/services/clock.h"
#include "ui/services/export_options_dialogs.h"
#include "ui/services/file_dialogs.h"
#include "ui/services/launcher.h"
#include "ui/services/mail_transport.h"
#include "ui/services/messages.h"
#include "ui/services/program_exit.h"

namespace wattmark {

struct Services
{
    Messages &messages;
    Beep &beep;
    FileDialogs &fileDialogs;
    Launcher &launcher;
    Clock &clock;
    ProgramExit &exit;
    ExportOptionsDialogs &exportOptions;
    MailTransport &mail;
};

} // namespace wattmark
