#pragma once
// The characters and lines of a log's text as the readers of a log see them (log_format.h): the
// field, number and time helpers and the steps of sniffLogFormat() share them.

#include <QByteArray>

#include <string_view>
#include <vector>

namespace wattmark::loglines {

inline bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

inline bool isBlank(char character)
{
    return character == ' ' || character == '\t';
}

inline std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The lines of `bytes` without their line ends; the last one left out when it may be cut off.
std::vector<std::string_view> splitLines(const QByteArray &bytes, bool complete, char lineEnd);

// CR alone ends the lines of a file that has no LF at all (old Mac programs and some loggers).
char lineEndOf(const QByteArray &bytes);

bool startsWithUtf16Mark(const QByteArray &bytes);

bool blankLine(std::string_view line);

std::string_view withoutByteOrderMark(std::string_view line);

} // namespace wattmark::loglines
