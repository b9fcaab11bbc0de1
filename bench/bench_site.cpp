// A site of 1,000 projects into its table (budget: under 1 s): the files are read and estimated
// as the site overview window reads a folder, then ranked and totalled. The projects are the
// site fixtures of the tests (fans and a pump), copied 1,000 times into a temporary folder, each
// with a drive cost of its own, so no two files are alike.

#include "core/site/site_table.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace wattmark;

constexpr int SiteSize = 1000;

// The folder of 1,000 project files, made once.
const QTemporaryDir &siteFolder()
{
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        const QDir fixtures(QStringLiteral(WATTMARK_SOURCE_DIR "/tests/fixtures/site"));
        QList<QByteArray> projects;
        for (const char *name : {"supply_fan.QVX", "exhaust_fan.QVX", "cooling_water_pump.QVX"}) {
            QFile file(fixtures.filePath(QLatin1String(name)));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("fixture %s missing", name);
            projects << file.readAll();
        }
        const QRegularExpression driveCost(QStringLiteral("P009=A1-09=[0-9]+;"));
        for (int index = 0; index < SiteSize; ++index) {
            QString text = QString::fromLatin1(projects[index % projects.size()]);
            text.replace(driveCost, QStringLiteral("P009=A1-09=%1;").arg(2000 + 37 * index));
            QFile file(made.filePath(QStringLiteral("project_%1.QVX").arg(index, 4, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly) || file.write(text.toLatin1()) < 0)
                qFatal("cannot write the site");
        }
        return made;
    }();
    return folder;
}

void BM_SiteTableOf1000Projects(benchmark::State &state)
{
    const QString folder = siteFolder().path();
    for (auto _ : state) {
        const std::vector<SiteRow> rows = estimateSite(siteProjectFiles({folder}, false), ProgramSetup());
        const SiteTable table = arrangeSite(rows, SiteView {});
        if (table.totals.front().projects != SiteSize)
            state.SkipWithError("not every project was estimated");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_SiteTableOf1000Projects)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SiteResort(benchmark::State &state)
{
    const std::vector<SiteRow> rows = estimateSite(siteProjectFiles({siteFolder().path()}, false), ProgramSetup());
    SiteView view;
    view.sortColumn = SiteColumn::Payback;
    view.descending = false;
    for (auto _ : state) {
        SiteTable table = arrangeSite(rows, view);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_SiteResort)->Unit(benchmark::kMicrosecond);

} // namespace
