#pragma once
// Project files are single-byte text in the Windows-1252 code page ("ANSI" on the systems the
// format comes from), whatever the platform the program runs on.

#include <QByteArray>
#include <QString>

namespace wattmark {

QString fromWindows1252(const char *bytes, qsizetype size);
inline QString fromWindows1252(const QByteArray &bytes)
{
    return fromWindows1252(bytes.constData(), bytes.size());
}

// The text in Windows-1252; a character the code page cannot hold becomes "?" and `lossy` (when
// given) is set.
QByteArray toWindows1252(const QString &text, bool *lossy = nullptr);

} // namespace wattmark
