/*
 * Hands a mail to the Windows mail program through Simple MAPI. mapiMailFields turns the message's
 * texts into the 8-bit byte arrays MAPI reads. send loads the DLL for each mail, looks up
 * MAPISendMail, points MAPI's descriptor structs into those byte arrays and calls it with the
 * active window as parent. systemMailTransport makes this the system's transport on Windows.
 */
#include "ui/platform/mapi_mail_transport_windows.h"

#include "ui/platform/system_mail_transport.h"

#include <QDir>
#include <QFileInfo>

#include <QApplication>
#include <QWidget>

#include <windows.h>

#include <mapi.h>

namespace wattmark {

namespace {

QByteArray ansi(const QString &text)
{
    // On Windows the local 8-bit encoding is the ANSI code page, the one MAPISendMail reads.
    return text.toLocal8Bit();
}

} // namespace

MapiMailFields mapiMailFields(const MailMessage &message)
{
    MapiMailFields fields;
    fields.subject = ansi(message.subject);
    fields.text = ansi(message.text);
    // An empty recipient leaves both recipient fields empty, which send reads as a mail without
    // recipient.
    if (!message.recipient.isEmpty()) {
        fields.recipientName = ansi(message.recipient);
        fields.recipientAddress = "SMTP:" + ansi(message.recipient);
    }
    if (!message.attachmentPath.isEmpty()) {
        fields.attachmentPath = ansi(QDir::toNativeSeparators(message.attachmentPath));
        fields.attachmentName = ansi(QFileInfo(message.attachmentPath).fileName());
    }
    return fields;
}

MapiMailTransport::MapiMailTransport(QString library)
    : m_library(std::move(library))
{ }

MailResult MapiMailTransport::send(const MailMessage &message)
{
    // The library is loaded anew for each mail and freed on each return path that follows, so no
    // module stays loaded between mails.
    const HMODULE library = LoadLibraryW(reinterpret_cast<LPCWSTR>(m_library.utf16()));
    if (!library)
        return {MailResult::NoMailProgram};
    const auto sendMail
        = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void (*)()>(GetProcAddress(library, "MAPISendMail")));
    if (!sendMail) {
        FreeLibrary(library);
        return MailResult::missingFunction();
    }

    // fields must live until sendMail returns, because the descriptors below point into its byte
    // arrays.
    MapiMailFields fields = mapiMailFields(message);
    MapiRecipDesc recipient {};
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = fields.recipientName.data();
    recipient.lpszAddress = fields.recipientAddress.data();
    MapiFileDesc attachment {};
    // ULONG(-1) tells MAPI not to place the attachment at a position within the text.
    attachment.nPosition = ULONG(-1);
    attachment.lpszPathName = fields.attachmentPath.data();
    attachment.lpszFileName = fields.attachmentName.data();

    MapiMessage mail {};
    // Empty texts are passed as null pointers, not as empty strings.
    mail.lpszSubject = fields.subject.isEmpty() ? nullptr : fields.subject.data();
    mail.lpszNoteText = fields.text.isEmpty() ? nullptr : fields.text.data();
    if (!fields.recipientAddress.isEmpty()) {
        mail.nRecipCount = 1;
        mail.lpRecips = &recipient;
    }
    if (!fields.attachmentPath.isEmpty()) {
        mail.nFileCount = 1;
        mail.lpFiles = &attachment;
    }

    const QWidget *window = QApplication::activeWindow();
    const ULONG_PTR parent = window ? ULONG_PTR(window->winId()) : 0;
    // Session handle 0 lets MAPI log on by itself, with the logon dialog allowed by the flags; the
    // last argument is reserved and must be 0.
    const ULONG code = sendMail(0, parent, &mail, MapiSendMailFlags, 0);
    FreeLibrary(library);
    return {int(code)};
}

std::unique_ptr<MailTransport> systemMailTransport()
{
    return std::make_unique<MapiMailTransport>();
}

} // namespace wattmark
