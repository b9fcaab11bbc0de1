/*
 * Shows the About dialog: a fixed-size picture with a version label, a web address link and a
 * Close button laid over its lower part. The window title, the version text and the link are
 * filled in by showVersionAndAddress on each show the program itself triggers. Activating the link
 * calls openMakerWebPage with the context.
 */
#include "ui/shell/about_box.h"

#include "ui/shell/web_page.h"
#include "ui/widgets/picture_widget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wattmark {

namespace {

struct TAboutBox
{
    Q_DECLARE_TR_FUNCTIONS(TAboutBox)
};

constexpr QSize PictureSize(440, 250);
// Worked number: the layout's top margin is 139 + 22 = 161 pixels, so the version label starts
// below the picture's title part.
constexpr int PictureHeaderHeight = 139; // the picture's title part; the labels go below it

} // namespace

AboutBox::AboutBox(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TAboutBox"));

    // The picture fills the window; the labels and the button lie on its lower, plain part.
    auto *picture = new PictureWidget(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPicture(QStringLiteral(":/images/about.svg"));
    picture->setFixedSize(PictureSize);

    m_versionLabel = new QLabel(picture);
    m_versionLabel->setObjectName(QStringLiteral("Version"));
    QFont versionFont = m_versionLabel->font();
    // 15 percent larger than the label's default font; for example, 9 pt becomes 10.35 pt.
    versionFont.setPointSizeF(versionFont.pointSizeF() * 1.15);
    versionFont.setBold(true);
    m_versionLabel->setFont(versionFont);
    m_versionLabel->setStyleSheet(QStringLiteral("color: #0E3F6B;"));

    m_webAddressLabel = new QLabel(picture);
    m_webAddressLabel->setObjectName(QStringLiteral("URL"));
    m_webAddressLabel->setTextFormat(Qt::RichText);
    m_webAddressLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_webAddressLabel->setCursor(Qt::PointingHandCursor);
    // The link's href is ignored; activation always calls openMakerWebPage.
    connect(m_webAddressLabel, &QLabel::linkActivated, this, [this] { openMakerWebPage(m_context); });

    auto *BitBtn15 = new QPushButton(TAboutBox::tr("&Close"), picture);
    BitBtn15->setObjectName(QStringLiteral("BitBtn15"));
    // As the default button, it answers Enter, and it closes the dialog through reject.
    BitBtn15->setDefault(true);
    BitBtn15->setMinimumWidth(100);
    connect(BitBtn15, &QPushButton::clicked, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_webAddressLabel);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn15);

    auto *onPicture = new QVBoxLayout(picture);
    onPicture->setContentsMargins(24, PictureHeaderHeight + 22, 20, 18);
    onPicture->setSpacing(10);
    onPicture->addWidget(m_versionLabel);
    onPicture->addStretch(1);
    onPicture->addLayout(bottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    // The dialog is held at the picture's fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only shows the program triggers refresh the texts.
    if (!event->spontaneous())
        showVersionAndAddress();
}

void AboutBox::showVersionAndAddress()
{
    setWindowTitle(TAboutBox::tr("About ", "IDS_1") + ProductTitle);
    m_versionLabel->setText(TAboutBox::tr("Version: ", "IDS_0") + ProgramVersion);
    // The %1 placeholder appears twice, so the address is both the link target and its visible
    // text.
    m_webAddressLabel->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerWebAddress));
    m_webAddressLabel->setToolTip(MakerWebAddress);
}

} // namespace wattmark
