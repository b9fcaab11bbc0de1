/*
 * Builds JSON text into one std::string as calls arrive. m_first keeps one flag per open object or
 * array, and m_afterKey records that a key was just written. separate() checks both before every
 * key, value or opening bracket to decide whether a comma goes first.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>

namespace wattmark::cli {

void JsonWriter::separate()
{
    // A value right after its key takes no comma, because the key already placed it in the
    // sequence.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        // The first item at a level gets no comma and every later one does. At top level, with
        // nothing open, no comma is ever added.
        if (!m_first.back())
            m_bytes += ',';
        m_first.back() = false;
    }
}

void JsonWriter::open(char bracket)
{
    separate();
    m_bytes += bracket;
    m_first.push_back(true);
}

void JsonWriter::close(char bracket)
{
    // close needs a matching open, since pop_back requires a level on the stack. No comma is
    // written before a closing bracket.
    m_first.pop_back();
    m_bytes += bracket;
}

void JsonWriter::key(const char *name)
{
    separate();
    m_bytes += '"';
    // The key name is copied as is, without escaping, so names must not contain quotes,
    // backslashes or control characters.
    m_bytes += name;
    m_bytes += "\":";
    m_afterKey = true;
}

void JsonWriter::value(const QString &text)
{
    separate();
    m_bytes += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char byte : utf8) {
        switch (byte) {
        case '"':
            m_bytes += "\\\"";
            break;
        case '\\':
            m_bytes += "\\\\";
            break;
        case '\n':
            m_bytes += "\\n";
            break;
        case '\r':
            m_bytes += "\\r";
            break;
        case '\t':
            m_bytes += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(byte) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                m_bytes += "\\u00";
                m_bytes += hex[(byte >> 4) & 0xf];
                m_bytes += hex[byte & 0xf];
            } else {
                m_bytes += byte;
            }
        }
    }
    m_bytes += '"';
}

void JsonWriter::value(const char *text)
{
    value(QString::fromUtf8(text));
}

void JsonWriter::value(double number)
{
    // NaN and infinities have no JSON form, so they are written as null.
    if (!std::isfinite(number)) {
        null();
        return;
    }
    // -0.0 compares equal to 0, so this reassigns it to +0.0.
    if (number == 0)
        number = 0; // "0", never "-0"
    separate();
    char buffer[32];
    // to_chars with no format argument gives the shortest text that reads back as the same double,
    // and that text fits in the 32-byte buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_bytes.append(buffer, static_cast<size_t>(result.ptr - buffer));
}

void JsonWriter::value(std::optional<double> number)
{
    if (number)
        value(*number);
    else
        null();
}

void JsonWriter::value(long long number)
{
    separate();
    m_bytes += std::to_string(number);
}

void JsonWriter::value(bool flag)
{
    separate();
    m_bytes += flag ? "true" : "false";
}

void JsonWriter::null()
{
    separate();
    m_bytes += "null";
}

} // namespace wattmark::cli
