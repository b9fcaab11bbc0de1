#pragma once
// The report as one self-contained HTML file: each page a sheet of letter size with its objects
// placed absolutely in millimetres, pictures embedded as data URIs, every text escaped.

#include "render/report/filled_report.h"

#include <QByteArray>
#include <QString>

namespace wattmark {

// `creator` names the program in the document's generator line.
QByteArray writeReportHtml(const FilledReport &report, const QString &creator);

// `text` with "&", "<", ">", '"' and "'" written as character references; tabs and line feeds kept,
// every other control character (C0 with CR, DEL, C1) dropped.
QString htmlEscaped(const QString &text);

} // namespace wattmark
