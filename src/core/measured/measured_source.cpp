/*
 * Writes a project's measured-log source as KEY=value lines, reads it back line by line, and
 * checks it once the file is read. measuredSourceLines gives the section as Windows-1252 bytes
 * with CR LF line ends. readMeasuredSourceLine fills one field per call into a MeasuredSource that
 * the caller keeps across the section's lines. checkedMeasuredSource then compares the source's
 * DUTY with what tableDutyPercents reads from the table and empties the source when it is
 * incomplete or no longer matches. measuredSourceReportLine turns the kept span and count into the
 * report's sentence.
 */
#include "core/measured/measured_source.h"

#include "core/numbers/number_format.h"
#include "core/parameters/parameter_tags.h"
#include "core/project/ansi_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace wattmark {

namespace {

// The writer and the reader share these keys. The reader upper-cases a key before comparing it, so
// a key in lower case is also taken.
constexpr char FileKey[] = "FILE";
constexpr char ColumnKey[] = "COLUMN";
constexpr char FirstKey[] = "FIRST";
constexpr char LastKey[] = "LAST";
constexpr char SamplesKey[] = "SAMPLES";
constexpr char GapsKey[] = "GAPS";
constexpr char DutyKey[] = "DUTY";

// A text on one line of the file: line breaks would end it early.
QString oneLine(QString text)
{
    // Turns CR and LF into spaces, so a file or column name cannot end its KEY=value line early or
    // start a line the reader would take for another key.
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

QDateTime isoTime(const QString &text)
{
    QString plain = text;
    // A trailing Z is dropped before parsing, so a time with it reads like the same time without
    // it.
    if (plain.endsWith(u'Z'))
        plain.chop(1);
    return QDateTime::fromString(plain, Qt::ISODate);
}

} // namespace

QByteArray measuredSourceLines(const MeasuredSource &source)
{
    if (!source.used())
        return {};
    QStringList duty;
    for (const int percent : source.dutyPercent)
        duty << QString::number(percent);
    // The header, a blank line, then the keys in a fixed order. DUTY lists the ten percentages,
    // 100 % flow first, joined by commas.
    const QStringList lines {QLatin1String(MeasuredSourceHeader),
                             QString(),
                             QLatin1String(FileKey) + u'=' + oneLine(source.fileName),
                             QLatin1String(ColumnKey) + u'=' + oneLine(source.column),
                             QLatin1String(FirstKey) + u'=' + oneLine(source.first),
                             QLatin1String(LastKey) + u'=' + oneLine(source.last),
                             QLatin1String(SamplesKey) + u'=' + QString::number(source.samples),
                             QLatin1String(GapsKey) + u'=' + QString::number(source.gaps),
                             QLatin1String(DutyKey) + u'=' + duty.join(u',')};
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1252(line) + "\r\n";
    return bytes;
}

void readMeasuredSourceLine(const QByteArray &line, MeasuredSource &source)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return;
    // The key is what comes before the first '='. Everything after it is the value, so a file name
    // that contains '=' is kept whole.
    const QByteArray key = line.left(equals).trimmed().toUpper();
    const QString value = fromWindows1252(line.mid(equals + 1)).trimmed();
    bool ok = false;
    if (key == FileKey) {
        source.fileName = value;
    } else if (key == ColumnKey) {
        source.column = value;
    } else if (key == FirstKey) {
        source.first = value;
    } else if (key == LastKey) {
        source.last = value;
    } else if (key == SamplesKey) {
        const qlonglong samples = value.toLongLong(&ok);
        // A count that does not read or is negative leaves the field as it was.
        if (ok && samples >= 0)
            source.samples = samples;
    } else if (key == GapsKey) {
        const qlonglong gaps = value.toLongLong(&ok);
        if (ok && gaps >= 0)
            source.gaps = gaps;
    } else if (key == DutyKey) {
        const QStringList parts = value.split(u',');
        // DUTY is taken only whole. The ten parts are checked in a local array and assigned
        // together, so a wrong count of parts or any part outside 0..100 leaves source.dutyPercent
        // untouched.
        if (parts.size() != FlowPointCount)
            return;
        std::array<int, FlowPointCount> duty {};
        for (int point = 0; point < FlowPointCount; ++point) {
            duty[point] = parts[point].trimmed().toInt(&ok);
            if (!ok || duty[point] < 0 || duty[point] > 100)
                return;
        }
        source.dutyPercent = duty;
    }
}

std::array<int, FlowPointCount> tableDutyPercents(const ParameterTable &table)
{
    std::array<int, FlowPointCount> duty {};
    for (int point = 0; point < FlowPointCount; ++point)
        if (const ParameterRecord *record = table.find(tags::dutyPercent(point)))
            duty[point] = static_cast<int>(std::lround(record->value));
    return duty;
}

MeasuredSource checkedMeasuredSource(const MeasuredSource &source, const std::array<int, FlowPointCount> &dutyPercent)
{
    // An empty source is returned when there is no file name, no samples, or a FIRST or LAST that
    // is not a valid ISO time, or when any of the ten percentages differs from the table's. Its
    // empty file name makes used() false.
    if (!source.used() || source.samples <= 0 || !isoTime(source.first).isValid() || !isoTime(source.last).isValid()
        || source.dutyPercent != dutyPercent)
        return {};
    return source;
}

QString measuredSourceReportLine(const MeasuredSource &source)
{
    if (!source.used())
        return {};
    // The dates in the language's own order: dd.MM.yyyy in German.
    const QString dateFormat = QCoreApplication::translate("MeasuredDuty", "MM/dd/yyyy", "date of the report line");
    return QCoreApplication::translate("MeasuredDuty", "Duty cycle from measured data: %1 to %2, %3 values")
        .arg(isoTime(source.first).date().toString(dateFormat), isoTime(source.last).date().toString(dateFormat),
             FormatNumber(0, static_cast<double>(source.samples)));
}

} // namespace wattmark
