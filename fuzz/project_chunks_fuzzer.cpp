// Reads arbitrary bytes as a project file from disk, where a file of more than 64 KiB is read in
// chunks of 64 KiB, and compares the outcome with the reading of the same bytes in memory in one
// piece: the same questions at the same lines, the same answer, the same values. The bytes are
// placed so that a chunk boundary falls at an offset of the input's own choosing, so lines that
// cross a boundary, a CR LF split across two chunks and a long line running over one are read both
// ways.
//
// Input: two bytes choose where in the rest the boundary falls, one byte which question is answered
// with Cancel (0: none); the rest is the file's text.

#include "core/parameters/parameter_table.h"
#include "core/project/project_reader.h"
#include "fuzz/registered_parameters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace wattmark;
using wattmark::fuzzing::registeredParameters;

namespace {

constexpr qsizetype ChunkSize = 64 * 1024; // as the reader reads a file of that size or more

const QString &filePath()
{
    static QTemporaryDir *folder = [] {
        // In memory where there is such a folder: the file is written for every input.
        auto *made = QDir(QStringLiteral("/dev/shm")).exists()
            ? new QTemporaryDir(QStringLiteral("/dev/shm/wattmark-fuzz-XXXXXX"))
            : new QTemporaryDir;
        if (!made->isValid())
            std::abort();
        return made;
    }();
    static const QString path = folder->filePath(QStringLiteral("project.QVX"));
    return path;
}

struct Reading
{
    ProjectReadResult result;
    std::vector<ReaderMessage> asked;
    std::vector<float> values;
};

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "chunked reading differs from reading in one piece: %s\n", what);
        std::abort();
    }
}

template<typename Read> Reading readOnce(ReadMode mode, int cancelAt, Read &&read)
{
    Reading reading;
    const ReaderQuestion ask = [&reading, cancelAt](const ReaderMessage &message) {
        reading.asked.push_back(message);
        return static_cast<int>(reading.asked.size()) != cancelAt;
    };
    ParameterTable table = mode == ReadMode::Check ? registeredParameters().check : registeredParameters().working;
    reading.result = read(table, mode, ask);
    for (int tag = 1; tag <= RegisteredParameterCount; ++tag)
        reading.values.push_back(table.value(tag));
    return reading;
}

void compare(const Reading &inMemory, const Reading &fromFile)
{
    check(fromFile.result.opened.has_value(), "the file could not be read");
    check(inMemory.result.accepted == fromFile.result.accepted, "accepted");
    check(inMemory.asked.size() == fromFile.asked.size(), "number of questions");
    for (std::size_t index = 0; index < inMemory.asked.size(); ++index) {
        const ReaderMessage &a = inMemory.asked[index];
        const ReaderMessage &b = fromFile.asked[index];
        check(a.kind == b.kind && a.text == b.text && a.line == b.line && a.offersCancel == b.offersCancel,
              "a question");
    }
    const ProjectDocument &a = inMemory.result.document;
    const ProjectDocument &b = fromFile.result.document;
    check(a.applicationType == b.applicationType && a.powerInKw == b.powerInKw && a.currencyMode == b.currencyMode
              && a.customCurrency == b.customCurrency && a.texts == b.texts,
          "the document");
    check(inMemory.result.customCurrencySeen == fromFile.result.customCurrencySeen, "custom currency seen");
    check(inMemory.result.infoLineCount == fromFile.result.infoLineCount, "info lines");
    for (std::size_t index = 0; index < inMemory.values.size(); ++index)
        check(std::memcmp(&inMemory.values[index], &fromFile.values[index], sizeof(float)) == 0, "a value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const qsizetype textSize = static_cast<qsizetype>(size - 3);
    const qsizetype boundary = (data[0] | data[1] << 8) % (textSize + 1); // where in the text a chunk ends
    const int cancelAt = data[2];

    // Blanks and a line end before the text, so that the first chunk ends `boundary` bytes into it.
    const qsizetype lead = ChunkSize - boundary;
    QByteArray file(lead, ' ');
    if (lead > 0)
        file[lead - 1] = '\n';
    file.append(reinterpret_cast<const char *>(data + 3), textSize);

    QFile out(filePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
        std::abort();
    out.close();

    for (const ReadMode mode : {ReadMode::Check, ReadMode::Load}) {
        const Reading inMemory
            = readOnce(mode, cancelAt, [&file](ParameterTable &table, ReadMode m, const ReaderQuestion &ask) {
                  return readProjectBytes(file, table, RegisteredParameterCount, m, ask);
              });
        const Reading fromFile
            = readOnce(mode, cancelAt, [](ParameterTable &table, ReadMode m, const ReaderQuestion &ask) {
                  return readProjectFile(filePath(), table, RegisteredParameterCount, m, ask);
              });
        compare(inMemory, fromFile);
    }
    return 0;
}
