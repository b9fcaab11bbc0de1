/*
 * Builds the energy report from what the window holds and sends it to a preview, a printer, a file
 * or a mail. Every output first goes through takeGraphsView, which keeps the graphs page's current
 * chart view for the report and then switches that page to the cost graph. Preview and print call
 * function members that default to the real Qt dialogs and can be replaced. Export asks for
 * picture options, then a file name until it is not a project's, and confirms each file it would
 * replace; the options and the folder chosen are kept for the next export.
 */
#include "ui/estimation/report_outputs.h"

#include "render/report/report_builder.h"
#include "render/report/report_painter.h"
#include "ui/estimation/chart_widget.h"
#include "ui/estimation/energy_graphs_page.h"
#include "ui/reports/email_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace wattmark {

namespace {

// Only a translation context: the tr() calls of this file look their strings up under TFANFORM.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

// The report's printer: the whole sheet, of the report's paper, is the report's to lay out (it
// keeps its own margins).
void setUpReportPrinter(QPrinter &printer, const FilledReport &report)
{
    // Zero margins in millimetres, on the report's own paper size; with full page set, the
    // painter's origin is the sheet's corner rather than the printable area's.
    printer.setPageLayout(
        QPageLayout(reportPageSize(report), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setFullPage(true);
    printer.setDocName(ProductTitle);
}

void showPreviewDialog(QPrinter &printer, const ReportOutputs::PaintReport &paint, QWidget *parent)
{
    QPrintPreviewDialog preview(&printer, parent);
    // The paint function is captured by reference, which holds only because exec() below is modal
    // and returns before the caller's function goes away; paintRequested may fire again on each
    // zoom or page change.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *target) { paint(*target); });
    setUpReportPreview(preview);
    preview.exec();
}

bool showPrintDialog(QPrinter &printer, int pageCount, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPrintDialog"));
    // Limits the page range the user can enter to the report's pages.
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

// The save dialog's filter for the format; a value outside the switch gives an empty filter.
QString exportFilter(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return TFANFORM::tr("PDF File (*.pdf)");
    case ReportFormat::Rtf:
        return TFANFORM::tr("RTF File (*.rtf)");
    case ReportFormat::Html:
        return TFANFORM::tr("HTML File (*.html *.htm)");
    case ReportFormat::Gif:
        return TFANFORM::tr("GIF Picture (*.gif)");
    case ReportFormat::Bmp:
        return TFANFORM::tr("BMP Picture (*.bmp)");
    case ReportFormat::Jpeg:
        return TFANFORM::tr("JPEG Picture (*.jpg *.jpeg)");
    case ReportFormat::Tiff:
        return TFANFORM::tr("TIFF Picture (*.tif *.tiff)");
    }
    return {};
}

} // namespace

void setUpReportPreview(QPrintPreviewDialog &preview)
{
    preview.setObjectName(QStringLiteral("ReportPreview"));
    preview.setWindowTitle(ProductTitle);
    // Large enough to read a page: most of the screen's height, a page's width across.
    const QScreen *screen = preview.parentWidget() ? preview.parentWidget()->screen() : preview.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // For example, a 1920×1080 available area gives height 972 and width min(1728, max(810, 800))
    // = 810; without a screen the 1024×768 fallback is used.
    const int height = available.height() * 9 / 10;
    const int width = std::min(available.width() * 9 / 10, std::max(height * 5 / 6, 800));
    preview.resize(width, height);
    // Through the dialog's own action, so its tool bar shows the mode too.
    if (auto *fitWidth = preview.findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else if (auto *view = preview.findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitToWidth);
}

ReportOutputs::ReportOutputs(AppContext &context, EnergyGraphsPage &graphs, const EstimateResults &results,
                             ReportContent content, QWidget *window)
    : m_context(context)
    , m_graphs(graphs)
    , m_results(results)
    , m_content(std::move(content))
    , m_window(window)
    , m_previewDialog(showPreviewDialog)
    , m_printDialog(showPrintDialog)
{ }

ReportOutputs::~ReportOutputs() = default;

void ReportOutputs::setPreviewDialog(PreviewDialog dialog)
{
    m_previewDialog = std::move(dialog);
}

void ReportOutputs::setPrintDialog(PrintDialog dialog)
{
    m_printDialog = std::move(dialog);
}

ChartView ReportOutputs::takeGraphsView()
{
    const ChartWidget *chart = m_graphs.currentChart();
    // The view must be read before buildGraph switches the page, or the report would take the cost
    // graph's view; with no chart the default view is used.
    const ChartView view = chart ? chart->view() : ChartView {};
    m_graphs.buildGraph(ResultGraph::Cost);
    return view;
}

FilledReport ReportOutputs::energyReport()
{
    const ChartView view = takeGraphsView();
    return buildReport(m_content(), m_results, m_context.setup, view);
}

void ReportOutputs::previewReport()
{
    const FilledReport report = energyReport();
    QPrinter printer(QPrinter::HighResolution);
    setUpReportPrinter(printer, report);
    // The lambda holds the report by reference, so the report must stay alive until the preview
    // returns; an empty preview function shows nothing.
    if (m_previewDialog)
        m_previewDialog(
            printer, [&report](QPrinter &target) { return paintReport(target, report); }, m_window);
}

void ReportOutputs::printReport()
{
    const FilledReport report = energyReport();
    QPrinter printer(QPrinter::HighResolution);
    setUpReportPrinter(printer, report);
    // An empty print function counts as a cancelled dialog.
    if (!m_printDialog || !m_printDialog(printer, report.pageCount(), m_window))
        return;
    if (!paintReport(printer, report))
        m_context.services.messages.error(TFANFORM::tr("The report could not be printed."));
}

void ReportOutputs::exportReport(int formatIndex)
{
    // An out-of-range index returns before energyReport, so the graphs page is left as it was.
    if (formatIndex < 0 || formatIndex >= ReportFormatCount)
        return;
    const FilledReport report = energyReport();
    const auto format = static_cast<ReportFormat>(formatIndex);
    Services &services = m_context.services;

    // The format's options, then where the file goes; cancelling either ends the export quietly.
    ReportExportOptions options = m_exportOptions;
    if (isPictureFormat(format)) {
        const std::optional<ReportExportOptions> chosen
            = services.exportOptions.pictureOptions(m_window, format, options);
        if (!chosen)
            return;
        // The options are kept even if the file dialog is then cancelled.
        options = m_exportOptions = *chosen;
    }
    const std::optional<QString> chosen = exportFileName(format);
    if (!chosen)
        return;
    const QString &path = *chosen;
    // The folder is remembered before the overwrite questions, so it is kept even when the user
    // then declines to replace a file.
    m_exportFolder = QFileInfo(path).absolutePath();
    // A format may write more than one file for one path; each existing one is asked about, and
    // any answer other than Yes ends the export before anything is written.
    for (const QString &file : reportExportFiles(report, format, path)) {
        if (QFileInfo::exists(file)
            && services.messages.show(MessageIcon::Question,
                                      QDir::toNativeSeparators(file) + u'\n'
                                          + TFANFORM::tr("This file already exists. Do you want to replace it?"),
                                      MessageButtons::YesNo)
                != MessageAnswer::Yes)
            return;
    }

    if (const Done<FileFailure> exported = wattmark::exportReport(report, format, path, options); !exported) {
        showFileFailure(services.messages, exported.error(),
                        TFANFORM::tr("An error occurred during export of the report !", "IDS_313"), MessageIcon::Error);
        return;
    }
    // Only an RTF export is opened afterwards.
    if (format == ReportFormat::Rtf)
        services.launcher.openFile(path);
}

std::optional<QString> ReportOutputs::exportFileName(ReportFormat format)
{
    Services &services = m_context.services;
    QString folder = m_exportFolder;
    // Repeats until a name is accepted or the dialog is cancelled (empty name).
    for (;;) {
        const QString chosen
            = services.fileDialogs.saveFileName(m_window, TFANFORM::tr("Export Report"), folder, exportFilter(format));
        if (chosen.isEmpty())
            return std::nullopt;
        if (std::optional<QString> path = reportExportPath(chosen, format))
            return path;
        // A project's name: the project would be lost under the report. The user chooses again.
        services.messages.show(MessageIcon::Warning,
                               QDir::toNativeSeparators(chosen) + u'\n'
                                   + TFANFORM::tr("A report cannot be saved as a project file (.QVX): the project "
                                                  "would be replaced by the report. Please choose another name."),
                               MessageButtons::Ok);
        // The next dialog opens in the refused file's folder.
        folder = QFileInfo(chosen).absolutePath();
    }
}

void ReportOutputs::mailReport(const QString &customerEmail)
{
    // The graphs as the graphs page shows them now; the report itself as the window holds it when
    // the user creates the mail.
    const ChartView view = takeGraphsView();
    if (!m_emailWindow)
        m_emailWindow = std::make_unique<EmailReportWindow>(m_context, m_window);
    // The report is rebuilt each time the mail window asks for the PDF, from the content as it is
    // then, but with the graph view taken when the mail was started; the callback uses this
    // object, which owns the mail window.
    m_emailWindow->showForProject(customerEmail, [this, view](const QString &pdfPath) {
        const FilledReport report = buildReport(m_content(), m_results, m_context.setup, view);
        return wattmark::exportReport(report, ReportFormat::Pdf, pdfPath);
    });
    emit mailReportRequested();
}

} // namespace wattmark
