// The page frame the reports are drawn through: the sheet as it lies, A4 and Letter known by their
// names, the letterhead's logo kept in its box with its proportions (an unreadable one left out and
// the title moving back to the margin), and the pages of a PDF document on the frame's sheet with
// its title and creator, read back with pdfinfo.

#include "render/report/report_page_frame.h"
#include "support/host_tools.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace wattmark;

namespace {

// A page of `frame` drawn in points: one pixel a point.
QImage pointsPage(const ReportPageFrame &frame)
{
    const QSize size = frame.pagePoints().toSize();
    QImage page(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(72 / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    page.fill(Qt::white);
    return page;
}

// The smallest rectangle holding the pixels of `color`; empty when there are none.
QRect areaOf(const QImage &image, QColor color)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The left edge of the first dark pixels of text (not the logo's blue) in a band of rows; -1 when
// there are none. Small text drawn one pixel a point is grey rather than dark where the system's
// rasteriser thins it (Windows): `darkest` lets any ink count.
int firstDarkColumn(const QImage &image, int top, int bottom, int darkest = 96)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (const QColor pixel = image.pixelColor(x, y); pixel != Qt::blue && qGray(pixel.rgb()) < darkest)
                return x;
    return -1;
}

constexpr int AnyInk = 224;

} // namespace

class TestReportPageFrame : public QObject
{
    Q_OBJECT

private slots:
    void sheets_data();
    void sheets();
    void letterheadLogo_data();
    void letterheadLogo();
    void pdfPages_data();
    void pdfPages();
};

void TestReportPageFrame::sheets_data()
{
    QTest::addColumn<QSizeF>("millimetres");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QPageSize::PageSizeId>("id");
    QTest::addColumn<QSizeF>("points");

    QTest::newRow("A4 upright") << QSizeF(210, 297) << QPageLayout::Portrait << QPageSize::A4 << QSizeF(595, 842);
    QTest::newRow("A4 on its side") << QSizeF(210, 297) << QPageLayout::Landscape << QPageSize::A4 << QSizeF(842, 595);
    QTest::newRow("Letter on its side") << QSizeF(215.9, 279.4) << QPageLayout::Landscape << QPageSize::Letter
                                        << QSizeF(792, 612);
    // Any other sheet keeps its size in millimetres; in points it is whole points.
    QTest::newRow("another size") << QSizeF(100, 200) << QPageLayout::Portrait << QPageSize::Custom << QSizeF(283, 567);
}

void TestReportPageFrame::sheets()
{
    QFETCH(QSizeF, millimetres);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QPageSize::PageSizeId, id);
    QFETCH(QSizeF, points);

    ReportPageFrame frame;
    frame.sheet = reportSheet(millimetres);
    frame.orientation = orientation;
    QCOMPARE(frame.sheet.id(), id);
    QCOMPARE(frame.sheet.size(QPageSize::Millimeter), millimetres);
    QCOMPARE(frame.pagePoints().width(), points.width());
    QCOMPARE(frame.pagePoints().height(), points.height());
    if (id != QPageSize::Custom)
        QCOMPARE(reportSheet(id == QPageSize::A4 ? PaperSize::A4 : PaperSize::Letter), frame.sheet);
}

void TestReportPageFrame::letterheadLogo_data()
{
    QTest::addColumn<QSize>("logoSize"); // empty: the file is no picture
    QTest::addColumn<QRect>("drawn"); // where the logo's blue ends up, in points

    // The box is 120 x 42 points at the margin's corner (36, 36).
    QTest::newRow("wide") << QSize(300, 100) << QRect(36, 36, 120, 40);
    QTest::newRow("tall") << QSize(100, 300) << QRect(36, 36, 14, 42);
    QTest::newRow("small grows") << QSize(30, 21) << QRect(36, 36, 60, 42);
    QTest::newRow("not a picture") << QSize() << QRect();
}

void TestReportPageFrame::letterheadLogo()
{
    QFETCH(QSize, logoSize);
    QFETCH(QRect, drawn);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logo.png"));
    if (logoSize.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    } else {
        QImage logo(logoSize, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(path));
    }

    ReportPageFrame frame;
    frame.sheet = reportSheet(PaperSize::A4);
    frame.orientation = QPageLayout::Landscape;
    frame.margin = 36;
    ReportLetterhead letterhead;
    letterhead.logoFile = path;
    letterhead.title = QStringLiteral("Site Overview");
    letterhead.company = QStringLiteral("Kessler Antriebstechnik");
    letterhead.pageNumber = QStringLiteral("Page 1 of 1");
    QImage page = pointsPage(frame);
    QPainter painter(&page);
    const double contentTop = paintLetterhead(painter, frame, letterhead);
    painter.end();

    QCOMPARE(contentTop, 96.0);
    QCOMPARE(areaOf(page, Qt::blue), drawn);
    // The title 12 points right of the logo, or at the margin without one.
    const int titleLeft = firstDarkColumn(page, 36, 58);
    const int expectedLeft = drawn.isEmpty() ? 36 : drawn.right() + 1 + 12;
    QVERIFY2(titleLeft >= expectedLeft && titleLeft <= expectedLeft + 3, qPrintable(QString::number(titleLeft)));
    // The company at the top right, the page number at the bottom right: dark pixels near the right
    // margin in both bands, none beyond it.
    QVERIFY(firstDarkColumn(page.copy(page.width() - 200, 36, 200, 14), 0, 14, AnyInk) >= 0);
    QVERIFY(firstDarkColumn(page.copy(page.width() - 200, page.height() - 36, 200, 14), 0, 14, AnyInk) >= 0);
    QCOMPARE(firstDarkColumn(page.copy(page.width() - 34, 0, 34, page.height()), 0, page.height()), -1);
}

void TestReportPageFrame::pdfPages_data()
{
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("size");

    QTest::newRow("A4 upright, one page")
        << PaperSize::A4 << QPageLayout::Portrait << 1 << "Page size: 595 x 842 pts (A4)";
    QTest::newRow("Letter on its side, three pages")
        << PaperSize::Letter << QPageLayout::Landscape << 3 << "Page size: 792 x 612 pts (letter)";
}

void TestReportPageFrame::pdfPages()
{
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    QFETCH(PaperSize, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, pages);
    QFETCH(QString, size);

    ReportPageFrame frame;
    frame.sheet = reportSheet(paper);
    frame.orientation = orientation;
    frame.pdfDotsPerInch = 300;
    frame.title = QStringLiteral("Standortübersicht");
    frame.creator = QStringLiteral("Quenvar Wattmark");
    std::vector<int> painted;
    const QByteArray pdf = writeReportPagesPdf(frame, pages, [&](QPainter &painter, int page) {
        painted.push_back(page);
        // Drawn at the frame's resolution.
        QCOMPARE(painter.device()->logicalDpiY(), frame.pdfDotsPerInch);
        painter.drawText(QPointF(100, 100), QStringLiteral("page %1").arg(page + 1));
    });
    std::vector<int> every(std::size_t(pages), 0);
    std::iota(every.begin(), every.end(), 0);
    QCOMPARE(painted, every);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished(60000));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        lines << line.simplified();
    QVERIFY2(lines.contains(QStringLiteral("Pages: %1").arg(pages)), qPrintable(lines.join(u'\n')));
    QVERIFY2(lines.contains(size), qPrintable(lines.join(u'\n')));
    QVERIFY2(lines.contains(QStringLiteral("Title: Standortübersicht")), qPrintable(lines.join(u'\n')));
    QVERIFY2(lines.contains(QStringLiteral("Creator: Quenvar Wattmark")), qPrintable(lines.join(u'\n')));
}

QTEST_MAIN(TestReportPageFrame)
#include "tst_report_page_frame.moc"
