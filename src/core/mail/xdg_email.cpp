/*
 * Builds the xdg-email command line for a mail and turns xdg-email's exit code back into a mail
 * result; neither function starts the program.
 */
#include "core/mail/xdg_email.h"

namespace wattmark {

QStringList xdgEmailArguments(const MailMessage &message)
{
    // Without --utf8, xdg-email takes the texts to be in the locale's encoding; ours are UTF-8.
    QStringList arguments {QStringLiteral("--utf8")};
    if (!message.subject.isEmpty())
        arguments << QStringLiteral("--subject") << message.subject;
    if (!message.text.isEmpty())
        arguments << QStringLiteral("--body") << message.text;
    if (!message.attachmentPath.isEmpty())
        arguments << QStringLiteral("--attach") << message.attachmentPath;
    // The address goes last, after every option, as the single positional argument.
    if (!message.recipient.isEmpty())
        arguments << message.recipient;
    return arguments;
}

MailResult xdgEmailResult(int exitCode)
{
    switch (exitCode) {
    case 0:
        return {MailResult::Success};
    case 1:
        return {MailResult::InvalidMessage};
    case 2:
        return {MailResult::AttachmentNotFound};
    // Both codes mean no composer could be opened, so the user gets the no-mail-program handling.
    case 3:
    case 4:
        return {MailResult::NoMailProgram};
    case 5:
        return {MailResult::AttachmentOpenFailure};
    default:
        return {MailResult::Unknown};
    }
}

} // namespace wattmark
