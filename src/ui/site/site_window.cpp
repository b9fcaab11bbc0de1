/*
 * Shows every project file of a folder as an estimated row and lets the user sort, filter by
 * payback and pick the comparison, then export or open rows. readFolder fills m_rows through
 * estimateSite. Each change of sorting, filter or comparison updates m_view and calls arrange,
 * which takes m_table from arrangeSite and redraws with showTable. Widget rows map to
 * m_table.lines by index, each line pointing into m_rows by its row field, with the totals rows
 * after them; the widget's own sorting stays off so that mapping holds.
 */
#include "ui/site/site_window.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/site/site_csv.h"
#include "core/site/site_texts.h"
#include "core/site/site_xlsx.h"
#include "core/storage/file_write.h"
#include "render/site/site_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Columns after Application hold figures: they are right-aligned and, except Payback, first sorted
// largest first.
bool isFigureColumn(int column)
{
    return column > int(SiteColumn::Application);
}

} // namespace

SiteWindow::SiteWindow(AppContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
{
    setObjectName(QStringLiteral("TSiteOverview"));
    setWindowTitle(QCoreApplication::translate("TSiteOverview", "Site Overview"));
    setAcceptDrops(true);
    resize(1200, 600);

    m_folderBox = new QLineEdit(this);
    m_folderBox->setObjectName(QStringLiteral("SiteFolder"));
    m_folderBox->setPlaceholderText(QCoreApplication::translate("TSiteOverview", "Folder of the project files"));
    auto *choose = new QPushButton(QCoreApplication::translate("TSiteOverview", "&Choose Folder..."), this);
    choose->setObjectName(QStringLiteral("ChooseFolder"));
    m_subfolders = new QCheckBox(QCoreApplication::translate("TSiteOverview", "Include &subfolders"), this);
    m_subfolders->setObjectName(QStringLiteral("Subfolders"));
    auto *read = new QPushButton(QCoreApplication::translate("TSiteOverview", "&Read"), this);
    read->setObjectName(QStringLiteral("ReadFolder"));

    m_comparison = new QComboBox(this);
    m_comparison->setObjectName(QStringLiteral("Comparison"));
    m_comparison->addItem(siteComparisonChoiceText(SiteComparison::Mechanical));
    m_comparison->addItem(siteComparisonChoiceText(SiteComparison::NoSpeedControl));
    m_paybackFilter = new QCheckBox(QCoreApplication::translate("TSiteOverview", "&Payback up to"), this);
    m_paybackFilter->setObjectName(QStringLiteral("PaybackFilter"));
    // Starts at 3 years, the same value takeFilter falls back on when no limit is set yet.
    m_maxPayback = new QLineEdit(FormatNumber(1, 3.0), this);
    m_maxPayback->setObjectName(QStringLiteral("MaxPayback"));
    m_maxPayback->setMaximumWidth(70);
    auto *years = new QLabel(QCoreApplication::translate("TSiteOverview", "years"), this);

    m_tableWidget = new QTableWidget(0, SiteColumnCount, this);
    m_tableWidget->setObjectName(QStringLiteral("SiteTable"));
    // Read-only cells and whole-row selection, since a row stands for one project file.
    m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableWidget->verticalHeader()->hide();
    QStringList titles;
    for (int column = 0; column < SiteColumnCount; ++column)
        titles << siteColumnTitle(SiteColumn(column));
    m_tableWidget->setHorizontalHeaderLabels(titles);
    // The header shows a sort indicator, but a click only reaches sortBy; the rows are ordered by
    // arrangeSite, not by the widget.
    m_tableWidget->horizontalHeader()->setSectionsClickable(true);
    m_tableWidget->horizontalHeader()->setSortIndicatorShown(true);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("SiteNote"));
    m_note->setWordWrap(true);

    auto *excel = new QPushButton(QCoreApplication::translate("TSiteOverview", "E&xcel..."), this);
    excel->setObjectName(QStringLiteral("ExportExcel"));
    // Excel export is offered only when siteXlsxAvailable reports support.
    excel->setEnabled(siteXlsxAvailable());
    auto *csv = new QPushButton(QCoreApplication::translate("TSiteOverview", "CS&V..."), this);
    csv->setObjectName(QStringLiteral("ExportCsv"));
    auto *pdf = new QPushButton(QCoreApplication::translate("TSiteOverview", "P&DF Report..."), this);
    pdf->setObjectName(QStringLiteral("ExportPdf"));
    auto *close = new QPushButton(QCoreApplication::translate("TSiteOverview", "C&lose"), this);
    close->setObjectName(QStringLiteral("CloseButton"));

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderBox, 1);
    folderRow->addWidget(choose);
    folderRow->addWidget(m_subfolders);
    folderRow->addWidget(read);
    auto *viewRow = new QHBoxLayout;
    viewRow->addWidget(new QLabel(QCoreApplication::translate("TSiteOverview", "Compared with:"), this));
    viewRow->addWidget(m_comparison);
    viewRow->addSpacing(20);
    viewRow->addWidget(m_paybackFilter);
    viewRow->addWidget(m_maxPayback);
    viewRow->addWidget(years);
    viewRow->addStretch(1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(new QLabel(QCoreApplication::translate("TSiteOverview", "Export:"), this));
    buttonRow->addWidget(excel);
    buttonRow->addWidget(csv);
    buttonRow->addWidget(pdf);
    buttonRow->addStretch(1);
    buttonRow->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(viewRow);
    layout->addWidget(m_tableWidget, 1);
    layout->addWidget(m_note);
    layout->addLayout(buttonRow);

    connect(choose, &QPushButton::clicked, this, &SiteWindow::chooseFolder);
    connect(read, &QPushButton::clicked, this, &SiteWindow::readTypedFolder);
    connect(m_folderBox, &QLineEdit::returnPressed, this, &SiteWindow::readTypedFolder);
    // Toggling rereads the current folder; before any folder is read, the box only takes effect at
    // the next read.
    connect(m_subfolders, &QCheckBox::toggled, this, [this] {
        if (!m_folder.isEmpty())
            readFolder(m_folder);
    });
    // Index 1 is the second item added above, NoSpeedControl; any other index means Mechanical.
    connect(m_comparison, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_view.comparison = index == 1 ? SiteComparison::NoSpeedControl : SiteComparison::Mechanical;
        arrange();
    });
    connect(m_paybackFilter, &QCheckBox::toggled, this, &SiteWindow::takeFilter);
    connect(m_maxPayback, &QLineEdit::editingFinished, this, &SiteWindow::takeFilter);
    connect(m_tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &SiteWindow::sortBy);
    connect(m_tableWidget, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
    connect(excel, &QPushButton::clicked, this, &SiteWindow::exportExcel);
    connect(csv, &QPushButton::clicked, this, &SiteWindow::exportCsv);
    connect(pdf, &QPushButton::clicked, this, &SiteWindow::exportPdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Draws the empty table, which shows the headers and the prompt to choose or drop a folder.
    showTable();
}

void SiteWindow::readFolder(const QString &folder)
{
    // m_folder is reused by the subfolder toggle, the folder dialog's start, the export suggestion
    // and the PDF title.
    m_folder = folder;
    m_folderBox->setText(QDir::toNativeSeparators(folder));
    // Replaces every row; the selection survives only if arrange finds the same file again.
    m_rows = estimateSite(siteProjectFiles({folder}, m_subfolders->isChecked()), m_context.setup);
    arrange();
}

void SiteWindow::rereadFile(const QString &file)
{
    // Absolute paths are compared, so a differently written path still finds its row. Each
    // matching row is estimated again with the current setup.
    const QString path = QFileInfo(file).absoluteFilePath();
    for (SiteRow &row : m_rows) {
        if (QFileInfo(row.file).absoluteFilePath() != path)
            continue;
        ProjectEstimator estimator(m_context.setup);
        row = estimateSiteRow(estimator, row.file);
    }
    // Rearranged even when nothing matched, since new figures can move the row or drop it through
    // the payback filter.
    arrange();
}

void SiteWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag carrying URLs is accepted here; dropEvent decides what to do with it.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void SiteWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts, and only when it is a local path.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QFileInfo dropped(urls.first().toLocalFile());
    // A dropped file reads the folder it lies in; a dropped folder is read itself.
    readFolder(dropped.isDir() ? dropped.absoluteFilePath() : dropped.absolutePath());
    event->acceptProposedAction();
}

void SiteWindow::chooseFolder()
{
    const QString folder = m_context.services.fileDialogs.folderName(
        this, QCoreApplication::translate("TSiteOverview", "Folder of the project files"), m_folder);
    // An empty name means the dialog was cancelled, so the table stays as it was.
    if (!folder.isEmpty())
        readFolder(folder);
}

void SiteWindow::readTypedFolder()
{
    // Trimmed and turned back from native separators, so the text readFolder put in the box reads
    // the same folder again.
    const QString folder = QDir::fromNativeSeparators(m_folderBox->text().trimmed());
    // A path that is not an existing folder is refused with a warning, and the table is left
    // untouched.
    if (!QFileInfo(folder).isDir()) {
        m_context.services.messages.warning(QCoreApplication::translate("TSiteOverview", "There is no folder %1.")
                                                .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    readFolder(folder);
}

void SiteWindow::sortBy(int column)
{
    const auto chosen = SiteColumn(column);
    // A second click on the sorted column reverses it. For example, clicking Payback sorts
    // shortest first, a second click reverses that, and clicking another figure column then sorts
    // largest first.
    if (m_view.sortColumn == chosen) {
        m_view.descending = !m_view.descending;
    } else {
        m_view.sortColumn = chosen;
        // Payback: shortest first; texts: A to Z; the other figures: largest first.
        m_view.descending = isFigureColumn(column) && chosen != SiteColumn::Payback;
    }
    arrange();
}

void SiteWindow::takeFilter()
{
    // Empty means no payback limit, which is what an unchecked box gives.
    std::optional<double> years;
    if (m_paybackFilter->isChecked()) {
        const ParsedNumber<double> parsed = parseLocaleNumber(m_maxPayback->text());
        // Zero is accepted. A negative or unreadable value is refused, and the box is reset to the
        // limit in force, or 3 when there is none, without rearranging.
        if (!parsed.ok || parsed.value < 0) {
            m_context.services.messages.warning(
                QCoreApplication::translate("TSiteOverview", "The payback must be a number of years of 0 or more."));
            m_maxPayback->setText(FormatNumber(1, m_view.maxPaybackYears.value_or(3.0)));
            return;
        }
        years = parsed.value;
    }
    // Both the box toggle and editingFinished call this; an unchanged limit, such as the same
    // years entered again, skips the redraw.
    if (years == m_view.maxPaybackYears)
        return;
    m_view.maxPaybackYears = years;
    arrange();
}

void SiteWindow::openRow(int tableRow)
{
    // Totals rows lie beyond m_table.lines, and a missing opener means there is no estimation
    // window to open, so both are ignored.
    if (tableRow < 0 || tableRow >= int(m_table.lines.size()) || !m_openProject)
        return;
    const QString file = m_rows[std::size_t(m_table.lines[std::size_t(tableRow)].row)].file;
    m_openProject(file);
    // The estimation window is closed again: what was saved shows.
    rereadFile(file);
}

QString SiteWindow::exportFileName(const QString &caption, const QString &suffix, const QString &filter)
{
    // Suggests "Site overview" plus the suffix in the current folder, or in the home folder before
    // any folder was read.
    const QString suggested = QDir(m_folder.isEmpty() ? QDir::homePath() : m_folder)
                                  .filePath(QCoreApplication::translate("TSiteOverview", "Site overview") + suffix);
    QString path = m_context.services.fileDialogs.saveFileName(this, caption, suggested, filter);
    if (path.isEmpty())
        return {};
    // A name typed without a suffix gets one: plant becomes plant.csv for the CSV export.
    if (QFileInfo(path).suffix().isEmpty())
        path += suffix;
    // An existing file is replaced only on a Yes; any other answer returns an empty path, which
    // the exports treat as a cancel.
    if (QFileInfo::exists(path)
        && m_context.services.messages.show(
               MessageIcon::Question,
               QDir::toNativeSeparators(path) + u'\n'
                   + QCoreApplication::translate("TSiteOverview",
                                                 "This file already exists. Do you want to replace it?"),
               MessageButtons::YesNo)
            != MessageAnswer::Yes)
        return {};
    return path;
}

void SiteWindow::exportExcel()
{
    const QString path = exportFileName(QCoreApplication::translate("TSiteOverview", "Export as Excel Workbook"),
                                        QStringLiteral(".xlsx"),
                                        QCoreApplication::translate("TSiteOverview", "Excel workbooks (*.xlsx)"));
    if (path.isEmpty())
        return;
    // A failed write is reported through showFileFailure; success shows nothing.
    if (const Done<FileFailure> written = writeSiteXlsx(path, m_rows, m_table, m_view.comparison); !written)
        showFileFailure(m_context.services.messages, written.error());
}

void SiteWindow::exportCsv()
{
    const QString path
        = exportFileName(QCoreApplication::translate("TSiteOverview", "Export as CSV"), QStringLiteral(".csv"),
                         QCoreApplication::translate("TSiteOverview", "CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (const Done<FileFailure> written
        = writeFile(path, siteCsv(m_rows, m_table, m_view.comparison, numberSeparators()));
        !written)
        showFileFailure(m_context.services.messages, written.error());
}

void SiteWindow::exportPdf()
{
    const QString path
        = exportFileName(QCoreApplication::translate("TSiteOverview", "Export as PDF Report"), QStringLiteral(".pdf"),
                         QCoreApplication::translate("TSiteOverview", "PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    // The paper size and logo option come from the setup, but the company and preparer come from
    // the setup form. The logo stays empty unless UseCustomLogo is on, and the folder in native
    // form becomes the title.
    SiteReportSetup report;
    report.paper = m_context.setup.paperSize;
    report.companyInfo = m_context.setupForm.companyInfo;
    report.preparedBy = m_context.setupForm.preparedBy;
    report.logoFile = m_context.setup.option(UseCustomLogo) ? m_context.setup.logoFileName : QString();
    report.title = QDir::toNativeSeparators(m_folder);
    if (const Done<FileFailure> written = writeSiteReportPdf(path, m_rows, m_table, m_view.comparison, report);
        !written)
        showFileFailure(m_context.services.messages, written.error());
}

void SiteWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the overview, as it closes every other window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Other keys, and Escape with a modifier, get the default handling.
    QWidget::keyPressEvent(event);
}

QString SiteWindow::selectedFile() const
{
    const int tableRow = m_tableWidget->currentRow();
    // After clearSelection the current row can stay set without being selected, so the first
    // cell's selection is checked too; totals rows also give an empty result.
    if (tableRow < 0 || tableRow >= int(m_table.lines.size()) || !m_tableWidget->item(tableRow, 0)
        || !m_tableWidget->item(tableRow, 0)->isSelected())
        return {};
    return m_rows[std::size_t(m_table.lines[std::size_t(tableRow)].row)].file;
}

void SiteWindow::arrange()
{
    // The selection stays on its project wherever the project's row goes.
    const QString selected = selectedFile();
    // The selected file is read before arrangeSite and showTable replace the table, because the
    // project's row index may change.
    m_table = arrangeSite(m_rows, m_view);
    showTable();
    // Cleared first so that, if the project was filtered out, nothing stays selected.
    m_tableWidget->clearSelection();
    if (selected.isEmpty())
        return;
    for (int tableRow = 0; tableRow < int(m_table.lines.size()); ++tableRow) {
        if (m_rows[std::size_t(m_table.lines[std::size_t(tableRow)].row)].file != selected)
            continue;
        // The current column is kept, or column 0 when there was none, and the whole row is
        // selected.
        m_tableWidget->setCurrentCell(tableRow, std::max(m_tableWidget->currentColumn(), 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
}

void SiteWindow::showTable()
{
    // Widget sorting is kept off so setItem places each item at the given row and the order stays
    // the one arrangeSite gave.
    m_tableWidget->setSortingEnabled(false);
    // Line rows plus one totals row per currency, with no totals when there are no rows. For
    // example, 5 visible lines and 2 currencies give 7 rows, and a filter hiding every line still
    // leaves the 2 totals rows.
    m_tableWidget->setRowCount(int(m_table.lines.size()) + (m_rows.empty() ? 0 : int(m_table.totals.size())));
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    int tableRow = 0;
    for (const SiteLine &line : m_table.lines) {
        const SiteRow &row = m_rows[std::size_t(line.row)];
        for (int column = 0; column < SiteColumnCount; ++column) {
            auto *item = new QTableWidgetItem(siteCellText(row, line, SiteColumn(column), m_view.comparison));
            item->setTextAlignment((isFigureColumn(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // A row that could not be estimated is greyed out, with its error as the tooltip.
            if (!row.estimated) {
                item->setForeground(grey);
                item->setToolTip(row.error);
            } else if (column == int(SiteColumn::MethodAnnualCost)) {
                item->setToolTip(siteComparisonText(row, m_view.comparison));
            } else if (column == int(SiteColumn::File)) {
                item->setToolTip(QDir::toNativeSeparators(row.file));
            }
            m_tableWidget->setItem(tableRow, column, item);
        }
        ++tableRow;
    }
    // A totals row for each currency.
    QFont bold = font();
    bold.setBold(true);
    for (const SiteTotals &totals : m_table.totals) {
        if (m_rows.empty())
            break;
        for (int column = 0; column < SiteColumnCount; ++column) {
            auto *item = new QTableWidgetItem(siteTotalText(totals, SiteColumn(column)));
            item->setFont(bold);
            item->setTextAlignment((isFigureColumn(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            m_tableWidget->setItem(tableRow, column, item);
        }
        ++tableRow;
    }
    m_tableWidget->horizontalHeader()->setSortIndicator(int(m_view.sortColumn),
                                                        m_view.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Columns fit their contents first, then are capped at 260 pixels so long entries do not widen
    // the table.
    m_tableWidget->resizeColumnsToContents();
    for (int column = 0; column < SiteColumnCount; ++column)
        m_tableWidget->setColumnWidth(column, std::min(m_tableWidget->columnWidth(column), 260));

    QString note = m_rows.empty() ? QCoreApplication::translate(
                       "TSiteOverview", "Choose a folder, or drop one here, to see its projects ranked by savings.")
                                  : QString();
    // A mixed-currency note replaces whatever note was chosen above.
    if (const QString mixed = siteMixedCurrencyNote(m_table); !mixed.isEmpty())
        note = mixed;
    m_note->setText(note);
}

} // namespace wattmark
