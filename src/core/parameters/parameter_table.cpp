/*
 * Builds the built-in parameter list, registers it into the working and check tables after
 * checking each entry, and converts entry values to and from the texts of bound edits.
 * builtInParameters makes the list once, on first call, and registerAllParameters walks it in tag
 * order. registerParameter copies each checked entry into the slot at its tag in both tables and
 * keeps its default beside it, so the reset methods can restore it. Slots are indexed by tag
 * directly, slot 0 unused, and a slot counts as registered once its tag is nonzero. Reading text
 * goes through parseLocaleSingle and showing it through FormatNumber, with decimals taken from the
 * entry's resolution.
 */
#include "core/parameters/parameter_table.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_tags.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace wattmark {

namespace {

// The values stored in editType, matching EditType::Numeric and EditType::List.
constexpr std::uint8_t Numeric = 0;
constexpr std::uint8_t List = 1;

// A default's decimal text as the 32-bit value an entry keeps, rounded once.
float singleOf(const char *text)
{
    float value = 0;
    // from_chars rounds the decimal text straight to float, so the default is rounded once rather
    // than via double; on a text it cannot read, value stays 0.
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

std::array<ParameterDefinition, RegisteredParameterCount> makeBuiltInList()
{
    // Each entry goes to index tag - 1, so the list comes out in tag order whatever order the
    // calls below are made in; the 9 single entries, 10 duty points, drive curve value, 50 curve
    // points and 2 switches fill all 72 slots.
    std::array<ParameterDefinition, RegisteredParameterCount> list {};
    auto entry = [&](int tag, float defaultValue, float minimum, float maximum, float resolution,
                     std::uint8_t editType = Numeric) {
        // The tag doubles as the list number, every entry gets group code 'A','1', and description
        // and unit stay empty.
        list[tag - 1] = ParameterDefinition {static_cast<std::uint16_t>(tag),
                                             'A',
                                             '1',
                                             static_cast<std::uint16_t>(tag),
                                             QString(),
                                             QString(),
                                             defaultValue,
                                             minimum,
                                             maximum,
                                             resolution,
                                             editType};
    };
    entry(tags::HoursPerDay, 24, 1, 24, 1);
    entry(tags::DaysPerWeek, 7, 1, 7, 1);
    entry(tags::WeeksPerYear, 52, 1, 52, 1);
    // Resolution 100 means two decimals, so the price shows as "10.00".
    entry(tags::EnergyPrice, 10, 0, 100, 100);
    entry(tags::MotorPower, 150, 0.2f, 5000, 10);
    entry(tags::MotorEfficiency, 95, 50, 100, 10);
    entry(tags::DriveEfficiency, 97, 50, 100, 10);
    entry(tags::Incentive, 0, 0, 100, 10);
    entry(tags::DriveCost, 12000, 0, 1000000, 1);
    for (int k = 0; k < FlowPointCount; ++k)
        entry(tags::dutyPercent(k), static_cast<float>(DefaultDutyPercents[k]), 0, 100, 1);
    // Resolution 1000 means three decimals: the default 0.97 shows as "0.970" under English
    // separators.
    entry(tags::DriveEfficiencyCurve, singleOf(DefaultDriveEfficiencyText), 0, 1, 1000);
    for (int k = 0; k < FlowPointCount; ++k) {
        // One reading of the damper text serves both the outlet damper and the throttling valve.
        const float damper = singleOf(DefaultDamperCurveTexts[k]);
        entry(tags::curveValue(0, k), damper, 0, 1, 1000); // outlet damper
        entry(tags::curveValue(1, k), singleOf(DefaultInletVaneCurveTexts[k]), 0, 1, 1000); // inlet vane
        entry(tags::curveValue(2, k), damper, 0, 1, 1000); // throttling valve
        entry(tags::curveValue(3, k), 1, 0, 1, 1000); // custom curve 1
        entry(tags::curveValue(4, k), 1, 0, 1, 1000); // custom curve 2
    }
    entry(tags::CustomCurve1On, 0, 0, 1, 1, List);
    entry(tags::CustomCurve2On, 0, 0, 1, 1, List);
    return list;
}

QString withTag(const char *text, int tag)
{
    return QString::fromLatin1(text) + QString::number(tag);
}

} // namespace

// For example, 0.5 or 1 gives 0 decimals, 10 gives 1, 1000 gives 3 and 1001 gives 4.
int decimalsForResolution(float resolution)
{
    if (resolution <= 1)
        return 0;
    if (resolution <= 10)
        return 1;
    if (resolution <= 100)
        return 2;
    if (resolution <= 1000)
        return 3;
    return 4;
}

int ParameterRecord::decimals() const
{
    return decimalsForResolution(resolution);
}

std::span<const ParameterDefinition> builtInParameters()
{
    static const auto list = makeBuiltInList();
    return list;
}

const ParameterRecord *ParameterTable::find(int tag) const
{
    // The range check comes before the array access; m_slots has 301 entries, so tag 300 is a
    // valid index.
    if (tag < 1 || tag > MaxParameters || !m_slots[tag].isRegistered())
        return nullptr;
    return &m_slots[tag];
}

ParameterRecord *ParameterTable::find(int tag)
{
    // The non-const lookup reuses the const one, so both apply the same checks.
    return const_cast<ParameterRecord *>(std::as_const(*this).find(tag));
}

float ParameterTable::value(int tag) const
{
    const ParameterRecord *record = find(tag);
    return record ? record->value : 0.0f;
}

bool ParameterTable::setValue(int tag, float value)
{
    ParameterRecord *record = find(tag);
    if (!record)
        return false;
    record->value = value;
    return true;
}

bool ParameterTable::resetToDefault(int tag)
{
    ParameterRecord *record = find(tag);
    if (!record)
        return false;
    // m_defaults is indexed by tag like m_slots and filled at registration, so it holds the
    // registered default of every slot find accepts.
    record->value = m_defaults[tag];
    return true;
}

void ParameterTable::resetToDefaults()
{
    for (int tag = 1; tag <= MaxParameters; ++tag) {
        if (m_slots[tag].isRegistered())
            m_slots[tag].value = m_defaults[tag];
    }
}

Done<ParameterListError> ProjectParameters::registerParameter(const ParameterDefinition &d)
{
    // The count rises on every call, failing ones included, so once 300 calls have been made any
    // further call fails this check whatever its tag.
    ++m_count;
    if (m_count > MaxParameters || d.tag < 1 || d.tag > MaxParameters)
        return Unexpected(ParameterListError {QStringLiteral("Maximum number of parameters exceeded !")});

    // Written as a negated less-than so that a NaN bound fails as well.
    if (!(d.minimum < d.maximum))
        return Unexpected(ParameterListError {withTag("PARAMETER LIST ERROR MIN>=MAX LIST NO. :", d.tag)});
    if (d.resolution == 0)
        return Unexpected(ParameterListError {withTag("RANGE STEP LIST ERROR LIST NO. :", d.tag)});
    // A resolution below 1 is refused, so every registered entry has one of at least 1.
    if (d.resolution < 1)
        return Unexpected(ParameterListError {withTag("RANGE STEP LIST ERROR LIST < 1 NO. :", d.tag)});
    if (d.defaultValue < d.minimum || d.defaultValue > d.maximum)
        return Unexpected(ParameterListError {withTag("DEFAULT not in Range LIST NO :", d.tag)});
    if (d.editType > 2)
        return Unexpected(ParameterListError {withTag("EDIT TYPE is not 0/1 LIST NO :", d.tag)});

    ParameterRecord record;
    record.tag = d.tag;
    record.groupCode = {d.group1, d.group2};
    record.listNumber = d.listNumber;
    // Description and unit are cut to the lengths the record documents.
    record.description = d.description.left(38);
    record.unit = d.unit.left(10);
    record.value = d.defaultValue;
    record.minimum = d.minimum;
    record.maximum = d.maximum;
    record.resolution = d.resolution;
    record.editType = d.editType;
    // The same record and default go into both tables, which keeps their registrations identical.
    for (ParameterTable *table : {&working, &check}) {
        table->m_slots[d.tag] = record;
        table->m_defaults[d.tag] = d.defaultValue;
    }
    return {};
}

Done<ParameterListError> ProjectParameters::registerAllParameters()
{
    for (const ParameterDefinition &definition : builtInParameters()) {
        // Stops at the first failure; entries registered before it stay in both tables.
        if (Done<ParameterListError> registered = registerParameter(definition); !registered)
            return registered;
    }
    return {};
}

std::optional<BoundControl> boundControlForList(int listNumber)
{
    static const QString estimation = QStringLiteral("TFANFORM");
    static const QString setup = QStringLiteral("TMULTIP");
    if (listNumber >= tags::HoursPerDay && listNumber <= tags::LastProjectInput)
        return BoundControl {estimation, QStringLiteral("A1%1").arg(listNumber, 2, 10, QChar(u'0'))};
    if (listNumber == tags::DriveEfficiencyCurve)
        return BoundControl {setup, QStringLiteral("VFDE100")};
    if (listNumber >= tags::FirstCurveValue && listNumber <= tags::LastCurveValue) {
        static const char *const curves[] = {"DE", "IVE", "VAE", "C1E", "C2E"};
        // For example, list 33 is offset 12: curve 12 / 10 = 1 gives "IVE", and 100 - 10 * (12 %
        // 10) = 80 gives "IVE80".
        const int curve = (listNumber - tags::FirstCurveValue) / FlowPointCount;
        const int percent = 100 - 10 * ((listNumber - tags::FirstCurveValue) % FlowPointCount);
        return BoundControl {setup, QString::fromLatin1(curves[curve]) + QString::number(percent)};
    }
    if (listNumber == tags::CustomCurve1On)
        return BoundControl {setup, QStringLiteral("CST01")};
    if (listNumber == tags::CustomCurve2On)
        return BoundControl {setup, QStringLiteral("CST02")};
    return std::nullopt;
}

QString parameterDisplayText(const ParameterRecord &record)
{
    return FormatNumber(record.decimals(), static_cast<double>(record.value));
}

float parameterValueFromText(const QString &text)
{
    return parseLocaleSingle(text).value;
}

std::optional<RangeCheckResult> rangeCheck(const ParameterRecord &record, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    RangeCheckResult result;
    const ParsedNumber<float> parsed = parseLocaleSingle(text);
    // isNumber counts out-of-range numbers, so "1e400" is not refused but arrives saturated and is
    // clamped to the maximum below.
    if (!parsed.isNumber()) {
        result.refused = true;
        result.beep = true;
        return result;
    }
    result.value = parsed.value;
    if (result.value > record.maximum) {
        result.value = record.maximum;
        result.beep = true;
    } else if (!(result.value >= record.minimum)) {
        result.value = record.minimum;
        result.beep = true;
    }
    // The text is rebuilt even without clamping, so "5" in a one-decimal entry comes back as
    // "5.0".
    result.text = FormatNumber(record.decimals(), static_cast<double>(result.value));
    return result;
}

int typingLimitFor(const ParameterRecord &record, int atLeast)
{
    // For example, motor power (0.2 to 5000, resolution 10, one decimal) formats 5000 as "5000.0",
    // six characters, with no sign since the minimum is not negative.
    const double largest
        = std::max(std::abs(static_cast<double>(record.minimum)), std::abs(static_cast<double>(record.maximum)));
    const auto digits = FormatPlainNumber(record.decimals(), largest).size();
    const int sign = record.minimum < 0 ? 1 : 0;
    return std::max(atLeast, static_cast<int>(digits) + sign);
}

} // namespace wattmark
