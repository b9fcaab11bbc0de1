/*
 * Finds and shows help pages stored as HTML in the program's resources. helpPageUrl turns a topic
 * into a qrc URL under /help/ and the language's folder, and falls back to the contents page when
 * no such resource exists. HelpWindow shows pages in a QTextBrowser whose own link following is
 * off, so each clicked link reaches openLink. openLink opens web and mail links through
 * openWebPage, scrolls within the page for anchors, and otherwise shows the target or the contents
 * page. Back and Forward follow the browser's history, and the window title follows each page's
 * document title.
 */
#include "ui/shell/help_window.h"

#include "ui/shell/web_page.h"
#include "ui/widgets/buttons.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace wattmark {

namespace {

struct THelpViewer
{
    Q_DECLARE_TR_FUNCTIONS(THelpViewer)
};

// Matched case-insensitively, so a topic "Step1.HTM" is used unchanged.
const QString PageSuffix = QStringLiteral(".htm");

QString languageFolder(Language language)
{
    // Every language other than German reads the English folder.
    return language == Language::German ? QStringLiteral("de") : QStringLiteral("en");
}

QUrl pageUrl(const QString &fileName, Language language)
{
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // For example, "STEP1.htm" in German gives qrc:/help/de/STEP1.htm.
    url.setPath(QStringLiteral("/help/") + languageFolder(language) + u'/' + fileName);
    return url;
}

} // namespace

bool helpPageExists(const QUrl &url)
{
    // A qrc URL maps to a resource path by prefixing ':', so qrc:/help/en/X.htm is checked as
    // ":/help/en/X.htm". Any other scheme gives false.
    return url.scheme() == u"qrc" && QFile::exists(u':' + url.path());
}

QUrl helpPageUrl(const QString &topic, Language language)
{
    // Trimmed, so " STEP1 " still finds STEP1.htm.
    const QString name = topic.trimmed();
    // A topic names a page of the language's folder, never a path.
    if (!name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\')) {
        // "STEP1" becomes "STEP1.htm", and "STEP1.htm" is kept as it is.
        const QUrl url = pageUrl(name.endsWith(PageSuffix, Qt::CaseInsensitive) ? name : name + PageSuffix, language);
        if (helpPageExists(url))
            return url;
    }
    // Reached for an empty topic, one holding a slash or backslash, or one without a page. The
    // contents URL itself is not checked.
    return pageUrl(ContentsTopic + PageSuffix, language);
}

// Qt::Window makes the dialog a top-level window of its own rather than a child drawn inside its
// parent.
HelpWindow::HelpWindow(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_context(context)
{
    setObjectName(QStringLiteral("THelpViewer"));
    setWindowTitle(THelpViewer::tr("Wattmark Help"));
    // Modal over the window that asked, shown without blocking the caller.
    setModal(true);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HelpText"));
    // The browser does not follow links itself. anchorClicked hands every link to openLink
    // instead.
    m_text->setOpenLinks(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->document()->setDocumentMargin(18);
    connect(m_text, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(m_text, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    m_back = makeButton("BackButton", THelpViewer::tr("&Back"), THelpViewer::tr("Back to the page shown before"), this,
                        {.icon = QStyle::SP_ArrowBack, .autoDefault = false});
    m_forward = makeButton("ForwardButton", THelpViewer::tr("&Forward"),
                           THelpViewer::tr("Forward to the page shown after this one"), this,
                           {.icon = QStyle::SP_ArrowForward, .autoDefault = false});
    QPushButton *contents
        = makeButton("ContentsButton", THelpViewer::tr("C&ontents"), THelpViewer::tr("Show the contents page"), this,
                     {.icon = QStyle::SP_DirHomeIcon, .autoDefault = false});
    QPushButton *close = makeButton("CloseButton", THelpViewer::tr("&Close"), THelpViewer::tr("Close the help"), this,
                                    {.icon = QStyle::SP_DialogCloseButton, .autoDefault = false});
    // Disabled at first because the history is empty. The availability signals below switch them
    // from then on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    connect(m_text, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    // The language is read at each click, so Contents follows a change of language.
    connect(contents, &QPushButton::clicked, this,
            [this] { showPage(helpPageUrl(ContentsTopic, m_context.language)); });
    // Rejecting only hides the window. The object stays alive for the next showTopic.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 8);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(contents);
    bar->addStretch(1);
    bar->addWidget(close);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(line);
    layout->addWidget(m_text, 1);
    resize(780, 600);
}

void HelpWindow::showTopic(const QString &topic)
{
    showPage(helpPageUrl(topic, m_context.language));
    // show() does not block the caller. raise and activateWindow bring a window that is already
    // open to the front.
    show();
    raise();
    activateWindow();
}

QUrl HelpWindow::page() const
{
    return m_text->source();
}

void HelpWindow::showPage(const QUrl &url)
{
    // For a URL on the page already shown that carries a fragment, the browser only scrolls and
    // does not reload.
    if (url.matches(m_text->source(), QUrl::RemoveFragment) && url.hasFragment()) {
        m_text->scrollToAnchor(url.fragment());
        return;
    }
    // Showing the same URL again does nothing, so the page is not reloaded.
    if (url != m_text->source())
        m_text->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::openLink(const QUrl &link)
{
    // Relative links are resolved against the page shown. "STEP2.htm" on qrc:/help/en/STEP1.htm
    // becomes qrc:/help/en/STEP2.htm.
    const QUrl target = m_text->source().resolved(link);
    if (target.scheme() == u"http" || target.scheme() == u"https" || target.scheme() == u"mailto") {
        openWebPage(m_context, target.toString());
        return;
    }
    // A link within the page shown only scrolls to its anchor.
    if (target.matches(m_text->source(), QUrl::RemoveFragment)) {
        m_text->scrollToAnchor(target.fragment());
        return;
    }
    // A link to a page that is not there leads to the contents page instead.
    showPage(helpPageExists(target) ? target : helpPageUrl(ContentsTopic, m_context.language));
}

// Runs on each sourceChanged, so the title names the page now shown.
void HelpWindow::updateTitle()
{
    const QString title = m_text->documentTitle();
    // A page without a title leaves the plain program title.
    setWindowTitle(title.isEmpty() ? THelpViewer::tr("Wattmark Help")
                                   : THelpViewer::tr("Wattmark Help") + QStringLiteral(" \u2013 ") + title);
}

} // namespace wattmark
