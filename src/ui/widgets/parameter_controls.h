#pragma once
// The link between the project's parameter table and the edit boxes and lists bound to it. A
// control is bound through its "Tag" property, which holds the tag number of its entry.

#include "ui/widgets/app_context.h"

#include <QList>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

namespace wattmark {

inline constexpr char TagProperty[] = "Tag";

int controlTag(const QWidget *control);

// Calls `onLeave` whenever the user moves the keyboard focus from `edit` to another control of the
// window (not when the window itself loses the focus), for as long as `receiver` lives: the calls
// end as `receiver` begins to be destroyed (a widget before its children go), so a handler never
// reaches a receiver that is partly gone, however the window is closed. An edit being destroyed
// itself calls nothing either. The edit's text is remembered each time the user moves the focus
// into it (typed_number_refusal.h).
void callWhenLeft(QLineEdit *edit, QObject *receiver, std::function<void(QLineEdit *)> onLeave);

// A range check's outcome shown in the box the user left: the checked text (with a beep when it was
// clamped), or the refusal of a text that is not a number, the box showing again its text from when
// the user entered it (`fallback` if never). True when the box took a checked text; false for an
// empty box, which stays as it is, and for a refused text, which changes nothing.
bool showRangeCheck(QLineEdit *edit, const std::optional<RangeCheckResult> &checked, const QString &fallback,
                    Beep &beep);

enum ControlMode { ShowValue = 0, StoreValue = 1 };

class ParameterControls
{
public:
    explicit ParameterControls(AppContext &context)
        : m_context(context)
    { }

    // Writes the tag number of every registered entry into the control its list number selects,
    // found by object name in the window of that name among `windows` (entries of a window that
    // is not given are skipped). A list number that selects no control shows "TAG NUMBER A1 NOT
    // FOUND!" and ends the program; the result is then false.
    bool bindControls(const QList<QWidget *> &windows);

    // ShowValue shows the entry's value in the edit (and enables it); StoreValue stores the edit's
    // text into the entry. False after a fatal binding message.
    bool transferEdit(QLineEdit *edit, ControlMode mode);
    // ShowValue selects the entry's value as index (and enables the list); StoreValue stores the index.
    bool transferCombo(QComboBox *combo, ControlMode mode);

    // The range check when the user leaves a bound edit: an empty text stays; a text that is not a
    // number is refused (showRangeCheck: the box shows again its value from when the user entered
    // it, the entry's value if the user never did); otherwise the value is clamped to the entry's
    // range (with a beep when it had to be) and shown again with the entry's decimals. Either way
    // the project counts as modified.
    void checkRange(QLineEdit *edit);
    // The same for an edit that is not bound to the table: clamped to `range`, shown with its
    // decimals; a refused text falls back to the value of `range`.
    void checkRange(QLineEdit *edit, const ParameterRecord &range);
    // Runs checkRange whenever `edit` loses the keyboard focus, for as long as the edit lives.
    void installRangeCheck(QLineEdit *edit);

private:
    void fatal(MessageIcon icon, const QString &text, MessageButtons buttons);

    AppContext &m_context;
};

} // namespace wattmark
