/*
 * Turns a project document and the parameter table into the bytes of a project file. It writes
 * [FILE INFO], then four sections laid out as header, blank line, content, blank line, then one
 * line per registered parameter, the [INFO] texts, and the optional system curve, measured source
 * and sensitivity sections. Every line ends in CR LF, and text goes through Windows-1252; fields
 * that could not be encoded come back by name in lossyFields.
 */
#include "core/project/project_writer.h"

#include "core/numbers/number_format.h"
#include "core/project/ansi_text.h"
#include "core/setup/program_setup.h"
#include "core/state/program_state.h"

#include <QLocale>

namespace wattmark {

namespace {

// The decimals a value is written with, by its resolution: 1 gives 0, 10 gives 1, 100 gives 2,
// 1000 gives 3, any other resolution 4.
int fileDecimals(float resolution)
{
    if (resolution == 1)
        return 0;
    if (resolution == 10)
        return 1;
    if (resolution == 100)
        return 2;
    if (resolution == 1000)
        return 3;
    return 4;
}

QString twoDigits(int number)
{
    // A number below 10 gets a leading zero: 5 gives "05", 12 stays "12".
    return number < 10 ? u'0' + QString::number(number) : QString::number(number);
}

} // namespace

QString parameterLine(const ParameterRecord &record)
{
    // The tag always takes three digits after the P: 5 gives "P005", 42 gives "P042", 150 gives
    // "P150".
    const QString prefix = record.tag < 10 ? QStringLiteral("P00")
        : record.tag < 100                 ? QStringLiteral("P0")
                                           : QStringLiteral("P");
    // Tag, group and two-digit list number ("P005=A1-05="), then the value in a 15-character field
    // with the resolution's decimals, the unit padded to 7 characters, and the description.
    return prefix + QString::number(record.tag) + u'=' + QString::fromLatin1(record.groupCode.data(), 2) + u'-'
        + twoDigits(record.listNumber) + u'='
        + FormatFileField(fileDecimals(record.resolution), 15, static_cast<double>(record.value))
        + PadRight(record.unit, 7) + record.description;
}

EncodedProjectFile encodeProjectFile(const ProjectDocument &document, const ParameterTable &table, int parameterCount,
                                     const QDate &date)
{
    QStringList lines;
    auto section = [&lines](const char *header, const QString &content) {
        lines << QLatin1String(header) << QString() << content << QString();
    };
    lines << QStringLiteral("[FILE INFO]") << QString()
          << QStringLiteral("FILE TYPE  : ") + FileTypeId + u' ' + ProgramVersion
          << QStringLiteral("DATE       : ") + QLocale::system().toString(date, QLocale::ShortFormat) << QString();
    // Only application type 2 is written as PUMP; every other type is written as FAN.
    section("[APPLICATION]", document.applicationType == 2 ? QStringLiteral("PUMP") : QStringLiteral("FAN"));
    section("[POWER]", document.powerInKw ? QStringLiteral("KW") : QStringLiteral("HP"));
    section("[CURRENCY MODE]", QString::number(document.currencyMode));
    section("[CUSTOM CURRENCY]", document.customCurrency.left(CustomCurrencyKept));
    lines << QStringLiteral("[DATA ENERGY SAVER]") << QString();
    // A tag without a record gets no line, so the lines follow tag order with gaps.
    for (int tag = 1; tag <= parameterCount; ++tag)
        if (const ParameterRecord *record = table.find(tag))
            lines << parameterLine(*record);
    // No blank line follows [INFO]: the reader takes every line after this header, blank or not,
    // as the next text, so the texts must come at once.
    lines << QString() << QStringLiteral("[INFO]");

    EncodedProjectFile file;
    bool customCurrencyLossy = false;
    // One flag covers every line of this list and is reported under the custom currency's field
    // name.
    for (const QString &line : std::as_const(lines)) {
        file.bytes += toWindows1252(line, &customCurrencyLossy);
        file.bytes += "\r\n";
    }
    if (customCurrencyLossy)
        file.lossyFields << QStringLiteral("CURRCUSTOM");
    for (int text = 0; text < ProjectTextCount; ++text) {
        // A line break inside a text would shift every line after it.
        QString line = document.texts[text];
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        bool lossy = false;
        file.bytes += toWindows1252(line, &lossy);
        file.bytes += "\r\n";
        if (lossy)
            file.lossyFields << QLatin1String(ProjectTextFields[text]);
    }
    // A project without a system curve has no section for it.
    if (document.staticHeadPercent != 0 || document.minimumSpeedPercent != 0) {
        // Written as Latin-1 with one decimal, under the keys the reader's system curve section
        // looks for.
        const QStringList systemCurve {
            QLatin1String(SystemCurveHeader), QString(),
            QLatin1String(StaticHeadKey) + u'=' + FormatPlainNumber(1, document.staticHeadPercent),
            QLatin1String(MinimumSpeedKey) + u'=' + FormatPlainNumber(1, document.minimumSpeedPercent)};
        for (const QString &line : systemCurve)
            file.bytes += line.toLatin1() + "\r\n";
    }
    file.bytes += measuredSourceLines(document.measuredSource);
    for (const QString &line : sensitivitySectionLines(document.sensitivity))
        file.bytes += line.toLatin1() + "\r\n";
    return file;
}

} // namespace wattmark
