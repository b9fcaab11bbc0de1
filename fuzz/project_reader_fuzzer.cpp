// Feeds arbitrary bytes to the project file reader, in both modes and under both its own and the
// published format's rules, and applies what it accepts.
// Whatever the bytes, the reader must neither crash nor hang nor grow its memory without bound.

#include "core/parameters/parameter_table.h"
#include "core/project/project_reader.h"
#include "core/setup/program_setup.h"
#include "fuzz/registered_parameters.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace wattmark;
using wattmark::fuzzing::registeredParameters;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ReaderQuestion answerOk = [](const ReaderMessage &message) {
        return !message.text.isEmpty();
    };

    for (const FileRules rules : {FileRules::Ours, FileRules::Published}) {
        ParameterTable check = registeredParameters().check;
        readProjectBytes(bytes, check, RegisteredParameterCount, ReadMode::Check, answerOk, rules);

        ParameterTable working = registeredParameters().working;
        const ProjectReadResult loaded
            = readProjectBytes(bytes, working, RegisteredParameterCount, ReadMode::Load, answerOk, rules);
        if (loaded.accepted) {
            ProgramSetup setup;
            SetupForm form;
            applyProjectFile(loaded, setup, form, nullptr);
            takeCurvesFromParameters(setup, working);
        }
    }
    return 0;
}
