/*
 * Line messages go to the tell callback until LineMessagesShown of them have been told. After that
 * they only raise a counter, which finish or the next file message turns into one summary line.
 * For example, 150 bad lines and then finish give 100 told lines and then "... and 50 more
 * errors".
 */
#include "core/project/reader_message_log.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

// These kinds point at one line of the file. Every other kind is treated as a message about the
// whole file and is never held back.
bool isAboutOneLine(ReaderMessage::Kind kind)
{
    return kind == ReaderMessage::LineError || kind == ReaderMessage::TagOutOfRange
        || kind == ReaderMessage::ValueOutOfRange || kind == ReaderMessage::NoMatch;
}

} // namespace

ReaderMessageLog::ReaderMessageLog(std::function<void(const QString &text)> tell)
    : m_tell(std::move(tell))
{ }

void ReaderMessageLog::add(const ReaderMessage &message)
{
    if (!isAboutOneLine(message.kind)) {
        addFileMessage(message.text);
    } else if (m_lineMessagesShown < LineMessagesShown) {
        ++m_lineMessagesShown;
        m_tell(message.text);
    } else {
        ++m_lineMessagesLeftOut;
    }
}

void ReaderMessageLog::addFileMessage(const QString &text)
{
    // The count is flushed first so the summary comes out ahead of the file message and reads as
    // belonging to the line messages before it.
    finish();
    m_tell(text);
}

void ReaderMessageLog::finish()
{
    if (m_lineMessagesLeftOut == 0)
        return;
    m_tell(QCoreApplication::translate("wattmark-cli", "... and ") + QString::number(m_lineMessagesLeftOut)
           + (m_lineMessagesLeftOut == 1 ? QCoreApplication::translate("wattmark-cli", " more error", "one")
                                         : QCoreApplication::translate("wattmark-cli", " more errors")));
    // Resetting makes a second finish tell nothing. m_lineMessagesShown is not reset, so line
    // messages after a flush are still only counted.
    m_lineMessagesLeftOut = 0;
}

} // namespace wattmark
