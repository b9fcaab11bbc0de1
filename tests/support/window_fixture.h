#pragma once
// What the window tests share: the program started as far as its windows need it, a window made
// over it, and the user's small steps on a window by the object names of its controls (find one,
// click it, leave a box), answering the next modal window and reading back the settings store.

#include "core/numbers/number_format.h"
#include "core/setup/setup_persistence.h"
#include "support/fake_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace wattmark::testing {

// Answers every modal window a project command opens, as the user would: the guide is continued,
// the estimation window closed.
inline void closeModalsWhenShown(QObject *context)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, context, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->objectName() == u"TGuideIt")
            modal->findChild<QAbstractButton *>(QStringLiteral("NextButton"))->click();
        else
            modal->close();
    });
    timer->start();
}

// The control of type T named `name` in `window`. A missing control ends the run with its name:
// every step after it would only fail in a less telling way.
template<typename T = QWidget> T *findControl(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

// A button clicked with the mouse, as the user clicks it: it takes the focus where its policy
// says so, and the box that had it is left first.
inline void mouseClickButton(const QWidget *window, const QString &name)
{
    QTest::mouseClick(findControl<QAbstractButton>(window, name), Qt::LeftButton);
}

// A button clicked through QAbstractButton::click(), as its shortcut or the keyboard would: the
// focus stays where it is.
inline void clickButton(const QWidget *window, const QString &name)
{
    findControl<QAbstractButton>(window, name)->click();
}

// The focus moving into `box` for `reason`, which is when a number box remembers the text it may
// have to show again.
inline void enterBox(QWidget *box, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent focusIn(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(box, &focusIn);
}

// The focus leaving `box` for `reason`, which is when a box checks and takes over its text.
inline void leaveBox(QWidget *box, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent focusOut(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(box, &focusOut);
}

// Runs `step` on the modal window that the next call opens.
inline void whenModalOpens(std::function<void(QWidget *)> step)
{
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        step(modal);
    });
}

// A real dialog coming up where the test has its own stand-in (or none at all): whatever modal
// window is up `delayMs` milliseconds after the watch is made is closed again and named by its
// class. `seen` stays "none" when nothing came up.
class ModalWatch
{
public:
    explicit ModalWatch(int delayMs)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen = QString::fromLatin1(modal->metaObject()->className());
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        m_timer.start(delayMs);
    }

    QString seen {QStringLiteral("none")};

private:
    QTimer m_timer;
};

// The stored value of `name` in `section`, or `absent` when the store has none.
inline QString storedSetting(const MemorySettingsStore &store, const char *section, const char *name,
                             const QString &absent = QStringLiteral("<missing>"))
{
    return store.value(QLatin1String(section), QLatin1String(name)).value_or(absent);
}

// The program as far as its windows need it: the built-in parameters registered and the setup
// read from the (empty) settings store, as at start-up. With `separators` the numbers are written
// and read with those for as long as the fixture lives.
struct ProgramFixture
{
    explicit ProgramFixture(std::optional<NumberSeparators> numberSeparators = std::nullopt)
        : separators(scoped(numberSeparators))
    {
        if (!test.context.parameters.registerAllParameters())
            qFatal("built-in parameter list rejected");
        loadSetupAtStartup(test.settings, test.context.setup, test.context.setupForm, test.context.parameters.working);
    }
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    // The texts of the messages shown so far, in order.
    QStringList messages() const { return test.messages.texts(); }
    QString stored(const char *section, const char *name) const { return storedSetting(test.settings, section, name); }

    std::optional<ScopedNumberSeparators> separators; // in effect before the context is made
    TestContext test;

private:
    static std::optional<ScopedNumberSeparators> scoped(std::optional<NumberSeparators> numberSeparators)
    {
        if (!numberSeparators)
            return std::nullopt;
        return std::optional<ScopedNumberSeparators>(std::in_place, *numberSeparators);
    }
};

// A window over the program of a ProgramFixture, driven by the object names of its controls. The
// test's own fixture sets up the context as it needs and then calls openWindow().
template<typename Window> struct WindowFixture : ProgramFixture
{
    using ProgramFixture::ProgramFixture;

    void openWindow() { window = std::make_unique<Window>(test.context); }

    template<typename T = QWidget> T *control(const QString &name) const { return findControl<T>(window.get(), name); }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    QString text(const QString &name) const { return control<QLabel>(name)->text(); }
    void click(const QString &name) const { mouseClickButton(window.get(), name); }
    void press(const QString &name) const { clickButton(window.get(), name); }

    // Shown, on screen and active, so that the focus moves with the keys typed; fails the test
    // otherwise. A window system that activates windows later than it shows them (Windows) would
    // otherwise let a key reach a window that has no focus yet.
    void show() const
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Shown, on screen and active, for a fixture's constructor, which cannot fail a test: ends the
    // run otherwise.
    void showOrEnd() const
    {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitForWindowActive(window.get()))
            qFatal("window not shown");
    }

    std::unique_ptr<Window> window;
};

} // namespace wattmark::testing
