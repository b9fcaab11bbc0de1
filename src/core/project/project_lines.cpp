/*
 * Byte-level helpers for reading a project file: recognizing section headers, turning a raw line
 * into its key, and parsing parameter lines. They also build the messages for an incomplete file
 * and for a system-curve value out of range. FileRules decides which headers count: every file
 * knows the seven sections of the format, and only FileRules::Ours adds the system curve, measured
 * source and sensitivity sections.
 */
#include "core/project/project_lines.h"

#include "core/estimation/system_curve.h"
#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"

#include <QCoreApplication>

#include <cmath>

namespace wattmark::projectlines {

namespace {

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The lines of the parameters A1-`first` to A1-`last`, as a message names them.
QString parameterRange(int first, int last)
{
    // 3 and 3 give "A1-03", 3 and 4 give "A1-03, A1-04", and 3 and 5 give "A1-03 to A1-05".
    const auto name = [](int listNumber) {
        return QStringLiteral("A1-%1").arg(listNumber, 2, 10, QChar(u'0'));
    };
    if (first == last)
        return name(first);
    if (last == first + 1)
        return name(first) + QStringLiteral(", ") + name(last);
    return QCoreApplication::translate("TTranslationForm", "%1 to %2", "parameter range").arg(name(first), name(last));
}

// The fewest decimals, up to six, that show `value` as it was written.
int decimalsWritten(double value)
{
    // The first scale that rounds back to `value` exactly wins: 2.5 fails at 0 decimals, since it
    // rounds to 3, and passes at 1, since 25 / 10 is 2.5. A value that never rounds back, such as
    // 1/3, gets six.
    constexpr int MostDecimals = 6;
    double scale = 1;
    for (int decimals = 0; decimals < MostDecimals; ++decimals, scale *= 10)
        if (std::round(value * scale) / scale == value)
            return decimals;
    return MostDecimals;
}

} // namespace

// Anything not starting with '[' is rejected before the comparisons. The key must already be
// trimmed and upper-cased, as lineKey leaves it.
Section headerSection(const QByteArray &key, FileRules rules)
{
    static const std::array<std::pair<const char *, Section>, 7> headers {{
        {"[DATA ENERGY SAVER]", Section::DataEnergySaver},
        {"[APPLICATION]", Section::Application},
        {"[FILE INFO]", Section::FileInfo},
        {"[INFO]", Section::Info},
        {"[POWER]", Section::Power},
        {"[CURRENCY MODE]", Section::CurrencyMode},
        {"[CUSTOM CURRENCY]", Section::CustomCurrency},
    }};
    if (key.isEmpty() || key.front() != '[')
        return Section::None;
    for (const auto &[header, section] : headers)
        if (key == header)
            return section;
    if (rules == FileRules::Ours && key == SystemCurveHeader)
        return Section::SystemCurve;
    if (rules == FileRules::Ours && key == MeasuredSourceHeader)
        return Section::MeasuredSource;
    if (rules == FileRules::Ours && key == SensitivityHeader)
        return Section::Sensitivity;
    return Section::None;
}

// Writes the trimmed, upper-cased line into `key`, overwriting what it held. Bytes are compared
// unsigned, so bytes from 0x80 up, such as the code page's accented letters, are neither trimmed
// nor changed.
void lineKey(const QByteArray &line, QByteArray &key)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && static_cast<unsigned char>(line[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(line[end - 1]) <= ' ')
        --end;
    key.resize(end - begin);
    for (qsizetype index = begin; index < end; ++index) {
        const char character = line[index];
        key[index - begin]
            = character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
    }
}

// The sections whose lines carry values.
bool holdsValues(Section section)
{
    return section == Section::DataEnergySaver || section == Section::SystemCurve || section == Section::MeasuredSource
        || section == Section::Sensitivity;
}

// Returns an empty text when nothing is missing. A line cut off (cutLine above 0) is reported
// alone. Otherwise the text names a missing data section, or the input lines missing from it, and
// a missing [INFO], joined with "and".
QString incompleteText(int cutLine, bool dataSectionSeen, const std::bitset<ProjectInputCount + 1> &inputsSeen,
                       bool infoSeen)
{
    if (cutLine > 0)
        return QCoreApplication::translate("TTranslationForm", "The file is incomplete: it ends inside line %1.",
                                           "file cut off")
            .arg(cutLine);
    QStringList missing;
    bool several = false;
    if (!dataSectionSeen) {
        missing << QCoreApplication::translate("TTranslationForm", "the section %1", "missing section")
                       .arg(QStringLiteral("[DATA ENERGY SAVER]"));
    } else {
        QStringList ranges;
        int missingInputs = 0;
        // Runs of missing inputs are grouped: with 3, 4, 5 and 9 missing, the ranges are "A1-03 to
        // A1-05" and "A1-09", four inputs in all. Bit 0 is not used, and each input number stands
        // as its list number.
        for (int first = 1; first <= ProjectInputCount; ++first) {
            if (inputsSeen[std::size_t(first)])
                continue;
            int last = first;
            while (last < ProjectInputCount && !inputsSeen[std::size_t(last + 1)])
                ++last;
            ranges << parameterRange(first, last);
            missingInputs += last - first + 1;
            first = last;
        }
        if (missingInputs == 1)
            missing << QCoreApplication::translate("TTranslationForm", "the line of parameter %1",
                                                   "missing parameter line")
                           .arg(ranges.first());
        else if (missingInputs > 1)
            missing << QCoreApplication::translate("TTranslationForm", "the lines of parameters %1",
                                                   "missing parameter lines")
                           .arg(ranges.join(QStringLiteral(", ")));
        // Several missing lines make the text plural even when they are the only thing missing.
        several = missingInputs > 1;
    }
    if (!infoSeen)
        missing << QCoreApplication::translate("TTranslationForm", "the section %1", "missing section")
                       .arg(QStringLiteral("[INFO]"));
    if (missing.isEmpty())
        return QString();
    if (missing.size() == 1 && !several)
        return QCoreApplication::translate("TTranslationForm", "The file is incomplete: it lacks %1.",
                                           "file incomplete, one thing missing")
            .arg(missing.first());
    // At most two entries can arise, the data part and [INFO], so first and last name them both.
    const QString what = missing.size() == 1
        ? missing.first()
        : QCoreApplication::translate("TTranslationForm", "%1 and %2", "missing this and that")
              .arg(missing.first(), missing.last());
    return QCoreApplication::translate("TTranslationForm", "The file is incomplete: it lacks %1.",
                                       "file incomplete, several things missing")
        .arg(what);
}

// Follows the same rules as the QString parser in project_file.cpp. The tag is at most three
// digits before a separator at positions 1 to 4, and the value is up to nine characters from
// position 11, ending in ';'.
LineShape parseParameterLine(const QByteArray &key, ParameterLine &line)
{
    if (key.size() < 12 || key[0] != 'P' || key[5] != 'A' || key[6] != '1' || key[7] != '-' || !isDigit(key[8])
        || !isDigit(key[9]))
        return LineShape::Ignored;
    line.group = {key[5], key[6]};
    line.list = {key[8], key[9]};
    line.listNumber = (key[8] - '0') * 10 + (key[9] - '0');

    int tag = 0;
    bool separated = false;
    for (qsizetype index = 1; index <= 4 && !separated; ++index) {
        const char character = key[index];
        if (character == ',' || character == ':' || character == '=')
            separated = true;
        else if (isDigit(character))
            tag = tag * 10 + (character - '0');
        else
            return LineShape::Error;
    }
    if (!separated)
        return LineShape::Error;

    qsizetype valueLength = 0;
    bool ended = false;
    for (qsizetype index = 11; index <= 19 && index < key.size(); ++index) {
        const char character = key[index];
        if (character == ';') {
            ended = true;
            break;
        }
        if (character != '-' && character != '.' && !isDigit(character))
            return LineShape::Error;
        ++valueLength;
    }
    if (!ended || valueLength == 0)
        return LineShape::Error;

    line.tag = tag;
    if (line.tag == 0)
        return LineShape::Error;
    // Only the checked characters go to parsePlainNumber, without the ';'.
    line.value = parsePlainNumber(key.mid(11, valueLength)).value;
    return LineShape::Valid;
}

// The read value keeps the decimals it was written with, the limit gets none, and the value used
// gets the record's own decimals. For example, 120.5 read against a limit of 100 shows as "120.5"
// and "100".
QString systemCurveOutOfRange(bool staticHead, double read, double used)
{
    const QString text = staticHead
        ? QCoreApplication::translate("TTranslationForm",
                                      "Static Head %1 % is out of the range 0 to %2 %: %3 % is used.",
                                      "static head out of range")
        : QCoreApplication::translate("TTranslationForm",
                                      "Minimum Speed %1 % is out of the range 0 to %2 %: %3 % is used.",
                                      "minimum speed out of range");
    const ParameterRecord &range = staticHead ? staticHeadRecord() : minimumSpeedRecord();
    return text.arg(FormatNumber(decimalsWritten(read), read), FormatNumber(0, range.maximum),
                    FormatNumber(range.decimals(), used));
}

} // namespace wattmark::projectlines
