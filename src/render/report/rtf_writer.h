#pragma once
// The report as an RTF document for word processors: every object a frame at its place on the
// page (texts as framed paragraphs, frames as rectangles), pictures embedded as PNG, every text
// escaped and every character outside ASCII written as a Unicode escape.

#include "render/report/filled_report.h"

#include <QByteArray>
#include <QString>

namespace wattmark {

// `creator` names the program in the document's information.
QByteArray writeReportRtf(const FilledReport &report, const QString &creator);

// `text` as RTF text: "\", "{" and "}" escaped, line breaks as \line, characters outside ASCII as
// \uN? escapes (UTF-16 units, signed).
QByteArray rtfText(const QString &text);

} // namespace wattmark
