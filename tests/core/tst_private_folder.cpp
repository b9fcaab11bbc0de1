// The folder of our own for the files the program makes: made with owner-only permissions where it
// is asked for, and never a folder, link or file that someone else could have put there first.

#include "core/state/private_folder.h"
#include "support/environment_override.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using wattmark::testing::EnvironmentOverride;

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions GroupAndOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Windows has no owner-only permission bits: there the folder lies in the user's own temporary
// folder, in the user's profile, which other users cannot read.
bool ownerOnly(const QString &folder)
{
    const QFileInfo info(folder);
#ifdef Q_OS_WIN
    return info.isDir() && !info.isSymLink();
#else
    return info.isDir() && !info.isSymLink() && (info.permissions() & GroupAndOthers) == 0
        && (info.permissions() & OwnerOnly) == OwnerOnly;
#endif
}

#ifdef Q_OS_WIN
constexpr char UserRuntimeVariable[] = "TMP"; // %TMP%, else %TEMP%: the user's temporary folder
constexpr char TemporaryVariable[] = "TMP";
#else
constexpr char UserRuntimeVariable[] = "XDG_RUNTIME_DIR";
constexpr char TemporaryVariable[] = "TMPDIR";
#endif

} // namespace

class TestPrivateFolder : public QObject
{
    Q_OBJECT

private slots:
    void madeInParent_data();
    void madeInParent();
    void runtimeFolderByDefault();
    void noFolderAtAll();
};

void TestPrivateFolder::madeInParent_data()
{
    QTest::addColumn<QString>("before"); // what stands at <parent>/wattmark before the first use
    QTest::addColumn<bool>("inParent");

    QTest::newRow("nothing: made") << "nothing" << true;
    QTest::newRow("our folder: reused") << "folder 0700" << true;
    QTest::newRow("our folder open to others: closed") << "folder 0777" << true;
#ifndef Q_OS_WIN // a link there is a shortcut file, which is a file
    QTest::newRow("a link to a folder: not followed") << "link" << false;
#endif
    QTest::newRow("a file: left alone") << "file" << false;
    QTest::newRow("parent missing") << "no parent" << false;
}

void TestPrivateFolder::madeInParent()
{
    QFETCH(QString, before);
    QFETCH(bool, inParent);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString parent = root.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(parent, OwnerOnly));
    const QString expected = QDir(parent).filePath(QStringLiteral("wattmark"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));

    if (before == u"folder 0700" || before == u"folder 0777") {
        QVERIFY(QDir().mkdir(expected));
        QFile kept(QDir(expected).filePath(QStringLiteral("QVGRAPH1.WMF")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        QVERIFY(QFile::setPermissions(expected, before == u"folder 0700" ? OwnerOnly : OwnerOnly | GroupAndOthers));
    } else if (before == u"link") {
        QVERIFY(QFile::link(elsewhere, expected));
    } else if (before == u"file") {
        QFile file(expected);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (before == u"no parent") {
        parent = root.filePath(QStringLiteral("missing"));
    }

    PrivateFolder folder(parent);
    const QString path = folder.path();
    QVERIFY(!path.isEmpty());
    QVERIFY(folder.made());
    // Outside the parent the folder is a fresh one of the temporary folder's, kept for the mail
    // program; the test removes it.
    const auto cleanUp = qScopeGuard([&] {
        if (!inParent)
            QDir(path).removeRecursively();
    });
    if (inParent)
        QCOMPARE(path, expected);
    else
        QVERIFY2(!path.startsWith(root.path()) && path.startsWith(QDir::tempPath()), qPrintable(path));
    QVERIFY(ownerOnly(path));
    QCOMPARE(folder.path(), path);
    QCOMPARE(folder.filePath(QStringLiteral("Bericht.pdf")), path + QStringLiteral("/Bericht.pdf"));

    // What stood there is as it was, and nothing was put into the folder a link pointed to.
    if (before == u"link")
        QVERIFY(QFileInfo(expected).isSymLink());
    if (before == u"file")
        QVERIFY(QFileInfo(expected).isFile());
    QVERIFY(QDir(elsewhere).isEmpty());
    if (before.startsWith(u"folder"))
        QVERIFY(QFile::exists(QDir(path).filePath(QStringLiteral("QVGRAPH1.WMF"))));
}

void TestPrivateFolder::runtimeFolderByDefault()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QFile::setPermissions(runtime.path(), OwnerOnly));
    const EnvironmentOverride runtimeDir(UserRuntimeVariable, runtime.path());
    PrivateFolder folder;
    const QString path = folder.path();

    QCOMPARE(path, runtime.filePath(QStringLiteral("wattmark")));
    QVERIFY(ownerOnly(path));
}

void TestPrivateFolder::noFolderAtAll()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
#ifdef Q_OS_WIN
    QSKIP("Windows always names a temporary folder");
#endif
    const EnvironmentOverride tempDir(TemporaryVariable, root.filePath(QStringLiteral("no-temp")));
    PrivateFolder folder(root.filePath(QStringLiteral("no-runtime")));
    const QString path = folder.path();
    const QString file = folder.filePath(QStringLiteral("report.pdf"));

    QVERIFY(path.isEmpty());
    QVERIFY(file.isEmpty());
    // The failure names the temporary folder that is not there.
    QVERIFY(!folder.made());
    QCOMPARE(folder.made().error().path, root.filePath(QStringLiteral("no-temp")));
    QVERIFY(!folder.made().error().reason.isEmpty());
}

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "tst_private_folder.moc"
