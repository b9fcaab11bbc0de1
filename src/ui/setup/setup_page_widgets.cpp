/*
 * Builds controls shared by the setup pages: bold centred headings, percent captions for flow
 * indices, and curve value boxes that accept number keys and get a range check from
 * ParameterControls.
 */
#include "ui/setup/setup_page_widgets.h"

#include "ui/widgets/numeric_key_filter.h"
#include "ui/widgets/parameter_controls.h"

#include <QLabel>
#include <QLineEdit>

namespace wattmark {

QLabel *headerLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString flowCaption(int flowIndex)
{
    // For a flow index whose flowPercent is 90, this gives "90%".
    return QString::number(flowPercent(flowIndex)) + u'%';
}

QLineEdit *makeCurveEdit(AppContext &context, Curve curve, int flowIndex, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(curveValueName(curve, flowIndex));
    edit->setFixedWidth(ShortBoxWidth);
    edit->setAlignment(Qt::AlignRight);
    installNumericKeyFilter(edit);
    // The box carries the tag of its parameter once the window has bound its controls.
    ParameterControls(context).installRangeCheck(edit);
    return edit;
}

} // namespace wattmark
