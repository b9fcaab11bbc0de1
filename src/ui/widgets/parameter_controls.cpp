/*
 * Binds parameter table entries to controls by writing each entry's tag number into the control's
 * "Tag" property, then moves values between the working table and the controls by that tag.
 * bindControls must run first: an unbound control reads as tag 0, and the transfer methods treat
 * that as fatal. Leaving an edit runs the range check through a focus filter that also records the
 * text on entry, which a refused text is set back to. A fatal case shows a message and asks the
 * exit service to end the program with code 1.
 */
#include "ui/widgets/parameter_controls.h"

#include "ui/widgets/typed_number_refusal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace wattmark {

namespace {

// Calls a function when the focus moves from the watched edit to another control, and remembers
// the edit's text when the focus moves into it. The window losing the focus to another window or
// a popup, or getting it back, is neither leaving nor entering the edit. The function is dropped
// when its receiver signals its destruction, which comes before a widget's children are deleted.
class EnterLeaveFilter final : public QObject
{
public:
    // Parented to the edit, the filter is deleted with it; the receiver's destroyed signal clears
    // m_onLeave, after which every event passes through untouched.
    EnterLeaveFilter(QLineEdit *edit, QObject *receiver, std::function<void(QLineEdit *)> onLeave)
        : QObject(edit)
        , m_onLeave(std::move(onLeave))
    {
        connect(receiver, &QObject::destroyed, this, [this] { m_onLeave = nullptr; });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_onLeave || (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // An edit that gives up the focus as it is destroyed is a QLineEdit no more.
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit)
            return false;
        if (event->type() == QEvent::FocusIn)
            rememberTextWhenEntered(edit);
        else
            m_onLeave(edit);
        // Never consumes the event, so the edit still handles its own focus change.
        return false;
    }

private:
    std::function<void(QLineEdit *)> m_onLeave;
};

} // namespace

bool showRangeCheck(QLineEdit *edit, const std::optional<RangeCheckResult> &checked, const QString &fallback,
                    Beep &beep)
{
    if (!checked)
        return false;
    if (checked->refused) {
        // The text from when the user entered the box, or `fallback` if none was recorded, is what
        // refuseTypedNumber puts back.
        refuseTypedNumber(edit, textWhenEntered(edit, fallback), beep);
        return false;
    }
    if (checked->beep)
        beep.beep();
    edit->setText(checked->text);
    acceptTypedNumber(edit);
    return true;
}

void callWhenLeft(QLineEdit *edit, QObject *receiver, std::function<void(QLineEdit *)> onLeave)
{
    edit->installEventFilter(new EnterLeaveFilter(edit, receiver, std::move(onLeave)));
}

int controlTag(const QWidget *control)
{
    return control ? control->property(TagProperty).toInt() : 0;
}

void ParameterControls::fatal(MessageIcon icon, const QString &text, MessageButtons buttons)
{
    m_context.services.messages.show(icon, text, buttons);
    m_context.services.exit.exit(1);
}

bool ParameterControls::bindControls(const QList<QWidget *> &windows)
{
    // Tags run from 1 to MaxParameters; only entries present in the working table with group code
    // "A1" are bound, all others are left untagged.
    for (int tag = 1; tag <= MaxParameters; ++tag) {
        const ParameterRecord *record = m_context.parameters.working.find(tag);
        if (!record || record->groupCode != std::array<char, 2> {'A', '1'})
            continue;
        const auto bound = boundControlForList(record->listNumber);
        QWidget *control = nullptr;
        bool windowGiven = false;
        // An entry with no bound control for its list number falls through with `control` null and
        // ends the program; one whose window is not among `windows` is skipped.
        if (bound) {
            for (QWidget *window : windows) {
                if (window && window->objectName() == bound->window) {
                    windowGiven = true;
                    // The bound name may be the window's own, tagging the window itself; otherwise
                    // the first child of that name is used, and a name not found leaves `control`
                    // null.
                    control = bound->objectName == window->objectName()
                        ? window
                        : window->findChild<QWidget *>(bound->objectName);
                    break;
                }
            }
            if (!windowGiven)
                continue;
        }
        if (!control) {
            fatal(MessageIcon::Error, QCoreApplication::translate("TFANFORM", "TAG NUMBER A1 NOT FOUND!", "IDS_239"),
                  MessageButtons::Ok);
            return false;
        }
        control->setProperty(TagProperty, tag);
    }
    return true;
}

bool ParameterControls::transferEdit(QLineEdit *edit, ControlMode mode)
{
    const int tag = controlTag(edit);
    ParameterRecord *record = m_context.parameters.working.find(tag);
    // Tag 0 means the edit was never bound; a tag with no entry in the working table is just as
    // fatal.
    if (tag == 0 || !record) {
        fatal(MessageIcon::Warning, QStringLiteral("LIST TAG NUMBER = 0"), MessageButtons::Yes);
        return false;
    }
    if (mode == ShowValue) {
        edit->setEnabled(true);
        edit->setText(parameterDisplayText(*record));
        edit->update();
    } else {
        record->value = parameterValueFromText(edit->text());
    }
    return true;
}

bool ParameterControls::transferCombo(QComboBox *combo, ControlMode mode)
{
    const int tag = controlTag(combo);
    ParameterRecord *record = m_context.parameters.working.find(tag);
    if (tag == 0 || !record) {
        fatal(MessageIcon::Warning, QStringLiteral("TAG NUMBER = 0"), MessageButtons::Yes);
        return false;
    }
    if (mode == ShowValue) {
        if (!record->isList()) {
            fatal(MessageIcon::Warning,
                  QStringLiteral("Parameter not of List Type ! = NO : ") + QString::number(tag)
                      + QStringLiteral(" TAG NO : ") + QString::number(tag),
                  MessageButtons::Yes);
            return false;
        }
        // The stored float is rounded to an index: a value of 2.0 selects the third item.
        combo->setCurrentIndex(qRound(record->value));
        combo->setEnabled(true);
    } else {
        // With no item selected, currentIndex() is -1 and -1.0 is stored.
        record->value = static_cast<float>(combo->currentIndex());
    }
    return true;
}

void ParameterControls::checkRange(QLineEdit *edit)
{
    if (const ParameterRecord *record = m_context.parameters.working.find(controlTag(edit)))
        checkRange(edit, *record);
}

void ParameterControls::checkRange(QLineEdit *edit, const ParameterRecord &range)
{
    // Only a checked text the box took marks the project modified; an empty or refused text leaves
    // the flag as it is.
    if (showRangeCheck(edit, rangeCheck(range, edit->text()), parameterDisplayText(range), m_context.services.beep))
        m_context.state.projectModified = true;
}

void ParameterControls::installRangeCheck(QLineEdit *edit)
{
    // The check needs the application context only, which outlives every edit.
    callWhenLeft(edit, edit, [controls = *this](QLineEdit *left) mutable { controls.checkRange(left); });
}

} // namespace wattmark
