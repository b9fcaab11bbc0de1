#include "cli/project_estimate.h"

#include "parameters/parameter_table.h"
#include "project/project_file.h"

#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

// The System Data inputs as the estimation window's edits show them (the values with the decimals
// of their parameters), so the estimate is the one the window computes.
InputTexts inputTexts(const ParameterTable &table)
{
    auto text = [&table](int tag) {
        const ParameterRecord *record = table.find(tag);
        return record ? parameterDisplayText(*record) : QString();
    };
    return {text(1), text(2), text(3), text(4), text(5), text(6), text(8), text(9)};
}

DutyStrings dutyTexts(const ParameterTable &table)
{
    std::array<QString, FlowPointCount> texts;
    for (int point = 0; point < FlowPointCount; ++point)
        if (const ParameterRecord *record = table.find(10 + point))
            texts[point] = parameterDisplayText(*record);
    return dutyStringsFromTexts(texts);
}

} // namespace

ProjectEstimator::ProjectEstimator(QTextStream &err)
    : m_err(err)
    , m_parameters(std::make_unique<ProjectParameters>())
{
    m_registered = !m_parameters->RegisterAllParameters();
}

ProjectEstimator::~ProjectEstimator() = default;

std::optional<ProjectEstimate> ProjectEstimator::estimate(const QString &file)
{
    const auto tell = [this, &file](const ReaderMessage &message) {
        m_err << file << ": " << message.text << '\n';
        return true;
    };
    ParameterTable &working = m_parameters->working;
    working.resetToDefaults();
    const ProjectReadResult checked
        = readProjectFile(file, m_parameters->check, m_parameters->count(), ReadMode::Check, tell);
    if (checked.systemError) {
        m_err << file << ": " << checked.systemError->text << '\n';
        return std::nullopt;
    }
    if (!checked.accepted)
        return std::nullopt;
    const ProjectReadResult loaded = readProjectFile(file, working, m_parameters->count(), ReadMode::Load, tell);
    if (loaded.systemError)
        m_err << file << ": " << loaded.systemError->text << '\n';
    if (!loaded.accepted)
        return std::nullopt;
    if (loaded.document.applicationType != 1 && loaded.document.applicationType != 2) {
        m_err << file << ": "
              << QCoreApplication::translate("wattmark-cli", "a cooling tower project cannot be estimated.") << '\n';
        return std::nullopt;
    }

    ProjectEstimate estimate;
    estimate.file = file;
    estimate.kind = loaded.document.applicationType == 2 ? ApplicationKind::Pump : ApplicationKind::Fan;
    SetupForm form;
    applyProjectFile(loaded, estimate.setup, form, nullptr);
    takeCurvesFromParameters(estimate.setup, working);
    estimate.inputs = readInputs(inputTexts(working), dutyTexts(working), estimate.setup);
    computeEstimate(estimate.inputs, estimate.setup.curves, estimate.kind, estimate.results);
    estimate.summary = summarizeEstimate(estimate.results, estimate.inputs, estimate.kind, estimate.setup);
    return estimate;
}

} // namespace wattmark::cli
