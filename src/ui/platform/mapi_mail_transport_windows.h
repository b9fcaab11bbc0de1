#pragma once
// The Windows program's mail transport: Simple MAPI, the mail interface every Windows mail
// program offers. MAPISendMail of the system's MAPI32.DLL gets the mail with the flags "log on
// with a user interface" and "show the compose dialog", the program's active window as parent,
// and returns when the user has sent or discarded the mail; its return code is the result.
// MAPI32.DLL missing gives NoMailProgram, an entry MAPISendMail missing missingFunction(). Not
// built for other systems.

#include "ui/services/mail_transport.h"

#include <QByteArray>
#include <QString>

namespace wattmark {

// The flags MAPISendMail is called with: MAPI_LOGON_UI (1) | MAPI_DIALOG (8).
inline constexpr unsigned long MapiSendMailFlags = 9;

// The texts of a mail as Simple MAPI takes them: the Windows ANSI code page, the address with
// its "SMTP:" prefix, the attachment's file name without its folder.
struct MapiMailFields
{
    QByteArray subject;
    QByteArray text;
    QByteArray recipientName; // the address as typed; empty: no recipient
    QByteArray recipientAddress; // "SMTP:" + the address
    QByteArray attachmentPath; // empty: no attachment
    QByteArray attachmentName;
};
MapiMailFields mapiMailFields(const MailMessage &message);

class MapiMailTransport final : public MailTransport
{
public:
    // `library`: the DLL to load; tests give a stand-in.
    explicit MapiMailTransport(QString library = QStringLiteral("MAPI32.DLL"));
    MailResult send(const MailMessage &message) override;

private:
    QString m_library;
};

} // namespace wattmark
