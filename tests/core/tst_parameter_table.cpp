// The project parameters: the 72 built-in entries with their exact ranges and float defaults, the
// checks that guard the built-in list, the working and check tables, the controls the entries bind
// to, and what an edit shows and makes of typed text when the user leaves it.

#include "core/numbers/number_format.h"
#include "core/parameters/parameter_table.h"

#include <QTest>

#include "support/exact_compare.h"
#include "support/registered_parameters.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

using namespace wattmark;

// Registers NumberSeparators for test-data columns, as in the number-format tests.
Q_DECLARE_METATYPE(wattmark::NumberSeparators)

namespace {

// Builds a definition with the tag as both tag and list number, group code 'A' '1' and empty
// texts, its fields in the order the aggregate declares them. editType is narrowed to uint8, so
// 255 arrives as 255.
ParameterDefinition definition(int tag, float defaultValue, float minimum, float maximum, float resolution,
                               int editType = 0)
{
    return ParameterDefinition {static_cast<std::uint16_t>(tag),
                                'A',
                                '1',
                                static_cast<std::uint16_t>(tag),
                                QString(),
                                QString(),
                                defaultValue,
                                minimum,
                                maximum,
                                resolution,
                                static_cast<std::uint8_t>(editType)};
}

// Compares every stored field to show that the check table mirrors the working table; the floats
// compare with ==, so they must be equal, not merely close.
bool sameRecord(const ParameterRecord &a, const ParameterRecord &b)
{
    return a.tag == b.tag && a.groupCode == b.groupCode && a.listNumber == b.listNumber
        && a.description == b.description && a.unit == b.unit && a.value == b.value && a.minimum == b.minimum
        && a.maximum == b.maximum && a.resolution == b.resolution && a.editType == b.editType;
}

} // namespace

// Each private slot is a QTest test; _data slots add the rows their sibling runs over.
class TestParameterTable : public QObject
{
    Q_OBJECT

private slots:
    void builtInEntry_data();
    void builtInEntry();
    void registrationFillsExactly72Slots();

    void registrationFailure_data();
    void registrationFailure();
    void registrationAcceptsLimits_data();
    void registrationAcceptsLimits();
    void registration301Fails();
    void registrationOutsideTheSlots();
    void registrationCutsTexts();

    void checkTableStaysAsRegistered();

    void unboundListNumbers_data();
    void unboundListNumbers();
    void decimalsForResolution_data();
    void decimalsForResolution();

    void displayText_data();
    void displayText();
    void valueFromText_data();
    void valueFromText();
    void rangeCheck_data();
    void rangeCheck();
    void typingLimit_data();
    void typingLimit();
};

// One row per built-in tag, 1 to 72, with the exact float range, resolution, expected decimals,
// default and edit type, and the window and control the tag binds to.
void TestParameterTable::builtInEntry_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<float>("resolution");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<float>("defaultValue");
    QTest::addColumn<int>("editType");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");

    const QString fan = QStringLiteral("TFANFORM");
    const QString setup = QStringLiteral("TMULTIP");
    const auto row = [](int tag, float minimum, float maximum, float resolution, int decimals, float defaultValue,
                        int editType, const QString &window, const QString &control) {
        // Row names join tag and control, for example "22 DE90".
        QTest::addRow("%d %s", tag, qPrintable(control))
            << tag << minimum << maximum << resolution << decimals << defaultValue << editType << window << control;
    };

    row(1, 1.0f, 24.0f, 1.0f, 0, 24.0f, 0, fan, "A101");
    row(2, 1.0f, 7.0f, 1.0f, 0, 7.0f, 0, fan, "A102");
    row(3, 1.0f, 52.0f, 1.0f, 0, 52.0f, 0, fan, "A103");
    // Resolution 100 gives two decimals, so the default 10 shows as "10,00" in German.
    row(4, 0.0f, 100.0f, 100.0f, 2, 10.0f, 0, fan, "A104");
    row(5, 0.2f, 5000.0f, 10.0f, 1, 150.0f, 0, fan, "A105");
    row(6, 50.0f, 100.0f, 10.0f, 1, 95.0f, 0, fan, "A106");
    row(7, 50.0f, 100.0f, 10.0f, 1, 97.0f, 0, fan, "A107");
    row(8, 0.0f, 100.0f, 10.0f, 1, 0.0f, 0, fan, "A108");
    // The range up to a million with resolution 1 shows whole numbers.
    row(9, 0.0f, 1000000.0f, 1.0f, 0, 12000.0f, 0, fan, "A109");

    // Tags 10 to 19 take these defaults in order and bind to A110 to A119.
    const float duty[10] = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    const char *const dutyEdits[10] = {"A110", "A111", "A112", "A113", "A114", "A115", "A116", "A117", "A118", "A119"};
    for (int k = 0; k < 10; ++k)
        row(10 + k, 0.0f, 100.0f, 1.0f, 0, duty[k], 0, fan, dutyEdits[k]);

    // 0.97f is the float default; every comparison uses the float, not the double 0.97.
    row(20, 0.0f, 1.0f, 1000.0f, 3, 0.97f, 0, setup, "VFDE100");

    // Tags 21 to 30 and 41 to 50 share the damper defaults, 31 to 40 take the vane ones, and 51 to
    // 70 default to 1.
    const float damper[10] = {1.0f, 0.7683f, 0.5725f, 0.4098f, 0.2789f, 0.1767f, 0.1012f, 0.049f, 0.0179f, 0.0033f};
    const float vane[10] = {1.0f, 0.81f, 0.64f, 0.49f, 0.36f, 0.25f, 0.16f, 0.091f, 0.04f, 0.0104f};
    const char *const percents[10] = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};
    for (int k = 0; k < 10; ++k) {
        // The control name joins a prefix and the percentage, so tag 22 (k = 1) binds to DE90.
        row(21 + k, 0.0f, 1.0f, 1000.0f, 3, damper[k], 0, setup, QStringLiteral("DE") + percents[k]);
        row(31 + k, 0.0f, 1.0f, 1000.0f, 3, vane[k], 0, setup, QStringLiteral("IVE") + percents[k]);
        row(41 + k, 0.0f, 1.0f, 1000.0f, 3, damper[k], 0, setup, QStringLiteral("VAE") + percents[k]);
        row(51 + k, 0.0f, 1.0f, 1000.0f, 3, 1.0f, 0, setup, QStringLiteral("C1E") + percents[k]);
        row(61 + k, 0.0f, 1.0f, 1000.0f, 3, 1.0f, 0, setup, QStringLiteral("C2E") + percents[k]);
    }

    // Tags 71 and 72 are the only edit-type-1 entries, for which isList() is true.
    row(71, 0.0f, 1.0f, 1.0f, 0, 0.0f, 1, setup, "CST01");
    row(72, 0.0f, 1.0f, 1.0f, 0, 0.0f, 1, setup, "CST02");
}

void TestParameterTable::builtInEntry()
{
    QFETCH(int, tag);
    QFETCH(float, minimum);
    QFETCH(float, maximum);
    QFETCH(float, resolution);
    QFETCH(int, decimals);
    QFETCH(float, defaultValue);
    QFETCH(int, editType);
    QFETCH(QString, window);
    QFETCH(QString, control);

    // Both tables must hold each built-in entry exactly as registered.
    const auto parameters = testing::registeredParameters();
    for (const ParameterTable *table : {&parameters->working, &parameters->check}) {
        const ParameterRecord *record = table->find(tag);
        QVERIFY(record);
        QCOMPARE(int(record->tag), tag);
        QCOMPARE(int(record->listNumber), tag);
        QCOMPARE(record->groupCode[0], 'A');
        QCOMPARE(record->groupCode[1], '1');
        QVERIFY(record->description.isEmpty());
        QVERIFY(record->unit.isEmpty());
        COMPARE_EXACT(record->minimum, minimum);
        COMPARE_EXACT(record->maximum, maximum);
        COMPARE_EXACT(record->resolution, resolution);
        COMPARE_EXACT(record->value, defaultValue);
        QCOMPARE(int(record->editType), editType);
        // isList() is true only for edit type 1; every other built-in is type 0.
        QCOMPARE(record->isList(), editType == 1);
        // The expected decimals match the decimalsForResolution rows below: resolution 1000 gives
        // 3, and 10 gives 1.
        QCOMPARE(record->decimals(), decimals);
    }

    // boundControlForList yields the window name and control object name for a list number, or
    // nothing.
    const auto bound = boundControlForList(tag);
    QVERIFY(bound);
    QCOMPARE(bound->window, window);
    QCOMPARE(bound->objectName, control);
}

// Registering the built-ins fills exactly tags 1 to 72, and builtInParameters lists them in tag
// order.
void TestParameterTable::registrationFillsExactly72Slots()
{
    const auto parameters = testing::registeredParameters();
    QCOMPARE(parameters->count(), 72);

    const auto list = builtInParameters();
    QCOMPARE(list.size(), std::size_t(72));
    for (std::size_t i = 0; i < list.size(); ++i)
        QCOMPARE(int(list[i].tag), int(i) + 1);

    // Tags outside 1 to 72, including 0, negative tags and the upper slots, find nothing in either
    // table.
    for (const int tag : {0, 73, 74, 150, 300, 301, -1})
        QVERIFY2(!parameters->working.find(tag) && !parameters->check.find(tag), qPrintable(QString::number(tag)));
    // An unregistered tag reads as 0, and setValue on it fails without creating an entry.
    COMPARE_EXACT(parameters->working.value(73), 0.0f);
    QVERIFY(!parameters->working.setValue(73, 1.0f));
    QVERIFY(!parameters->working.setValue(0, 1.0f));
    QVERIFY(!parameters->working.find(73));
}

// Each row breaks one registration rule and expects the exact message, which ends with the list
// number.
void TestParameterTable::registrationFailure_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<float>("defaultValue");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<float>("resolution");
    QTest::addColumn<int>("editType");
    QTest::addColumn<QString>("message");

    const float nan = std::numeric_limits<float>::quiet_NaN();

    QTest::newRow("minimum equals maximum")
        << 7 << 5.0f << 5.0f << 5.0f << 1.0f << 0 << "PARAMETER LIST ERROR MIN>=MAX LIST NO. :7";
    QTest::newRow("minimum above maximum")
        << 123 << 5.0f << 10.0f << 1.0f << 1.0f << 0 << "PARAMETER LIST ERROR MIN>=MAX LIST NO. :123";
    // A NaN minimum fails with the same message, so the range check refuses any pair that is not
    // strictly ordered.
    QTest::newRow("minimum not a number")
        << 8 << 0.0f << nan << 1.0f << 1.0f << 0 << "PARAMETER LIST ERROR MIN>=MAX LIST NO. :8";
    // A zero resolution has its own message; the next two rows show that resolutions below 1,
    // positive or negative, get the "< 1" one.
    QTest::newRow("resolution 0") << 45 << 0.5f << 0.0f << 1.0f << 0.0f << 0 << "RANGE STEP LIST ERROR LIST NO. :45";
    QTest::newRow("resolution 0.5") << 300 << 0.5f << 0.0f << 1.0f << 0.5f << 0
                                    << "RANGE STEP LIST ERROR LIST < 1 NO. :300";
    QTest::newRow("negative resolution") << 3 << 0.5f << 0.0f << 1.0f << -10.0f << 0
                                         << "RANGE STEP LIST ERROR LIST < 1 NO. :3";
    QTest::newRow("default below minimum")
        << 9 << -1.0f << 0.0f << 100.0f << 1.0f << 0 << "DEFAULT not in Range LIST NO :9";
    // 1.0001f lies just above the maximum 1 and is refused: the default must lie within the float
    // bounds.
    QTest::newRow("default above maximum")
        << 20 << 1.0001f << 0.0f << 1.0f << 1000.0f << 0 << "DEFAULT not in Range LIST NO :20";
    // Edit types 3 and 255 are refused, while registrationAcceptsLimits accepts 2.
    QTest::newRow("edit type 3") << 72 << 0.0f << 0.0f << 1.0f << 1.0f << 3 << "EDIT TYPE is not 0/1 LIST NO :72";
    QTest::newRow("edit type 255") << 1 << 0.0f << 0.0f << 1.0f << 1.0f << 255 << "EDIT TYPE is not 0/1 LIST NO :1";

    // Only the first failing check speaks.
    QTest::newRow("range before resolution")
        << 11 << 5.0f << 2.0f << 1.0f << 0.0f << 9 << "PARAMETER LIST ERROR MIN>=MAX LIST NO. :11";
    // Resolution 0, a default of 50 outside 0 to 1 and edit type 9 all fail; the resolution
    // message wins, so resolution is checked before the default.
    QTest::newRow("resolution 0 before default")
        << 12 << 50.0f << 0.0f << 1.0f << 0.0f << 9 << "RANGE STEP LIST ERROR LIST NO. :12";
    // Likewise with a resolution of 0.1: the "< 1" message comes before the default check.
    QTest::newRow("resolution below 1 before default")
        << 13 << 50.0f << 0.0f << 1.0f << 0.1f << 9 << "RANGE STEP LIST ERROR LIST < 1 NO. :13";
    // With range and resolution valid, the default is checked before the edit type 9.
    QTest::newRow("default before edit type")
        << 14 << 50.0f << 0.0f << 1.0f << 1.0f << 9 << "DEFAULT not in Range LIST NO :14";
}

// Each row registers into a new empty ProjectParameters, so only the definition's own rules can
// fail.
void TestParameterTable::registrationFailure()
{
    QFETCH(int, tag);
    QFETCH(float, defaultValue);
    QFETCH(float, minimum);
    QFETCH(float, maximum);
    QFETCH(float, resolution);
    QFETCH(int, editType);
    QFETCH(QString, message);

    auto parameters = std::make_unique<ProjectParameters>();
    const Done<ParameterListError> registered
        = parameters->registerParameter(definition(tag, defaultValue, minimum, maximum, resolution, editType));
    QVERIFY(!registered);
    QCOMPARE(registered.error().message, message);
}

// Limits that pass: a default equal to the minimum or maximum, resolutions of 1 and 10000, edit
// type 2 and a range wholly below zero.
void TestParameterTable::registrationAcceptsLimits_data()
{
    QTest::addColumn<float>("defaultValue");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<float>("resolution");
    QTest::addColumn<int>("editType");

    // The default 0.2f equals the minimum 0.2f exactly, and the inclusive bound accepts it.
    QTest::newRow("default at minimum") << 0.2f << 0.2f << 5000.0f << 10.0f << 0;
    QTest::newRow("default at maximum") << 1.0f << 0.0f << 1.0f << 1000.0f << 0;
    QTest::newRow("resolution exactly 1") << 3.0f << 1.0f << 7.0f << 1.0f << 0;
    QTest::newRow("resolution 10000") << 0.5f << 0.0f << 1.0f << 10000.0f << 0;
    QTest::newRow("edit type 2") << 0.0f << 0.0f << 1.0f << 1.0f << 2;
    QTest::newRow("negative range") << -5.0f << -10.0f << -1.0f << 1.0f << 0;
}

void TestParameterTable::registrationAcceptsLimits()
{
    QFETCH(float, defaultValue);
    QFETCH(float, minimum);
    QFETCH(float, maximum);
    QFETCH(float, resolution);
    QFETCH(int, editType);

    auto parameters = std::make_unique<ProjectParameters>();
    const Done<ParameterListError> registered
        = parameters->registerParameter(definition(100, defaultValue, minimum, maximum, resolution, editType));
    QVERIFY2(registered, registered ? "" : qPrintable(registered.error().message));
    // One registration counts one entry, which appears in both tables with the default as its
    // value.
    QCOMPARE(parameters->count(), 1);
    const ParameterRecord *record = parameters->working.find(100);
    QVERIFY(record);
    COMPARE_EXACT(record->value, defaultValue);
    QCOMPARE(int(record->editType), editType);
    QVERIFY(parameters->check.find(100));
}

// Tags 73 to 300 fill the remaining slots on top of the 72 built-ins, 300 entries in all.
void TestParameterTable::registration301Fails()
{
    auto parameters = testing::registeredParameters();
    for (int tag = 73; tag <= 300; ++tag) {
        const Done<ParameterListError> registered
            = parameters->registerParameter(definition(tag, 0.0f, 0.0f, 1.0f, 1.0f));
        QVERIFY2(registered, qPrintable(QString::number(tag)));
    }
    QCOMPARE(parameters->count(), 300);
    QVERIFY(parameters->working.find(300));

    // One more registration fails with the capacity message, even though tag 1 is already present.
    const Done<ParameterListError> registered = parameters->registerParameter(definition(1, 24.0f, 1.0f, 24.0f, 1.0f));
    QVERIFY(!registered);
    QCOMPARE(registered.error().message, QStringLiteral("Maximum number of parameters exceeded !"));
}

void TestParameterTable::registrationOutsideTheSlots()
{
    // A tag number without a slot is refused instead of being written past the table.
    for (const int tag : {0, 301, 65535}) {
        auto parameters = std::make_unique<ProjectParameters>();
        QVERIFY2(!parameters->registerParameter(definition(tag, 0.0f, 0.0f, 1.0f, 1.0f)),
                 qPrintable(QString::number(tag)));
        // A refused tag leaves nothing in the working table.
        QVERIFY(!parameters->working.find(tag));
    }
}

// Texts longer than their fields are cut: the description to 38 characters and the unit to 10, as
// "per unit o" shows.
void TestParameterTable::registrationCutsTexts()
{
    auto parameters = std::make_unique<ProjectParameters>();
    ParameterDefinition longTexts = definition(42, 0.5f, 0.0f, 1.0f, 1000.0f);
    longTexts.description = QStringLiteral("Outlet damper efficiency at ninety percent flow");
    longTexts.unit = QStringLiteral("per unit of full power");
    QVERIFY(parameters->registerParameter(longTexts));

    // Both tables store the same cut texts.
    for (const ParameterTable *table : {&parameters->working, &parameters->check}) {
        const ParameterRecord *record = table->find(42);
        QVERIFY(record);
        QCOMPARE(record->description, QStringLiteral("Outlet damper efficiency at ninety per"));
        QCOMPARE(record->description.size(), 38);
        QCOMPARE(record->unit, QStringLiteral("per unit o"));
    }
}

// After registration the check table is an exact copy of the working table, for every slot up to
// MaxParameters.
void TestParameterTable::checkTableStaysAsRegistered()
{
    auto parameters = testing::registeredParameters();
    for (int tag = 1; tag <= MaxParameters; ++tag) {
        const ParameterRecord *working = parameters->working.find(tag);
        const ParameterRecord *check = parameters->check.find(tag);
        // A tag present in one table must be present in the other.
        QCOMPARE(bool(working), bool(check));
        if (working)
            QVERIFY2(sameRecord(*working, *check), qPrintable(QString::number(tag)));
    }

    // The windows change the working table only.
    QVERIFY(parameters->working.setValue(5, 200.0f));
    QVERIFY(parameters->working.setValue(22, 0.5f));
    QVERIFY(parameters->working.setValue(71, 1.0f));
    COMPARE_EXACT(parameters->working.value(5), 200.0f);
    // The check table keeps the defaults while the working table takes the new values: 150 for tag
    // 5 against the 200 just set.
    COMPARE_EXACT(parameters->check.value(5), 150.0f);
    COMPARE_EXACT(parameters->check.value(22), 0.7683f);
    COMPARE_EXACT(parameters->check.value(71), 0.0f);

    // Back to the defaults: every changed entry, no other.
    QVERIFY(parameters->working.setValue(9, 1234.7f));
    // resetToDefaults brings every registered entry back to the check table's record, including
    // tag 9 changed just before.
    parameters->working.resetToDefaults();
    for (int tag = 1; tag <= RegisteredParameterCount; ++tag)
        QVERIFY2(sameRecord(*parameters->working.find(tag), *parameters->check.find(tag)),
                 qPrintable(QString::number(tag)));
    // Resetting creates no entry for an unregistered tag.
    QVERIFY(!parameters->working.find(73));
}

// List numbers with no registered entry, including 0, 300 and a negative, have no bound control.
void TestParameterTable::unboundListNumbers_data()
{
    QTest::addColumn<int>("listNumber");

    QTest::newRow("0") << 0;
    QTest::newRow("73") << 73;
    QTest::newRow("300") << 300;
    QTest::newRow("negative") << -1;
}

void TestParameterTable::unboundListNumbers()
{
    QFETCH(int, listNumber);

    QVERIFY(!boundControlForList(listNumber));
}

// The rows give the smallest n with 10^n at or above the resolution, kept between 0 and 4: 2 gives
// 1, 11 gives 2, 1001 gives 4.
void TestParameterTable::decimalsForResolution_data()
{
    QTest::addColumn<float>("resolution");
    QTest::addColumn<int>("decimals");

    QTest::newRow("1") << 1.0f << 0;
    QTest::newRow("10") << 10.0f << 1;
    QTest::newRow("100") << 100.0f << 2;
    QTest::newRow("1000") << 1000.0f << 3;
    QTest::newRow("10000") << 10000.0f << 4;
    // A million would need six decimals but is capped at 4.
    QTest::newRow("a million") << 1e6f << 4;
    // A resolution below 1 gives no decimals rather than a negative count.
    QTest::newRow("below 1") << 0.5f << 0;
    QTest::newRow("just above 1") << 2.0f << 1;
    QTest::newRow("just above 10") << 11.0f << 2;
    QTest::newRow("just above 100") << 101.0f << 3;
    QTest::newRow("just above 1000") << 1001.0f << 4;
}

void TestParameterTable::decimalsForResolution()
{
    QFETCH(float, resolution);
    QFETCH(int, decimals);

    QCOMPARE(wattmark::decimalsForResolution(resolution), decimals);
}

// A NaN value keeps the registered default and any other value is set first; the text uses the
// entry's decimals and the scoped separators.
void TestParameterTable::displayText_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<int>("tag");
    QTest::addColumn<float>("value"); // NaN: the registered default
    QTest::addColumn<QString>("expected");

    const NumberSeparators en = NumberSeparators::english();
    const NumberSeparators de = NumberSeparators::german();
    const float asRegistered = std::numeric_limits<float>::quiet_NaN();

    QTest::newRow("motor power, de") << de << 5 << asRegistered << "150,0";
    QTest::newRow("motor power, en") << en << 5 << asRegistered << "150.0";
    QTest::newRow("energy price, de") << de << 4 << asRegistered << "10,00";
    // 12000 with no decimals is grouped in German as 12.000.
    QTest::newRow("drive cost, de") << de << 9 << asRegistered << "12.000";
    QTest::newRow("drive cost, en") << en << 9 << asRegistered << "12,000";
    QTest::newRow("hours per day, de") << de << 1 << asRegistered << "24";
    QTest::newRow("drive curve, de") << de << 20 << asRegistered << "0,970";
    // Tag 22's default 0.7683f at three decimals shows as 0.768.
    QTest::newRow("damper at 90 %, en") << en << 22 << asRegistered << "0.768";
    // 0.0104f at three decimals rounds to 0,010.
    QTest::newRow("vane at 10 %, de") << de << 40 << asRegistered << "0,010";
    QTest::newRow("custom switch, de") << de << 71 << asRegistered << "0";
    // A stored 1234.7f is rounded to the entry's zero decimals, 1.235.
    QTest::newRow("stored fraction, de") << de << 9 << 1234.7f << "1.235";
    QTest::newRow("largest drive cost, de") << de << 9 << 1000000.0f << "1.000.000";
    QTest::newRow("smallest motor, en") << en << 5 << 0.2f << "0.2";
}

void TestParameterTable::displayText()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(int, tag);
    QFETCH(float, value);
    QFETCH(QString, expected);

    const ScopedNumberSeparators scoped(separators);
    auto parameters = testing::registeredParameters();
    // std::isnan picks out the rows that keep the default.
    if (!std::isnan(value))
        QVERIFY(parameters->working.setValue(tag, value));
    QCOMPARE(parameterDisplayText(*parameters->working.find(tag)), expected);
}

// parameterValueFromText gives the float a text makes: unlike rangeCheck it keeps a leading
// number, reads garbage as 0 and saturates at ±FLT_MAX.
void TestParameterTable::valueFromText_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");

    const NumberSeparators en = NumberSeparators::english();
    const NumberSeparators de = NumberSeparators::german();

    QTest::newRow("grouped, de") << de << "1.234,7" << 1234.7f;
    QTest::newRow("grouped, en") << en << "1,234.7" << 1234.7f;
    QTest::newRow("curve value, de") << de << "0,7683" << 0.7683f;
    QTest::newRow("empty") << de << "" << 0.0f;
    QTest::newRow("garbage") << de << "abc" << 0.0f;
    // "12,5 kW" gives 12.5 here, though rangeCheck refuses such text.
    QTest::newRow("leading number") << de << "12,5 kW" << 12.5f;
    QTest::newRow("beyond float") << en << "1e39" << FLT_MAX;
    QTest::newRow("beyond double") << en << "1e400" << FLT_MAX;
    QTest::newRow("beyond double, negative") << de << "-1e400" << -FLT_MAX;
}

void TestParameterTable::valueFromText()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(QString, text);
    QFETCH(float, value);

    const ScopedNumberSeparators scoped(separators);
    COMPARE_EXACT(parameterValueFromText(text), value);
}

// Each row checks what leaving an edit with the given text produces: the text shown, the value it
// stands for, and whether to beep.
void TestParameterTable::rangeCheck_data()
{
    QTest::addColumn<NumberSeparators>("separators");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changes"); // false: an empty text, left alone
    QTest::addColumn<QString>("shown"); // empty: refused, the text is not a number
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("beep");

    const NumberSeparators en = NumberSeparators::english();
    const NumberSeparators de = NumberSeparators::german();

    // 30 is above the maximum 24: clamped to 24, shown as 24, with a beep.
    QTest::newRow("A101 above maximum") << de << 1 << "30" << true << "24" << 24.0f << true;
    QTest::newRow("A101 below minimum") << de << 1 << "0" << true << "1" << 1.0f << true;
    // Empty text gives no result at all, so the edit is left as it is.
    QTest::newRow("A101 empty") << de << 1 << "" << false << "" << 0.0f << false;
    QTest::newRow("A101 at maximum") << de << 1 << "24" << true << "24" << 24.0f << false;
    QTest::newRow("A101 at minimum") << de << 1 << "1" << true << "1" << 1.0f << false;
    // The text is rounded to the entry's decimals; the value is not.
    QTest::newRow("A101 fraction") << de << 1 << "12,6" << true << "13" << 12.6f << false;
    // A text that is not a number is refused, not read as its leading number or as 0.
    QTest::newRow("A101 garbage") << de << 1 << "abc" << true << "" << 0.0f << true;
    QTest::newRow("A101 leading number") << de << 1 << "12abc" << true << "" << 0.0f << true;
    QTest::newRow("A101 blank") << de << 1 << " " << true << "" << 0.0f << true;
    // In German "1.2" is a misplaced grouping and is refused, not read as 1.2 or 12.
    QTest::newRow("A101 thousands separator as a point, de") << de << 1 << "1.2" << true << "" << 0.0f << true;

    // 0.5 is in range and shown with the entry's three decimals.
    QTest::newRow("DE90 half, de") << de << 22 << "0,5" << true << "0,500" << 0.5f << false;
    QTest::newRow("DE90 half, en") << en << 22 << "0.5" << true << "0.500" << 0.5f << false;
    // In German the point is grouping, so "0.5" is refused.
    QTest::newRow("DE90 point is grouping, de") << de << 22 << "0.5" << true << "" << 0.0f << true;
    // 0,7683 shows as 0,768, but the value keeps all four decimals.
    QTest::newRow("DE90 more decimals, de") << de << 22 << "0,7683" << true << "0,768" << 0.7683f << false;
    QTest::newRow("DE90 at maximum, de") << de << 22 << "1" << true << "1,000" << 1.0f << false;
    QTest::newRow("DE90 garbage, de") << de << 22 << "x" << true << "" << 0.0f << true;

    QTest::newRow("A109 grouped, de") << de << 9 << "1.234,7" << true << "1.235" << 1234.7f << false;
    QTest::newRow("A109 grouped, en") << en << 9 << "1,234.7" << true << "1,235" << 1234.7f << false;
    QTest::newRow("A109 at maximum, de") << de << 9 << "1.000.000" << true << "1.000.000" << 1000000.0f << false;
    // 1000001 is one above the maximum: clamped to 1.000.000 with a beep.
    QTest::newRow("A109 above maximum, de") << de << 9 << "1.000.001" << true << "1.000.000" << 1000000.0f << true;
    // 1e400 is beyond a double but still a number, so it is clamped to the maximum rather than
    // refused.
    QTest::newRow("A109 huge, de") << de << 9 << "1e400" << true << "1.000.000" << 1000000.0f << true;
    // -1e400 clamps to the minimum 0, shown without decimals as 0.
    QTest::newRow("A109 huge negative, de") << de << 9 << "-1e400" << true << "0" << 0.0f << true;

    // The minimum 0.2 is a float: the typed 0.2 meets it once it is a float too.
    QTest::newRow("A105 at minimum, de") << de << 5 << "0,2" << true << "0,2" << 0.2f << false;
    // 0,19 is below 0.2f, so it is clamped to the minimum with a beep.
    QTest::newRow("A105 below minimum, de") << de << 5 << "0,19" << true << "0,2" << 0.2f << true;
    // 0,1999 would show as 0,2 at one decimal, yet its float is below the minimum, so it is
    // clamped and beeps.
    QTest::newRow("A105 just below minimum, de") << de << 5 << "0,1999" << true << "0,2" << 0.2f << true;
    // -5 is below tag 4's minimum 0 and clamps to 0,00 with two decimals.
    QTest::newRow("A104 negative, de") << de << 4 << "-5" << true << "0,00" << 0.0f << true;
    QTest::newRow("A108 garbage, de") << de << 8 << "abc" << true << "" << 0.0f << true;
    // The decimal separator of the other language is refused for the price, while the matching
    // German comma below gives 10,50.
    QTest::newRow("A104 point as decimal, de") << de << 4 << "10.5" << true << "" << 0.0f << true;
    QTest::newRow("A104 comma as decimal, en") << en << 4 << "10,5" << true << "" << 0.0f << true;
    QTest::newRow("A104 decimal comma, de") << de << 4 << "10,5" << true << "10,50" << 10.5f << false;
    // A last group of two digits is refused.
    QTest::newRow("A109 misgrouped, de") << de << 9 << "1.000.00" << true << "" << 0.0f << true;
}

void TestParameterTable::rangeCheck()
{
    QFETCH(NumberSeparators, separators);
    QFETCH(int, tag);
    QFETCH(QString, text);
    QFETCH(bool, changes);
    QFETCH(QString, shown);
    QFETCH(float, value);
    QFETCH(bool, beep);

    const ScopedNumberSeparators scoped(separators);
    auto parameters = testing::registeredParameters();
    const ParameterRecord &record = *parameters->working.find(tag);
    const float before = record.value;

    // rangeCheck takes only the record and the text; an empty optional means the edit stays
    // unchanged.
    const auto result = wattmark::rangeCheck(record, text);
    QCOMPARE(result.has_value(), changes);
    if (result) {
        QCOMPARE(result->text, shown);
        COMPARE_EXACT(result->value, value);
        QCOMPARE(result->beep, beep);
        // refused is set exactly when no text is shown, so the two columns cannot disagree.
        QCOMPARE(result->refused, shown.isEmpty());
    }
    // Only the text changes; the entry takes the value when the window stores its edits.
    COMPARE_EXACT(parameters->working.find(tag)->value, before);
}

// typingLimitFor gives the longer of atLeast and the widest text the range can need, without
// grouping: tag 9 needs seven characters for 1000000, tag 22 five for 1,000, and -10 to 20 with
// one decimal five for -10,0.
void TestParameterTable::typingLimit_data()
{
    QTest::addColumn<int>("tag"); // 0: a range of its own, -10 to 20 with one decimal
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<int>("limit");

    QTest::newRow("A101 hours: the old limit") << 1 << 6 << 6;
    // 100 with two decimals is 100,00, six characters, the same as the old limit.
    QTest::newRow("A104 price: 100,00 fits") << 4 << 6 << 6;
    QTest::newRow("A104 price, no old limit") << 4 << 0 << 6;
    // 5000,0 needs six characters, so the old limit of eight stays.
    QTest::newRow("A105 motor power: the old limit is more") << 5 << 8 << 8;
    QTest::newRow("A105 motor power, no old limit") << 5 << 0 << 6;
    QTest::newRow("A109 drive cost: seven digits") << 9 << 6 << 7;
    QTest::newRow("DE90 curve: 1,000") << 22 << 0 << 5;
    QTest::newRow("negative range: sign, digits, decimal") << 0 << 0 << 5;
}

// Tag 0 uses a default-constructed record given only a range and a resolution of 10, which means
// one decimal.
void TestParameterTable::typingLimit()
{
    QFETCH(int, tag);
    QFETCH(int, atLeast);
    QFETCH(int, limit);

    auto parameters = testing::registeredParameters();
    ParameterRecord record;
    if (tag > 0) {
        record = *parameters->working.find(tag);
    } else {
        record.minimum = -10;
        record.maximum = 20;
        record.resolution = 10;
    }
    QCOMPARE(typingLimitFor(record, atLeast), limit);
}

// QTEST_APPLESS_MAIN builds main without a QApplication; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestParameterTable)
#include "tst_parameter_table.moc"
