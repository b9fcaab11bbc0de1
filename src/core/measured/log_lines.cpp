// The lines and fields of a log's text: the line helpers, a field split, a number read, the text
// of a field, and the first bytes of a file as the import looks at them.

#include "core/measured/log_lines.h"
#include "core/measured/log_format.h"

#include "core/project/ansi_text.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <charconv>
#include <cmath>

namespace wattmark {

namespace loglines {

// A piece after the last line end is kept only when the head is the whole file. For "a\nb",
// complete gives {"a", "b"} and a cut-off head gives {"a"}.
std::vector<std::string_view> splitLines(const QByteArray &bytes, bool complete, char lineEnd)
{
    std::vector<std::string_view> lines;
    std::string_view rest(bytes.constData(), static_cast<size_t>(bytes.size()));
    while (!rest.empty()) {
        const size_t end = rest.find(lineEnd);
        if (end == std::string_view::npos) {
            if (complete)
                lines.push_back(rest);
            break;
        }
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        rest.remove_prefix(end + 1);
    }
    return lines;
}

char lineEndOf(const QByteArray &bytes)
{
    // Any LF means LF-ended lines, with CR LF handled by stripping the CR; only a file with CR but
    // no LF uses '\r'.
    return !bytes.contains('\n') && bytes.contains('\r') ? '\r' : '\n';
}

bool startsWithUtf16Mark(const QByteArray &bytes)
{
    // FF FE marks little-endian UTF-16, FE FF big-endian.
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

bool blankLine(std::string_view line)
{
    return trimmed(line).empty();
}

std::string_view withoutByteOrderMark(std::string_view line)
{
    // The UTF-8 byte order mark is dropped from the start of the line.
    if (line.size() >= 3 && line.substr(0, 3) == "\xEF\xBB\xBF")
        line.remove_prefix(3);
    return line;
}

} // namespace loglines

using namespace loglines;

void splitLogFields(std::string_view line, char delimiter, std::vector<std::string_view> &fields)
{
    fields.clear();
    // With no delimiter, the whole line is one field, trimmed and stripped of one pair of
    // surrounding quotes.
    if (delimiter == 0) {
        std::string_view field = trimmed(line);
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
        return;
    }
    size_t position = 0;
    while (true) {
        size_t start = position;
        // Spaces are skipped only to spot an opening quote; an unquoted field still starts at
        // position, blanks kept.
        while (start < line.size() && line[start] == ' ')
            ++start;
        if (start < line.size() && line[start] == '"') {
            // A quoted field: up to the closing quote that is not doubled.
            size_t end = start + 1;
            while (end < line.size()) {
                if (line[end] == '"') {
                    // A doubled quote stays inside the field; the view keeps it doubled, since
                    // nothing is unescaped.
                    if (end + 1 < line.size() && line[end + 1] == '"') {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // Without a closing quote, the field runs to the end of the line.
            fields.push_back(line.substr(start + 1, std::min(end, line.size()) - start - 1));
            // Text between the closing quote and the next delimiter is dropped.
            size_t next = line.find(delimiter, std::min(end, line.size()));
            if (next == std::string_view::npos)
                return;
            position = next + 1;
            continue;
        }
        const size_t next = line.find(delimiter, position);
        if (next == std::string_view::npos) {
            // An unquoted field at the end is always added, so "a;b;" gives "a", "b" and an empty
            // field.
            fields.push_back(line.substr(position));
            return;
        }
        fields.push_back(line.substr(position, next - position));
        position = next + 1;
    }
}

std::optional<double> parseLogNumber(std::string_view field, char decimalMark)
{
    field = trimmed(field);
    constexpr size_t Longest = 64;
    if (field.empty() || field.size() > Longest)
        return std::nullopt;
    // The other mark groups thousands: with ',' as the point, "1.234,5" reads as 1234.5.
    const char groupMark = decimalMark == ',' ? '.' : ',';
    std::array<char, Longest> buffer {};
    // buffer gets a plain C form for from_chars: '-' kept, '+' and group marks dropped, the point
    // always '.'. It never grows longer than the field, so 64 chars suffice.
    size_t length = 0;
    size_t index = 0;
    if (field[0] == '+' || field[0] == '-') {
        if (field[0] == '-')
            buffer[length++] = '-';
        index = 1;
    }
    bool digitSeen = false;
    bool pointSeen = false;
    bool exponentSeen = false;
    for (; index < field.size(); ++index) {
        const char character = field[index];
        if (isDigit(character)) {
            buffer[length++] = character;
            digitSeen = true;
        } else if (character == decimalMark && !pointSeen && !exponentSeen) {
            buffer[length++] = '.';
            pointSeen = true;
        } else if (character == groupMark && digitSeen && !pointSeen && !exponentSeen) {
            // A thousands separator stands before a group of exactly three digits.
            if (index + 3 >= field.size())
                return std::nullopt;
            for (size_t digit = 1; digit <= 3; ++digit)
                if (!isDigit(field[index + digit]))
                    return std::nullopt;
            const size_t after = index + 4;
            if (after < field.size() && isDigit(field[after]))
                return std::nullopt;
        } else if ((character == 'e' || character == 'E') && digitSeen && !exponentSeen) {
            buffer[length++] = 'e';
            exponentSeen = true;
            if (index + 1 < field.size() && (field[index + 1] == '-' || field[index + 1] == '+')) {
                ++index;
                if (field[index] == '-')
                    buffer[length++] = '-';
            }
        } else {
            return std::nullopt;
        }
    }
    // A sign or point with no digit, such as "-" or ".", is refused.
    if (!digitSeen)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    // The end check refuses leftovers from_chars cannot take, such as "1e" with no exponent
    // digits; an overflow like "1e999" fails as out of range.
    if (error != std::errc() || end != buffer.data() + length || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QByteArray logBytes(const QByteArray &head)
{
    if (!startsWithUtf16Mark(head))
        return head;
    // The whole head is decoded at once, and the result is UTF-8 without the mark.
    QStringDecoder decoder(head.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    const QString text = decoder(head);
    return text.toUtf8();
}

QString logText(std::string_view field, LogEncoding encoding)
{
    const auto size = static_cast<qsizetype>(field.size());
    // Both decodings are trimmed of whitespace around the text.
    return encoding == LogEncoding::Windows1252 ? fromWindows1252(field.data(), size).trimmed()
                                                : QString::fromUtf8(field.data(), size).trimmed();
}

Expected<LogHead, QString> readLogHead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(file.errorString());
    LogHead head;
    head.bytes = file.read(LogHeadSize);
    if (file.error() != QFileDevice::NoError)
        return Unexpected(file.errorString());
    // complete holds when the read reached the end, that is, when the file is no larger than
    // LogHeadSize.
    head.complete = file.atEnd();
    return head;
}

QList<QStringList> logPreviewRows(const QByteArray &head, const LogFormat &format, int rows)
{
    QList<QStringList> preview;
    const QByteArray bytes = logBytes(head);
    // A head shorter than LogHeadSize is taken as the whole file, so its last line shows even
    // without a line end.
    std::vector<std::string_view> lines = splitLines(bytes, head.size() < LogHeadSize, format.lineEnd);
    if (!lines.empty())
        lines[0] = withoutByteOrderMark(lines[0]);
    std::vector<std::string_view> fields;
    for (const std::string_view line : lines) {
        // rows counts shown rows only, since blank lines are skipped and do not use up the limit.
        if (preview.size() >= rows)
            break;
        if (blankLine(line))
            continue;
        splitLogFields(line, format.delimiter, fields);
        QStringList texts;
        for (const std::string_view field : fields)
            texts << logText(field, format.encoding);
        preview << texts;
    }
    return preview;
}

} // namespace wattmark
