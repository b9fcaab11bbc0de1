/*
 * Builds the graph type dialog: a grid of ChartKindPicture widgets, three to a row, one per chart
 * kind, each painting a miniature of its kind. A picture reports a click on a left button released
 * inside it or on a bare Space. The dialog turns that click into the kind's number in m_chartType,
 * moves the frame and emits chartTypeChosen at once, so the choice needs no Close. placeFrame
 * frames the picture whose kind number equals m_chartType; it runs on setChartType, on each click
 * and on each show, when the dialog is also centred on the top window.
 */
#include "ui/estimation/graph_type_dialog.h"

#include "render/charts/chart_painter.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives tr a translation context named TGRSEL inside an anonymous namespace, so every text of the
// dialog translates under that one context.
struct TGRSEL
{
    Q_DECLARE_TR_FUNCTIONS(TGRSEL)
};

constexpr int FrameWidth = 3;
constexpr int FrameGap = 2; // between the frame and the picture
const QSize MiniatureSize(120, 84);

// The picture in each place of the two rows, with its object name and hint.
struct Place
{
    const char *name;
    ChartKind kind;
};
// Row 0 holds Area, Line and HorizontalBars, row 1 Points, VerticalBars and FastLines; the object
// names keep their own numbering and do not follow the places.
constexpr std::array<Place, ChartKindCount> Places {
    Place {"Image1", ChartKind::Area},           Place {"Image2", ChartKind::Line},
    Place {"Image5", ChartKind::HorizontalBars}, Place {"Image4", ChartKind::Points},
    Place {"Image3", ChartKind::VerticalBars},   Place {"Image7", ChartKind::FastLines}};

// FastLines leaves the switch, so it and any value outside the enum get the fast line hint.
QString hintOf(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Area:
        return TGRSEL::tr("Select Area Graph");
    case ChartKind::Line:
        return TGRSEL::tr("Select Line Graph");
    case ChartKind::HorizontalBars:
        return TGRSEL::tr("Select Horizontal Graph");
    case ChartKind::Points:
        return TGRSEL::tr("Select Point Graph");
    case ChartKind::VerticalBars:
        return TGRSEL::tr("Select Bar Graph");
    case ChartKind::FastLines:
        break;
    }
    return TGRSEL::tr("Select Fast Line Graph");
}

// The main window: the top of the chain of parents.
QWidget *mainWindowOf(QWidget *widget)
{
    // Climbs through the windows of each parent until one has no parent; a null widget gives null.
    QWidget *main = widget;
    while (main && main->parentWidget())
        main = main->parentWidget()->window();
    return main;
}

} // namespace

ChartKindPicture::ChartKindPicture(ChartKind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChartKindPicture::setFramed(bool framed)
{
    // Repaints only when the state really changes.
    if (framed == m_framed)
        return;
    m_framed = framed;
    update();
}

QSize ChartKindPicture::sizeHint() const
{
    // Frame plus gap on each side: 120 + 2 * (3 + 2) = 130 wide and 84 + 10 = 94 high.
    const int border = 2 * (FrameWidth + FrameGap);
    return MiniatureSize + QSize(border, border);
}

void ChartKindPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int inset = FrameWidth + FrameGap;
    // The miniature is inset by frame and gap, so the frame never covers it.
    paintChartKindMiniature(painter, QRectF(rect().adjusted(inset, inset, -inset, -inset)), m_kind);
    if (m_framed) {
        QPen pen(palette().color(QPalette::Highlight), FrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Moving the rectangle in by half the pen width keeps the whole 3-pixel stroke inside the
        // widget.
        const qreal half = FrameWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // The dotted focus rectangle sits just inside the frame, so both show together.
        painter.drawRect(
            QRectF(rect()).adjusted(FrameWidth + 0.5, FrameWidth + 0.5, -FrameWidth - 0.5, -FrameWidth - 0.5));
    }
}

void ChartKindPicture::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a release inside the picture counts, so pressing and dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ChartKindPicture::keyPressEvent(QKeyEvent *event)
{
    // Space with any modifier goes to the base class like every other key.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

GraphTypeDialog::GraphTypeDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TGRSEL"));
    setWindowTitle(TGRSEL::tr("Wattmark Graph Type"));

    auto *caption = new QLabel(TGRSEL::tr("Select Graph Type"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    for (int place = 0; place < ChartKindCount; ++place) {
        const ChartKind kind = Places[place].kind;
        auto *picture = new ChartKindPicture(kind, this);
        picture->setObjectName(QLatin1String(Places[place].name));
        picture->setToolTip(hintOf(kind));
        picture->setAccessibleName(hintOf(kind));
        connect(picture, &ChartKindPicture::clicked, this, [this, kind] {
            m_chartType = static_cast<int>(kind);
            placeFrame();
            emit chartTypeChosen(m_chartType);
        });
        grid->addWidget(picture, place / 3, place % 3);
        // The array is indexed by kind number minus one, which needs the kind numbers to run from
        // 1 to ChartKindCount.
        m_pictures[static_cast<int>(kind) - 1] = picture;
    }

    auto *close = new QPushButton(TGRSEL::tr("&Close"), this);
    close->setObjectName(QStringLiteral("close_button"));
    // As the default button, Close is what Enter presses; it accepts the dialog.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &GraphTypeDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(caption);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void GraphTypeDialog::setChartType(int chartType)
{
    // Moves the frame without emitting chartTypeChosen.
    m_chartType = chartType;
    placeFrame();
}

void GraphTypeDialog::showEvent(QShowEvent *event)
{
    placeFrame();
    // Centres on the top window only when it is visible, before the base class shows the dialog.
    if (QWidget *main = mainWindowOf(parentWidget()); main && main->isVisible())
        move(main->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    QDialog::showEvent(event);
}

void GraphTypeDialog::placeFrame()
{
    // A number matching no kind leaves every picture unframed.
    for (ChartKindPicture *picture : m_pictures)
        picture->setFramed(static_cast<int>(picture->kind()) == m_chartType);
}

} // namespace wattmark
