/*
 * Builds the sensitivity group box: one right-aligned number box per SensitivityInput, each with a
 * caption and a tooltip giving its span limits. showRanges fills the boxes and remembers the
 * ranges in m_shown. checkBox runs when the user leaves a box, and ranges() calls it first for the
 * box that still has focus. It hands showRangeCheck the verdict of checkSpanText together with the
 * text of the span last shown. ranges() then turns each box's text back into a span.
 */
#include "ui/setup/sensitivity_group.h"

#include "ui/services/beep.h"
#include "ui/widgets/numeric_key_filter.h"
#include "ui/widgets/parameter_controls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace wattmark {

namespace {

struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

// Fixed pixel width of each span box.
constexpr int SpanEditWidth = 60;

} // namespace

SensitivityGroup::SensitivityGroup(Beep &beep, QWidget *parent)
    : QGroupBox(TMULTIP::tr(" Sensitivity "), parent)
    , m_beep(beep)
{
    setObjectName(QStringLiteral("Sensitivity"));
    auto *grid = new QGridLayout(this);
    const std::array<QString, SensitivityInputCount> captions {TMULTIP::tr("Energy price (± %):"),
                                                               TMULTIP::tr("Operating hours (± %):"),
                                                               TMULTIP::tr("Duty cycle (± flow points):"),
                                                               TMULTIP::tr("Static head (± points):"),
                                                               TMULTIP::tr("Motor efficiency (± points):"),
                                                               TMULTIP::tr("Drive efficiency (± points):"),
                                                               TMULTIP::tr("Drive cost (± %):")};
    // Both arrays are indexed by the input's enum value, so their entries must stay in
    // SensitivityInput's order.
    const std::array<const char *, SensitivityInputCount> names {"SENSPRICE", "SENSHOURS", "SENSDUTY", "SENSHEAD",
                                                                 "SENSMOTOR", "SENSDRIVE", "SENSCOST"};
    for (SensitivityInput input : AllSensitivityInputs) {
        const int index = static_cast<int>(input);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(names[index]));
        edit->setFixedWidth(SpanEditWidth);
        edit->setAlignment(Qt::AlignRight);
        const SensitivitySpanLimits limits = sensitivitySpanLimits(input);
        edit->setToolTip(TMULTIP::tr("How far the input is moved down and up, %1 to %2")
                             .arg(spanBoxText(input, limits.minimum), spanBoxText(input, limits.maximum)));
        installNumericKeyFilter(edit);
        // The input is captured by value, so each box is checked against its own input's limits.
        callWhenLeft(edit, this, [this, input](QLineEdit *left) { checkBox(left, input); });
        auto *caption = new QLabel(captions[index], this);
        caption->setBuddy(edit);
        // Four rows of two.
        grid->addWidget(caption, index % 4, index / 4 * 2);
        // Worked example: index 5 (drive efficiency) goes to row 5 % 4 = 1, with its caption in
        // column 5 / 4 * 2 = 2 and its box in column 3. Indices 0 to 3 fill columns 0 and 1.
        grid->addWidget(edit, index % 4, index / 4 * 2 + 1);
        m_edits[index] = edit;
    }
    // The empty column 4 takes any extra width, which keeps both caption/box pairs packed to the
    // left.
    grid->setColumnStretch(4, 1);
}

void SensitivityGroup::showRanges(const SensitivityRanges &ranges)
{
    // Kept so that checkBox can pass the span last shown for that input.
    m_shown = ranges;
    for (SensitivityInput input : AllSensitivityInputs)
        m_edits[static_cast<int>(input)]->setText(spanBoxText(input, ranges.span(input)));
}

SensitivityRanges SensitivityGroup::ranges(const SensitivityRanges &previous)
{
    SensitivityRanges ranges = previous;
    for (SensitivityInput input : AllSensitivityInputs) {
        QLineEdit *edit = m_edits[static_cast<int>(input)];
        // The leave check has not fired yet for the focused box, so its text goes through the same
        // check before it is read.
        if (edit->hasFocus())
            checkBox(edit, input);
        ranges.span(input) = spanFromText(input, edit->text(), previous.span(input));
    }
    return ranges;
}

void SensitivityGroup::checkBox(QLineEdit *edit, SensitivityInput input)
{
    showRangeCheck(edit, checkSpanText(input, edit->text()), spanBoxText(input, m_shown.span(input)), m_beep);
}

} // namespace wattmark
