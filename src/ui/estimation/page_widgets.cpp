#include "ui/estimation/page_widgets.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace wattmark {

QLabel *plainLabel(const QString &name, QWidget *parent, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel *boldLabel(const QString &name, const QString &text, QWidget *parent, double scale)
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    if (scale != 1.0)
        font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

namespace {

// A word-wrapped label that asks its layout for the height of its lines at the width it was
// given: a page inside a tab widget is laid out from size hints alone, which would cut the lines
// of a long warning off.
class WrappedLabel final : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        fitHeight();
    }
    void showEvent(QShowEvent *event) override
    {
        QLabel::showEvent(event);
        fitHeight();
    }
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fitHeight();
    }

public:
    // Only once the label is on screen does it have the width it is laid out with.
    void fitHeight()
    {
        if (!isVisible())
            return;
        const int height = text().isEmpty() ? 0 : heightForWidth(width());
        if (height > 0 && height != minimumHeight())
            setMinimumHeight(height);
    }
};

} // namespace

QLabel *systemCurveWarningLabel(const QString &name, QWidget *parent)
{
    auto *label = new WrappedLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    setTextColour(label, QColor(0x8b, 0, 0));
    label->setVisible(false);
    return label;
}

void showWarningLines(QLabel *label, const QStringList &warnings)
{
    label->setText(warnings.join(u'\n'));
    label->setVisible(!warnings.isEmpty());
    if (auto *wrapped = dynamic_cast<WrappedLabel *>(label))
        wrapped->fitHeight();
}

} // namespace wattmark
