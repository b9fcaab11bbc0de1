// Writing files whole or not at all: a failure names the file and gives the system's reason and
// leaves what was there as it was, a full disk included; files written together are all replaced
// or none is.

#include "core/storage/file_write.h"
#include "support/system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

using namespace wattmark;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden ones too: nothing written beside a file or kept aside may be left over.
QStringList allFilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestFileWrite : public QObject
{
    Q_OBJECT

private slots:
    void failureNamesTheFileAndTheReason_data();
    void failureNamesTheFileAndTheReason();
    void fullDiskKeepsTheEarlierFile();
    void failedMoveIntoPlaceKeepsTheEarlierFiles_data();
    void failedMoveIntoPlaceKeepsTheEarlierFiles();
    void earlierFileThatCannotGoBackIsKept();
};

void TestFileWrite::failureNamesTheFileAndTheReason_data()
{
    QTest::addColumn<QString>("file"); // below the test's folder, which holds a regular file "file"
    QTest::addColumn<int>("errnoValue"); // the system's reason; 0: Qt's own words
    QTest::addColumn<int>("windowsError"); // the same on Windows

    // Root may write anywhere; none of these can be written by anyone.
    QTest::newRow("a folder that does not exist") << "missing/p.QVX" << ENOENT << int(testing::PathNotFound);
    QTest::newRow("below a regular file") << "file/p.QVX" << ENOTDIR << int(testing::PathNotFound);
    QTest::newRow("a path that is a folder") << "folder" << 0 << 0;
}

// writeFile and writeFilesTogether fail alike, and checkWritable finds the same without writing.
void TestFileWrite::failureNamesTheFileAndTheReason()
{
    QFETCH(QString, file);
    QFETCH(int, errnoValue);
    QFETCH(int, windowsError);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("file")), "a regular file"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = allFilesIn(folder.path());
    const QString path = folder.filePath(file);

    const QList<Done<FileFailure>> attempts {
        writeFile(path, "x"),
        writeFilesTogether({{folder.filePath(QStringLiteral("first.gif")), "x"}, {path, "x"}}),
        checkWritable(path),
    };
    for (const Done<FileFailure> &written : attempts) {
        QVERIFY(!written);
        const FileFailure &failure = written.error();
        QCOMPARE(failure.path, path);
        if (errnoValue != 0)
            QCOMPARE(failure.reason, testing::systemReason(errnoValue, testing::WindowsError(windowsError)));
        QVERIFY(!failure.reason.isEmpty());
        QCOMPARE(failure.text(), QDir::toNativeSeparators(path) + QStringLiteral(": ") + failure.reason);
    }
    QCOMPARE(allFilesIn(folder.path()), before);
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("file"))), QByteArray("a regular file"));
}

void TestFileWrite::fullDiskKeepsTheEarlierFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.QVX"));
    QVERIFY(writeFile(path, QByteArray("the saved project\r\n")));
    QVERIFY(checkWritable(path));

#ifdef Q_OS_WIN
    QSKIP("the full disk is a file size limit here, which only POSIX systems have");
#else
    // The disk fills up halfway through the new contents.
    struct rlimit previous
    {
    };
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Done<FileFailure> written = writeFile(path, QByteArray(64 * 1024, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(written.error().path, path);
    QCOMPARE(written.error().reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(fileBytes(path), QByteArray("the saved project\r\n"));
    QCOMPARE(allFilesIn(folder.path()), QStringList {"project.QVX"});
#endif
}

void TestFileWrite::failedMoveIntoPlaceKeepsTheEarlierFiles_data()
{
    QTest::addColumn<bool>("secondPageBefore"); // an earlier out_2.gif was there

    QTest::newRow("page 1 there before") << false;
    QTest::newRow("both pages there before") << true;
}

// Page 1 is already in its place when page 2 cannot be moved into its own (a folder appeared
// there): page 1 is taken back and the earlier page 1 is there again, byte for byte.
void TestFileWrite::failedMoveIntoPlaceKeepsTheEarlierFiles()
{
    QFETCH(bool, secondPageBefore);

    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("out.gif"));
    const QString second = folder.filePath(QStringLiteral("out_2.gif"));
    const QByteArray earlierFirst("GIF89a earlier page 1");
    const QByteArray earlierSecond("GIF89a earlier page 2");
    QVERIFY(writeFile(first, earlierFirst));
    if (secondPageBefore)
        QVERIFY(writeFile(second, earlierSecond));

    QStringList moves;
    const auto spoil = [&](int index) {
        moves << QString::number(index);
        if (index != 1)
            return;
        // The last page replaces its earlier file in one step: that one is still in its place.
        if (secondPageBefore) {
            QCOMPARE(fileBytes(second), earlierSecond);
            QVERIFY(QFile::remove(second));
        }
        // A folder appears where page 2 goes.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("out_2.gif")));
    };
    const Done<FileFailure> written = writeFilesTogether(
        {{first, QByteArray("GIF89a new page 1")}, {second, QByteArray("GIF89a new page 2")}}, spoil);
    QCOMPARE(moves, (QStringList {"0", "1"}));
    QVERIFY(!written);
    QCOMPARE(written.error().path, second);
    QVERIFY(!written.error().reason.isEmpty());
    QCOMPARE(fileBytes(first), earlierFirst);
    QCOMPARE(allFilesIn(folder.path()), (QStringList {"out.gif", "out_2.gif"}));
    QVERIFY(QFileInfo(second).isDir());
}

// When a file already moved into place cannot be taken back, its earlier file is not lost: it is
// kept beside it, and the reason names where.
void TestFileWrite::earlierFileThatCannotGoBackIsKept()
{
    QTemporaryDir folder;
    const QString a = folder.filePath(QStringLiteral("a.bmp"));
    const QString b = folder.filePath(QStringLiteral("b.bmp"));
    const QString c = folder.filePath(QStringLiteral("c.bmp"));
    QVERIFY(writeFile(a, "earlier a"));
    QVERIFY(writeFile(b, "earlier b"));

    const auto spoil = [&](int index) {
        if (index != 2)
            return;
        // b's new file gives way to a folder, and a folder appears where c goes.
        QVERIFY(QFile::remove(b));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("b.bmp")));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("c.bmp")));
    };
    const Done<FileFailure> written
        = writeFilesTogether({{a, QByteArray("new a")}, {b, QByteArray("new b")}, {c, QByteArray("new c")}}, spoil);
    QVERIFY(!written);
    const FileFailure &failure = written.error();
    QCOMPARE(fileBytes(a), QByteArray("earlier a"));
    const QStringList left = allFilesIn(folder.path());
    QCOMPARE(left.size(), 4);
    QCOMPARE(left.mid(1), (QStringList {"a.bmp", "b.bmp", "c.bmp"}));
    const QString kept = folder.filePath(left.first());
    QCOMPARE(fileBytes(kept), QByteArray("earlier b"));
    QCOMPARE(failure.path, c);
    QVERIFY2(failure.reason.endsWith(QStringLiteral("; the earlier file %1 is kept as %2")
                                         .arg(QDir::toNativeSeparators(b), QDir::toNativeSeparators(kept))),
             qPrintable(failure.reason));
}

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_file_write.moc"
