#include "ui/shell/loading_window.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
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
    // The claim, where the picture leaves room for it below the title (in its own coordinates).
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(0x44, 0x56, 0x6A));
    const QStringList lines = LoadingWindow::claimLines();
    for (int line = 0; line < lines.size(); ++line)
        painter.drawText(QPointF(265, 134 + 17 * line), lines[line]);
    return picture;
}

} // namespace

LoadingWindow::LoadingWindow()
    : QSplashScreen(loadingPicture())
{
    setObjectName(QStringLiteral("TLOADING"));
}

QStringList LoadingWindow::claimLines()
{
    return QCoreApplication::translate("TLOADING",
                                       "Energy saving calculator for fan and pump\napplications "
                                       "with variable frequency drives")
        .split(u'\n');
}

void LoadingWindow::showNow()
{
    show();
    repaint();
}

} // namespace wattmark
