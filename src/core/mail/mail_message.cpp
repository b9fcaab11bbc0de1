#include "mail/mail_message.h"

#include <algorithm>

namespace wattmark {

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

MailMessage reportMail(const QString &address, const QString &subject, const QString &text,
                       const QString &attachmentPath)
{
    QString oneLine = subject;
    for (QChar &c : oneLine) {
        if (isControl(c))
            c = u' ';
    }
    return {address.trimmed(), oneLine, text, attachmentPath};
}

MailAddressProblem mailAddressProblem(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return MailAddressProblem::None;
    if (std::any_of(trimmed.cbegin(), trimmed.cend(), isControl))
        return MailAddressProblem::ControlCharacter;
    if (trimmed.startsWith(u'-'))
        return MailAddressProblem::Option;
    if (!trimmed.contains(u'@') || trimmed.startsWith(QLatin1StringView("mailto:"), Qt::CaseInsensitive))
        return MailAddressProblem::NotAnAddress;
    return MailAddressProblem::None;
}

} // namespace wattmark
