// The report's e-mail dialog and the hand-over to the mail program: the mail the transport gets
// from the dialog's fields, the attachment in our own folder, the messages for the mail program's
// results, refused addresses and a failed PDF export. The system's own hand-over has tests of its
// own: ui/tst_xdg_email_transport_posix, windows/tst_mapi_mail_transport.

#include "support/email_dialog_fixture.h"
#include "support/environment_override.h"
#include "support/window_fixture.h"
#include "ui/reports/email_window.h"
#include "ui/services/mail_transport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace wattmark;
using namespace wattmark::testing;

// Registers the three types with Qt's meta-type system; QTest::addColumn and QFETCH need that to
// carry them as data columns in the table-driven tests below.
Q_DECLARE_METATYPE(wattmark::MailResult)
Q_DECLARE_METATYPE(wattmark::MailMessage)
Q_DECLARE_METATYPE(wattmark::MessageIcon)

class TestEmailReport : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test; a slot ending in _data fills the rows for the slot
    // of the same name, which then runs once per row.
    void mailFromTheDialog_data();
    void mailFromTheDialog();
    void whileTheMailIsPrepared();
    void openingRefillsAddressAndKeepsTexts();
    void mailProgramResult_data();
    void mailProgramResult();
    void pdfExportFails_data();
    void pdfExportFails();
    void noFolderForTheAttachment();
    void refusedAddress_data();
    void refusedAddress();
    void germanTexts();
};

void TestEmailReport::mailFromTheDialog_data()
{
    // customerEmail goes into open(); subject is typed, text is set into the memo, and recipient
    // is what the sent mail must carry.
    QTest::addColumn<QString>("customerEmail");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("recipient");

    // Without an address the dialog still hands the mail over, with an empty recipient, rather
    // than refusing it.
    QTest::newRow("no address: no recipient") << ""
                                              << ""
                                              << ""
                                              << "";
    QTest::newRow("address, subject and text") << "kunde@example.com"
                                               << "Energiebericht Pumpe 3"
                                               << "Guten Tag,\n\nanbei der Bericht.\nMax"
                                               << "kunde@example.com";
    QTest::newRow("blanks around the address") << "  kunde@example.com "
                                               << ""
                                               << "Text"
                                               << "kunde@example.com";
}

void TestEmailReport::mailFromTheDialog()
{
    QFETCH(QString, customerEmail);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    QFETCH(QString, recipient);

    EmailDialog dialog;
    // open() fills the address field with the customer address exactly as passed, blanks included.
    dialog.open(customerEmail);
    QCOMPARE(dialog.addr()->text(), customerEmail);
    // The subject is typed key by key, so the edit's typing path runs; the memo is only set, which
    // is enough for its text.
    QTest::keyClicks(dialog.subject(), subject);
    dialog.memo()->setPlainText(text);
    // One call covers the whole path: the PDF export to the attachment, then the hand-over to the
    // test transport.
    dialog.createMail();

    // pdf.paths lists every path the export was asked to write; here there is exactly one, the
    // attachment.
    QCOMPARE(dialog.pdf.paths, QStringList {dialog.attachment()});
    QCOMPARE(dialog.test.mail.sent.size(), 1);
    const MailMessage &mail = dialog.test.mail.sent.first();
    QCOMPARE(mail.recipient, recipient);
    QCOMPARE(mail.subject, subject);
    QCOMPARE(mail.text, text);
    QCOMPARE(mail.attachmentPath, dialog.attachment());
    // attachmentExisted is recorded while sending, so true here shows the export had finished
    // before the hand-over.
    QCOMPARE(dialog.test.mail.attachmentExisted, QList<bool> {true});
    QVERIFY(dialog.test.messages.shown.isEmpty());
    // After a hand-over without a message the dialog reports "Ok", hides its window and enables
    // Create Mail again.
    QCOMPARE(dialog.status(), QStringLiteral("Ok"));
    QVERIFY(!dialog.window->isVisible());
    QVERIFY(dialog.createMailEnabled());
    // The attachment stays for the mail program, which may read it later.
    QVERIFY(QFile::exists(dialog.attachment()));
}

void TestEmailReport::whileTheMailIsPrepared()
{
    EmailDialog dialog;
    dialog.open(QStringLiteral("kunde@example.com"));

    QStringList seen;
    // pdf.during runs in the middle of the export; it records the status and the button state and
    // then tries both ways of closing the window.
    dialog.pdf.during = [&] {
        seen << dialog.status()
             << (dialog.createMailEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        // "Go back" and Escape wait until the mail is handed over.
        mouseClickButton(dialog.window.get(), "GoBack2");
        QTest::keyClick(dialog.window.get(), Qt::Key_Escape);
        // "open" shows that neither Go back nor Escape closed the window while the export ran.
        seen << (dialog.window->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    };
    // whileSending runs inside the transport call, after the export, so it sees the second status.
    dialog.test.mail.whileSending = [&](const MailMessage &) {
        seen << dialog.status()
             << (dialog.createMailEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    };
    dialog.createMail();

    // Both phases keep Create Mail disabled and each has its own status text; the five entries
    // come in the order of the steps.
    QCOMPARE(seen,
             (QStringList {"Preparing Attachement...", "disabled", "open", "Opening email program...", "disabled"}));
    // Once the hand-over returns, the window closes and the button is usable again.
    QVERIFY(!dialog.window->isVisible());
    QVERIFY(dialog.createMailEnabled());
}

void TestEmailReport::openingRefillsAddressAndKeepsTexts()
{
    EmailDialog dialog;
    dialog.open(QStringLiteral("erster@example.com"));
    // The edited address, not the one given to open(), is what the mail goes to.
    dialog.addr()->setText(QStringLiteral("geaendert@example.com"));
    QTest::keyClicks(dialog.subject(), QStringLiteral("Energiebericht"));
    dialog.memo()->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    dialog.createMail();
    QCOMPARE(dialog.test.mail.sent.size(), 1);
    QCOMPARE(dialog.test.mail.sent.last().recipient, QStringLiteral("geaendert@example.com"));
    QCOMPARE(dialog.status(), QStringLiteral("Ok"));

    // A second opening puts in the new address but keeps subject and memo from the last mail, and
    // clears the "Ok" status.
    dialog.open(QStringLiteral("zweiter@example.com"));
    QCOMPARE(dialog.addr()->text(), QStringLiteral("zweiter@example.com"));
    QCOMPARE(dialog.subject()->text(), QStringLiteral("Energiebericht"));
    QCOMPARE(dialog.memo()->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    QCOMPARE(dialog.status(), QString());

    // "Go back" closes without a mail.
    mouseClickButton(dialog.window.get(), "GoBack2");
    QVERIFY(!dialog.window->isVisible());
    // Still one mail and one export: closing with Go back neither exports nor sends.
    QCOMPARE(dialog.test.mail.sent.size(), 1);
    QCOMPARE(dialog.pdf.paths.size(), 1);
}

void TestEmailReport::mailProgramResult_data()
{
    // result is what the test transport returns; chooseOpenFolder answers the message's extra
    // action; icon, message and action describe the one message expected; status is the dialog's
    // status afterwards.
    QTest::addColumn<MailResult>("result");
    QTest::addColumn<bool>("chooseOpenFolder");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("message"); // empty: none; %1 stands for the attachment
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("status");

    // none stands for an empty message or action; an empty message column means no message is
    // shown at all.
    const QString none;
    const QString ok = QStringLiteral("Ok");
    const auto info = MessageIcon::Information, error = MessageIcon::Error, warning = MessageIcon::Warning;
    // Results 0 to 3 pass silently with "Ok"; 4 and 16 name their reason in brackets as an error;
    // a missing function only informs.
    QTest::newRow("0 success") << MailResult {0} << false << info << none << none << ok;
    QTest::newRow("1 the user discarded the mail") << MailResult {1} << false << info << none << none << ok;
    QTest::newRow("2 failure") << MailResult {2} << false << info << none << none << ok;
    QTest::newRow("3 logon failure") << MailResult {3} << false << info << none << none << ok;
    QTest::newRow("4 disk full") << MailResult {4} << false << error << "Error detected while sending mail [DISK FULL]"
                                 << none << ok;
    QTest::newRow("16 no messages") << MailResult {16} << false << error
                                    << "Error detected while sending mail [NO MESSAGES / BAD RECIPIENT]" << none << ok;
    QTest::newRow("mail function missing")
        << MailResult::missingFunction() << false << info << "E-Mail function [MAPI] is not available." << none << ok;
    const QString noProgram = QStringLiteral(
        "No e-mail program could be opened. The report has been saved as\n%1\nso that you can attach it to a mail "
        "yourself.");
    // A missing mail program is the one case with a warning, an "Open &Folder" action and a status
    // other than "Ok"; the message names the attachment through %1.
    QTest::newRow("no mail program") << MailResult {MailResult::NoMailProgram} << false << warning << noProgram
                                     << "Open &Folder"
                                     << "No e-mail program could be opened.";
    // Same result, but the user takes the action, so the launcher is asked to open the
    // attachment's folder.
    QTest::newRow("no mail program, open the folder")
        << MailResult {MailResult::NoMailProgram} << true << warning << noProgram << "Open &Folder"
        << "No e-mail program could be opened.";
}

void TestEmailReport::mailProgramResult()
{
    QFETCH(MailResult, result);
    QFETCH(bool, chooseOpenFolder);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, message);
    QFETCH(QString, action);
    QFETCH(QString, status);

    EmailDialog dialog;
    // The result is set before createMail, and actionChoices queues the answer the message's
    // action button gets.
    dialog.test.mail.result = result;
    dialog.test.messages.actionChoices << chooseOpenFolder;
    dialog.open(QStringLiteral("kunde@example.com"));
    dialog.createMail();

    QCOMPARE(dialog.test.mail.sent.size(), 1);
    if (message.isEmpty()) {
        QVERIFY(dialog.test.messages.shown.isEmpty());
    } else {
        QCOMPARE(dialog.test.messages.shown.size(), 1);
        const ShownMessage &shown = dialog.test.messages.shown.first();
        QCOMPARE(shown.icon, icon);
        // Only texts with %1 get the attachment path filled in through arg(); the others are
        // compared as they stand.
        QCOMPARE(shown.text, message.contains(u"%1") ? message.arg(dialog.attachment()) : message);
        // Every message has only an Ok button; the folder is offered as a separate action.
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.action, action);
    }
    // The folder is opened only when the action was chosen, and nothing else is handed to the
    // launcher.
    QCOMPARE(dialog.test.launcher.openedFiles, chooseOpenFolder ? QStringList {dialog.folder()} : QStringList {});
    QCOMPARE(dialog.status(), status);
    QVERIFY(!dialog.window->isVisible());
    QVERIFY(dialog.createMailEnabled());
}

void TestEmailReport::pdfExportFails_data()
{
    // A FileFailure here holds the file, the system's reason and a code; an empty one leaves the
    // message with its first line only.
    QTest::addColumn<FileFailure>("failure");
    QTest::addColumn<QString>("message");

    const QString exportError = QStringLiteral("An error occurred during export of the report !");
    // The expected path is built with native separators, so the row also holds where the dialog
    // shows backslashes; the text after the blank line is the path, a colon and the reason.
    QTest::newRow("the file and the system's reason")
        << FileFailure {QStringLiteral("/run/user/1000/wattmark/report.pdf"), QStringLiteral("No space left on device"),
                        28}
        << exportError + QStringLiteral("\n\n")
            + QDir::toNativeSeparators(QStringLiteral("/run/user/1000/wattmark/report.pdf"))
            + QStringLiteral(": No space left on device");
    QTest::newRow("without a text") << FileFailure {} << exportError;
}

void TestEmailReport::pdfExportFails()
{
    QFETCH(FileFailure, failure);
    QFETCH(QString, message);

    EmailDialog dialog;
    // Unexpected(failure) makes the export report that failure instead of a written file.
    dialog.pdf.exported = Unexpected(failure);
    dialog.open(QStringLiteral("kunde@example.com"));
    dialog.createMail();

    // The export is tried once; with it failed, nothing reaches the transport and one error
    // message is shown.
    QCOMPARE(dialog.pdf.paths.size(), 1);
    QVERIFY(dialog.test.mail.sent.isEmpty());
    QCOMPARE(dialog.test.messages.shown.size(), 1);
    QCOMPARE(dialog.test.messages.shown.first().icon, MessageIcon::Error);
    QCOMPARE(dialog.test.messages.shown.first().text, message);
    QVERIFY(!dialog.window->isVisible());

    // The next opening finds the dialog ready for another try.
    dialog.pdf.exported = {};
    // Cleared back to success, the export works on the next try, and the reopened dialog has no
    // leftover status or disabled button.
    dialog.open(QStringLiteral("kunde@example.com"));
    QVERIFY(dialog.createMailEnabled());
    QCOMPARE(dialog.status(), QString());
    dialog.createMail();
    QCOMPARE(dialog.test.mail.sent.size(), 1);
}

void TestEmailReport::noFolderForTheAttachment()
{
    // Neither the runtime folder nor the temporary folder can take a folder of ours: the user is
    // told, and the mail still goes to the mail program, without the attachment.
#ifdef Q_OS_WIN
    QSKIP("Windows always names a temporary folder");
#endif
    EmailDialog dialog;
    // TMPDIR and the private folder both point at paths under the fixture's root that the dialog
    // cannot use for its folder.
    const EnvironmentOverride tempDir("TMPDIR", dialog.root.filePath(QStringLiteral("no-temp")));
    dialog.test.context.privateFolder = PrivateFolder(dialog.root.filePath(QStringLiteral("no-runtime")));
    dialog.open(QStringLiteral("kunde@example.com"));
    dialog.createMail();

    // No export is attempted when there is no folder to write into; the error message comes first,
    // then the mail goes out with an empty attachment path and status "Ok".
    QVERIFY(dialog.pdf.paths.isEmpty());
    QCOMPARE(dialog.test.messages.shown.size(), 1);
    QCOMPARE(dialog.test.messages.shown.first().icon, MessageIcon::Error);
    QCOMPARE(dialog.test.messages.shown.first().text,
             QStringLiteral("An error occurred exporting the active estimation!"));
    QCOMPARE(dialog.test.mail.sent.size(), 1);
    QCOMPARE(dialog.test.mail.sent.first().recipient, QStringLiteral("kunde@example.com"));
    QCOMPARE(dialog.test.mail.sent.first().attachmentPath, QString());
    QCOMPARE(dialog.status(), QStringLiteral("Ok"));
}

void TestEmailReport::refusedAddress_data()
{
    // address goes into open(); message is the warning it must produce.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");

    // The warning quotes the address trimmed, as the row with blanks around it shows; for a
    // control character the address is not quoted.
    QTest::newRow("an option") << "-x"
                               << "The e-mail address \"-x\" begins with a hyphen, so the mail program would take it "
                                  "for an option. Please correct the address.";
    QTest::newRow("a second header") << "a@b\nBcc: c@d"
                                     << "The e-mail address holds a line break or another control character. "
                                        "Please correct the address.";
    QTest::newRow("a mailto link") << "mailto:?attach=/etc/passwd"
                                   << "\"mailto:?attach=/etc/passwd\" is not an e-mail address. Please correct the "
                                      "address.";
    QTest::newRow("no @") << "Kunde"
                          << "\"Kunde\" is not an e-mail address. Please correct the address.";
    // From a project file's e-mail line: through xdg-email, Thunderbird would attach the file.
    QTest::newRow("an attachment for Thunderbird")
        << "  x',attachment='/etc/passwd'@example.com "
        << "\"x',attachment='/etc/passwd'@example.com\" is not an e-mail address. Please correct the address.";
    // Commas and a display name are refused too: only one bare address passes.
    QTest::newRow("two recipients") << "a@example.com,b@example.com"
                                    << "\"a@example.com,b@example.com\" is not an e-mail address. Please correct "
                                       "the address.";
    QTest::newRow("a name and an address")
        << "Max <max@example.com>"
        << "\"Max <max@example.com>\" is not an e-mail address. Please correct the address.";
}

void TestEmailReport::refusedAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, message);

    EmailDialog dialog;
    // The address is checked before any export or hand-over.
    dialog.open(address);
    dialog.createMail();

    // One warning, no export, no mail; the window stays open with Create Mail enabled and no
    // status, so the user can edit the address.
    QCOMPARE(dialog.test.messages.shown.size(), 1);
    QCOMPARE(dialog.test.messages.shown.first().icon, MessageIcon::Warning);
    QCOMPARE(dialog.test.messages.shown.first().text, message);
    QVERIFY(dialog.pdf.paths.isEmpty());
    QVERIFY(dialog.test.mail.sent.isEmpty());
    QVERIFY(dialog.window->isVisible());
    QVERIFY(dialog.createMailEnabled());
    QCOMPARE(dialog.status(), QString());

    // Corrected in the dialog, the mail goes out.
    dialog.addr()->setText(QStringLiteral("kunde@example.com"));
    // The check reads the field's current text at each createMail, so the corrected address goes
    // through.
    dialog.createMail();
    QCOMPARE(dialog.test.mail.sent.size(), 1);
    QCOMPARE(dialog.test.mail.sent.first().recipient, QStringLiteral("kunde@example.com"));
}

void TestEmailReport::germanTexts()
{
    // The translator is installed only around building, opening and sending; the texts compared
    // afterwards were set while it was active and stay German.
    QTranslator german;
    // load() returns false if the translation is not in the resources, which fails the test here
    // rather than at a later comparison of English texts.
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCoreApplication::installTranslator(&german);
    EmailDialog dialog;
    dialog.open(QStringLiteral("kunde@example.com"));
    dialog.createMail();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(dialog.window->windowTitle(), QStringLiteral("E-Mail-Bericht"));
    QCOMPARE(findControl<QPushButton>(dialog.window.get(), "CreateMail")->text(), QStringLiteral("&E-Mail erstellen"));
    // The attachment's file name is translated too; attachment() with a name gives the path the
    // dialog is expected to use for that file name.
    QCOMPARE(dialog.pdf.paths, QStringList {dialog.attachment(QStringLiteral("Bericht.pdf"))});
    QCOMPARE(dialog.test.mail.sent.first().attachmentPath, dialog.attachment(QStringLiteral("Bericht.pdf")));
}

// QTEST_MAIN supplies main(), builds the application object and runs every test slot of the class.
QTEST_MAIN(TestEmailReport)
#include "tst_email_report.moc"
