// The estimation window's Report page: its four rows and the format list, preview and print
// dialogs, the export of each format through the save dialog (the options of picture formats, the
// file name's extension, the RTF opened afterwards, the overwrite question, a project file's name
// refused), failures and cancelling, and the report copying the results page, its comparison on the
// sensitivity page among it.

#include "render/report/report_painter.h"
#include "support/report_page_fixture.h"
#include "ui/estimation/estimation_window.h"
#include "ui/estimation/report_outputs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace wattmark;
using namespace wattmark::testing;

// Registering ReportFormat as a metatype is what lets it serve as a QTest data column and be read
// back with QFETCH in exportFormats, exportFailure and neverOverAProject.
Q_DECLARE_METATYPE(wattmark::ReportFormat)

namespace {

// exportFailure compares the start of the shown message with this text exactly, so it must match
// the program's wording character for character, including the space before the exclamation mark.
const QString ExportError = QStringLiteral("An error occurred during export of the report !");

// The inherited constructors let reportCopiesTheWindow build a pump project with its own flags,
// while every other test uses the default fan project.
struct Fixture : ReportPageFixture
{
    using ReportPageFixture::ReportPageFixture;

    QComboBox *formats() const { return control<QComboBox>(QStringLiteral("ExportSelection")); }
    // The order matters: the format is chosen before the press, and the answer is queued before it
    // because the save dialog fake takes the next queued answer when it is asked. An empty answer
    // is how the tests cancel that dialog.
    void exportAs(ReportFormat format, const QString &answer)
    {
        formats()->setCurrentIndex(static_cast<int>(format));
        test.fileDialogs.answers.enqueue(answer);
        press(QStringLiteral("BitBtn27"));
    }
};

// Folders are listed too, so a stray folder made by an export would fail the comparison. The
// sorting by name keeps the comparison independent of the order the files were written in.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestReportPage : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndFormatList();
    void outputsOpenTheirDialogs_data();
    void outputsOpenTheirDialogs();
    void exportFormats_data();
    void exportFormats();
    void exportCancelled();
    void twoExportsInARowStartWithoutAName();
    void exportFailure_data();
    void exportFailure();
    void overwriteAsksFirst();
    void neverOverAProject_data();
    void neverOverAProject();
    void reportCopiesTheWindow();
    void sensitivityPageComparesAsTheResultsPage();
};

void TestReportPage::rowsAndFormatList()
{
    Fixture fixture;
    QCOMPARE(fixture.control<QLabel>(QStringLiteral("Label237"))->text(), QStringLiteral("Export  Wattmark Report"));
    QCOMPARE(fixture.control<QLabel>(QStringLiteral("Label245"))->text(),
             QStringLiteral("This option will E-mail the Wattmark Report as an attachment (PDF)."));
    for (const char *button : {"BitBtn28", "BitBtn25", "BitBtn27", "BitBtn33"})
        QCOMPARE(fixture.control<QAbstractButton>(QLatin1String(button))->text(), QStringLiteral("GO!"));
    QCOMPARE(fixture.control<QAbstractButton>(QStringLiteral("BitBtn25"))->toolTip(),
             QStringLiteral("Print energy estimation report"));

    QComboBox *formats = fixture.formats();
    QCOMPARE(formats->count(), ReportFormatCount);
    QCOMPARE(formats->itemText(0), QStringLiteral("PDF File (Adobe Acrobat Reader)"));
    QCOMPARE(formats->itemText(6), QStringLiteral("TIFF (Graphics Program)"));
    QCOMPARE(formats->toolTip(), QStringLiteral("Select export format"));
    // Index 4 is picked and the page is hidden and shown again: the list must be back at its first
    // entry, so the choice is not kept between showings.
    formats->setCurrentIndex(4);
    fixture.window->hide();
    fixture.window->show();
    QCOMPARE(formats->currentIndex(), 0);

    // The e-mail row draws the pictures and opens the mail dialog for the customer's address.
    fixture.control<QLineEdit>(QStringLiteral("EmailFor"))->setText(QStringLiteral("buyer@example.com"));
    int mails = 0;
    QObject::connect(fixture.window.get(), &EstimationWindow::mailReportRequested, [&mails] { ++mails; });
    QString dialog, address;
    // The press blocks in the modal mail dialog, so this zero-delay timer runs inside that
    // dialog's event loop. Closing the dialog is what lets the press return. The address field
    // must already hold the customer's address typed on the page.
    QTimer::singleShot(0, [&dialog, &address] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        dialog = modal->objectName();
        address = modal->findChild<QLineEdit *>(QStringLiteral("Addr"))->text();
        modal->close();
    });
    fixture.press(QStringLiteral("BitBtn33"));
    QCOMPARE(dialog, QStringLiteral("TEMAILREPORT"));
    QCOMPARE(address, QStringLiteral("buyer@example.com"));
    // The single press must raise exactly one mail request, counted by the connection above, even
    // though the dialog was closed rather than confirmed.
    QCOMPARE(mails, 1);
}

void TestReportPage::outputsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("preview") << "BitBtn28"
                             << "QPrintPreviewDialog";
    QTest::newRow("print") << "BitBtn25"
                           << "QPrintDialog";
    // The export opens no Qt dialog of its own: the save dialog is answered by the file dialog
    // fake, so the watch expects to see nothing modal.
    QTest::newRow("export") << "BitBtn27"
                            << "none"; // the save dialog is the fake's
}

void TestReportPage::outputsOpenTheirDialogs()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
#ifdef Q_OS_WIN
    // On Windows the print dialog is native and would never appear to the watch as a Qt widget, so
    // only that row is skipped.
    if (dialog == u"QPrintDialog")
        QSKIP("Windows shows its own print dialog, which is no Qt window");
#endif

    Fixture fixture;
    ModalWatch watch(200);
    fixture.press(button);
    QCOMPARE(watch.seen, dialog);
    QVERIFY(fixture.messages().isEmpty());
    // Only the export button consults the file dialog fake, and it does so exactly once. Preview
    // and print never ask for a file name.
    QCOMPARE(fixture.test.fileDialogs.captions.size(), button == u"BitBtn27" ? 1 : 0);
}

void TestReportPage::exportFormats_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("written");

    // The extension rule traced: "report" becomes "report.pdf". An existing suffix of another kind
    // is kept and ".pdf" is appended, so "report.txt" gives "report.txt.pdf". A trailing dot is
    // not doubled, and "REPORT.PDF" is accepted as it stands because the match ignores case.
    QTest::newRow("PDF, the extension added") << ReportFormat::Pdf << "report" << QStringList {"report.pdf"};
    QTest::newRow("PDF, after another extension")
        << ReportFormat::Pdf << "report.txt" << QStringList {"report.txt.pdf"};
    QTest::newRow("PDF, after a name's last dot") << ReportFormat::Pdf << "report." << QStringList {"report.pdf"};
    QTest::newRow("PDF, the extension in capitals") << ReportFormat::Pdf << "REPORT.PDF" << QStringList {"REPORT.PDF"};
    QTest::newRow("PDF, another format's extension")
        << ReportFormat::Pdf << "report.rtf" << QStringList {"report.rtf.pdf"};
    QTest::newRow("RTF, opened afterwards") << ReportFormat::Rtf << "report.rtf" << QStringList {"report.rtf"};
    QTest::newRow("HTML") << ReportFormat::Html << "report.htm" << QStringList {"report.htm"};
    // A file a page: the sensitivity page is the third.
    QTest::newRow("GIF, a file a page") << ReportFormat::Gif << "report.gif"
                                        << QStringList {"report.gif", "report_2.gif", "report_3.gif"};
    QTest::newRow("JPEG") << ReportFormat::Jpeg << "report.jpg"
                          << QStringList {"report.jpg", "report_2.jpg", "report_3.jpg"};
    QTest::newRow("JPEG, the long extension")
        << ReportFormat::Jpeg << "report.jpeg" << QStringList {"report.jpeg", "report_2.jpeg", "report_3.jpeg"};
    QTest::newRow("TIFF, one file") << ReportFormat::Tiff << "report.tif" << QStringList {"report.tif"};
}

void TestReportPage::exportFormats()
{
    QFETCH(ReportFormat, format);
    QFETCH(QString, answer);
    QFETCH(QStringList, written);

    Fixture fixture;
    QTemporaryDir target;
    // These options are queued in every row, but only the picture formats take them. The other
    // rows leave them unused.
    fixture.test.exportOptions.answers.enqueue(ReportExportOptions {60, 70});
    fixture.exportAs(format, target.filePath(answer));
    QVERIFY(fixture.messages().isEmpty());
    QCOMPARE(filesIn(target.path()), written);
    QCOMPARE(fixture.test.fileDialogs.captions, QStringList {"Export Report"});
    QCOMPARE(fixture.test.fileDialogs.filters.size(), 1);
    // The single filter must offer the written file's extension in lower case, so the "REPORT.PDF"
    // row checks for ".pdf".
    QVERIFY(fixture.test.fileDialogs.filters[0].contains(u'.' + QFileInfo(written[0]).suffix().toLower()));
    // Picture formats ask their options first; the resolution chosen there is used.
    QCOMPARE(fixture.test.exportOptions.asked,
             isPictureFormat(format) ? QList<ReportFormat> {format} : QList<ReportFormat> {});
    if (format == ReportFormat::Jpeg)
        QCOMPARE(QImage(target.filePath(written[0])).size(), QSize(510, 660));
    // Only an RTF export hands its written file to the launcher. Every other format opens nothing.
    QCOMPARE(fixture.test.launcher.openedFiles,
             format == ReportFormat::Rtf ? QStringList {target.filePath(written[0])} : QStringList {});
}

void TestReportPage::exportCancelled()
{
    Fixture fixture;
    QTemporaryDir target;
    // Cancelling the options ends before the save dialog; cancelling the save dialog writes nothing.
    fixture.test.exportOptions.answers.enqueue(std::nullopt);
    // BMP is a picture format, so its options are asked first. Their cancellation must stop the
    // export before any save dialog is shown.
    fixture.formats()->setCurrentIndex(static_cast<int>(ReportFormat::Bmp));
    fixture.press(QStringLiteral("BitBtn27"));
    QVERIFY(fixture.test.fileDialogs.captions.isEmpty());
    fixture.exportAs(ReportFormat::Pdf, QString());
    QCOMPARE(fixture.test.fileDialogs.captions.size(), 1);
    QVERIFY(fixture.messages().isEmpty());
    QVERIFY(filesIn(target.path()).isEmpty());
}

void TestReportPage::twoExportsInARowStartWithoutAName()
{
    Fixture fixture;
    QTemporaryDir target;
    fixture.exportAs(ReportFormat::Pdf, target.filePath(QStringLiteral("first.pdf")));
    fixture.exportAs(ReportFormat::Pdf, target.filePath(QStringLiteral("second.pdf")));
    // The first dialog suggests nothing. The second suggests only the folder of the previous
    // export, not its file name.
    QCOMPARE(fixture.test.fileDialogs.suggestedPaths, (QStringList {QString(), target.path()}));
    QCOMPARE(filesIn(target.path()), (QStringList {"first.pdf", "second.pdf"}));
}

void TestReportPage::exportFailure_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::newRow("PDF") << ReportFormat::Pdf;
    QTest::newRow("RTF, not opened") << ReportFormat::Rtf;
    QTest::newRow("BMP") << ReportFormat::Bmp;
}

void TestReportPage::exportFailure()
{
    QFETCH(ReportFormat, format);
    Fixture fixture;
    QTemporaryDir target;
    QFile notAFolder(target.filePath(QStringLiteral("file")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    // The path runs through a plain file as if it were a folder, so writing must fail for every
    // format whatever the reason the system gives.
    const QString path = notAFolder.fileName() + QStringLiteral("/report.") + reportFormatSuffix(format);
    fixture.exportAs(format, path);
    // The program's message, then the file it could not write and why.
    const QStringList messages = fixture.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(ExportError + QStringLiteral("\n\n") + QDir::toNativeSeparators(path)
                                    + QStringLiteral(": ")),
             qPrintable(messages[0]));
    // The fixed parts are the error text, two line breaks, the path and ": ", so anything longer
    // means a reason follows them. The native form of the path has the same length as the path
    // itself.
    QVERIFY(messages[0].size() > ExportError.size() + 2 + path.size() + 2);
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Error);
    // Only the plain file remains, so a failed export leaves no partial file or folder behind. An
    // RTF that failed is not opened either.
    QCOMPARE(filesIn(target.path()), QStringList {"file"});
    QVERIFY(fixture.test.launcher.openedFiles.isEmpty());
}

void TestReportPage::overwriteAsksFirst()
{
    Fixture fixture;
    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("report_2.gif"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    // The second page's file exists: No keeps it and writes nothing.
    fixture.test.messages.answers.enqueue(MessageAnswer::No);
    // Only the second page's file exists. One question is asked, and No abandons the whole export:
    // even "report.gif", which did not exist, is not written, so the check must come before any
    // page is written.
    fixture.exportAs(ReportFormat::Gif, target.filePath(QStringLiteral("report.gif")));
    QCOMPARE(fixture.test.messages.shown.size(), 1);
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Question);
    // The question must begin with the clashing file's native path and a line break.
    QVERIFY(fixture.test.messages.shown[0].text.startsWith(QDir::toNativeSeparators(path) + u'\n'));
    QCOMPARE(filesIn(target.path()), QStringList {"report_2.gif"});

    fixture.test.messages.answers.enqueue(MessageAnswer::Yes);
    fixture.exportAs(ReportFormat::Gif, target.filePath(QStringLiteral("report.gif")));
    QCOMPARE(filesIn(target.path()), (QStringList {"report.gif", "report_2.gif", "report_3.gif"}));
    // After Yes all three pages are written, and the old "keep" bytes have been replaced by a
    // readable image.
    QVERIFY(!QImage(path).isNull());
}

void TestReportPage::neverOverAProject_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QString>("name");
    // The three rows spell the project extension in different cases, so the refusal must ignore
    // case.
    QTest::newRow("PDF over the project") << ReportFormat::Pdf << "before.QVX";
    QTest::newRow("RTF, the extension in small letters") << ReportFormat::Rtf << "before.qvx";
    QTest::newRow("GIF, mixed case") << ReportFormat::Gif << "before.Qvx";
}

void TestReportPage::neverOverAProject()
{
    QFETCH(ReportFormat, format);
    QFETCH(QString, name);
    Fixture fixture;
    QTemporaryDir target;
    const QString project = target.filePath(name);
    QFile existing(project);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("[APPLICATION]\r\nFAN\r\n");
    existing.close();

    // A project file's name is refused with the reason, before any overwrite question, and the
    // dialog comes again in that folder; the second name is written.
    fixture.test.fileDialogs.answers.enqueue(project);
    fixture.exportAs(format, target.filePath(QStringLiteral("report")));
    QCOMPARE(fixture.test.fileDialogs.captions.size(), 2);
    QCOMPARE(fixture.test.fileDialogs.suggestedPaths[1], target.path());
    // Exactly one warning is shown although the project file exists: the refusal comes instead of
    // the overwrite question, not after it.
    QCOMPARE(fixture.test.messages.shown.size(), 1);
    QCOMPARE(fixture.test.messages.shown[0].icon, MessageIcon::Warning);
    QCOMPARE(fixture.messages()[0],
             QDir::toNativeSeparators(project)
                 + QStringLiteral("\nA report cannot be saved as a project file (.QVX): the project would be "
                                  "replaced by the report. Please choose another name."));
    QFile kept(project);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The project's bytes must be unchanged after the refusal.
    QCOMPARE(kept.readAll(), QByteArray("[APPLICATION]\r\nFAN\r\n"));
    QVERIFY(QFileInfo::exists(target.filePath(QStringLiteral("report.") + reportFormatSuffix(format))));

    // Cancelled after the refusal: nothing is written.
    QTemporaryDir other;
    // The project name is queued first and the empty answer second: a second refusal raises the
    // count of shown messages to two, then the cancel writes nothing.
    fixture.test.fileDialogs.answers.enqueue(other.filePath(name));
    fixture.exportAs(format, QString());
    QCOMPARE(fixture.test.messages.shown.size(), 2);
    QVERIFY(filesIn(other.path()).isEmpty());
}

void TestReportPage::reportCopiesTheWindow()
{
    Fixture fixture(ApplicationKind::Pump, {true, true});
    fixture.control<QLineEdit>(QStringLiteral("Companyfor"))->setText(QStringLiteral("Vattenverket"));
    fixture.control<QLineEdit>(QStringLiteral("PROJECTNAME"))->setText(QStringLiteral("Pump station 2"));
    fixture.test.context.setupForm.companyInfo = QStringLiteral("Our company");
    fixture.test.context.setup.reportOptions[PreprintedLetterhead] = true;

    const FilledReport report = fixture.window->reportOutputs().energyReport();
    // The objects are keyed by layout name, so a name repeated on a later page would replace the
    // earlier entry here.
    QHash<QString, ReportObjectContent> objects;
    for (const auto &page : report.pages)
        for (const FilledReportObject &object : page)
            objects.insert(object.layout->name, object.content);

    const std::array<const char *, CostRowCount> values {"VAL1", "VAL2", "VAL3", "VAL4", "VALCUSTOM1", "VALCUSTOM2"};
    for (int row = 0; row < CostRowCount; ++row) {
        const QLabel *value = fixture.control<QLabel>(QLatin1String(values[row]));
        // The row index maps to names zero-padded to two digits: row 0 reads "VAL1" and expects
        // "COMPARE_SYSTEM_01C". A hidden label must give an invisible object.
        const ReportObjectContent &copy = objects.value(QString::asprintf("COMPARE_SYSTEM_%02dC", row + 1));
        QCOMPARE(copy.text, value->text());
        QCOMPARE(copy.visible, !value->isHidden());
    }
    for (int row = 0; row < PaybackRowCount; ++row) {
        const QLabel *value = fixture.control<QLabel>(QStringLiteral("PAYBACKVALUE%1").arg(row + 1));
        QCOMPARE(objects.value(QString::asprintf("SYSTEM_%02d_PAYBACK", row + 1)).text, value->text());
    }
    QCOMPARE(objects.value(QStringLiteral("CUSTOMER_INFO_FIELD")).text, QStringLiteral("Vattenverket"));
    QCOMPARE(objects.value(QStringLiteral("PROJECT_NO_FIELD")).text, QStringLiteral("Pump station 2"));
    QCOMPARE(objects.value(QStringLiteral("COMPANY_INFO_FIELD")).text, QStringLiteral("Our company"));
    QCOMPARE(objects.value(QStringLiteral("APPLICATION_TYPE")).text, QStringLiteral("Pump Application"));
    // The three graphs of the estimate are on the second page.
    for (const char *picture : {"ENERGY_PICTURE1", "ENERGY_PICTURE2", "ENERGY_PICTURE3"})
        QVERIFY2(objects.value(QLatin1String(picture)).visible, picture);
    // The report reads the program setup and leaves it as it was.
    QVERIFY(fixture.test.context.setup.option(PreprintedLetterhead));
}

// The sensitivity page compares the drive with the method the results page shows: the default
// one, or the one the user chose there.
void TestReportPage::sensitivityPageComparesAsTheResultsPage()
{
    Fixture fixture;
    const auto pageThree = [&fixture] {
        const FilledReport report = fixture.window->reportOutputs().energyReport();
        QHash<QString, QString> texts;
        // With fewer than three pages the empty hash is returned, so the lookups below yield empty
        // strings instead of reading past the report's pages.
        if (report.pageCount() == 3)
            for (const FilledReportObject &object : report.pages[2])
                texts.insert(object.layout->name, object.content.text);
        return texts;
    };
    QCOMPARE(pageThree().value(QStringLiteral("SENS_TITLE")),
             QStringLiteral("Savings Sensitivity: VFD versus Outlet Damper Control"));

    auto *comparison = fixture.control<QComboBox>(QStringLiteral("SENSCOMPARISON"));
    // Changing the results page's comparison is enough: the next report built already uses the
    // chosen method, with no other step needed.
    comparison->setCurrentIndex(comparison->findText(QStringLiteral("Inlet Vane Control")));
    const QHash<QString, QString> chosen = pageThree();
    QCOMPARE(chosen.value(QStringLiteral("SENS_TITLE")),
             QStringLiteral("Savings Sensitivity: VFD versus Inlet Vane Control"));
    QCOMPARE(chosen.value(QStringLiteral("SENS_RANGE_HDR")),
             QStringLiteral("Combined range against Inlet Vane Control"));

    fixture.test.context.setup.sensitivityReport = false;
    // The setup is read each time a report is built, so switching the sensitivity page off drops
    // the report to two pages.
    QCOMPARE(fixture.window->reportOutputs().energyReport().pageCount(), 2);
}

QTEST_MAIN(TestReportPage)
#include "tst_report_page.moc"
