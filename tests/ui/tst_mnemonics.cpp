// Keyboard access: no two controls that can be seen at the same time answer the same Alt key,
// in any window or page, in either language. Menus are checked per menu, the menu bar as one.

#include "core/measured/log_format.h"
#include "support/fake_services.h"
#include "ui/estimation/calculation_overview.h"
#include "ui/estimation/energy_graphs_page.h"
#include "ui/estimation/estimation_window.h"
#include "ui/estimation/graph_type_dialog.h"
#include "ui/estimation/measured_duty_dialog.h"
#include "ui/formulas/formula_window.h"
#include "ui/reports/email_window.h"
#include "ui/setup/logo_window.h"
#include "ui/setup/setup_window.h"
#include "ui/shell/about_box.h"
#include "ui/shell/application_choice.h"
#include "ui/shell/guide_window.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/welcome_window.h"
#include "ui/site/site_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace wattmark;
using namespace wattmark::testing;

namespace {

// The key a caption answers with Alt: the character after a single '&', lower case; none for
// a caption without one ("&&" stands for the ampersand itself).
QChar mnemonicOf(const QString &caption)
{
    // The loop stops one short of the end, so a trailing '&' has nothing after it and gives no
    // key. For "Report&", the last '&' is never read as a mnemonic.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // A doubled '&' is skipped as a pair. For "R&&D &Title", i moves from 1 to 2 here and then
        // to 3. The first '&' whose next character is not '&' is the one at 5, which gives 't'.
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Lowering makes "&Reset" and "&reset" fall under one key, as Alt does not tell case
        // apart. "&Übernehmen" gives 'ü'.
        return caption[i + 1].toLower();
    }
    // A null QChar means "no key". claim() skips it, and the test below turns it into an empty
    // string.
    return {};
}

// One control that answers a key. who is its object name, or its class name when it has none, with
// "#n" added for a tab. caption is the whole text, which clashes() compares.
struct Claim
{
    QString who;
    QString caption;
};
using Claims = QMap<QChar, QList<Claim>>; // key -> the controls that answer it

// Captions without a key never enter the map, so every key in Claims has at least one claim.
void claim(Claims &claims, const QString &caption, const QString &who)
{
    const QChar key = mnemonicOf(caption);
    if (!key.isNull())
        claims[key] << Claim {who, caption};
}

// Keys answered by controls of different captions. The same caption repeated (the "&Calculate"
// of each formula group) is one command in several places: its key moves the focus from one to
// the next, as users of such forms expect.
QString clashes(const Claims &claims)
{
    // Each line of the result names one key and lists every control that answers it, with its
    // caption.
    QStringList found;
    for (auto it = claims.cbegin(); it != claims.cend(); ++it) {
        QStringList captions;
        QStringList controls;
        for (const Claim &claim : it.value()) {
            captions << claim.caption;
            controls << claim.who + QStringLiteral(" \"") + claim.caption + u'"';
        }
        // Only distinct captions count. Three "&Calculate" buttons leave one caption and no clash.
        // "&Reset" and "&Report" leave two, which gives "Alt+R: ..." listing both. The comparison
        // is exact, so "&Reset" and "&reset" also clash.
        captions.removeDuplicates();
        if (captions.size() > 1)
            found << QStringLiteral("Alt+%1: %2").arg(it.key().toUpper(), controls.join(QStringLiteral(", ")));
    }
    // The result is empty when no key clashes; callers test isEmpty().
    return found.join(u'\n');
}

// Every control of `window` that is on screen now and answers an Alt key.
Claims visibleClaims(QWidget *window)
{
    Claims claims;
    // findChildren is recursive and also returns the children of dialogs parented to the window.
    // The test below keeps only widgets whose own top-level window is this one and that are
    // visible, which drops controls on hidden pages.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        // The class name stands in when a control has no object name, so the report still says
        // what kind of control it is.
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        // Buttons are matched first, since a QAbstractButton is never a label. A label counts only
        // with a buddy, because its Alt key acts only by moving the focus there. Each visible tab
        // of a tab bar counts on its own.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            claim(claims, button->text(), name);
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            claim(claims, label->text(), name);
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            claim(claims, group->title(), name);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->isTabVisible(tab))
                    claim(claims, tabs->tabText(tab), name + u'#' + QString::number(tab));
    }
    return claims;
}

// The clashes of every view of `window`: each page of each page control and stack in turn.
QString windowClashes(QWidget *window)
{
    // isVisible() is false for every child until the window is shown, so showing it comes first.
    // It is hidden again at the end.
    window->show();
    QStringList found;
    const auto check = [&](const QString &where) {
        const QString clash = clashes(visibleClaims(window));
        if (!clash.isEmpty())
            found << window->objectName() + where + QStringLiteral(": ") + clash;
    };
    // The view as built is checked first, before any stack page is changed.
    check(QString());
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
        // The page on show is remembered and set back after the loop, so later stacks are checked
        // with the window as it was.
        const int shown = stack->currentIndex();
        for (int page = 0; page < stack->count(); ++page) {
            // Blocking the stack's signals keeps the window's own handlers from reacting to each
            // page change.
            const QSignalBlocker quiet(stack);
            stack->setCurrentIndex(page);
            // The page's object name tells which view the clash was found on.
            check(QStringLiteral(", page ") + stack->widget(page)->objectName());
        }
        const QSignalBlocker quiet(stack);
        stack->setCurrentIndex(shown);
    }
    window->hide();
    // Identical lines, such as those from pages with the same object name, are reported once.
    found.removeDuplicates();
    return found.join(u'\n');
}

// Menu titles are checked together, as they share the menu bar. Each menu's items are checked only
// against each other, since an item's Alt key acts only while its menu is open. Hidden actions and
// separators are left out.
QString menuClashes(QMenuBar *bar)
{
    QStringList found;
    Claims titles;
    for (QAction *action : bar->actions()) {
        if (!action->isVisible())
            continue;
        claim(titles, action->text(), action->objectName());
        if (QMenu *menu = action->menu()) {
            Claims items;
            for (QAction *item : menu->actions())
                if (item->isVisible() && !item->isSeparator())
                    claim(items, item->text(), item->objectName());
            if (const QString clash = clashes(items); !clash.isEmpty())
                found << menu->title() + QStringLiteral(": ") + clash;
        }
    }
    // The titles are checked once, after every menu's items have been claimed.
    if (const QString clash = clashes(titles); !clash.isEmpty())
        found << QStringLiteral("menu bar: ") + clash;
    return found.join(u'\n');
}

} // namespace

class TestMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void mnemonicOfCaption_data();
    void mnemonicOfCaption();
    void noTwoControlsShareAnAltKey_data();
    void noTwoControlsShareAnAltKey();
};

void TestMnemonics::mnemonicOfCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    // The rows cover a key at the start, one inside the caption, an escaped ampersand before the
    // key, a caption with no key, and a non-ASCII letter that must be lowered.
    QTest::newRow("first letter") << "&Reset"
                                  << "r";
    QTest::newRow("inside") << "Report &Layout"
                            << "l";
    QTest::newRow("escaped ampersand") << "R&&D &Title"
                                       << "t";
    QTest::newRow("none") << "R&&D"
                          << "";
    QTest::newRow("umlaut") << "&Übernehmen"
                            << "ü";
}

void TestMnemonics::mnemonicOfCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    const QChar found = mnemonicOf(caption);
    // A null key becomes an empty QString, so the "none" row compares with "".
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
}

void TestMnemonics::noTwoControlsShareAnAltKey_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("window");
    // These names choose the row's window in the test below. "menus" is no window: it checks the
    // main window's menu bar.
    const QStringList windows {
        "TForm1",      "menus",         "TMULTIP",           "TFANFORM", "TFM",  "TFM2",         "TGuideIt",
        "TWelc",       "TAboutBox",     "TAPPSEL2",          "TGRSEL",   "TCLG", "TEMAILREPORT", "TCALCREP",
        "THelpViewer", "TSiteOverview", "MeasuredDutyDialog"};
    // Every window runs once in English and once in German, in rows named like "en TForm1" and "de
    // TForm1".
    for (bool german : {false, true})
        for (const QString &window : windows)
            QTest::newRow(qPrintable((german ? QStringLiteral("de ") : QStringLiteral("en ")) + window))
                << german << window;
}

void TestMnemonics::noTwoControlsShareAnAltKey()
{
    QFETCH(bool, german);
    QFETCH(QString, window);

    // The translator is installed before any window below is built, so captions translated as the
    // windows are built come out in German. If loading fails, the row stops before anything is
    // installed.
    QTranslator translator;
    if (german) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/wattmark_de.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // A fresh context and main window are built for every row. Many of the windows checked are
    // reached as parts of the main window.
    TestContext test;
    MainWindow main(test.context);
    // own holds the windows that the main window does not provide, and deletes them when the row
    // ends. checked points either into main or into own.
    std::unique_ptr<QWidget> own;
    QWidget *checked = nullptr;
    // Both "TForm1" and "menus" check the main window: one through its controls, the other through
    // its menu bar.
    if (window == u"TForm1" || window == u"menus")
        checked = &main;
    else if (window == u"TMULTIP")
        checked = &main.setupWindow();
    else if (window == u"TFANFORM")
        checked = &main.estimationWindow();
    else if (window == u"TFM")
        checked = &main.formulaWindow(UnitSystem::English);
    else if (window == u"TFM2")
        checked = &main.formulaWindow(UnitSystem::Metric);
    else if (window == u"TGuideIt")
        checked = &main.guideWindow();
    else if (window == u"TGRSEL")
        checked = &main.estimationWindow().findChild<EnergyGraphsPage *>()->graphTypeDialog();
    else if (window == u"TCALCREP")
        checked = &main.estimationWindow().calculationOverview();
    else if (window == u"TSiteOverview")
        checked = &main.siteWindow();
    else {
        // The windows in this branch are built alone, outside the main window.
        if (window == u"TWelc")
            own = std::make_unique<WelcomeWindow>(test.context);
        else if (window == u"TAboutBox")
            own = std::make_unique<AboutBox>(test.context);
        else if (window == u"TAPPSEL2")
            own = std::make_unique<ApplicationChoice>();
        else if (window == u"TCLG")
            own = std::make_unique<LogoWindow>(test.context);
        else if (window == u"TEMAILREPORT")
            own = std::make_unique<EmailReportWindow>(test.context);
        else if (window == u"THelpViewer")
            own = std::make_unique<HelpWindow>(test.context);
        else if (window == u"MeasuredDutyDialog") {
            // The dialog is built from a real log file among the fixtures. Its format must be
            // recognised, or the row stops at the QVERIFY.
            const QString log = QStringLiteral(WATTMARK_FIXTURES_DIR "/measured_bms_de.csv");
            const LogHead head = readLogHead(log).value();
            const auto format = sniffLogFormat(head.bytes, head.complete);
            QVERIFY(format.has_value());
            own = std::make_unique<MeasuredDutyDialog>(log, head, format.value(), 0.0);
        }
        checked = own.get();
    }
    // A name that matches no branch leaves checked null, and the row fails here.
    QVERIFY(checked);

    // The clashes are gathered before the translator is removed, since the captions read are the
    // translated ones.
    const QString found = window == u"menus" ? menuClashes(main.menuBar()) : windowClashes(checked);
    // The translator is removed before QVERIFY2, which returns from the function when it fails, so
    // a failing row does not leave it installed.
    if (german)
        QCoreApplication::removeTranslator(&translator);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

QTEST_MAIN(TestMnemonics)
#include "tst_mnemonics.moc"
