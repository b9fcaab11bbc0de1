#pragma once
// The reader's messages about one file on their way to a person who reads them after the fact (the
// command line's stderr, the site overview's notes). Of the messages about single lines only the
// first LineMessagesShown are told; one line then says how many more there were, so a file of
// nothing but bad lines neither floods the output nor fills the memory.

#include "core/project/project_reader.h"

#include <QString>

#include <functional>

namespace wattmark {

inline constexpr int LineMessagesShown = 100;

class ReaderMessageLog
{
public:
    explicit ReaderMessageLog(std::function<void(const QString &text)> tell);

    // A message of the reader: told, or only counted when it is about a single line and
    // LineMessagesShown of those have been told.
    void add(const ReaderMessage &message);
    // A message about the whole file: told after the count of what was left out before it.
    void addFileMessage(const QString &text);
    // Tells how many line messages were left out, if any.
    void finish();

private:
    std::function<void(const QString &)> m_tell;
    int m_lineMessagesShown {0};
    qint64 m_lineMessagesLeftOut {0};
};

} // namespace wattmark
