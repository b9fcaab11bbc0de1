#pragma once
// Hands a mail to the user's own mail program, which opens its compose window with the fields
// filled in for the user to check and send.

#include "core/mail/mail_message.h"
#include "core/mail/mail_result.h"

namespace wattmark {

class MailTransport
{
public:
    virtual ~MailTransport() = default;
    // The result's code is one of MailResult's: Success when the compose window opened,
    // NoMailProgram when no mail program could be started, an error code otherwise. Shows nothing.
    virtual MailResult send(const MailMessage &message) = 0;
};

} // namespace wattmark
