#include "core/numbers/number_format.h"

#include <QLocale>

#include <cmath>

namespace wattmark {

namespace {

NumberSeparators &separatorsInEffect()
{
    static NumberSeparators separators;
    return separators;
}

} // namespace

NumberSeparators NumberSeparators::normalized(QChar decimal, QChar thousand)
{
    if (decimal == thousand)
        return english();
    return {decimal, thousand};
}

NumberSeparators NumberSeparators::fromLocale(const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator that is not a single character (some locales use a narrow no-break space
    // sequence or nothing at all) cannot be typed back; fall back to the English pair for it.
    const QChar decimalChar = decimal.size() == 1 ? decimal.at(0) : QChar(u'.');
    const QChar groupChar = group.size() == 1 ? group.at(0) : (decimalChar == u',' ? QChar(u'.') : QChar(u','));
    return normalized(decimalChar, groupChar);
}

const NumberSeparators &numberSeparators()
{
    return separatorsInEffect();
}

void setNumberSeparators(const NumberSeparators &separators)
{
    separatorsInEffect() = NumberSeparators::normalized(separators.decimal, separators.thousand);
}

void initNumberSeparatorsFromSystemLocale()
{
    setNumberSeparators(NumberSeparators::fromLocale(QLocale::system()));
}

ScopedNumberSeparators::ScopedNumberSeparators(const NumberSeparators &separators)
    : m_previous(numberSeparators())
{
    setNumberSeparators(separators);
}

ScopedNumberSeparators::~ScopedNumberSeparators()
{
    setNumberSeparators(m_previous);
}

QString FormatNumber(int decimals, double value)
{
    return FormatNumber(decimals, value, numberSeparators());
}

QString FormatNumber(int decimals, float value)
{
    return FormatNumber(decimals, static_cast<double>(value));
}

QString FormatNumber(int decimals, double value, const NumberSeparators &separators)
{
    if (!std::isfinite(value))
        return {};
    if (decimals < 0)
        decimals = 0;

    const bool negative = value < 0;
    QString text = QString::number(std::fabs(value), 'f', decimals); // ".", no grouping

    int integerDigits = text.size();
    if (decimals > 0) {
        integerDigits = text.size() - decimals - 1;
        text[integerDigits] = separators.decimal;
    }
    // Grouping follows the rounded digits, so 999.999 with two decimals reads 1,000.00. At most
    // three separators: digits above the 10^9 group stay together.
    for (int group = 1; group <= 3 && integerDigits > 3 * group; ++group)
        text.insert(integerDigits - 3 * group, separators.thousand);

    return negative ? u'-' + text : text;
}

QString FormatPlainNumber(int decimals, double value)
{
    if (value == 0)
        value = 0; // no "-" before a negative zero
    return QString::number(value, 'f', decimals < 0 ? 0 : decimals);
}

QString FormatFileField(int decimals, int width, double value)
{
    return PadRight(FormatPlainNumber(decimals, value) + u';', width);
}

QString PadRight(const QString &text, int width)
{
    if (text.size() >= width)
        return text;
    return text + QString(width - text.size(), u' ');
}

} // namespace wattmark
