// The recent-file list (shifting, repeats blanked in memory only, "*" and missing files hidden)
// and the project extension forced onto a Save As name.

#include "core/state/recent_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;

// Tests the recent-file list and the project extension that is forced onto a Save As name. One
// test creates empty files in a temporary folder and adds them in the order C, B, A, B through
// AddRecentFile. It uses an in-memory settings store and refreshes the menu flags after each add,
// then compares the stored entries, the in-memory list and the flags. Another test checks which
// kinds of entry are never shown. A data-driven test checks the path returned by
// withProjectExtension and whether it reports another extension.
class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void openingAFileAgainMovesItToTheTop();
    void hiddenEntries();
    void projectExtension_data();
    void projectExtension();
};

void TestRecentFiles::openingAFileAgainMovesItToTheTop()
{
    QTemporaryDir folder;
    // Creates an empty file so that the menu's existence check can find it. The path is returned
    // whether or not the open succeeded.
    auto file = [&](const char *name) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile created(path);
        created.open(QIODevice::WriteOnly);
        return path;
    };
    const QString a = file("A.QVX"), b = file("B.QVX"), c = file("C.QVX");

    MemorySettingsStore store;
    RecentFileList files;
    std::array<bool, RecentFileCount> shown {};
    // C goes in first and so ends at the bottom; B is added a second time last, so it moves to the
    // top.
    for (const QString &name : {c, b, a, b}) {
        QVERIFY(AddRecentFile(files, name, store));
        shown = RefreshRecentMenu(files);
    }
    // Reads keys H1 to H4 from group FHIS; a missing key becomes an empty string.
    const QStringList stored {store.value(QStringLiteral("FHIS"), QStringLiteral("H1")).value_or(QString()),
                              store.value(QStringLiteral("FHIS"), QStringLiteral("H2")).value_or(QString()),
                              store.value(QStringLiteral("FHIS"), QStringLiteral("H3")).value_or(QString()),
                              store.value(QStringLiteral("FHIS"), QStringLiteral("H4")).value_or(QString())};
    // The store keeps B's repeat in H3, while the in-memory list blanks it (index 2) and its menu
    // entry is hidden.
    QCOMPARE(stored, (QStringList {b, a, b, c}));
    QCOMPARE(files, (RecentFileList {b, a, QString(), c}));
    QCOMPARE(shown, (std::array<bool, RecentFileCount> {true, true, false, true}));
}

void TestRecentFiles::hiddenEntries()
{
    QTemporaryDir folder;
    // Makes the temporary folder current, so that the relative "*star.QVX" is created and looked
    // up inside it.
    QVERIFY(QDir::setCurrent(folder.path()));
#ifndef Q_OS_WIN // where "*" may stand in a file name
    QFile created(QStringLiteral("*star.QVX"));
    QVERIFY(created.open(QIODevice::WriteOnly));
    created.close();
    // The file really exists, so the hidden flag below comes from the leading "*" and not from a
    // missing file.
    QVERIFY(isExistingFile(QStringLiteral("*star.QVX")));
#endif
    // An entry beginning with "*" is never shown, even when such a file exists; neither is a file
    // that is gone, a folder or an empty entry.
    RecentFileList files {QStringLiteral("*star.QVX"), folder.filePath(QStringLiteral("vanished.QVX")), folder.path(),
                          QString()};
    // folder.path() exists but is a folder, so it is hidden like the vanished file and the empty
    // entry.
    QCOMPARE(RefreshRecentMenu(files), (std::array<bool, RecentFileCount> {false, false, false, false}));
}

void TestRecentFiles::projectExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("warned");

    // Another extension is replaced by .QVX, and the result reports it.
    QTest::newRow("report.txt") << "/p/report.txt"
                                << "/p/report.QVX" << true;
    QTest::newRow("report") << "/p/report"
                            << "/p/report.QVX" << false;
    // A lower-case .qvx becomes .QVX without a warning.
    QTest::newRow("report.qvx") << "/p/report.qvx"
                                << "/p/report.QVX" << false;
    QTest::newRow("report.QVX") << "/p/report.QVX"
                                << "/p/report.QVX" << false;
    // A trailing dot counts as another (empty) extension and is warned about.
    QTest::newRow("trailing dot") << "/p/report."
                                  << "/p/report.QVX" << true;
    // A dot in the folder name is not taken as an extension.
    QTest::newRow("dot in the folder only") << "/p.d/report"
                                            << "/p.d/report.QVX" << false;
    // Only the last extension is replaced; ".v2" stays part of the name.
    QTest::newRow("two extensions") << "/p/report.v2.txt"
                                    << "/p/report.v2.QVX" << true;
}

void TestRecentFiles::projectExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(bool, warned);
    const ProjectFileName name = withProjectExtension(chosen);
    QCOMPARE(name.path, path);
    QCOMPARE(name.otherExtension, warned);
}

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recent_files.moc"
