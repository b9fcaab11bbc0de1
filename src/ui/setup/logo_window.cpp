/*
 * Runs a modal dialog that previews a logo picture and lets the user pick another file. showEvent
 * resets the state and remembers the current name. selectLogoFile writes a new name straight into
 * the setup and loads its preview, and reject puts the remembered name back. choose returns true
 * only when "&Ok" is pressed while a picture is loaded.
 */
#include "ui/setup/logo_window.h"

#include "render/pictures/picture_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives the window its translated strings under the context "TCLG".
struct TCLG
{
    Q_DECLARE_TR_FUNCTIONS(TCLG)
};

// Makes text-only tool buttons with a minimum width of 90 pixels.
QToolButton *makeToolButton(QWidget *parent, const char *objectName, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(90);
    return button;
}

} // namespace

LogoWindow::LogoWindow(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TCLG"));
    setWindowTitle(TCLG::tr("Company Logo"));

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Image1"));
    m_preview->setFixedSize(PreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(m_preview);

    QToolButton *ok = makeToolButton(this, "SpeedButton1", TCLG::tr("&Ok"), TCLG::tr("Accept"));
    QToolButton *cancel = makeToolButton(this, "SpeedButton2", TCLG::tr("&Cancel"), TCLG::tr("Press here to cancel"));
    QToolButton *select
        = makeToolButton(this, "SpeedButton3", TCLG::tr("&Select File"), TCLG::tr("Select graphics file"));
    connect(ok, &QToolButton::clicked, this, &LogoWindow::acceptLogo);
    connect(cancel, &QToolButton::clicked, this, &LogoWindow::cancelLogo);
    connect(select, &QToolButton::clicked, this, &LogoWindow::selectLogoFile);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // The window takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool LogoWindow::choose()
{
    // Blocks until the window closes; showEvent resets m_confirmed and only acceptLogo sets it.
    exec();
    return m_confirmed;
}

void LogoWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_loaded = false;
    // Replaces the title set in the constructor each time the window is shown.
    setWindowTitle(TCLG::tr("Company Logo, Size 250 x 100 pixels", "IDS_2"));
    const QString &fileName = m_context.setup.logoFileName;
    // A name that fails isExistingFile is not loaded and leaves m_loaded false.
    if (isExistingFile(fileName))
        m_loaded = loadPreview(fileName);
    // The name is remembered even when nothing loaded, so a cancel returns exactly the name the
    // window opened with.
    m_previousName = fileName;
    m_confirmed = false;
}

bool LogoWindow::loadPreview(const QString &fileName)
{
    const qreal ratio = devicePixelRatioF();
    const QImage picture = readPictureFile(fileName, PreviewSize, ratio);
    // When the picture cannot be read, the warning appears and the previous preview stays.
    if (picture.isNull()) {
        m_context.services.messages.warning(TCLG::tr("Invalid graphic format, company logo not loaded !", "IDS_0"));
        return false;
    }
    m_preview->setPixmap(QPixmap::fromImage(picture));
    return true;
}

void LogoWindow::acceptLogo()
{
    // Without a loaded picture the window still closes, but through accept, so the name is not
    // restored and choose returns false.
    if (m_loaded)
        m_confirmed = true;
    accept();
}

void LogoWindow::cancelLogo()
{
    reject();
}

// Undoes any name set with "&Select File" since the window was shown, then closes.
void LogoWindow::reject()
{
    // Closing the window in any way but "&Ok" (Escape, the title bar) is a cancel too.
    m_context.setup.logoFileName = m_previousName;
    QDialog::reject();
}

void LogoWindow::selectLogoFile()
{
    QStringList filters;
    const QStringList patterns = pictureFilePatterns();
    // Each filter reads "caption (patterns)", and the first lists every pattern of
    // pictureFilePatterns separated by spaces; the filters are joined with ";;" for the file
    // dialog.
    filters << TCLG::tr("All supported pictures") + QStringLiteral(" (") + patterns.join(u' ') + u')'
            << TCLG::tr("PNG pictures") + QStringLiteral(" (*.png)")
            << TCLG::tr("GIF pictures") + QStringLiteral(" (*.gif)")
            << TCLG::tr("JPEG pictures") + QStringLiteral(" (*.jpg)")
            << TCLG::tr("JPEG pictures") + QStringLiteral(" (*.jpeg)")
            << TCLG::tr("Bitmaps") + QStringLiteral(" (*.bmp)") << TCLG::tr("Icons") + QStringLiteral(" (*.ico)")
            << TCLG::tr("SVG drawings") + QStringLiteral(" (*.svg)");
    const QString &current = m_context.setup.logoFileName;
    // The dialog opens in the home folder when no logo is set, and otherwise in the folder of the
    // current logo file.
    const QString folder = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const QString chosen = m_context.services.fileDialogs.openFileName(this, TCLG::tr("Select Company Logo"), folder,
                                                                       filters.join(QStringLiteral(";;")));
    // An empty result means the dialog was cancelled, and the name and preview stay as they were.
    if (chosen.isEmpty())
        return;
    // The name changes even if the picture then fails to load, in which case m_loaded is false.
    m_context.setup.logoFileName = chosen;
    m_loaded = loadPreview(chosen);
}

} // namespace wattmark
