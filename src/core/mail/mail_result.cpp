/*
 * Maps mail result codes to the translated texts the user is shown. mailErrorText() gives each
 * Simple MAPI code its text, mailErrorMessage() wraps that text in the sending-error sentence, and
 * mailFunctionMissingMessage() is the separate text for a mail function that cannot be called. All
 * texts come from the one translation context that TTranslationForm declares.
 */
#include "core/mail/mail_result.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

// Exists only to give tr() a translation context; it holds no data.
struct TTranslationForm
{
    Q_DECLARE_TR_FUNCTIONS(TTranslationForm)
};

} // namespace

// Codes without a case fall to "UNKNOWN": Unknown (7), NoMailProgram (-1) and any number outside
// the enum. BadRecipientType and NoMessages share one text. Success and UserAbort have texts even
// though isReportedError() keeps them from the user.
QString mailErrorText(int code)
{
    switch (code) {
    case MailResult::Success:
        return TTranslationForm::tr("SUCCESS", "IDS_19");
    case MailResult::UserAbort:
        return TTranslationForm::tr("USER_ABORT", "IDS_23");
    case MailResult::Failure:
        return TTranslationForm::tr("EMAIL FAILURE", "IDS_24");
    case MailResult::LogonFailure:
        return TTranslationForm::tr("LOGON FAILURE", "IDS_30");
    case MailResult::DiskFull:
        return TTranslationForm::tr("DISK FULL", "IDS_34");
    case MailResult::InsufficientMemory:
        return TTranslationForm::tr("INSUFFICIENT MEMORY", "IDS_35");
    case MailResult::AccessDenied:
        return TTranslationForm::tr("ACCESS DENIED", "IDS_36");
    case MailResult::TooManySessions:
        return TTranslationForm::tr("TOO MANY SESSIONS", "IDS_37");
    case MailResult::TooManyFiles:
        return TTranslationForm::tr("TOO MANY FILES", "IDS_38");
    case MailResult::TooManyRecipients:
        return TTranslationForm::tr("TOO MANY RECIPIENTS", "IDS_39");
    case MailResult::AttachmentNotFound:
        return TTranslationForm::tr("ATTACHMENT NOT FOUND", "IDS_40");
    case MailResult::AttachmentOpenFailure:
        return TTranslationForm::tr("ATTACHMENT OPEN FAILURE", "IDS_48");
    case MailResult::AttachmentWriteFailure:
        return TTranslationForm::tr("ATTACHMENT WRITE FAILURE", "IDS_49");
    case MailResult::UnknownRecipient:
        return TTranslationForm::tr("UNKNOWN RECIPIENT", "IDS_50");
    case MailResult::BadRecipientType:
    case MailResult::NoMessages:
        return TTranslationForm::tr("NO MESSAGES / BAD RECIPIENT", "IDS_51");
    case MailResult::InvalidMessage:
        return TTranslationForm::tr("INVALID MESSAGE", "IDS_52");
    case MailResult::TextTooLarge:
        return TTranslationForm::tr("MESSAGE TOO BIG", "IDS_53");
    case MailResult::InvalidSession:
        return TTranslationForm::tr("INVALID SESSION", "IDS_54");
    case MailResult::TypeNotSupported:
        return TTranslationForm::tr("MAIL TYPE NOT SUPPORTED", "IDS_55");
    case MailResult::AmbiguousRecipient:
        return TTranslationForm::tr("AMBIGUOUS RECIPIENT", "IDS_56");
    case MailResult::MessageInUse:
        return TTranslationForm::tr("MESSAGE IN USE", "IDS_57");
    case MailResult::NetworkFailure:
        return TTranslationForm::tr("NETWORK FAILURE", "IDS_58");
    case MailResult::InvalidEditFields:
        return TTranslationForm::tr("INVALID EDIT FIELDS", "IDS_59");
    case MailResult::InvalidRecipients:
        return TTranslationForm::tr("INVALID RECIPIENTS", "IDS_60");
    case MailResult::NotSupported:
        return TTranslationForm::tr("NO SUPPORTED", "IDS_70");
    default:
        return TTranslationForm::tr("UNKNOWN", "IDS_71");
    }
}

QString mailErrorMessage(int code)
{
    // Untranslated, AttachmentNotFound gives "Error detected while sending mail [ATTACHMENT NOT
    // FOUND]".
    return TTranslationForm::tr("Error detected while sending mail [", "IDS_76") + mailErrorText(code) + u']';
}

QString mailFunctionMissingMessage()
{
    return TTranslationForm::tr("E-Mail function [MAPI] is not available.", "IDS_75");
}

} // namespace wattmark
