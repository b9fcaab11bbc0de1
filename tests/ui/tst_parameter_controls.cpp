// Bound edits and lists: binding by tag, show and store, the range check on leaving an edit, the
// fatal binding checks, and the handler of a box that is left ending with its receiver.

#include "core/numbers/number_format.h"
#include "support/window_fixture.h"
#include "ui/widgets/parameter_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// The bound controls of the estimation and setup windows, by their object names.
struct FixtureWindows
{
    // Two plain widgets act as the windows. Their object names are the window names that
    // boundControlForList() gives for each list number.
    QWidget estimation;
    QWidget setup;

    FixtureWindows()
    {
        estimation.setObjectName(QStringLiteral("TFANFORM"));
        setup.setObjectName(QStringLiteral("TMULTIP"));
        // One control is made for each registered list number, named as its binding says. Any
        // window name other than "TFANFORM" puts the control on the setup widget.
        for (int list = 1; list <= RegisteredParameterCount; ++list) {
            const auto bound = boundControlForList(list);
            QWidget *parent = bound->window == u"TFANFORM" ? &estimation : &setup;
            // List numbers from 71 up get a two-item combo box and the lower ones get a line edit.
            // CST01 is list 71 in the combos test below.
            QWidget *control = list >= 71 ? static_cast<QWidget *>(new QComboBox(parent)) : new QLineEdit(parent);
            if (auto *combo = qobject_cast<QComboBox *>(control))
                combo->addItems({QStringLiteral("Disabled"), QStringLiteral("Enabled")});
            control->setObjectName(bound->objectName);
        }
    }

    // The estimation widget is searched first, then the setup one. The result is null if neither
    // has the name.
    QLineEdit *edit(const char *name)
    {
        const QString objectName = QString::fromLatin1(name);
        if (auto *found = estimation.findChild<QLineEdit *>(objectName))
            return found;
        return setup.findChild<QLineEdit *>(objectName);
    }
    // Combos are looked up only on the setup widget.
    QComboBox *combo(const char *name) { return setup.findChild<QComboBox *>(QString::fromLatin1(name)); }
};

// The receiver of a box's handler, which counts into memory of its own: a call that reaches it
// after it is gone reads freed memory, which AddressSanitizer reports.
class CountingReceiver final : public QWidget
{
public:
    using QWidget::QWidget;

    void count(int &reached)
    {
        ++*m_count;
        ++reached;
    }

private:
    std::unique_ptr<int> m_count = std::make_unique<int>(0);
};

} // namespace

class TestParameterControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void bindingWritesTags();
    void bindingSkipsWindowsNotGiven();
    void unboundListNumberEndsTheProgram();
    void showAndStore_data();
    void showAndStore();
    void combos();
    void zeroTagEndsTheProgram();
    void comboOnNumericEntryEndsTheProgram();
    void rangeCheckOnLeaving_data();
    void rangeCheckOnLeaving();
    void refusalShowsTheTextFromEnteringAndWhy();
    void leaveHandlerEndsWithItsReceiver();

private:
    // init() runs before each test function, so every test starts with new parameter tables and
    // empty records of messages, exits and beeps.
    std::unique_ptr<TestContext> m_test;
};

void TestParameterControls::init()
{
    m_test = std::make_unique<TestContext>();
    // Binding and transfer read the registered entries, so every test needs them registered first.
    QVERIFY(m_test->context.parameters.registerAllParameters());
}

void TestParameterControls::bindingWritesTags()
{
    FixtureWindows windows;
    ParameterControls controls(m_test->context);
    QVERIFY(controls.bindControls({&windows.estimation, &windows.setup}));
    // Each comparison pins the tag that binding gave one named control. CST02 shows that combos
    // are tagged as well as edits.
    QCOMPARE(controlTag(windows.edit("A101")), 1);
    QCOMPARE(controlTag(windows.edit("A119")), 19);
    QCOMPARE(controlTag(windows.edit("VFDE100")), 20);
    QCOMPARE(controlTag(windows.edit("DE90")), 22);
    QCOMPARE(controlTag(windows.edit("IVE10")), 40);
    QCOMPARE(controlTag(windows.edit("C2E100")), 61);
    QCOMPARE(controlTag(windows.combo("CST02")), 72);
    // Binding again writes the same tags.
    QVERIFY(controls.bindControls({&windows.estimation, &windows.setup}));
    QCOMPARE(controlTag(windows.edit("DE90")), 22);
    // A successful binding shows no message.
    QVERIFY(m_test->messages.shown.isEmpty());
}

void TestParameterControls::bindingSkipsWindowsNotGiven()
{
    FixtureWindows windows;
    ParameterControls controls(m_test->context);
    // With only the setup widget given, A101 on the estimation widget keeps tag 0, while DE100 on
    // the setup widget is still tagged 21.
    QVERIFY(controls.bindControls({&windows.setup}));
    QCOMPARE(controlTag(windows.edit("A101")), 0);
    QCOMPARE(controlTag(windows.edit("DE100")), 21);
}

void TestParameterControls::unboundListNumberEndsTheProgram()
{
    // This extra entry carries the tag characters 'A' and '1', and no control in the fixture
    // windows has that name. The message shows them as "A1".
    QVERIFY(m_test->context.parameters.registerParameter(
        {73, 'A', '1', 73, QString(), QString(), 0.0f, 0.0f, 1.0f, 1.0f, 0}));
    FixtureWindows windows;
    ParameterControls controls(m_test->context);
    // Binding fails, shows one error, and records exit code 1.
    QVERIFY(!controls.bindControls({&windows.estimation, &windows.setup}));
    QCOMPARE(m_test->messages.shown.size(), 1);
    QCOMPARE(m_test->messages.shown[0].text, QStringLiteral("TAG NUMBER A1 NOT FOUND!"));
    QCOMPARE(m_test->messages.shown[0].icon, MessageIcon::Error);
    QCOMPARE(m_test->exit.codes, QList<int> {1});
}

void TestParameterControls::showAndStore_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("stored");

    // Each row gives the text shown for the entry's registered value, then text typed over it and
    // the value stored. With German separators "1.234,7" stores 1234.7. Text that is no number
    // stores 0.
    QTest::newRow("motor power, German") << true << "A105"
                                         << "150,0"
                                         << "75,5" << 75.5f;
    QTest::newRow("motor power, English") << false << "A105"
                                          << "150.0"
                                          << "75.5" << 75.5f;
    QTest::newRow("drive cost with grouping") << true << "A109"
                                              << "12.000"
                                              << "1.234,7" << 1234.7f;
    QTest::newRow("energy price") << false << "A104"
                                  << "10.00"
                                  << "7.25" << 7.25f;
    QTest::newRow("curve value") << true << "DE90"
                                 << "0,768"
                                 << "0,5" << 0.5f;
    // A101 stores 30 here, although the range check below brings 30 back to 24: storing does not
    // check the range.
    QTest::newRow("store takes no range check") << false << "A101"
                                                << "24"
                                                << "30" << 30.0f;
    QTest::newRow("text that is no number") << false << "A102"
                                            << "7"
                                            << "abc" << 0.0f;
}

void TestParameterControls::showAndStore()
{
    QFETCH(bool, german);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(float, stored);

    // Numbers are shown and read with the separators of the row's language while this object
    // lives.
    ScopedNumberSeparators separators(german ? NumberSeparators::german() : NumberSeparators::english());
    FixtureWindows windows;
    ParameterControls controls(m_test->context);
    QVERIFY(controls.bindControls({&windows.estimation, &windows.setup}));
    QLineEdit *edit = windows.edit(qPrintable(control));
    // The edit is disabled first, to show that ShowValue enables it again.
    edit->setEnabled(false);

    QVERIFY(controls.transferEdit(edit, ShowValue));
    QCOMPARE(edit->text(), shown);
    QVERIFY(edit->isEnabled());

    edit->setText(typed);
    QVERIFY(controls.transferEdit(edit, StoreValue));
    // The typed text goes into the working table under the edit's tag.
    QCOMPARE(m_test->context.parameters.working.value(controlTag(edit)), stored);
    // The check table keeps the registered default.
    QCOMPARE(m_test->context.parameters.check.value(controlTag(edit)),
             builtInParameters()[controlTag(edit) - 1].defaultValue);
}

void TestParameterControls::combos()
{
    FixtureWindows windows;
    ParameterControls controls(m_test->context);
    QVERIFY(controls.bindControls({&windows.estimation, &windows.setup}));
    QComboBox *combo = windows.combo("CST01");
    // The combo is set to index 1 and disabled; showing puts it back to index 0 and enables it.
    combo->setCurrentIndex(1);
    combo->setEnabled(false);
    QVERIFY(controls.transferCombo(combo, ShowValue));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(combo->isEnabled());

    combo->setCurrentIndex(1);
    QVERIFY(controls.transferCombo(combo, StoreValue));
    // Storing writes the combo's index as a float: index 1 is stored as 1.0.
    QCOMPARE(m_test->context.parameters.working.value(71), 1.0f);
    m_test->context.parameters.working.setValue(71, 0.6f); // shown rounded to the nearest index
    combo->setCurrentIndex(0);
    QVERIFY(controls.transferCombo(combo, ShowValue));
    // A working value of 0.6 is shown as index 1.
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(m_test->messages.shown.isEmpty());
}

void TestParameterControls::zeroTagEndsTheProgram()
{
    // Neither control was ever tagged, so both carry tag 0.
    ParameterControls controls(m_test->context);
    QLineEdit unbound;
    QComboBox unboundList;
    QVERIFY(!controls.transferEdit(&unbound, ShowValue));
    QVERIFY(!controls.transferCombo(&unboundList, StoreValue));
    // The edit's call gives the first message, a warning with a Yes button only, and the combo's
    // call gives the second. Both calls return false, and exit code 1 is recorded twice.
    QCOMPARE(m_test->messages.shown.size(), 2);
    QCOMPARE(m_test->messages.shown[0].text, QStringLiteral("LIST TAG NUMBER = 0"));
    QCOMPARE(m_test->messages.shown[0].icon, MessageIcon::Warning);
    QCOMPARE(m_test->messages.shown[0].buttons, MessageButtons::Yes);
    QCOMPARE(m_test->messages.shown[1].text, QStringLiteral("TAG NUMBER = 0"));
    QCOMPARE(m_test->exit.codes, (QList<int> {1, 1}));
}

void TestParameterControls::comboOnNumericEntryEndsTheProgram()
{
    ParameterControls controls(m_test->context);
    QComboBox combo;
    // Tag 5 is set by hand. Entry 5 is a numeric entry, so showing it in a combo is refused, with
    // 5 shown both as the number and as the tag.
    combo.setProperty(TagProperty, 5);
    QVERIFY(!controls.transferCombo(&combo, ShowValue));
    QCOMPARE(m_test->messages.shown.size(), 1);
    QCOMPARE(m_test->messages.shown[0].text, QStringLiteral("Parameter not of List Type ! = NO : 5 TAG NO : 5"));
    QCOMPARE(m_test->exit.codes, QList<int> {1});
}

// For A101 the range is 1 to 24, as the first two rows show: a value outside is brought to the
// nearest limit with one beep. Empty text is left alone, with no beep and no change to the
// project. An accepted number is reformatted and marks the project modified, even at a limit or
// when the text does not change.
void TestParameterControls::rangeCheckOnLeaving_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("modified");

    QTest::newRow("above the maximum") << false << "A101"
                                       << "30"
                                       << "24" << 1 << true;
    QTest::newRow("below the minimum") << false << "A101"
                                       << "0"
                                       << "1" << 1 << true;
    QTest::newRow("empty stays empty") << false << "A101"
                                       << ""
                                       << "" << 0 << false;
    QTest::newRow("within range, reformatted") << false << "A106"
                                               << "90"
                                               << "90.0" << 0 << true;
    QTest::newRow("curve value, German") << true << "DE90"
                                         << "0,5"
                                         << "0,500" << 0 << true;
    // With German separators, 1234.7 rounds to 1235 and is shown as "1.235". The next row shows
    // A109 grouped, with no decimals.
    QTest::newRow("thousands separators dropped") << true << "A109"
                                                  << "1.234,7"
                                                  << "1.235" << 0 << true;
    QTest::newRow("at the minimum exactly") << false << "A105"
                                            << "0.2"
                                            << "0.2" << 0 << true;
    QTest::newRow("huge number clamps") << false << "A109"
                                        << "1e300"
                                        << "1,000,000" << 1 << true;
    // Refused: the box shows again its text from when the user entered it (never entered, as here,
    // the entry's value), and the project is not changed by it.
    QTest::newRow("not a number is refused") << false << "A102"
                                             << "x"
                                             << "7" << 1 << false;
    // In German "." is the thousands separator, and "10.5" does not group three digits after it,
    // so it is refused. The entry's value is shown as "10,00".
    QTest::newRow("thousands separator as a point, German") << true << "A104"
                                                            << "10.5"
                                                            << "10,00" << 1 << false;
}

void TestParameterControls::rangeCheckOnLeaving()
{
    QFETCH(bool, german);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(bool, modified);

    ScopedNumberSeparators separators(german ? NumberSeparators::german() : NumberSeparators::english());
    FixtureWindows windows;
    ParameterControls controls(m_test->context);
    QVERIFY(controls.bindControls({&windows.estimation, &windows.setup}));
    QLineEdit *edit = windows.edit(qPrintable(control));
    controls.installRangeCheck(edit);
    const float before = m_test->context.parameters.working.value(controlTag(edit));

    edit->setText(typed);
    leaveBox(edit);
    QCOMPARE(edit->text(), shown);
    // Each clamp or refusal beeps once.
    QCOMPARE(m_test->beep.count, beeps);
    QCOMPARE(m_test->context.state.projectModified, modified);
    // Only the text changes; the entry changes when the window stores its controls.
    QCOMPARE(m_test->context.parameters.working.value(controlTag(edit)), before);
}

void TestParameterControls::refusalShowsTheTextFromEnteringAndWhy()
{
    ScopedNumberSeparators separators(NumberSeparators::german());
    FixtureWindows windows;
    ParameterControls controls(m_test->context);
    QVERIFY(controls.bindControls({&windows.estimation, &windows.setup}));
    // The tooltip set here is the hint that a refusal replaces and that the next accepted number
    // brings back.
    QLineEdit *price = windows.edit("A104");
    const QString hint = QStringLiteral("Energy price in cents");
    price->setToolTip(hint);
    controls.installRangeCheck(price);

    price->setText(QStringLiteral("12,50"));
    // Entering with the mouse remembers "12,50" as the text to go back to.
    enterBox(price, Qt::MouseFocusReason);
    price->setText(QStringLiteral("10.5"));
    leaveBox(price);
    // The refusal puts the remembered text back, beeps, and explains why in the tooltip. The
    // separator sentence is part of the reason for "10.5".
    QCOMPARE(price->text(), QStringLiteral("12,50"));
    QCOMPARE(m_test->beep.count, 1);
    QCOMPARE(price->toolTip(),
             QStringLiteral("\"10.5\" is not a number.\nThe thousands separator \".\" stands only "
                            "between groups of three digits, the decimal separator is \",\".\n"
                            "The previous value was kept."));

    // Another window taking the focus and giving it back is no entering: the text from before stays
    // the one to go back to.
    price->setText(QStringLiteral("11,00"));
    // Focus returned by the window is not an entering, so "12,50" stays remembered although the
    // text was "11,00".
    enterBox(price, Qt::ActiveWindowFocusReason);
    price->setText(QStringLiteral("1,2,3"));
    leaveBox(price);
    QCOMPARE(price->text(), QStringLiteral("12,50"));
    QCOMPARE(m_test->beep.count, 2);
    // For "1,2,3" the reason has no separator sentence.
    QCOMPARE(price->toolTip(), QStringLiteral("\"1,2,3\" is not a number.\nThe previous value was kept."));

    // The next number the box takes gives it its own hint back.
    enterBox(price);
    price->setText(QStringLiteral("9,5"));
    leaveBox(price);
    QCOMPARE(price->text(), QStringLiteral("9,50"));
    QCOMPARE(m_test->beep.count, 2);
    QCOMPARE(price->toolTip(), hint);
    QVERIFY(m_test->messages.shown.isEmpty());
}

void TestParameterControls::leaveHandlerEndsWithItsReceiver()
{
    int reached = 0;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    layout->addWidget(box);

    // A receiver destroyed before the box is left: the box calls it no more.
    auto *receiver = new CountingReceiver;
    // The first leave reaches the handler. After the receiver is deleted, reached stays 1, so the
    // handler went with its receiver.
    callWhenLeft(box, receiver, [receiver, &reached](QLineEdit *) { receiver->count(reached); });
    leaveBox(box);
    QCOMPARE(reached, 1);
    delete receiver;
    leaveBox(box);
    QCOMPARE(reached, 1);

    // A page destroyed while its box has the focus: the box gives the focus up on the way, when the
    // page's own parts are gone already, and calls nothing.
    auto *page = new CountingReceiver(&window);
    auto *pageBox = new QLineEdit(page);
    layout->addWidget(page);
    callWhenLeft(pageBox, page, [page, &reached](QLineEdit *) { page->count(reached); });
    // The window must be shown and active, so that setFocus() really moves the focus and the leave
    // events below are sent.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pageBox->setFocus();
    box->setFocus();
    // Moving the focus from pageBox to box is a leave, so the page's handler runs once more.
    QCOMPARE(reached, 2);
    pageBox->setFocus();
    QVERIFY(pageBox->hasFocus());
    delete page;
    // reached stays at 2: deleting the page while pageBox had the focus called no handler.
    QCOMPARE(reached, 2);
}

QTEST_MAIN(TestParameterControls)
#include "tst_parameter_controls.moc"
