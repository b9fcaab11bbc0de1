#include "core/numbers/number_format.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace wattmark {

namespace {

NumberSeparators &separatorsInEffect()
{
    static NumberSeparators separators;
    return separators;
}

// `value` in fixed point with "." and no grouping. A value that rounds to zero has no sign:
// -0.001 with two decimals is "0.00", as is -0.0.
QString fixedPoint(int decimals, double value)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-')
        && std::none_of(text.cbegin(), text.cend(), [](QChar digit) { return digit >= u'1' && digit <= u'9'; }))
        text.remove(0, 1);
    return text;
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

    QString text = fixedPoint(decimals, value); // ".", no grouping
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);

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
    return fixedPoint(decimals < 0 ? 0 : decimals, value);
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
