// The program's own pictures drawn from SVG: every picture in the resources is valid, and the
// aspect modes place it as the windows expect.

#include "render/pictures/svg_picture.h"
#include "ui/widgets/svg_icon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>

using namespace wattmark;

class TestSvgPicture : public QObject
{
    Q_OBJECT

private slots:
    void resourcePicturesDraw_data();
    void resourcePicturesDraw();
    void coverKeepsProportions();
    void missingPicture();
    void textsInTheUsersLanguage();
    void iconsDrawnAtTheirSize();
};

void TestSvgPicture::resourcePicturesDraw_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name :
         {"loading", "backdrop", "wattmark", "new_project", "open_project", "save_project", "active_project"})
        QTest::newRow(name) << QStringLiteral(":/images/%1.svg").arg(QLatin1StringView(name));
}

void TestSvgPicture::resourcePicturesDraw()
{
    QFETCH(QString, path);
    const QImage image = renderSvgPicture(path, QSize(64, 48), 2.0);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(128, 96));
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // Something was drawn.
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = qAlpha(image.pixel(x, y)) != 0;
    QVERIFY(painted);
}

void TestSvgPicture::coverKeepsProportions()
{
    // The loading picture (570 by 180) covering a square: it fills the square entirely, centred,
    // cut at the sides; fitted whole, the square keeps empty bands above and below.
    const QString loading = QStringLiteral(":/images/loading.svg");
    const QImage cover = renderSvgPicture(loading, QSize(100, 100), 1.0, Qt::KeepAspectRatioByExpanding);
    QCOMPARE(qAlpha(cover.pixel(50, 2)), 255);
    QCOMPARE(qAlpha(cover.pixel(50, 97)), 255);
    const QImage fit = renderSvgPicture(loading, QSize(100, 100), 1.0, Qt::KeepAspectRatio, Qt::transparent);
    QCOMPARE(qAlpha(fit.pixel(50, 2)), 0);
    QCOMPARE(qAlpha(fit.pixel(50, 50)), 255);
}

void TestSvgPicture::missingPicture()
{
    QVERIFY(renderSvgPicture(QStringLiteral(":/images/no-such-picture.svg"), QSize(10, 10)).isNull());
    QVERIFY(renderSvgPicture(QStringLiteral(":/images/loading.svg"), QSize()).isNull());
}

void TestSvgPicture::textsInTheUsersLanguage()
{
    // The backdrop's subtitle replaced by its translation, escaped; the title keeps its words.
    const QString backdrop = QStringLiteral(":/images/backdrop.svg");
    const QString shown = QStringLiteral("Rechner für Lüfter & <Pumpen>");
    const QByteArray svg = svgWithTexts(backdrop, {{QStringLiteral("subtitle"), shown}});
    const QString text = QString::fromUtf8(svg);
    QVERIFY(text.contains(QStringLiteral(">Rechner für Lüfter &amp; &lt;Pumpen&gt;</text>")));
    QVERIFY(!text.contains(QStringLiteral("Energy saving calculator")));
    QVERIFY(text.contains(QStringLiteral(">Wattmark</tspan>")));
    QCOMPARE(renderSvgPicture(svg, QSize(64, 48)).size(), QSize(64, 48));
    // Without a text of its id, the picture is as it is; an unreadable file gives nothing.
    QVERIFY(QString::fromUtf8(svgWithTexts(backdrop, {{QStringLiteral("other"), shown}}))
                .contains(QStringLiteral(">Energy saving calculator for fan and pump applications")));
    QVERIFY(svgWithTexts(QStringLiteral(":/images/no-such-picture.svg"), {}).isEmpty());
}

// An icon is drawn from its picture at the size and pixel ratio asked for, greyed when disabled;
// a missing picture gives an empty icon picture, not a crash.
void TestSvgPicture::iconsDrawnAtTheirSize()
{
    const QIcon icon = svgIcon(QStringLiteral(":/images/save_project.svg"));
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(normal.size(), QSize(32, 32));
    QVERIFY(normal.pixelColor(16, 16).alpha() > 0 || normal.pixelColor(10, 10).alpha() > 0);
    const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(sharp.size(), QSize(64, 64));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QVERIFY(disabled != normal);
    QVERIFY(svgIcon(QStringLiteral(":/images/no-such-picture.svg")).pixmap(QSize(16, 16)).isNull());
}

QTEST_MAIN(TestSvgPicture)
#include "tst_svg_picture.moc"
