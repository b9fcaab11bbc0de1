#include "ui/shell/loading_window.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace wattmark {

namespace {

constexpr QSize LoadingWindowSize(570, 180);

// Drawn at build time from loading.svg: reading a PNG is much quicker at start-up than drawing the
// picture's vectors and text.
QPixmap loadingPicture()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool highDensity = screen && screen->devicePixelRatio() > 1.0;
    QPixmap picture(highDensity ? QStringLiteral(":/images/loading@2x.png") : QStringLiteral(":/images/loading.png"));
    if (picture.isNull()) {
        picture = QPixmap(LoadingWindowSize);
        picture.fill(Qt::white);
        return picture;
    }
    picture.setDevicePixelRatio(highDensity ? 2.0 : 1.0);
    return picture;
}

} // namespace

LoadingWindow::LoadingWindow()
    : QSplashScreen(loadingPicture())
{
    setObjectName(QStringLiteral("TLOADING"));
}

void LoadingWindow::showNow()
{
    show();
    repaint();
}

} // namespace wattmark
