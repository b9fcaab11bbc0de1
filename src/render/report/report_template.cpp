#include "render/report/report_template.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wattmark {

namespace {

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
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject page = root.value(u"page").toObject();
    const QJsonObject font = root.value(u"font").toObject();
    result.pageSize = QSizeF(page.value(u"width").toDouble(), page.value(u"height").toDouble());
    result.fontFamily = font.value(u"family").toString();
    const double defaultSize = font.value(u"size").toDouble(10);
    // Objects are placed in the page's band, which starts `bandTop` below the top margin; a few
    // are placed from the margins' corner instead.
    const double margin = page.value(u"margin").toDouble();
    const QPointF marginCorner(margin, margin);
    const QPointF bandCorner(margin, margin + page.value(u"bandTop").toDouble());

    for (const QJsonValue &pageValue : root.value(u"pages").toArray()) {
        ReportTemplatePage templatePage;
        for (const QJsonValue &value : pageValue.toArray()) {
            const QJsonObject object = value.toObject();
            ReportTemplateObject item;
            item.name = object.value(u"name").toString();
            item.kind = kindOf(object.value(u"type").toString());
            const QPointF corner = object.value(u"origin").toString() == u"margin" ? marginCorner : bandCorner;
            item.place = QRectF(object.value(u"x").toDouble(), object.value(u"y").toDouble(),
                                object.value(u"w").toDouble(), object.value(u"h").toDouble())
                             .translated(corner);
            item.text = object.value(u"text").toString();
            item.picture = object.value(u"picture").toString();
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
    if (result.pageSize.isEmpty())
        result.pages.clear();
    return result;
}

const ReportTemplate &ReportTemplate::standard()
{
    static const ReportTemplate standardTemplate = [] {
        QFile file(QStringLiteral(":/report/energy_report.json"));
        file.open(QIODevice::ReadOnly);
        return fromJson(file.readAll());
    }();
    return standardTemplate;
}

} // namespace wattmark
