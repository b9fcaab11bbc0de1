#pragma once
// Hands a mail to the user's own mail program, which opens its compose window with the fields
// filled in for the user to check and send.

#include "core/mail/mail_message.h"
#include "core/mail/mail_result.h"

#include <QObject>

#include <chrono>

namespace wattmark {

class MailTransport
{
public:
    virtual ~MailTransport() = default;
    // The result's code is one of MailResult's: Success when the compose window opened,
    // NoMailProgram when no mail program could be started, an error code otherwise. Shows nothing.
    virtual MailResult send(const MailMessage &message) = 0;
};

// The desktop's xdg-email, found on the search path and started with an argument list (no shell
// reads the texts). It is given `patience` to finish; one still running after that is taking its
// time with a mail program it has started (which it may wait for until that program ends), so the
// compose window counts as opened, and xdg-email runs on until it ends by itself or this object
// goes away.
class XdgEmailTransport final : public MailTransport
{
public:
    explicit XdgEmailTransport(std::chrono::milliseconds patience = std::chrono::seconds(5));
    // An xdg-email still running is ended; the mail program it started stays open.
    ~XdgEmailTransport() override;

    MailResult send(const MailMessage &message) override;

private:
    std::chrono::milliseconds m_patience;
    QObject m_stillRunning; // parent of the xdg-email processes still running
};

} // namespace wattmark
