/*
 * Writes the site table as a one-sheet Excel workbook through libxlsxwriter when the build has it;
 * otherwise both functions report that workbooks cannot be written. fillSheet writes a bold header
 * row, then one sheet row per SiteLine in the table's order: figures stay numbers with cell
 * formats (currency, percent, power unit) and cells without a number get the text siteCellText
 * shows, followed by extra columns for the method compared with, the currency, the incentive, the
 * reason and the power unit. Each SiteTotals then gets a row of SUMIF formulas over the counted
 * rows, each carrying the computed total as its cached value. Sheet caches formats and widest
 * texts, and finish must run before the workbook is closed; writeSiteXlsx builds the book in a
 * temporary folder and copies it into place.
 */
#include "core/site/site_xlsx.h"

#include "core/estimation/results_ranking.h"
#include "core/platform/c_numeric_locale.h"
#include "core/site/site_csv.h"
#include "core/site/site_texts.h"
#include "core/storage/file_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#if WATTMARK_HAVE_XLSXWRITER
#include <xlsxwriter.h>
#endif

#include <algorithm>
#include <map>

namespace wattmark {

#if WATTMARK_HAVE_XLSXWRITER

namespace {

// The extra columns after the table's own.
enum ExtraColumn { ComparedWith = SiteColumnCount, Currency, Incentive, NotEstimated, PowerUnit, ColumnCount };

// "A", "B" ... "AA": the letters of a column for a formula.
QString columnLetters(int column)
{
    // Bijective base 26 on the 0-based column: column 27 gives value 28, (28-1)%26 = 1 is "B",
    // then (28-1)/26 = 1 gives "A", so "AB"; column 25 gives "Z".
    QString letters;
    for (int value = column + 1; value > 0; value = (value - 1) / 26)
        letters.prepend(QChar(u'A' + (value - 1) % 26));
    return letters;
}

bool isMoney(SiteColumn column)
{
    return column == SiteColumn::DriveAnnualCost || column == SiteColumn::MethodAnnualCost
        || column == SiteColumn::AnnualSavings || column == SiteColumn::DriveCost || column == SiteColumn::Npv;
}

bool isPercent(SiteColumn column)
{
    // Values of these columns are divided by 100 in fillSheet, because the "0.0%" format
    // multiplies by 100.
    return column == SiteColumn::Irr || column == SiteColumn::Share || column == SiteColumn::RunningShare;
}

// One worksheet of the workbook with its format cache and the widest text written to each column,
// used to set the widths at the end.
class Sheet
{
public:
    explicit Sheet(lxw_workbook *book)
        : m_book(book)
        , m_sheet(workbook_add_worksheet(book, nullptr))
    {
        m_bold = workbook_add_format(book);
        format_set_bold(m_bold);
        // Every column starts at a width of 8 characters, however short its texts.
        m_widths.fill(8);
    }

    lxw_format *format(const QString &numberFormat, bool bold = false)
    {
        // The bold flag is part of the key, so the same number format plain and bold are two
        // workbook formats; each key makes its format once and reuses it after.
        const QString key = numberFormat + (bold ? QStringLiteral("|b") : QString());
        auto found = m_formats.find(key);
        if (found != m_formats.end())
            return found->second;
        lxw_format *format = workbook_add_format(m_book);
        format_set_num_format(format, numberFormat.toUtf8().constData());
        if (bold)
            format_set_bold(format);
        m_formats.emplace(key, format);
        return format;
    }

    static QString moneyFormat(const QString &currency)
    {
        QString quotedSymbol = currency;
        quotedSymbol.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        // An empty currency gives the plain number format; otherwise the currency is a literal
        // before the number, its quotes doubled, e.g. EUR gives "EUR" #,##0.00.
        return currency.isEmpty() ? QStringLiteral("#,##0.00") : u'"' + quotedSymbol + QStringLiteral("\" #,##0.00");
    }

    void text(int row, int column, const QString &text, bool bold = false)
    {
        // An empty text leaves the cell blank and the column width as it was.
        if (text.isEmpty())
            return;
        worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(),
                               bold ? m_bold : nullptr);
        fit(column, text.size());
    }

    void number(int row, int column, double value, lxw_format *format, int shownLength)
    {
        worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, format);
        // The width follows the text as shown in the window, passed by the caller, not the digits
        // of the raw value.
        fit(column, shownLength);
    }

    void formula(int row, int column, const QString &formula, double value, lxw_format *format)
    {
        // The value is written as the formula's cached result for readers that do not recalculate;
        // formulas do not widen the column.
        worksheet_write_formula_num(m_sheet, lxw_row_t(row), lxw_col_t(column), formula.toUtf8().constData(), format,
                                    value);
    }

    void finish()
    {
        // The header row stays in view while scrolling.
        worksheet_freeze_panes(m_sheet, 1, 0);
        // Each column is as wide as its widest text, capped at 60 characters, plus 2.
        for (int column = 0; column < ColumnCount; ++column)
            worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), std::min(m_widths[column], 60) + 2,
                                 nullptr);
    }

private:
    void fit(int column, qsizetype length) { m_widths[column] = std::max(m_widths[column], int(length)); }

    lxw_workbook *m_book;
    lxw_worksheet *m_sheet;
    lxw_format *m_bold;
    std::map<QString, lxw_format *> m_formats;
    std::array<int, ColumnCount> m_widths {};
};

// Text in a number format is quoted, a quote in it doubled.
QString quotedFormatText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// A criterion of SUMIFS that matches `text` exactly: its wildcards taken as they are.
QString exactCriterion(const QString &text)
{
    // SUMIFS takes *, ? and ~ as wildcards: each gets a ~ before it, so "A*B" matches only "A*B",
    // and quotes are doubled for the formula's string.
    QString criterion;
    for (const QChar character : text) {
        if (character == u'*' || character == u'?' || character == u'~')
            criterion += u'~';
        criterion += character;
    }
    criterion.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + criterion + u'"';
}

QString numberFormatOf(SiteColumn column, const QString &currency)
{
    if (isMoney(column))
        return Sheet::moneyFormat(currency);
    if (isPercent(column))
        return QStringLiteral("0.0%");
    // The CO2 column is in tonnes with three decimals here, though the window shows one; payback
    // and any other number get two.
    switch (column) {
    case SiteColumn::EnergySavings:
        return QStringLiteral("#,##0");
    case SiteColumn::Co2Avoided:
        return QStringLiteral("#,##0.000");
    case SiteColumn::MotorPower:
        return QStringLiteral("0.0");
    default:
        return QStringLiteral("0.00");
    }
}

bool isTextColumn(SiteColumn column)
{
    return column == SiteColumn::File || column == SiteColumn::Project || column == SiteColumn::Customer
        || column == SiteColumn::Application;
}

void fillSheet(Sheet &sheet, const std::vector<SiteRow> &rows, const SiteTable &table, SiteComparison comparison)
{
    for (int column = 0; column < SiteColumnCount; ++column)
        sheet.text(0, column, siteColumnTitle(SiteColumn(column)), true);
    sheet.text(0, ComparedWith, QCoreApplication::translate("TSiteOverview", "Compared with"), true);
    sheet.text(0, Currency, QCoreApplication::translate("TSiteOverview", "Currency"), true);
    sheet.text(0, Incentive, QCoreApplication::translate("TSiteOverview", "Incentive a year"), true);
    sheet.text(0, NotEstimated, QCoreApplication::translate("TSiteOverview", "Not estimated"), true);
    sheet.text(0, PowerUnit, QCoreApplication::translate("TSiteOverview", "Power unit"), true);

    int sheetRow = 1;
    for (const SiteLine &line : table.lines) {
        const SiteRow &row = rows[std::size_t(line.row)];
        for (int index = 0; index < SiteColumnCount; ++index) {
            const auto column = SiteColumn(index);
            const QString shown = siteCellText(row, line, column, comparison);
            if (isTextColumn(column)) {
                // A row not estimated writes only its file name here; its reason goes to the
                // NotEstimated column instead of the project column.
                if (row.estimated || column == SiteColumn::File)
                    sheet.text(sheetRow, index, shown);
                continue;
            }
            std::optional<double> value = siteNumber(row, line, column, comparison);
            // Without a number an estimated row writes its shown text ("Never", "n/a"); a row not
            // estimated stays blank, and an empty share text writes nothing.
            if (!value) {
                if (row.estimated)
                    sheet.text(sheetRow, index, shown); // "Never", "n/a"
                continue;
            }
            // kg to tonnes, and percent to a fraction for the "0.0%" format, so a share of 12.5 is
            // written as 0.125.
            if (column == SiteColumn::Co2Avoided)
                *value /= 1000;
            if (isPercent(column))
                *value /= 100;
            // The motor power shows its unit and stays a number to compute with.
            const QString numberFormat = column == SiteColumn::MotorPower
                ? numberFormatOf(column, row.currency) + u' ' + quotedFormatText(sitePowerUnitText(row))
                : numberFormatOf(column, row.currency);
            // The motor power format becomes e.g. 0.0 "kW", the unit being format text, so the
            // cell stays a number.
            sheet.number(sheetRow, index, *value, sheet.format(numberFormat), shown.size());
        }
        sheet.text(sheetRow, ComparedWith, siteComparisonText(row, comparison));
        sheet.text(sheetRow, Currency, row.currency);
        // The incentive is written only for estimated rows, so a row not estimated leaves it
        // blank.
        if (row.estimated)
            sheet.number(sheetRow, Incentive, row.incentive, sheet.format(Sheet::moneyFormat(row.currency)),
                         moneyText(row.currency, row.incentive).size());
        // Empty for a row without an error, so nothing is written.
        sheet.text(sheetRow, NotEstimated, siteReasonLine(row));
        if (row.estimated)
            sheet.text(sheetRow, PowerUnit, sitePowerUnitText(row));
        ++sheetRow;
    }

    // The totals as formulas over the rows the totals count: those with savings, of one currency
    // each when the rows have different ones.
    const int last = sheetRow; // 1-based number of the last row
    // With 3 lines the data sit in sheet rows 1 to 3 (0-based), sheetRow is 4 and the data range
    // in formulas is rows 2 to 4, so `last` is 4.
    const QString savings = columnLetters(int(SiteColumn::AnnualSavings));
    for (const SiteTotals &totals : table.totals) {
        const int totalsRow = sheetRow++;
        sheet.text(totalsRow, int(SiteColumn::Project), siteTotalsTitle(totals), true);
        // The criterion ">-1E+307" matches only numeric savings cells, so rows whose savings are
        // "n/a" text or blank add nothing to any column, matching the rows SiteTotals counts.
        const auto counted = [&](int column) {
            // Only where the row's savings are a number: the same rows as the totals.
            if (table.lines.empty())
                return QStringLiteral("0");
            // With no lines the range would run from row 2 to row 1, so the total is the constant
            // 0.
            if (!table.mixedCurrencies())
                return QStringLiteral("SUMIF(%1%3:%1%4,\">-1E+307\",%2%3:%2%4)")
                    .arg(savings, columnLetters(column))
                    .arg(2)
                    .arg(last);
            // With several currencies a second criterion keeps only the rows whose Currency cell
            // equals this totals row's currency exactly.
            return QStringLiteral("SUMIFS(%2%4:%2%5,%1%4:%1%5,\">-1E+307\",%3%4:%3%5,%6)")
                .arg(savings, columnLetters(column), columnLetters(Currency))
                .arg(2)
                .arg(last)
                .arg(exactCriterion(totals.currency));
        };
        const auto total = [&](SiteColumn column, double value, double scale = 1) {
            // The cached value is scaled as the column is: the CO2 total in kg is cached in
            // tonnes.
            sheet.formula(totalsRow, int(column), QLatin1Char('=') + counted(int(column)), value / scale,
                          sheet.format(numberFormatOf(column, totals.currency), true));
        };
        total(SiteColumn::AnnualSavings, totals.annualSavings);
        total(SiteColumn::EnergySavings, totals.energySavingsKwh);
        total(SiteColumn::Co2Avoided, totals.co2AvoidedKg, 1000);
        total(SiteColumn::DriveCost, totals.driveCost);
        total(SiteColumn::Npv, totals.npv);
        // The incentive total sums only the counted rows, as the payback divisor needs.
        sheet.formula(totalsRow, Incentive, QLatin1Char('=') + counted(Incentive), totals.incentive,
                      sheet.format(Sheet::moneyFormat(totals.currency), true));
        // The payback: total drive cost / (total savings + total incentive), as a project's.
        const QString row = QString::number(totalsRow + 1);
        const QString divisor = savings + row + u'+' + columnLetters(Incentive) + row;
        // Cost over savings plus incentive when that sum is positive, otherwise the "Never" text:
        // 12000 cost, 3000 savings and 1000 incentive give 3.00.
        const QString payback
            = QStringLiteral("=IF(%1>0,%2/(%1),\"%3\")")
                  .arg(divisor, columnLetters(int(SiteColumn::DriveCost)) + row, paybackText(std::nullopt));
        // The cached value is 0 when there is no payback.
        sheet.formula(totalsRow, int(SiteColumn::Payback), payback, totals.paybackYears.value_or(0),
                      sheet.format(QStringLiteral("0.00"), true));
        sheet.text(totalsRow, Currency, totals.currency);
        // The currency note goes on every totals row and is empty with one currency.
        sheet.text(totalsRow, NotEstimated, siteMixedCurrencyNote(table));
    }
    // Widths are set only after every cell is written, so every text counts.
    sheet.finish();
}

} // namespace

bool siteXlsxAvailable()
{
    // True only in builds with libxlsxwriter.
    return true;
}

Done<FileFailure> writeSiteXlsx(const QString &path, const std::vector<SiteRow> &rows, const SiteTable &table,
                                SiteComparison comparison)
{
    // The library writes a file of its own: into a private folder first, then into place in one step.
    QTemporaryDir folder;
    // The folder and the draft in it are removed when `folder` goes out of scope.
    if (!folder.isValid())
        return Unexpected(FileFailure {path, folder.errorString()});
    const QString draft = folder.filePath(QStringLiteral("site.xlsx"));
    // Passed as the library's tmpdir, so its own working files also go into the private folder.
    const QByteArray tmpdir = QFile::encodeName(folder.path());
    // The library writes its numbers with printf, which follows the locale's decimal mark: the file
    // format wants a point whatever the user's locale.
    const ScopedCNumericLocale numbersWithPoint;
    lxw_workbook_options options {};
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    // A null book means the draft could not be created; nothing has been written.
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(draft).constData(), &options);
    if (!book)
        return Unexpected(
            FileFailure {path, QCoreApplication::translate("TSiteOverview", "The workbook could not be created.")});
    Sheet sheet(book);
    fillSheet(sheet, rows, table, comparison);
    // The library writes the file only here and frees the book whatever the result, so its errors
    // come from this call.
    if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR)
        return Unexpected(FileFailure {path, QString::fromUtf8(lxw_strerror(error))});
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return Unexpected(FileFailure::fromDevice(written, path));
    // The draft is read whole into memory and handed to writeFile for the final path.
    return writeFile(path, written.readAll());
}

#else

bool siteXlsxAvailable()
{
    // This build lacks libxlsxwriter.
    return false;
}

Done<FileFailure> writeSiteXlsx(const QString &path, const std::vector<SiteRow> &, const SiteTable &, SiteComparison)
{
    // Every call fails with the same message and writes nothing.
    return Unexpected(FileFailure {
        path, QCoreApplication::translate("TSiteOverview", "This build of the program cannot write Excel workbooks.")});
}

#endif

} // namespace wattmark
