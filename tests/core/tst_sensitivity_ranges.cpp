// The sensitivity spans in the project file and the settings store: a project's own spans are
// written after the other sections only when it has any, read back by our reader, passed over by a
// reader of the published format; malformed and out-of-range values; the setup's defaults stored.

#include "core/numbers/number_format.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/sensitivity/sensitivity_ranges.h"
#include "core/storage/settings_store.h"

#include <QTest>

#include "support/reader_answers.h"
#include "support/registered_parameters.h"

using namespace wattmark;
using wattmark::testing::ReaderAnswers;

namespace {

// Builds a small project document with non-ASCII texts at indices 0 and 9, so every read back also
// checks that those characters survive. staticHead is what moves the spans section after the
// system curve in the writer test.
ProjectDocument fanDocument(double staticHead)
{
    ProjectDocument document;
    document.texts[0] = QStringLiteral("Jörg Müller");
    document.texts[9] = QStringLiteral("Lüfter 3");
    document.staticHeadPercent = staticHead;
    return document;
}

// The date is fixed so that two encodings of documents that differ only in their spans can be
// compared byte for byte, as the prefix check in writtenOnlyWhenTheProjectHasSpans does.
QByteArray written(const ProjectDocument &document)
{
    auto parameters = testing::registeredParameters();
    return encodeProjectFile(document, parameters->working, RegisteredParameterCount, QDate(2026, 12, 13)).bytes;
}

// Two overridden spans: energy price 30, which is written as "30.0", and duty cycle 2, which is
// written as "2".
SensitivityOverrides priceAndDuty()
{
    SensitivityOverrides overrides;
    overrides.spans[static_cast<int>(SensitivityInput::EnergyPrice)] = 30;
    overrides.spans[static_cast<int>(SensitivityInput::DutyCycle)] = 2;
    return overrides;
}

} // namespace

class TestSensitivityRanges : public QObject
{
    Q_OBJECT

private slots:
    void writtenOnlyWhenTheProjectHasSpans_data();
    void writtenOnlyWhenTheProjectHasSpans();
    void readBackByBothReaders();
    void sectionLines_data();
    void sectionLines();
    void spansInEffect();
    void storedDefaults();
};

// Each row gives the expected end of the file. With no spans the file ends in an empty line pair
// and has no section. With spans, [SENSITIVITY] comes last: after the information lines when the
// static head is 0, or after the system curve's MINIMUM SPEED line when it is 30.
void TestSensitivityRanges::writtenOnlyWhenTheProjectHasSpans_data()
{
    QTest::addColumn<double>("staticHead");
    QTest::addColumn<SensitivityOverrides>("overrides");
    QTest::addColumn<QByteArray>("tail");

    QTest::newRow("none") << 0.0 << SensitivityOverrides {} << QByteArray("\r\n\r\n");
    QTest::newRow("after the info lines")
        << 0.0 << priceAndDuty() << QByteArray("\r\n[SENSITIVITY]\r\n\r\nENERGY PRICE=30.0\r\nDUTY CYCLE=2\r\n");
    QTest::newRow("after the system curve")
        << 30.0 << priceAndDuty()
        << QByteArray("MINIMUM SPEED=0.0\r\n[SENSITIVITY]\r\n\r\nENERGY PRICE=30.0\r\nDUTY CYCLE=2\r\n");
}

void TestSensitivityRanges::writtenOnlyWhenTheProjectHasSpans()
{
    QFETCH(double, staticHead);
    QFETCH(SensitivityOverrides, overrides);
    QFETCH(QByteArray, tail);
    // German separators are in force for the whole test, yet the expected tail has "30.0" with a
    // point, so the section's numbers do not follow the user's separators.
    ScopedNumberSeparators german(NumberSeparators::german());
    ProjectDocument document = fanDocument(staticHead);
    // The file without spans is written first because the file with spans must start with exactly
    // these bytes.
    const QByteArray without = written(document);
    document.sensitivity = overrides;
    const QByteArray bytes = written(document);
    QVERIFY2(bytes.endsWith(tail), bytes.right(80).constData());
    // Everything before the section is the file as it is written without one.
    QVERIFY(bytes.startsWith(without));
}

void TestSensitivityRanges::readBackByBothReaders()
{
    ProjectDocument document = fanDocument(0);
    document.sensitivity = priceAndDuty();
    const QByteArray bytes = written(document);

    // Check mode reads the section but keeps no spans in its result; only Load mode hands them
    // back, as the comparison below expects.
    for (ReadMode mode : {ReadMode::Check, ReadMode::Load}) {
        // Fresh parameters on each pass keep one reading from leaving values behind for the next.
        auto ours = testing::registeredParameters();
        ReaderAnswers answers;
        const ProjectReadResult result
            = readProjectBytes(bytes, ours->working, RegisteredParameterCount, mode, answers.question());
        QVERIFY(result.accepted);
        QVERIFY(answers.messages.isEmpty());
        QCOMPARE(result.document.texts, document.texts);
        QCOMPARE(result.document.sensitivity, mode == ReadMode::Load ? document.sensitivity : SensitivityOverrides {});

        // A reader of the published format takes the section for unused information lines.
        auto published = testing::registeredParameters();
        ReaderAnswers publishedAnswers;
        const ProjectReadResult publishedResult
            = readProjectBytes(bytes, published->working, RegisteredParameterCount, mode, publishedAnswers.question(),
                               FileRules::Published);
        QVERIFY(publishedResult.accepted);
        QVERIFY(publishedAnswers.messages.isEmpty());
        QCOMPARE(publishedResult.document.texts, document.texts);
        QVERIFY(publishedResult.document.sensitivity.isEmpty());
        // Every registered tag from 1 to RegisteredParameterCount must come out the same from both
        // readers, so the section changes nothing else the published reader sets.
        for (int tag = 1; tag <= RegisteredParameterCount; ++tag)
            QCOMPARE(published->working.value(tag), ours->working.value(tag));
    }
}

// Each row lists lines appended after a [SENSITIVITY] header, the count of line errors expected
// and the spans read. Keys match regardless of case and surrounding blanks. Unknown keys and lines
// without "=" are passed over with no message. A value that is not a number, or is empty, costs
// one line error while the other lines still read. Values outside their limits are brought in:
// duty cycle 40 becomes 9, static head -5 becomes 0, motor efficiency 1.26 becomes 1.3.
void TestSensitivityRanges::sectionLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("lineErrors");
    QTest::addColumn<SensitivityOverrides>("read");

    SensitivityOverrides hours;
    hours.spans[static_cast<int>(SensitivityInput::Hours)] = 12.5;
    QTest::newRow("lower case, blanks") << QStringList {QStringLiteral("  hours = 12.5 ")} << 0 << hours;
    QTest::newRow("unknown keys and lines without =")
        << QStringList {QStringLiteral("HOURS=12.5"), QStringLiteral("WIND=3"), QStringLiteral("note")} << 0 << hours;
    QTest::newRow("not a number") << QStringList {QStringLiteral("HOURS=12.5"), QStringLiteral("DRIVE COST=viel")} << 1
                                  << hours;
    QTest::newRow("empty value") << QStringList {QStringLiteral("DRIVE COST="), QStringLiteral("HOURS=12.5")} << 1
                                 << hours;
    SensitivityOverrides clamped;
    clamped.spans[static_cast<int>(SensitivityInput::DutyCycle)] = 9;
    clamped.spans[static_cast<int>(SensitivityInput::StaticHead)] = 0;
    clamped.spans[static_cast<int>(SensitivityInput::MotorEfficiency)] = 1.3;
    QTest::newRow("brought into the limits")
        << QStringList {QStringLiteral("DUTY CYCLE=40"), QStringLiteral("STATIC HEAD=-5"),
                        QStringLiteral("MOTOR EFFICIENCY=1.26")}
        << 0 << clamped;
}

void TestSensitivityRanges::sectionLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, lineErrors);
    QFETCH(SensitivityOverrides, read);
    // The section is appended to a complete file written without spans, so it follows every other
    // section, where the writer puts it.
    QByteArray bytes = written(fanDocument(0)) + "[SENSITIVITY]\r\n";
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    auto parameters = testing::registeredParameters();
    ReaderAnswers answers;
    const ProjectReadResult result
        = readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Load, answers.question());
    QVERIFY(result.accepted);
    // Every message must be a line error; the count alone would not tell a line error from another
    // kind.
    QCOMPARE(answers.messages.size(), lineErrors);
    for (const ReaderMessage &message : std::as_const(answers.messages))
        QCOMPARE(message.kind, ReaderMessage::LineError);
    QCOMPARE(result.document.sensitivity, read);
    // The project's own text still reads, so a faulty section line does not spoil what came before
    // it.
    QCOMPARE(result.document.texts[9], QStringLiteral("Lüfter 3"));

    // Cancel at the line error stops the reading.
    if (lineErrors > 0) {
        ReaderAnswers cancelling;
        // The helper is set to cancel at its first message, which here is the line error, and the
        // whole reading must then be refused.
        cancelling.cancelAt = 1;
        QVERIFY(!readProjectBytes(bytes, parameters->working, RegisteredParameterCount, ReadMode::Load,
                                  cancelling.question())
                     .accepted);
    }
}

// rangesInEffect takes the project's overrides where it has them and the setup's spans everywhere
// else. Energy price 30 replaces the setup's 25, duty cycle becomes 2, and drive cost keeps the
// default 15.
void TestSensitivityRanges::spansInEffect()
{
    SensitivityRanges setup;
    setup.span(SensitivityInput::EnergyPrice) = 25;
    const SensitivityRanges inEffect = rangesInEffect(setup, priceAndDuty());
    QCOMPARE(inEffect.span(SensitivityInput::EnergyPrice), 30.0);
    QCOMPARE(inEffect.span(SensitivityInput::DutyCycle), 2.0);
    QCOMPARE(inEffect.span(SensitivityInput::DriveCost), 15.0);
    // The project keeps only what differs from the setup: the same spans keep nothing.
    QVERIFY(overridesFor(setup, setup).isEmpty());
    // overridesFor works the other way: compared with the setup, the spans in effect differ only
    // in energy price and duty cycle, so exactly those two come back.
    QCOMPARE(overridesFor(inEffect, setup), priceAndDuty());
}

// An empty store reads as the defaults and gets them written back as text, for example "20.0" for
// energy price and "1" for duty cycle.
void TestSensitivityRanges::storedDefaults()
{
    const QString section = QStringLiteral("SENSITIVITY");
    MemorySettingsStore store;
    // Nothing stored: the defaults, written back.
    QCOMPARE(readSensitivityRanges(store), SensitivityRanges {});
    QCOMPARE(store.value(section, QStringLiteral("ENERGY PRICE")), std::optional<QString>(QStringLiteral("20.0")));
    QCOMPARE(store.value(section, QStringLiteral("DUTY CYCLE")), std::optional<QString>(QStringLiteral("1")));

    // A value out of its limits or not a number is the default, in the store too.
    store.setValue(section, QStringLiteral("HOURS"), QStringLiteral("250"));
    store.setValue(section, QStringLiteral("DRIVE COST"), QStringLiteral("abc"));
    store.setValue(section, QStringLiteral("STATIC HEAD"), QStringLiteral("5.0"));
    SensitivityRanges expected;
    expected.span(SensitivityInput::StaticHead) = 5;
    QCOMPARE(peekSensitivityRanges(store), expected);
    QCOMPARE(readSensitivityRanges(store), expected);
    QCOMPARE(store.value(section, QStringLiteral("HOURS")), std::optional<QString>(QStringLiteral("10.0")));

    // A changed drive efficiency span must survive writing and reading again unchanged.
    expected.span(SensitivityInput::DriveEfficiency) = 3.5;
    QVERIFY(writeSensitivityRanges(store, expected));
    QCOMPARE(readSensitivityRanges(store), expected);
}

QTEST_GUILESS_MAIN(TestSensitivityRanges)
#include "tst_sensitivity_ranges.moc"
