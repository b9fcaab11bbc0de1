#pragma once
// Why a file could not be read or written: the file and the reason, as the user is told about it.
// Every layer reports a failed file operation in this one shape, so every message names the file
// and says why.

#include <QString>

class QFileDevice;

namespace wattmark {

struct FileFailure
{
    QString path; // the file (or folder) concerned, as the program named it
    QString reason; // the system's or the program's own words
    int code {0}; // the system's error number, where one is known

    // "<file>: <reason>", the file with the system's separators: the line a message or stderr shows
    // (the file or the reason alone when the other is not known).
    QString text() const;

    // The failure of a file device (QFile, QSaveFile) that could not be opened, read or written.
    static FileFailure fromDevice(const QFileDevice &device, const QString &path);
    // The failure the C library reports with `errnoValue`, in the system's words.
    static FileFailure fromErrno(const QString &path, int errnoValue);
};

// The C library's text for an errno value, in the system's words; empty for 0 (no error).
QString systemErrorText(int errnoValue);

} // namespace wattmark
