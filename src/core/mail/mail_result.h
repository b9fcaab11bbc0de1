#pragma once
// What handing a mail to the user's mail program came to. The codes are those of Simple MAPI, the
// mail interface of Windows, so that every transport reports alike; the user interface shows a
// message for the codes above LogonFailure, and for a missing mail function.

#include <QString>

namespace wattmark {

struct MailResult
{
    enum Code : int {
        NoMailProgram = -1, // no mail program could be started at all
        Success = 0, // the compose window opened
        UserAbort = 1,
        Failure = 2,
        LogonFailure = 3,
        DiskFull = 4,
        InsufficientMemory = 5,
        AccessDenied = 6,
        Unknown = 7, // no Simple MAPI code: stands for anything the transport cannot name
        TooManySessions = 8,
        TooManyFiles = 9,
        TooManyRecipients = 10,
        AttachmentNotFound = 11,
        AttachmentOpenFailure = 12,
        AttachmentWriteFailure = 13,
        UnknownRecipient = 14,
        BadRecipientType = 15,
        NoMessages = 16,
        InvalidMessage = 17,
        TextTooLarge = 18,
        InvalidSession = 19,
        TypeNotSupported = 20,
        AmbiguousRecipient = 21,
        MessageInUse = 22,
        NetworkFailure = 23,
        InvalidEditFields = 24,
        InvalidRecipients = 25,
        NotSupported = 26,
    };

    int code {Success};
    // The mail function is installed but cannot be called; the code is then UserAbort.
    bool functionMissing {false};

    static MailResult missingFunction() { return {UserAbort, true}; }
    // An error the mail program reported that the user is told about.
    bool isReportedError() const { return code > LogonFailure; }

    bool operator==(const MailResult &) const = default;
};

// The text for a result code ("SUCCESS", "NO MESSAGES / BAD RECIPIENT" ...); "UNKNOWN" for a
// code without a text of its own.
QString mailErrorText(int code);
// "Error detected while sending mail [" + the code's text + "]".
QString mailErrorMessage(int code);
// "E-Mail function [MAPI] is not available."
QString mailFunctionMissingMessage();

} // namespace wattmark
