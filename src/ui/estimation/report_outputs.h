#pragma once
// The energy report's four outputs from the estimation window: preview, print, export and e-mail.
// Every output builds the report from what the window holds at that moment, its graphs in the
// kind and view of the graphs page, and puts it out; the graphs page shows the cost graph
// afterwards.
//
// The preview window and the print dialog are seams: a test puts its own in their place and
// drives preview and print without a dialog on the screen.

#include "core/estimation/estimate.h"
#include "render/report/filled_report.h"
#include "render/report/report_export.h"
#include "ui/widgets/app_context.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace wattmark {

class EmailReportWindow;
class EnergyGraphsPage;

// The report's preview window as it opens: large enough to read a page, the page fitted to the
// window's width.
void setUpReportPreview(QPrintPreviewDialog &preview);

class ReportOutputs final : public QObject
{
    Q_OBJECT

public:
    // Everything the report shows besides its graphs, as the window holds it when asked.
    using ReportContent = std::function<ReportData()>;
    // Paints every page of the prepared report onto `printer`; false when the printer failed.
    using PaintReport = std::function<bool(QPrinter &printer)>;
    // The preview window: shows the report on `printer`, painted with `paint` as often as it needs,
    // until the user closes it.
    using PreviewDialog = std::function<void(QPrinter &printer, const PaintReport &paint, QWidget *parent)>;
    // The print dialog for a report of `pageCount` pages: true when the user confirmed it and
    // printing is to go ahead on `printer`.
    using PrintDialog = std::function<bool(QPrinter &printer, int pageCount, QWidget *parent)>;

    // The graphs page and the results are the window's, which outlives the outputs; the window is
    // the parent of their dialogs.
    ReportOutputs(AppContext &context, EnergyGraphsPage &graphs, const EstimateResults &results, ReportContent content,
                  QWidget *window);
    ~ReportOutputs() override;

    void setPreviewDialog(PreviewDialog dialog);
    void setPrintDialog(PrintDialog dialog);

    // The report as the window holds it now, as every output starts with it; the graphs page
    // shows the cost graph afterwards.
    FilledReport energyReport();

    // The "GO!" buttons of the Report page. The export writes the format of entry `formatIndex` of the page's list to a
    // file the user chooses; the mail carries the report as a PDF to `customerEmail`.
    void previewReport();
    void printReport();
    void exportReport(int formatIndex);
    void mailReport(const QString &customerEmail);

signals:
    // The mail dialog was shown and closed again.
    void mailReportRequested();

private:
    // The kind and view of the graphs page's chart, for the report's graphs; the graphs page then
    // shows the cost graph.
    ChartView takeGraphsView();
    // The file the user chooses for an export to `format`, with the format's extension; a project
    // file's name is refused with a message and the dialog comes again. None when cancelled.
    std::optional<QString> exportFileName(ReportFormat format);

    AppContext &m_context;
    EnergyGraphsPage &m_graphs;
    const EstimateResults &m_results;
    ReportContent m_content;
    QWidget *m_window;
    PreviewDialog m_previewDialog;
    PrintDialog m_printDialog;

    std::unique_ptr<EmailReportWindow> m_emailWindow;
    ReportExportOptions m_exportOptions; // the picture formats' options as last chosen
    QString m_exportFolder; // where the last export went
};

} // namespace wattmark
