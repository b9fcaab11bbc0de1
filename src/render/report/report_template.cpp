/*
 * Reads the report template from JSON and lays it out again for other paper. fromJson turns each
 * object's x and y into millimetres from the page's corner, measured from the band's corner or the
 * margins' corner. standard() reads the compiled-in resource once; standard(paper) derives one A4
 * copy through laidOutFor on first use. The frame-size lookups search the template for that paper
 * for a named object.
 */
#include "render/report/report_template.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wattmark {

namespace {

// A missing or unknown type is read as a text.
ReportObjectKind kindOf(const QString &type)
{
    if (type == u"picture")
        return ReportObjectKind::Picture;
    if (type == u"frame")
        return ReportObjectKind::Frame;
    if (type == u"fill")
        return ReportObjectKind::Fill;
    return ReportObjectKind::Text;
}

// Unknown horizontal values mean left and unknown vertical values centre; without a "valign" key a
// multi-line text sits at the top and a single-line one in the centre.
Qt::Alignment alignmentOf(const QJsonObject &object, bool multiLine)
{
    const QString horizontal = object.value(u"align").toString();
    const QString vertical
        = object.value(u"valign").toString(multiLine ? QStringLiteral("top") : QStringLiteral("center"));
    Qt::Alignment alignment = horizontal == u"right" ? Qt::AlignRight
        : horizontal == u"center"                    ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
    alignment |= vertical == u"top" ? Qt::AlignTop : vertical == u"bottom" ? Qt::AlignBottom : Qt::AlignVCenter;
    return alignment;
}

} // namespace

ReportTemplate ReportTemplate::fromJson(const QByteArray &json)
{
    ReportTemplate result;
    // Text that is not JSON gives an empty object, so every value takes its default and the page
    // size is empty.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject page = root.value(u"page").toObject();
    const QJsonObject font = root.value(u"font").toObject();
    result.pageSize = QSizeF(page.value(u"width").toDouble(), page.value(u"height").toDouble());
    result.fontFamily = font.value(u"family").toString();
    // Objects without their own "size" get this one, or 10 points.
    const double defaultSize = font.value(u"size").toDouble(10);
    // Objects are placed in the page's band, which starts `bandTop` below the top margin; a few
    // are placed from the margins' corner instead.
    const double margin = page.value(u"margin").toDouble();
    const QPointF marginCorner(margin, margin);
    // With margin 12 and bandTop 20 the band starts at (12, 32), so an object at y 5 lands 37 mm
    // below the page's top.
    const QPointF bandCorner(margin, margin + page.value(u"bandTop").toDouble());
    result.margin = margin;
    // The footer line is given in the band, as the objects are.
    result.footerTop = bandCorner.y() + page.value(u"footer").toDouble(page.value(u"height").toDouble());

    for (const QJsonValue &pageValue : root.value(u"pages").toArray()) {
        // A page is its list of objects, or an object holding that list and the page's own settings.
        ReportTemplatePage templatePage;
        const QJsonObject pageObject = pageValue.toObject();
        // When the page is a plain array, this object is empty and the page keeps its defaults.
        templatePage.stretchBody = pageObject.value(u"body").toString() == u"stretch";
        templatePage.part = pageObject.value(u"part").toString();
        const QJsonArray objects = pageValue.isArray() ? pageValue.toArray() : pageObject.value(u"objects").toArray();
        for (const QJsonValue &value : objects) {
            const QJsonObject object = value.toObject();
            ReportTemplateObject item;
            item.name = object.value(u"name").toString();
            item.kind = kindOf(object.value(u"type").toString());
            // Objects are placed from the band's corner unless they ask for the margins'.
            const QPointF corner = object.value(u"origin").toString() == u"margin" ? marginCorner : bandCorner;
            item.place = QRectF(object.value(u"x").toDouble(), object.value(u"y").toDouble(),
                                object.value(u"w").toDouble(), object.value(u"h").toDouble())
                             .translated(corner);
            item.text = object.value(u"text").toString();
            item.picture = object.value(u"picture").toString();
            // Objects are visible unless they say otherwise.
            item.visible = object.value(u"visible").toBool(true);
            item.fontSize = object.value(u"size").toDouble(defaultSize);
            item.bold = object.value(u"bold").toBool();
            item.underline = object.value(u"underline").toBool();
            item.multiLine = object.value(u"lines").toString() == u"multi";
            item.alignment = alignmentOf(object, item.multiLine);
            item.keepAspectRatio = object.value(u"fit").toString() == u"aspect";
            templatePage.objects.push_back(item);
        }
        result.pages.push_back(std::move(templatePage));
    }
    // A template without a page size keeps no pages, which is what makes it the empty template.
    if (result.pageSize.isEmpty())
        result.pages.clear();
    return result;
}

const ReportTemplate &ReportTemplate::standard()
{
    // Read once, on first use; if the resource cannot be opened, readAll gives nothing and the
    // template is empty.
    static const ReportTemplate standardTemplate = [] {
        QFile file(QStringLiteral(":/report/energy_report.json"));
        file.open(QIODevice::ReadOnly);
        return fromJson(file.readAll());
    }();
    return standardTemplate;
}

const ReportTemplate &ReportTemplate::standard(PaperSize paper)
{
    if (paper == PaperSize::Letter)
        return standard();
    // Every paper other than Letter gets this A4 layout, made once on first use.
    static const ReportTemplate onA4 = standard().laidOutFor(paperSheetSize(PaperSize::A4));
    return onA4;
}

ReportTemplate ReportTemplate::laidOutFor(const QSizeF &size) const
{
    ReportTemplate result = *this;
    result.pageSize = size;
    // The same size, or a template with no size of its own, only takes the new size, with no
    // scaling.
    if (pageSize.isEmpty() || size == pageSize)
        return result;
    // From Letter to A4 with a 10 mm margin: across = 190 / 195.9, about 0.970, and added = 297 -
    // 279.4 = 17.6 mm.
    const double across = (size.width() - 2 * margin) / (pageSize.width() - 2 * margin);
    const double added = size.height() - pageSize.height();
    const double bodyTop = margin;
    const double bodyHeight = footerTop - bodyTop;
    // With the footer line at 260 mm and a 10 mm margin the body is 250 mm, so down = 267.6 / 250,
    // about 1.070; a body of no height is not stretched.
    const double down = bodyHeight > 0 ? (bodyHeight + added) / bodyHeight : 1.0;
    result.footerTop = footerTop + added;
    for (ReportTemplatePage &page : result.pages) {
        for (ReportTemplateObject &object : page.objects) {
            QRectF place = object.place;
            // A picture drawn to fill its place scales its height with its width to keep its
            // proportions; every other object keeps its height.
            const double height = object.kind == ReportObjectKind::Picture && !object.keepAspectRatio
                ? place.height() * across
                : place.height();
            // Places are scaled about the left margin; the top is not changed here.
            place = QRectF(margin + (place.x() - margin) * across, place.y(), place.width() * across, height);
            // The footer test uses the object's place before scaling.
            if (object.place.top() >= footerTop)
                place.translate(0, added);
            else if (page.stretchBody)
                place = QRectF(place.x(), bodyTop + (place.y() - bodyTop) * down, place.width(), place.height() * down);
            object.place = place;
        }
    }
    return result;
}

QSizeF paperSheetSize(PaperSize paper)
{
    // Every paper other than A4 gets the Letter sheet.
    return paper == PaperSize::A4 ? QSizeF(210, 297) : QSizeF(215.9, 279.4);
}

namespace {

QSizeF objectSize(PaperSize paper, QStringView name)
{
    // The first object of that name on any page; an empty size if there is none.
    for (const ReportTemplatePage &page : ReportTemplate::standard(paper).pages)
        for (const ReportTemplateObject &object : page.objects)
            if (object.name == name)
                return object.place.size();
    return {};
}

} // namespace

QSizeF reportGraphFrameSize(PaperSize paper)
{
    return objectSize(paper, u"ENERGY_PICTURE1");
}

QSizeF reportTornadoFrameSize(PaperSize paper)
{
    return objectSize(paper, u"SENS_TORNADO");
}

} // namespace wattmark
