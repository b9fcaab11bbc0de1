// Feeds arbitrary bytes to the project file reader, in both modes, and applies what it accepts.
// Whatever the bytes, the reader must neither crash nor hang nor grow its memory without bound.

#include "parameters/parameter_table.h"
#include "project/project_file.h"
#include "setup/program_setup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace wattmark;

namespace {

const ProjectParameters &registeredParameters()
{
    static ProjectParameters *parameters = [] {
        auto *registered = new ProjectParameters;
        if (registered->RegisterAllParameters())
            std::abort();
        return registered;
    }();
    return *parameters;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ReaderQuestion answerOk = [](const ReaderMessage &message) { return !message.text.isEmpty(); };

    ParameterTable check = registeredParameters().check;
    readProjectBytes(bytes, check, RegisteredParameterCount, ReadMode::Check, answerOk);

    ParameterTable working = registeredParameters().working;
    const ProjectReadResult loaded
        = readProjectBytes(bytes, working, RegisteredParameterCount, ReadMode::Load, answerOk);
    if (loaded.accepted) {
        ProgramSetup setup;
        SetupForm form;
        applyProjectFile(loaded, setup, form, nullptr);
        takeCurvesFromParameters(setup, working);
    }
    return 0;
}
