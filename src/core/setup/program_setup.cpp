/*
 * Works out the efficiency curves' names, defaults and parameter table tags, and the currency
 * texts, and moves setup values between ProgramSetup, the setup window's SetupForm and the
 * parameter table. Each curve is addressed by its enum value together with a flow index from 0
 * (100 %) to FlowPointCount - 1. The drive curve has a parameter table entry only at 100 %, so
 * curveTag and takeCurvesFromParameters treat it apart. exchangeWithParameters does both
 * directions of the form-to-table copy, chosen by a flag.
 */
#include "core/setup/program_setup.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_table.h"
#include "core/parameters/parameter_tags.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

// Indexed by the Curve enum value; the order must match Vfd, Damper, InletVane, Valve, Custom1,
// Custom2.
constexpr std::array<const char *, CurveCount> CurvePrefixes {"VFDE", "DE", "IVE", "VAE", "C1E", "C2E"};

// Tag of each curve's 100 % value; the other points follow one by one.
constexpr std::array<int, CurveCount> FirstTags {tags::DriveEfficiencyCurve, tags::curveValue(0, 0),
                                                 tags::curveValue(1, 0),     tags::curveValue(2, 0),
                                                 tags::curveValue(3, 0),     tags::curveValue(4, 0)};

} // namespace

QString curveValueName(Curve curve, int flowIndex)
{
    // For example, Damper at flow index 1 gives "DE" + "90", so "DE90".
    return QLatin1String(CurvePrefixes[static_cast<int>(curve)]) + QString::number(flowPercent(flowIndex));
}

QString curveDefaultText(Curve curve, int flowIndex)
{
    switch (curve) {
    case Curve::Vfd:
        return QLatin1String(DefaultDriveEfficiencyText);
    case Curve::Damper:
    case Curve::Valve:
        // The valve shares the damper's default table.
        return QLatin1String(DefaultDamperCurveTexts[flowIndex]);
    case Curve::InletVane:
        return QLatin1String(DefaultInletVaneCurveTexts[flowIndex]);
    case Curve::Custom1:
    case Curve::Custom2:
        break;
    }
    // The custom curves have no default table and start at 1.000 at every point.
    return QStringLiteral("1.000");
}

double curveDefault(Curve curve, int flowIndex)
{
    return parsePlainNumber(curveDefaultText(curve, flowIndex)).value;
}

// For the other curves, flow index n is n tags after the curve's first tag.
int curveTag(Curve curve, int flowIndex)
{
    if (curve == Curve::Vfd)
        return flowIndex == 0 ? FirstTags[0] : 0;
    return FirstTags[static_cast<int>(curve)] + flowIndex;
}

CurveTable defaultCurves()
{
    // Built once on first call by parsing each default text; later calls return a copy.
    static const CurveTable defaults = [] {
        CurveTable curves {};
        for (Curve curve : AllCurves)
            for (int point = 0; point < FlowPointCount; ++point)
                curves[static_cast<int>(curve)][point] = curveDefault(curve, point);
        return curves;
    }();
    return defaults;
}

CurrencyTexts currencyTexts(int mode, const QString &customSymbol, const QString &customCode)
{
    const QString cents = QCoreApplication::translate("TMULTIP", "Cents", "IDS_153");
    switch (mode) {
    // The dollar symbol is not translated, unlike the euro and the pound.
    case 1:
        return {QStringLiteral("$"), cents};
    case 2:
        return {QCoreApplication::translate("TMULTIP", "£", "IDS_159"),
                QCoreApplication::translate("TMULTIP", "Pence", "IDS_160")};
    case 3:
        // Both texts are cut to CurrencyTextKept (10) characters; "kr" with the translated "/100"
        // becomes "kr/100".
        return {customSymbol.left(CurrencyTextKept),
                (customCode + QCoreApplication::translate("TMULTIP", "/100", "IDS_163")).left(CurrencyTextKept)};
    // Mode 0 and any mode outside 1..3 give the euro.
    default:
        return {QCoreApplication::translate("TMULTIP", "€", "IDS_152"), cents};
    }
}

QString defaultCustomTitle(int custom)
{
    return custom == 0 ? QCoreApplication::translate("TMULTIP", "Custom Control 1", "IDS_164")
                       : QCoreApplication::translate("TMULTIP", "Custom Control 2", "IDS_165");
}

void ProgramSetup::setCurrency(int mode, const QString &customSymbol)
{
    // An out-of-range mode is stored as 0, so the symbol and the stored mode agree. The sub-unit
    // uses the setup's own customCurrencyCode.
    currencyMode = mode >= 0 && mode < CurrencyModeCount ? mode : 0;
    const CurrencyTexts texts = currencyTexts(currencyMode, customSymbol, customCurrencyCode);
    currencySymbol = texts.symbol;
    currencySubUnit = texts.subUnit;
}

int SetupForm::checkedCurrencyMode() const
{
    for (int mode = 0; mode < CurrencyModeCount; ++mode)
        if (currencyChecked[mode])
            return mode;
    // No checked button counts as the euro's mode 0.
    return 0;
}

void SetupForm::checkCurrency(int mode)
{
    // Exactly one button ends up checked; an out-of-range mode checks the first.
    currencyChecked.fill(false);
    currencyChecked[mode >= 0 && mode < CurrencyModeCount ? mode : 0] = true;
}

void SetupForm::showCurves(const CurveTable &curves)
{
    for (int curve = 0; curve < CurveCount; ++curve)
        for (int point = 0; point < FlowPointCount; ++point)
            curveTexts[curve][point] = FormatNumber(3, curves[curve][point]);
}

void resetSetupToDefaults(ProgramSetup &setup, SetupForm &form)
{
    // The boxes are refilled from the defaults just set, so memory and window match.
    setup.curves = defaultCurves();
    form.showCurves(setup.curves);
    form.customSelected = {false, false};
    form.customListIndex = {0, 0};
    setup.customTitles = {QString(), QString()};
    form.customTitles = {QString(), QString()};
}

namespace {

void exchangeWithParameters(SetupForm &form, ParameterTable &parameters, bool show)
{
    for (Curve curve : AllCurves) {
        for (int point = 0; point < FlowPointCount; ++point) {
            ParameterRecord *record = parameters.find(curveTag(curve, point));
            // A tag without a record in the table leaves its box or value as it was.
            if (!record)
                continue;
            if (show)
                form.curveText(curve, point) = parameterDisplayText(*record);
            else
                record->value = parameterValueFromText(form.curveText(curve, point));
        }
    }
    for (int custom = 0; custom < 2; ++custom) {
        ParameterRecord *record = parameters.find(CustomSelectionTags[custom]);
        if (!record)
            continue;
        if (show)
            form.customListIndex[custom] = qRound(record->value);
        else
            record->value = static_cast<float>(form.customListIndex[custom]);
    }
}

} // namespace

void showParametersInForm(SetupForm &form, ParameterTable &parameters)
{
    exchangeWithParameters(form, parameters, true);
}

void storeFormInParameters(SetupForm &form, ParameterTable &parameters)
{
    exchangeWithParameters(form, parameters, false);
}

void takeCurvesFromParameters(ProgramSetup &setup, const ParameterTable &parameters)
{
    for (Curve curve : AllCurves) {
        for (int point = 0; point < FlowPointCount; ++point) {
            // Every point of the drive curve reads the 100 % entry, so all its values are the
            // same.
            const int tag = curve == Curve::Vfd ? curveTag(curve, 0) : curveTag(curve, point);
            setup.curves[static_cast<int>(curve)][point] = static_cast<double>(parameters.value(tag));
        }
    }
    for (int custom = 0; custom < 2; ++custom)
        setup.customSelected[custom] = qRound(parameters.value(CustomSelectionTags[custom])) > 0;
}

void fillFormForShowing(const ProgramSetup &setup, SetupForm &form)
{
    form.kwChecked = setup.powerInKw;
    form.checkCurrency(setup.currencyMode);
    form.customCurrency = setup.customCurrencyCode;
    form.reportOptions = setup.reportOptions;
    form.sensitivityReport = setup.sensitivityReport;
    form.showCurves(setup.curves);
    form.customTitles = setup.customTitles;
    form.customSelected = setup.customSelected;
    form.logoFileName = setup.logoFileName;
    form.paperSize = setup.paperSize;
    // The hint shows the same file name as the box.
    form.logoHint = setup.logoFileName;
    form.closingLines = setup.closingLines;
}

} // namespace wattmark
