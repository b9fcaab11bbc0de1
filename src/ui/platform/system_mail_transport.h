#pragma once
// The system's way of handing a mail to the user's mail program: Simple MAPI on Windows
// (mapi_mail_transport_windows.h), xdg-email elsewhere (xdg_email_transport_posix.h).

#include "ui/services/mail_transport.h"

#include <memory>

namespace wattmark {

std::unique_ptr<MailTransport> systemMailTransport();

} // namespace wattmark
