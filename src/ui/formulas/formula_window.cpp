/*
 * Builds the formula calculator dialog and keeps its boxes in step with the caller's stored
 * values. The constructor builds five tab pages of group frames; each frame stores its boxes in
 * m_edits and its result label in m_results by enum value, and also creates the three lists. Each
 * non-spontaneous show copies the stored values into the boxes and calculates every group. Leaving
 * a box, pressing a group's Calculate button or changing a pressure unit calculates one group.
 * Each calculation writes the parsed box texts into the stored values, then rewrites all boxes
 * from them.
 */
#include "ui/formulas/formula_window.h"

#include "core/formulas/formula_texts.h"
#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "ui/formulas/formula_edit.h"
#include "ui/formulas/formula_window_texts.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/typed_number_refusal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace wattmark {

namespace {

// Which placeholder text a group's result label shows until its first result.
enum class Placeholder { Power, Torque, Slip };

// Object names of a group's result label and Calculate button, plus the kind of placeholder it
// starts with.
struct GroupWidgets
{
    const char *result;
    const char *button;
    Placeholder placeholder;
};

// By FormulaGroup.
constexpr std::array<GroupWidgets, FormulaGroupCount> GroupNames {{
    {"FANHP", "CALC1", Placeholder::Power},
    {"PUMPHP", "CALC2", Placeholder::Power},
    {"LINEARHP", "CALC4", Placeholder::Power},
    {"ROTHP", "CALC3", Placeholder::Power},
    {"TRQ1CALC", "BitBtn3", Placeholder::Torque},
    {"TRQCALC2", "BitBtn4", Placeholder::Torque},
    {"TRQCALC3", "BitBtn5", Placeholder::Torque},
    {"SPD", "BitBtn6", Placeholder::Torque},
    {"SLIP", "BitBtn7", Placeholder::Slip},
    {"O1", "BitBtn8", Placeholder::Torque},
    {"O2", "BitBtn9", Placeholder::Torque},
    {"O3", "BitBtn10", Placeholder::Torque},
    {"ACC", "BitBtn12", Placeholder::Torque},
}};

// Looks a group up by its enum value without a bounds check, so group must be below
// FormulaGroupCount and GroupNames must keep FormulaGroup order.
const GroupWidgets &names(FormulaGroup group)
{
    return GroupNames[std::size_t(group)];
}

} // namespace

FormulaWindow::FormulaWindow(FormulaInputs &inputs, const Services &services, QWidget *parent)
    : QDialog(parent)
    , m_inputs(inputs)
    , m_services(services)
    , m_texts(formulaWindowTexts(inputs.units))
{
    // The object name is the same context string that text() translates in.
    setObjectName(QString::fromLatin1(m_texts.context));
    setWindowTitle(text(m_texts.title));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("FMBOOK"));
    using G = FormulaGroup;
    // Building the pages creates every box, result label and list. The page order here must match
    // m_texts.pages, which gives the tab titles below.
    const std::array<QWidget *, FormulaPageCount> pages {
        buildPage({G::Fan, G::Pump, G::RotatingObjects, G::LinearMotion}),
        buildPage({G::TorqueFromPower, G::TorqueFromForce, G::AccelerationTorque}),
        buildPage({G::SynchronousSpeed, G::Slip}),
        buildPage({G::Resistance, G::Current, G::Voltage}),
        buildPage({G::ThreePhase}),
    };
    for (std::size_t page = 0; page < pages.size(); ++page)
        m_pages->addTab(pages[page], text(m_texts.pages[page]));

    // The Calculate buttons pass their hint text as the third argument; these four pass none.
    QPushButton *GoBack_button = makeButton(QLatin1String("GoBack_button"), text(m_texts.goBack), QString(), nullptr);
    QPushButton *NextButton = makeButton(QLatin1String("NextButton"), text(m_texts.nextPage), QString(), nullptr);
    QPushButton *BitBtn1 = makeButton(QLatin1String("BitBtn1"), text(m_texts.help), QString(), nullptr);
    QPushButton *close_button = makeButton(QLatin1String("close_button"), text(m_texts.close), QString(), nullptr);
    connect(GoBack_button, &QPushButton::clicked, this, &FormulaWindow::goToPreviousPage);
    connect(NextButton, &QPushButton::clicked, this, &FormulaWindow::goToNextPage);
    // The topic is fixed; the window shows no help itself and leaves that to whoever receives the
    // signal.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("FORMULAS")); });
    connect(close_button, &QPushButton::clicked, this, &QDialog::close);

    // The stretch pushes the four buttons to the right edge, in this order.
    auto *buttonBar = new QHBoxLayout;
    buttonBar->addStretch(1);
    for (QPushButton *button : {GoBack_button, NextButton, BitBtn1, close_button})
        buttonBar->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttonBar);
    // The window takes the size its texts need, in either language, and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // These connections come after the pages are built because buildGroup creates the lists;
    // connecting earlier would pass null senders. A pressure unit change recalculates only its own
    // group.
    connect(m_fanPressureUnit, &QComboBox::currentIndexChanged, this, [this] { calculate(FormulaGroup::Fan); });
    connect(m_pumpPressureUnit, &QComboBox::currentIndexChanged, this, [this] { calculate(FormulaGroup::Pump); });
    connect(m_threePhaseSelection, &QComboBox::currentIndexChanged, this, &FormulaWindow::applyThreePhaseSelection);
}

// The boxes are children that the QWidget base destructor deletes after this body has run, so
// their focus-out events would otherwise reach a half-destroyed filter.
FormulaWindow::~FormulaWindow()
{
    // Boxes losing the focus while the window goes away must not calculate.
    for (FormulaEdit *box : m_edits)
        box->removeEventFilter(this);
}

// Sources are the untranslated strings of the FormulaWindowTexts table, and they were marked under
// this same context.
QString FormulaWindow::text(const char *source) const
{
    return QCoreApplication::translate(m_texts.context, source);
}

// Lays the groups out in two columns, row by row: the group at list position i goes to row i / 2,
// column i % 2. With three groups they take (0,0), (0,1) and (1,0), and row (3 + 1) / 2 = 2 takes
// the spare height below them.
QWidget *FormulaWindow::buildPage(std::initializer_list<FormulaGroup> groups)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    std::array<QList<QLabel *>, 2> captions; // by column of the page
    int index = 0;
    for (const FormulaGroup group : groups) {
        grid->addWidget(buildGroup(group, captions[std::size_t(index % 2)]), index / 2, index % 2);
        ++index;
    }
    grid->setRowStretch((index + 1) / 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The boxes of the groups one above the other start at the same place.
    for (const QList<QLabel *> &column : captions) {
        // Every caption of the column gets the widest caption's width; captions 80 and 120 pixels
        // wide both become 120.
        int width = 0;
        for (const QLabel *caption : column)
            width = std::max(width, caption->sizeHint().width());
        for (QLabel *caption : column)
            caption->setMinimumWidth(width);
    }
    return page;
}

// Builds one group frame with three columns: caption, box and unit, followed by a result row. It
// appends each caption to captions so the page can align them, and stores each box and the result
// label by enum value.
QGroupBox *FormulaWindow::buildGroup(FormulaGroup group, QList<QLabel *> &captions)
{
    auto *frame = new QGroupBox(text(m_texts.groups[std::size_t(group)]));
    auto *grid = new QGridLayout(frame);
    // Wide enough for the largest value that can be typed, shown with grouping and decimals.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("000,000.000")) + 12;
    int row = 0;

    // Only the three-phase group has the calculation list, on its first row. Its current item
    // decides which boxes applyThreePhaseSelection enables.
    if (group == FormulaGroup::ThreePhase) {
        m_threePhaseSelection = new QComboBox;
        m_threePhaseSelection->setObjectName(QStringLiteral("SELAC"));
        m_threePhaseSelection->addItems(formulaThreePhaseItems(units()));
        auto *caption = new QLabel(text(m_texts.selectCalculation));
        caption->setBuddy(m_threePhaseSelection);
        captions << caption;
        grid->addWidget(caption, row, 0);
        grid->addWidget(m_threePhaseSelection, row, 1, 1, 2, Qt::AlignLeft);
        ++row;
    }

    for (const FormulaInput input : formulaGroupInputs(group)) {
        const std::size_t i = std::size_t(input);
        auto *box = new FormulaEdit;
        box->setObjectName(formulaInputName(input));
        box->setTypingLimit(formulaInputMaxLength(input));
        // Typing past the limit beeps through the shared services.
        connect(box, &LimitedLineEdit::typingLimitReached, this, [this] { m_services.beep.beep(); });
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(boxWidth);
        // The window filters this box's events, so losing the focus runs leaveInput.
        box->installEventFilter(this);
        m_edits[i] = box;

        auto *caption = new QLabel(text(m_texts.captions[i]));
        caption->setBuddy(box);
        captions << caption;
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);

        // The two pressure inputs get a unit list in the unit column instead of a label. The same
        // test picks which member holds the list.
        if (input == FormulaInput::FANPRESS || input == FormulaInput::PUMPPRES) {
            auto *list = new QComboBox;
            const bool fan = input == FormulaInput::FANPRESS;
            list->setObjectName(fan ? QStringLiteral("PRESSURE1") : QStringLiteral("PRESSURE2"));
            list->addItems(fan ? formulaFanPressureUnits(units()) : formulaPumpPressureUnits(units()));
            (fan ? m_fanPressureUnit : m_pumpPressureUnit) = list;
            grid->addWidget(list, row, 2, Qt::AlignLeft);
        } else if (const char *unit = m_texts.unitLabels[i]) {
            // Inputs whose unit label is null in the texts table get nothing in the unit column.
            auto *label = new QLabel(text(unit));
            label->setObjectName(formulaInputName(input) + QStringLiteral("_unit"));
            grid->addWidget(label, row, 2);
        }
        ++row;
    }

    const GroupWidgets &widgets = names(group);
    // Torque is the default placeholder; only Power and Slip groups pick another text.
    const char *placeholder = m_texts.torquePlaceholder;
    if (widgets.placeholder == Placeholder::Power)
        placeholder = m_texts.powerPlaceholder;
    else if (widgets.placeholder == Placeholder::Slip)
        placeholder = m_texts.slipPlaceholder;
    auto *shown = new QLabel(text(placeholder));
    shown->setObjectName(QString::fromLatin1(widgets.result));
    shown->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Selectable so the result can be copied, though it cannot be edited.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    shown->setMinimumWidth(boxWidth);
    m_results[std::size_t(group)] = shown;

    QPushButton *calculateButton
        = makeButton(QLatin1String(widgets.button), text(m_texts.calculate), text(m_texts.calculateHint), nullptr);
    // The group is captured by value, so each button calculates its own group.
    connect(calculateButton, &QPushButton::clicked, this, [this, group] { calculate(group); });

    // The results of groups side by side line up at the bottom.
    grid->setRowStretch(row, 1);
    // The stretch row stays empty and the result sits one row below it. With two inputs, those
    // take rows 0 and 1, row 2 stretches and the result takes row 3.
    ++row;
    grid->addWidget(shown, row, 0, 1, 2);
    grid->addWidget(calculateButton, row, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    return frame;
}

void FormulaWindow::selectFirstPage()
{
    m_pages->setCurrentIndex(0);
}

// Always starts on the first page, whichever page was open when this window was last closed.
int FormulaWindow::execOnFirstPage()
{
    selectFirstPage();
    return exec();
}

void FormulaWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only shows the program asks for reload the stored values, so typed text survives a
    // restore.
    if (!event->spontaneous())
        showInputsAndResults();
}

void FormulaWindow::showInputsAndResults()
{
    {
        // A unit change calls calculate, which copies the box texts into the stored values. On the
        // first opening those boxes are still empty and would overwrite the stored values with
        // zeros before refreshInputs fills the boxes, so the signals are blocked.
        const QSignalBlocker fanBlocker(m_fanPressureUnit);
        const QSignalBlocker pumpBlocker(m_pumpPressureUnit);
        // A stored index outside the list is clamped: with three units, 5 becomes 2 and -1 becomes
        // 0.
        m_fanPressureUnit->setCurrentIndex(std::clamp(m_inputs.fanPressureUnit, 0, m_fanPressureUnit->count() - 1));
        m_pumpPressureUnit->setCurrentIndex(std::clamp(m_inputs.pumpPressureUnit, 0, m_pumpPressureUnit->count() - 1));
    }
    // The boxes must show the stored values before calculate reads them back.
    refreshInputs();
    for (int group = 0; group < FormulaGroupCount; ++group)
        calculate(FormulaGroup(group));
    // Called directly because no list signal fires on this path.
    applyThreePhaseSelection();
}

bool FormulaWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A context menu or another window taking the focus is no leaving of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // Linear search of the input boxes; a watched object that is not an input box is
            // ignored.
            for (int i = 0; i < FormulaInputCount; ++i) {
                if (m_edits[std::size_t(i)] == watched) {
                    leaveInput(FormulaInput(i));
                    break;
                }
            }
        }
    }
    // The event always goes on to the base filter, so the box still loses its focus as usual.
    return QDialog::eventFilter(watched, event);
}

void FormulaWindow::leaveInput(FormulaInput input)
{
    FormulaEdit *box = edit(input);
    const ParsedNumber<double> typed = parseLocaleNumber(box->text());
    // An empty box is accepted; only non-number text is refused, and then nothing is stored or
    // calculated.
    if (!typed.isNumber() && !box->text().isEmpty()) {
        // The box shows the value the calculator holds, which is what it showed when entered.
        refuseTypedNumber(box, FormatNumber(2, m_inputs[input]), m_services.beep);
        return;
    }
    acceptTypedNumber(box);
    // A range rule only corrects the shown text here; calculate then parses that corrected text
    // into the stored value.
    if (hasFormulaRangeRule(input)) {
        const RangeChecked checked = checkFormulaRange(input, typed.value);
        if (checked.changed) {
            m_services.beep.beep();
            box->setText(FormatNumber(2, checked.value));
        }
    }
    // Recalculates the whole group the box belongs to.
    calculate(formulaGroupOf(input));
}

// Stores the group's parsed box values, plus its pressure unit for Fan and Pump. It then runs the
// core formula with the current three-phase item, shows the result and rewrites every box from the
// stored values, which also reformats the text just typed.
void FormulaWindow::calculate(FormulaGroup group)
{
    for (const FormulaInput input : formulaGroupInputs(group)) {
        // A text that is not a number (still in the box the user types in) leaves the value as it
        // was; an empty box is 0.
        const QString text = edit(input)->text();
        const ParsedNumber<double> typed = parseLocaleNumber(text);
        if (typed.isNumber() || text.isEmpty())
            m_inputs[input] = typed.value;
    }
    if (group == FormulaGroup::Fan)
        m_inputs.fanPressureUnit = m_fanPressureUnit->currentIndex();
    if (group == FormulaGroup::Pump)
        m_inputs.pumpPressureUnit = m_pumpPressureUnit->currentIndex();

    // The item is passed for every group, not only ThreePhase.
    const auto item = ThreePhaseItem(m_threePhaseSelection->currentIndex());
    const FormulaOutcome outcome = calculateFormula(group, m_inputs, item);
    // Only this error raises a warning, and the result text is still asked for afterwards.
    if (outcome.error == FormulaError::FullLoadAboveSynchronous)
        m_services.messages.warning(formulaSlipWarning(units()));
    // When no text comes back, the label keeps what it showed before.
    if (const auto shown = formulaResultText(units(), group, outcome, item))
        result(group)->setText(*shown);
    // Rewrites the boxes of every group, not only this one.
    refreshInputs();
}

// Each stored value is shown with two decimals.
void FormulaWindow::refreshInputs()
{
    for (int i = 0; i < FormulaInputCount; ++i) {
        const QString shown = FormatNumber(2, m_inputs.values[std::size_t(i)]);
        FormulaEdit *box = m_edits[std::size_t(i)];
        // Only boxes whose text changes, so the box the user moved into keeps its cursor.
        if (box->text() != shown)
            box->setText(shown);
    }
}

void FormulaWindow::applyThreePhaseSelection()
{
    const ThreePhaseInputs enabled = threePhaseInputsEnabled(ThreePhaseItem(m_threePhaseSelection->currentIndex()));
    // Voltage is enabled for every item; the four other boxes follow the selected item.
    edit(FormulaInput::VOLT5)->setEnabled(true);
    edit(FormulaInput::CURR5)->setEnabled(enabled.current);
    edit(FormulaInput::HP5)->setEnabled(enabled.power);
    edit(FormulaInput::PF5)->setEnabled(enabled.powerFactor);
    edit(FormulaInput::EFF5)->setEnabled(enabled.efficiency);
}

// Stays on the last page; there is no wrap-around.
void FormulaWindow::goToNextPage()
{
    if (m_pages->currentIndex() < m_pages->count() - 1)
        m_pages->setCurrentIndex(m_pages->currentIndex() + 1);
}

// Stays on the first page; there is no wrap-around.
void FormulaWindow::goToPreviousPage()
{
    if (m_pages->currentIndex() > 0)
        m_pages->setCurrentIndex(m_pages->currentIndex() - 1);
}

} // namespace wattmark
