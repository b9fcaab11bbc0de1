#pragma once
// Answers the project file reader's messages as a user would, and keeps them for the test.

#include "core/project/project_reader.h"

#include <QList>
#include <QStringList>

namespace wattmark::testing {

// Records every message and answers OK, or Cancel from the `cancelAt`-th message on.
struct ReaderAnswers
{
    QList<ReaderMessage> messages;
    int cancelAt {-1};

    ReaderQuestion question()
    {
        return [this](const ReaderMessage &message) {
            messages << message;
            return cancelAt < 0 || messages.size() < cancelAt;
        };
    }
    QList<ReaderMessage::Kind> kinds() const
    {
        QList<ReaderMessage::Kind> result;
        for (const ReaderMessage &message : messages)
            result << message.kind;
        return result;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const ReaderMessage &message : messages)
            result << message.text;
        return result;
    }
};

} // namespace wattmark::testing
