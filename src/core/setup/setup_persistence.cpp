#include "core/setup/setup_persistence.h"

#include "core/numbers/locale_parse.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_table.h"

#include <cmath>

namespace wattmark {

namespace {

const QString Eff = QStringLiteral("EFF");
const QString Program = QStringLiteral("PROGRAM");
const QString CustomReport = QStringLiteral("CUSTOMREP");
const QString User = QStringLiteral("USER");
// The report's sensitivity page is switched in the section of the sensitivity's spans.
const QString Sensitivity = QStringLiteral("SENSITIVITY");
const QString SensitivityReport = QStringLiteral("REPORT");

constexpr std::array<const char *, 3> MethodFlagNames {"DAMPER", "INLETVANE", "VALVE"};

QString customName(int custom, const char *suffix)
{
    return QStringLiteral("CUSTOM%1%2").arg(custom + 1).arg(QLatin1String(suffix));
}

QString optionName(int option)
{
    return QStringLiteral("L%1").arg(option + 1);
}

QString closingLineName(int line)
{
    return QStringLiteral("CL%1").arg(line + 1);
}

// Memo lines are kept with "\n" and stored joined by CR LF; any of CR LF, CR or LF breaks a
// stored text into lines.
QString memoFromStore(QString text)
{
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
    return FormatPlainNumber(3, parseLocaleNumber(boxText).value);
}

std::optional<SettingsProblem> firstOf(const std::optional<SettingsProblem> &first,
                                       const std::optional<SettingsProblem> &second)
{
    return first ? first : second;
}

void readCurves(SettingsStore &store, ProgramSetup &setup)
{
    for (Curve curve : AllCurves)
        for (int point = 0; point < FlowPointCount; ++point)
            setup.curves[static_cast<int>(curve)][point]
                = readStoredNumber(store, Eff, curveValueName(curve, point), curveDefaultText(curve, point),
                                   CurveValueMinimum, CurveValueMaximum);
}

// DAMPER, INLETVANE and VALVE are read like the other flags, but nothing acts on them.
void readMethodFlags(const SettingsStore &store)
{
    for (const char *name : MethodFlagNames)
        static_cast<void>(readFlag(store, Eff, QLatin1String(name), true));
}

void readLogoAndClosingLines(const SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    setup.logoFileName = readText(store, CustomReport, QStringLiteral("LOGOFN"));
    form.logoFileName = setup.logoFileName;
    for (int line = 0; line < 2; ++line) {
        form.closingLines[line] = readText(store, CustomReport, closingLineName(line));
        setup.closingLines[line] = form.closingLines[line].left(ClosingLineKept);
    }
}

void readPaperSize(const SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    setup.paperSize
        = paperSizeFromName(readText(store, CustomReport, QStringLiteral("PAPER"))).value_or(defaultPaperSize());
    form.paperSize = setup.paperSize;
}

void readReportOptions(const SettingsStore &store, ProgramSetup &setup)
{
    for (int option = 0; option < ReportOptionCount; ++option)
        setup.reportOptions[option] = readFlag(store, Program, optionName(option), DefaultReportOptions[option]);
    setup.sensitivityReport = readFlag(store, Sensitivity, SensitivityReport, true);
}

void readMemosFromOpenStore(const SettingsStore &store, SetupForm &form)
{
    form.preparedBy = memoFromStore(readText(store, User, QStringLiteral("PREP")));
    form.companyInfo = memoFromStore(readText(store, User, QStringLiteral("CPINFO")));
}

// PS, CC and CS: the power unit, the custom currency code and the currency mode. A mode outside
// 0..3 is written back as "0"; one that is not a number at all selects the euro as well.
void readUnitsAndCurrency(SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    form.kwChecked = readFlag(store, Program, QStringLiteral("PS"), true);
    setup.powerInKw = form.kwChecked;

    setup.customCurrencyCode
        = readText(store, Program, QStringLiteral("CC"), QStringLiteral("-")).left(CustomCurrencyKept);
    form.customCurrency = setup.customCurrencyCode;

    int mode = 0;
    if (const auto stored = store.value(Program, QStringLiteral("CS"))) {
        bool isInteger = false;
        const int storedMode = stored->trimmed().toInt(&isInteger, 10);
        if (isInteger && storedMode >= 0 && storedMode < CurrencyModeCount)
            mode = storedMode;
        else if (isInteger)
            store.setValue(Program, QStringLiteral("CS"), QStringLiteral("0"));
    }
    form.checkCurrency(mode);
    setup.setCurrency(mode, setup.customCurrencyCode);
}

} // namespace

double readStoredNumber(SettingsStore &store, const QString &section, const QString &name, const QString &defaultText,
                        double minimum, double maximum)
{
    const ParsedNumber<double> stored = parsePlainNumber(store.value(section, name).value_or(defaultText));
    if (stored.ok && std::isfinite(stored.value) && stored.value >= minimum && stored.value <= maximum)
        return stored.value;
    store.setValue(section, name, defaultText);
    return parsePlainNumber(defaultText).value;
}

std::optional<SettingsProblem> loadSetupAtStartup(SettingsStore &store, ProgramSetup &setup, SetupForm &form,
                                                  ParameterTable &parameters)
{
    showParametersInForm(form, parameters);

    SettingsSession session(store);
    readCurves(store, setup);

    readMethodFlags(store);
    for (int custom = 0; custom < 2; ++custom) {
        setup.customSelected[custom] = readFlag(store, Eff, customName(custom, ""), false);
        form.customSelected[custom] = setup.customSelected[custom];
    }
    for (int custom = 0; custom < 2; ++custom) {
        setup.customTitles[custom]
            = readText(store, Eff, customName(custom, "TITLE"), defaultCustomTitle(custom)).left(CustomTitleKept);
        form.customTitles[custom] = setup.customTitles[custom];
    }
    readLogoAndClosingLines(store, setup, form);
    readPaperSize(store, setup, form);
    readReportOptions(store, setup);
    form.reportOptions = setup.reportOptions;
    form.sensitivityReport = setup.sensitivityReport;
    readMemosFromOpenStore(store, form);
    readUnitsAndCurrency(store, setup, form);
    const auto readProblem = session.close();

    form.showCurves(setup.curves);
    const auto saveProblem = saveSetup(store, setup, form, parameters);
    storeFormInParameters(form, parameters);
    return firstOf(readProblem, saveProblem);
}

std::optional<SettingsProblem> loadSetupForOpenProject(SettingsStore &store, ProgramSetup &setup, SetupForm &form,
                                                       const ParameterTable &parameters)
{
    SettingsSession session(store);
    readCurves(store, setup);
    readMethodFlags(store);
    for (int custom = 0; custom < 2; ++custom)
        static_cast<void>(readFlag(store, Eff, customName(custom, ""), false));
    takeCurvesFromParameters(setup, parameters);
    form.customSelected = setup.customSelected;
    readLogoAndClosingLines(store, setup, form);
    readPaperSize(store, setup, form);
    readReportOptions(store, setup);
    readMemosFromOpenStore(store, form);
    readUnitsAndCurrency(store, setup, form);
    return session.close();
}

std::optional<SettingsProblem> saveSetup(SettingsStore &store, ProgramSetup &setup, SetupForm &form,
                                         ParameterTable &parameters)
{
    SettingsSession session(store);
    for (Curve curve : AllCurves) {
        for (int point = 0; point < FlowPointCount; ++point) {
            const QString &text = form.curveText(curve, point);
            store.setValue(Eff, curveValueName(curve, point), storedCurveText(text));
            setup.curves[static_cast<int>(curve)][point] = parseLocaleNumber(text).value;
        }
    }
    for (int custom = 0; custom < 2; ++custom) {
        store.setValue(Eff, customName(custom, "TITLE"), form.customTitles[custom]);
        setup.customTitles[custom] = form.customTitles[custom].left(CustomTitleKept);
    }
    for (int method = 0; method < 3; ++method)
        writeFlag(store, Eff, QLatin1String(MethodFlagNames[method]), form.methodSelected[method]);
    for (int custom = 0; custom < 2; ++custom) {
        writeFlag(store, Eff, customName(custom, ""), form.customSelected[custom]);
        setup.customSelected[custom] = form.customSelected[custom];
    }
    for (int option = 0; option < ReportOptionCount; ++option)
        writeFlag(store, Program, optionName(option), form.reportOptions[option]);
    writeFlag(store, Sensitivity, SensitivityReport, form.sensitivityReport);

    writeFlag(store, Program, QStringLiteral("PS"), form.kwChecked);
    setup.powerInKw = form.kwChecked;

    const int mode = form.checkedCurrencyMode();
    store.setValue(Program, QStringLiteral("CS"), QString::number(mode));
    if (mode == 3)
        setup.customCurrencyCode = form.customCurrency.left(CustomCurrencyKept);
    setup.setCurrency(mode, form.customCurrency);
    store.setValue(Program, QStringLiteral("CC"), form.customCurrency);

    setup.reportOptions = form.reportOptions;
    setup.sensitivityReport = form.sensitivityReport;
    store.setValue(CustomReport, QStringLiteral("LOGOFN"), form.logoFileName);
    setup.logoFileName = form.logoFileName;
    store.setValue(CustomReport, QStringLiteral("PAPER"), paperSizeName(form.paperSize));
    setup.paperSize = form.paperSize;
    for (int line = 0; line < 2; ++line) {
        store.setValue(CustomReport, closingLineName(line), form.closingLines[line]);
        setup.closingLines[line] = form.closingLines[line].left(ClosingLineKept);
    }
    store.setValue(User, QStringLiteral("PREP"), memoToStore(form.preparedBy));
    store.setValue(User, QStringLiteral("CPINFO"), memoToStore(form.companyInfo));
    const auto problem = session.close();

    for (int custom = 0; custom < 2; ++custom) {
        form.customListIndex[custom] = setup.customSelected[custom] ? 1 : 0;
        parameters.setValue(CustomSelectionTags[custom], setup.customSelected[custom] ? 1.0f : 0.0f);
    }
    return problem;
}

void readReportSettings(const SettingsStore &store, ProgramSetup &setup, SetupForm &form)
{
    readReportOptions(store, setup);
    form.reportOptions = setup.reportOptions;
    form.sensitivityReport = setup.sensitivityReport;
    readLogoAndClosingLines(store, setup, form);
    readPaperSize(store, setup, form);
    readMemosFromOpenStore(store, form);
}

std::optional<SettingsProblem> readMemos(SettingsStore &store, SetupForm &form)
{
    SettingsSession session(store);
    readMemosFromOpenStore(store, form);
    return session.close();
}

} // namespace wattmark
