#pragma once
// Where a project's duty cycle came from when it was made from a measured log: the file, the
// column, the span and the samples. The project file keeps it in a section of its own after the
// [INFO] lines, written only when a log was used; a reader of the published format takes its
// lines for unused information lines.
//
//   [MEASURED DUTY]
//
//   FILE=Kaltwasser 2026.csv
//   COLUMN=Durchfluss m3/h
//   FIRST=2026-01-01T00:00:00
//   LAST=2026-12-31T23:59:00
//   SAMPLES=525600
//   GAPS=0
//   DUTY=0,1,3,10,21,27,20,12,5,1
//
// DUTY holds the percentages the log gave: a file whose duty cycle was changed since (by another
// program, or by hand) is no longer measured, and its source is dropped when it is read.

#include "core/parameters/parameter_table.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace wattmark {

inline constexpr char MeasuredSourceHeader[] = "[MEASURED DUTY]";

struct MeasuredSource
{
    QString fileName; // without its folder
    QString column;
    QString first; // ISO 8601
    QString last;
    std::int64_t samples {0};
    std::int64_t gaps {0};
    std::array<int, FlowPointCount> dutyPercent {};

    bool used() const { return !fileName.isEmpty(); }
    friend bool operator==(const MeasuredSource &, const MeasuredSource &) = default;
};

// The section's lines, each ended by CR LF, in Windows-1252; empty when no log was used.
QByteArray measuredSourceLines(const MeasuredSource &source);

// One line of the section as the file has it (without its line end). Unknown keys and lines
// without "=" are passed over; a value that does not read keeps the field as it was.
void readMeasuredSourceLine(const QByteArray &line, MeasuredSource &source);

// The ten duty percentages a parameter table holds.
std::array<int, FlowPointCount> tableDutyPercents(const ParameterTable &table);

// The source as it stands once the whole file is read: kept when it is complete and the duty
// cycle is still the one it gave, dropped (empty) otherwise.
MeasuredSource checkedMeasuredSource(const MeasuredSource &source, const std::array<int, FlowPointCount> &dutyPercent);

// The report's line under the duty cycle table: "Duty cycle from measured data: 01/01/2026 to
// 12/31/2026, 525,600 values". Empty when no log was used.
QString measuredSourceReportLine(const MeasuredSource &source);

} // namespace wattmark
