#pragma once
// The names of the sections and values of the user's setup in the settings store (the registry
// key on Windows, the settings file elsewhere). Every reader and writer of the setup takes them
// from here; users' stores and administrators' scripts rely on them, so they never change.

#include <QLatin1StringView>

namespace wattmark::keys {

// [PROGRAM]: units, currency and the report's and start's switches.
inline constexpr QLatin1StringView Program {"PROGRAM"};
inline constexpr QLatin1StringView PowerInKw {"PS"}; // flag: kW (1) or HP (0)
inline constexpr QLatin1StringView CurrencyMode {"CS"}; // 0 to 3
inline constexpr QLatin1StringView CustomCurrency {"CC"}; // the custom currency's code
inline constexpr QLatin1StringView ReportOptionPrefix {"L"}; // L1 ... L7: the options (flags, ReportOption)
inline constexpr QLatin1StringView ShowWelcome {"L6"}; // flag: the welcome window at start (WelcomeMessage)

// [PRG]: the start.
inline constexpr QLatin1StringView Start {"PRG"};
inline constexpr QLatin1StringView ShowIntroduction {"RS"}; // flag: the welcome window's introduction
inline constexpr QLatin1StringView ProgramPath {"PROGRAMPATH"};
inline constexpr QLatin1StringView ProgramVersion {"PROGRAMVERSION"};

// [FHIS]: the recently used files, H1 (the latest) to H4.
inline constexpr QLatin1StringView RecentFiles {"FHIS"};
inline constexpr QLatin1StringView RecentFilePrefix {"H"};

// [EFF]: the curves (named as their boxes: VFDE100, DE100 ... C2E10), the custom curves' titles
// and switches (CUSTOM1TITLE, CUSTOM1 ...) and the methods' flags.
inline constexpr QLatin1StringView Curves {"EFF"};
inline constexpr QLatin1StringView CustomCurvePrefix {"CUSTOM"};
inline constexpr QLatin1StringView CustomCurveTitleSuffix {"TITLE"};
inline constexpr QLatin1StringView DamperFlag {"DAMPER"};
inline constexpr QLatin1StringView InletVaneFlag {"INLETVANE"};
inline constexpr QLatin1StringView ValveFlag {"VALVE"};

// [CUSTOMREP]: the report's logo, paper and closing lines (CL1, CL2).
inline constexpr QLatin1StringView CustomReport {"CUSTOMREP"};
inline constexpr QLatin1StringView LogoFile {"LOGOFN"};
inline constexpr QLatin1StringView Paper {"PAPER"};
inline constexpr QLatin1StringView ClosingLinePrefix {"CL"};

// [USER]: who prepares the reports.
inline constexpr QLatin1StringView User {"USER"};
inline constexpr QLatin1StringView PreparedBy {"PREP"};
inline constexpr QLatin1StringView CompanyInfo {"CPINFO"};

// [SENSITIVITY]: the spans of the sensitivity (named as in the project file) and the report's page.
inline constexpr QLatin1StringView Sensitivity {"SENSITIVITY"};
inline constexpr QLatin1StringView SensitivityReport {"REPORT"};

// [VALUE]: the energy value's figures and the emission factor's source.
inline constexpr QLatin1StringView EnergyValue {"VALUE"};
inline constexpr QLatin1StringView EmissionFactor {"CO2FACTOR"};
inline constexpr QLatin1StringView ServiceYears {"LIFEYEARS"};
inline constexpr QLatin1StringView DiscountRate {"DISCOUNT"};
inline constexpr QLatin1StringView Escalation {"ESCALATION"};
inline constexpr QLatin1StringView EmissionSource {"CO2SOURCE"};

} // namespace wattmark::keys
