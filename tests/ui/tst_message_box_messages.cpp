// The real message box behind the Messages service, driven as the user drives it: the buttons it
// shows for each set and the answer that each way of leaving it gives (a button clicked with the
// mouse, Escape, the window's close button).

#include "ui/services/message_box_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace wattmark;

Q_DECLARE_METATYPE(wattmark::MessageButtons)
Q_DECLARE_METATYPE(wattmark::MessageAnswer)

namespace {

// Leaving the box: the caption of the button clicked, or one of these two.
const QString PressEscape = QStringLiteral("<Escape>");
const QString PressClose = QStringLiteral("<close>");

// Waits for the next message box to be shown and hands it to `step`, once. What the box looked
// like is kept for the test, which reads it after show() has returned.
class BoxDriver
{
public:
    explicit BoxDriver(std::function<void(QMessageBox *)> step)
        : m_step(std::move(step))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_timer.stop();
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                captions << button->text();
            captions.sort();
            m_step(box);
        });
        m_timer.start();
    }

    QString title;
    QString text;
    QStringList captions;

private:
    QTimer m_timer;
    std::function<void(QMessageBox *)> m_step;
};

// Presses `press` on `box` as the user would. Returns false when the box has no such button; the
// box is then left with Escape, so that the test goes on.
bool pressOn(QMessageBox *box, const QString &press)
{
    if (press == PressEscape) {
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    }
    if (press == PressClose) {
        box->close();
        return true;
    }
    const QList<QAbstractButton *> buttons = box->buttons();
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&press](const QAbstractButton *button) { return button->text() == press; });
    if (found == buttons.end()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return false;
    }
    QTest::mouseClick(*found, Qt::LeftButton);
    return true;
}

} // namespace

class TestMessageBoxMessages : public QObject
{
    Q_OBJECT

private slots:
    void answerOfEachButton_data();
    void answerOfEachButton();
};

void TestMessageBoxMessages::answerOfEachButton_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QStringList>("captions"); // sorted
    QTest::addColumn<QString>("press");
    QTest::addColumn<MessageAnswer>("answer");

    using B = MessageButtons;
    using A = MessageAnswer;
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("Cancel");
    const QString yes = QStringLiteral("&Yes");
    const QString no = QStringLiteral("&No");
    const QStringList okOnly {ok};
    const QStringList yesOnly {yes};
    const QStringList yesNo {no, yes};
    const QStringList okCancel {cancel, ok};
    const QStringList yesNoCancel {no, yes, cancel};

    QTest::newRow("OK: OK") << B::Ok << okOnly << ok << A::Ok;
    QTest::newRow("OK: Escape") << B::Ok << okOnly << PressEscape << A::Ok;
    QTest::newRow("OK: close") << B::Ok << okOnly << PressClose << A::Ok;
    QTest::newRow("Yes: Yes") << B::Yes << yesOnly << yes << A::Yes;
    QTest::newRow("Yes: Escape") << B::Yes << yesOnly << PressEscape << A::Yes;
    QTest::newRow("Yes/No: Yes") << B::YesNo << yesNo << yes << A::Yes;
    QTest::newRow("Yes/No: No") << B::YesNo << yesNo << no << A::No;
    QTest::newRow("Yes/No: Escape is No") << B::YesNo << yesNo << PressEscape << A::No;
    QTest::newRow("Yes/No: close is No") << B::YesNo << yesNo << PressClose << A::No;
    QTest::newRow("OK/Cancel: OK") << B::OkCancel << okCancel << ok << A::Ok;
    QTest::newRow("OK/Cancel: Cancel") << B::OkCancel << okCancel << cancel << A::Cancel;
    QTest::newRow("OK/Cancel: Escape is Cancel") << B::OkCancel << okCancel << PressEscape << A::Cancel;
    QTest::newRow("OK/Cancel: close is Cancel") << B::OkCancel << okCancel << PressClose << A::Cancel;
    QTest::newRow("Yes/No/Cancel: Yes") << B::YesNoCancel << yesNoCancel << yes << A::Yes;
    QTest::newRow("Yes/No/Cancel: No") << B::YesNoCancel << yesNoCancel << no << A::No;
    QTest::newRow("Yes/No/Cancel: Cancel") << B::YesNoCancel << yesNoCancel << cancel << A::Cancel;
    QTest::newRow("Yes/No/Cancel: Escape is Cancel") << B::YesNoCancel << yesNoCancel << PressEscape << A::Cancel;
    QTest::newRow("Yes/No/Cancel: close is Cancel") << B::YesNoCancel << yesNoCancel << PressClose << A::Cancel;
}

void TestMessageBoxMessages::answerOfEachButton()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(QStringList, captions);
    QFETCH(QString, press);
    QFETCH(MessageAnswer, answer);

    bool pressed = false;
    BoxDriver driver([&](QMessageBox *box) { pressed = pressOn(box, press); });
    MessageBoxMessages messages;
    const QString text = QStringLiteral("Error in line : 28 !");
    const MessageAnswer given = messages.show(MessageIcon::Question, text, buttons);

    QCOMPARE(driver.captions, captions);
    QVERIFY2(pressed, qPrintable(press));
    QCOMPARE(driver.text, text);
    QCOMPARE(driver.title, messageCaption(MessageIcon::Question));
    QCOMPARE(given, answer);
}

QTEST_MAIN(TestMessageBoxMessages)
#include "tst_message_box_messages.moc"
