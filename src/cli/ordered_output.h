#pragma once
// The output of `wattmark-cli estimate` over many files estimated at once: each file's messages
// and result printed in the order of the files, whichever thread estimated it.

#include "cli/cli_main.h"

#include <QByteArray>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

class QTextStream;

namespace wattmark::cli {

// One file's result for standard output: its JSON object or summary. A file whose duty cycle
// does not total 100 has no estimate but keeps its place in the JSON array with the check's
// message; another file without an estimate has no text.
struct FileResult
{
    bool estimated {false};
    QByteArray text;
};

// UTF-8 text straight to the stream's device when it has one (standard output), without the
// round trip through UTF-16.
void writeUtf8(QTextStream &stream, const QByteArray &bytes);

// Hands the files to the threads that estimate them and prints their messages and results in the
// order of the files. The first file not yet printed in full is printed as it goes: its messages
// go out as they come. A later file's messages and result wait until the files before it are
// done; the threads stay at most WindowSize files ahead of the printing, so what waits stays small
// however many files and messages there are. The JSON results are the elements of one array,
// whose brackets the caller writes.
class OrderedOutput
{
public:
    OrderedOutput(Streams &streams, qsizetype fileCount, bool asJson);

    // The next file to estimate, none when every file has been taken.
    std::optional<qsizetype> take();
    // A message line of `file`, for stderr.
    void message(qsizetype file, const QString &line);
    // The result of `file`, for stdout.
    void finish(qsizetype file, FileResult result);

    // After the last file: whether every file was estimated.
    bool allEstimated() const { return m_allEstimated; }

private:
    // Files estimated ahead of the printing, at most.
    static constexpr qsizetype WindowSize = 256;

    struct Waiting
    {
        QStringList messages;
        std::optional<FileResult> result;
    };

    Waiting &waiting(qsizetype file) { return m_waiting[static_cast<size_t>(file % WindowSize)]; }
    void printFinishedFiles();
    void print(const FileResult &result);

    Streams &m_streams;
    const qsizetype m_fileCount;
    const bool m_asJson;
    std::mutex m_mutex;
    std::condition_variable m_printedMore;
    qsizetype m_taken {0}; // files handed to a thread
    qsizetype m_printing {0}; // the first file not printed in full
    std::vector<Waiting> m_waiting; // by file number modulo WindowSize
    bool m_firstInArray {true};
    bool m_allEstimated {true};
};

} // namespace wattmark::cli
