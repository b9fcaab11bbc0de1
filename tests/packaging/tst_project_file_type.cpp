// The project file type as a desktop sees it once the program is installed: the MIME package of
// packaging/ compiled by update-mime-database, as Debian's trigger does, and then asked through
// Qt's MIME database, which reads the same compiled data as the file managers. Which files are
// projects (by either extension in any case, or by the first line), which are not, and what the
// type shows: its icon, its German and English names, and that text editors may open it too.

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ProjectType = QStringLiteral("application/x-wattmark-project");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

class TestProjectFileType : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void detection_data();
    void detection();
    void typeDetails();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_files;
};

void TestProjectFileType::initTestCase()
{
    QVERIFY(m_data.isValid() && m_files.isValid());
    QVERIFY(QDir().mkpath(m_data.filePath("mime/packages")));
    QVERIFY(QDir().mkpath(m_data.filePath("home")));
    QVERIFY(QFile::copy(QStringLiteral(WATTMARK_SOURCE_DIR "/packaging/wattmark-mime.xml"),
                        m_data.filePath(QStringLiteral("mime/packages/" WATTMARK_APP_ID ".xml"))));

    // Our folder first, then the system's types, as on an installed system; nothing of the user's.
    const QByteArray dataDirs = m_data.path().toLocal8Bit() + ":/usr/share";
    qputenv("XDG_DATA_DIRS", dataDirs);
    qputenv("XDG_DATA_HOME", m_data.filePath("home").toLocal8Bit());

    // update-mime-database reports a broken package on stderr and still exits with 0.
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {m_data.filePath("mime")});
    QVERIFY2(update.waitForFinished(60000), "update-mime-database (package shared-mime-info) did not run");
    QCOMPARE(update.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(update.readAllStandardError()), QString());
    QVERIFY(QFile::exists(m_data.filePath("mime/mime.cache")));
}

void TestProjectFileType::detection_data()
{
    const QByteArray project = readFile(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"));

    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isProject");

    QTest::newRow("as the program saves it") << "Fan.QVX" << project << true;
    QTest::newRow("lower-case extension") << "fan.qvx" << project << true;
    QTest::newRow("mixed-case extension") << "Fan.Qvx" << project << true;
    QTest::newRow("an empty file by its name") << "New.QVX" << QByteArray() << true;
    QTest::newRow("no extension: by the first line") << "Fan project" << project << true;
    QTest::newRow("no extension: first line alone") << "header" << QByteArray("[FILE INFO]\r\n") << true;
    QTest::newRow("the header on the second line") << "notes" << QByteArray("\r\n[FILE INFO]\r\n") << false;
    QTest::newRow("another section first") << "settings" << QByteArray("[PRG]\r\nRS=0\r\n") << false;
    QTest::newRow("the header in lower case") << "lower" << QByteArray("[file info]\r\n") << false;
    QTest::newRow("a backup copy") << "Fan.QVX.bak" << project << false;
}

void TestProjectFileType::detection()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, isProject);

    const QString path = m_files.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (isProject)
        QCOMPARE(type.name(), ProjectType);
    else
        QVERIFY2(type.name() != ProjectType, qPrintable(type.name()));
}

void TestProjectFileType::typeDetails()
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(ProjectType);
    QVERIFY(type.isValid());
    QCOMPARE(type.iconName(), QStringLiteral(WATTMARK_APP_ID));
    QVERIFY(type.inherits(QStringLiteral("text/plain")));
    QCOMPARE(type.preferredSuffix(), QStringLiteral("QVX"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(type.comment(), QStringLiteral("Wattmark project"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(type.comment(), QStringLiteral("Wattmark-Projekt"));
}

QTEST_GUILESS_MAIN(TestProjectFileType)

#include "tst_project_file_type.moc"
