#pragma once
// The fill step of the energy report: what each named object of the report template shows. The
// report copies the results page row by row and reads the estimate's inputs, the customer's
// details and the program setup; it computes and ranks nothing itself.
//
// The template (its pages, positions and fonts) belongs to the render layer; here an object is its
// name and what the fill sets: the whole text, the visibility and the picture file. Objects the
// fill does not know keep their template content.

#include "core/estimation/estimate.h"
#include "core/estimation/results_page.h"
#include "core/sensitivity/sensitivity.h"
#include "core/setup/program_setup.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace wattmark {

inline constexpr int ReportGraphCount = 3; // cost, hours and time graph, on the report's second page

// The customer page's texts, as typed.
struct ReportCustomer
{
    QString company; // Companyfor
    QString name; // PREPFOR
    QString title; // Titlefor
    QString address; // AddressFor
    QString cityStateZip; // ZipFor
    QString country; // CountryFor
    QString telephone; // Telfor
    QString fax; // Faxfor
};

// The customer page's texts in the order of the project file's information lines: PREPFOR,
// Titlefor, Companyfor, AddressFor, ZipFor, CountryFor, Telfor, Faxfor, EmailFor, PROJECTNAME.
inline constexpr int CustomerTextCount = 10;
ReportCustomer reportCustomer(const std::array<QString, CustomerTextCount> &texts);

// Everything the report shows besides the program setup.
struct ReportData
{
    ApplicationKind kind {ApplicationKind::Fan};
    QString projectName; // PROJECTNAME
    ReportCustomer customer;
    EstimateInputs inputs; // as the last estimate read them
    ResultsPageRows resultsPage; // what the results page shows
    QString companyInfo; // setup memo CompanyInfo, lines separated by "\n"
    QString preparedBy; // setup memo PRBY, lines separated by "\n"
    // The pictures of the cost, hours and time graphs by name (a file, or a graph the render layer
    // draws itself); empty: none.
    std::array<QString, ReportGraphCount> graphPictures;
    // The line under the duty cycle table when it was made from a measured log; empty otherwise.
    QString measuredDutyNote;
    // The savings' sensitivity against the comparison the user sees, for the report's third page;
    // none, or the setup's report option off: the report has two pages.
    std::optional<SensitivityResult> sensitivity;
    // The picture of the savings' tornado by name (a graph the render layer draws itself); empty: none.
    QString tornadoPicture;
};

// The report's content: the customer page's texts (information-line order, the project name
// last), the inputs and results page of the last estimate and the setup's two memos. The window
// and the command line both build their report from this.
ReportData makeReportData(ApplicationKind kind, const std::array<QString, CustomerTextCount> &customerTexts,
                          const EstimateInputs &inputs, const ResultsPageRows &resultsPage, const QString &companyInfo,
                          const QString &preparedBy);

// What the fill step sets on a template object.
struct ReportObjectContent
{
    QString text;
    bool visible {true};
    QString picture; // the picture file of a picture object; empty: the template's own picture
};

// Whether a picture file exists and can be read (the render layer knows how to read one).
using PictureCheck = std::function<bool(const QString &path)>;

// The customer block: company; title and name; address; city, state and zip; country; telephone
// and fax. Lines without text are left out; the lines are separated by "\n".
QString customerBlock(const ReportCustomer &customer);

// Hours per day x days per week x weeks per year, as the last estimate read them: the operating
// hours the report prints (24 x 7 x 52 gives 8736), not the calendar year the costs use.
std::int64_t reportHours(const EstimateInputs &inputs);

class ReportFill
{
public:
    // Prepares the values of every object the fill sets. The setup is only read: the letterhead
    // option (L7) plays no part, so it never keeps the company logo off the report; the logo shows
    // whenever "Use custom logo" (L3) is on and its file reads.
    ReportFill(const ReportData &data, const ProgramSetup &setup, const PictureCheck &pictureLoads);

    // Sets what the object named `name` (exact, case-sensitive) shows and returns true; returns
    // false and leaves `object` as it is for the objects the fill does not set.
    bool fillObject(const QString &name, ReportObjectContent &object) const;

    // Whether a page the template shows only with a part of the report is shown: "sensitivity"
    // (the savings' sensitivity, when the report option is on and the data has it); a page of no
    // part is always shown.
    bool showsPage(const QString &part) const;

private:
    struct ObjectFill
    {
        std::optional<QString> text;
        std::optional<bool> visible;
        std::optional<QString> picture;
    };
    void setText(const QString &name, const QString &text);
    void setRow(const QString &name, const QString &text, bool visible);
    // The block "Energy and environment": energy, CO2 and lifetime value against no speed control.
    void fillEnergyAndEnvironment(const LifetimeTexts &lifetime, const EnergyValueSettings &settings);
    // The third page: the input table and the combined ranges against the comparison.
    void fillSensitivity(const SensitivityResult &result, const ProgramSetup &setup);

    QHash<QString, ObjectFill> m_fills;
    bool m_showsSensitivity {false};
};

} // namespace wattmark
