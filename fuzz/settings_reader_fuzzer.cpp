// Feeds arbitrary bytes as the settings file (the INI file SETUP) to what reads it: the report's
// share read without opening the store, as wattmark-cli reads it, then the program's start (the
// start-up values and the whole setup in one opening of the store, as the main window reads them),
// then a second start from what the first one wrote.
//
// Whatever the bytes, nothing may crash, and:
// - reading without opening leaves the file as it was and reads what the start reads;
// - every curve value in effect is a number within 0..1, the currency one of the four modes;
// - the first start leaves the file in good form: the second start reads it without complaint and
//   to the same setup.

#include "core/parameters/parameter_table.h"
#include "core/setup/program_setup.h"
#include "core/setup/setup_persistence.h"
#include "core/state/program_state.h"
#include "core/state/startup_settings.h"
#include "core/storage/settings_store.h"
#include "fuzz/registered_parameters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace wattmark;
using wattmark::fuzzing::registeredParameters;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir *made = [] {
        // In memory where there is such a folder: files are written for every input.
        auto *dir = QDir(QStringLiteral("/dev/shm")).exists()
            ? new QTemporaryDir(QStringLiteral("/dev/shm/wattmark-fuzz-XXXXXX"))
            : new QTemporaryDir;
        if (!dir->isValid())
            std::abort();
        return dir;
    }();
    return *made;
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "settings reading: %s\n", what);
        std::abort();
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Start
{
    Done<SettingsProblem> startup;
    Done<SettingsProblem> setupProblem;
    Done<SettingsProblem> closing;
    ProgramState state;
    ProgramSetup setup;
    SetupForm form;
};

void start(SettingsStore &store, Start &run)
{
    ParameterTable parameters = registeredParameters().working;
    SettingsSession session(store);
    run.startup = readStartupSettings(store, run.state);
    run.setupProblem = loadSetupAtStartup(store, run.setup, run.form, parameters);
    run.closing = session.close();

    for (const auto &curve : run.setup.curves)
        for (const double value : curve)
            check(std::isfinite(value) && value >= CurveValueMinimum && value <= CurveValueMaximum,
                  "a curve value out of range");
    check(run.setup.currencyMode >= 0 && run.setup.currencyMode < CurrencyModeCount, "currency mode");
    for (int tag = 1; tag <= RegisteredParameterCount; ++tag)
        if (const ParameterRecord *record = parameters.find(tag))
            check(std::isfinite(record->value), "a parameter that is not a number");
}

// What differs between two starts, or nothing.
const char *setupDifference(const Start &a, const Start &b)
{
    if (a.setup.curves != b.setup.curves)
        return "curves";
    if (a.setup.customSelected != b.setup.customSelected || a.setup.customTitles != b.setup.customTitles)
        return "custom methods";
    if (a.setup.powerInKw != b.setup.powerInKw || a.setup.currencyMode != b.setup.currencyMode
        || a.setup.customCurrencyCode != b.setup.customCurrencyCode)
        return "power unit or currency";
    if (a.setup.reportOptions != b.setup.reportOptions || a.setup.logoFileName != b.setup.logoFileName
        || a.setup.closingLines != b.setup.closingLines)
        return "report options, logo or closing lines";
    if (a.form.preparedBy != b.form.preparedBy || a.form.companyInfo != b.form.companyInfo)
        return "memos";
    if (a.state.recentFiles != b.state.recentFiles)
        return "recent files";
    if (a.state.showIntroPanel != b.state.showIntroPanel || a.state.showWelcomeAtStart != b.state.showWelcomeAtStart)
        return "start-up flags";
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A file of its own for every input: QSettings keeps what it read of a file by its name.
    static unsigned long long number = 0;
    const QString path = folder().filePath(QStringLiteral("SETUP_%1").arg(++number));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }

    ProgramSetup reportSetup;
    SetupForm reportForm;
    {
        const IniSettingsStore store(path);
        readReportSettings(store, reportSetup, reportForm);
        check(!QFile::exists(store.backupLocation()), "reading without opening kept a copy");
    }
    check(fileBytes(path) == bytes, "reading without opening changed the file");

    // The start opens the store once around everything, as the main window does: what it ran into
    // comes from that opening's closing.
    Start first;
    {
        IniSettingsStore store(path);
        start(store, first);
        check(first.closing || first.closing.error().kind == SettingsProblem::Malformed,
              "the first start could not write");
        check(QFile::exists(store.backupLocation()) == !first.closing.has_value(),
              "a copy kept of a good file, or none of a bad one");
    }
    check(reportForm.preparedBy == first.form.preparedBy && reportForm.companyInfo == first.form.companyInfo
              && reportForm.closingLines == first.form.closingLines
              && reportForm.logoFileName == first.form.logoFileName
              && reportSetup.reportOptions == first.setup.reportOptions,
          "reading without opening read other values than the start");

    Start second;
    {
        IniSettingsStore store(path);
        start(store, second);
        check(second.closing.has_value(), "the second start found a problem");
    }
    if (const char *difference = setupDifference(first, second)) {
        std::fprintf(stderr, "settings reading: the second start read other %s\n", difference);
        std::abort();
    }

    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
    return 0;
}
