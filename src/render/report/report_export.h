#pragma once
// The report's export formats. PDF, RTF, HTML and TIFF hold all pages in one file; GIF, BMP and
// JPEG hold one page each, every further page written beside the first with its number ("_2",
// "_3") before the extension. Every file is written completely or not at all, and the files of one export together:
// a failed export leaves nothing behind and the files that were there before as they were.

#include "core/result/expected.h"
#include "core/storage/file_failure.h"
#include "render/report/filled_report.h"

#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace wattmark {

// In the order of the Report page's format list.
enum class ReportFormat { Pdf = 0, Rtf, Html, Gif, Bmp, Jpeg, Tiff };
inline constexpr int ReportFormatCount = 7;

struct ReportExportOptions
{
    int dotsPerInch {150}; // pictures
    int jpegQuality {90}; // 1 (smallest file) to 100 (best picture)
};

// "pdf", "rtf", "html", "gif", "bmp", "jpg", "tif".
QString reportFormatSuffix(ReportFormat format);
// The format of a file name's extension ("report.PDF", "x.jpeg", "x.tiff" ...), if it names one.
std::optional<ReportFormat> reportFormatOfSuffix(const QString &path);
// Where an export to `format` goes for the name the user chose: the name itself when its extension
// names the format ("report.PDF", "x.jpeg"), otherwise the name with the format's extension added
// ("report" and "report.txt" become "report.pdf" and "report.txt.pdf"). A project file's name
// (".QVX") gives none: a report never takes the place of a project.
std::optional<QString> reportExportPath(const QString &chosen, ReportFormat format);
// GIF, BMP, JPEG and TIFF: pages as pictures, at a resolution the user chooses.
bool isPictureFormat(ReportFormat format);
// Where page `page` (from 0) of a one-page format goes: `path` itself for the first, "report_2.gif"
// and "report_3.gif" for "report.gif" for the second and the third.
QString reportPagePath(const QString &path, int page);
// The files an export to `path` writes.
QStringList reportExportFiles(const FilledReport &report, ReportFormat format, const QString &path);

// The name the report's files carry as their creator: "Quenvar Wattmark 1.01.03".
QString reportCreator();

// The report's sheet: A4 or Letter by their names where the template is laid out on one of them
// (printers know them so), any other size in millimetres.
QPageSize reportPageSize(const FilledReport &report);

// Page `page` as a picture of `dotsPerInch`, on white.
QImage renderReportPage(const FilledReport &report, int page, int dotsPerInch);

// The PDF document: vector text with the fonts embedded, title and creator set.
QByteArray writeReportPdf(const FilledReport &report);

// Writes the report in `format` to `path`, its files together (core/storage/file_write.h).
Done<FileFailure> exportReport(const FilledReport &report, ReportFormat format, const QString &path,
                               const ReportExportOptions &options = {});

} // namespace wattmark
