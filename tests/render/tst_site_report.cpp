// The site report's pages: 30 projects a page, the totals under the last rows only, the chart's
// page last, on the paper asked for, with the company texts; read back with pdftotext.

#include "core/numbers/number_format.h"
#include "render/site/site_report.h"
#include "support/host_tools.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;

namespace {

// `count` fans, project i saving 1,000 x i a year for a drive of 5,000.
std::vector<SiteRow> fans(int count)
{
    std::vector<SiteRow> rows;
    for (int index = 1; index <= count; ++index) {
        SiteRow row;
        row.file = QStringLiteral("/site/fan_%1.QVX").arg(index);
        row.estimated = true;
        row.project = QStringLiteral("Fan %1").arg(index);
        row.kind = ApplicationKind::Fan;
        row.motorPower = 10;
        row.currency = QStringLiteral("€");
        row.driveCost = 5000;
        row.mechanical.method = Method::Damper;
        // Fan i saves 1,000 x i a year against its drive cost of 5,000, so it pays back in 5,000 /
        // (1,000 x i) years. For example, Fan 4 saves 4,000 and pays back in 1.25 years, and the
        // fan with the highest index comes first when sorted by savings.
        row.mechanical.annualSavings = 1000.0 * index;
        row.mechanical.paybackYears = 5.0 / index;
        rows.push_back(row);
    }
    return rows;
}

// One string per page of the PDF, as pdftotext laid it out, and the page size line from pdfinfo.
struct PdfText
{
    QStringList pages;
    QString size; // "Page size: ..." as pdfinfo tells it
};

// Runs pdftotext and then pdfinfo on the same file. If either does not finish within a minute, the
// result is returned with its pages or size still empty, so the comparisons fail instead of the
// test hanging.
PdfText readPdf(const QString &path)
{
    PdfText text;
    QProcess process;
    // "-layout" keeps each table row on one text line, and "-" sends the text to standard output
    // instead of a file.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return text;
    // pdftotext ends every page with a form feed, so the split gives one more piece than there are
    // pages. The extra piece is the empty text after the last form feed.
    text.pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    text.pages.removeLast(); // after the last page's form feed
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(60000))
        return text;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Page size:")))
            text.size = line.simplified();
    return text;
}

} // namespace

class TestSiteReport : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void reasonsWrappedAndChartsPerCurrency_data();
    void reasonsWrappedAndChartsPerCurrency();
};

void TestSiteReport::pages_data()
{
    QTest::addColumn<int>("projects");
    QTest::addColumn<PaperSize>("paper");
    QTest::addColumn<int>("tablePages");
    QTest::addColumn<QString>("size");

    // Every row expects its table pages plus one chart page. With no projects there is still one
    // table page, 30 projects fill one page exactly, and 31 need a second. The sizes show the
    // report always lies on its side.
    QTest::newRow("none") << 0 << PaperSize::A4 << 1 << "Page size: 842 x 595 pts (A4)";
    QTest::newRow("one page full") << 30 << PaperSize::A4 << 1 << "Page size: 842 x 595 pts (A4)";
    QTest::newRow("one more") << 31 << PaperSize::Letter << 2 << "Page size: 792 x 612 pts (letter)";
    QTest::newRow("three pages") << 61 << PaperSize::A4 << 3 << "Page size: 842 x 595 pts (A4)";
}

void TestSiteReport::pages()
{
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    QFETCH(int, projects);
    QFETCH(PaperSize, paper);
    QFETCH(int, tablePages);
    QFETCH(QString, size);

    // Fixed separators make the figures in the text the same whatever the host's locale.
    ScopedNumberSeparators english(NumberSeparators::english());
    const std::vector<SiteRow> rows = fans(projects);
    const SiteTable table = arrangeSite(rows, SiteView {});
    // The page count reckoned before writing must agree with the pages pdftotext later finds.
    QCOMPARE(siteReportPageCount(rows, table, paper), tablePages + 1);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.pdf"));
    SiteReportSetup setup;
    setup.paper = paper;
    setup.companyInfo = QStringLiteral("Kessler Antriebstechnik\nHafenstraße 4");
    setup.title = QStringLiteral("Survey March");
    QVERIFY(writeSiteReportPdf(path, rows, table, SiteComparison::Mechanical, setup));

    const PdfText pdf = readPdf(path);
    QCOMPARE(pdf.pages.size(), tablePages + 1);
    QCOMPARE(pdf.size, size);
    for (int page = 0; page < pdf.pages.size(); ++page) {
        const QString &text = pdf.pages[page];
        QVERIFY2(text.contains(QStringLiteral("Kessler Antriebstechnik")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pdf.pages.size())), qPrintable(text));
        // The last page is the chart, so it is checked only for its Pareto heading.
        if (page == pdf.pages.size() - 1) {
            QVERIFY2(text.contains(QStringLiteral("Pareto")), qPrintable(text));
            continue;
        }
        // Largest savings first: page p holds the projects of ranks 30p + 1 .. 30p + 30.
        const int first = projects - page * SiteReportRowsPerPage;
        // For 61 projects, page 0 holds Fan 61 to Fan 32, page 1 holds Fan 31 to Fan 2, and page 2
        // holds only Fan 1, because max(-28, 1) is 1. With no projects, first is 0 and there are
        // no rows to check.
        const int last = std::max(first - SiteReportRowsPerPage + 1, 1);
        if (projects > 0) {
            QVERIFY2(text.contains(QStringLiteral("Fan %1 (fan_%1.QVX)").arg(first)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Fan %1 (fan_%1.QVX)").arg(last)), qPrintable(text));
            // The "Fan N (" form, with the bracket, keeps "Fan 1 (" from matching "Fan 10 (". On
            // the last table page the name looked for is "Fan 0 (", which never occurs.
            QVERIFY2(!text.contains(QStringLiteral("Fan %1 (").arg(last - 1)), qPrintable(text));
        }
        // The totals under the last rows only.
        const bool lastTablePage = page == tablePages - 1;
        // The totals must appear on exactly one page, the last one holding table rows.
        QCOMPARE(text.contains(QStringLiteral("Total (%1 projects)").arg(projects)), lastTablePage);
    }
}

void TestSiteReport::reasonsWrappedAndChartsPerCurrency_data()
{
    QTest::addColumn<int>("projects");
    QTest::addColumn<int>("tablePages");

    // The reason wraps over a few rows' height: after 29 projects it no longer fits on the first
    // page and goes onto a second one, with the totals.
    QTest::newRow("one page") << 3 << 1;
    QTest::newRow("the reason on the next page") << 29 << 2;
}

void TestSiteReport::reasonsWrappedAndChartsPerCurrency()
{
    SKIP_WITHOUT_HOST_TOOLS("the PDF");
    QFETCH(int, projects);
    QFETCH(int, tablePages);

    ScopedNumberSeparators english(NumberSeparators::english());
    std::vector<SiteRow> rows = fans(projects);
    // Pricing one fan in dollars splits the rows into two currency groups. That gives two totals,
    // one of projects - 1 rows and one of a single row, and one chart for each group.
    rows.front().currency = QStringLiteral("$"); // the fan saving least
    // A row with only a file and an error stands for a file that could not be read. Its 70-word
    // reason wraps over several lines of the table.
    SiteRow cutOff;
    cutOff.file = QStringLiteral("/site/cut_off.QVX");
    QStringList words;
    for (int word = 1; word <= 70; ++word)
        words << QStringLiteral("reason%1").arg(word);
    // The two messages are joined by a line break, and the page shows them as sentences ending in
    // full stops.
    cutOff.error = words.join(u' ') + QStringLiteral("\nthe last message");
    rows.push_back(cutOff);
    const SiteTable table = arrangeSite(rows, SiteView {});
    // A chart for each currency after the table.
    QCOMPARE(siteReportPageCount(rows, table, PaperSize::A4), tablePages + 2);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.pdf"));
    QVERIFY(writeSiteReportPdf(path, rows, table, SiteComparison::Mechanical, SiteReportSetup {}));
    const PdfText pdf = readPdf(path);
    QCOMPARE(pdf.pages.size(), tablePages + 2);
    // simplified() joins the wrapped lines with single spaces, so words split across lines still
    // match as one phrase.
    const QString last = pdf.pages[tablePages - 1].simplified();
    // The reason in full, wrapped, its messages as sentences.
    QVERIFY2(last.contains(QStringLiteral("cut_off.QVX: reason1 reason2")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("reason70. the last message.")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("Total (%1 projects)").arg(projects - 1)), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("Total (1 project)")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("different currencies")), qPrintable(last));
    // The chart pages follow the table in order: euros first, then dollars.
    QVERIFY2(pdf.pages[tablePages].contains(QStringLiteral("Annual savings in € by project")),
             qPrintable(pdf.pages[tablePages]));
    QVERIFY2(pdf.pages[tablePages + 1].contains(QStringLiteral("Annual savings in $ by project")),
             qPrintable(pdf.pages[tablePages + 1]));
}

QTEST_MAIN(TestSiteReport)
#include "tst_site_report.moc"
