#pragma once
// A measured log read line by line: the whole file passes through a buffer of about a megabyte, so
// a year of one-minute data needs no more memory than a day of it.

#include <QByteArray>
#include <QStringDecoder>

#include <optional>
#include <string_view>

class QFile;

namespace wattmark {

inline constexpr qsizetype LongestLogLine = 64 * 1024;

// The lines of a file one after another, each valid until the next is taken. A line longer than
// LongestLogLine is not a row of a log: its start is read (and skipped as a bad row), the rest
// passed over, so one huge line needs no more memory than a short one.
class LogLineReader
{
public:
    // `lineEnd` ends a line ('\n', or '\r' alone); a UTF-16 file is turned into UTF-8 as it is read.
    LogLineReader(QFile &file, char lineEnd, bool utf16);

    // The next line without its line end; false after the last.
    bool next(std::string_view &line);

    int lineNumber() const { return m_lineNumber; }
    bool failed() const { return m_failed; }

private:
    QFile &m_file;
    char m_lineEnd;
    std::optional<QStringDecoder> m_decoder;
    QByteArray m_buffer;
    QByteArray m_longLine;
    qsizetype m_position {0};
    int m_lineNumber {0};
    bool m_atEnd {false};
    bool m_discarding {false};
    bool m_failed {false};
};

} // namespace wattmark
