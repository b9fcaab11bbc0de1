#include "shell/loading_window.h"

#include "pictures/svg_picture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace wattmark {

namespace {

constexpr QSize LoadingWindowSize(570, 180);

QPixmap loadingPicture()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QImage picture = renderSvgPicture(QStringLiteral(":/images/loading.svg"), LoadingWindowSize, ratio);
    if (picture.isNull()) {
        picture = QImage(LoadingWindowSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    return QPixmap::fromImage(picture);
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
