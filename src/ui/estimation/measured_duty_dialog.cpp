/*
 * Turns a measured log file into a duty cycle. The left side shows a preview of the first rows
 * with the reading and value choices, the right side a histogram, the share of each flow point and
 * a summary. A change of delimiter or decimal mark sniffs the format again from the log head
 * (rereadFormat); it refills the boxes and the preview (showFormat) and then measures again. The
 * other boxes and the number edits only measure again (remeasure), which reads the file through
 * measureDuty with options(), keeps the result in m_duty and enables OK only when it succeeded.
 * choice() hands that kept result to the caller; m_updating keeps the box handlers quiet while
 * showFormat sets the boxes.
 */
#include "ui/estimation/measured_duty_dialog.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/setup/program_setup.h"
#include "ui/estimation/duty_chart_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace wattmark {

namespace {

// The rows asked of logPreviewRows; the preview table is also limited to the height of PreviewRows
// + 2 rows.
constexpr int PreviewRows = 8;

// The label's mnemonic moves the focus to its buddy.
QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QLineEdit *numberEdit(const QString &name, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    // Wide enough for ten digits plus 16 pixels of margin.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    return edit;
}

// A typed number, or none for an empty box or text that is not a number.
std::optional<double> typedNumber(const QLineEdit *edit)
{
    // A blank box gives none before any parsing, so options() falls back to its defaults or passes
    // no value.
    if (edit->text().trimmed().isEmpty())
        return std::nullopt;
    const ParsedNumber<double> number = parseLocaleNumber(edit->text());
    if (!number.ok)
        return std::nullopt;
    return number.value;
}

} // namespace

// The format comes in already sniffed from the log head; the static head is only passed on in
// every options().
MeasuredDutyDialog::MeasuredDutyDialog(const QString &path, const LogHead &head, const LogFormat &format,
                                       double staticHeadPercent, QWidget *parent)
    : QDialog(parent)
    , m_path(path)
    , m_head(head)
    , m_format(format)
    , m_staticHeadPercent(staticHeadPercent)
{
    setObjectName(QStringLiteral("MeasuredDutyDialog"));
    setWindowTitle(tr("Duty Cycle from Measured Data"));
    // Two columns side by side, how the file is read on the left, what it gives on the right, so
    // that the dialog fits a laptop screen of 1366 x 768 (and 1920 x 1080 at 150 %); what does
    // not fit a smaller screen scrolls above the buttons.
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("LogScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *fileLabel = new QLabel(tr("File: %1").arg(QFileInfo(path).fileName()), content);
    fileLabel->setObjectName(QStringLiteral("LogFileName"));
    contentLayout->addWidget(fileLabel);
    auto *sides = new QHBoxLayout;
    auto *layout = new QVBoxLayout;
    auto *resultSide = new QVBoxLayout;
    sides->addLayout(layout, 1);
    sides->addLayout(resultSide, 1);
    contentLayout->addLayout(sides, 1);

    // Rows are the font height plus 4 pixels; the table shows at least six rows and grows to at
    // most PreviewRows + 2.
    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QStringLiteral("LogPreview"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 4);
    m_preview->setMinimumHeight((m_preview->fontMetrics().height() + 4) * 6);
    m_preview->setMaximumHeight((m_preview->fontMetrics().height() + 4) * (PreviewRows + 2));
    layout->addWidget(m_preview);

    // How the file is read.
    auto *reading = new QGroupBox(tr("Reading"), this);
    auto *readingGrid = new QGridLayout(reading);
    m_delimiter = new QComboBox(reading);
    m_delimiter->setObjectName(QStringLiteral("LogDelimiter"));
    // Each item's data is the character code, with 0 for no delimiter, so showFormat can find the
    // format's delimiter with findData.
    m_delimiter->addItem(tr("Semicolon ;"), QVariant(static_cast<int>(';')));
    m_delimiter->addItem(tr("Comma ,"), QVariant(static_cast<int>(',')));
    m_delimiter->addItem(tr("Tab"), QVariant(static_cast<int>('\t')));
    m_delimiter->addItem(tr("None (one column)"), QVariant(0));
    m_decimalMark = new QComboBox(reading);
    m_decimalMark->setObjectName(QStringLiteral("LogDecimalMark"));
    m_decimalMark->addItem(tr("Comma 12,5"), QVariant(static_cast<int>(',')));
    m_decimalMark->addItem(tr("Point 12.5"), QVariant(static_cast<int>('.')));
    m_timeFormat = new QComboBox(reading);
    m_timeFormat->setObjectName(QStringLiteral("LogTimeFormat"));
    for (const LogTimeFormat form :
         {LogTimeFormat::Iso, LogTimeFormat::DayMonthYear, LogTimeFormat::MonthDayYear, LogTimeFormat::None})
        m_timeFormat->addItem(logTimeFormatName(form), QVariant(static_cast<int>(form)));
    // The interval is used only while there is no time column (see remeasure).
    m_interval = numberEdit(QStringLiteral("LogInterval"), FormatNumber(0, 60.0), reading);
    readingGrid->addWidget(buddyLabel(tr("&Delimiter:"), m_delimiter, reading), 0, 0);
    readingGrid->addWidget(m_delimiter, 0, 1);
    readingGrid->addWidget(buddyLabel(tr("Deci&mal mark:"), m_decimalMark, reading), 0, 2);
    readingGrid->addWidget(m_decimalMark, 0, 3);
    readingGrid->addWidget(buddyLabel(tr("&Time:"), m_timeFormat, reading), 1, 0);
    readingGrid->addWidget(m_timeFormat, 1, 1);
    readingGrid->addWidget(buddyLabel(tr("&Interval without time (s):"), m_interval, reading), 1, 2);
    readingGrid->addWidget(m_interval, 1, 3);
    layout->addWidget(reading);

    // What the values are.
    auto *values = new QGroupBox(tr("Values"), this);
    auto *valuesGrid = new QGridLayout(values);
    m_column = new QComboBox(values);
    m_column->setObjectName(QStringLiteral("LogColumn"));
    m_quantity = new QComboBox(values);
    m_quantity->setObjectName(QStringLiteral("LogQuantity"));
    m_quantity->addItem(tr("Flow in a unit"), QVariant(static_cast<int>(LogQuantity::Flow)));
    m_quantity->addItem(tr("Flow in % of design"), QVariant(static_cast<int>(LogQuantity::FlowPercent)));
    m_quantity->addItem(tr("Drive speed in %"), QVariant(static_cast<int>(LogQuantity::SpeedPercent)));
    // An empty design flow or gap limit box passes no value in options(); the placeholders name
    // what the user is told to expect then.
    m_designFlow = numberEdit(QStringLiteral("LogDesignFlow"), QString(), values);
    m_designFlow->setPlaceholderText(tr("99th percentile"));
    m_gapLimit = numberEdit(QStringLiteral("LogGapLimit"), QString(), values);
    m_gapLimit->setPlaceholderText(tr("3 x median step"));
    // The same 5 that options() uses when this box is blank.
    m_standstill = numberEdit(QStringLiteral("LogStandstill"), FormatNumber(0, 5.0), values);
    valuesGrid->addWidget(buddyLabel(tr("&Column:"), m_column, values), 0, 0);
    valuesGrid->addWidget(m_column, 0, 1);
    valuesGrid->addWidget(buddyLabel(tr("It h&olds:"), m_quantity, values), 0, 2);
    valuesGrid->addWidget(m_quantity, 0, 3);
    valuesGrid->addWidget(buddyLabel(tr("&Flow at 100 %:"), m_designFlow, values), 1, 0);
    valuesGrid->addWidget(m_designFlow, 1, 1);
    valuesGrid->addWidget(buddyLabel(tr("&Gap limit (min):"), m_gapLimit, values), 1, 2);
    valuesGrid->addWidget(m_gapLimit, 1, 3);
    valuesGrid->addWidget(buddyLabel(tr("&Standstill below (%):"), m_standstill, values), 2, 0);
    valuesGrid->addWidget(m_standstill, 2, 1);
    layout->addWidget(values);
    layout->addStretch(1);

    // The result.
    auto *result = new QHBoxLayout;
    m_histogram = new DutyChartWidget(this);
    m_histogram->setObjectName(QStringLiteral("LogHistogram"));
    m_histogram->setTitles();
    m_histogram->setMinimumSize(300, 200);
    result->addWidget(m_histogram, 2);
    m_percents = new QLabel(this);
    m_percents->setObjectName(QStringLiteral("LogPercents"));
    m_percents->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result->addWidget(m_percents, 1);
    resultSide->addLayout(result, 1);
    // One fact a line: the span, the samples, the gaps, the hours, then what to know of the log.
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LogSummary"));
    // The summary text can be selected with the mouse for copying.
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultSide->addWidget(m_summary);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("LogProblem"));
    m_problem->setWordWrap(true);
    QPalette palette = m_problem->palette();
    // Problems show in red.
    palette.setColor(QPalette::WindowText, Qt::red);
    m_problem->setPalette(palette);
    resultSide->addWidget(m_problem);
    resultSide->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    m_applyHours
        = new QCheckBox(tr("Also take the operating &hours (hours per day, days per week, weeks per year)"), this);
    m_applyHours->setObjectName(QStringLiteral("LogApplyHours"));
    outer->addWidget(m_applyHours);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("LogButtons"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(m_buttons);

    // Filled before the handlers are connected, so the first fill triggers nothing; remeasure
    // below then sets the first result and the OK state.
    showFormat();
    // These two change how the columns split and read, so they sniff the whole format again.
    for (QComboBox *box : {m_delimiter, m_decimalMark})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_updating)
                rereadFormat();
        });
    for (QComboBox *box : {m_timeFormat, m_column, m_quantity})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_updating)
                remeasure();
        });
    // editingFinished fires on Enter or on leaving the box, not on each keystroke, so the file is
    // not read again for every digit.
    for (QLineEdit *edit : {m_interval, m_designFlow, m_gapLimit, m_standstill})
        connect(edit, &QLineEdit::editingFinished, this, &MeasuredDutyDialog::remeasure);
    remeasure();
    m_column->setFocus();
    // Wide enough for both sides side by side, as tall as the content then needs, within the
    // screen's room less the window frame.
    QSize room(1280, 680);
    // The room is the parent's screen, or the primary screen, less 16 x 48 pixels for the window
    // frame; with no screen it stays 1280 x 680.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size() - QSize(16, 48);
    // Horizontal margins plus a vertical scroll bar's width plus 8 pixels.
    const int frame = outer->contentsMargins().left() + outer->contentsMargins().right()
        + scroll->verticalScrollBar()->sizeHint().width() + 8;
    // At least 1180 pixels, wider if the content needs it, never wider than the room: a content
    // hint of 1050 with a frame of 40 gives 1180, and a room 1350 wide keeps it.
    const int width
        = std::min(std::max({content->minimumSizeHint().width() + frame, content->sizeHint().width() + frame, 1180}),
                   room.width());
    // Word-wrapped labels make the height depend on the width, so the height is asked for the
    // width chosen.
    const int contentHeight
        = content->hasHeightForWidth() ? content->heightForWidth(width - frame) : content->sizeHint().height();
    // Whatever exceeds the room's height after the cap scrolls inside the scroll area, while the
    // check box and buttons stay visible.
    const int height = contentHeight + outer->contentsMargins().top() + outer->contentsMargins().bottom()
        + m_applyHours->sizeHint().height() + m_buttons->sizeHint().height() + outer->spacing() * 3 + 16;
    resize(width, std::min(height, room.height()));
}

MeasuredDutyDialog::~MeasuredDutyDialog() = default;

void MeasuredDutyDialog::rereadFormat()
{
    const char delimiter = static_cast<char>(m_delimiter->currentData().toInt());
    const auto decimalMark = static_cast<char>(m_decimalMark->currentData().toInt());
    const Expected<LogFormat, LogProblem> sniffed
        = sniffLogFormat(m_head.bytes, m_head.complete, delimiter, decimalMark);
    // On failure the chosen delimiter and mark are kept but the column data is emptied, so
    // showFormat empties the column box and the preview, and OK stays disabled until a reading
    // succeeds.
    if (!sniffed) {
        m_format.delimiter = delimiter;
        m_format.decimalMark = decimalMark;
        m_format.columnCount = 0;
        m_format.columnNames.clear();
        m_format.numberColumns.clear();
        // -1 marks no time and no clock column.
        m_format.timeColumn = m_format.clockColumn = -1;
        showFormat();
        m_duty.reset();
        m_problem->setText(sniffed.error().text);
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    // A successful sniff replaces the whole format, time form included, before the boxes and the
    // measurement follow it.
    m_format = *sniffed;
    showFormat();
    remeasure();
}

void MeasuredDutyDialog::showFormat()
{
    // clear and setCurrentIndex emit currentIndexChanged; the flag stops the handlers from
    // re-entering rereadFormat or remeasure.
    m_updating = true;
    // Data not found in a box leaves its current choice.
    const auto select = [](QComboBox *box, int data) {
        const int index = box->findData(data);
        if (index >= 0)
            box->setCurrentIndex(index);
    };
    select(m_delimiter, m_format.delimiter);
    select(m_decimalMark, m_format.decimalMark);
    select(m_timeFormat, static_cast<int>(m_format.timeFormat));

    const QString previous = m_column->currentText();
    m_column->clear();
    // Time and clock columns are left out, so the item data, the column's index in the file, can
    // differ from the item's index in the box.
    for (int column = 0; column < m_format.columnCount; ++column)
        if (column != m_format.timeColumn && column != m_format.clockColumn)
            m_column->addItem(m_format.columnNames.value(column), QVariant(column));
    // The first column of numbers, unless the one chosen before is still there.
    int chosen = m_column->findText(previous);
    if (chosen < 0 && !m_format.numberColumns.empty())
        chosen = m_column->findData(m_format.numberColumns.front());
    m_column->setCurrentIndex(std::max(chosen, 0));

    const QList<QStringList> rows = logPreviewRows(m_head.bytes, m_format, PreviewRows);
    // The table is as wide as the widest preview row; shorter rows leave empty cells.
    int columns = 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    m_preview->clear();
    m_preview->setRowCount(static_cast<int>(rows.size()));
    m_preview->setColumnCount(columns);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            m_preview->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    m_preview->resizeColumnsToContents();
    m_updating = false;
}

MeasuredDutyOptions MeasuredDutyDialog::options() const
{
    MeasuredDutyOptions options;
    // With the column box empty the column is -1.
    options.column = m_column->currentIndex() >= 0 ? m_column->currentData().toInt() : -1;
    options.quantity = static_cast<LogQuantity>(m_quantity->currentData().toInt());
    // Only flow in a unit takes the design flow; the percent quantities ignore the box.
    if (options.quantity == LogQuantity::Flow)
        options.designFlow = typedNumber(m_designFlow);
    options.staticHeadPercent = m_staticHeadPercent;
    options.gapLimitMinutes = typedNumber(m_gapLimit);
    // Blank boxes fall back to 5 % and 60 s, the texts the boxes start with.
    options.standstillPercent = typedNumber(m_standstill).value_or(5);
    options.intervalSeconds = typedNumber(m_interval).value_or(60);
    return options;
}

void MeasuredDutyDialog::remeasure()
{
    // Only the decimal mark is taken here; a delimiter change goes through rereadFormat.
    m_format.decimalMark = static_cast<char>(m_decimalMark->currentData().toInt());
    const auto form = static_cast<LogTimeFormat>(m_timeFormat->currentData().toInt());
    // A time form set by hand counts as deciding the date order; None also drops the time and
    // clock columns, which enables the interval edit below.
    if (form != m_format.timeFormat) {
        m_format.timeFormat = form;
        m_format.dateOrderDecided = true;
        if (form == LogTimeFormat::None)
            m_format.timeColumn = m_format.clockColumn = -1;
    }
    m_interval->setEnabled(m_format.timeColumn < 0);
    m_designFlow->setEnabled(m_quantity->currentData().toInt() == static_cast<int>(LogQuantity::Flow));

    // Each call reads the file at m_path again with the format and options as they stand now.
    Expected<MeasuredDuty, LogProblem> measured = measureDuty(m_path, m_format, options());
    if (!measured) {
        m_duty.reset();
        // With no number column the hint to choose the delimiter and decimal mark replaces the
        // measuring error.
        m_problem->setText(m_format.numberColumns.empty()
                               ? tr("No column holds numbers as the file is read now: choose the delimiter and the "
                                    "decimal mark it uses.")
                               : measured.error().text);
        m_percents->clear();
        m_summary->clear();
        m_histogram->refill({});
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    m_duty = std::move(measured).value();
    const MeasuredDuty &duty = *m_duty;
    m_problem->clear();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    m_histogram->refill(duty.dutyPercent);
    m_histogram->setSeriesColour(true);

    QStringList percents;
    // One line per flow point: the flow percent, its duty percent and its share to one decimal,
    // such as "50 %: 20 % (19.6 %)".
    for (int point = 0; point < FlowPointCount; ++point)
        percents << tr("%1 %: %2 % (%3 %)")
                        .arg(QString::number(flowPercent(point)), QString::number(duty.dutyPercent[point]),
                             FormatNumber(1, duty.shares[point]));
    m_percents->setText(percents.join(u'\n'));

    QStringList summary;
    summary << measuredSpanText(duty);
    summary << tr("Samples used: %1, of them standstill: %2")
                   .arg(FormatNumber(0, static_cast<double>(duty.samplesUsed)),
                        FormatNumber(0, static_cast<double>(duty.standstillSamples)));
    if (duty.samplesSkipped > 0)
        summary << tr("Rows skipped (no number or no time): %1, the first on line %2")
                       .arg(FormatNumber(0, static_cast<double>(duty.samplesSkipped)),
                            QString::number(duty.firstSkippedLine));
    summary << measuredGapsText(duty);
    // At most the first five gaps are listed under the gaps line.
    for (size_t gap = 0; gap < std::min<size_t>(duty.gaps.size(), 5); ++gap)
        summary << tr("  line %1: %2 to %3")
                       .arg(QString::number(duty.gaps[gap].line), logTimeDisplayText(duty.gaps[gap].from),
                            logTimeDisplayText(duty.gaps[gap].to));
    if (duty.designFlow > 0)
        summary << tr("Flow at 100 %: %1").arg(FormatNumber(2, duty.designFlow));
    summary << tr("Running: %1 h, standstill: %2 h; a year: %3 h")
                   .arg(FormatNumber(2, duty.runningHours), FormatNumber(2, duty.standstillHours),
                        FormatNumber(0, duty.annualHours));
    // The last figure is the proposal less the measured hours: 16 h x 5 days x 52 weeks = 4160 h
    // against 4000 measured shows "160 h off"; it is negative when the proposal falls short.
    summary << tr("Closest: %1 h/day x %2 days/week x %3 weeks/year = %4 h (%5 h off)")
                   .arg(QString::number(duty.proposal.hoursPerDay), QString::number(duty.proposal.daysPerWeek),
                        QString::number(duty.proposal.weeksPerYear),
                        FormatNumber(0, static_cast<double>(duty.proposal.annualHours)),
                        FormatNumber(0, static_cast<double>(duty.proposal.annualHours) - duty.annualHours));
    // Warns when every date in the log reads both day-first and month-first.
    if (!duty.dateOrderDecided)
        summary << tr("Every date reads both ways: check the time form.");
    summary << measuredDutyNotes(duty);
    m_summary->setText(summary.join(u'\n'));
}

MeasuredDutyChoice MeasuredDutyDialog::choice() const
{
    MeasuredDutyChoice choice;
    // Without a successful measurement the choice stays default-constructed.
    if (!m_duty)
        return choice;
    choice.dutyPercent = m_duty->dutyPercent;
    choice.applyHours = m_applyHours->isChecked();
    choice.hours = m_duty->proposal;
    // Only the file name is kept, without its directory; the column is the shown text of the
    // chosen item.
    choice.source.fileName = QFileInfo(m_path).fileName();
    choice.source.column = m_column->currentText();
    choice.source.first = logTimeText(m_duty->first);
    choice.source.last = logTimeText(m_duty->last);
    choice.source.samples = m_duty->samplesUsed;
    choice.source.gaps = m_duty->gapCount;
    choice.source.dutyPercent = m_duty->dutyPercent;
    return choice;
}

} // namespace wattmark
