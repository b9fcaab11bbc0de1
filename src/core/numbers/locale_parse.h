#pragma once
// The locale number parse: the one way a number typed by the user becomes a value.
//
// Thousands separators may stand only where grouping puts them (groupingInPlace); they are
// dropped, the decimal separator is read as the decimal point, and the rest is read as a plain
// decimal number ("." as the point, optional sign, optional exponent, leading and trailing blanks
// allowed). Text that is not such a number is not rejected: it yields the value of its longest
// leading number (0 when there is none) with ok = false, which callers may look at or ignore. A
// text whose only fault is a thousands separator out of place ("10.5" under German separators)
// yields the value it reads as with its separators dropped, with ok = false.

#include "core/numbers/number_format.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace wattmark {

template<typename T> struct ParsedNumber
{
    T value {};
    bool ok {false};
    // A number in form that is too large or too small to hold ("1e400"): `value` is the nearest
    // that can be held (the largest of its sign, or 0), and `ok` is false.
    bool outOfRange {false};

    // Whether the text is a number at all, one too large or too small to hold included.
    bool isNumber() const { return ok || outOfRange; }
};

ParsedNumber<double> parseLocaleNumber(const QString &text, const NumberSeparators &separators);
ParsedNumber<double> parseLocaleNumber(const QString &text); // with the separators in effect

// Whether every thousands separator of `text` stands where grouping puts one: in the integer part
// only, after one to three leading digits, with exactly three digits between two separators and
// after the last. Under German separators "1.234,7" and "1234,7" are grouped correctly, "10.5",
// "1.23", "1..000" and ",5." are not. Numbers of 10^12 and more keep their top digits together
// (FormatNumber groups three times at most), so with three separators the first group may be
// longer. A text without a thousands separator is always in place.
bool groupingInPlace(const QString &text, const NumberSeparators &separators);

// The single-precision variant: the double result converted with toSingle().
ParsedNumber<float> parseLocaleSingle(const QString &text);
// The integer variant: an optional sign and decimal digits only, grouped as above; anything else
// gives the value of the leading digits with ok = false. Values beyond 32 bits saturate.
ParsedNumber<std::int32_t> parseLocaleInteger(const QString &text);

// A plain decimal number with "." as the point and nothing else (no grouping): the reading of
// numbers in project files and the settings store. Leading blanks are accepted.
ParsedNumber<double> parsePlainNumber(const QString &text);
ParsedNumber<double> parsePlainNumber(const QByteArray &text); // single-byte text

// Double to 32-bit float with saturation at the largest finite float, so that a huge typed value
// clamps to a range instead of becoming infinite (or undefined).
float toSingle(double value);

} // namespace wattmark
