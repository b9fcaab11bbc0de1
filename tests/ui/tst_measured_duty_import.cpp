// The import of a measured log on the System Data page, driven through the real widgets: the
// button and the drop open the dialog, the dialog reads the fixture as a hand count does, changes
// with the keyboard, OK puts the percentages (and the hours when ticked) into the edits as if
// typed, Cancel changes nothing, a typed percentage drops the source, a file that is no log is
// refused with a message, and the source goes through Save and Open.

#include "support/window_fixture.h"
#include "ui/estimation/estimation_window.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

const QString GermanExport = QStringLiteral(WATTMARK_FIXTURES_DIR "/measured_bms_de.csv");

// The estimation window of a new fan project, German separators.
struct Fixture : WindowFixture<EstimationWindow>
{
    Fixture()
        : WindowFixture(NumberSeparators::german())
    {
        test.context.state.applicationKind = ApplicationKind::Fan;
        openWindow();
        window->resetToNewProjectValues();
        showOrEnd();
    }
    QStringList dutyTexts() const
    {
        QStringList texts;
        for (int parameter = 10; parameter <= 19; ++parameter)
            texts << edit(QStringLiteral("A1%1").arg(parameter))->text();
        return texts;
    }
};

QStringList texts(const QList<int> &numbers)
{
    QStringList result;
    for (const int number : numbers)
        result << QString::number(number);
    return result;
}

// Typed into a box of the dialog, then Tab to the next.
void typeInto(QWidget *dialog, const char *name, const QString &text)
{
    QApplication::setActiveWindow(dialog);
    auto *edit = findControl<QLineEdit>(dialog, QLatin1String(name));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Runs `step` on the import dialog when it opens; a step that failed half way leaves it open, and
// it is cancelled then, so the test ends instead of waiting.
void whenImportOpens(std::function<void(QWidget *)> step)
{
    whenModalOpens([step = std::move(step)](QWidget *dialog) {
        step(dialog);
        if (auto *open = qobject_cast<QDialog *>(dialog); open && open->isVisible())
            open->reject();
    });
}

QPushButton *okButton(QWidget *dialog)
{
    return findControl<QDialogButtonBox>(dialog, QStringLiteral("LogButtons"))->button(QDialogButtonBox::Ok);
}

// The German export with 200 m3/h as 100 %: its hand-counted duty cycle.
const QList<int> GermanDuty {9, 18, 18, 0, 0, 18, 0, 28, 0, 9};

} // namespace

class TestMeasuredDutyImport : public QObject
{
    Q_OBJECT

private slots:
    void buttonImportsTheLog();
    void cancelChangesNothing();
    void dropOpensTheImport();
    void typedPercentageDropsTheSource();
    void fileThatIsNoLog();
    void sourceThroughSaveAndOpen();
    void logAcrossTheAutumnChange();
    void filesTheDialogOpensOn_data();
    void filesTheDialogOpensOn();
    void fitsALaptopScreen();
};

void TestMeasuredDutyImport::buttonImportsTheLog()
{
    Fixture fixture;
    const QStringList hoursBefore {fixture.edit(QStringLiteral("A101"))->text(),
                                   fixture.edit(QStringLiteral("A102"))->text()};
    fixture.test.fileDialogs.answers.enqueue(GermanExport);
    bool seen = false;
    whenImportOpens([&seen](QWidget *dialog) {
        seen = true;
        // What was found: the delimiter, the decimal comma, the flow column (the first of numbers).
        QCOMPARE(findControl<QComboBox>(dialog, QStringLiteral("LogDelimiter"))->currentData().toInt(), int(';'));
        QCOMPARE(findControl<QComboBox>(dialog, QStringLiteral("LogDecimalMark"))->currentData().toInt(), int(','));
        auto *column = findControl<QComboBox>(dialog, QStringLiteral("LogColumn"));
        QCOMPARE(column->currentText(), QStringLiteral("Durchfluss m³/h"));
        QCOMPARE(column->count(), 2); // the time column is not offered
        // The first rows as read: the preamble too.
        QVERIFY(findControl<QTableWidget>(dialog, QStringLiteral("LogPreview"))->rowCount() >= 6);

        // With the keyboard: the temperature column, then back to the flow, then 200 as 100 %.
        column->setFocus();
        QTest::keyClick(column, Qt::Key_Down);
        QCOMPARE(column->currentText(), QStringLiteral("Temperatur °C"));
        QTest::keyClick(column, Qt::Key_Up);
        typeInto(dialog, "LogDesignFlow", QStringLiteral("200"));
        const QString percents = findControl<QLabel>(dialog, QStringLiteral("LogPercents"))->text();
        QVERIFY2(percents.contains(QStringLiteral("30 %: 28 % (27,3 %)")), qPrintable(percents));
        const QString summary = findControl<QLabel>(dialog, QStringLiteral("LogSummary"))->text();
        QVERIFY2(summary.contains(QStringLiteral("9")) && summary.contains(QStringLiteral("8.050")),
                 qPrintable(summary));
        QVERIFY(okButton(dialog)->isEnabled());

        // A standstill limit that leaves nothing running: no duty cycle, OK disabled.
        typeInto(dialog, "LogStandstill", QStringLiteral("100"));
        QVERIFY(!okButton(dialog)->isEnabled());
        QVERIFY(!findControl<QLabel>(dialog, QStringLiteral("LogProblem"))->text().isEmpty());
        typeInto(dialog, "LogStandstill", QStringLiteral("5"));
        QVERIFY(okButton(dialog)->isEnabled());

        findControl<QCheckBox>(dialog, QStringLiteral("LogApplyHours"))->setChecked(true);
        okButton(dialog)->click();
    });
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QVERIFY(seen);
    QCOMPARE(fixture.dutyTexts(), texts(GermanDuty));
    QCOMPARE(fixture.text(QStringLiteral("Label50")), QStringLiteral("100%"));
    // 8,030 h a year: 23 h x 7 days x 50 weeks come closest.
    QCOMPARE(fixture.edit(QStringLiteral("A101"))->text(), QStringLiteral("23"));
    QCOMPARE(fixture.edit(QStringLiteral("A102"))->text(), QStringLiteral("7"));
    QCOMPARE(fixture.edit(QStringLiteral("A103"))->text(), QStringLiteral("50"));
    QVERIFY(hoursBefore != QStringList({QStringLiteral("23"), QStringLiteral("7")}));
    QVERIFY(fixture.test.context.state.projectModified);
    const MeasuredSource &source = fixture.window->measuredSource();
    QCOMPARE(source.fileName, QStringLiteral("measured_bms_de.csv"));
    QCOMPARE(source.column, QStringLiteral("Durchfluss m³/h"));
    QCOMPARE(source.samples, 10);
    QCOMPARE(source.gaps, 1);
    QCOMPARE(source.first, QStringLiteral("2026-03-01T00:00:00"));
    QCOMPARE(fixture.test.messages.texts(), QStringList());
}

void TestMeasuredDutyImport::cancelChangesNothing()
{
    Fixture fixture;
    const QStringList before = fixture.dutyTexts();
    fixture.test.fileDialogs.answers.enqueue(GermanExport);
    whenImportOpens([](QWidget *dialog) {
        typeInto(dialog, "LogDesignFlow", QStringLiteral("200"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QCOMPARE(fixture.dutyTexts(), before);
    QVERIFY(!fixture.window->measuredSource().used());
    QVERIFY(!fixture.test.context.state.projectModified);

    // The file dialog cancelled: no import at all.
    fixture.test.fileDialogs.answers.enqueue(QString());
    ModalWatch watch(50);
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QTest::qWait(100);
    QCOMPARE(watch.seen, QStringLiteral("none"));
}

void TestMeasuredDutyImport::dropOpensTheImport()
{
    Fixture fixture;
    QWidget *group = fixture.control(QStringLiteral("DutyGroup"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(GermanExport)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(group, &enter);
    QVERIFY(enter.isAccepted());
    QString fileShown;
    whenImportOpens([&fileShown](QWidget *dialog) {
        fileShown = findControl<QLabel>(dialog, QStringLiteral("LogFileName"))->text();
        typeInto(dialog, "LogDesignFlow", QStringLiteral("200"));
        okButton(dialog)->click();
    });
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(group, &drop);
    QVERIFY2(fileShown.endsWith(QStringLiteral("measured_bms_de.csv")), qPrintable(fileShown));
    QCOMPARE(fixture.dutyTexts(), texts(GermanDuty));
}

void TestMeasuredDutyImport::typedPercentageDropsTheSource()
{
    Fixture fixture;
    fixture.test.fileDialogs.answers.enqueue(GermanExport);
    whenImportOpens([](QWidget *dialog) {
        typeInto(dialog, "LogDesignFlow", QStringLiteral("200"));
        okButton(dialog)->click();
    });
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QVERIFY(fixture.window->measuredSource().used());

    // Leaving a box with the value it has keeps the source; another value drops it.
    QLineEdit *at100 = fixture.edit(QStringLiteral("A110"));
    enterBox(at100);
    leaveBox(at100);
    QVERIFY(fixture.window->measuredSource().used());
    at100->setText(QStringLiteral("10"));
    leaveBox(at100);
    QVERIFY(!fixture.window->measuredSource().used());
}

void TestMeasuredDutyImport::fileThatIsNoLog()
{
    Fixture fixture;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16));
    file.close();
    const QStringList before = fixture.dutyTexts();
    fixture.test.fileDialogs.answers.enqueue(path);
    ModalWatch watch(50);
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QCOMPARE(fixture.test.messages.texts(),
             QStringList {QStringLiteral("picture.csv: Line 3: the file holds binary data, not text.")});
    QCOMPARE(fixture.dutyTexts(), before);
}

void TestMeasuredDutyImport::sourceThroughSaveAndOpen()
{
    ProgramFixture program(NumberSeparators::german());
    TestContext &test = program.test;
    MainWindow window(test.context);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fan.QVX"));
    QVERIFY(QFile::copy(QStringLiteral(WATTMARK_FIXTURES_DIR "/default_fan.QVX"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    // Open: the window comes up modally; the import and the save are made in it.
    test.fileDialogs.answers.enqueue(path);
    test.fileDialogs.answers.enqueue(GermanExport);
    whenModalOpens([&window](QWidget *) {
        whenImportOpens([](QWidget *dialog) {
            typeInto(dialog, "LogDesignFlow", QStringLiteral("200"));
            okButton(dialog)->click();
        });
        EstimationWindow &estimation = window.estimationWindow();
        findControl<QTabWidget>(&estimation, QStringLiteral("PageControl1"))->setCurrentIndex(1);
        clickButton(&estimation, QStringLiteral("MeasuredDataButton"));
        estimation.close();
    });
    window.findChild<QAction *>(QStringLiteral("OpenProject"))->trigger();
    window.findChild<QAction *>(QStringLiteral("SaveLargeButton"))->trigger();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY2(bytes.contains("[MEASURED DUTY]\r\n\r\nFILE=measured_bms_de.csv\r\n"), bytes.right(300).constData());
    QVERIFY(bytes.contains("P017=A1-17=28;"));

    // Reopened: the source is back; the report line follows from it.
    window.findChild<QAction *>(QStringLiteral("dxBarButton1"))->trigger();
    window.estimationWindow().setMeasuredSource({});
    test.fileDialogs.answers.enqueue(path);
    closeModalsWhenShown(&window);
    window.findChild<QAction *>(QStringLiteral("OpenProject"))->trigger();
    const MeasuredSource &source = window.estimationWindow().measuredSource();
    QCOMPARE(source.fileName, QStringLiteral("measured_bms_de.csv"));
    QCOMPARE(source.dutyPercent, (std::array<int, FlowPointCount> {9, 18, 18, 0, 0, 18, 0, 28, 0, 9}));
}

// A log across the end of summer time is imported: the dialog names the change, counts no gap,
// and OK gives the hand-counted duty cycle (tst_measured_duty: 45, 28, 27).
void TestMeasuredDutyImport::logAcrossTheAutumnChange()
{
    Fixture fixture;
    fixture.test.fileDialogs.answers.enqueue(QStringLiteral(WATTMARK_FIXTURES_DIR "/measured_dst_autumn_de.csv"));
    QString summary;
    whenImportOpens([&summary](QWidget *dialog) {
        typeInto(dialog, "LogDesignFlow", QStringLiteral("200"));
        summary = findControl<QLabel>(dialog, QStringLiteral("LogSummary"))->text();
        okButton(dialog)->click();
    });
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QVERIFY2(summary.contains(QStringLiteral("Daylight saving time change detected (line 17")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("No gaps")), qPrintable(summary));
    QVERIFY2(!summary.contains(QStringLiteral("1970")), qPrintable(summary));
    QCOMPARE(fixture.dutyTexts(), texts({45, 0, 28, 0, 0, 27, 0, 0, 0, 0}));
    QCOMPARE(fixture.test.messages.texts(), QStringList());
}

// Files the reading does not take as they stand open the dialog all the same, with their columns,
// so that the user can say how to read them: no message box, OK only once a duty cycle comes out.
void TestMeasuredDutyImport::filesTheDialogOpensOn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readAtOnce");
    QTest::addColumn<int>("columns");

    QTest::newRow("quoted, comma between, decimal comma")
        << QByteArray("\"Zeit\",\"Wert\"\r\n\"12.01.2026 00:00:00\",\"45,5\"\r\n\"12.01.2026 00:10:00\",\"46,5\"\r\n"
                      "\"12.01.2026 00:20:00\",\"80,5\"\r\n")
        << true << 1;
    QTest::newRow("no number in any column") << QByteArray("Zeit;Wert;Einheit\n01.02.2026 00:00;1'5;m3\n"
                                                           "01.02.2026 00:10;2'5;m3\n01.02.2026 00:20;3'5;m3\n")
                                             << false << 2;
}

void TestMeasuredDutyImport::filesTheDialogOpensOn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readAtOnce);
    QFETCH(int, columns);
    Fixture fixture;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trend.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    fixture.test.fileDialogs.answers.enqueue(path);
    bool seen = false;
    whenImportOpens([&](QWidget *dialog) {
        seen = true;
        QCOMPARE(findControl<QComboBox>(dialog, QStringLiteral("LogColumn"))->count(), columns);
        QCOMPARE(okButton(dialog)->isEnabled(), readAtOnce);
        auto *decimalMark = findControl<QComboBox>(dialog, QStringLiteral("LogDecimalMark"));
        const QString problem = findControl<QLabel>(dialog, QStringLiteral("LogProblem"))->text();
        if (!readAtOnce) {
            QVERIFY2(problem.contains(QStringLiteral("decimal mark")), qPrintable(problem));
            return;
        }
        QCOMPARE(decimalMark->currentData().toInt(), int(','));
        // Under a point the values are no numbers; the comma again reads them.
        decimalMark->setCurrentIndex(decimalMark->findData(int('.')));
        QVERIFY(!okButton(dialog)->isEnabled());
        decimalMark->setCurrentIndex(decimalMark->findData(int(',')));
        QVERIFY(okButton(dialog)->isEnabled());
        okButton(dialog)->click();
    });
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QVERIFY(seen);
    QCOMPARE(fixture.test.messages.texts(), QStringList());
    if (readAtOnce) // 80.5 is the 99th percentile, 100 %; 45.5 and 46.5 are 57 and 58 %, 60 %
        QCOMPARE(fixture.dutyTexts(), texts({33, 0, 0, 0, 67, 0, 0, 0, 0, 0}));
}

// What the dialog needs fits the room of a 1366 x 768 screen at 100 % and of a 1920 x 1080 one at
// 150 % (1280 x 720 logical pixels, less the task bar and the title bar), with OK and Cancel on
// it; the dialog takes no more than the screen it is on has.
void TestMeasuredDutyImport::fitsALaptopScreen()
{
    Fixture fixture;
    fixture.test.fileDialogs.answers.enqueue(QStringLiteral(WATTMARK_FIXTURES_DIR "/measured_dst_autumn_de.csv"));
    QSize needed;
    QSize size;
    QSize room;
    whenImportOpens([&](QWidget *dialog) {
        typeInto(dialog, "LogDesignFlow", QStringLiteral("200"));
        const QWidget *content = findControl<QScrollArea>(dialog, QStringLiteral("LogScroll"))->widget();
        needed = content->sizeHint().expandedTo(content->minimumSizeHint())
            + QSize(0,
                    findControl<QCheckBox>(dialog, QStringLiteral("LogApplyHours"))->sizeHint().height()
                        + findControl<QDialogButtonBox>(dialog, QStringLiteral("LogButtons"))->sizeHint().height());
        size = dialog->frameGeometry().size();
        room = dialog->screen()->availableGeometry().size();
    });
    fixture.press(QStringLiteral("MeasuredDataButton"));
    QVERIFY2(needed.height() <= 640 && needed.width() <= 1260,
             qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
    QVERIFY(size.height() <= room.height() && size.width() <= room.width());
    // Where the screen has the room, nothing is cut off at the side.
    if (room.width() > needed.width() + 40)
        QVERIFY2(size.width() >= needed.width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(size.width()).arg(needed.width())));
}

QTEST_MAIN(TestMeasuredDutyImport)
#include "tst_measured_duty_import.moc"
