#pragma once

#include <QSplashScreen>

namespace wattmark {

// The window shown while the program starts: borderless, white, one picture filling it, centred
// on the screen. It is destroyed once the other windows exist.
class LoadingWindow final : public QSplashScreen
{
    Q_OBJECT

public:
    LoadingWindow();

    // Shows the window and paints it at once, before the event loop runs.
    void showNow();
};

} // namespace wattmark
