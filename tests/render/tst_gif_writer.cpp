// The GIF pages of the report: a picture of few colours comes back exactly, one of many colours
// close to it, and the same picture always gives the same file, whatever order the colours were
// met in (the hash that counts them is seeded anew in every run of the program).

#include "render/report/gif_writer.h"

#include <QBuffer>
#include <QHashSeed>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace wattmark;

namespace {

QImage picture(int colours)
{
    QImage image(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int index = (x * 7 + y * 13) % colours;
            image.setPixel(x, y, qRgb((index * 37) % 256, (index * 91) % 256, (index * 53 + index / 256) % 256));
        }
    return image;
}

QImage decoded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestGifWriter : public QObject
{
    Q_OBJECT

private slots:
    void samePictureSameFile_data();
    void samePictureSameFile();
};

void TestGifWriter::samePictureSameFile_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("exact"); // at most 256 colours: the palette holds them all

    QTest::newRow("a report page's few colours") << 12 << true;
    QTest::newRow("a full palette") << 256 << true;
    QTest::newRow("more colours than a palette holds") << 3000 << false;
}

void TestGifWriter::samePictureSameFile()
{
    QFETCH(int, colours);
    QFETCH(bool, exact);

    const QImage image = picture(colours);
    QString error;
    const QByteArray first = encodeGif(image, &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    for (int run = 0; run < 3; ++run) {
        QHashSeed::resetRandomGlobalSeed();
        QCOMPARE(encodeGif(image), first);
    }

    const QImage back = decoded(first);
    QCOMPARE(back.size(), image.size());
    if (exact) {
        QCOMPARE(back, image);
    } else {
        // Every pixel within a few steps of its colour on the palette of 256.
        int worst = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst < 64, qPrintable(QString::number(worst)));
    }
}

QTEST_MAIN(TestGifWriter)
#include "tst_gif_writer.moc"
