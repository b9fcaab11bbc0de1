#pragma once
// The mail hand-over of Linux and the other free desktops. Not built for Windows.

#include "ui/services/mail_transport.h"

#include <QObject>

#include <chrono>

namespace wattmark {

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
