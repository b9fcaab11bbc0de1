/*
 * Carries out the setup's load and save operations by combining small readers, one for each part
 * of the store, each filling ProgramSetup and the SetupForm that mirrors it. Loading at start-up
 * reads everything in one session, closes it, shows the curves in the form and then calls
 * saveSetup, which writes the form's values back in a second session. Loading for an open project
 * reads the same sections but takes the curves and custom selections from the project's
 * parameters. Key names are built from prefixes and 1-based numbers, and memos change their line
 * ends between the form and the store.
 */
#include "core/setup/setup_persistence.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_table.h"
#include "core/setup/settings_keys.h"

#include <cmath>

namespace wattmark {

namespace {

// This order is also the index order of form.methodSelected in saveSetup.
constexpr std::array<QLatin1StringView, 3> MethodFlagNames {keys::DamperFlag, keys::InletVaneFlag, keys::ValveFlag};

// CUSTOM1, CUSTOM2 (the switches) and CUSTOM1TITLE, CUSTOM2TITLE.
QString customName(int custom, QLatin1StringView suffix = {})
{
    // Indexes are 0-based and names 1-based: custom 0 gives the prefix followed by "1", then the
    // suffix, if any.
    return keys::CustomCurvePrefix + QString::number(custom + 1) + suffix;
}

QString optionName(int option)
{
    // Option 0 gives the prefix followed by "1".
    return keys::ReportOptionPrefix + QString::number(option + 1);
}

QString closingLineName(int line)
{
    return keys::ClosingLinePrefix + QString::number(line + 1);
}

// Memo lines are kept with "\n" and stored joined by CR LF; any of CR LF, CR or LF breaks a
// stored text into lines.
QString memoFromStore(QString text)
{
    // CR LF is replaced first; replacing lone CRs first would turn each CR LF into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString memoToStore(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

// A curve box's text in the store: its number with three decimals and "."; an empty box stays empty.
QString storedCurveText(const QString &boxText)
{
    if (boxText.isEmpty())
        return {};
    // Parsed in the user's locale and formatted again, so "0,97" in a comma locale is stored as
    // "0.970".
    return FormatPlainNumber(3, parseLocaleNumber(boxText).value);
}

Done<SettingsProblem> firstOf(const Done<SettingsProblem> &first, const Done<SettingsProblem> &second)
{
    // The first result is used unless it tests false, so when both results carry a problem the
    // earlier one is reported.
    return !first ? first : second;
}

void readCurves(SettingsStore &store, ProgramSetup &setup)
{
    // Each value goes through readStoredNumber, so a missing, unparsable or out-of-range value is
    // rewritten in the store with its default text. That is why the store must be writable and
    // open here.
    for (Curve curve : AllCurves)
        for (int point = 0; point < FlowPointCount; ++point)
            setup.curves[static_cast<int>(curve)][point]
                = readStoredNumber(store, keys::Curves, curveValueName(curve, point), curveDefaultText(curve, point),
                                   CurveValueMinimum, CurveValueMaximum);
}

// DAMPER, INLETVANE and VALVE are read like the other flags, but nothing acts on them.
void readMethodFlags(const SettingsStore &store)
{
    for (QLatin1StringView name : MethodFlagNames)
        static_cast<void>(readFlag(store, keys::Curves, name, true));
}

void readLogoAndClosingLines(const SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    setup.logoFileName = readText(store, keys::CustomReport, keys::LogoFile);
    form.logoFileName = setup.logoFileName;
    for (int line = 0; line < 2; ++line) {
        // The form keeps the whole stored line and only memory is cut to ClosingLineKept, so a
        // later save writes back the untrimmed text.
        form.closingLines[line] = readText(store, keys::CustomReport, closingLineName(line));
        setup.closingLines[line] = form.closingLines[line].left(ClosingLineKept);
    }
}

void readPaperSize(const SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    setup.paperSize = paperSizeFromName(readText(store, keys::CustomReport, keys::Paper)).value_or(defaultPaperSize());
    form.paperSize = setup.paperSize;
}

void readReportOptions(const SettingsStore &store, ProgramSetup &setup)
{
    for (int option = 0; option < ReportOptionCount; ++option)
        setup.reportOptions[option] = readFlag(store, keys::Program, optionName(option), DefaultReportOptions[option]);
    setup.sensitivityReport = readFlag(store, keys::Sensitivity, keys::SensitivityReport, true);
}

void readMemosFromOpenStore(const SettingsStore &store, SetupForm &form)
{
    // The store is not opened here, so the caller must have it open or loaded.
    form.preparedBy = memoFromStore(readText(store, keys::User, keys::PreparedBy));
    form.companyInfo = memoFromStore(readText(store, keys::User, keys::CompanyInfo));
}

// PS, CC and CS: the power unit, the custom currency code and the currency mode. A mode outside
// 0..3 is written back as "0"; one that is not a number at all selects the euro as well.
void readUnitsAndCurrency(SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    form.kwChecked = readFlag(store, keys::Program, keys::PowerInKw, true);
    setup.powerInKw = form.kwChecked;

    // CC defaults to "-" when missing; the form and memory get the same cut text.
    setup.customCurrencyCode
        = readText(store, keys::Program, keys::CustomCurrency, QStringLiteral("-")).left(CustomCurrencyKept);
    form.customCurrency = setup.customCurrencyCode;

    int mode = 0;
    if (const auto stored = store.value(keys::Program, keys::CurrencyMode)) {
        bool isInteger = false;
        const int storedMode = stored->trimmed().toInt(&isInteger, 10);
        // Only integer text is rewritten, so a non-numeric mode stays in the store until a save
        // replaces it with the form's mode.
        if (isInteger && storedMode >= 0 && storedMode < CurrencyModeCount)
            mode = storedMode;
        else if (isInteger)
            store.setValue(keys::Program, keys::CurrencyMode, QStringLiteral("0"));
    }
    // The form's choice is set before the setup takes the same mode with the stored custom code.
    form.checkCurrency(mode);
    setup.setCurrency(mode, setup.customCurrencyCode);
}

} // namespace

double readStoredNumber(SettingsStore &store, const QString &section, const QString &name, const QString &defaultText,
                        double minimum, double maximum)
{
    // A missing key parses the default text, which then faces the same checks as a stored value.
    const ParsedNumber<double> stored = parsePlainNumber(store.value(section, name).value_or(defaultText));
    // Both bounds are inclusive.
    if (stored.ok && std::isfinite(stored.value) && stored.value >= minimum && stored.value <= maximum)
        return stored.value;
    store.setValue(section, name, defaultText);
    // The default's parsed value is returned without checking ok, so defaultText has to be a plain
    // number.
    return parsePlainNumber(defaultText).value;
}

Done<SettingsProblem> loadSetupAtStartup(SettingsStore &store, ProgramSetup &setup, SetupForm &form,
                                         ParameterTable &parameters)
{
    // The parameters reach the form first; after the save, storeFormInParameters sends the form
    // back into the parameters.
    showParametersInForm(form, parameters);

    // One session covers all the reads, so the file is read once and the repairs made while
    // reading are written once, at close.
    SettingsSession session(store);
    readCurves(store, setup);

    readMethodFlags(store);
    for (int custom = 0; custom < 2; ++custom) {
        setup.customSelected[custom] = readFlag(store, keys::Curves, customName(custom), false);
        form.customSelected[custom] = setup.customSelected[custom];
    }
    for (int custom = 0; custom < 2; ++custom) {
        setup.customTitles[custom] = readText(store, keys::Curves, customName(custom, keys::CustomCurveTitleSuffix),
                                              defaultCustomTitle(custom))
                                         .left(CustomTitleKept);
        form.customTitles[custom] = setup.customTitles[custom];
    }
    readLogoAndClosingLines(store, setup, form);
    readPaperSize(store, setup, form);
    readReportOptions(store, setup);
    form.reportOptions = setup.reportOptions;
    form.sensitivityReport = setup.sensitivityReport;
    readMemosFromOpenStore(store, form);
    readUnitsAndCurrency(store, setup, form);
    // Closed before saveSetup, which opens its own session; the store is therefore written twice,
    // first with the repairs and then with the whole setup.
    const auto readProblem = session.close();

    // Must come before saveSetup, which takes the curve values from the form's texts and not from
    // memory.
    form.showCurves(setup.curves);
    const auto saveProblem = saveSetup(store, setup, form, parameters);
    storeFormInParameters(form, parameters);
    // A problem met while reading is reported before one met while saving.
    return firstOf(readProblem, saveProblem);
}

Done<SettingsProblem> loadSetupForOpenProject(SettingsStore &store, ProgramSetup &setup, SetupForm &form,
                                              const ParameterTable &parameters)
{
    SettingsSession session(store);
    readCurves(store, setup);
    readMethodFlags(store);
    for (int custom = 0; custom < 2; ++custom)
        static_cast<void>(readFlag(store, keys::Curves, customName(custom), false));
    // Replaces the curves just read from the store with the project's curves.
    takeCurvesFromParameters(setup, parameters);
    // Copied after the parameters are applied, so the form shows the project's choices rather than
    // the stored flags.
    form.customSelected = setup.customSelected;
    readLogoAndClosingLines(store, setup, form);
    readPaperSize(store, setup, form);
    readReportOptions(store, setup);
    readMemosFromOpenStore(store, form);
    readUnitsAndCurrency(store, setup, form);
    // Only the repairs made while reading are written; nothing is written back from the form.
    return session.close();
}

Done<SettingsProblem> saveSetup(SettingsStore &store, ProgramSetup &setup, SetupForm &form, ParameterTable &parameters)
{
    SettingsSession session(store);
    for (Curve curve : AllCurves) {
        for (int point = 0; point < FlowPointCount; ++point) {
            // The form's text feeds both targets: the store gets the "." form with three decimals,
            // and memory gets the value parsed in the user's locale.
            const QString &text = form.curveText(curve, point);
            store.setValue(keys::Curves, curveValueName(curve, point), storedCurveText(text));
            setup.curves[static_cast<int>(curve)][point] = parseLocaleNumber(text).value;
        }
    }
    for (int custom = 0; custom < 2; ++custom) {
        store.setValue(keys::Curves, customName(custom, keys::CustomCurveTitleSuffix), form.customTitles[custom]);
        // The store gets the full title; memory gets it cut to CustomTitleKept.
        setup.customTitles[custom] = form.customTitles[custom].left(CustomTitleKept);
    }
    for (int method = 0; method < 3; ++method)
        writeFlag(store, keys::Curves, MethodFlagNames[method], form.methodSelected[method]);
    for (int custom = 0; custom < 2; ++custom) {
        writeFlag(store, keys::Curves, customName(custom), form.customSelected[custom]);
        setup.customSelected[custom] = form.customSelected[custom];
    }
    for (int option = 0; option < ReportOptionCount; ++option)
        writeFlag(store, keys::Program, optionName(option), form.reportOptions[option]);
    writeFlag(store, keys::Sensitivity, keys::SensitivityReport, form.sensitivityReport);

    writeFlag(store, keys::Program, keys::PowerInKw, form.kwChecked);
    setup.powerInKw = form.kwChecked;

    const int mode = form.checkedCurrencyMode();
    store.setValue(keys::Program, keys::CurrencyMode, QString::number(mode));
    // The code in memory changes only for mode 3; with other modes it keeps its earlier value,
    // while the store and setCurrency get the form's text.
    if (mode == 3)
        setup.customCurrencyCode = form.customCurrency.left(CustomCurrencyKept);
    setup.setCurrency(mode, form.customCurrency);
    store.setValue(keys::Program, keys::CustomCurrency, form.customCurrency);

    setup.reportOptions = form.reportOptions;
    setup.sensitivityReport = form.sensitivityReport;
    store.setValue(keys::CustomReport, keys::LogoFile, form.logoFileName);
    setup.logoFileName = form.logoFileName;
    store.setValue(keys::CustomReport, keys::Paper, paperSizeName(form.paperSize));
    setup.paperSize = form.paperSize;
    for (int line = 0; line < 2; ++line) {
        store.setValue(keys::CustomReport, closingLineName(line), form.closingLines[line]);
        setup.closingLines[line] = form.closingLines[line].left(ClosingLineKept);
    }
    store.setValue(keys::User, keys::PreparedBy, memoToStore(form.preparedBy));
    store.setValue(keys::User, keys::CompanyInfo, memoToStore(form.companyInfo));
    const auto problem = session.close();

    // Done after the store is closed: list index 1 and parameter 1.0 for a selected custom curve,
    // and 0 and 0.0 otherwise.
    for (int custom = 0; custom < 2; ++custom) {
        form.customListIndex[custom] = setup.customSelected[custom] ? 1 : 0;
        parameters.setValue(CustomSelectionTags[custom], setup.customSelected[custom] ? 1.0f : 0.0f);
    }
    return problem;
}

// The store is const and not opened here, so the values are whatever the store already holds.
void readReportSettings(const SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    readReportOptions(store, setup);
    form.reportOptions = setup.reportOptions;
    form.sensitivityReport = setup.sensitivityReport;
    readLogoAndClosingLines(store, setup, form);
    readPaperSize(store, setup, form);
    readMemosFromOpenStore(store, form);
}

Done<SettingsProblem> readMemos(SettingsStore &store, SetupForm &form)
{
    // The session loads the store when it is not already open, and its close saves it and gives
    // the result returned here.
    SettingsSession session(store);
    readMemosFromOpenStore(store, form);
    return session.close();
}

} // namespace wattmark
