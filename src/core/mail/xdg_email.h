#pragma once
// The desktop's xdg-email opens the user's preferred mail composer. These are the arguments it is
// given for a mail and what its exit codes come to.

#include "core/mail/mail_message.h"
#include "core/mail/mail_result.h"

#include <QStringList>

namespace wattmark {

// The arguments, all texts in UTF-8: the subject, the text and the attachment where the mail has
// them (xdg-email refuses an option with an empty value), then the recipient's address. The
// address must have passed mailAddressProblem(): xdg-email knows no "--" to end its options.
QStringList xdgEmailArguments(const MailMessage &message);

// xdg-email's exit code as a mail result: 0 success; 1 a syntax error (InvalidMessage); 2 the
// attachment is missing (AttachmentNotFound); 3 no tool to open a mail composer and 4 the composer
// could not be opened (NoMailProgram: the desktop reports a missing mailto handler as 4); 5 the
// attachment cannot be read (AttachmentOpenFailure); any other code Unknown.
MailResult xdgEmailResult(int exitCode);

} // namespace wattmark
