#pragma once
// The energy report's template: two letter-size pages of named objects (texts, pictures, frames
// and white fills), each with its place and size in millimetres and its font. The template is data
// of ours, resources/report/energy_report.json, compiled into the program.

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
};

struct ReportTemplate
{
    QSizeF pageSize; // millimetres
    QString fontFamily;
    std::vector<ReportTemplatePage> pages;

    // The template compiled into the program, read once.
    static const ReportTemplate &standard();
    // A template from its JSON text; an empty one (no pages) when the text is not a template.
    static ReportTemplate fromJson(const QByteArray &json);
};

} // namespace wattmark
