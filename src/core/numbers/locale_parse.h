#pragma once
// The locale number parse: the one way a number typed by the user becomes a value.
//
// Every thousands separator is dropped, the decimal separator is read as the decimal point, and
// the rest is read as a plain decimal number ("." as the point, optional sign, optional exponent,
// leading and trailing blanks allowed). Text that is not such a number is not rejected: it yields
// the value of its longest leading number (0 when there is none) with ok = false, which callers
// may look at or ignore.

#include "core/numbers/number_format.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace wattmark {

template<typename T> struct ParsedNumber
{
    T value {};
    bool ok {false};
};

ParsedNumber<double> parseLocaleNumber(const QString &text, const NumberSeparators &separators);
ParsedNumber<double> parseLocaleNumber(const QString &text); // with the separators in effect

// The single-precision variant: the double result converted with toSingle().
ParsedNumber<float> parseLocaleSingle(const QString &text);
// The integer variant: an optional sign and decimal digits only; anything else gives the value of
// the leading digits with ok = false. Values beyond 32 bits saturate.
ParsedNumber<std::int32_t> parseLocaleInteger(const QString &text);

// A plain decimal number with "." as the point and nothing else (no grouping): the reading of
// numbers in project files and the settings store. Leading blanks are accepted.
ParsedNumber<double> parsePlainNumber(const QString &text);
ParsedNumber<double> parsePlainNumber(const QByteArray &text); // single-byte text

// Double to 32-bit float with saturation at the largest finite float, so that a huge typed value
// clamps to a range instead of becoming infinite (or undefined).
float toSingle(double value);

} // namespace wattmark
