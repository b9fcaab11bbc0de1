// Numbers shown to the user and written into project files, the separator pair taken from the
// locale, and the reading of typed numbers back (thousands separators dropped, the decimal
// separator read as the point, nonsense and overflow never giving an infinity or a crash).

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"

#include <QLocale>
#include <QTest>

#include "support/exact_compare.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace wattmark;

// Registers NumberSeparators with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can hold it as a test-data column.
Q_DECLARE_METATYPE(wattmark::NumberSeparators)

namespace {

// Switches the C library's numeric locale for one test and back. The program reads and writes
// numbers with its own separators, so what the C library thinks must not matter.
class CNumericLocale
{
public:
    // An empty name leaves the C locale untouched and m_previous empty, so failed() stays false
    // and the destructor restores nothing; rows that do not care about the C locale pass an empty
    // QByteArray.
    explicit CNumericLocale(const QByteArray &name)
    {
        if (name.isEmpty())
            return;
        // Passing nullptr only queries the current LC_NUMERIC name. It is copied into a
        // std::string at once because the C library may overwrite the returned buffer on the next
        // setlocale call.
        m_previous = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale returns null when the named locale is not installed; m_active keeps that
        // outcome for failed().
        m_active = std::setlocale(LC_NUMERIC, name.constData()) != nullptr;
    }
    // Restores whenever a switch was attempted, even a refused one, so the test leaves LC_NUMERIC
    // as it found it.
    ~CNumericLocale()
    {
        if (!m_previous.empty())
            std::setlocale(LC_NUMERIC, m_previous.c_str());
    }
    // Copying is deleted: two objects holding the same saved name would each restore it, and the
    // restores could run in the wrong order.
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

    // True only when a switch was asked for and refused, so a test can stop instead of running
    // under the old C locale and passing without checking anything.
    bool failed() const { return !m_previous.empty() && !m_active; }

private:
    std::string m_previous;
    // Stays false when no name was given; failed() then relies on m_previous being empty.
    bool m_active {false};
};

#ifdef Q_OS_WIN
// setlocale names differ between platforms, so the German locale is spelled the Windows C library
// way here and the POSIX way below.
const QByteArray GermanCLocale = "German_Germany.1252"; // the C library's name for it on Windows
#else
const QByteArray GermanCLocale = "de_DE.UTF-8";
#endif

} // namespace

// QTest runs each private slot as a test; a slot with a _data sibling runs once per row that
// sibling adds, reading the row with QFETCH.
class TestNumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatNumber_data();
    void formatNumber();
    void formatNumberNotFinite();
    void formatNumberSingle_data();
    void formatNumberSingle();

    void formatFileField_data();
    void formatFileField();
    void padRight_data();
    void padRight();

    void separatorsFromLocale_data();
    void separatorsFromLocale();
    void equalSeparatorsBecomeEnglish_data();
    void equalSeparatorsBecomeEnglish();
    void scopedSeparatorsRestore();

    void parseLocaleNumber_data();
    void parseLocaleNumber();
    void tooLargeIsStillANumber_data();
    void tooLargeIsStillANumber();
    void parseLocaleSingle_data();
    void parseLocaleSingle();
    void parseLocaleInteger_data();
    void parseLocaleInteger();
    void parseLocaleIntegerSaturates();
    void parsePlainNumber_data();
    void parsePlainNumber();
    void toSingleSaturates_data();
    void toSingleSaturates();
    void typedNumbersReadBackAsShown_data();
    void typedNumbersReadBackAsShown();
};

// Each case appears twice, once per separator pair. cLocale stays empty except in the row that
// switches the C library's numeric locale.
void TestNumberFormat::formatNumber_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("cLocale");

    // Adds the ", en" row with the English pair and the ", de" row with the German pair, sharing
    // decimals, value and cLocale, so each case shows the two texts differ only in their
    // separators.
    const auto both = [](const char *name, int decimals, double value, const char *english, const char *german,
                         const QByteArray &cLocale = {}) {
        QTest::addRow("%s, en", name) << NumberSeparators::english() << decimals << value << QString(english)
                                      << cLocale;
        QTest::addRow("%s, de", name) << NumberSeparators::german() << decimals << value << QString(german) << cLocale;
    };

    both("one million and a quarter", 2, 1000000.25, "1,000,000.25", "1.000.000,25");
    both("minus fifteen hundred", 0, -1500, "-1,500", "-1.500");
    // A value that rounds to zero has no sign, whatever side of zero it came from.
    both("minus a thousandth has no sign", 2, -0.001, "0.00", "0,00");
    // -0.0 compares equal to 0 but carries a sign bit; the text must still be "0.00", not "-0.00".
    both("negative zero has no sign", 2, -0.0, "0.00", "0,00");
    // -0.04 at one decimal rounds to zero and loses its sign, while -0.06 rounds to -0.1 and keeps
    // it: the sign follows the rounded digits, not the input.
    both("minus a twentieth of a tonne", 1, -0.04, "0.0", "0,0");
    // With no decimals -0.4 also rounds to zero and shows no sign.
    both("minus a third of a euro", 0, -0.4, "0", "0");
    both("minus a tenth keeps its sign", 1, -0.06, "-0.1", "-0,1");
    both("zero without decimals", 0, 0, "0", "0");
    // Only the lowest nine integer digits are grouped: 1234567890123 becomes 1234 followed by the
    // groups 567, 890 and 123, with no separator inside the top part.
    both("digits above 10^9 stay together", 0, 1234567890123.0, "1234,567,890,123", "1234.567.890.123");
    // 10^15 has sixteen integer digits, so the same rule leaves seven of them together above the
    // three groups.
    both("10^15 with a decimal", 1, 1e15, "1000000,000,000,000.0", "1000000.000.000.000,0");
    // 10^9 has ten digits: the single top digit stands alone above the three groups, so here the
    // text looks fully grouped.
    both("exactly 10^9", 0, 1e9, "1,000,000,000", "1.000.000.000");
    // 999.5 has only three integer digits, so no thousands separator appears at all.
    both("below the first group", 2, 999.5, "999.50", "999,50");
    both("exactly one thousand", 0, 1000, "1,000", "1.000");
    both("three decimals", 3, 12345.678, "12,345.678", "12.345,678");
    both("negative with two groups", 2, -1234567.891, "-1,234,567.89", "-1.234.567,89");
    both("rounds to the decimals", 1, 149.96, "150.0", "150,0");
    both("rounds away the fraction", 0, 1234.7, "1,235", "1.235");
    both("small fraction", 3, 0.0033, "0.003", "0,003");
    // Grouping follows the rounded digits: the carry into the thousands gets its separator.
    both("rounding carries into a new group", 2, 999.999, "1,000.00", "1.000,00");
    // 999999.6 with no decimals rounds to 1000000, which gains a third group the unrounded digits
    // did not have.
    both("rounding carries into the millions", 0, 999999.6, "1,000,000", "1.000.000");
    // The German C numeric locale is switched on for both rows of this case; the text must still
    // follow only the separators passed in.
    both("C library numeric locale does not matter", 2, 1234.5, "1,234.50", "1.234,50", GermanCLocale);
}

// Checks both overloads: the one taking separators explicitly and the one reading the program-wide
// pair, which ScopedNumberSeparators sets for the rest of this function.
void TestNumberFormat::formatNumber()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QFETCH(QByteArray, cLocale);

    CNumericLocale numericLocale(cLocale);
    // A missing German locale would let the row pass without testing anything, so the test fails
    // instead.
    if (numericLocale.failed())
        QFAIL("the German C locale is missing: scripts/install-deps generates it");

    QCOMPARE(FormatNumber(decimals, value, separators), expected);
    // The program-wide separators give the same text.
    const ScopedNumberSeparators scoped(separators);
    QCOMPARE(FormatNumber(decimals, value), expected);
}

// Infinities and NaN have no digits to show, so FormatNumber gives an empty string for them
// whatever the separators or decimals.
void TestNumberFormat::formatNumberNotFinite()
{
    for (const NumberSeparators &separators : {NumberSeparators::english(), NumberSeparators::german()}) {
        for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()}) {
            QCOMPARE(FormatNumber(2, value, separators), QString());
            QCOMPARE(FormatNumber(0, value, separators), QString());
        }
    }
    // The float infinity goes through the float overload with the program-wide separators and
    // gives an empty string as well.
    QCOMPARE(FormatNumber(3, std::numeric_limits<float>::infinity()), QString());
}

// Rows for the float overload. The expected text is the float's exact value as a double, rounded
// to the decimals, so 0.1f shows its binary error at ten decimals.
void TestNumberFormat::formatNumberSingle_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    // The float is shown exactly as it converts to double, not as its shortest decimal text.
    QTest::newRow("tenth, en") << NumberSeparators::english() << 10 << 0.1f << "0.1000000015";
    QTest::newRow("tenth, de") << NumberSeparators::german() << 10 << 0.1f << "0,1000000015";
    // 1234.7f is stored as slightly less than 1234.7. Six decimals make that visible as
    // 1234.699951, grouped as usual.
    QTest::newRow("grouped, en") << NumberSeparators::english() << 6 << 1234.7f << "1,234.699951";
    QTest::newRow("grouped, de") << NumberSeparators::german() << 6 << 1234.7f << "1.234,699951";
    // At two decimals the same kind of error in 0.97f rounds away, giving "0,97".
    QTest::newRow("few decimals, de") << NumberSeparators::german() << 2 << 0.97f << "0,97";
    QTest::newRow("negative, en") << NumberSeparators::english() << 2 << -2500.3f << "-2,500.30";
    // FLT_MAX has 39 integer digits; as with doubles, only the lowest nine are grouped.
    QTest::newRow("largest float, en") << NumberSeparators::english() << 0 << FLT_MAX
                                       << "340282346638528859811704183484,516,925,440";
}

void TestNumberFormat::formatNumberSingle()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(int, decimals);
    QFETCH(float, value);
    QFETCH(QString, expected);

    const ScopedNumberSeparators scoped(separators);
    QCOMPARE(FormatNumber(decimals, value), expected);
}

// FormatFileField writes the value with a point and no grouping, appends ';' and pads with blanks
// on the right up to the width, which counts the ';'. For 10 with two decimals and width 15,
// "10.00;" is six characters, so nine blanks follow.
void TestNumberFormat::formatFileField_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ten, two decimals") << 2 << 15 << 10.0 << "10.00;         ";
    QTest::newRow("whole number") << 0 << 15 << 24.0 << "24;            ";
    QTest::newRow("curve value as stored") << 3 << 15 << double(0.97f) << "0.970;         ";
    QTest::newRow("no grouping") << 1 << 15 << 1234567.0 << "1234567.0;     ";
    QTest::newRow("negative") << 2 << 15 << -1.5 << "-1.50;         ";
    // Negative zero loses its sign here as in FormatNumber, and the next row shows the same for a
    // value that rounds to zero.
    QTest::newRow("negative zero") << 2 << 15 << -0.0 << "0.00;          ";
    QTest::newRow("rounds to negative zero") << 2 << 15 << -0.001 << "0.00;          ";
    // "12.50;" is exactly six characters, so width 6 adds no blanks.
    QTest::newRow("exactly the width") << 2 << 6 << 12.5 << "12.50;";
    // The text is longer than the width and is kept whole: ten characters for width 5.
    QTest::newRow("longer text is not cut") << 2 << 5 << 123456.789 << "123456.79;";
    QTest::newRow("zero width") << 0 << 0 << 7.0 << "7;";
}

// The same expected text is checked under both program-wide pairs, so the file field must not
// depend on them.
void TestNumberFormat::formatFileField()
{
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(double, value);
    QFETCH(QString, expected);

    // Project files read the same whatever the separators of the screen are.
    for (const NumberSeparators &separators : {NumberSeparators::english(), NumberSeparators::german()}) {
        const ScopedNumberSeparators scoped(separators);
        QCOMPARE(FormatFileField(decimals, width, value), expected);
    }
}

// PadRight adds blanks on the right up to width characters and never cuts. A width at or below the
// text's length, including zero and negative widths, returns the text unchanged.
void TestNumberFormat::padRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("shorter") << "abc" << 6 << "abc   ";
    QTest::newRow("empty") << "" << 2 << "  ";
    QTest::newRow("exact") << "abc" << 3 << "abc";
    QTest::newRow("longer is not cut") << "abcdef" << 3 << "abcdef";
    QTest::newRow("zero width") << "abc" << 0 << "abc";
    QTest::newRow("negative width") << "abc" << -4 << "abc";
    // The expected text gains one blank, so the width is counted in QString characters, not in the
    // bytes of the UTF-8 source.
    QTest::newRow("non-ASCII counts characters") << QString::fromUtf8("Grö") << 4 << QString::fromUtf8("Grö ");
}

void TestNumberFormat::padRight()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);

    QCOMPARE(PadRight(text, width), expected);
}

// Both German locales give the German pair; English with or without a country, and the C locale,
// give the English pair.
void TestNumberFormat::separatorsFromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<NumberSeparators>("expected");

    QTest::newRow("German") << QLocale(QLocale::German) << NumberSeparators::german();
    QTest::newRow("German, Germany") << QLocale(QLocale::German, QLocale::Germany) << NumberSeparators::german();
    QTest::newRow("English") << QLocale(QLocale::English) << NumberSeparators::english();
    QTest::newRow("English, United Kingdom")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << NumberSeparators::english();
    QTest::newRow("C") << QLocale::c() << NumberSeparators::english();
}

void TestNumberFormat::separatorsFromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(NumberSeparators, expected);

    // The fields are compared one by one, so a failure names the separator that differs.
    const NumberSeparators separators = NumberSeparators::fromLocale(locale);
    QCOMPARE(separators.decimal, expected.decimal);
    QCOMPARE(separators.thousand, expected.thousand);
}

// When a pair uses the same character for both separators, normalized gives the English '.' and
// ','. Distinct pairs, German or Swiss, pass through unchanged.
void TestNumberFormat::equalSeparatorsBecomeEnglish_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousand");
    QTest::addColumn<QChar>("expectedDecimal");
    QTest::addColumn<QChar>("expectedThousand");

    QTest::newRow("both comma") << QChar(u',') << QChar(u',') << QChar(u'.') << QChar(u',');
    QTest::newRow("both point") << QChar(u'.') << QChar(u'.') << QChar(u'.') << QChar(u',');
    QTest::newRow("both apostrophe") << QChar(u'\'') << QChar(u'\'') << QChar(u'.') << QChar(u',');
    QTest::newRow("German stays") << QChar(u',') << QChar(u'.') << QChar(u',') << QChar(u'.');
    QTest::newRow("Swiss stays") << QChar(u'.') << QChar(u'\'') << QChar(u'.') << QChar(u'\'');
}

void TestNumberFormat::equalSeparatorsBecomeEnglish()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousand);
    QFETCH(QChar, expectedDecimal);
    QFETCH(QChar, expectedThousand);

    const NumberSeparators normalized = NumberSeparators::normalized(decimal, thousand);
    QCOMPARE(normalized.decimal, expectedDecimal);
    QCOMPARE(normalized.thousand, expectedThousand);

    // The program-wide pair follows the same rule, and so do the texts made and read with it.
    const ScopedNumberSeparators scoped({decimal, thousand});
    // The scoped pair is stored normalized: numberSeparators() returns the expected pair, not the
    // raw one passed in.
    QCOMPARE(numberSeparators().decimal, expectedDecimal);
    QCOMPARE(numberSeparators().thousand, expectedThousand);
    // 1234567.5 at two decimals is 1, 234 and 567 joined by the thousands separator, then the
    // decimal separator and 50; for the both-comma row this is "1,234,567.50".
    const QString expectedText = QStringLiteral("1") + expectedThousand + QStringLiteral("234") + expectedThousand
        + QStringLiteral("567") + expectedDecimal + QStringLiteral("50");
    QCOMPARE(FormatNumber(2, 1234567.5), expectedText);
    // Reading the text back under the same scoped pair must give the value again, so formatting
    // and parsing agree on the normalized pair. 1234567.5 is exact in a double, so no rounding
    // enters.
    const auto parsed = wattmark::parseLocaleNumber(expectedText);
    QVERIFY(parsed.ok);
    COMPARE_EXACT(parsed.value, 1234567.5);
}

// Nested scopes each put back the pair in force when they were made: German after the English
// scope ends, then whatever was set before the test.
void TestNumberFormat::scopedSeparatorsRestore()
{
    const NumberSeparators before = numberSeparators();
    {
        const ScopedNumberSeparators german(NumberSeparators::german());
        QCOMPARE(FormatNumber(1, 1500.0), QStringLiteral("1.500,0"));
        {
            const ScopedNumberSeparators english(NumberSeparators::english());
            QCOMPARE(FormatNumber(1, 1500.0), QStringLiteral("1,500.0"));
        }
        QCOMPARE(FormatNumber(1, 1500.0), QStringLiteral("1.500,0"));
    }
    QVERIFY(numberSeparators() == before);
}

// The value column holds what parseLocaleNumber returns even when ok is false, so the rows pin
// down the fallback reading as well as the verdict.
void TestNumberFormat::parseLocaleNumber_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("cLocale");

    const NumberSeparators en = NumberSeparators::english();
    const NumberSeparators de = NumberSeparators::german();
    const QByteArray noLocale;

    // "1.234,7" reads as 1234.7: the point groups and the comma is the decimal.
    QTest::newRow("grouped, de") << de << "1.234,7" << 1234.7 << true << noLocale;
    QTest::newRow("grouped, en") << en << "1,234.7" << 1234.7 << true << noLocale;
    QTest::newRow("two groups, de") << de << "1.000.000,25" << 1000000.25 << true << noLocale;
    QTest::newRow("decimal, de") << de << "0,5" << 0.5 << true << noLocale;
    QTest::newRow("decimal, en") << en << "0.5" << 0.5 << true << noLocale;
    QTest::newRow("grouped without decimals, de") << de << "1.000.000" << 1000000.0 << true << noLocale;
    QTest::newRow("ungrouped, de") << de << "1234,7" << 1234.7 << true << noLocale;
    // A decimal separator with no digits after it is accepted after a valid group: "1.000," is
    // 1000.
    QTest::newRow("trailing decimal after a group, de") << de << "1.000," << 1000.0 << true << noLocale;
    // Ungrouped top digits above 10^9 are accepted, matching how FormatNumber writes them.
    QTest::newRow("top digits above 10^9 together, de")
        << de << "1234.567.890.123" << 1234567890123.0 << true << noLocale;
    // A thousands separator stands only between groups of three digits of the integer part. Out
    // of place, as where it would be the decimal point of the other language, the text is no
    // number: it still reads as with the separators dropped, for callers that do not ask.
    QTest::newRow("point is grouping, de") << de << "0.5" << 5.0 << false << noLocale;
    // In English "0,5" is a misplaced grouping: not ok, and dropping the comma gives 5.
    QTest::newRow("comma is grouping, en") << en << "0,5" << 5.0 << false << noLocale;
    QTest::newRow("price typed with a point, de") << de << "10.5" << 105.0 << false << noLocale;
    QTest::newRow("price typed with a comma, en") << en << "1,5" << 15.0 << false << noLocale;
    // Only two digits follow the separator, not a group of three, so the text is refused; dropping
    // the point gives 123.
    QTest::newRow("two digits after the separator, de") << de << "1.23" << 123.0 << false << noLocale;
    QTest::newRow("four digits after the separator, de") << de << "1.2345" << 12345.0 << false << noLocale;
    // Groups of two and one digits are refused; with the separators dropped the value is 12345.
    QTest::newRow("misplaced groups, de") << de << "12.34.5" << 12345.0 << false << noLocale;
    QTest::newRow("two separators together, de") << de << "1..000" << 1000.0 << false << noLocale;
    // A leading thousands separator has no digits before it, so ",500" is refused, though it reads
    // as 500.
    QTest::newRow("leading separator, en") << en << ",500" << 500.0 << false << noLocale;
    QTest::newRow("trailing separator, de") << de << "1.000." << 1000.0 << false << noLocale;
    // Four digits before a single group are refused, unlike the four top digits followed by three
    // groups in the German row above.
    QTest::newRow("four digits before the only separator, en") << en << "1234,567" << 1234567.0 << false << noLocale;
    // A thousands separator inside the decimals is out of place; dropping it leaves "1,55", read
    // as 1.55.
    QTest::newRow("separator in the decimals, de") << de << "1,5.5" << 1.55 << false << noLocale;
    // Dropping both points leaves ",5", hence 0.5, but the text is refused.
    QTest::newRow("separators around a decimal, de") << de << ",5." << 0.5 << false << noLocale;
    QTest::newRow("negative, de") << de << "-12,5" << -12.5 << true << noLocale;
    QTest::newRow("plus sign") << en << "+3" << 3.0 << true << noLocale;
    QTest::newRow("blanks around") << de << "  42,5  " << 42.5 << true << noLocale;
    // A decimal separator with no integer digits before it is accepted: ",25" is 0.25.
    QTest::newRow("leading decimal, de") << de << ",25" << 0.25 << true << noLocale;
    QTest::newRow("trailing decimal, de") << de << "5," << 5.0 << true << noLocale;
    // The exponent works with the German decimal comma: 2.5 times 10^2 is 250.
    QTest::newRow("exponent, de") << de << "2,5e2" << 250.0 << true << noLocale;
    QTest::newRow("negative exponent, en") << en << "1E-3" << 0.001 << true << noLocale;

    // Texts without any digits read as 0 and are refused.
    QTest::newRow("empty") << de << "" << 0.0 << false << noLocale;
    QTest::newRow("blanks only") << de << "   " << 0.0 << false << noLocale;
    QTest::newRow("letters") << de << "abc" << 0.0 << false << noLocale;
    QTest::newRow("sign only") << de << "-" << 0.0 << false << noLocale;
    QTest::newRow("separators only, de") << de << ".,." << 0.0 << false << noLocale;
    // Trailing text after a number makes the reading not ok, though the value still holds the
    // leading number, 12.5.
    QTest::newRow("leading number, de") << de << "12,5 kW" << 12.5 << false << noLocale;
    QTest::newRow("two decimal separators, de") << de << "1,5,5" << 1.5 << false << noLocale;
    // A blank is not a thousands separator: reading stops at it, giving 1, not ok.
    QTest::newRow("blank inside") << de << "1 234" << 1.0 << false << noLocale;
    // An 'e' without digits after it is refused; the mantissa 1 is what remains.
    QTest::newRow("incomplete exponent") << en << "1e" << 1.0 << false << noLocale;
    // Hexadecimal, infinity and NaN spellings are refused with value 0, so no text read here can
    // produce an infinity or NaN.
    QTest::newRow("hexadecimal") << en << "0x1A" << 0.0 << false << noLocale;
    QTest::newRow("infinity text") << en << "inf" << 0.0 << false << noLocale;
    QTest::newRow("nan text") << en << "nan" << 0.0 << false << noLocale;
    // Only ASCII digits count: fullwidth, Arabic-Indic and superscript digits are refused with
    // value 0.
    QTest::newRow("fullwidth digits") << en << QString::fromUtf8("１２") << 0.0 << false << noLocale;
    QTest::newRow("Arabic-Indic digits") << en << QString::fromUtf8("٣٤") << 0.0 << false << noLocale;
    QTest::newRow("superscript two") << en << QString::fromUtf8("²") << 0.0 << false << noLocale;

    // Too large for a double: the largest double of that sign, never an infinity or zero.
    QTest::newRow("huge exponent") << en << "1e400" << DBL_MAX << false << noLocale;
    QTest::newRow("huge negative exponent, de") << de << "-1,5e400" << -DBL_MAX << false << noLocale;
    // A one followed by 400 zeros, in German with no separators, is over the range just like
    // 1e400.
    QTest::newRow("four hundred digits") << de << QString("1" + QString(400, u'0')) << DBL_MAX << false << noLocale;
    // The largest double written out is in range, so it is ok.
    QTest::newRow("largest double") << en << "1.7976931348623157e308" << DBL_MAX << true << noLocale;
    // 0.5e309 equals 5e308, beyond DBL_MAX: the range is judged on the whole value, not on the
    // exponent as written.
    QTest::newRow("fraction beyond the range") << en << "0.5e309" << DBL_MAX << false << noLocale;
    // In German "1.234" is a valid group, so this is 1234e306, about 1.2e309, and it saturates.
    QTest::newRow("digits beyond the range, de") << de << "1.234e306" << DBL_MAX << false << noLocale;
    // Underflow to zero is out of range too: value 0, ok false.
    QTest::newRow("too small becomes zero") << en << "1e-400" << 0.0 << false << noLocale;
    QTest::newRow("too small with many digits") << en << "12345e-420" << 0.0 << false << noLocale;
    // A zero mantissa stays zero whatever the exponent, so it is ok.
    QTest::newRow("zero with a huge exponent") << en << "0e999" << 0.0 << true << noLocale;
    // 1e-310 lies below DBL_MIN; the value is kept as the subnormal double but the reading is not
    // ok.
    QTest::newRow("below the normal range") << en << "1e-310" << 1e-310 << false << noLocale;
    // DBL_MIN itself is still ok: only values below the normal range fail.
    QTest::newRow("smallest normal double") << en << "2.2250738585072014e-308" << DBL_MIN << true << noLocale;
    // Leading zeros do not hide the magnitude: 0.00012e313 is 1.2e309.
    QTest::newRow("leading zeros beyond the range") << en << "000.00012e313" << DBL_MAX << false << noLocale;
    // A plus sign saturates to DBL_MAX just as no sign does.
    QTest::newRow("plus sign beyond the range") << en << "+9e308" << DBL_MAX << false << noLocale;

    // The German C locale is switched on for these two rows; both separator pairs must still read
    // as in the rows above.
    QTest::newRow("C locale de_DE, de") << de << "1.234,7" << 1234.7 << true << GermanCLocale;
    QTest::newRow("C locale de_DE, en") << en << "1,234.7" << 1234.7 << true << GermanCLocale;
}

// Each row is checked twice, with the explicit separators and with the scoped program-wide pair,
// which must agree in value and in ok.
void TestNumberFormat::parseLocaleNumber()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(QByteArray, cLocale);

    CNumericLocale numericLocale(cLocale);
    if (numericLocale.failed())
        QFAIL("the German C locale is missing: scripts/install-deps generates it");

    const auto explicitParse = wattmark::parseLocaleNumber(text, separators);
    COMPARE_EXACT(explicitParse.value, value);
    QCOMPARE(explicitParse.ok, ok);

    const ScopedNumberSeparators scoped(separators);
    const auto parsed = wattmark::parseLocaleNumber(text);
    COMPARE_EXACT(parsed.value, value);
    QCOMPARE(parsed.ok, ok);
}

// A number too large or too small to hold is no good reading (ok is false) but still a number, which
// a range check clamps; text out of form is not.
void TestNumberFormat::tooLargeIsStillANumber_data()
{
    QTest::addColumn<QString>("text"); // German separators
    // number is the expected isNumber() of the double reading; integerNumber is the expected
    // outOfRange of the integer reading.
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("integerNumber");

    QTest::newRow("beyond a double") << "1e400" << true << false;
    QTest::newRow("beyond a double, negative, grouped") << "-1.000e400" << true << false;
    QTest::newRow("below a double") << "1e-400" << true << false;
    // 2147483648 is one past the largest int: any double holds it, so it is out of range only as
    // an integer.
    QTest::newRow("beyond 32 bits") << "2.147.483.648" << true << true;
    // The decimal part makes this no integer reading, but that is a failure of form, so the
    // integer outOfRange stays false.
    QTest::newRow("ordinary") << "1.234,5" << true << false;
    QTest::newRow("grouping out of place") << "1.23" << false << false;
    // Misplaced grouping wins over the huge exponent: the text is out of form, so it is neither a
    // number nor out of range.
    QTest::newRow("grouping out of place, huge") << "1.00e400" << false << false;
    QTest::newRow("leading number only") << "12 kW" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

// The German pair is set for every row, as the comment on the text column states.
void TestNumberFormat::tooLargeIsStillANumber()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(bool, integerNumber);

    const ScopedNumberSeparators scoped(NumberSeparators::german());
    const auto parsed = wattmark::parseLocaleNumber(text);
    QCOMPARE(parsed.isNumber(), number);
    // outOfRange is exactly "a number that is not ok": for "1.234,5" ok and isNumber are both
    // true, so outOfRange must be false.
    QCOMPARE(parsed.outOfRange, number && !parsed.ok);
    // The float reading agrees with the double reading on which texts are numbers.
    QCOMPARE(wattmark::parseLocaleSingle(text).isNumber(), number);
    QCOMPARE(wattmark::parseLocaleInteger(text).outOfRange, integerNumber);
}

// For the float reading, a text beyond the float range but inside the double range saturates at
// FLT_MAX and still counts as ok.
void TestNumberFormat::parseLocaleSingle_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("ok");

    const NumberSeparators en = NumberSeparators::english();
    const NumberSeparators de = NumberSeparators::german();

    QTest::newRow("curve value, de") << de << "0,7683" << 0.7683f << true;
    QTest::newRow("curve value, en") << en << "0.97" << 0.97f << true;
    QTest::newRow("grouped, de") << de << "1.234,7" << 1234.7f << true;
    QTest::newRow("garbage") << de << "x" << 0.0f << false;
    // A leading number before junk gives its value, 2.5, with ok false, as in the double reading.
    QTest::newRow("leading number") << en << "2.5x" << 2.5f << false;
    // Beyond the float range but a fine double: the largest float, still a valid reading.
    QTest::newRow("beyond float") << en << "1e39" << FLT_MAX << true;
    // -1e39 saturates to -FLT_MAX and stays ok.
    QTest::newRow("beyond float, negative") << en << "-1e39" << -FLT_MAX << true;
    // Beyond the double range, ok turns false as in the double reading, and the value still
    // saturates to the float limit.
    QTest::newRow("beyond double") << en << "1e400" << FLT_MAX << false;
    QTest::newRow("beyond double, negative") << de << "-1e400" << -FLT_MAX << false;
}

void TestNumberFormat::parseLocaleSingle()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(QString, text);
    QFETCH(float, value);
    QFETCH(bool, ok);

    const ScopedNumberSeparators scoped(separators);
    const auto parsed = wattmark::parseLocaleSingle(text);
    COMPARE_EXACT(parsed.value, value);
    QCOMPARE(parsed.ok, ok);
}

// Integer readings use the same separators; a fraction or a misplaced grouping keeps the integer
// part as the value, with ok false.
void TestNumberFormat::parseLocaleInteger_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");

    const NumberSeparators en = NumberSeparators::english();
    const NumberSeparators de = NumberSeparators::german();

    QTest::newRow("digits") << de << "42" << 42 << true;
    QTest::newRow("grouped, de") << de << "1.234" << 1234 << true;
    QTest::newRow("grouped, en") << en << "1,234,567" << 1234567 << true;
    // "1.23" is refused as in the double reading; the value 123 comes from the dropped separator.
    QTest::newRow("misplaced grouping, de") << de << "1.23" << 123 << false;
    QTest::newRow("negative") << en << "-7" << -7 << true;
    QTest::newRow("blanks around") << de << "  8  " << 8 << true;
    // "12,5" keeps 12 and is not ok: an integer entry has no decimal part.
    QTest::newRow("decimal part, de") << de << "12,5" << 12 << false;
    QTest::newRow("decimal part, en") << en << "12.5" << 12 << false;
    QTest::newRow("empty") << de << "" << 0 << false;
    QTest::newRow("sign only") << de << "+" << 0 << false;
    QTest::newRow("letters") << de << "abc" << 0 << false;
    // The int limits themselves are in range and ok.
    QTest::newRow("smallest") << en << "-2147483648" << std::numeric_limits<int>::min() << true;
    QTest::newRow("largest") << en << "2147483647" << std::numeric_limits<int>::max() << true;
}

void TestNumberFormat::parseLocaleInteger()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, ok);

    const ScopedNumberSeparators scoped(separators);
    const auto parsed = wattmark::parseLocaleInteger(text);
    QCOMPARE(parsed.value, value);
    QCOMPARE(parsed.ok, ok);
}

void TestNumberFormat::parseLocaleIntegerSaturates()
{
    // Beyond 32 bits the value saturates instead of wrapping.
    const ScopedNumberSeparators scoped(NumberSeparators::german());
    // One past INT_MAX saturates to INT_MAX.
    QCOMPARE(wattmark::parseLocaleInteger(QStringLiteral("2147483648")).value, std::numeric_limits<int>::max());
    // A valid German grouping of a 20-digit value saturates the same way.
    QCOMPARE(wattmark::parseLocaleInteger(QStringLiteral("99.999.999.999.999.999.999")).value,
             std::numeric_limits<int>::max());
    // One below INT_MIN saturates to INT_MIN.
    QCOMPARE(wattmark::parseLocaleInteger(QStringLiteral("-2147483649")).value, std::numeric_limits<int>::min());
    // and says so.
    QVERIFY(!wattmark::parseLocaleInteger(QStringLiteral("2147483648")).ok);
    QVERIFY(!wattmark::parseLocaleInteger(QStringLiteral("-2147483649")).ok);
}

// parsePlainNumber reads file text: a point as the decimal, leading blanks allowed, no grouping.
// At a comma it stops, returning the leading number with ok false.
void TestNumberFormat::parsePlainNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");

    QTest::newRow("file field") << "10.00" << 10.0 << true;
    QTest::newRow("curve value") << "0.970" << 0.97 << true;
    QTest::newRow("leading blanks") << "   3.5" << 3.5 << true;
    QTest::newRow("negative") << "-1.25" << -1.25 << true;
    // "1,5" stops at the comma: 1, not ok.
    QTest::newRow("comma is not a point") << "1,5" << 1.0 << false;
    QTest::newRow("no grouping") << "1,234.5" << 1.0 << false;
    // Empty or non-numeric text gives 0, not ok.
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("garbage") << "x1" << 0.0 << false;
}

void TestNumberFormat::parsePlainNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, ok);

    // The separators of the screen play no part.
    for (const NumberSeparators &separators : {NumberSeparators::english(), NumberSeparators::german()}) {
        const ScopedNumberSeparators scoped(separators);
        const auto parsed = wattmark::parsePlainNumber(text);
        COMPARE_EXACT(parsed.value, value);
        QCOMPARE(parsed.ok, ok);
    }
}

// toSingle narrows a double to a float, clamping to ±FLT_MAX instead of becoming an infinity;
// infinities clamp the same way and NaN becomes 0.
void TestNumberFormat::toSingleSaturates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("expected");

    // 0.1 narrows to the nearest float, which equals 0.1f.
    QTest::newRow("ordinary") << 0.1 << 0.1f;
    QTest::newRow("largest float") << double(FLT_MAX) << FLT_MAX;
    QTest::newRow("above float range") << 1e300 << FLT_MAX;
    QTest::newRow("below float range") << -1e300 << -FLT_MAX;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << FLT_MAX;
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << -FLT_MAX;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0f;
}

void TestNumberFormat::toSingleSaturates()
{
    QFETCH(double, value);
    QFETCH(float, expected);

    COMPARE_EXACT(toSingle(value), expected);
}

// What FormatNumber shows reads back as the value it shows, in both languages.
void TestNumberFormat::typedNumbersReadBackAsShown_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");

    // The structured binding takes each name and pair, so both languages get the same five rows.
    for (const auto &[name, separators] :
         {std::pair {"en", NumberSeparators::english()}, std::pair {"de", NumberSeparators::german()}}) {
        QTest::addRow("drive cost, %s", name) << separators << 0 << 1234567.0;
        QTest::addRow("motor power, %s", name) << separators << 1 << 4999.9;
        QTest::addRow("curve value, %s", name) << separators << 3 << 0.768;
        QTest::addRow("negative, %s", name) << separators << 2 << -1234.56;
        // 98765432101234 has fourteen digits; its top five stay together in the shown text, which
        // the parser must accept.
        QTest::addRow("ungrouped top digits, %s", name) << separators << 0 << 98765432101234.0;
    }
}

// The shown text is read back under the same pair, must be ok, and must give the same double:
// 4999.9 shown as "4,999.9" or "4.999,9" reads as the nearest double to 4999.9, which is the value
// itself.
void TestNumberFormat::typedNumbersReadBackAsShown()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(int, decimals);
    QFETCH(double, value);

    const ScopedNumberSeparators scoped(separators);
    const auto parsed = wattmark::parseLocaleNumber(FormatNumber(decimals, value));
    QVERIFY(parsed.ok);
    COMPARE_EXACT(parsed.value, value);
}

// QTEST_APPLESS_MAIN builds main without a QApplication; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
