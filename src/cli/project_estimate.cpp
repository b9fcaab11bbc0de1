#include "cli/project_estimate.h"

#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

// A file's messages on their way out, each line named after the file. Of the messages about single
// lines of the file only the first LineMessagesShown are told; one line then says how many more
// there were, so a file of nothing but bad lines cannot flood the output.
class FileMessages
{
public:
    FileMessages(const QString &fileName, const MessageLine &tell)
        : m_fileName(fileName)
        , m_tell(tell)
    { }

    void reader(const ReaderMessage &message)
    {
        if (!isAboutOneLine(message.kind)) {
            file(message.text);
        } else if (m_lineMessagesShown < LineMessagesShown) {
            ++m_lineMessagesShown;
            say(message.text);
        } else {
            ++m_lineMessagesLeftOut;
        }
    }

    // A message about the whole file: after the count of what was left out before it.
    void file(const QString &text)
    {
        finish();
        say(text);
    }

    // Tells how many line messages were left out, if any.
    void finish()
    {
        if (m_lineMessagesLeftOut == 0)
            return;
        say(QCoreApplication::translate("wattmark-cli", "... and ") + QString::number(m_lineMessagesLeftOut)
            + (m_lineMessagesLeftOut == 1 ? QCoreApplication::translate("wattmark-cli", " more error", "one")
                                          : QCoreApplication::translate("wattmark-cli", " more errors")));
        m_lineMessagesLeftOut = 0;
    }

private:
    static bool isAboutOneLine(ReaderMessage::Kind kind)
    {
        return kind == ReaderMessage::LineError || kind == ReaderMessage::TagOutOfRange
            || kind == ReaderMessage::ValueOutOfRange || kind == ReaderMessage::NoMatch;
    }

    void say(const QString &text)
    {
        for (const QString &line : text.split(u'\n'))
            m_tell(m_fileName + QStringLiteral(": ") + line);
    }

    const QString &m_fileName;
    const MessageLine &m_tell;
    int m_lineMessagesShown {0};
    qint64 m_lineMessagesLeftOut {0};
};

// What the tool says of a file that is not estimated; empty when the reader's messages said it.
QString reasonText(const ProjectNotEstimated &why)
{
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
        return true;
    });
    const auto *why = std::get_if<ProjectNotEstimated>(&outcome);
    if (const QString text = why ? reasonText(*why) : QString(); !text.isEmpty())
        messages.file(text);
    else
        messages.finish();
    return outcome;
}

std::optional<ProjectEstimate> estimateFile(ProjectEstimator &estimator, const QString &fileName, QTextStream &err)
{
    ProjectOutcome outcome = estimateFile(estimator, fileName, [&err](const QString &line) { err << line << '\n'; });
    if (auto *estimate = std::get_if<ProjectEstimate>(&outcome))
        return std::move(*estimate);
    return std::nullopt;
}

} // namespace wattmark::cli
