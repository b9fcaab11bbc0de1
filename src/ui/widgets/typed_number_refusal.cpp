#include "ui/widgets/typed_number_refusal.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "ui/services/beep.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <QVariant>

namespace wattmark {

namespace {

// Where an edit keeps its text from when the user entered it, and its own hint while a refusal's
// reason stands in for it.
constexpr char TextWhenEnteredProperty[] = "textWhenEntered";
constexpr char OwnHintProperty[] = "hintBeforeRefusal";
constexpr int ReasonDelayMs = 250;

// A refused text as the reason quotes it: a pasted text may be long.
QString quoted(const QString &typed)
{
    constexpr qsizetype Longest = 20;
    return typed.size() > Longest ? typed.first(Longest) + QChar(0x2026) : typed;
}

QString refusalReason(const QString &typed)
{
    const NumberSeparators &separators = numberSeparators();
    if (!groupingInPlace(typed, separators))
        return QCoreApplication::translate("TTranslationForm",
                                           "\"%1\" is not a number.\nThe thousands separator \"%2\" stands only "
                                           "between groups of three digits, the decimal separator is \"%3\".\n"
                                           "The previous value was kept.",
                                           "number box")
            .arg(quoted(typed), separators.thousand, separators.decimal);
    return QCoreApplication::translate("TTranslationForm", "\"%1\" is not a number.\nThe previous value was kept.",
                                       "number box")
        .arg(quoted(typed));
}

} // namespace

void rememberTextWhenEntered(QLineEdit *edit)
{
    edit->setProperty(TextWhenEnteredProperty, edit->text());
}

QString textWhenEntered(const QLineEdit *edit, const QString &fallback)
{
    const QVariant entered = edit->property(TextWhenEnteredProperty);
    return entered.isValid() ? entered.toString() : fallback;
}

void refuseTypedNumber(QLineEdit *edit, const QString &shownAgain, Beep &beep)
{
    const QString reason = refusalReason(edit->text());
    beep.beep();
    if (!edit->property(OwnHintProperty).isValid())
        edit->setProperty(OwnHintProperty, edit->toolTip());
    edit->setText(shownAgain);
    edit->setToolTip(reason);
    // A tip goes away at the next key or click, so it comes up once the key or click that left the
    // box is over; not for a box whose window has closed meanwhile, nor once the box took a text.
    QTimer::singleShot(ReasonDelayMs, edit, [edit, reason] {
        if (edit->isVisible() && edit->toolTip() == reason)
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), reason, edit);
    });
}

void acceptTypedNumber(QLineEdit *edit)
{
    const QVariant ownHint = edit->property(OwnHintProperty);
    if (!ownHint.isValid())
        return;
    edit->setToolTip(ownHint.toString());
    edit->setProperty(OwnHintProperty, QVariant());
}

} // namespace wattmark
