// The site overview window on a copy of the site fixtures, driven by the names of its controls:
// the folder chosen, the table with its greyed files and totals, a click on a column's title, the
// payback filter and the comparison; from the main window's File menu a double click that opens a
// project in the estimation window, a value changed and saved there, and the row showing it; the
// three exports with the replace question.

#include "ui/estimation/estimation_window.h"
#include "ui/shell/main_window.h"
#include "ui/site/site_window.h"

#include "support/window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// The site fixtures copied into `folder`, so a test may change and save them.
void copySite(const QTemporaryDir &folder)
{
    const QDir site(QStringLiteral(WATTMARK_FIXTURES_DIR "/site"));
    for (const QString &name : site.entryList(QDir::Files))
        if (!QFile::copy(site.filePath(name), folder.filePath(name)))
            qFatal("cannot copy %s", qPrintable(name));
}

QTableWidget *tableOf(const QWidget *window)
{
    return findControl<QTableWidget>(window, QStringLiteral("SiteTable"));
}

QString cell(const QWidget *window, int row, SiteColumn column)
{
    const QTableWidgetItem *item = tableOf(window)->item(row, int(column));
    return item ? item->text() : QStringLiteral("<none>");
}

// The files of the table's rows, the totals row left out.
QStringList fileColumn(const QWidget *window)
{
    QStringList files;
    const QTableWidget *table = tableOf(window);
    for (int row = 0; row + 1 < table->rowCount(); ++row)
        files << QFileInfo(table->item(row, int(SiteColumn::File))->text()).completeBaseName();
    return files;
}

struct SiteFixture : WindowFixture<SiteWindow>
{
    SiteFixture()
        : WindowFixture(NumberSeparators::english())
    {
        copySite(folder);
        openWindow();
        showOrEnd();
        test.fileDialogs.answers.enqueue(folder.path());
        press(QStringLiteral("ChooseFolder"));
    }

    QString lastCell(SiteColumn column) const
    {
        return cell(window.get(), tableOf(window.get())->rowCount() - 1, column);
    }

    QTemporaryDir folder;
};

const QStringList NotEstimated {QStringLiteral("notes_not_a_project"), QStringLiteral("return_fan_duty_99")};

} // namespace

class TestSiteWindow : public QObject
{
    Q_OBJECT

private slots:
    void folderIntoTheTable();
    void sortFilterAndComparison();
    void doubleClickOpensSavesAndTheRowFollows();
    void droppedSubfoldersAndTheOpenProjectsFolder();
    void exports();
    void escapeCloses();
};

void TestSiteWindow::folderIntoTheTable()
{
    SiteFixture fixture;
    QCOMPARE(fixture.test.fileDialogs.captions, QStringList {"Folder of the project files"});
    const QWidget *window = fixture.window.get();
    QCOMPARE(fileColumn(window), (QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan"} + NotEstimated));
    QCOMPARE(cell(window, 0, SiteColumn::AnnualSavings), QStringLiteral("€ 70,091"));
    QCOMPARE(cell(window, 0, SiteColumn::Share), QStringLiteral("62.9 %"));
    QCOMPARE(cell(window, 2, SiteColumn::RunningShare), QStringLiteral("100.0 %"));
    // A file that is not estimated stays, greyed, with its reason.
    const QTableWidgetItem *duty = tableOf(window)->item(4, int(SiteColumn::Project));
    QVERIFY(duty->text().contains(QStringLiteral("99%")));
    QVERIFY(duty->toolTip().contains(QStringLiteral("99%")));
    QCOMPARE(duty->foreground().color(), window->palette().color(QPalette::Disabled, QPalette::Text));
    QCOMPARE(fixture.lastCell(SiteColumn::Project), QStringLiteral("Total (3 projects)"));
    QCOMPARE(fixture.lastCell(SiteColumn::AnnualSavings), QStringLiteral("€ 111,466"));
    QCOMPARE(fixture.lastCell(SiteColumn::DriveCost), QStringLiteral("€ 28,000"));
    QCOMPARE(fixture.lastCell(SiteColumn::Payback), QStringLiteral("0.25"));
}

void TestSiteWindow::sortFilterAndComparison()
{
    SiteFixture fixture;
    const QWidget *window = fixture.window.get();
    QHeaderView *header = tableOf(window)->horizontalHeader();

    // Payback: shortest first, then the other way round.
    header->sectionClicked(int(SiteColumn::Payback));
    QCOMPARE(fileColumn(window), (QStringList {"supply_fan", "cooling_water_pump", "exhaust_fan"} + NotEstimated));
    header->sectionClicked(int(SiteColumn::Payback));
    QCOMPARE(fileColumn(window), (QStringList {"exhaust_fan", "cooling_water_pump", "supply_fan"} + NotEstimated));
    QCOMPARE(header->sortIndicatorSection(), int(SiteColumn::Payback));

    // Payback up to half a year: the exhaust fan (0.54 years) goes, the totals follow.
    fixture.edit(QStringLiteral("MaxPayback"))->setText(QStringLiteral("0.5"));
    fixture.control<QCheckBox>(QStringLiteral("PaybackFilter"))->setChecked(true);
    QCOMPARE(fileColumn(window), (QStringList {"cooling_water_pump", "supply_fan"} + NotEstimated));
    QCOMPARE(fixture.lastCell(SiteColumn::Project), QStringLiteral("Total (2 projects)"));
    QCOMPARE(fixture.lastCell(SiteColumn::DriveCost), QStringLiteral("€ 24,000"));

    // A payback that is no number is refused and the filter kept.
    QLineEdit *years = fixture.edit(QStringLiteral("MaxPayback"));
    years->setText(QStringLiteral("soon"));
    emit years->editingFinished();
    QCOMPARE(fixture.messages(), QStringList {"The payback must be a number of years of 0 or more."});
    QCOMPARE(years->text(), QStringLiteral("0.5"));

    // Against no speed control every project pays back within half a year.
    fixture.control<QComboBox>(QStringLiteral("Comparison"))->setCurrentIndex(1);
    QCOMPARE(fileColumn(window), (QStringList {"exhaust_fan", "cooling_water_pump", "supply_fan"} + NotEstimated));
    QCOMPARE(cell(window, 2, SiteColumn::AnnualSavings), QStringLiteral("€ 107,833"));
    QCOMPARE(fixture.lastCell(SiteColumn::AnnualSavings), QStringLiteral("€ 176,378"));
}

void TestSiteWindow::doubleClickOpensSavesAndTheRowFollows()
{
    ScopedNumberSeparators english(NumberSeparators::english());
    TestContext test;
    MainWindow main(test.context);
    QTemporaryDir folder;
    copySite(folder);

    QAction *entry = findControl<QAction>(&main, QStringLiteral("SiteOverview"));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    entry->trigger();
    SiteWindow &site = main.siteWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&site));
    test.fileDialogs.answers.enqueue(folder.path());
    clickButton(&site, QStringLiteral("ChooseFolder"));
    QCOMPARE(cell(&site, 0, SiteColumn::DriveCost), QStringLiteral("€ 12,000"));

    // In the estimation window the drive's cost becomes 60,000 and the project is saved.
    bool edited = false;
    whenModalOpens([&](QWidget *modal) {
        auto *estimation = qobject_cast<EstimationWindow *>(modal);
        QVERIFY(estimation);
        QLineEdit *driveCost = findControl<QLineEdit>(estimation, QStringLiteral("A109"));
        enterBox(driveCost);
        driveCost->setText(QStringLiteral("60000"));
        leaveBox(driveCost);
        clickButton(estimation, QStringLiteral("BitBtn14"));
        edited = true;
        modal->close();
    });
    // By drive cost, largest first: the pump (12,000, first in the folder), the supply fan (12,000),
    // the exhaust fan.
    QTableWidget *table = tableOf(&site);
    table->horizontalHeader()->sectionClicked(int(SiteColumn::DriveCost));
    QCOMPARE(fileColumn(&site).mid(0, 3), (QStringList {"cooling_water_pump", "supply_fan", "exhaust_fan"}));
    const QRect second = table->visualItemRect(table->item(1, int(SiteColumn::Project)));
    // An item view takes a double click as the second click of two.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QVERIFY2(edited, qPrintable(test.messages.texts().join(u'|')));
    QCOMPARE(test.context.state.projectFileName, folder.filePath(QStringLiteral("supply_fan.QVX")));

    // The saved file's row, now first: 60,000 / 70,091 years; the selection went with it.
    const int row = fileColumn(&site).indexOf(QStringLiteral("supply_fan"));
    QCOMPARE(row, 0);
    QCOMPARE(table->selectionModel()->selectedRows(), (QModelIndexList {table->model()->index(0, 0)}));
    QCOMPARE(cell(&site, row, SiteColumn::DriveCost), QStringLiteral("€ 60,000"));
    QCOMPARE(cell(&site, row, SiteColumn::Payback), QStringLiteral("0.86"));
    QCOMPARE(cell(&site, tableOf(&site)->rowCount() - 1, SiteColumn::DriveCost), QStringLiteral("€ 76,000"));
}

void TestSiteWindow::droppedSubfoldersAndTheOpenProjectsFolder()
{
    WindowFixture<SiteWindow> fixture(NumberSeparators::english());
    QTemporaryDir folder;
    copySite(folder);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("hall 2")));
    QVERIFY(QFile::copy(folder.filePath(QStringLiteral("exhaust_fan.QVX")),
                        folder.filePath(QStringLiteral("hall 2/second_exhaust_fan.QVX"))));
    fixture.openWindow();
    fixture.show();

    // A file dropped: its folder is read.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.filePath(QStringLiteral("supply_fan.QVX")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fixture.window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fixture.window.get(), &drop);
    QCOMPARE(fileColumn(fixture.window.get()).size(), 5);
    QCOMPARE(fixture.edit(QStringLiteral("SiteFolder"))->text(), QDir::toNativeSeparators(folder.path()));

    // The subfolders on: the second exhaust fan joins.
    fixture.control<QCheckBox>(QStringLiteral("Subfolders"))->setChecked(true);
    QVERIFY(fileColumn(fixture.window.get()).contains(QStringLiteral("second_exhaust_fan")));
    QCOMPARE(fileColumn(fixture.window.get()).size(), 6);

    // A folder typed that is not there: said, and the table kept.
    fixture.edit(QStringLiteral("SiteFolder"))->setText(folder.filePath(QStringLiteral("gone")));
    fixture.press(QStringLiteral("ReadFolder"));
    QCOMPARE(fixture.messages().size(), 1);
    QVERIFY(fixture.messages().first().startsWith(QStringLiteral("There is no folder")));
    QCOMPARE(fileColumn(fixture.window.get()).size(), 6);

    // From the main window with a project open, the overview starts with the project's folder.
    ScopedNumberSeparators english(NumberSeparators::english());
    TestContext test;
    MainWindow main(test.context);
    test.context.state.projectFileName = folder.filePath(QStringLiteral("exhaust_fan.QVX"));
    findControl<QAction>(&main, QStringLiteral("SiteOverview"))->trigger();
    QCOMPARE(fileColumn(&main.siteWindow()).size(), 5);
    QCOMPARE(test.fileDialogs.captions, QStringList());
}

void TestSiteWindow::exports()
{
    SiteFixture fixture;
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("site.csv"));
    fixture.test.fileDialogs.answers.enqueue(csv);
    fixture.press(QStringLiteral("ExportCsv"));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QVERIFY(csvFile.readAll().startsWith("\xEF\xBB\xBF"
                                         "File,Project,"));
    csvFile.close();

    // A name without its extension gets it.
    fixture.test.fileDialogs.answers.enqueue(out.filePath(QStringLiteral("site")));
    fixture.press(QStringLiteral("ExportPdf"));
    QFile pdf(out.filePath(QStringLiteral("site.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    fixture.test.fileDialogs.answers.enqueue(out.filePath(QStringLiteral("site.xlsx")));
    fixture.press(QStringLiteral("ExportExcel"));
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("site.xlsx"))).size() > 0);
    QCOMPARE(fixture.messages(), QStringList());

    // The file is there: replaced only when the user says so.
    fixture.test.messages.answers.enqueue(MessageAnswer::No);
    fixture.test.fileDialogs.answers.enqueue(csv);
    QVERIFY(QFile::resize(csv, 3));
    fixture.press(QStringLiteral("ExportCsv"));
    QCOMPARE(QFileInfo(csv).size(), 3);
    QCOMPARE(fixture.test.messages.shown.size(), 1);
    QVERIFY(fixture.messages().first().endsWith(QStringLiteral("Do you want to replace it?")));

    // A file that cannot be written: the user is told why.
    fixture.test.fileDialogs.answers.enqueue(out.filePath(QStringLiteral("no/such/folder/site.csv")));
    fixture.press(QStringLiteral("ExportCsv"));
    QCOMPARE(fixture.test.messages.shown.size(), 2);
    QVERIFY2(fixture.messages().last().contains(QStringLiteral("site.csv")), qPrintable(fixture.messages().last()));
}

void TestSiteWindow::escapeCloses()
{
    SiteFixture fixture;
    QTableWidget *table = tableOf(fixture.window.get());
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!fixture.window->isVisible());
}

QTEST_MAIN(TestSiteWindow)
#include "tst_site_window.moc"
