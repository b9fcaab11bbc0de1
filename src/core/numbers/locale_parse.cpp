#include "core/numbers/locale_parse.h"

#include <QByteArray>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace wattmark {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of `s` (after leading blanks) that is a decimal number:
// [sign] digits [. digits] [e [sign] digits], at least one digit in the mantissa.
qsizetype numberPrefixLength(const QByteArray &s, qsizetype start)
{
    qsizetype i = start;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < s.size() && isDigit(s[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

// The power of ten of the leading digit of a decimal number as numberPrefixLength accepts it
// (without its sign): 2 for "123.4", -3 for "0.001e0", 5 for "1e5". Only its sign matters: it
// tells a number too large for a double from one too small.
long long decimalMagnitude(const char *first, const char *last)
{
    long long magnitude = -1;
    bool leadingDigitSeen = false;
    bool inFraction = false;
    long long leadingZerosOfFraction = 0;
    const char *p = first;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            inFraction = true;
        } else if (!leadingDigitSeen && *p == '0') {
            if (inFraction)
                ++leadingZerosOfFraction;
        } else if (!inFraction) {
            leadingDigitSeen = true;
            ++magnitude;
        } else {
            leadingDigitSeen = true;
        }
    }
    if (magnitude < 0)
        magnitude = -1 - leadingZerosOfFraction;
    long long exponent = 0;
    if (p != last) {
        ++p;
        const bool negative = p != last && *p == '-';
        if (p != last && (*p == '+' || *p == '-'))
            ++p;
        for (; p != last && exponent < 100000; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent;
}

// A decimal number read with "." as the decimal point whatever the process's locale says,
// including a number beyond a double's range: a number too large becomes an infinity of its
// sign, one too small for a normal double its nearest double (zero below the smallest one); both
// are not in range, as strtod reports them with ERANGE.
struct CNotationNumber
{
    double value;
    bool inRange;
};

CNotationNumber readCNotation(const QByteArray &number)
{
    const char *first = number.constData();
    const char *const last = first + number.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '+' || *first == '-'))
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    bool hasNonZeroDigit = false;
    for (const char *p = first; p != last && *p != 'e' && *p != 'E'; ++p)
        hasNonZeroDigit = hasNonZeroDigit || (*p >= '1' && *p <= '9');
    bool inRange = error == std::errc {};
    if (error == std::errc::result_out_of_range)
        value = decimalMagnitude(first, last) > 0 ? HUGE_VAL : 0.0;
    if (std::isinf(value) || (hasNonZeroDigit && value < DBL_MIN))
        inRange = false;
    return {negative ? -value : value, inRange};
}

ParsedNumber<double> readDecimalBytes(const QByteArray &bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && bytes[start] == ' ')
        ++start;
    const qsizetype length = numberPrefixLength(bytes, start);
    if (length == 0)
        return {0.0, false};

    qsizetype rest = start + length;
    while (rest < bytes.size() && bytes[rest] == ' ')
        ++rest;

    // A number too large to hold becomes the largest double of its sign, one too small 0, both
    // with ok = false.
    const auto [read, converted] = readCNotation(bytes.mid(start, length));
    double value = read;
    if (std::isinf(value))
        value = std::copysign(DBL_MAX, value);
    const bool whole = rest == bytes.size();
    return {value, converted && whole, !converted && whole};
}

ParsedNumber<double> readDecimal(const QString &text)
{
    return readDecimalBytes(text.toLatin1()); // non-Latin-1 characters become '?', never digits
}

} // namespace

bool groupingInPlace(const QString &text, const NumberSeparators &separators)
{
    // FormatNumber inserts at most this many separators; the digits above stay together.
    constexpr int LargestGroupCount = 3;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int separatorCount = 0;
    int firstGroupDigits = 0;
    int groupDigits = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            ++groupDigits;
            continue;
        }
        if (c != separators.thousand)
            break;
        if (separatorCount == 0) {
            if (groupDigits == 0)
                return false;
            firstGroupDigits = groupDigits;
        } else if (groupDigits != 3) {
            return false;
        }
        ++separatorCount;
        groupDigits = 0;
    }
    if (separatorCount > 0 && (groupDigits != 3 || (firstGroupDigits > 3 && separatorCount != LargestGroupCount)))
        return false;
    // The integer part has ended: no separator may follow in the decimals or the exponent.
    return !text.sliced(i).contains(separators.thousand);
}

ParsedNumber<double> parseLocaleNumber(const QString &text, const NumberSeparators &separators)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (c == separators.thousand)
            continue;
        plain += c == separators.decimal ? QChar(u'.') : c;
    }
    ParsedNumber<double> parsed = readDecimal(plain);
    if (!groupingInPlace(text, separators))
        parsed.ok = parsed.outOfRange = false;
    return parsed;
}

ParsedNumber<double> parseLocaleNumber(const QString &text)
{
    return parseLocaleNumber(text, numberSeparators());
}

ParsedNumber<float> parseLocaleSingle(const QString &text)
{
    const auto parsed = parseLocaleNumber(text);
    return {toSingle(parsed.value), parsed.ok, parsed.outOfRange};
}

ParsedNumber<std::int32_t> parseLocaleInteger(const QString &text)
{
    const NumberSeparators &separators = numberSeparators();
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::int64_t magnitude = 0;
    qsizetype digits = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == separators.thousand)
            continue;
        if (c < u'0' || c > u'9')
            break;
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c.unicode() - u'0'), std::int64_t {1} << 32);
        ++digits;
    }
    qsizetype rest = i;
    while (rest < text.size() && text[rest] == u' ')
        ++rest;
    const std::int64_t value = negative ? -magnitude : magnitude;
    const std::int64_t held = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    const bool whole = digits > 0 && rest == text.size() && groupingInPlace(text, separators);
    return {static_cast<std::int32_t>(held), whole && held == value, whole && held != value};
}

ParsedNumber<double> parsePlainNumber(const QString &text)
{
    return readDecimal(text);
}

ParsedNumber<double> parsePlainNumber(const QByteArray &text)
{
    return readDecimalBytes(text);
}

float toSingle(double value)
{
    if (std::isnan(value))
        return 0.0f;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

} // namespace wattmark
