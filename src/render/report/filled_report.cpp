/*
 * Builds a filled report from a template and reads the pictures its visible objects show.
 * prepareReport walks the template's pages and lets ReportFill decide which pages appear and what
 * each object holds. It caches every picture path it needs in the report's `pictures` map.
 * pictureOf later finds an object's picture in that map by the same path rule.
 */
#include "render/report/filled_report.h"

#include "core/state/program_state.h"
#include "render/pictures/picture_file.h"

#include <QFileInfo>
#include <QSvgRenderer>

namespace wattmark {

ReportPicture readReportPicture(const QString &path)
{
    ReportPicture picture;
    // A missing or empty file is no picture (an empty file is what a graph left blank is).
    const QFileInfo file(path);
    // Such a file returns a null picture without an attempt to parse it.
    if (!file.exists() || file.size() == 0)
        return picture;
    if (file.suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        auto drawing = std::make_shared<QSvgRenderer>(path);
        // An SVG that fails to parse or has no intrinsic size gives a null picture, not a drawing
        // of size zero.
        if (drawing->isValid() && !drawing->defaultSize().isEmpty()) {
            picture.size = drawing->defaultSize();
            picture.drawing = std::move(drawing);
        }
        return picture;
    }
    const QSize size = pictureFileSize(path);
    if (size.isEmpty())
        return picture;
    // Raster pictures are decoded once at their own pixel size; scaling for the page happens when
    // they are drawn.
    picture.image = readPictureFile(path, size);
    if (!picture.image.isNull())
        picture.size = size;
    return picture;
}

const ReportPicture *FilledReport::pictureOf(const FilledReportObject &object) const
{
    // An object's filled-in picture overrides the template's, and prepareReport uses the same
    // rule, so the lookup finds what was loaded.
    const QString &path = object.content.picture.isEmpty() ? object.layout->picture : object.content.picture;
    const auto found = pictures.constFind(path);
    // A path that was tried but failed is cached as a null picture and still reports nullptr here.
    return found == pictures.cend() || found->isNull() ? nullptr : &*found;
}

FilledReport prepareReport(const ReportData &data, const ProgramSetup &setup)
{
    return prepareReport(data, setup, ReportTemplate::standard(setup.paperSize));
}

FilledReport prepareReport(const ReportData &data, const ProgramSetup &setup, const ReportTemplate &layout,
                           QHash<QString, ReportPicture> known)
{
    FilledReport report;
    // The report keeps a pointer to `layout`, so the template must outlive the report.
    report.layout = &layout;
    report.pictures = std::move(known);
    report.title = data.projectName.isEmpty() ? ProductTitle : ProductTitle + QStringLiteral(": ") + data.projectName;
    // Each path is read at most once per preparation. Entries from `known`, such as the report's
    // own graphs, are never read from a file. A failed read is cached as null, so it is not
    // retried.
    const auto pictureLoads = [&report](const QString &path) {
        auto found = report.pictures.find(path);
        if (found == report.pictures.end())
            found = report.pictures.insert(path, readReportPicture(path));
        return !found->isNull();
    };
    // ReportFill receives the loader, so it can ask whether a picture can be shown.
    const ReportFill fill(data, setup, pictureLoads);
    for (const ReportTemplatePage &page : layout.pages) {
        if (!fill.showsPage(page.part))
            continue;
        std::vector<FilledReportObject> objects;
        objects.reserve(page.objects.size());
        for (const ReportTemplateObject &object : page.objects) {
            // Each object starts from the template's text and visibility with no picture of its
            // own; fillObject may change all three.
            FilledReportObject filled {&object, {object.text, object.visible, QString()}};
            fill.fillObject(object.name, filled.content);
            // Hidden picture objects are not loaded, so their files are never opened.
            if (object.kind == ReportObjectKind::Picture && filled.content.visible)
                pictureLoads(filled.content.picture.isEmpty() ? object.picture : filled.content.picture);
            objects.push_back(std::move(filled));
        }
        report.pages.push_back(std::move(objects));
    }
    return report;
}

} // namespace wattmark
