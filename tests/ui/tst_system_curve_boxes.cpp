// The static head and minimum speed boxes of the System Data page: their range check, the
// warnings beside them and under the results page's panels, and the two values on their way
// through Open, Save and New Project.

#include "core/numbers/number_format.h"
#include "support/window_fixture.h"
#include "ui/estimation/estimation_window.h"
#include "ui/shell/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// The estimation window of a new project, English separators, power in kW.
struct Fixture : WindowFixture<EstimationWindow>
{
    // Sets the application kind on the shared state before the window is opened, then resets the
    // window to a new project's values. rangeCheck relies on that reset to find 0.0 in both boxes
    // before anything is typed.
    explicit Fixture(ApplicationKind kind)
        : WindowFixture(NumberSeparators::english())
    {
        test.context.state.applicationKind = kind;
        openWindow();
        window->resetToNewProjectValues();
    }
    void goToPage(int target) const
    {
        // The entry at each page index names that page's continue button. Each pass clicks the
        // button of the current page and then reads the index again, so the loop moves one page at
        // a time until it reaches the target. For example, going from page 0 to target 2 clicks
        // BitBtn5 and then BitBtn2. Because the loop never moves backwards, warningsAndFigures
        // sets the tab index directly when it needs to go back.
        static const std::array<const char *, 4> continueButtons {"BitBtn5", "BitBtn2", "BitBtn8", "BitBtn13"};
        while (window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex() < target)
            control<QAbstractButton>(
                QLatin1String(
                    continueButtons[window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex()]))
                ->click();
    }
    // The text is set first and leaveBox is called after it. That runs the box's leave-time
    // handling (rounding, clamping, beep, modified flag) just as when a user tabs away from the
    // box.
    void type(const char *box, const QString &text) const
    {
        QLineEdit *edit = this->edit(QLatin1String(box));
        edit->setText(text);
        leaveBox(edit);
    }
    // isVisibleTo the window asks whether the label would show if the window were shown. The
    // answer is then the label's own shown state and does not depend on whether the window is on
    // screen.
    bool warningShown(const char *label) const
    {
        return control<QLabel>(QLatin1String(label))->isVisibleTo(window.get());
    }
};

} // namespace

class TestSystemCurveBoxes : public QObject
{
    Q_OBJECT

private slots:
    void rangeCheck_data();
    void rangeCheck();
    void warningsAndFigures();
    void openSaveAndNewProject();
};

// Each row types into one box and then leaves it. It checks the text shown afterwards, how many
// beeps were counted, and whether the project became modified. In the rows shown, values beyond
// the limit (95 for static head, 100 for minimum speed) are clamped with one beep. Values are
// shown with one decimal, so 33.33 becomes 33.3. An emptied box stays empty, without a beep and
// without marking the project modified.
void TestSystemCurveBoxes::rangeCheck_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("modified");

    QTest::newRow("static head in range") << "STATICHEAD"
                                          << "33.33"
                                          << "33.3" << 0 << true;
    QTest::newRow("static head above 95") << "STATICHEAD"
                                          << "100"
                                          << "95.0" << 1 << true;
    QTest::newRow("static head emptied") << "STATICHEAD"
                                         << ""
                                         << "" << 0 << false;
    QTest::newRow("minimum speed in range") << "MINSPEED"
                                            << "20"
                                            << "20.0" << 0 << true;
    // With English separators the comma is a thousands separator, so "1,000" is read as 1000. That
    // is above 100, so it is clamped to 100.0 and one beep is counted.
    QTest::newRow("minimum speed above 100") << "MINSPEED"
                                             << "1,000"
                                             << "100.0" << 1 << true;
}

void TestSystemCurveBoxes::rangeCheck()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(bool, modified);
    Fixture fixture(ApplicationKind::Pump);
    fixture.show();
    QCOMPARE(fixture.edit(box)->text(), QStringLiteral("0.0"));
    // The flag is cleared only after the fixture has built and reset the window. That way, only
    // the typing below can set it.
    fixture.test.context.state.projectModified = false;
    fixture.type(box.toLatin1().constData(), typed);
    QCOMPARE(fixture.edit(box)->text(), shown);
    QCOMPARE(fixture.test.beep.count, beeps);
    QCOMPARE(fixture.test.context.state.projectModified, modified);
}

void TestSystemCurveBoxes::warningsAndFigures()
{
    Fixture fixture(ApplicationKind::Fan);
    fixture.show();
    // The warning label starts hidden when the project is new (static head 0, minimum speed 0).
    fixture.goToPage(int(EstimationWindow::Page::SystemData));
    QVERIFY(!fixture.warningShown("SYSTEMCURVEINPUTWARNING"));

    // Above 70 % static head: warned beside the boxes at once, and under the results.
    fixture.type("STATICHEAD", QStringLiteral("75"));
    QVERIFY(fixture.warningShown("SYSTEMCURVEINPUTWARNING"));
    QVERIFY(fixture.text("SYSTEMCURVEINPUTWARNING").contains(QStringLiteral("above 70 %")));
    fixture.goToPage(int(EstimationWindow::Page::Estimation));
    QVERIFY(fixture.warningShown("SYSTEMCURVEWARNING"));
    QCOMPARE(fixture.text("SYSTEMCURVEWARNING"), fixture.text("SYSTEMCURVEINPUTWARNING"));
    // The drive costs more; no speed control does not change.
    QCOMPARE(fixture.text("VAL4"), QStringLiteral("€ 138,316"));
    QVERIFY(fixture.text("VAL1") != QStringLiteral("€ 30,483"));

    // Back to the cube law: the default project's figures to the cent, and no warning.
    fixture.window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    fixture.type("STATICHEAD", QStringLiteral("0"));
    fixture.type("MINSPEED", QStringLiteral("30"));
    // With static head back at 0, a minimum speed of 30 still keeps the input warning up; its text
    // then ends in "20 %.".
    QVERIFY(fixture.text("SYSTEMCURVEINPUTWARNING").endsWith(QStringLiteral("20 %.")));
    // Only once both boxes are 0 again does the warning go.
    fixture.type("MINSPEED", QStringLiteral("0"));
    QVERIFY(!fixture.warningShown("SYSTEMCURVEINPUTWARNING"));
    fixture.goToPage(int(EstimationWindow::Page::Estimation));
    QVERIFY(!fixture.warningShown("SYSTEMCURVEWARNING"));
    QCOMPARE(fixture.text("VAL1"), QStringLiteral("€ 30,483"));
    QCOMPARE(fixture.text("VALUE1"), QStringLiteral("€ 107,833"));
}

void TestSystemCurveBoxes::openSaveAndNewProject()
{
    // German separators, so the boxes read "30,0" and "60,0" with a decimal comma.
    ProgramFixture program(NumberSeparators::german());
    TestContext &test = program.test;
    MainWindow window(test.context);
    closeModalsWhenShown(&window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lift.QVX"));
    QVERIFY(QFile::copy(QStringLiteral(WATTMARK_FIXTURES_DIR "/pump_static_head.QVX"), path));
    // The copy is made writable by its owner so that Save can overwrite it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The file's original bytes are kept so they can be compared with what Save writes back.
    const QByteArray bytes = original.readAll();
    original.close();

    // The fake file dialog answers the next Open with this path.
    test.fileDialogs.answers.enqueue(path);
    window.findChild<QAction *>(QStringLiteral("OpenProject"))->trigger();
    // Opening shows no message and leaves the project unmodified.
    QCOMPARE(test.messages.texts(), QStringList());
    EstimationWindow &estimation = window.estimationWindow();
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("STATICHEAD"))->text(), QStringLiteral("30,0"));
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("MINSPEED"))->text(), QStringLiteral("60,0"));
    QVERIFY(!test.context.state.projectModified);

    // Saved again, the file is what was read, the section included.
    window.findChild<QAction *>(QStringLiteral("SaveLargeButton"))->trigger();
    QCOMPARE(test.messages.texts(), QStringList {QStringLiteral("Estimation Saved!")});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved bytes must equal the original bytes as passed through savedOnTheFixedDay.
    QCOMPARE(saved.readAll(), savedOnTheFixedDay(bytes));

    // A new project starts without a system curve.
    window.findChild<QAction *>(QStringLiteral("dxBarButton1"))->trigger();
    window.findChild<QAction *>(QStringLiteral("PumpApplication"))->trigger();
    QCOMPARE(estimation.findChild<QLineEdit *>(QStringLiteral("STATICHEAD"))->text(), QStringLiteral("0,0"));
    QCOMPARE(estimation.systemCurve(), (std::pair {0.0, 0.0}));
}

QTEST_MAIN(TestSystemCurveBoxes)
#include "tst_system_curve_boxes.moc"
