#include "cli/project_estimate.h"

#include "core/estimation/system_curve.h"
#include "core/numbers/number_format.h"
#include "core/parameters/parameter_table.h"
#include "core/project/project_reader.h"
#include "core/setup/setup_persistence.h"
#include "core/storage/settings_store.h"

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
    return {text(1), text(2), text(3), text(4), text(5), text(6), text(8), text(9), QString(), QString()};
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
    return dutyCycleMessage(total);
}

// A file's messages on their way out, each line named after the file. Of the messages about single
// lines of the file only the first LineMessagesShown are told; one line then says how many more
// there were, so a file of nothing but bad lines cannot flood the output.
class FileMessages
{
public:
    FileMessages(const QString &fileName, const MessageLine &tell)
        : m_fileName(fileName)
        , m_tell(tell)
    { }

    void reader(const ReaderMessage &message)
    {
        if (!isAboutOneLine(message.kind)) {
            file(message.text);
        } else if (m_lineMessagesShown < LineMessagesShown) {
            ++m_lineMessagesShown;
            say(message.text);
        } else {
            ++m_lineMessagesLeftOut;
        }
    }

    // A message about the whole file: after the count of what was left out before it.
    void file(const QString &text)
    {
        finish();
        say(text);
    }

    // Tells how many line messages were left out, if any.
    void finish()
    {
        if (m_lineMessagesLeftOut == 0)
            return;
        say(QCoreApplication::translate("wattmark-cli", "... and ") + QString::number(m_lineMessagesLeftOut)
            + (m_lineMessagesLeftOut == 1 ? QCoreApplication::translate("wattmark-cli", " more error", "one")
                                          : QCoreApplication::translate("wattmark-cli", " more errors")));
        m_lineMessagesLeftOut = 0;
    }

private:
    static bool isAboutOneLine(ReaderMessage::Kind kind)
    {
        return kind == ReaderMessage::LineError || kind == ReaderMessage::TagOutOfRange
            || kind == ReaderMessage::ValueOutOfRange || kind == ReaderMessage::NoMatch;
    }

    void say(const QString &text)
    {
        for (const QString &line : text.split(u'\n'))
            m_tell(m_fileName + QStringLiteral(": ") + line);
    }

    const QString &m_fileName;
    const MessageLine &m_tell;
    int m_lineMessagesShown {0};
    qint64 m_lineMessagesLeftOut {0};
};

} // namespace

ProjectEstimator::ProjectEstimator(const ProgramSetup &setup)
    : m_setup(setup)
    , m_parameters(std::make_unique<ProjectParameters>())
{
    m_registered = !m_parameters->registerAllParameters();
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

std::optional<ProjectEstimate> ProjectEstimator::estimate(const QString &fileName, QTextStream &err,
                                                          QString *dutyCycleError)
{
    return estimate(
        fileName, [&err](const QString &line) { err << line << '\n'; }, dutyCycleError);
}

std::optional<ProjectEstimate> ProjectEstimator::estimate(const QString &fileName, const MessageLine &tell,
                                                          QString *dutyCycleError, SystemCurveOverride *systemCurve)
{
    FileMessages messages(fileName, tell);
    const auto answer = [&messages](const ReaderMessage &message) {
        messages.reader(message);
        return true;
    };
    ParameterTable &working = m_parameters->working;
    working = m_startingTable;
    // A project file is small: read once, it is checked and loaded from memory. A large one
    // is read twice, line by line, as the program reads it.
    const SmallFile file = readSmallFile(fileName, SmallFileLimit);
    if (file.failure) {
        messages.file(file.failure->reason);
        return std::nullopt;
    }
    const ProjectReadPass read = [&](ParameterTable &table, ReadMode mode, const ReaderQuestion &ask) {
        return file.tooLarge ? readProjectFile(fileName, table, m_parameters->count(), mode, ask)
                             : readProjectBytes(file.bytes, table, m_parameters->count(), mode, ask);
    };
    // With every question answered OK, the loading pass finds everything the checking pass
    // would. A file it reads without a single message is therefore read once; any other file
    // is checked and loaded again, so its messages come as Open Project shows them. The first
    // message is enough to know that: that reading stops there.
    bool quiet = true;
    ProjectReadResult loaded = read(working, ReadMode::Load, [&quiet](const ReaderMessage &) {
        quiet = false;
        return false;
    });
    if (!quiet) {
        working = m_startingTable;
        loaded = checkAndLoadProject(read, m_parameters->check, working, answer);
    }
    if (loaded.failure)
        messages.file(loaded.failure->reason);
    messages.finish();
    if (!loaded.accepted)
        return std::nullopt;
    if (loaded.document.applicationType != 1 && loaded.document.applicationType != 2) {
        messages.file(QCoreApplication::translate("wattmark-cli", "a cooling tower project cannot be estimated."));
        return std::nullopt;
    }

    ProjectDocument document = loaded.document;
    if (m_systemCurveOverride.staticHeadPercent)
        document.staticHeadPercent = *m_systemCurveOverride.staticHeadPercent;
    if (m_systemCurveOverride.minimumSpeedPercent)
        document.minimumSpeedPercent = *m_systemCurveOverride.minimumSpeedPercent;
    if (systemCurve)
        *systemCurve = {document.staticHeadPercent, document.minimumSpeedPercent};

    const DutyStrings duty = dutyTexts(working);
    if (const std::optional<QString> problem = dutyCycleProblem(duty)) {
        messages.file(*problem);
        if (dutyCycleError)
            *dutyCycleError = *problem;
        return std::nullopt;
    }

    ProjectEstimate estimate;
    estimate.file = fileName;
    estimate.document = document;
    estimate.setup = m_setup;
    estimate.kind = loaded.document.applicationType == 2 ? ApplicationKind::Pump : ApplicationKind::Fan;
    SetupForm form;
    applyProjectFile(loaded, estimate.setup, form, nullptr);
    takeCurvesFromParameters(estimate.setup, working);
    // The system curve as the System Data page would show it, with one decimal.
    InputTexts texts = inputTexts(working);
    texts.staticHead = FormatNumber(staticHeadRecord().decimals(), estimate.document.staticHeadPercent);
    texts.minimumSpeed = FormatNumber(minimumSpeedRecord().decimals(), estimate.document.minimumSpeedPercent);
    estimate.inputs = readInputs(texts, duty, estimate.setup);
    computeEstimate(estimate.inputs, estimate.setup.curves, estimate.kind, estimate.results);
    estimate.summary = summarizeEstimate(estimate.results, estimate.inputs, estimate.kind, estimate.setup);
    estimate.systemCurveWarnings = systemCurveWarningTexts(estimate.inputs);
    return estimate;
}

} // namespace wattmark::cli
