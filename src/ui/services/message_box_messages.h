#pragma once

#include "ui/services/messages.h"

namespace wattmark {

// Messages as the platform's standard message box, with the dialog captions of the translation
// table for the title and the buttons, over the window that is active at the time.
class MessageBoxMessages final : public Messages
{
public:
    MessageAnswer show(MessageIcon icon, const QString &text, MessageButtons buttons) override;
    bool showWithAction(MessageIcon icon, const QString &text, const QString &actionCaption) override;
};

} // namespace wattmark
