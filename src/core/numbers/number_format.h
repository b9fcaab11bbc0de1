#pragma once
// Number texts shown to the user and written into project files.
//
// The two separator characters are program-wide: they are taken once from the system locale at
// start-up (before any window exists) and used by every formatted number and by the locale
// number parse (locale_parse.h).

#include <QChar>
#include <QString>

class QLocale;

namespace wattmark {

struct NumberSeparators
{
    QChar decimal {u'.'};
    QChar thousand {u','};

    // The separators of a locale, after the equal-separators rule: when both come out as the same
    // character, "." and "," are used instead.
    static NumberSeparators fromLocale(const QLocale &locale);
    static NumberSeparators normalized(QChar decimal, QChar thousand);

    static NumberSeparators english() { return {u'.', u','}; }
    static NumberSeparators german() { return {u',', u'.'}; }

    friend bool operator==(const NumberSeparators &, const NumberSeparators &) = default;
};

// The separators in effect for the whole program.
const NumberSeparators &numberSeparators();
void setNumberSeparators(const NumberSeparators &separators);
void initNumberSeparatorsFromSystemLocale();

// Sets the program-wide separators for the lifetime of the object (tests, batch tools).
class ScopedNumberSeparators
{
public:
    explicit ScopedNumberSeparators(const NumberSeparators &separators);
    ~ScopedNumberSeparators();
    ScopedNumberSeparators(const ScopedNumberSeparators &) = delete;
    ScopedNumberSeparators &operator=(const ScopedNumberSeparators &) = delete;

private:
    NumberSeparators m_previous;
};

// Every number the user sees: fixed point with `decimals` decimals, the locale's decimal
// separator, and at most three thousands separators (digits above the 10^9 group stay together).
// A value whose rounded digits are all zero has no "-": -0.04 with one decimal reads 0.0, never
// -0.0. A value that is not finite gives an empty text, so nothing like "inf" or "nan" ever
// reaches the screen.
QString FormatNumber(int decimals, double value);
QString FormatNumber(int decimals, double value, const NumberSeparators &separators);
// The single-precision entry of the formula calculators: the value is formatted exactly as it
// converts to double.
QString FormatNumber(int decimals, float value);

// A number in a file or the settings store: fixed point, "." and no grouping; no "-" before a
// value that rounds to zero.
QString FormatPlainNumber(int decimals, double value);

// A value field of a project file: fixed point, "." and no grouping, then ";", then blanks up to
// `width` characters (a longer text is not cut).
QString FormatFileField(int decimals, int width, double value);

// `text` followed by blanks up to `width` characters; never cut.
QString PadRight(const QString &text, int width);

} // namespace wattmark
