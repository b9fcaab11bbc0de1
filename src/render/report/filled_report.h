#pragma once
// The energy report prepared for output: the template with what the fill step put into each
// object, and the pictures read once for every output of this preparation.

#include "core/estimation/chart_model.h"
#include "core/reports/report_fill.h"
#include "core/sensitivity/tornado_model.h"
#include "render/charts/chart_view.h"
#include "render/report/report_template.h"

#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QSvgRenderer;

namespace wattmark {

// A graph of the report, drawn straight onto the page for the place it takes: vector, its texts
// text (a PDF reader finds and copies them) at sizes for paper.
struct ReportChart
{
    ChartModel model;
    ChartView view;
};

// A picture of the report: a graph is its chart or the savings' tornado; an SVG file stays a
// drawing (sharp at any size, vector in a PDF); any other picture is an image at its own size.
struct ReportPicture
{
    std::shared_ptr<QSvgRenderer> drawing;
    QImage image;
    std::shared_ptr<const ReportChart> chart;
    std::shared_ptr<const TornadoModel> tornado;
    QSizeF size; // its own size, in pixels (a chart's: its place on the page at 96 dots per inch)

    // A chart or the tornado: laid out for its place on paper and drawn into all of it.
    bool isGraph() const { return chart || tornado; }
    bool isNull() const { return !isGraph() && !drawing && image.isNull(); }
};

// The picture of a file or resource; a null picture when it cannot be read.
ReportPicture readReportPicture(const QString &path);

struct FilledReportObject
{
    const ReportTemplateObject *layout {nullptr};
    ReportObjectContent content;
};

struct FilledReport
{
    const ReportTemplate *layout {nullptr};
    std::vector<std::vector<FilledReportObject>> pages;
    QHash<QString, ReportPicture> pictures; // by name (a file, a resource, a graph), every picture an object shows
    QString title; // the document's title in files that carry one

    int pageCount() const { return static_cast<int>(pages.size()); }
    // The picture an object shows, or nullptr.
    const ReportPicture *pictureOf(const FilledReportObject &object) const;
};

// Runs the fill step on every object of the template: the report as the inputs, the results page
// and the setup are at this moment, on the setup's paper (or in `layout`). A page of a part of the
// report that is not shown (ReportFill::showsPage) is left out. A picture is looked up
// by its name in `known` first (the graphs the report draws itself), and read from its file
// otherwise.
FilledReport prepareReport(const ReportData &data, const ProgramSetup &setup);
FilledReport prepareReport(const ReportData &data, const ProgramSetup &setup, const ReportTemplate &layout,
                           QHash<QString, ReportPicture> known = {});

} // namespace wattmark
