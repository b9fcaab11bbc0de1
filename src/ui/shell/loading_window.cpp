#include "ui/shell/loading_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cstring>

namespace wattmark {

namespace {

constexpr QSize LoadingWindowSize(570, 180);

// Drawn at build time from loading.svg as bare pixels: copying them is much quicker at start-up
// than drawing the picture's vectors and text, or decoding a picture file.
QPixmap loadingPicture()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool highDensity = screen && screen->devicePixelRatio() > 1.0;
    const int scale = highDensity ? 2 : 1;
    QFile file(highDensity ? QStringLiteral(":/images/loading@2x.rgb32") : QStringLiteral(":/images/loading.rgb32"));
    QImage pixels(LoadingWindowSize * scale, QImage::Format_RGB32);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.size() != pixels.sizeInBytes()) {
        QPixmap blank(LoadingWindowSize);
        blank.fill(Qt::white);
        return blank;
    }
    std::memcpy(pixels.bits(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QPixmap picture = QPixmap::fromImage(std::move(pixels));
    picture.setDevicePixelRatio(scale);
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
