#include "core/mail/mail_message.h"

#include <QList>

#include <algorithm>

namespace wattmark {

namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool isLetterOrDigit(char32_t c)
{
    return QChar::isLetter(c) || QChar::isDigit(c);
}

// Letters, digits and ". _ % + -": nothing a mail program's command line or a mailto link could
// read as a separator, a quote or a field of its own.
bool isLocalPartCharacter(char32_t c)
{
    return isLetterOrDigit(c) || c == U'.' || c == U'_' || c == U'%' || c == U'+' || c == U'-';
}

bool isDomainCharacter(char32_t c)
{
    return isLetterOrDigit(c) || c == U'.' || c == U'-';
}

// One plain address: a local part, exactly one "@", a domain of labels joined by single dots.
bool isPlainAddress(const QString &address)
{
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    const QList<uint> local = address.left(at).toUcs4();
    const QString domainText = address.mid(at + 1);
    const QList<uint> domain = domainText.toUcs4();
    if (domain.isEmpty() || domainText.startsWith(u'.') || domainText.endsWith(u'.')
        || domainText.contains(QLatin1StringView("..")))
        return false;
    return std::all_of(local.cbegin(), local.cend(), [](uint c) { return isLocalPartCharacter(c); })
        && std::all_of(domain.cbegin(), domain.cend(), [](uint c) { return isDomainCharacter(c); });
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
    if (!isPlainAddress(trimmed))
        return MailAddressProblem::NotAnAddress;
    return MailAddressProblem::None;
}

} // namespace wattmark
