// The report outputs with their preview window and print dialog replaced, driven through the
// Report page's buttons: what the preview is given to show and paints as often as it asks, what
// printing does with the dialog confirmed or cancelled, on a printer that fails and with the
// sensitivity page on or off, and that no output needs a folder for picture files.

#include "core/state/private_folder.h"
#include "support/environment_override.h"
#include "support/host_tools.h"
#include "support/report_page_fixture.h"
#include "ui/estimation/estimation_window.h"
#include "ui/estimation/report_outputs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

const QString PrintError = QStringLiteral("The report could not be printed.");

// A fan project on the Report page, and a folder for the files the printer writes.
struct Fixture : ReportPageFixture
{
    ReportOutputs &outputs() const { return window->reportOutputs(); }

    QTemporaryDir output;
};

// The printer writes a PDF file to `path` instead.
void printToFile(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

QString pdfInfo(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<pdfinfo failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The report on `pages` letter sheets: three with the sensitivity page, which a new setup shows.
void verifyLetterPages(const QString &path, int pages = 3)
{
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    const QString info = pdfInfo(path);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts \\(letter\\)"))),
             qPrintable(info));
}

} // namespace

class TestReportOutputs : public QObject
{
    Q_OBJECT

private slots:
    void previewPaintsAllPagesAsOftenAsAsked();
    void print_data();
    void print();
    void noPictureFolderNeeded();
    void outputsFollowThePaperOfTheSetup();
    void previewOpensLargeAndFitted();
};

void TestReportOutputs::previewPaintsAllPagesAsOftenAsAsked()
{
    Fixture fixture;
    int previews = 0;
    QList<bool> painted;
    fixture.outputs().setPreviewDialog(
        [&](QPrinter &printer, const ReportOutputs::PaintReport &paint, QWidget *parent) {
            ++previews;
            QCOMPARE(parent, static_cast<QWidget *>(fixture.window.get()));
            // The whole letter sheet is the report's: it keeps its own margins.
            QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::Letter);
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
            QVERIFY(printer.fullPage());
            // A preview paints again whenever its view changes; each time the whole report.
            for (const char *file : {"first.pdf", "again.pdf"}) {
                printToFile(printer, fixture.output.filePath(QLatin1String(file)));
                painted << paint(printer);
            }
        });

    ModalWatch guard(500);
    fixture.press("BitBtn28");
    QCOMPARE(guard.seen, QStringLiteral("none"));
    QCOMPARE(previews, 1);
    QCOMPARE(painted, (QList<bool> {true, true}));
    verifyLetterPages(fixture.output.filePath(QStringLiteral("first.pdf")));
    verifyLetterPages(fixture.output.filePath(QStringLiteral("again.pdf")));
    QVERIFY(fixture.messages().isEmpty());
}

void TestReportOutputs::print_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("printerFails");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("sensitivityPage");

    QTest::newRow("dialog confirmed") << true << false << true << QStringList {} << true;
    QTest::newRow("dialog cancelled: nothing printed") << false << false << false << QStringList {} << true;
    QTest::newRow("printer fails: the user is told") << true << true << false << QStringList {PrintError} << true;
    QTest::newRow("sensitivity page off: two pages") << true << false << true << QStringList {} << false;
}

void TestReportOutputs::print()
{
    QFETCH(bool, confirmed);
    QFETCH(bool, printerFails);
    QFETCH(bool, printed);
    QFETCH(QStringList, messages);
    QFETCH(bool, sensitivityPage);

    Fixture fixture;
    fixture.test.context.setup.sensitivityReport = sensitivityPage;
    const int pages = sensitivityPage ? 3 : 2;
    const QString path = fixture.output.filePath(QStringLiteral("printed.pdf"));
    // A printer that cannot start: its output goes into a folder that does not exist.
    const QString target = printerFails ? fixture.output.filePath(QStringLiteral("missing/printed.pdf")) : path;
    QList<int> pageCounts;
    QList<QWidget *> parents;
    fixture.outputs().setPrintDialog([&](QPrinter &printer, int pageCount, QWidget *parent) {
        pageCounts << pageCount;
        parents << parent;
        printToFile(printer, target);
        return confirmed;
    });

    ModalWatch guard(500);
    fixture.press("BitBtn25");
    QCOMPARE(guard.seen, QStringLiteral("none"));
    QCOMPARE(pageCounts, QList<int> {pages});
    QCOMPARE(parents, QList<QWidget *> {fixture.window.get()});
    QCOMPARE(QFile::exists(path), printed);
    if (printed)
        verifyLetterPages(path, pages);
    QCOMPARE(fixture.messages(), messages);
    for (const ShownMessage &message : fixture.test.messages.shown)
        QCOMPARE(message.icon, MessageIcon::Error);
}

// The graphs are drawn straight onto the pages and into the exported file: where the program's own
// folder cannot be made (a temporary folder that is not one), preview, print and an HTML export,
// which holds the graphs as drawings of their own, go ahead all the same.
void TestReportOutputs::noPictureFolderNeeded()
{
#ifdef Q_OS_WIN
    QSKIP("Windows always names a temporary folder");
#endif
    Fixture fixture;
    QFile notAFolder(fixture.output.filePath(QStringLiteral("file")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const EnvironmentOverride temporary("TMPDIR", notAFolder.fileName());
    fixture.test.context.privateFolder = PrivateFolder(notAFolder.fileName());
    QVERIFY(fixture.test.context.privateFolder.path().isEmpty());
    QStringList painted;
    fixture.outputs().setPreviewDialog([&](QPrinter &printer, const ReportOutputs::PaintReport &paint, QWidget *) {
        printToFile(printer, fixture.output.filePath(QStringLiteral("preview.pdf")));
        if (paint(printer))
            painted << QStringLiteral("preview");
    });
    fixture.outputs().setPrintDialog([&](QPrinter &printer, int, QWidget *) {
        printToFile(printer, fixture.output.filePath(QStringLiteral("printed.pdf")));
        painted << QStringLiteral("print");
        return true;
    });

    fixture.press("BitBtn28");
    fixture.press("BitBtn25");
    const QString html = fixture.output.filePath(QStringLiteral("report.html"));
    fixture.control<QComboBox>(QStringLiteral("ExportSelection"))
        ->setCurrentIndex(static_cast<int>(ReportFormat::Html));
    fixture.test.fileDialogs.answers.enqueue(html);
    fixture.press("BitBtn27");
    QCOMPARE(painted, (QStringList {"preview", "print"}));
    QVERIFY2(fixture.messages().isEmpty(), qPrintable(fixture.messages().join(u'\n')));
    for (const char *file : {"preview.pdf", "printed.pdf"})
        verifyLetterPages(fixture.output.filePath(QLatin1String(file)));
    QFile exported(html);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(exported.readAll());
    for (int graph = 1; graph <= 3; ++graph)
        QVERIFY2(page.contains(QRegularExpression(
                     QStringLiteral("data:image/svg\\+xml;base64,[^\"]+\" alt=\"ENERGY_PICTURE%1\"").arg(graph))),
                 qPrintable(QString::number(graph)));
}

void TestReportOutputs::outputsFollowThePaperOfTheSetup()
{
    Fixture fixture;
    fixture.test.context.setup.paperSize = PaperSize::A4;
    QList<QPageSize::PageSizeId> papers;
    fixture.outputs().setPreviewDialog([&](QPrinter &printer, const ReportOutputs::PaintReport &paint, QWidget *) {
        papers << printer.pageLayout().pageSize().id();
        printToFile(printer, fixture.output.filePath(QStringLiteral("preview.pdf")));
        QVERIFY(paint(printer));
    });
    fixture.outputs().setPrintDialog([&](QPrinter &printer, int, QWidget *) {
        papers << printer.pageLayout().pageSize().id();
        printToFile(printer, fixture.output.filePath(QStringLiteral("printed.pdf")));
        return true;
    });

    fixture.press("BitBtn28");
    fixture.press("BitBtn25");
    QCOMPARE(papers, (QList<QPageSize::PageSizeId> {QPageSize::A4, QPageSize::A4}));
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    for (const char *file : {"preview.pdf", "printed.pdf"}) {
        const QString info = pdfInfo(fixture.output.filePath(QLatin1String(file)));
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
    }
    QVERIFY(fixture.messages().isEmpty());
}

void TestReportOutputs::previewOpensLargeAndFitted()
{
    QWidget window;
    window.resize(400, 300);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, &window);
    setUpReportPreview(preview);
    const auto *view = preview.findChild<QPrintPreviewWidget *>();
    QVERIFY(view);
    QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    const auto *fitWidth = preview.findChild<QAction *>(QStringLiteral("fitWidthAction"));
    QVERIFY(fitWidth && fitWidth->isChecked());
    // A page's width across at a size to read it: most of the screen's height, at least 800 pixels wide.
    const QRect screen = preview.screen()->availableGeometry();
    QVERIFY2(preview.height() >= screen.height() * 8 / 10, qPrintable(QString::number(preview.height())));
    QVERIFY2(preview.width() >= std::min(800, screen.width() * 9 / 10), qPrintable(QString::number(preview.width())));
    QVERIFY(preview.width() <= screen.width());
    QCOMPARE(preview.objectName(), QStringLiteral("ReportPreview"));
}

QTEST_MAIN(TestReportOutputs)
#include "tst_report_outputs.moc"
