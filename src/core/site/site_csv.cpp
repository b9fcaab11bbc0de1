/*
 * Builds the bytes of the site table's CSV export. A header row of translated column titles comes
 * first, plus four extra columns, then one row per table line with values from siteCellText and
 * siteNumber, then one totals row per currency group. Text fields are quoted only when they need
 * it, and numbers come from FormatPlainNumber with "." replaced by the locale's decimal separator.
 * The field separator is chosen from the decimal separator so that the two never clash.
 */
#include "core/site/site_csv.h"

#include "core/estimation/results_ranking.h"
#include "core/site/site_texts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace wattmark {

namespace {

QString quoted(const QString &text, QChar separator)
{
    // Fields are quoted only for a separator, a quote or a line break; Fan "A" becomes "Fan
    // ""A""", with quotes doubled inside.
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString escaped = text;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString plainNumber(int decimals, double value, const NumberSeparators &separators)
{
    QString text = FormatPlainNumber(decimals, value);
    // With 2 decimals, 1234.5 and a comma decimal separator gives "1234,50".
    text.replace(u'.', separators.decimal);
    return text;
}

bool isTextColumn(SiteColumn column)
{
    // Application counts as text here, unlike in site_table's own isTextColumn.
    return column == SiteColumn::File || column == SiteColumn::Project || column == SiteColumn::Customer
        || column == SiteColumn::Application;
}

QString totalsLine(const SiteTotals &totals, const SiteTable &table, const NumberSeparators &separators,
                   QChar separator)
{
    QStringList fields;
    for (int index = 0; index < SiteColumnCount; ++index) {
        const auto column = SiteColumn(index);
        const auto number = [&](double value) {
            return plainNumber(siteExportDecimals(column), value, separators);
        };
        switch (column) {
        case SiteColumn::Project:
            // The totals title goes in the Project column.
            fields << quoted(siteTotalsTitle(totals), separator);
            break;
        case SiteColumn::AnnualSavings:
            fields << number(totals.annualSavings);
            break;
        case SiteColumn::EnergySavings:
            fields << number(totals.energySavingsKwh);
            break;
        case SiteColumn::Co2Avoided:
            // Kilograms to tonnes, as in the line rows.
            fields << number(totals.co2AvoidedKg / 1000);
            break;
        case SiteColumn::DriveCost:
            fields << number(totals.driveCost);
            break;
        case SiteColumn::Npv:
            fields << number(totals.npv);
            break;
        case SiteColumn::Payback:
            // A payback number when there is one; when the group has projects but no payback, the
            // text paybackText gives for nullopt; when the group is empty, an empty field.
            fields << (totals.paybackYears
                           ? number(*totals.paybackYears)
                           : (totals.projects ? quoted(paybackText(std::nullopt), separator) : QString()));
            break;
        default:
            fields << QString();
        }
    }
    // The four trailing fields match the header's extra columns: comparison (empty), currency, the
    // mixed-currency note, power unit (empty).
    fields << QString() << quoted(totals.currency, separator) << quoted(siteMixedCurrencyNote(table), separator)
           << QString();
    return fields.join(separator);
}

} // namespace

int siteExportDecimals(SiteColumn column)
{
    switch (column) {
    case SiteColumn::EnergySavings:
        return 0;
    case SiteColumn::Co2Avoided:
        return 3;
    case SiteColumn::MotorPower:
    case SiteColumn::Irr:
    case SiteColumn::Share:
    case SiteColumn::RunningShare:
        return 1;
    default:
        return 2;
    }
}

QByteArray siteCsv(const std::vector<SiteRow> &rows, const SiteTable &table, SiteComparison comparison,
                   const NumberSeparators &separators)
{
    // ";" when the decimal separator is a comma, so that "1,5" is not split into two fields.
    const QChar separator = separators.decimal == u',' ? u';' : u',';
    QStringList lines;
    QStringList header;
    for (int column = 0; column < SiteColumnCount; ++column)
        header << quoted(siteColumnTitle(SiteColumn(column)), separator);
    header << quoted(QCoreApplication::translate("TSiteOverview", "Compared with"), separator)
           << quoted(QCoreApplication::translate("TSiteOverview", "Currency"), separator)
           << quoted(QCoreApplication::translate("TSiteOverview", "Not estimated"), separator)
           << quoted(QCoreApplication::translate("TSiteOverview", "Power unit"), separator);
    lines << header.join(separator);

    for (const SiteLine &line : table.lines) {
        // line.row indexes rows, so the table must have been arranged from this same rows vector.
        const SiteRow &row = rows[std::size_t(line.row)];
        QStringList fields;
        for (int index = 0; index < SiteColumnCount; ++index) {
            const auto column = SiteColumn(index);
            if (isTextColumn(column)) {
                // A row that was not estimated shows only its file name among the text columns.
                fields << quoted(row.estimated || column == SiteColumn::File
                                     ? siteCellText(row, line, column, comparison)
                                     : QString(),
                                 separator);
                continue;
            }
            std::optional<double> number = siteNumber(row, line, column, comparison);
            // Kilograms to tonnes: 12345 kg is written as 12.345, with 3 decimals.
            if (column == SiteColumn::Co2Avoided && number)
                *number /= 1000;
            if (number)
                fields << plainNumber(siteExportDecimals(column), *number, separators);
            else if (column == SiteColumn::Payback && row.estimated && row.figures(comparison).annualSavings)
                fields << quoted(paybackText(std::nullopt), separator);
            else
                fields << QString();
        }
        fields << quoted(siteComparisonText(row, comparison), separator) << quoted(row.currency, separator)
               << quoted(siteReasonLine(row), separator)
               << (row.estimated ? quoted(sitePowerUnitText(row), separator) : QString());
        lines << fields.join(separator);
    }

    // A totals row for each currency.
    for (const SiteTotals &totals : table.totals)
        lines << totalsLine(totals, table, separators, separator);

    // The UTF-8 byte order mark comes first, and the last line also ends with CR LF.
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + QByteArray("\r\n");
}

} // namespace wattmark
