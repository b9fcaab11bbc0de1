#pragma once

#include <QSplashScreen>

namespace wattmark {

// The window shown while the program starts: borderless, white, one picture filling it, centred
// on the screen, with the program's claim below its title in the user's language. It is destroyed
// once the other windows exist.
class LoadingWindow final : public QSplashScreen
{
    Q_OBJECT

public:
    LoadingWindow();

    // Shows the window and paints it at once, before the event loop runs.
    void showNow();

    // The claim below the title, one line of the picture each, in the user's language.
    static QStringList claimLines();
};

} // namespace wattmark
