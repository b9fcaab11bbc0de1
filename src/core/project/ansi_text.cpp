#include "core/project/ansi_text.h"

#include <array>

namespace wattmark {

namespace {

// Bytes 0x80..0x9F; the five the code page leaves undefined stand for the control characters of
// the same value, as Windows reads them.
constexpr std::array<char16_t, 32> HighControls {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString fromWindows1252(const char *bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype index = 0; index < size; ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        out[index] = byte >= 0x80 && byte < 0xA0 ? QChar(HighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QByteArray toWindows1252(const QString &text, bool *lossy)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype position = 0; position < text.size(); ++position) {
        const char16_t code = text[position].unicode();
        // A character beyond the basic plane is one character, written as one "?".
        if (text[position].isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate())
            ++position;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.append(static_cast<char>(code));
            continue;
        }
        char encoded = '?';
        for (int index = 0; index < 32; ++index) {
            if (HighControls[index] == code) {
                encoded = static_cast<char>(0x80 + index);
                break;
            }
        }
        if (encoded == '?' && lossy)
            *lossy = true;
        bytes.append(encoded);
    }
    return bytes;
}

} // namespace wattmark
