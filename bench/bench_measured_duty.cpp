// A year of one-minute data (525,600 rows, about 20 MB: a German building management export with a
// preamble, ";" and decimal commas) made into the duty cycle: the format found, both passes over
// the file, the shares and the hours. Target: under 1 s for the whole import.

#include "core/measured/log_format.h"
#include "core/measured/measured_duty.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using namespace wattmark;

// The year's log, written once: the flow follows the day and the season, with a night standstill
// and now and then a row of text.
const QString &yearLog()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("year.csv"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file));
        QByteArray chunk
            = "Anlage: K\xE4ltezentrale\r\nExport;Trendlog\r\n\r\nZeitstempel;Durchfluss m\xB3/h;Temperatur\r\n";
        const QDate start(2026, 1, 1);
        for (int minute = 0; minute < 525600; ++minute) {
            const int dayIndex = minute / 1440;
            const int minuteOfDay = minute % 1440;
            const QDate day = start.addDays(dayIndex);
            const double hour = minuteOfDay / 60.0;
            const double season = 0.6 + 0.4 * std::sin(dayIndex / 365.0 * 2 * std::numbers::pi);
            const double flow
                = hour < 5 ? 0 : 200 * season * (0.55 + 0.45 * std::sin((hour - 5) / 19 * std::numbers::pi));
            const auto tenths = static_cast<int>(std::lround(flow * 10));
            char line[64];
            const int length
                = std::snprintf(line, sizeof line, "%02d.%02d.%04d %02d:%02d;%d,%d;6,5\r\n", day.day(), day.month(),
                                day.year(), minuteOfDay / 60, minuteOfDay % 60, tenths / 10, tenths % 10);
            QByteArray row(line, length);
            if (minute % 50000 == 49999)
                row = QByteArray(line, 17) + "gest\xF6rt;6,5\r\n";
            chunk += row;
            if (chunk.size() > (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        out.write(chunk);
        return file;
    }();
    return path;
}

void BM_YearOfMinutesIntoDutyCycle(benchmark::State &state)
{
    const QString &path = yearLog();
    MeasuredDutyOptions options;
    options.column = 1;
    options.quantity = LogQuantity::Flow; // the 99th percentile proposed: the most work
    for (auto _ : state) {
        const LogHead head = readLogHead(path).value();
        const auto format = sniffLogFormat(head.bytes, head.complete);
        const auto duty = measureDuty(path, format.value(), options);
        if (!duty.has_value())
            state.SkipWithError(qPrintable(duty.error().text));
        else if (duty.value().samplesUsed + duty.value().samplesSkipped != 525600)
            state.SkipWithError("not every row was read");
        benchmark::DoNotOptimize(duty);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.SetItemsProcessed(state.iterations() * 525600);
}
BENCHMARK(BM_YearOfMinutesIntoDutyCycle)->Unit(benchmark::kMillisecond);

} // namespace
