#pragma once
// A mail for the user's mail program: it opens its compose window with these fields filled in, and
// the user checks and sends the mail there. The program itself sends nothing.

#include <QString>

namespace wattmark {

struct MailMessage
{
    QString recipient; // the plain address, as "name@example.com"; empty: no recipient
    QString subject; // empty: no subject
    QString text; // lines joined with "\n"; empty: no text
    QString attachmentPath; // the file to attach; empty: no attachment

    bool operator==(const MailMessage &) const = default;
};

// The report mail from what the e-mail dialog holds: the address without the blanks around it, the
// subject on one line (line breaks and other control characters become blanks), the text as typed.
MailMessage reportMail(const QString &address, const QString &subject, const QString &text,
                       const QString &attachmentPath);

// Why an address cannot go to the mail program. The mail program's starter reads it from its
// command line, where a leading hyphen makes an option of it and "mailto:" a link whose fields
// (an attachment among them) a mail program may follow; a line break would start a header of its
// own. xdg-email hands the address on to some mail programs inside a quoted, comma-separated list
// of fields (Thunderbird: to='...',attachment='...'), so a quote, a comma or an "=" in it could add
// a field, an attachment among them. Only a plain address is taken: letters, digits and
// ". _ % + -" before exactly one "@", then a domain of letters, digits, "-" and single dots. An
// empty address is fine: the mail goes out without a recipient.
enum class MailAddressProblem {
    None,
    Option, // starts with "-"
    ControlCharacter, // a line break, tab or other control character
    NotAnAddress, // not one plain address: no "@" or more than one, a "mailto:" link, a name,
                  // several addresses, quotes, commas, blanks ...
};
// The address is taken without the blanks around it, as reportMail() takes it.
MailAddressProblem mailAddressProblem(const QString &address);

} // namespace wattmark
