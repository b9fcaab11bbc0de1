/*
 * Lets several estimating threads share one output while results still come out in file order.
 * Threads call take for a file number, then message and finish for it. Each call holds one mutex,
 * so lines never interleave. Entries for later files wait in a ring of slots, indexed by file
 * number modulo the window, until printFinishedFiles reaches them.
 */
#include "cli/ordered_output.h"

#include <QIODevice>
#include <QTextStream>

#include <algorithm>

namespace wattmark::cli {

void writeUtf8(QTextStream &stream, const QByteArray &bytes)
{
    if (QIODevice *device = stream.device()) {
        // Flushing first keeps text already buffered in the stream ahead of the raw bytes.
        stream.flush();
        device->write(bytes);
    } else {
        stream << QString::fromUtf8(bytes);
    }
}

OrderedOutput::OrderedOutput(Streams &streams, qsizetype fileCount, bool asJson)
    : m_streams(streams)
    , m_fileCount(fileCount)
    , m_asJson(asJson)
    , m_waiting(static_cast<size_t>(std::min<qsizetype>(fileCount, WindowSize)))
{ }

std::optional<qsizetype> OrderedOutput::take()
{
    std::unique_lock lock(m_mutex);
    // With a window of 256 and file 0 still printing, files 0 to 255 can be taken. File 256 shares
    // slot 0 with file 0, so it waits until file 0 is printed.
    m_printedMore.wait(lock, [this] { return m_taken == m_fileCount || m_taken < m_printing + WindowSize; });
    if (m_taken == m_fileCount)
        return std::nullopt;
    return m_taken++;
}

void OrderedOutput::message(qsizetype file, const QString &line)
{
    const std::lock_guard lock(m_mutex);
    if (file == m_printing) {
        m_streams.err << line << '\n';
        m_streams.err.flush();
    } else {
        waiting(file).messages << line;
    }
}

void OrderedOutput::finish(qsizetype file, FileResult result)
{
    const std::lock_guard lock(m_mutex);
    waiting(file).result = std::move(result);
    if (file == m_printing)
        printFinishedFiles();
}

// The file being printed is done: its result, then every finished file after it, and the
// held-back messages of the first one still being estimated.
void OrderedOutput::printFinishedFiles()
{
    while (m_printing < m_fileCount) {
        Waiting &file = waiting(m_printing);
        for (const QString &line : std::as_const(file.messages))
            m_streams.err << line << '\n';
        file.messages.clear();
        // This file's held messages are out and it is now m_printing, so its later messages go
        // straight to stderr.
        if (!file.result)
            break;
        print(*file.result);
        file.result.reset();
        ++m_printing;
    }
    m_streams.err.flush();
    m_printedMore.notify_all();
}

void OrderedOutput::print(const FileResult &result)
{
    // Tested before the empty-text check, so a file without text still counts.
    m_allEstimated = m_allEstimated && result.estimated;
    if (result.text.isEmpty())
        return;
    if (m_asJson) {
        writeUtf8(m_streams.out, (m_firstInArray ? QByteArray("\n") : QByteArray(",\n")) + result.text);
        m_firstInArray = false;
    } else {
        writeUtf8(m_streams.out, result.text);
    }
}

} // namespace wattmark::cli
