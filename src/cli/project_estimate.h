#pragma once
// A project file estimated as the program does it after Open Project: the file read as Open Project
// reads it (a checking pass and a loading pass), its curves, custom methods, power unit and currency made the ones in
// effect, and the estimate the results page shows. No settings are read or written.

#include "core/estimation/estimate.h"
#include "core/estimation/results_ranking.h"
#include "core/parameters/parameter_table.h"
#include "core/project/project_reader.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTextStream;

namespace wattmark {
class ProjectParameters;
}

namespace wattmark::cli {

// One line of a file's messages for stderr, named after the file, without its line end.
using MessageLine = std::function<void(const QString &line)>;

// The messages about single lines of a file that are told; the rest are counted in one line.
inline constexpr int LineMessagesShown = 100;

// The drive's system curve of a what-if run (--static-head, --min-speed): a value given replaces
// the project file's.
struct SystemCurveOverride
{
    std::optional<double> staticHeadPercent;
    std::optional<double> minimumSpeedPercent;
};

struct ProjectEstimate
{
    QString file;
    ApplicationKind kind {ApplicationKind::Fan};
    ProjectDocument document; // the customer and project texts among others
    ProgramSetup setup; // the file's curves, custom methods, power unit and currency
    EstimateInputs inputs;
    EstimateResults results;
    EstimateSummary summary;
    QStringList systemCurveWarnings; // the warnings of the drive's system curve, as sentences
};

class ProjectEstimator
{
public:
    // `setup` is the setup the files' own values go into (report options, logo and the like stay
    // as given).
    explicit ProjectEstimator(const ProgramSetup &setup = {});
    ~ProjectEstimator();
    ProjectEstimator(const ProjectEstimator &) = delete;
    ProjectEstimator &operator=(const ProjectEstimator &) = delete;

    // False when the project parameters could not be registered (nothing can be estimated).
    bool registered() const { return m_registered; }

    // The parameter table every file is read into: the one the program has after its start-up
    // with no settings stored, the default setup's curves and custom selections copied in. What
    // a file leaves out keeps these values, as it does when the program opens the file.
    const ParameterTable &startingTable() const { return m_startingTable; }

    // The system curve every later estimate uses instead of the files' own, where given.
    void setSystemCurveOverride(const SystemCurveOverride &values) { m_systemCurveOverride = values; }

    // The estimate of `fileName`; none when the file cannot be read, is refused, is not a fan or
    // pump project or its duty cycle does not total 100 (the estimation window computes nothing
    // then either). Every question of the reader is answered OK; the messages go to `tell` as
    // they come, line by line, each named after the file, at most LineMessagesShown of them
    // about single lines of the file. A duty cycle that does not total 100 also leaves the
    // check's message in `dutyCycleError`, when given. `systemCurve`, when given, receives the
    // system curve of a file that was read, the override applied.
    std::optional<ProjectEstimate> estimate(const QString &fileName, const MessageLine &tell,
                                            QString *dutyCycleError = nullptr,
                                            SystemCurveOverride *systemCurve = nullptr);
    // The same with the messages written to `err`.
    std::optional<ProjectEstimate> estimate(const QString &fileName, QTextStream &err,
                                            QString *dutyCycleError = nullptr);

private:
    ProgramSetup m_setup;
    std::unique_ptr<ProjectParameters> m_parameters;
    ParameterTable m_startingTable;
    bool m_registered {false};
    SystemCurveOverride m_systemCurveOverride;
};

} // namespace wattmark::cli
