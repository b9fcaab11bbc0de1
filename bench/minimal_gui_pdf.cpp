// The floor of any process that draws a report: the smallest Qt GUI program that writes a PDF
// with one line of text in the report's font, on the offscreen platform as wattmark-cli-draw uses
// it. Its time against `wattmark-cli --version` (a Qt Core program) is what loading the GUI module,
// its platform plugin and the font set-up cost before a single report object is drawn.
//   bench_minimal_gui_pdf OUT.pdf

#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2)
        return 1;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    painter.drawText(QPointF(1000, 1000), QStringLiteral("Jährliche Energieeinsparung"));
    return painter.end() ? 0 : 1;
}
