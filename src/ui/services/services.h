#pragma once
// The services a window uses to reach the user and the desktop, in one bundle that the program
// fills with the real ones and the tests with fakes.

#include "services/beep.h"
#include "services/clock.h"
#include "services/export_options_dialogs.h"
#include "services/file_dialogs.h"
#include "services/launcher.h"
#include "services/mail_transport.h"
#include "services/messages.h"
#include "services/program_exit.h"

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
