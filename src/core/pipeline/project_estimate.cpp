#include "core/pipeline/project_estimate.h"

#include "core/estimation/system_curve.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_tags.h"
#include "core/setup/setup_persistence.h"
#include "core/storage/settings_store.h"

namespace wattmark {

namespace {

// Files up to this size are read at once.
constexpr qint64 SmallFileLimit = 1024 * 1024;

QString displayText(const ParameterTable &table, int tag)
{
    const ParameterRecord *record = table.find(tag);
    return record ? parameterDisplayText(*record) : QString();
}

} // namespace

ProjectReadResult readProjectToOpen(const ProjectReadPass &read, ProjectParameters &parameters, bool checkFirst,
                                    const ReaderQuestion &ask)
{
    return checkFirst ? checkAndLoadProject(read, parameters.check, parameters.working, ask)
                      : read(parameters.working, ReadMode::Load, ask);
}

Done<SettingsProblem> takeProjectSetup(const ProjectReadResult &read, const ParameterTable &table, ProgramSetup &setup,
                                       SetupForm &form, SettingsStore *store)
{
    const Done<SettingsProblem> written = applyProjectFile(read, setup, form, store);
    if (!store) {
        takeCurvesFromParameters(setup, table);
        return written;
    }
    // The user hears of the store's first problem only.
    const Done<SettingsProblem> reread = loadSetupForOpenProject(*store, setup, form, table);
    return !written ? written : reread;
}

std::optional<ApplicationKind> estimatedApplication(const ProjectDocument &document)
{
    switch (document.applicationType) {
    case static_cast<int>(ApplicationKind::Fan):
        return ApplicationKind::Fan;
    case static_cast<int>(ApplicationKind::Pump):
        return ApplicationKind::Pump;
    default:
        return std::nullopt;
    }
}

InputTexts projectInputTexts(const ParameterTable &table, double staticHeadPercent, double minimumSpeedPercent)
{
    auto text = [&table](int tag) {
        return displayText(table, tag);
    };
    return {text(tags::HoursPerDay),
            text(tags::DaysPerWeek),
            text(tags::WeeksPerYear),
            text(tags::EnergyPrice),
            text(tags::MotorPower),
            text(tags::MotorEfficiency),
            text(tags::Incentive),
            text(tags::DriveCost),
            FormatNumber(staticHeadRecord().decimals(), staticHeadPercent),
            FormatNumber(minimumSpeedRecord().decimals(), minimumSpeedPercent)};
}

DutyStrings projectDutyStrings(const ParameterTable &table)
{
    std::array<QString, FlowPointCount> texts;
    for (int point = 0; point < FlowPointCount; ++point)
        texts[point] = displayText(table, tags::dutyPercent(point));
    return dutyStringsFromTexts(texts);
}

std::optional<QString> dutyCycleProblem(const DutyStrings &duty)
{
    const std::int64_t total = dutyTotal(duty);
    if (total == 100)
        return std::nullopt;
    return dutyCycleMessage(total);
}

void estimateProject(const InputTexts &texts, const DutyStrings &duty, const ProgramSetup &setup, ApplicationKind kind,
                     ProjectFigures &figures)
{
    figures.inputs = readInputs(texts, duty, setup);
    computeEstimate(figures.inputs, setup.curves, kind, figures.results);
    figures.summary = summarizeEstimate(figures.results, figures.inputs, kind, setup);
    figures.systemCurveWarnings = systemCurveWarningTexts(figures.inputs);
}

ProjectEstimator::ProjectEstimator(const ProgramSetup &setup)
    : m_setup(setup)
    , m_parameters(std::make_unique<ProjectParameters>())
{
    m_registered = m_parameters->registerAllParameters();
    if (!m_registered)
        return;
    // The program's start-up on an empty store: the setup's defaults go into the table with the
    // three decimals the setup window shows, so a file without curve lines is estimated with the
    // curves the program would have in effect for it. Nothing of the user's is read or written.
    MemorySettingsStore noSettings;
    ProgramSetup startupSetup;
    SetupForm startupForm;
    loadSetupAtStartup(noSettings, startupSetup, startupForm, m_parameters->working);
    m_startingTable = m_parameters->working;
}

ProjectEstimator::~ProjectEstimator() = default;

ProjectReadResult ProjectEstimator::read(const QString &fileName, const ReaderQuestion &ask)
{
    ParameterTable &working = m_parameters->working;
    working = m_startingTable;
    // A project file is small: read once, it is checked and loaded from memory. A large one is
    // read twice, line by line, as the program reads it.
    const SmallFile file = readSmallFile(fileName, SmallFileLimit);
    if (!file.opened) {
        ProjectReadResult unreadable;
        unreadable.opened = file.opened;
        return unreadable;
    }
    const int parameterCount = m_parameters->count();
    const ProjectReadPass read = [&](ParameterTable &table, ReadMode mode, const ReaderQuestion &question) {
        return file.tooLarge ? readProjectFile(fileName, table, parameterCount, mode, question)
                             : readProjectBytes(file.bytes, table, parameterCount, mode, question);
    };
    // With every question answered OK, the loading pass finds everything the checking pass
    // would. A file it reads without a single message is therefore read once; any other file is
    // checked and loaded again, so its messages come as Open Project shows them. The first
    // message is enough to know that: that reading stops there.
    bool quiet = true;
    ProjectReadResult loaded = read(working, ReadMode::Load, [&quiet](const ReaderMessage &) {
        quiet = false;
        return false;
    });
    if (quiet)
        return loaded;
    working = m_startingTable;
    // An incomplete file is not estimated: the reader's question about it is answered Cancel and
    // its text becomes the reason (ProjectReadResult::incomplete).
    return readProjectToOpen(read, *m_parameters, true, [&ask](const ReaderMessage &message) {
        return message.kind != ReaderMessage::Incomplete && ask(message);
    });
}

ProjectOutcome ProjectEstimator::estimate(const QString &fileName, const ReaderQuestion &ask)
{
    if (!m_registered)
        return ProjectNotEstimated {ProjectNotEstimated::Reason::ParameterListRefused, m_registered.error().message};
    const ProjectReadResult loaded = read(fileName, ask);
    // The reason alone: the file is named where the message is told.
    if (!loaded.opened)
        return ProjectNotEstimated {ProjectNotEstimated::Reason::Unreadable, loaded.opened.error().reason};
    if (!loaded.accepted && !loaded.incomplete.isEmpty())
        return ProjectNotEstimated {ProjectNotEstimated::Reason::Incomplete, loaded.incomplete};
    if (!loaded.accepted)
        return ProjectNotEstimated {ProjectNotEstimated::Reason::Refused, QString()};

    ProjectDocument document = loaded.document;
    if (m_systemCurveOverride.staticHeadPercent)
        document.staticHeadPercent = *m_systemCurveOverride.staticHeadPercent;
    if (m_systemCurveOverride.minimumSpeedPercent)
        document.minimumSpeedPercent = *m_systemCurveOverride.minimumSpeedPercent;
    const std::optional<ApplicationKind> kind = estimatedApplication(document);
    if (!kind)
        return ProjectNotEstimated {ProjectNotEstimated::Reason::NotFanOrPump, QString(), document.staticHeadPercent,
                                    document.minimumSpeedPercent};
    const ParameterTable &working = m_parameters->working;
    DutyStrings duty = projectDutyStrings(working);
    if (m_dutyReplacement) {
        const Expected<std::array<int, FlowPointCount>, QString> replacement = m_dutyReplacement(document);
        if (!replacement)
            return ProjectNotEstimated {ProjectNotEstimated::Reason::DutyReplacementRefused, replacement.error(),
                                        document.staticHeadPercent, document.minimumSpeedPercent};
        const std::array<int, FlowPointCount> &percents = *replacement;
        for (int point = 0; point < FlowPointCount; ++point)
            duty[point] = QString::number(percents[point]);
    }
    if (const std::optional<QString> problem = dutyCycleProblem(duty))
        return ProjectNotEstimated {ProjectNotEstimated::Reason::DutyCycle, *problem, document.staticHeadPercent,
                                    document.minimumSpeedPercent};

    ProjectEstimate estimate;
    estimate.file = fileName;
    estimate.kind = *kind;
    estimate.document = document;
    estimate.setup = m_setup;
    SetupForm form;
    takeProjectSetup(loaded, working, estimate.setup, form);
    InputTexts texts = projectInputTexts(working, document.staticHeadPercent, document.minimumSpeedPercent);
    if (m_dutyReplacement) {
        estimate.operatingHoursReplaced = m_hoursReplacement.has_value();
        if (m_hoursReplacement) {
            texts.hoursPerDay = QString::number(m_hoursReplacement->hoursPerDay);
            texts.daysPerWeek = QString::number(m_hoursReplacement->daysPerWeek);
            texts.weeksPerYear = QString::number(m_hoursReplacement->weeksPerYear);
        }
    }
    estimateProject(texts, duty, estimate.setup, estimate.kind, estimate);
    return estimate;
}

} // namespace wattmark
