/*
 * Yields a file's lines through a buffer refilled in one-megabyte chunks, decoding UTF-16 chunks
 * to UTF-8 on the way in. next() returns views into m_buffer or m_longLine, so each line is valid
 * only until the next call, which may compact or clear the buffer.
 */
#include "core/measured/log_line_reader.h"

#include <QFile>

#include <cstring>

namespace wattmark {

namespace {

constexpr qint64 ChunkSize = 1 << 20;

} // namespace

LogLineReader::LogLineReader(QFile &file, char lineEnd, bool utf16)
    : m_file(file)
    , m_lineEnd(lineEnd)
{
    if (utf16) {
        // peek() leaves the mark in the file; an FE FF start means big endian, anything else
        // little endian.
        const QByteArray mark = m_file.peek(2);
        m_decoder.emplace(mark.startsWith("\xFE\xFF") ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    }
}

bool LogLineReader::next(std::string_view &line)
{
    while (true) {
        const char *start = m_buffer.constData() + m_position;
        const auto available = static_cast<size_t>(m_buffer.size() - m_position);
        if (const void *found = available ? std::memchr(start, m_lineEnd, available) : nullptr) {
            const auto length = static_cast<size_t>(static_cast<const char *>(found) - start);
            m_position += static_cast<qsizetype>(length) + 1;
            // The line end of a line cut at LongestLogLine: its rest is dropped without counting a
            // new line.
            if (m_discarding) {
                m_discarding = false;
                continue;
            }
            ++m_lineNumber;
            line = std::string_view(start, length);
            // A CR before LF is removed, so CR LF files read like LF ones.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            return true;
        }
        if (m_atEnd) {
            m_position = m_buffer.size();
            // A file ending in its line end leaves nothing here, so no empty last line is
            // returned.
            if (available == 0 || m_discarding)
                return false;
            ++m_lineNumber;
            line = std::string_view(start, available);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            return true;
        }
        // Consumed bytes are dropped before reading more, so the buffer holds only the unfinished
        // line.
        m_buffer.remove(0, m_position);
        m_position = 0;
        // A line with no end past 64 KiB is returned once, cut to its start and counted; later
        // rounds only clear the buffer until its line end turns up.
        if (m_buffer.size() > LongestLogLine) {
            if (m_discarding) {
                m_buffer.clear();
            } else {
                m_longLine = m_buffer.left(LongestLogLine);
                m_buffer.clear();
                m_discarding = true;
                ++m_lineNumber;
                line = std::string_view(m_longLine.constData(), static_cast<size_t>(m_longLine.size()));
                return true;
            }
        }
        const QByteArray chunk = m_file.read(ChunkSize);
        if (chunk.isEmpty()) {
            m_atEnd = true;
            // An empty read means either the end or an error; failed() tells them apart.
            m_failed = m_file.error() != QFileDevice::NoError;
        }
        // The decoder keeps its state between calls, so a character split across two chunks comes
        // out whole.
        m_buffer += m_decoder ? QString((*m_decoder)(chunk)).toUtf8() : chunk;
    }
}

} // namespace wattmark
