#pragma once
// A project file read as Open Project reads it, and estimated as the results page shows it: the
// shared first step of the command-line tool's commands.

#include "cli/cli_main.h"

#include "estimation/estimate.h"
#include "estimation/results_ranking.h"
#include "project/project_file.h"

#include <memory>
#include <optional>

class QTextStream;

namespace wattmark {
struct ProjectParameters;
}

namespace wattmark::cli {

// One estimated file.
struct FileEstimate
{
    QString file;
    ApplicationKind kind {ApplicationKind::Fan};
    ProjectDocument document; // the customer and project texts among others
    ProgramSetup setup; // the file's curves, custom methods, power unit and currency
    EstimateInputs inputs;
    EstimateResults results;
    EstimateSummary summary;
};

class ProjectEstimator
{
public:
    // Messages about a file go to `err`, named after the file. `setup` is the setup the files'
    // own values go into (report options, logo and the like stay as given).
    explicit ProjectEstimator(QTextStream &err, const ProgramSetup &setup = {});
    ~ProjectEstimator();

    // False when the built-in parameter list was rejected (the reason is on `err`).
    bool registered() const { return m_registered; }

    // The file as Open Project reads it: a checking pass, then a loading pass, every question
    // answered OK; nothing when it cannot be read or is not a fan or pump project.
    std::optional<FileEstimate> estimate(const QString &fileName);

private:
    QTextStream &m_err;
    ProgramSetup m_setup;
    std::unique_ptr<ProjectParameters> m_parameters;
    bool m_registered {false};
};

} // namespace wattmark::cli
