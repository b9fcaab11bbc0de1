/*
 * Builds a page of four report-output rows, each a blue title over a wrapped description with a
 * "GO!" button, separated by sunken lines in a three-column grid. Each button runs a lambda that
 * emits one of the page's signals, so the page only asks for an output and never makes one. The
 * export row also holds a list of seven formats, and its current index travels with
 * exportRequested. A stretch keeps the rows at the top, and the button bar passed to addButtonBar
 * lands below that stretch.
 */
#include "ui/estimation/report_page.h"

#include "ui/estimation/page_widgets.h"
#include "ui/widgets/buttons.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace wattmark {

namespace {

// Q_DECLARE_TR_FUNCTIONS gives this struct a static tr(), so every string here is translated under
// the context TFANFORM rather than under ReportPage.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

} // namespace

ReportPage::ReportPage(QWidget *parent)
    : QWidget(parent)
{
    // Four ways to output the report, one row each: a blue title, a description and "GO!".
    struct Row
    {
        // Object names stay plain C strings; the loop turns them into QLatin1String, and the
        // export row is found by comparing the button's name.
        const char *title;
        QString titleText;
        const char *description;
        QString descriptionText;
        const char *button;
        QString hint;
        // Connected to the row's GO! button with the page as context, so the connection ends when
        // the page is destroyed.
        std::function<void()> request;
    };
    const std::array<Row, 4> rows {
        Row {"Label233", TFANFORM::tr("View Wattmark Report"), "Label239",
             TFANFORM::tr("This option will show a preview of the Wattmark Report."), "BitBtn28",
             TFANFORM::tr("Preview energy estimation report"),
             [this] {
                 emit previewRequested();
             }},
        Row {"Label235", TFANFORM::tr("Print Wattmark Report"), "Label240",
             TFANFORM::tr("This option will directly print the Energy Estimation Report to one of the installed "
                          "printers."),
             "BitBtn25", TFANFORM::tr("Print energy estimation report"),
             [this] {
                 emit printRequested();
             }},
        Row {"Label237", TFANFORM::tr("Export  Wattmark Report"), "Label241",
             TFANFORM::tr("This option will export the final Wattmark Report to the selected file format."), "BitBtn27",
             TFANFORM::tr("Export energy estimation report"),
             [this] {
                 // The format index is read at click time, not when the row is built, so the
                 // export follows whatever the list shows then.
                 emit exportRequested(exportFormatIndex());
             }},
        Row {"Label242", TFANFORM::tr("E-mail Wattmark Report"), "Label245",
             TFANFORM::tr("This option will E-mail the Wattmark Report as an attachment (PDF)."), "BitBtn33",
             TFANFORM::tr("Email energy estimation report"),
             [this] {
                 emit mailRequested();
             }},
    };

    // Made before the loop, because the loop places it in the export row's middle column.
    m_exportFormatList = new QComboBox(this);
    m_exportFormatList->setObjectName(QStringLiteral("ExportSelection"));
    m_exportFormatList->setToolTip(TFANFORM::tr("Select export format"));
    // The position of each item is the index that exportFormatIndex and exportRequested report, so
    // reordering or inserting items changes what receivers get.
    m_exportFormatList->addItems({TFANFORM::tr("PDF File (Adobe Acrobat Reader)"), TFANFORM::tr("RTF (MS-Word)"),
                                  TFANFORM::tr("HTML File (Web Browser)"), TFANFORM::tr("GIF (Graphics Program)"),
                                  TFANFORM::tr("BMP (Graphics Program)"), TFANFORM::tr("JPG (Graphics Program)"),
                                  TFANFORM::tr("TIFF (Graphics Program)")});

    auto *grid = new QGridLayout;
    // Column 0 takes all spare width for the texts; column 1 holds the format list on the export
    // row only, and column 2 holds the buttons.
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(16);
    // Counts grid rows, separators included: the four rows land on grid rows 0, 2, 4 and 6, and
    // the separators on rows 1, 3 and 5.
    int line = 0;
    for (const Row &row : rows) {
        if (line > 0) {
            auto *separator = new QFrame(this);
            separator->setFrameShape(QFrame::HLine);
            separator->setFrameShadow(QFrame::Sunken);
            grid->addWidget(separator, line++, 0, 1, 3);
        }
        QLabel *title = boldLabel(QLatin1String(row.title), row.titleText, this, 1.15);
        setTextColour(title, QColor(0x1A, 0x5F, 0x96));
        auto *description = new QLabel(row.descriptionText, this);
        description->setObjectName(QLatin1String(row.description));
        description->setWordWrap(true);
        auto *go = makeButton(QLatin1String(row.button), TFANFORM::tr("GO!"), row.hint, this);
        // The button is at least as wide as its text plus 48 pixels, so each "GO!" button gets the
        // same width whatever the style's padding.
        go->setMinimumWidth(go->fontMetrics().horizontalAdvance(QStringLiteral("GO!")) + 48);
        connect(go, &QPushButton::clicked, this, row.request);
        auto *text = new QVBoxLayout;
        text->setSpacing(2);
        text->addWidget(title);
        text->addWidget(description);
        grid->addLayout(text, line, 0);
        // The export row is recognised by its button name, so this literal must match the one in
        // the table above.
        if (qstrcmp(row.button, "BitBtn27") == 0)
            grid->addWidget(m_exportFormatList, line, 1, Qt::AlignVCenter);
        grid->addWidget(go, line++, 2, Qt::AlignVCenter);
    }

    m_layout = new QVBoxLayout(this);
    m_layout->addLayout(grid);
    // The stretch sits before any button bar added later, so the bar is pushed to the foot of the
    // page.
    m_layout->addStretch(1);
}

void ReportPage::addButtonBar(QHBoxLayout *buttons)
{
    m_layout->addLayout(buttons);
}

int ReportPage::exportFormatIndex() const
{
    // The list is filled with seven items in the constructor, so this is 0 to 6 unless the user
    // has no current item.
    return m_exportFormatList->currentIndex();
}

void ReportPage::selectFirstExportFormat()
{
    m_exportFormatList->setCurrentIndex(0);
}

} // namespace wattmark
