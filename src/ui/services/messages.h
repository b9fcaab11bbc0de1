#pragma once
// Every modal message the program shows goes through this interface, so that tests can replace it
// and assert on exactly what the user would have seen.

#include <QString>

namespace wattmark {

struct FileFailure;

enum class MessageIcon { Error, Warning, Information, Question };
enum class MessageButtons { Ok, Yes, YesNo, OkCancel, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Messages
{
public:
    virtual ~Messages() = default;
    virtual MessageAnswer show(MessageIcon icon, const QString &text, MessageButtons buttons) = 0;
    // A message with an OK button and one more, captioned `actionCaption`, that offers to do
    // something about it ("Open Folder"). True when the user chose that button.
    virtual bool showWithAction(MessageIcon icon, const QString &text, const QString &actionCaption) = 0;

    void error(const QString &text) { show(MessageIcon::Error, text, MessageButtons::Ok); }
    void warning(const QString &text) { show(MessageIcon::Warning, text, MessageButtons::Ok); }
    void information(const QString &text) { show(MessageIcon::Information, text, MessageButtons::Ok); }
};

// The title of a message box of that icon, from the table of dialog captions: "Error",
// "Warning", "Information" and "Confirm" in the language in effect.
QString messageCaption(MessageIcon icon);

// A file that could not be read or written, with an OK button: the program's own sentence for
// what failed, when it has one, then the file and the reason on a paragraph of their own.
void showFileFailure(Messages &messages, const FileFailure &failure, const QString &lead = {},
                     MessageIcon icon = MessageIcon::Warning);

} // namespace wattmark
