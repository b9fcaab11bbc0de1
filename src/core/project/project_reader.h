#pragma once
// Reading a project file (project_document.h). The reader asks its questions (a line error: go on
// or cancel?) through a callback and returns what the file held; it shows nothing and changes no
// program state. The caller applies a loaded file (applyProjectFile) and tells the user.

#include "core/parameters/parameter_table.h"
#include "core/project/project_document.h"
#include "core/result/expected.h"
#include "core/setup/program_setup.h"
#include "core/storage/file_failure.h"
#include "core/storage/settings_store.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace wattmark {

enum class ReadMode { Check = 0, Load = 1 };

// Which sections the reader knows: ours are the published seven, "[SYSTEM CURVE]" and
// "[SENSITIVITY]"; a reader of the published format knows the seven only and takes the lines of
// any other section for lines of the section before it.
enum class FileRules { Ours, Published };

// A message the reader has for the user. Questions (offersCancel) continue with OK and stop the
// reading with Cancel.
//
// Incomplete is the question about a file that is cut off or lacks what a project needs (see
// ProjectReadResult::incomplete): OK opens it all the same, the inputs it lacks taking a new
// project's values; Cancel refuses it. It comes last, once the whole file has been read, and only
// for a file that has its application, power and currency lines. FileEmpty replaces the three
// "missing" messages for a file without a single line of text.
struct ReaderMessage
{
    enum Kind {
        LineError,
        TagOutOfRange,
        ValueOutOfRange,
        NoMatch,
        ApplicationMissing,
        PowerMissing,
        CurrencyMissing,
        FileEmpty,
        Incomplete
    };
    Kind kind;
    QString text;
    int line {0};
    bool offersCancel {true};
};
// Returns false for Cancel.
using ReaderQuestion = std::function<bool(const ReaderMessage &)>;

struct ProjectReadResult
{
    bool accepted {false};
    Done<FileFailure> opened; // the file was opened and read, or why it could not be
    ProjectDocument document;
    bool customCurrencySeen {false}; // the file had a custom currency line
    int infoLineCount {0};
    // Why the file is incomplete, empty when it is not: it ends without its line end inside a line
    // that holds a value (a parameter line, or a line of our own sections after the [INFO] lines),
    // or it lacks the section [DATA ENERGY SAVER], a line of one of the estimation window's inputs
    // (A1-01 to A1-19) or the section [INFO]. Every file our writer or the published format
    // writes has all of these; the curves, the custom currency and the sections after [INFO] may
    // be left out. The text is the Incomplete question's.
    QString incomplete;
};

// Reads `path`. Check mode only looks at the lines' shape; load mode also checks the values'
// ranges and stores the parameter values into `table`, which is changed only when the file is
// accepted. A system curve value out of its range is brought into it, as its box on the System
// Data page does, after a question that names the value used.
ProjectReadResult readProjectFile(const QString &path, ParameterTable &table, int parameterCount, ReadMode mode,
                                  const ReaderQuestion &ask, FileRules rules = FileRules::Ours);
// The same on bytes in memory (a file's contents; the fuzzer and the tests).
ProjectReadResult readProjectBytes(const QByteArray &bytes, ParameterTable &table, int parameterCount, ReadMode mode,
                                   const ReaderQuestion &ask, FileRules rules = FileRules::Ours);

// One pass of the reader over one file, from wherever the caller has it (readProjectFile or
// readProjectBytes with the file's name or bytes and the parameter count).
using ProjectReadPass
    = std::function<ProjectReadResult(ParameterTable &table, ReadMode mode, const ReaderQuestion &ask)>;

// Open Project's reading: the check pass into `check`, then, when the file passed it, the load pass
// into `working`. Each question is asked once: the load pass reads the same lines and meets the
// check pass's questions again in the same order, so it passes over as many questions of each kind
// as the check pass asked (answered OK there) and asks the rest. Nothing grows with the file. The result is the load
// pass's, or the check pass's when that one did not accept the file.
ProjectReadResult checkAndLoadProject(const ProjectReadPass &read, ParameterTable &check, ParameterTable &working,
                                      const ReaderQuestion &ask);

// A whole file of at most `maxSize` bytes, read at once; `tooLarge` when it is larger (read it with
// readProjectFile then, which needs no more memory for a larger file).
struct SmallFile
{
    Done<FileFailure> opened; // the file was opened and read, or why it could not be
    QByteArray bytes;
    bool tooLarge {false};
};
SmallFile readSmallFile(const QString &path, qint64 maxSize);

// An accepted file made the program's: the two custom titles, the currency and the power unit
// into the setup in effect and the setup window's controls; PS, CS and CC into the settings store
// when one is given. The custom currency symbol keeps its previous value when the file had no
// custom currency line. The ten estimation texts are for the caller.
Done<SettingsProblem> applyProjectFile(const ProjectReadResult &read, ProgramSetup &setup, SetupForm &form,
                                       SettingsStore *store);

} // namespace wattmark
