#pragma once
// From a project file to its results, the way Open Project and the estimation window go:
//   1. the file read: a checking pass, then a loading pass; the reader's questions go to the caller
//   2. the file's curves, custom methods, power unit and currency made the ones in effect
//   3. the application checked: a cooling tower project is opened but not estimated
//   4. the duty cycle checked: the ten percentages must total 100
//   5. the estimate computed and summarised as the results page shows it
//
// The window runs the steps one at a time, with the user's answers, its own settings and the
// user's edits between them. ProjectEstimator runs them all on one file after another for the
// command-line tool and any batch of files. Nothing here shows anything; only step 2 writes
// settings, and only into a settings store the caller hands it (the program's own).

#include "core/estimation/estimate.h"
#include "core/estimation/results_ranking.h"
#include "core/parameters/parameter_table.h"
#include "core/project/project_reader.h"
#include "core/result/expected.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace wattmark {

// ---- 1. reading

// Open Project's reading of one file into `parameters`: the checking pass into the check table,
// then the loading pass into the working table; without `checkFirst` the loading pass alone (a
// recent file, the file named on the command line). Each question is asked once, and Cancel
// stops the reading.
ProjectReadResult readProjectToOpen(const ProjectReadPass &read, ProjectParameters &parameters, bool checkFirst,
                                    const ReaderQuestion &ask);

// ---- 2. the file's setup in effect

// An accepted file's custom titles, currency and power unit, and the curves and custom
// selections of the loaded `table`, made the ones in effect in `setup` and `form`. With the
// program's settings store the power unit and currency are also written to it and the rest of
// the setup is read from it again, as Open Project does; without one nothing is read or written.
// Returns what the store ran into, if anything.
Done<SettingsProblem> takeProjectSetup(const ProjectReadResult &read, const ParameterTable &table, ProgramSetup &setup,
                                       SetupForm &form, SettingsStore *store = nullptr);

// ---- 3. the application

// What a project is estimated as: a fan or a pump. None for any other application (a cooling
// tower project is opened, but the estimation window is not shown for it).
std::optional<ApplicationKind> estimatedApplication(const ProjectDocument &document);

// ---- 4. the duty cycle

// The System Data inputs of a loaded project as the page's boxes show them: the table's values
// with the decimals of their parameters, the system curve with one decimal.
InputTexts projectInputTexts(const ParameterTable &table, double staticHeadPercent, double minimumSpeedPercent);
DutyStrings projectDutyStrings(const ParameterTable &table);

// The duty cycle check: its message when the ten percentages do not total exactly 100.
std::optional<QString> dutyCycleProblem(const DutyStrings &duty);

// ---- 5. the estimate

// An estimate and what the results page shows of it.
struct ProjectFigures
{
    EstimateInputs inputs;
    EstimateResults results;
    EstimateSummary summary;
    QStringList systemCurveWarnings; // the warnings of the drive's system curve, as sentences
};

// The inputs read from their texts, the estimate for `kind` computed with the setup's curves,
// and summarised. The results are filled in place, so what holds a reference to them (the
// window's charts) sees the new estimate.
void estimateProject(const InputTexts &texts, const DutyStrings &duty, const ProgramSetup &setup, ApplicationKind kind,
                     ProjectFigures &figures);

// ---- all steps on one file

// The drive's system curve of a what-if run: a value given replaces the project file's.
struct SystemCurveOverride
{
    std::optional<double> staticHeadPercent;
    std::optional<double> minimumSpeedPercent;
};

struct ProjectEstimate : ProjectFigures
{
    QString file;
    ApplicationKind kind {ApplicationKind::Fan};
    ProjectDocument document; // the customer and project texts among others; the system curve used
    ProgramSetup setup; // the file's curves, custom methods, power unit and currency
    // Where the duty cycle was replaced: whether the operating hours were replaced with it
    // (setOperatingTimeReplacement) or are the file's own. None for the file's own duty cycle.
    std::optional<bool> operatingHoursReplaced;
};

// Operating hours used in place of each file's own, with a replaced duty cycle.
struct OperatingHoursReplacement
{
    int hoursPerDay {24};
    int daysPerWeek {7};
    int weeksPerYear {52};
};

// Why a file has no estimate.
struct ProjectNotEstimated
{
    enum class Reason {
        Unreadable, // the file could not be opened or read: `message` says why
        Refused, // the reader refused the file or was cancelled; its messages went to the questions
        Incomplete, // the file is cut off or lacks what a project needs: `message` says what
        NotFanOrPump, // a cooling tower project
        DutyCycle, // the duty cycle does not total 100: `message` is the check's
        ParameterListRefused, // the built-in parameter list was refused: `message` says why
        DutyReplacementRefused, // the duty cycle given in place of the file's has none: `message` says why
    };
    Reason reason {Reason::Refused};
    QString message;
    // The system curve of a file that was read (the override applied).
    double staticHeadPercent {0};
    double minimumSpeedPercent {0};
};

using ProjectOutcome = std::variant<ProjectEstimate, ProjectNotEstimated>;

// A duty cycle used in place of each file's own (a what-if run with a measured log): the ten
// percentages for the file's document, or why there are none.
using DutyReplacement
    = std::function<Expected<std::array<int, FlowPointCount>, QString>(const ProjectDocument &document)>;

class ProjectEstimator
{
public:
    // `setup` is the setup the files' own values go into (report options, logo, energy values and
    // the like stay as given).
    explicit ProjectEstimator(const ProgramSetup &setup = {});
    ~ProjectEstimator();
    ProjectEstimator(const ProjectEstimator &) = delete;
    ProjectEstimator &operator=(const ProjectEstimator &) = delete;

    // False when the built-in parameter list was refused (nothing can be estimated then).
    bool registered() const { return m_registered.has_value(); }

    // The parameter table every file is read into: the one the program has after its start-up
    // with no settings stored, the default setup's curves and custom selections copied in. What
    // a file leaves out keeps these values, as it does when the program opens the file.
    const ParameterTable &startingTable() const { return m_startingTable; }

    // The system curve every later estimate uses instead of the files' own, where given.
    void setSystemCurveOverride(const SystemCurveOverride &values) { m_systemCurveOverride = values; }
    // The duty cycle every later estimate uses instead of the files' own, where given.
    void setDutyReplacement(DutyReplacement replacement) { m_dutyReplacement = std::move(replacement); }
    // The operating hours every later estimate with a replaced duty cycle uses instead of the
    // files' own, where given.
    void setOperatingHoursReplacement(std::optional<OperatingHoursReplacement> hours) { m_hoursReplacement = hours; }

    // The estimate of `fileName` as the results page shows it after Open Project, or why there is
    // none. The reader's questions and messages go to `ask` as they come; Cancel refuses the file.
    // An incomplete file is refused without asking: its reason says what it lacks.
    ProjectOutcome estimate(const QString &fileName, const ReaderQuestion &ask);

private:
    ProjectReadResult read(const QString &fileName, const ReaderQuestion &ask);

    ProgramSetup m_setup;
    std::unique_ptr<ProjectParameters> m_parameters;
    Done<ParameterListError> m_registered;
    ParameterTable m_startingTable;
    SystemCurveOverride m_systemCurveOverride;
    DutyReplacement m_dutyReplacement;
    std::optional<OperatingHoursReplacement> m_hoursReplacement;
};

} // namespace wattmark
