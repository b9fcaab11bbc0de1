/*
 * Gives tests an exact floating-point comparison that, on failure, prints both values with 17
 * significant digits.
 */
#pragma once
// QCOMPARE compares floating-point values fuzzily; a parsed, registered or stored value must be
// the exact float or double.

#include <QString>
#include <QTest>

// Each argument is evaluated once into a copy and compared with ==. Seventeen significant digits
// make any two different doubles print differently. For example, 0.1f widened to double gives
// 0.10000000149011612, while 0.1 gives 0.10000000000000001. The do/while wrapper lets the macro
// stand as a single statement after an if.
#define COMPARE_EXACT(actual, expected)                                                                                \
    do {                                                                                                               \
        const auto actual_ = (actual);                                                                                 \
        const auto expected_ = (expected);                                                                             \
        QVERIFY2(actual_ == expected_,                                                                                 \
                 qPrintable(QStringLiteral("%1 is not exactly %2")                                                     \
                                .arg(double(actual_), 0, 'g', 17)                                                      \
                                .arg(double(expected_), 0, 'g', 17)));                                                 \
    } while (false)
