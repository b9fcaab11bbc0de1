#include "cli/project_estimate.h"

#include "parameters/parameter_table.h"
#include "project/project_file.h"
#include "setup/settings_store.h"
#include "setup/setup_persistence.h"

#include <QCoreApplication>
#include <QTextStream>

namespace wattmark::cli {

namespace {

// Files up to this size are read at once.
constexpr qint64 SmallFileLimit = 1024 * 1024;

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

// The estimation window's duty cycle check: its message when the ten percentages do not total
// exactly 100.
std::optional<QString> dutyCycleProblem(const DutyStrings &duty)
{
    const std::int64_t total = dutyTotal(duty);
    if (total == 100)
        return std::nullopt;
    return QCoreApplication::translate("TFANFORM", "Total Duty Cycle Percentages should equal 100%", "IDS_240") + u'\n'
        + QCoreApplication::translate("TFANFORM", "Percentages entered currently equal: ", "IDS_241")
        + QString::number(total) + u'%';
}

} // namespace

ProjectEstimator::ProjectEstimator(const ProgramSetup &setup)
    : m_setup(setup)
    , m_parameters(std::make_unique<ProjectParameters>())
{
    m_registered = !m_parameters->RegisterAllParameters();
    if (!m_registered)
        return;
    // The program's start-up on an empty store: the setup's defaults go into the table with the
    // three decimals the setup window shows, so a file without curve lines is estimated with the
    // curves the program would have in effect for it. Nothing of the user's is read or written.
    MemorySettingsStore noSettings;
    ProgramSetup startupSetup;
    SetupForm startupForm;
    Load_OPT2(noSettings, startupSetup, startupForm, m_parameters->working);
    m_startingTable = m_parameters->working;
}

ProjectEstimator::~ProjectEstimator() = default;

std::optional<ProjectEstimate> ProjectEstimator::estimate(const QString &fileName, QTextStream &err,
                                                          QString *dutyCycleError)
{
    const auto tell = [&err, &fileName](const ReaderMessage &message) {
        err << fileName << ": " << message.text << '\n';
        return true;
    };
    ParameterTable &working = m_parameters->working;
    working = m_startingTable;
    // A project file is small: read once, it is checked and loaded from memory. A large one
    // is read twice, line by line, as the program reads it.
    const SmallFile file = readSmallFile(fileName, SmallFileLimit);
    if (file.error) {
        err << fileName << ": " << file.error->text << '\n';
        return std::nullopt;
    }
    const auto read = [&](ParameterTable &table, ReadMode mode, const ReaderQuestion &ask) {
        return file.tooLarge ? readProjectFile(fileName, table, m_parameters->count(), mode, ask)
                             : readProjectBytes(file.bytes, table, m_parameters->count(), mode, ask);
    };
    // With every question answered OK, the loading pass finds everything the checking pass
    // would. A file it reads without a single message is therefore read once; any other file
    // is read again in both passes, so its messages come as Open Project shows them.
    bool quiet = true;
    ProjectReadResult loaded = read(working, ReadMode::Load, [&quiet](const ReaderMessage &) {
        quiet = false;
        return true;
    });
    if (!quiet) {
        working = m_startingTable;
        const ProjectReadResult checked = read(m_parameters->check, ReadMode::Check, tell);
        if (checked.systemError) {
            err << fileName << ": " << checked.systemError->text << '\n';
            return std::nullopt;
        }
        if (!checked.accepted)
            return std::nullopt;
        loaded = read(working, ReadMode::Load, tell);
    }
    if (loaded.systemError)
        err << fileName << ": " << loaded.systemError->text << '\n';
    if (!loaded.accepted)
        return std::nullopt;
    if (loaded.document.applicationType != 1 && loaded.document.applicationType != 2) {
        err << fileName << ": "
            << QCoreApplication::translate("wattmark-cli", "a cooling tower project cannot be estimated.") << '\n';
        return std::nullopt;
    }

    const DutyStrings duty = dutyTexts(working);
    if (const std::optional<QString> problem = dutyCycleProblem(duty)) {
        for (const QString &line : problem->split(u'\n'))
            err << fileName << ": " << line << '\n';
        if (dutyCycleError)
            *dutyCycleError = *problem;
        return std::nullopt;
    }

    ProjectEstimate estimate;
    estimate.file = fileName;
    estimate.document = loaded.document;
    estimate.setup = m_setup;
    estimate.kind = loaded.document.applicationType == 2 ? ApplicationKind::Pump : ApplicationKind::Fan;
    SetupForm form;
    applyProjectFile(loaded, estimate.setup, form, nullptr);
    takeCurvesFromParameters(estimate.setup, working);
    estimate.inputs = readInputs(inputTexts(working), duty, estimate.setup);
    computeEstimate(estimate.inputs, estimate.setup.curves, estimate.kind, estimate.results);
    estimate.summary = summarizeEstimate(estimate.results, estimate.inputs, estimate.kind, estimate.setup);
    return estimate;
}

} // namespace wattmark::cli
