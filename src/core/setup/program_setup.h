#pragma once
// The program setup: the values every estimation uses besides the project's own inputs. The
// efficiency curves of the six control methods, the two custom methods, the power unit, the
// currency, the report options, the logo file and the closing lines.
//
// Two value types hold it. ProgramSetup is the setup in effect. SetupForm is the setup window's
// working copy, one member per control; it keeps what the controls hold while the window is
// closed, and the loads and the save move values between the two, the settings store and the
// parameter table (setup_persistence.h).

#include "core/parameters/parameter_table.h"

#include "core/parameters/parameter_tags.h"
#include "core/sensitivity/sensitivity_ranges.h"
#include "core/setup/energy_value_settings.h"
#include "core/setup/paper_size.h"

#include <QString>

#include <array>

namespace wattmark {

class ParameterTable;

// The control methods with an efficiency curve, in the order they are stored.
enum class Curve { Vfd = 0, Damper, InletVane, Valve, Custom1, Custom2 };
inline constexpr int CurveCount = 6;
inline constexpr std::array<Curve, CurveCount> AllCurves {Curve::Vfd,   Curve::Damper,  Curve::InletVane,
                                                          Curve::Valve, Curve::Custom1, Curve::Custom2};

// Flow in percent at a flow index: 100, 90, ... 10.
constexpr int flowPercent(int flowIndex)
{
    return 100 - 10 * flowIndex;
}

// The range of a curve value (a fraction of the power at full flow), as the setup window allows it.
inline constexpr double CurveValueMinimum = 0.0;
inline constexpr double CurveValueMaximum = 1.0;

// The name of a curve value, in the settings store and as the object name of its edit box:
// "VFDE100", "DE90", "C2E10", ...
QString curveValueName(Curve curve, int flowIndex);
// The default of a curve value as the decimal text it is kept as ("0.97", "0.7683", ...).
QString curveDefaultText(Curve curve, int flowIndex);
double curveDefault(Curve curve, int flowIndex);
// The parameter table's tag of a curve value; 0 for the drive's values below 100 %, which have no
// entry of their own.
int curveTag(Curve curve, int flowIndex);

// Tags of the two custom selections (lists "Disabled", "Enabled").
inline constexpr std::array<int, 2> CustomSelectionTags {tags::CustomCurve1On, tags::CustomCurve2On};

// Text widths the setup keeps.
inline constexpr int CustomTitleKept = 30;
inline constexpr int CustomTitleTyped = 25;
inline constexpr int CurrencyTextKept = 10;
inline constexpr int CustomCurrencyKept = 5;
inline constexpr int CustomCurrencyTyped = 3;
inline constexpr int ClosingLineKept = 80;
inline constexpr int MemoTyped = 240;

// Report options L1..L7, by index 0..6.
enum ReportOption {
    ShowCustomerInformation = 0, // L1
    ShowTitle = 1, // L2
    UseCustomLogo = 2, // L3
    RoundPrices = 3, // L4, kept and stored only
    QuoteFollowUp = 4, // L5, kept and stored only
    WelcomeMessage = 5, // L6
    PreprintedLetterhead = 6, // L7
};
inline constexpr int ReportOptionCount = 7;
inline constexpr std::array<bool, ReportOptionCount> DefaultReportOptions {true,  true, false, false,
                                                                           false, true, false};

using CurveTable = std::array<std::array<double, FlowPointCount>, CurveCount>;
CurveTable defaultCurves();

// Currency modes: euro, dollar, pound sterling, user defined.
inline constexpr int CurrencyModeCount = 4;
struct CurrencyTexts
{
    QString symbol;
    QString subUnit;
};
// The symbol and sub-unit of a mode, in the active language. The user-defined currency shows
// `customSymbol` and names its sub-unit after `customCode` ("kr" gives "kr/100"). A mode outside
// 0..3 counts as the euro.
CurrencyTexts currencyTexts(int mode, const QString &customSymbol, const QString &customCode);

// The custom methods' titles before the user gave them one, in the active language.
QString defaultCustomTitle(int custom);

struct ProgramSetup
{
    CurveTable curves {defaultCurves()};
    std::array<bool, 2> customSelected {false, false};
    std::array<QString, 2> customTitles;
    bool powerInKw {true};
    int currencyMode {0};
    QString currencySymbol {QStringLiteral("$")};
    QString currencySubUnit {QStringLiteral("Cents")};
    QString customCurrencyCode {QStringLiteral("-")};
    std::array<bool, ReportOptionCount> reportOptions {DefaultReportOptions};
    QString logoFileName;
    std::array<QString, 2> closingLines;
    // The template's own paper until the settings are read; the store's default is the locale's.
    PaperSize paperSize {PaperSize::Letter};
    EnergyValueSettings energyValue; // emission factor and lifetime values
    SensitivityRanges sensitivityRanges; // the spans a project without its own uses
    bool sensitivityReport {true}; // the report's third page: the savings' sensitivity

    double curve(Curve which, int flowIndex) const { return curves[static_cast<int>(which)][flowIndex]; }
    bool option(ReportOption which) const { return reportOptions[which]; }
    void setCurrency(int mode, const QString &customSymbol);
};

// What the setup window's controls hold.
struct SetupForm
{
    // The curve boxes' texts, as typed or as shown (three decimals, the user's separators).
    std::array<std::array<QString, FlowPointCount>, CurveCount> curveTexts;
    std::array<bool, 2> customSelected {false, false}; // CUST1SELECT, CUST2SELECT
    std::array<int, 2> customListIndex {0, 0}; // CST01, CST02: 0 "Disabled", 1 "Enabled"
    std::array<QString, 2> customTitles; // CustomTitle1, CustomTitle2
    std::array<bool, 3> methodSelected {false, false, false}; // DAMPERSELECT, INLETVANESELECT, VALVESELECT
    std::array<bool, ReportOptionCount> reportOptions {DefaultReportOptions}; // check boxes L1..L7
    bool sensitivityReport {true}; // check box SensitivityReport
    bool kwChecked {true}; // KW; HP is its opposite
    std::array<bool, CurrencyModeCount> currencyChecked {true, false, false, false}; // CUR001..CUR004
    QString customCurrency {QStringLiteral("-")}; // CURRCUSTOM
    QString logoFileName; // LOGOFILEN
    PaperSize paperSize {PaperSize::Letter}; // PAPERSIZE
    QString logoHint; // LOGOFILEN's hint
    std::array<QString, 2> closingLines; // Closing_Line1, Closing_Line2
    QString companyInfo; // memo CompanyInfo, lines separated by "\n"
    QString preparedBy; // memo PRBY, lines separated by "\n"
    EnergyValueForm energyValue; // emission factor and lifetime boxes of the Preferences page

    QString &curveText(Curve which, int flowIndex) { return curveTexts[static_cast<int>(which)][flowIndex]; }
    const QString &curveText(Curve which, int flowIndex) const
    {
        return curveTexts[static_cast<int>(which)][flowIndex];
    }
    // The first checked currency button's mode, or 0 when none is checked.
    int checkedCurrencyMode() const;
    void checkCurrency(int mode);
    // Every curve box shows its value of `curves` with three decimals.
    void showCurves(const CurveTable &curves);
};

// The setup window's "&Reset": the default curves in memory and in the boxes, both custom methods
// deselected and untitled. Neither the store nor the parameter table is written.
void resetSetupToDefaults(ProgramSetup &setup, SetupForm &form);

// The parameter table's curves and custom selections shown in the form's boxes and lists, and the
// boxes and lists stored back into the table (tags 20 to 72).
void showParametersInForm(SetupForm &form, ParameterTable &parameters);
void storeFormInParameters(SetupForm &form, ParameterTable &parameters);

// The curves and custom selections of the open project (held in the parameter table) made the
// ones in effect. The drive's ten values all follow its 100 % entry.
void takeCurvesFromParameters(ProgramSetup &setup, const ParameterTable &parameters);

// What the window shows when it opens: everything from the setup in effect, except the two memos,
// which the caller reads from the settings store.
void fillFormForShowing(const ProgramSetup &setup, SetupForm &form);

} // namespace wattmark
