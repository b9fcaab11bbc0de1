#pragma once
// The lines of a project file as the project reader takes them apart: the section a header line
// opens, a line's key, the parts of a parameter line; and the reader's words for a file that is
// incomplete and for a system curve value out of its range. For the project reader alone.

#include "core/project/project_document.h"
#include "core/project/project_reader.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <bitset>

namespace wattmark::projectlines {

enum class Section {
    None,
    DataEnergySaver,
    Application,
    FileInfo,
    Info,
    Power,
    CurrencyMode,
    CustomCurrency,
    SystemCurve,
    MeasuredSource,
    Sensitivity
};

// The section the header line `key` opens; None for a line that opens none (the program's own
// sections only in a file of ours).
Section headerSection(const QByteArray &key, FileRules rules);

// The line's key: blanks and control characters off both ends, letters a-z upper case.
void lineKey(const QByteArray &line, QByteArray &key);

// The sections whose lines hold values: a line of theirs cut short holds another value.
bool holdsValues(Section section);

// Why a file is incomplete: cut off inside line `cutLine` (0: not cut off), or what it lacks.
QString incompleteText(int cutLine, bool dataSectionSeen, const std::bitset<ProjectInputCount + 1> &inputsSeen,
                       bool infoSeen);

struct ParameterLine
{
    int tag {0};
    std::array<char, 2> group {};
    std::array<char, 2> list {}; // the two list-number characters as written
    int listNumber {0};
    double value {0};
};

enum class LineShape { Ignored, Error, Valid };

// A line "P005=A1-05=150.0;" (its key) taken apart: Ignored when it is no parameter line at all.
LineShape parseParameterLine(const QByteArray &key, ParameterLine &line);

// The question about a system curve value out of its range: the box it belongs to in the words of
// the System Data page, the value read and the value used.
QString systemCurveOutOfRange(bool staticHead, double read, double used);

} // namespace wattmark::projectlines
