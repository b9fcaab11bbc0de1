/*
 * Runs the core estimator on one file and answers each of the reader's questions with true. Every
 * message goes through a ReaderMessageLog and comes out as lines prefixed with the file name. The
 * stream overload writes those lines to err and keeps only the estimate.
 */
#include "cli/project_estimate.h"

#include "core/project/reader_message_log.h"

#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

// A file's messages on their way out, each line named after the file.
class FileMessages
{
public:
    FileMessages(const QString &fileName, const MessageLine &tell)
        : m_log([&fileName, &tell](const QString &text) {
            // Multi-line text is split so that every line carries the prefix. For example, "a\nb"
            // from pump.qvx becomes "pump.qvx: a" and "pump.qvx: b".
            for (const QString &line : text.split(u'\n'))
                tell(fileName + QStringLiteral(": ") + line);
        })
    { }

    void reader(const ReaderMessage &message) { m_log.add(message); }
    void file(const QString &text) { m_log.addFileMessage(text); }
    void finish() { m_log.finish(); }

private:
    ReaderMessageLog m_log;
};

// What the tool says of a file that is not estimated; empty when the reader's messages said it.
QString reasonText(const ProjectNotEstimated &why)
{
    // The cooling tower case has fixed text; any other reason uses its own message, which may be
    // empty.
    if (why.reason == ProjectNotEstimated::Reason::NotFanOrPump)
        return QCoreApplication::translate("wattmark-cli", "a cooling tower project cannot be estimated.");
    return why.message;
}

} // namespace

ProjectOutcome estimateFile(ProjectEstimator &estimator, const QString &fileName, const MessageLine &tell)
{
    FileMessages messages(fileName, tell);
    ProjectOutcome outcome = estimator.estimate(fileName, [&messages](const ReaderMessage &message) {
        messages.reader(message);
        // True answers the reader's question with OK, so reading goes on.
        return true;
    });
    const auto *why = std::get_if<ProjectNotEstimated>(&outcome);
    // A non-empty reason is added as the file's own message; otherwise the log is finished.
    if (const QString text = why ? reasonText(*why) : QString(); !text.isEmpty())
        messages.file(text);
    else
        messages.finish();
    return outcome;
}

std::optional<ProjectEstimate> estimateFile(ProjectEstimator &estimator, const QString &fileName, QTextStream &err)
{
    // Lines are written to err with a line end but are not flushed here.
    ProjectOutcome outcome = estimateFile(estimator, fileName, [&err](const QString &line) { err << line << '\n'; });
    if (auto *estimate = std::get_if<ProjectEstimate>(&outcome))
        return std::move(*estimate);
    return std::nullopt;
}

} // namespace wattmark::cli
