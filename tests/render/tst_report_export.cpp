// The report painter and the export formats: each file opens in the program people use for it
// (PDF text read back with pdftotext, HTML parsed, pictures decoded at the page size), texts are
// escaped, a failed export leaves nothing behind and earlier files as they were, texts fit their places on every
// device, and the graph pictures and the logo are drawn or hidden; the graphs are drawn for paper,
// their texts text of a readable size; the sensitivity page is in every format when the report
// option is on and leaves the first two pages as they were.

#include "core/estimation/estimate.h"
#include "core/numbers/number_format.h"
#include "core/sensitivity/sensitivity.h"
#include "render/charts/chart_painter.h"
#include "render/charts/tornado_painter.h"
#include "render/report/filled_report.h"
#include "render/report/html_writer.h"
#include "render/report/report_builder.h"
#include "render/report/report_export.h"
#include "render/report/report_graphs.h"
#include "render/report/report_painter.h"
#include "render/report/rtf_writer.h"
#include "support/duty_strings.h"
#include "support/host_tools.h"
#include "support/recording_paint_device.h"
#include "support/sample_inputs.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace wattmark;
using wattmark::testing::defaultDuty;

// Registers the three types with Qt's meta-type system so they can be QTest data columns and be
// read back with QFETCH.
Q_DECLARE_METATYPE(wattmark::ReportFormat)
Q_DECLARE_METATYPE(wattmark::ChartView)
Q_DECLARE_METATYPE(wattmark::PaperSize)

namespace {

// The company name holds the HTML specials <, >, & and " as well as the RTF specials {, } and \,
// so one text exercises both writers' escaping. Checks look for it both raw (in PDF text and
// parsed HTML) and escaped (in RTF bytes).
const QString Customer = QStringLiteral("<b>A&B \"C\"</b> {x}\\");

// The default fan project with a customer whose company name needs escaping everywhere.
struct Report
{
    // Fills the setup first, then reads the inputs with it, computes the fan estimate into a local
    // result and turns its summary into results-page rows. readInputs and computeEstimate need the
    // setup and inputs in that order.
    Report()
    {
        // A currency symbol outside ASCII, so every format has to carry a non-Latin-1 character.
        setup.currencySymbol = QStringLiteral("€");
        // Both custom methods are selected, so their titles and rows reach the report.
        setup.customSelected = {true, true};
        // Thirty capital W, the widest Latin letter, are too wide for their column at any allowed
        // size; textsFitTheirPlaces relies on this to see a font shrunk and a text elided.
        setup.customTitles
            = {QStringLiteral("Drehzahlstufen-Regelung zweist"), QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")};
        const InputTexts texts = testing::defaultInputTexts();
        // The default duty and the setup above feed the inputs, so the custom selections are in
        // force when they are read.
        data.inputs = readInputs(texts, defaultDuty(), setup);
        EstimateResults results;
        // The estimate is written into `results` in place; summarizeEstimate then reads it with
        // the same inputs, application kind and setup.
        computeEstimate(data.inputs, setup.curves, ApplicationKind::Fan, results);
        data.resultsPage = resultsPageRows(summarizeEstimate(results, data.inputs, ApplicationKind::Fan, setup),
                                           setup.currencySymbol);
        // A long project name with a non-ASCII letter; the PDF title check expects its first word
        // after the program's name.
        data.projectName = QStringLiteral("Zuluftventilator Hallenbad, Bauabschnitt Süd 2");
        // The company is the markup-laden Customer text; the HTML check expects company, name and
        // "Tel: " with the number joined by newlines into one text.
        data.customer.company = Customer;
        data.customer.name = QStringLiteral("Anna Müller-Lüdenscheidt");
        data.customer.telephone = QStringLiteral("+49 711 123456");
        // Three lines of company information; the PDF check looks for the second line, with its ß,
        // in the extracted text.
        data.companyInfo = QStringLiteral("Quenvar Engineering GmbH\nIndustriestraße 12\n70565 Stuttgart");
        data.preparedBy = QStringLiteral("Ben Miller");
    }
    // The report from the data and setup as they stand at the call; tests change either one first.
    // With the default data it has two pages, as the PDF and page-count checks expect.
    FilledReport prepare() { return prepareReport(data, setup); }
    // The report as the window builds it (the graphs drawn for paper), with the savings'
    // sensitivity against the default comparison and the report option `on` or off.
    FilledReport buildWithSensitivity(bool on)
    {
        // The estimate is computed again because the constructor's result was local; the
        // sensitivity and buildReport both need it.
        EstimateResults results;
        computeEstimate(data.inputs, setup.curves, ApplicationKind::Fan, results);
        // The sensitivity goes into `data`, so it is there whatever `on` is; only the option below
        // decides whether a third page is added.
        data.sensitivity = computeSensitivity(data.inputs, setup.curves, ApplicationKind::Fan,
                                              defaultComparison(results, ApplicationKind::Fan), setup.sensitivityRanges,
                                              setup.energyValue);
        // Only the option differs between the two builds, which lets
        // sensitivityPageLeavesTheFirstPages compare the first two pages as equals.
        setup.sensitivityReport = on;
        // A default-constructed chart view, as the report's graphs are drawn with it.
        return buildReport(data, results, setup, ChartView {});
    }

    // The English separators are in force for the Report's whole life: during the constructor's
    // reading and formatting and through every prepare or build a test makes later.
    ScopedNumberSeparators separators {NumberSeparators::english()};
    ProgramSetup setup;
    ReportData data;
};

// Runs a host tool and returns its standard output. On a timeout of 60 s or a non-zero exit it
// returns a bracketed failure line with the error output instead, so a pattern check fails and
// prints why.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Visible entries sorted by name, folders included, so a blocker folder and every written page
// show in the comparison.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Hidden ones too: nothing kept aside may be left over.
QStringList allFilesIn(const QString &folder)
{
    // Adds hidden and system entries, so a temporary or backup file left beside the pages makes
    // the listing differ.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The failure's line for a check's message; empty when it was done.
QString why(const Done<FileFailure> &exported)
{
    // A Done converts to true on success; only a failure has an error to read.
    return exported ? QString() : exported.error().text();
}

// A picture of `width` by `height` points, all red.
QByteArray redSvg(int width, int height)
{
    // The width and height fill both the drawing's size and the red rectangle, so the whole
    // picture is red at the given proportions.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"%1\" height=\"%2\" fill=\"#ff0000\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

// An unreadable file gives a marker that never equals expected bytes or a GIF signature, so a
// comparison fails rather than matching an empty array.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The texts of an XHTML document's elements, and whether it parsed.
QStringList htmlTexts(const QByteArray &html, QString *error)
{
    // Reads the document as XML, so an HTML report must be well-formed XHTML. Each non-whitespace
    // run of characters is kept with entities resolved, so texts compare against raw strings.
    QStringList texts;
    QXmlStreamReader xml(html);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace())
            texts << xml.text().toString();
    // The error is only written on failure; callers pass an empty string and check it stays empty.
    if (xml.hasError())
        *error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return texts;
}

// Millimetres to pixels: divide by 25.4 for inches, then multiply by the resolution. For example
// 105 mm at 50 dpi is 206.7, rounded to pixel 207.
QColor colourAt(const QImage &page, double xMillimetres, double yMillimetres, int dotsPerInch)
{
    return page.pixelColor(qRound(xMillimetres / 25.4 * dotsPerInch), qRound(yMillimetres / 25.4 * dotsPerInch));
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows that the slot of the same
// name runs once each.
class TestReportExport : public QObject
{
    Q_OBJECT

private slots:
    void formatsOpenInTheirReaders_data();
    void formatsOpenInTheirReaders();
    void textsAreEscaped_data();
    void textsAreEscaped();
    void htmlDropsControlCharacters_data();
    void htmlDropsControlCharacters();
    void htmlReportWithControlCharactersInCustomerTexts();
    void failedExportLeavesNothing_data();
    void failedExportLeavesNothing();
    void failedExportKeepsTheEarlierFiles_data();
    void failedExportKeepsTheEarlierFiles();
    void exportReplacesTheEarlierFiles();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();
    void templateTextsDoNotOverlap();
    void energyBoxHoldsTheLargestFigures_data();
    void energyBoxHoldsTheLargestFigures();
    void templateOnEveryPaper_data();
    void templateOnEveryPaper();
    void objectsAddedLaterFollowThePaper();
    void reportOnA4();
    void picturesDrawnOrHidden();
    void graphsAreTextOnPaper_data();
    void graphsAreTextOnPaper();
    void sensitivityPageInEveryFormat_data();
    void sensitivityPageInEveryFormat();
    void sensitivityPageLeavesTheFirstPages();
};

// Picture formats write one file per page, the second with "_2" before the suffix; "a.b.jpg"
// giving "a.b_2.jpg" shows that only the last dot splits off the suffix. TIFF holds both pages in
// one file.
void TestReportExport::formatsOpenInTheirReaders_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("PDF") << ReportFormat::Pdf << "report.pdf" << QStringList {"report.pdf"};
    QTest::newRow("RTF") << ReportFormat::Rtf << "report.rtf" << QStringList {"report.rtf"};
    QTest::newRow("HTML") << ReportFormat::Html << "report.html" << QStringList {"report.html"};
    QTest::newRow("GIF") << ReportFormat::Gif << "report.gif" << QStringList {"report.gif", "report_2.gif"};
    QTest::newRow("BMP") << ReportFormat::Bmp << "Bericht.bmp" << QStringList {"Bericht.bmp", "Bericht_2.bmp"};
    QTest::newRow("JPEG") << ReportFormat::Jpeg << "a.b.jpg" << QStringList {"a.b.jpg", "a.b_2.jpg"};
    QTest::newRow("TIFF") << ReportFormat::Tiff << "report.tif" << QStringList {"report.tif"};
}

// Exports the default report in each format and checks the result with a reader of that format:
// host PDF tools, an XML parser, Qt's image readers, or a scan of the RTF bytes.
void TestReportExport::formatsOpenInTheirReaders()
{
    QFETCH(ReportFormat, format);
    QFETCH(QString, file);
    QFETCH(QStringList, written);

    QTemporaryDir folder;
    Report source;
    const FilledReport report = source.prepare();
    const QString path = folder.filePath(file);
    // The pictures come out at 100 dpi, as the TIFF check of 100 dots per inch and the 850 x 1100
    // page size show.
    const Done<FileFailure> exported = exportReport(report, format, path, {100, 80});
    QVERIFY2(exported, qPrintable(why(exported)));
    // Exactly the expected files appear, in name order, and nothing else.
    QCOMPARE(filesIn(folder.path()), written);

    QFile output(path);
    QVERIFY(output.open(QIODevice::ReadOnly));
    const QByteArray bytes = output.readAll();
    // Letter is 8.5 x 11 in, so at 100 dpi a page is 850 x 1100 pixels.
    const QSize letterAt100Dpi(850, 1100);
    switch (format) {
    case ReportFormat::Pdf: {
        // The PDF checks need the host's pdfinfo, pdftotext and pdffonts; without them the row is
        // skipped.
        SKIP_WITHOUT_HOST_TOOLS("the PDF");
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // The default report has two pages.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
        // The creator and the title carry the program's name; the title goes on with the project
        // name.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Quenvar Wattmark 1"))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Quenvar Wattmark: Zuluftventilator"))));
        // 612 x 792 points is Letter, 8.5 x 11 in at 72 points an inch.
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts \\(letter\\)"))));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // The extracted text holds the company name unescaped, as it was typed.
        QVERIFY2(text.contains(Customer), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Industriestraße 12")));
        // Each visible cost row's name, cut to 20 characters, and its value appear in that order.
        // With -layout they share a line, and '.' in the pattern matches no newline.
        for (const ResultsPageRow &row : source.data.resultsPage.costs)
            if (row.visible)
                QVERIFY2(
                    text.contains(QRegularExpression(QRegularExpression::escape(row.name.left(20))
                                                     + QStringLiteral(".*") + QRegularExpression::escape(row.value))),
                    qPrintable(row.name + u' ' + row.value));
        // pdftotext ends every page with a form feed, so two pages give two.
        QCOMPARE(text.count(u'\f'), 2);
        const QString fonts = run(QStringLiteral("pdffonts"), {path});
        // The sans font is listed with "yes" in the embedded column.
        QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans\\s.*\\syes\\s"))), qPrintable(fonts));
        break;
    }
    case ReportFormat::Rtf: {
        // Every RTF document starts with this header.
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi"));
        int depth = 0;
        for (qsizetype i = 0; i < bytes.size() && depth >= 0; ++i) {
            if (bytes[i] == '\\')
                ++i;
            else if (bytes[i] == '{')
                ++depth;
            else if (bytes[i] == '}')
                --depth;
        }
        QCOMPARE(depth, 0);
        // In RTF only the braces and the backslash are escaped; the HTML specials pass as they
        // are.
        QVERIFY(bytes.contains("<b>A&B \"C\"</b> \\{x\\}\\\\"));
        QVERIFY(bytes.contains("Industriestra\\u223?e 12"));
        // The title picture goes in as a PNG.
        QVERIFY(bytes.contains("\\pngblip"));
        // Two pages are split by one page break.
        QCOMPARE(bytes.count("\\page "), 1);
        break;
    }
    case ReportFormat::Html: {
        QString error;
        // The HTML must parse as XML; any error carries its line number in the message.
        const QStringList texts = htmlTexts(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The customer block reads back as one text: company unescaped, then name and telephone on
        // their own lines.
        QVERIFY(texts.contains(Customer + QStringLiteral("\nAnna Müller-Lüdenscheidt\nTel: +49 711 123456")));
        // Each page is its own div.
        QCOMPARE(bytes.count("<div class=\"page\""), 2);
        // Pictures are embedded as base64 SVG data, so the HTML is one file.
        QVERIFY(bytes.contains("src=\"data:image/svg+xml;base64,"));
        // The company's "<b>" appears only escaped, never as markup.
        QVERIFY(!bytes.contains("<b>"));
        break;
    }
    case ReportFormat::Tiff: {
        // The TIFF reader comes from Qt's image formats module; without it the row is skipped.
        if (!QImageReader::supportedImageFormats().contains("tiff"))
            QSKIP("this Qt has no TIFF reader (its image formats module)");
        QImageReader reader(path);
        // Both pages are in the one file; each is read in turn, jumping to the next image after
        // it.
        QCOMPARE(reader.imageCount(), 2);
        for (int page = 0; page < 2; ++page) {
            const QImage image = reader.read();
            QCOMPARE(image.size(), letterAt100Dpi);
            // Dots per metre times 0.0254 gives dots per inch; the page must say 100.
            QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 100);
            reader.jumpToNextImage();
        }
        break;
    }
    case ReportFormat::Gif:
    case ReportFormat::Bmp:
    case ReportFormat::Jpeg:
        // Each page file decodes at Letter size at 100 dpi.
        for (const QString &name : written) {
            const QImage image(folder.filePath(name));
            QCOMPARE(image.size(), letterAt100Dpi);
        }
        // Black text on white: the first page's title line is there.
        QCOMPARE(QImage(path).pixelColor(5, 5), QColor(Qt::white));
        break;
    }
}

// Each row gives a text, its HTML form and its RTF form.
void TestReportExport::textsAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArray>("rtf");

    // HTML escapes <, >, & and " and leaves braces and backslash alone; RTF escapes only {, } and
    // \.
    QTest::newRow("markup") << Customer << "&lt;b&gt;A&amp;B &quot;C&quot;&lt;/b&gt; {x}\\"
                            << QByteArray("<b>A&B \"C\"</b> \\{x\\}\\\\");
    // HTML writes the apostrophe as a numeric reference and keeps the newline; RTF keeps the
    // apostrophe and turns the newline into \line.
    QTest::newRow("apostrophe and lines") << "O'Neil\nLtd"
                                          << "O&#39;Neil\nLtd" << QByteArray("O'Neil\\line Ltd");
    QTest::newRow("outside ASCII") << "Süd 5 €"
                                   << "Süd 5 €" << QByteArray("S\\u252?d 5 \\u8364?");
    QTest::newRow("outside the basic plane")
        << QString::fromUtf8("\xF0\x9D\x84\x9E") << QString::fromUtf8("\xF0\x9D\x84\x9E")
        << QByteArray("\\u-10188?\\u-8930?");
}

void TestReportExport::textsAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QByteArray, rtf);
    // Both helpers are checked on the same input.
    QCOMPARE(htmlEscaped(text), html);
    QCOMPARE(rtfText(text), rtf);
}

// Each row gives a text with control characters and the HTML it must become.
void TestReportExport::htmlDropsControlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    // Only the escape character goes; the rest of the sequence stays as plain text.
    QTest::newRow("escape sequence") << QStringLiteral("A\x1b[31mB") << QStringLiteral("A[31mB");
    QTest::newRow("bell") << QStringLiteral("Ding\x07!") << QStringLiteral("Ding!");
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("ab");
    QTest::newRow("backspace, form feed, vertical tab") << QStringLiteral("a\bb\fc\vd") << QStringLiteral("abcd");
    // A carriage return is dropped both before a line feed and on its own: "a\r\nb\rc" gives
    // "a\nbc".
    QTest::newRow("carriage return, as RTF") << QStringLiteral("a\r\nb\rc") << QStringLiteral("a\nbc");
    QTest::newRow("tab and line feed kept, as RTF") << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc");
    QTest::newRow("DEL") << QStringLiteral("a\x7f") << QStringLiteral("a");
    // The C1 controls U+0085 and U+009B are dropped as well as the C0 ones.
    QTest::newRow("C1: NEL and CSI") << QString::fromUtf16(u"a\u0085b\u009b2Jc") << QStringLiteral("ab2Jc");
    // Dropping a control does not disturb the escaping of the markup beside it.
    QTest::newRow("next to markup") << QStringLiteral("<\x1b>&\x07") << QStringLiteral("&lt;&gt;&amp;");
    // The no-break space, U+00A0, sits just past the C1 range and is no control, so it stays.
    QTest::newRow("no-break space and umlaut stay") << QString::fromUtf16(u"\u00A0ä") << QString::fromUtf16(u"\u00A0ä");
}

void TestReportExport::htmlDropsControlCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    // The HTML helper alone decides the expected text; the RTF helper is only checked below for
    // the absence of ESC, BEL and NUL.
    QCOMPARE(htmlEscaped(text), html);
    // The RTF writer drops the same C0 characters.
    QCOMPARE(rtfText(text).count('\x1b') + rtfText(text).count('\x07') + rtfText(text).count('\0'), 0);
}

// Customer texts come from project files: whatever control characters they hold, the HTML report
// holds none and stays a well-formed document.
void TestReportExport::htmlReportWithControlCharactersInCustomerTexts()
{
    // The default report, with control characters put into three texts that reach the page.
    Report source;
    // ESC starts a terminal sequence and BEL ends the text; both must go and the visible rest
    // stay.
    source.data.customer.company = QStringLiteral("ACME\x1b[2J GmbH\x07");
    source.data.customer.name = QStringLiteral("Anna\x1b]0;title\x07 Müller");
    source.data.projectName = QStringLiteral("Pumpe\x08\x7f 3");
    // The HTML is written straight from the prepared report, with the creator text passed in.
    const QByteArray html = writeReportHtml(source.prepare(), QStringLiteral("Quenvar Wattmark"));

    // Every byte must be printable, a newline or a tab. Bytes of multibyte UTF-8 are 0x80 or
    // above, so the byte is read as unsigned; as a plain char they could be negative and fail.
    for (const char byte : html)
        QVERIFY2(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n' || byte == '\t',
                 qPrintable(QStringLiteral("control character %1").arg(int(byte))));
    // DEL and U+009B, which is C2 9B in UTF-8, pass the byte check above because their bytes are
    // not below 0x20, so they are looked for separately.
    QVERIFY(!html.contains("\x7f") && !html.contains("\xc2\x9b"));
    QString error;
    const QStringList texts = htmlTexts(html, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Company and name keep their visible parts, joined with the telephone line as in the default
    // report.
    QVERIFY2(texts.contains(QStringLiteral("ACME[2J GmbH\nAnna]0;title Müller\nTel: +49 711 123456")),
             qPrintable(texts.join(u'|')));
}

// An empty blocker means nothing is made in the folder before the export.
void TestReportExport::failedExportLeavesNothing_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("blocker"); // a folder where a file should go

    // The subfolder is never created, so the PDF cannot be opened for writing.
    QTest::newRow("PDF into a missing folder") << ReportFormat::Pdf << "missing/report.pdf"
                                               << "";
    // A folder with the output's name stands where the file must go.
    QTest::newRow("HTML over a folder") << ReportFormat::Html << "report.html"
                                        << "report.html";
    // The first page could be written, the second cannot: neither is left.
    QTest::newRow("GIF, second page blocked") << ReportFormat::Gif << "report.gif"
                                              << "report_2.gif";
    QTest::newRow("JPEG, first page blocked") << ReportFormat::Jpeg << "report.jpg"
                                              << "report.jpg";
}

void TestReportExport::failedExportLeavesNothing()
{
    QFETCH(ReportFormat, format);
    QFETCH(QString, file);
    QFETCH(QString, blocker);

    QTemporaryDir folder;
    // The blocker is made as a folder, so no file can take its name.
    if (!blocker.isEmpty())
        QVERIFY(QDir(folder.path()).mkdir(blocker));
    // The listing before the export, which must be the same after it.
    const QStringList before = filesIn(folder.path());
    Report source;
    // The export runs at reduced settings; only its failure matters here.
    const Done<FileFailure> exported = exportReport(source.prepare(), format, folder.filePath(file), {50, 50});
    QVERIFY(!exported);
    // It names the file that could not be written, and why.
    QCOMPARE(exported.error().path, folder.filePath(blocker.isEmpty() ? file : blocker));
    // The failure carries a reason to show beside the path.
    QVERIFY(!exported.error().reason.isEmpty());
    // No page and nothing else is left, even where the first page could have been written.
    QCOMPARE(filesIn(folder.path()), before);
}

void TestReportExport::failedExportKeepsTheEarlierFiles_data()
{
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QString>("file"); // exported to
    QTest::addColumn<QString>("earlier"); // a file an earlier export left
    QTest::addColumn<QString>("blocker"); // a folder where a page should go

    // The earlier export's first page has the name of the new first page, and the second page's
    // name is blocked.
    QTest::newRow("GIF, second page blocked") << ReportFormat::Gif << "out.gif"
                                              << "out.gif"
                                              << "out_2.gif";
    QTest::newRow("BMP, second page blocked") << ReportFormat::Bmp << "out.bmp"
                                              << "out.bmp"
                                              << "out_2.bmp";
    // Here the earlier file holds the second page's name and the first page is blocked, so the
    // export fails before reaching it and must still leave it alone.
    QTest::newRow("JPEG, first page blocked") << ReportFormat::Jpeg << "out.jpg"
                                              << "out_2.jpg"
                                              << "out.jpg";
}

// An export that cannot write one of its pages leaves the files of an earlier export as they were.
void TestReportExport::failedExportKeepsTheEarlierFiles()
{
    QFETCH(ReportFormat, format);
    QFETCH(QString, file);
    QFETCH(QString, earlier);
    QFETCH(QString, blocker);

    // Each row starts from a fresh folder that is removed when the test ends.
    QTemporaryDir folder;
    const QByteArray earlierBytes("the earlier export's page");
    QVERIFY(writeFile(folder.filePath(earlier), earlierBytes));
    QVERIFY(QDir(folder.path()).mkdir(blocker));
    // Hidden files are listed too, so a copy kept aside and left behind would show.
    const QStringList before = allFilesIn(folder.path());

    Report source;
    const Done<FileFailure> exported = exportReport(source.prepare(), format, folder.filePath(file), {50, 50});
    QVERIFY(!exported);
    QCOMPARE(exported.error().path, folder.filePath(blocker));
    QVERIFY(!exported.error().reason.isEmpty());
    QCOMPARE(allFilesIn(folder.path()), before);
    // The earlier page keeps its bytes, not only its name.
    QCOMPARE(fileBytes(folder.filePath(earlier)), earlierBytes);
}

// A successful export over two earlier pages replaces both, leaves no other file and keeps the
// first file's permissions.
void TestReportExport::exportReplacesTheEarlierFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.gif"));
    QVERIFY(writeFile(path, "earlier page 1"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("out_2.gif")), "earlier page 2"));
    // Owner read and write with group read and no read for others: the check below expects this
    // mode on the new file, not a default one.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    Report source;
    const Done<FileFailure> exported = exportReport(source.prepare(), ReportFormat::Gif, path, {50, 50});
    QVERIFY2(exported, qPrintable(why(exported)));
    // Hidden entries count, so nothing kept aside during the replacement may be left.
    QCOMPARE(allFilesIn(folder.path()), (QStringList {"out.gif", "out_2.gif"}));
    // Both files now begin with the GIF signature, not with the earlier text.
    QVERIFY(fileBytes(path).startsWith("GIF8"));
    QVERIFY(fileBytes(folder.filePath(QStringLiteral("out_2.gif"))).startsWith("GIF8"));
#ifndef Q_OS_WIN // which has no group and other permissions
    // Only these four bits are compared, so other bits the platform sets do not matter.
    QCOMPARE(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
#endif
}

// Texts must fit at screen, picture-export and printer resolutions.
void TestReportExport::textsFitTheirPlaces_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("screen") << 96;
    QTest::newRow("picture export") << 150;
    QTest::newRow("printer") << 600;
}

void TestReportExport::textsFitTheirPlaces()
{
    QFETCH(int, dotsPerInch);
    // A 1 x 1 image serves only for its resolution, which font metrics and the layout use for this
    // device.
    QImage device(1, 1, QImage::Format_RGB32);
    // Dots per inch divided by 0.0254 gives dots per metre: 96 dpi is 3780.
    device.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    // Pixels per millimetre, to turn places given in millimetres into device pixels.
    const double scale = dotsPerInch / 25.4;

    Report source;
    // An address long enough that its place has to wrap or shrink it.
    source.data.customer.address = QStringLiteral("Hauptstraße 123, Gebäude 4, Hinterhaus, 3. Obergeschoss links");
    // With the sensitivity page on, so all three pages are checked.
    const FilledReport report = source.buildWithSensitivity(true);
    QCOMPARE(report.pageCount(), 3);
    bool shrunk = false;
    for (int page = 0; page < report.pageCount(); ++page) {
        // The layout fits each text to this device, so each one is measured with the device's own
        // metrics.
        for (const PlacedReportObject &object : layoutReportPage(report, page, &device)) {
            if (object.kind != ReportObjectKind::Text)
                continue;
            const QFontMetricsF metrics(object.font, &device);
            // The place at the origin in device pixels; only its size matters for the measure.
            const QRectF place(0, 0, object.place.width() * scale, object.place.height() * scale);
            if (object.multiLine) {
                // A wrapped text must need no more height than its place.
                const QRectF needed = metrics.boundingRect(place, Qt::TextWordWrap, object.text);
                QVERIFY2(needed.height() <= place.height(), qPrintable(object.name));
            } else {
                // A single-line text must be no wider than its place.
                QVERIFY2(metrics.horizontalAdvance(object.text) <= place.width(),
                         qPrintable(object.name + u' ' + object.text));
            }
            // A size below 10 pt, less a hundredth for rounding, counts as shrunk.
            shrunk = shrunk || object.font.pointSizeF() < 10 - 0.01;
            // Shrinking stops at the smallest fitted size, however long the text.
            QVERIFY(object.font.pointSizeF() >= SmallestFittedPointSize);
        }
    }
    // The thirty W of the second custom title do not fit their column even at the smallest size.
    QVERIFY(shrunk);
    // The long custom title on the first page must end in an ellipsis (U+2026), cut after
    // shrinking to the smallest size.
    bool elided = false;
    for (const PlacedReportObject &object : layoutReportPage(report, 0, &device))
        elided = elided || (object.text.startsWith(QStringLiteral("WWW")) && object.text.endsWith(QChar(0x2026)));
    QVERIFY(elided);
}

void TestReportExport::templateTextsDoNotOverlap()
{
    // The standard template is laid out for Letter: 215.9 x 279.4 mm is 8.5 x 11 in.
    const ReportTemplate &layout = ReportTemplate::standard();
    QCOMPARE(layout.pages.size(), size_t(3));
    QCOMPARE(layout.pageSize, QSizeF(215.9, 279.4));
    QStringList overlaps;
    for (const ReportTemplatePage &page : layout.pages) {
        for (size_t i = 0; i < page.objects.size(); ++i) {
            const ReportTemplateObject &a = page.objects[i];
            // Only texts and pictures are checked; fills and frames may lie behind other objects.
            if (a.kind != ReportObjectKind::Text && a.kind != ReportObjectKind::Picture)
                continue;
            // Everything stays on the sheet, inside the 10 mm margins.
            if (!QRectF(10, 10, 195.9, 259.4).contains(a.place))
                overlaps << a.name + QStringLiteral(" leaves the margins");
            // Each pair is checked once, the later object against the earlier.
            for (size_t j = i + 1; j < page.objects.size(); ++j) {
                const ReportTemplateObject &b = page.objects[j];
                // Both sides of the common part must exceed 0.01 mm, so objects that only touch
                // are not counted.
                if ((b.kind == ReportObjectKind::Text || b.kind == ReportObjectKind::Picture)
                    && a.place.intersected(b.place).width() > 0.01 && a.place.intersected(b.place).height() > 0.01)
                    overlaps << a.name + QStringLiteral(" / ") + b.name;
            }
        }
    }
    // All faults are listed together in the message, one a line.
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u'\n')));
}

// The widest figures in both languages and on both papers.
void TestReportExport::energyBoxHoldsTheLargestFigures_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<PaperSize>("paper");
    QTest::newRow("English, Letter") << false << PaperSize::Letter;
    QTest::newRow("English, A4") << false << PaperSize::A4;
    QTest::newRow("German, Letter") << true << PaperSize::Letter;
    QTest::newRow("German, A4") << true << PaperSize::A4;
}

// Fills a report with the largest figures the inputs allow and checks the energy box: each text at
// its fixed size, fitted in its place, with 2 mm between label and figure.
void TestReportExport::energyBoxHoldsTheLargestFigures()
{
    QFETCH(bool, german);
    QFETCH(PaperSize, paper);

    QTranslator translator;
    if (german) {
        // The German translation comes from the program's resources; the test fails if it is
        // missing.
        QVERIFY(translator.load(QStringLiteral(":/i18n/wattmark_de.qm")));
        // Installed before the report is prepared, so its labels are German, and removed once it
        // is ready.
        QCoreApplication::installTranslator(&translator);
    }
    // German separators with German texts, so the figures take their German width.
    const ScopedNumberSeparators separators(german ? NumberSeparators::german() : NumberSeparators::english());
    // The widest figures the inputs allow: 5,000 kW at 50 %, the whole year at 10 % flow, so the
    // drive saves almost all of 87,600,000 kWh a year, at 2 kg CO2/kWh and a price of 1.00, over
    // 30 years at 30 % and prices falling 10 % a year; a drive of 1,000,000.
    ProgramSetup setup;
    setup.currencySymbol = QStringLiteral("€");
    setup.paperSize = paper;
    setup.energyValue = {2.0, QStringLiteral("Strommix Deutschland 2024 (UBA, vorläufig)"), 30, 30, -10};
    InputTexts texts = testing::defaultInputTexts();
    texts.motorPower = QStringLiteral("5000");
    texts.motorEfficiency = QStringLiteral("50");
    texts.energyPrice = QStringLiteral("100");
    texts.driveCost = QStringLiteral("1000000");
    ReportData data;
    // The duty gives the whole year to one flow point, as the comment above describes.
    data.inputs = readInputs(texts, testing::dutyOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 100}), setup);
    EstimateResults results;
    computeEstimate(data.inputs, setup.curves, ApplicationKind::Fan, results);
    data.resultsPage
        = resultsPageRows(summarizeEstimate(results, data.inputs, ApplicationKind::Fan, setup), setup.currencySymbol);
    // Prepared while the translator and separators are in force.
    const FilledReport report = prepareReport(data, setup);
    // Removing it is harmless when it was never installed.
    QCoreApplication::removeTranslator(&translator);
    // 5,000 kW at 50 % efficiency draws 10,000 kW, times 8,760 hours is 87,600,000 kWh, so the
    // saving starts with 87.
    QVERIFY2(data.resultsPage.lifetime.energySaved.startsWith(QStringLiteral("87")),
             qPrintable(data.resultsPage.lifetime.energySaved));

    // On a printer and on the screen: every text of the box at its own size, and between a label
    // and its figure a clear gap.
    for (const int dotsPerInch : {96, 600}) {
        // A 1 x 1 image again, only for its resolution.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        device.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        // The box's texts by name, so labels and figures can be paired.
        QHash<QString, PlacedReportObject> box;
        for (const PlacedReportObject &object : layoutReportPage(report, 0, &device))
            if (object.name.startsWith(QStringLiteral("ENERGYENV")) && object.kind == ReportObjectKind::Text)
                box.insert(object.name, object);
        // Seven figures with a label each, plus the header and the source, make 16.
        QCOMPARE(box.size(), 16);
        // Measured in pixels, then divided by the resolution and multiplied by 25.4 to give
        // millimetres, like the places.
        const auto textWidth = [&device, dotsPerInch](const PlacedReportObject &object) {
            return QFontMetricsF(object.font, &device).horizontalAdvance(object.text) / dotsPerInch * 25.4;
        };
        for (const PlacedReportObject &object : std::as_const(box)) {
            // The box keeps fixed sizes, 9 pt for the header, 7 pt for the source and 8 pt for the
            // rest, and is never shrunk.
            const double size = object.name == u"ENERGYENV_HDR" ? 9 : object.name == u"ENERGYENV_SOURCE" ? 7 : 8;
            QVERIFY2(object.font.pointSizeF() == size, qPrintable(object.name + u' ' + object.text));
            QVERIFY2(textWidth(object) <= object.place.width(), qPrintable(object.name + u' ' + object.text));
        }
        for (const char *figure : {"KWH", "CO2", "FACTOR", "NPV", "IRR", "YEARS", "RATES"}) {
            const PlacedReportObject &label = box[QStringLiteral("ENERGYENV_%1_LABEL").arg(QLatin1String(figure))];
            const PlacedReportObject &value = box[QStringLiteral("ENERGYENV_%1").arg(QLatin1String(figure))];
            // A label is left-aligned, so it ends at its left plus its width; a figure is
            // right-aligned, so it starts at its right less its width.
            const double labelEnd = label.place.left() + textWidth(label);
            const double valueStart = value.place.right() - textWidth(value);
            // The message gives both texts and the gap in millimetres.
            QVERIFY2(valueStart - labelEnd >= 2.0,
                     qPrintable(label.text + QStringLiteral(" | ") + value.text + QStringLiteral(": ")
                                + QString::number(valueStart - labelEnd) + QStringLiteral(" mm")));
        }
        // Nor does the left column's text run up to the right column's labels.
        for (const auto &[left, right] : {std::pair {"KWH", "NPV"}, std::pair {"CO2", "IRR"},
                                          std::pair {"FACTOR", "YEARS"}, std::pair {"SOURCE", "RATES"}}) {
            // Each left-column figure and the right-column label on its row.
            const PlacedReportObject &figure = box[QStringLiteral("ENERGYENV_%1").arg(QLatin1String(left))];
            const PlacedReportObject &label = box[QStringLiteral("ENERGYENV_%1_LABEL").arg(QLatin1String(right))];
            // A right-aligned figure ends at its place's right edge; otherwise at its left plus
            // its width.
            const double figureEnd
                = figure.alignment & Qt::AlignRight ? figure.place.right() : figure.place.left() + textWidth(figure);
            // At least 2 mm between the end of the left text and the right label.
            QVERIFY2(label.place.left() - figureEnd >= 2.0,
                     qPrintable(figure.text + QStringLiteral(" | ") + label.text));
        }
    }
}

// Both papers the program offers.
void TestReportExport::templateOnEveryPaper_data()
{
    QTest::addColumn<PaperSize>("paper");
    QTest::newRow("A4") << PaperSize::A4;
    QTest::newRow("Letter") << PaperSize::Letter;
}

void TestReportExport::templateOnEveryPaper()
{
    // Lays the template out for the paper and compares it object by object with Letter.
    QFETCH(PaperSize, paper);
    const ReportTemplate &letter = ReportTemplate::standard();
    // standard() is the Letter template; standard(paper) is laid out for the chosen sheet.
    const ReportTemplate &layout = ReportTemplate::standard(paper);
    const QSizeF sheet = paperSheetSize(paper);
    QCOMPARE(layout.pageSize, sheet);
    QCOMPARE(layout.pages.size(), letter.pages.size());
    // The 10 mm margins on each side of this sheet.
    const QRectF inside(10, 10, sheet.width() - 20, sheet.height() - 20);
    // The height the paper adds: A4 is 297 mm against 279.4 mm, so 17.6 mm; on Letter it is 0.
    const double added = sheet.height() - letter.pageSize.height();
    QStringList faults;
    for (size_t number = 0; number < layout.pages.size(); ++number) {
        const auto &objects = layout.pages[number].objects;
        const auto &onLetter = letter.pages[number].objects;
        QCOMPARE(objects.size(), onLetter.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            const QRectF place = objects[i].place;
            // Every object stays inside the margins of this sheet.
            if (!inside.contains(place))
                faults << objects[i].name + QStringLiteral(" leaves the margins");
            // Objects side by side or one above the other on Letter stay so (objects that touch on
            // Letter may touch within rounding on A4).
            const auto overlap = [](const QRectF &a, const QRectF &b) {
                // A common part wider and taller than 1e-6 mm counts as overlap, so objects that
                // touch within rounding do not.
                const QRectF common = a.intersected(b);
                return common.width() > 1e-6 && common.height() > 1e-6;
            };
            // Two objects that do not overlap on Letter must not overlap here; fills are left out,
            // as they lie behind.
            for (size_t j = i + 1; j < objects.size(); ++j)
                if (objects[i].kind != ReportObjectKind::Fill && objects[j].kind != ReportObjectKind::Fill
                    && !overlap(onLetter[i].place, onLetter[j].place) && overlap(place, objects[j].place))
                    faults << objects[i].name + QStringLiteral(" / ") + objects[j].name;
            // The footer keeps its distance to the bottom of the sheet.
            if (onLetter[i].place.top() >= letter.footerTop)
                QCOMPARE(place.top(), onLetter[i].place.top() + added);
        }
    }
    // All faults are listed together.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // The graphs of page 2 take the height the paper adds, and the frame the graphs are drawn for
    // is theirs.
    const QSizeF frame = reportGraphFrameSize(paper);
    // Each graph's place on page 2 is exactly the frame the graphs are drawn for on this paper.
    for (const ReportTemplateObject &object : layout.pages[1].objects)
        if (object.name.startsWith(QStringLiteral("ENERGY_PICTURE")))
            QCOMPARE(object.place.size(), frame);
    if (paper == PaperSize::Letter) {
        // On Letter the frame is 181 x 60 mm.
        QCOMPARE(frame, QSizeF(181, 60));
    } else {
        // The body above the footer stretches: each graph takes its share of the added 17.6 mm.
        QVERIFY2(frame.height() > 60 + added / 4, qPrintable(QString::number(frame.height())));
        // A4 is 210 mm wide against 215.9, so the frame is narrower than on Letter.
        QVERIFY(frame.width() < 181);
    }
}

void TestReportExport::objectsAddedLaterFollowThePaper()
{
    // A template with a block at the right edge of page 1, one in its footer and a full-width note
    // between them: laid out on A4, each stays inside the margins and the footer goes down.
    const ReportTemplate letter = ReportTemplate::fromJson(R"({
        "page": {"width": 215.9, "height": 279.4, "margin": 10, "bandTop": 5, "footer": 222},
        "font": {"family": "Liberation Sans", "size": 10},
        "pages": [[
            {"name": "RIGHT", "type": "text", "x": 150, "y": 100, "w": 45.9, "h": 5, "text": "x"},
            {"name": "NOTE", "type": "text", "x": 0, "y": 150, "w": 195.9, "h": 4, "text": "x"},
            {"name": "FOOT", "type": "frame", "x": 100, "y": 240, "w": 95.9, "h": 7}
        ]]})");
    // The one page given in the JSON.
    QCOMPARE(letter.pages.size(), size_t(1));
    // The Letter template laid out for the A4 sheet.
    const ReportTemplate a4 = letter.laidOutFor(paperSheetSize(PaperSize::A4));
    // Inside A4's 10 mm margins: 190 mm wide and 277 mm high.
    const QRectF inside(10, 10, 190, 277);
    for (const ReportTemplateObject &object : a4.pages[0].objects)
        QVERIFY2(inside.contains(object.place), qPrintable(object.name));
    const auto &objects = a4.pages[0].objects;
    // RIGHT's 150 + 45.9 = 195.9 fills the width inside Letter's margins, so on A4 it ends at the
    // right margin, 10 + 190 = 200 mm, and stays at the same height.
    QCOMPARE(objects[0].place.right(), 200.0);
    QCOMPARE(objects[0].place.top(), letter.pages[0].objects[0].place.top());
    // The full-width note narrows from 195.9 mm to A4's 190.
    QCOMPARE(objects[1].place.width(), 190.0);
    // The frame lies in the footer (its y of 240 is past the footer line at 222), so it keeps its
    // distance to the bottom margin and moves down with it.
    QCOMPARE(objects[2].place.bottom(), 297.0 - 10 - (279.4 - 10 - letter.pages[0].objects[2].place.bottom()));
    // On its own paper the template stays as it is.
    const ReportTemplate same = letter.laidOutFor(paperSheetSize(PaperSize::Letter));
    // Laid out for Letter, every place stays the same.
    for (size_t i = 0; i < objects.size(); ++i)
        QCOMPARE(same.pages[0].objects[i].place, letter.pages[0].objects[i].place);
}

// Prepares, renders and exports the report on A4, with three red graphs so their extent can be
// seen.
void TestReportExport::reportOnA4()
{
    QTemporaryDir folder;
    // A 3:1 red graph, written once and used for all three places.
    const QString graph = folder.filePath(QStringLiteral("graph.svg"));
    QVERIFY(writeFile(graph, redSvg(300, 100)));
    Report source;
    source.data.graphPictures = {graph, graph, graph};
    source.setup.paperSize = PaperSize::A4;
    const FilledReport report = source.prepare();
    // The template the report uses is A4, 210 x 297 mm.
    QCOMPARE(report.layout->pageSize, QSizeF(210, 297));

    // Drawn: nothing outside the margins on either page, and the graphs take page 2's extra height.
    const int dpi = 50;
    for (int page = 0; page < report.pageCount(); ++page) {
        // Rendered at 50 dpi, one pixel being about half a millimetre.
        const QImage image = renderReportPage(report, page, dpi);
        // 210 mm at 50 dpi is 413.4 pixels and 297 mm is 584.6, rounded to 413 x 585.
        QCOMPARE(image.size(), QSize(413, 585));
        // The margin edge is rounded down and the inside size rounded up (19 px in, 375 x 546 px),
        // so pixels on the margin's border are counted as inside.
        const QRect inside(qFloor(10 / 25.4 * dpi), qFloor(10 / 25.4 * dpi), qCeil(190 / 25.4 * dpi),
                           qCeil(277 / 25.4 * dpi));
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                    ++outside;
        // Only white lies outside the margins.
        QCOMPARE(outside, 0);
    }
    // Page 2, where the graphs are.
    const QImage second = renderReportPage(report, 1, dpi);
    // The third graph reaches below where it ends on Letter (207 mm from the sheet's top).
    QCOMPARE(colourAt(second, 105, 214, dpi), QColor(Qt::red));

    const QString path = folder.filePath(QStringLiteral("a4.pdf"));
    // The PDF is written with the default export settings.
    const Done<FileFailure> exported = exportReport(report, ReportFormat::Pdf, path);
    QVERIFY2(exported, qPrintable(why(exported)));
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // A4 is 595.28 x 841.89 points, so the pattern takes 595 and 841 or 842 with any decimals.
    QVERIFY2(info.contains(
                 QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    // The HTML page size in millimetres with two decimals.
    const QString html = QString::fromUtf8(writeReportHtml(report, reportCreator()));
    QVERIFY(html.contains(QStringLiteral("size: 210.00mm 297.00mm")));
}

// Checks that a graph and a logo keep their proportions and that an unreadable or missing picture
// is left out.
void TestReportExport::picturesDrawnOrHidden()
{
    QTemporaryDir folder;
    // A graph of twice its height in width, a logo, and a file that is no picture.
    const QString graph = folder.filePath(QStringLiteral("graph1.svg"));
    // A 2:1 graph: as wide as it is high, twice over.
    QVERIFY(writeFile(graph, redSvg(200, 100)));
    // A 3:1 blue logo, saved as PNG.
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QVERIFY(logo.save(folder.filePath(QStringLiteral("logo.png"))));
    const QString broken = folder.filePath(QStringLiteral("graph2.svg"));
    // A cut-off drawing that no reader can open.
    QVERIFY(writeFile(broken, "<svg"));

    Report source;
    // The three graph places get a good drawing, a broken one and a file that does not exist.
    source.data.graphPictures = {graph, broken, folder.filePath(QStringLiteral("none.svg"))};
    // The custom logo is used only with this option on.
    source.setup.reportOptions[UseCustomLogo] = true;
    source.setup.logoFileName = folder.filePath(QStringLiteral("logo.png"));
    const int dpi = 50;
    FilledReport report = source.prepare();
    const QImage first = renderReportPage(report, 0, dpi);
    const QImage second = renderReportPage(report, 1, dpi);

    // The logo keeps its proportions in its 66 x 21 mm place, from the margins' corner.
    QCOMPARE(colourAt(first, 13 + 30, 12 + 10, dpi), QColor(Qt::blue));
    // Kept at 3:1 in a 21 mm high place, the logo can be at most 63 mm wide, so 64 mm along shows
    // white.
    QCOMPARE(colourAt(first, 13 + 64, 12 + 10, dpi), QColor(Qt::white));
    // The first graph is centred in its place (14..195 mm) at its own proportions: 120 mm wide.
    QCOMPARE(colourAt(second, 104, 50, dpi), QColor(Qt::red));
    // At 2:1 in a 60 mm high place the graph is 120 mm wide, centred on 104.5 mm (the middle of
    // 14..195), so it spans about 44.5 to 164.5 and 30 mm stays white.
    QCOMPARE(colourAt(second, 30, 50, dpi), QColor(Qt::white));
    // The unreadable and the missing graph are hidden.
    QCOMPARE(colourAt(second, 104, 113, dpi), QColor(Qt::white));
    // The third graph's place, whose file is missing.
    QCOMPARE(colourAt(second, 104, 177, dpi), QColor(Qt::white));

    // A logo file that does not read: no logo.
    source.setup.logoFileName = broken;
    // The report is prepared again after the setup changed; the earlier one does not follow the
    // change.
    report = source.prepare();
    // A logo file that does not read leaves its place white.
    QCOMPARE(colourAt(renderReportPage(report, 0, dpi), 13 + 30, 12 + 10, dpi), QColor(Qt::white));
}

// Vertical bars, area and horizontal bars, each in 3-D and flat, on Letter; vertical bars also on
// A4.
void TestReportExport::graphsAreTextOnPaper_data()
{
    QTest::addColumn<ChartView>("view");
    QTest::addColumn<PaperSize>("paper");
    // Only vertical bars are tried on A4, to cover the second paper's frame size once.
    for (ChartKind kind : {ChartKind::VerticalBars, ChartKind::Area, ChartKind::HorizontalBars})
        for (bool view3D : {true, false}) {
            ChartView view;
            view.kind = kind;
            view.view3D = view3D;
            const QString name = QStringLiteral("kind %1, %2").arg(static_cast<int>(kind)).arg(view3D ? "3-D" : "flat");
            QTest::newRow(qPrintable(name + QStringLiteral(", Letter"))) << view << PaperSize::Letter;
            if (kind == ChartKind::VerticalBars)
                QTest::newRow(qPrintable(name + QStringLiteral(", A4"))) << view << PaperSize::A4;
        }
}

// Compares graphs drawn as text for paper with the same graphs drawn from SVG files: text size,
// what a PDF reader finds, the HTML's pictures and file size.
void TestReportExport::graphsAreTextOnPaper()
{
    QFETCH(ChartView, view);
    QFETCH(PaperSize, paper);

    Report source;
    source.setup.paperSize = paper;
    EstimateResults results;
    computeEstimate(source.data.inputs, source.setup.curves, ApplicationKind::Fan, results);
    // buildReport draws the graphs itself for paper with this view.
    const FilledReport report = buildReport(source.data, results, source.setup, view);
    // The same charts the report draws, to paint them alone and to write them as SVG.
    const ReportGraphCharts graphs = reportGraphCharts(results, ApplicationKind::Fan, source.setup, view);
    // The same graphs as SVG files, drawn from their files.
    QTemporaryDir folder;
    for (int graph = 0; graph < ReportGraphCount; ++graph) {
        // The file paths go into the data, so the report prepared below draws the graphs from
        // their files.
        source.data.graphPictures[graph] = folder.filePath(QStringLiteral("graph%1.svg").arg(graph + 1));
        // Each SVG is sized for the paper, as the report places it.
        QVERIFY(writeFile(source.data.graphPictures[graph],
                          reportChartSvg(*graphs[graph], reportGraphSize(source.setup.paperSize))));
    }
    // The same report with the graphs drawn from their files.
    const FilledReport withDrawings = source.prepare();

    // In the frame on a 1200 dpi page every text of a graph is text of at least 7 pt.
    const int dpi = 1200;
    // The frame in device pixels: 181 mm at 1200 dpi is about 8551 pixels wide.
    const QSizeF frame = reportGraphFrameSize(source.setup.paperSize) / 25.4 * dpi;
    for (const auto &chart : graphs) {
        // The recording device keeps each text drawn, with its pixel size.
        wattmark::test::RecordingPaintDevice device(frame.toSize(), dpi);
        {
            QPainter painter(&device);
            // The chart is painted for paper, as in the report, not as on screen.
            paintChartOnPaper(painter, QRectF(QPointF(0, 0), frame), chart->model, chart->view);
        }
        QStringList texts;
        for (const wattmark::test::RecordedText &text : device.texts()) {
            texts << text.text;
            // Pixels divided by the resolution and multiplied by 72 give points: 7 pt at 1200 dpi
            // is about 116.7 pixels.
            QVERIFY2(text.pixelSize / dpi * 72 >= SmallestPaperPointSize - 1e-9,
                     qPrintable(QStringLiteral("%1: %2 pt").arg(text.text).arg(text.pixelSize / dpi * 72)));
        }
        // The title and the flow caption come out as text, not as outlines.
        QVERIFY2(texts.contains(chart->model.title), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(chart->model.flowCaption));
    }

    // A PDF reader finds the graphs' texts, and the file is smaller than with the graphs drawn
    // from their files, whose texts come out as outlines.
    const QString charts = folder.filePath(QStringLiteral("charts.pdf"));
    const QString drawings = folder.filePath(QStringLiteral("drawings.pdf"));
    // Both reports must export; the sizes of the two files are compared below.
    QVERIFY(exportReport(report, ReportFormat::Pdf, charts));
    QVERIFY(exportReport(withDrawings, ReportFormat::Pdf, drawings));
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    const QString text
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), charts, QStringLiteral("-")});
    for (const auto &chart : graphs)
        QVERIFY2(text.contains(chart->model.title), qPrintable(text));
    // The first graph's first series title is found as text too.
    QVERIFY2(text.contains(graphs[0]->model.series[0].title), qPrintable(text));
    // An HTML page holds each graph as its drawing.
    const QByteArray html = writeReportHtml(report, reportCreator());
    // The HTML holds each graph exactly as reportChartSvg writes it for this paper, byte for byte
    // in base64.
    for (const auto &chart : graphs)
        QVERIFY(html.contains(reportChartSvg(*chart, reportGraphSize(paper)).toBase64()));
    // Graphs with real text make the smaller file; the message gives both sizes.
    QVERIFY2(QFileInfo(charts).size() < QFileInfo(drawings).size(),
             qPrintable(
                 QStringLiteral("%1 against %2 bytes").arg(QFileInfo(charts).size()).arg(QFileInfo(drawings).size())));
}

// QTEST_MAIN defines main; the tests defined below it are members declared in the class above, so
// they run like the others.
QTEST_MAIN(TestReportExport)
#include "tst_report_export.moc"

void TestReportExport::sensitivityPageInEveryFormat_data()
{
    // Each format with the sensitivity page on and off, with the files it must write.
    QTest::addColumn<ReportFormat>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("written");

    // With the option on, the PDF has a third page in the same file.
    QTest::newRow("PDF, on") << ReportFormat::Pdf << "r.pdf" << true << QStringList {"r.pdf"};
    QTest::newRow("PDF, off") << ReportFormat::Pdf << "r.pdf" << false << QStringList {"r.pdf"};
    QTest::newRow("RTF, on") << ReportFormat::Rtf << "r.rtf" << true << QStringList {"r.rtf"};
    QTest::newRow("RTF, off") << ReportFormat::Rtf << "r.rtf" << false << QStringList {"r.rtf"};
    QTest::newRow("HTML, on") << ReportFormat::Html << "r.html" << true << QStringList {"r.html"};
    QTest::newRow("HTML, off") << ReportFormat::Html << "r.html" << false << QStringList {"r.html"};
    QTest::newRow("TIFF, on") << ReportFormat::Tiff << "r.tif" << true << QStringList {"r.tif"};
    QTest::newRow("TIFF, off") << ReportFormat::Tiff << "r.tif" << false << QStringList {"r.tif"};
    // Picture formats write one file a page, so the third page adds "_3".
    QTest::newRow("GIF, on") << ReportFormat::Gif << "r.gif" << true << QStringList {"r.gif", "r_2.gif", "r_3.gif"};
    QTest::newRow("GIF, off") << ReportFormat::Gif << "r.gif" << false << QStringList {"r.gif", "r_2.gif"};
    QTest::newRow("BMP, on") << ReportFormat::Bmp << "r.bmp" << true << QStringList {"r.bmp", "r_2.bmp", "r_3.bmp"};
    QTest::newRow("BMP, off") << ReportFormat::Bmp << "r.bmp" << false << QStringList {"r.bmp", "r_2.bmp"};
    QTest::newRow("JPEG, on") << ReportFormat::Jpeg << "r.jpg" << true << QStringList {"r.jpg", "r_2.jpg", "r_3.jpg"};
    QTest::newRow("JPEG, off") << ReportFormat::Jpeg << "r.jpg" << false << QStringList {"r.jpg", "r_2.jpg"};
}

// Builds the report with the option on or off, exports it and checks in each format that the page
// count follows the option.
void TestReportExport::sensitivityPageInEveryFormat()
{
    QFETCH(ReportFormat, format);
    QFETCH(QString, file);
    QFETCH(bool, on);
    QFETCH(QStringList, written);
    // Three pages with the sensitivity page, two without.
    const int pages = on ? 3 : 2;

    QTemporaryDir folder;
    Report source;
    const FilledReport report = source.buildWithSensitivity(on);
    QCOMPARE(report.pageCount(), pages);
    const QString path = folder.filePath(file);
    // At 40 dpi a Letter page is 8.5 x 40 by 11 x 40, so 340 x 440 pixels.
    const Done<FileFailure> exported = exportReport(report, format, path, {40, 80});
    QVERIFY2(exported, qPrintable(why(exported)));
    QCOMPARE(filesIn(folder.path()), written);
    // The list of files the export would write agrees in count with the files on disk.
    QCOMPARE(reportExportFiles(report, format, path).size(), written.size());

    const QByteArray bytes = fileBytes(path);
    switch (format) {
    case ReportFormat::Pdf: {
        SKIP_WITHOUT_HOST_TOOLS("the PDF");
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // The page count follows the option.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        if (on) {
            // Text from the third page only.
            const QString third = run(
                QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("3"), path, QStringLiteral("-")});
            // The page's title against the default comparison, two of its inputs, its captions and
            // its page number.
            for (const char *expected : {"Savings Sensitivity: VFD versus Outlet Damper Control", "Energy price",
                                         "Drive cost", "Combined range against", "Input at its low value", "Page: 3"})
                QVERIFY2(third.contains(QLatin1String(expected)), qPrintable(third));
        }
        break;
    }
    case ReportFormat::Rtf:
        // Page breaks are one fewer than pages.
        QCOMPARE(bytes.count("\\page "), pages - 1);
        QCOMPARE(bytes.contains("Combined range against"), on);
        // The title picture, the graphs and the tornado go in as pictures.
        QCOMPARE(bytes.count("\\pngblip"), on ? 5 : 4);
        // The tornado adds one picture to the four of a two-page report.
        break;
    case ReportFormat::Html: {
        QString error;
        // Only the parse error matters here; the texts are not used.
        htmlTexts(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(bytes.count("<div class=\"page\""), pages);
        // The title picture and the three graphs, plus the tornado when the page is on.
        QCOMPARE(bytes.count("src=\"data:image/svg+xml;base64,"), on ? 5 : 4);
        break;
    }
    case ReportFormat::Tiff:
        if (!QImageReader::supportedImageFormats().contains("tiff"))
            QSKIP("this Qt has no TIFF reader (its image formats module)");
        // The one TIFF file holds every page.
        QCOMPARE(QImageReader(path).imageCount(), pages);
        break;
    case ReportFormat::Gif:
    case ReportFormat::Bmp:
    case ReportFormat::Jpeg:
        // Each page file is a Letter page at 40 dpi.
        for (const QString &name : written)
            QCOMPARE(QImage(folder.filePath(name)).size(), QSize(340, 440));
        break;
    }
}

void TestReportExport::sensitivityPageLeavesTheFirstPages()
{
    // Two separate sources, since each build changes its own setup and data.
    Report withPage;
    Report withoutPage;
    const FilledReport on = withPage.buildWithSensitivity(true);
    const FilledReport off = withoutPage.buildWithSensitivity(false);
    QCOMPARE(on.pageCount(), 3);
    QCOMPARE(off.pageCount(), 2);
    // The first two pages place the same objects with the same texts in the same fonts.
    const QImage device = documentMetricsDevice();
    // Each placed object as a line: name, place, font, text, and whether its picture is a graph
    // (-1 without a picture).
    const auto described = [&device](const FilledReport &report, int page) {
        QStringList objects;
        for (const PlacedReportObject &object : layoutReportPage(report, page, &device))
            objects << QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8")
                           .arg(object.name)
                           .arg(object.place.x())
                           .arg(object.place.y())
                           .arg(object.place.width())
                           .arg(object.place.height())
                           .arg(object.font.toString(), object.text)
                           .arg(object.picture ? object.picture->isGraph() : -1);
        return objects;
    };
    for (int page = 0; page < 2; ++page) {
        // The page must hold objects, so two empty lists cannot pass as equal.
        QVERIFY(!described(off, page).isEmpty());
        QCOMPARE(described(on, page), described(off, page));
    }

    // The tornado is drawn into its frame on the third page: both colours of its bars show.
    constexpr int dpi = 60;
    // Page 3 rendered at 60 dpi.
    const QImage third = renderReportPage(on, 2, dpi);
    QRectF frame;
    // The tornado's frame is found by its template name.
    for (const FilledReportObject &object : on.pages[2])
        if (object.layout->name == u"SENS_TORNADO")
            frame = object.layout->place;
    // Without the frame the scan below would check nothing.
    QVERIFY(!frame.isEmpty());
    bool low = false;
    bool high = false;
    // Steps of half a millimetre, about 1.2 pixels at 60 dpi, so every bar of any size gets
    // sampled.
    for (double y = frame.top(); y < frame.bottom(); y += 0.5) {
        for (double x = frame.left(); x < frame.right(); x += 0.5) {
            const QColor colour = colourAt(third, x, y, dpi);
            // The colours must match exactly; a bar's inside shows its own colour, while its
            // antialiased edges do not.
            low = low || colour == tornadoLowColor();
            high = high || colour == tornadoHighColor();
        }
    }
    QVERIFY(low);
    QVERIFY(high);
}
