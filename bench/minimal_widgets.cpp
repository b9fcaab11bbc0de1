// The start-up baseline: a QApplication with a shown QMainWindow carrying a menu bar and a status
// bar. With --quit-when-shown it quits once the window's first showEvent has run, the same way the
// main program does.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

namespace {

class MinimalWindow : public QMainWindow
{
public:
    explicit MinimalWindow(bool quitWhenShown)
        : m_quitWhenShown(quitWhenShown)
    {
        setWindowTitle(QStringLiteral("Minimal"));
        QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("E&xit"), qApp, &QCoreApplication::quit);
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
        setCentralWidget(new QLabel(QStringLiteral("Minimal"), this));
        statusBar()->showMessage(QStringLiteral("Ready"));
        resize(640, 480);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        if (m_shown)
            return;
        m_shown = true;
        if (m_quitWhenShown)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_quitWhenShown {false};
    bool m_shown {false};
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool quitWhenShown = QCoreApplication::arguments().contains(QStringLiteral("--quit-when-shown"));
    MinimalWindow window(quitWhenShown);
    window.show();
    return application.exec();
}
