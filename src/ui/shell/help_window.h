#pragma once
// The help: pages of HTML that ship in the program's resources, one per topic and language
// (":/help/en/STEP1.htm", ":/help/de/STEP1.htm", ...), shown in a window with Back, Forward and
// Contents. The main window's showHelp routes every help request here.

#include "ui/widgets/app_context.h"

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace wattmark {

// The topics the windows ask for.
inline const QString ContentsTopic = QStringLiteral("HLP_CONTENTS");

// The page of a help topic in a language: the topic followed by ".htm", or the topic itself when it
// already ends in ".htm". A topic without a page of that language gives the contents page, so a
// help request always shows something.
QUrl helpPageUrl(const QString &topic, Language language);
// True when the resources hold the page of `url` (a "qrc:" address).
bool helpPageExists(const QUrl &url);

class HelpWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(AppContext &context, QWidget *parent = nullptr);

    // Shows the window, modal over whichever window asked, on the page of `topic`. When it is
    // already open it turns to that page.
    void showTopic(const QString &topic);

    // The page shown.
    QUrl page() const;

private:
    void openLink(const QUrl &link);
    void showPage(const QUrl &url);
    void updateTitle();

    AppContext &m_context;
    QTextBrowser *m_text {nullptr};
    QPushButton *m_back {nullptr};
    QPushButton *m_forward {nullptr};
};

} // namespace wattmark
