#pragma once
// The energy report's template: pages of named objects (texts, pictures, frames and white
// fills), each with its place and size in millimetres and its font. The template is data of ours,
// resources/report/energy_report.json, compiled into the program, and is drawn on Letter paper.
//
// On any other paper the same template is laid out by one rule, so that objects added to it later
// follow without being named here. The margins stay as they are, and inside them:
// - across, every place and width is scaled to the new width between the margins; a picture drawn
//   to fill its place keeps its proportions (its height scales with its width);
// - down, the footer (objects at or below the template's footer line) keeps its distance to the
//   bottom margin; on a page whose body stretches (page 2's graphs) the body above the footer
//   line grows to the height the paper adds, and on the others it stays where it is.

#include "core/setup/paper_size.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace wattmark {

enum class ReportObjectKind { Text, Picture, Frame, Fill };

struct ReportTemplateObject
{
    QString name;
    ReportObjectKind kind {ReportObjectKind::Text};
    QRectF place; // millimetres from the page's top left corner
    QString text; // fixed text or design placeholder
    QString picture; // the template's own picture (a resource), if any
    bool visible {true};
    double fontSize {10}; // points
    bool bold {false};
    bool underline {false};
    Qt::Alignment alignment {Qt::AlignLeft | Qt::AlignVCenter};
    bool multiLine {false}; // several lines, wrapped at the object's width
    bool keepAspectRatio {false}; // a picture scaled to fit keeping its proportions (else drawn to fill the place)
};

struct ReportTemplatePage
{
    std::vector<ReportTemplateObject> objects; // in drawing order
    bool stretchBody {false}; // the body above the footer line takes the height a taller paper adds
    QString part; // the part of the report the page belongs to ("sensitivity"); empty: always shown
};

struct ReportTemplate
{
    QSizeF pageSize; // millimetres
    double margin {0}; // millimetres, on every side
    double footerTop {0}; // millimetres from the page's top: objects from here down are the footer
    QString fontFamily;
    std::vector<ReportTemplatePage> pages;

    // The template compiled into the program, read once: on Letter as written, or laid out for
    // `paper`.
    static const ReportTemplate &standard();
    static const ReportTemplate &standard(PaperSize paper);
    // A template from its JSON text; an empty one (no pages) when the text is not a template.
    static ReportTemplate fromJson(const QByteArray &json);

    // This template laid out on a page of `size` millimetres by the rule above.
    ReportTemplate laidOutFor(const QSizeF &size) const;
};

// The sheet of a paper size in millimetres, portrait: A4 210 x 297, Letter 215.9 x 279.4.
QSizeF paperSheetSize(PaperSize paper);

// The size in millimetres of the frames the graphs of the report's second page are drawn into,
// on `paper`.
QSizeF reportGraphFrameSize(PaperSize paper);
// The size in millimetres of the frame the savings' tornado of the sensitivity page is drawn into.
QSizeF reportTornadoFrameSize(PaperSize paper);

} // namespace wattmark
