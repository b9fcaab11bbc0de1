// The report mail as a value: which addresses may go to the mail program's command line, how the
// dialog's texts become the mail, and the texts for the mail program's result codes.

#include "core/mail/mail_message.h"
#include "core/mail/mail_result.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace wattmark;

// Registering the enum as a metatype is what lets addColumn<MailAddressProblem> and QFETCH carry
// it through the data rows; QTest needs this for every column type it does not know already.
Q_DECLARE_METATYPE(wattmark::MailAddressProblem)

class TestMailMessage : public QObject
{
    Q_OBJECT

private slots:
    void addressProblem_data();
    void addressProblem();
    void hostileAddress_data();
    void hostileAddress();
    void reportMailFromDialogTexts();
    void resultTexts_data();
    void resultTexts();
    void germanErrorMessage();
};

// Each row gives an address and the one problem mailAddressProblem reports for it. The rows fix
// the order of the checks: surrounding blanks are trimmed first, and a blank result is no problem.
// Control characters win over a leading hyphen, and a leading hyphen wins over a missing @. Only
// after these is the shape of the address judged.
void TestMailMessage::addressProblem_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<MailAddressProblem>("problem");

    using P = MailAddressProblem;
    // None for an empty or blank address means there is nothing to refuse. reportMail then carries
    // an empty recipient, as the last check of reportMailFromDialogTexts shows.
    QTest::newRow("empty: no recipient") << "" << P::None;
    QTest::newRow("blanks only: no recipient") << "   " << P::None;
    QTest::newRow("plain address") << "kunde@example.com" << P::None;
    QTest::newRow("blanks around") << "  kunde@example.com " << P::None;
    // Letters outside ASCII pass in both the local part and the domain, so the shape check is not
    // limited to ASCII letters.
    QTest::newRow("umlaut") << "jürgen@müller.de" << P::None;
    QTest::newRow("hyphen inside") << "anne-marie@example.com" << P::None;
    QTest::newRow("dots, plus, tag, sub-domain") << "first.last+tag@sub-domain.example.de" << P::None;
    QTest::newRow("underscore, percent, digits") << "a_b%c9@host-2.example.org" << P::None;
    // A domain of a single label passes; a dot is needed only between labels.
    QTest::newRow("host without a dot") << "admin@localhost" << P::None;
    // A leading hyphen is refused because the address goes to the mail program's command line. The
    // next two rows show it is refused even when an @ follows or blanks come first.
    QTest::newRow("an option") << "-x" << P::Option;
    QTest::newRow("an option with an @") << "--attach=/etc/passwd@x" << P::Option;
    QTest::newRow("an option after blanks") << "  -x@example.com" << P::Option;
    QTest::newRow("line feed and a header") << "a@b\nBcc: c@d" << P::ControlCharacter;
    QTest::newRow("carriage return") << "a@b\rc@d" << P::ControlCharacter;
    QTest::newRow("tab inside") << "a@b\tc" << P::ControlCharacter;
    QTest::newRow("NUL inside") << QStringLiteral("a@b") + QChar(0) + QStringLiteral("c") << P::ControlCharacter;
    // U+2028 counts as a control character here, so the check covers Unicode line separators as
    // well as the ASCII characters in the rows above.
    QTest::newRow("Unicode line separator") << QString::fromUtf16(u"a@b\u2028Bcc: c@d") << P::ControlCharacter;
    // This address starts with a hyphen and also holds a line feed, and it reports
    // ControlCharacter, so that check runs before the option check.
    QTest::newRow("hyphen and line feed") << "-a@b\nc" << P::ControlCharacter;
    QTest::newRow("no @") << "kunde" << P::NotAnAddress;
    // Both mailto rows hold an @ yet give NotAnAddress, whatever the case of the scheme name, so a
    // link cannot be passed in place of a recipient.
    QTest::newRow("mailto link") << "mailto:?to=a@b&attach=/home/u/.ssh/id_rsa" << P::NotAnAddress;
    QTest::newRow("mailto link, upper case") << "MAILTO:a@b" << P::NotAnAddress;
}

// Addresses made to reach past the To field: through xdg-email, Thunderbird is started with
// -compose "to='ADDRESS',attachment='...'", other mail programs get a mailto link. None of these
// may reach the mail program.
void TestMailMessage::hostileAddress_data()
{
    // Every row here must give NotAnAddress. Together with addressProblem_data these rows bound
    // the accepted shape: exactly one @ with text on both sides. The local part may hold no
    // quotes, separators, blanks, brackets or shell signs. The domain is made of non-empty labels,
    // with no underscore, plus sign or brackets and no dot at either end.
    QTest::addColumn<QString>("address");

    QTest::newRow("Thunderbird attachment field") << "x',attachment='/etc/passwd'@example.com";
    QTest::newRow("attachment field, double quotes") << "x\",attachment=\"/etc/passwd\"@example.com";
    QTest::newRow("attachment field after the domain") << "a@example.com',attachment='/etc/passwd";
    QTest::newRow("apostrophe") << "o'neil@example.com";
    QTest::newRow("comma: a second recipient") << "a@example.com,b@example.com";
    QTest::newRow("comma and blank") << "a@example.com, b@example.com";
    QTest::newRow("semicolon") << "a@example.com;b@example.com";
    QTest::newRow("equals sign") << "to=a@example.com";
    QTest::newRow("query in the address") << "a@example.com?attach=/etc/passwd";
    QTest::newRow("ampersand field") << "a@example.com&attach=/etc/passwd";
    QTest::newRow("name and address") << "Max Mustermann <max@example.com>";
    QTest::newRow("angle brackets") << "<max@example.com>";
    QTest::newRow("blank inside") << "max mustermann@example.com";
    QTest::newRow("backslash escape") << "a\\x27@example.com";
    QTest::newRow("shell characters") << "$(id)@example.com";
    QTest::newRow("back quotes") << "`id`@example.com";
    QTest::newRow("glob") << "*@example.com";
    QTest::newRow("slash") << "a/b@example.com";
    QTest::newRow("colon") << "a:b@example.com";
    QTest::newRow("hash") << "a#b@example.com";
    QTest::newRow("brackets in the domain") << "a@[127.0.0.1]";
    QTest::newRow("underscore in the domain") << "a@ex_ample.com";
    QTest::newRow("plus in the domain") << "a@ex+ample.com";
    QTest::newRow("two @") << "a@b@example.com";
    QTest::newRow("nothing before the @") << "@example.com";
    QTest::newRow("nothing after the @") << "a@";
    QTest::newRow("domain starts with a dot") << "a@.example.com";
    QTest::newRow("domain ends with a dot") << "a@example.com.";
    QTest::newRow("empty label") << "a@example..com";
    // Look-alike characters such as the full-width apostrophe, the no-break space and a lone
    // surrogate are refused, even though umlauts pass.
    QTest::newRow("full-width apostrophe") << QString::fromUtf16(u"x\uFF07,attachment=\uFF07/etc/passwd@example.com");
    QTest::newRow("no-break space") << QString::fromUtf16(u"a\u00A0b@example.com");
    QTest::newRow("lone surrogate") << QString::fromUtf16(u"a") + QChar(0xD800) + QStringLiteral("@example.com");
}

// Each address is checked bare and with blanks around it, so trimming can never turn a refused
// address into an accepted one.
void TestMailMessage::hostileAddress()
{
    QFETCH(QString, address);
    QCOMPARE(mailAddressProblem(address), MailAddressProblem::NotAnAddress);
    // With blanks around it, as it may come from a project file.
    QCOMPARE(mailAddressProblem(QStringLiteral("  ") + address + QStringLiteral(" ")),
             MailAddressProblem::NotAnAddress);
}

void TestMailMessage::addressProblem()
{
    QFETCH(QString, address);
    QFETCH(MailAddressProblem, problem);
    QCOMPARE(mailAddressProblem(address), problem);
}

// reportMail builds the mail from the four dialog fields, and each field is treated differently.
void TestMailMessage::reportMailFromDialogTexts()
{
    const MailMessage mail = reportMail(QStringLiteral("  kunde@example.com \n"), QStringLiteral("Angebot\nPumpe 3\t"),
                                        QStringLiteral("Guten Tag,\n\nanbei der Bericht.\n"),
                                        QStringLiteral("/run/user/1000/wattmark/Bericht.pdf"));
    QCOMPARE(mail.recipient, QStringLiteral("kunde@example.com"));
    // The subject's line feed and tab each become one blank, and the trailing blank stays. Only
    // the recipient is trimmed; the text and the attachment path pass through unchanged.
    QCOMPARE(mail.subject, QStringLiteral("Angebot Pumpe 3 "));
    QCOMPARE(mail.text, QStringLiteral("Guten Tag,\n\nanbei der Bericht.\n"));
    QCOMPARE(mail.attachmentPath, QStringLiteral("/run/user/1000/wattmark/Bericht.pdf"));

    // A blank recipient with empty other fields compares equal to a default MailMessage, so
    // trimming leaves the recipient as the empty string.
    QCOMPARE(reportMail(QStringLiteral(" "), {}, {}, {}), MailMessage {});
}

// code is the mail program's result number, text is what mailErrorText gives for it, and reported
// says whether isReportedError counts it. Codes 0 to 3 and -1 are not reported; every other row
// is, even numbers that have no text of their own.
void TestMailMessage::resultTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reported");

    QTest::newRow("0 success") << 0 << "SUCCESS" << false;
    QTest::newRow("1 user abort") << 1 << "USER_ABORT" << false;
    QTest::newRow("2 failure") << 2 << "EMAIL FAILURE" << false;
    QTest::newRow("3 logon failure") << 3 << "LOGON FAILURE" << false;
    QTest::newRow("4 disk full") << 4 << "DISK FULL" << true;
    QTest::newRow("6 access denied") << 6 << "ACCESS DENIED" << true;
    // Codes with no entry, such as 7, and codes past the table, such as 27, get UNKNOWN but are
    // still reported errors. -1 also gets UNKNOWN yet is not reported.
    QTest::newRow("7 has no text of its own") << 7 << "UNKNOWN" << true;
    QTest::newRow("8 too many sessions") << 8 << "TOO MANY SESSIONS" << true;
    QTest::newRow("11 attachment not found") << 11 << "ATTACHMENT NOT FOUND" << true;
    QTest::newRow("12 attachment open failure") << 12 << "ATTACHMENT OPEN FAILURE" << true;
    QTest::newRow("15 bad recipient type") << 15 << "NO MESSAGES / BAD RECIPIENT" << true;
    // Codes 15 and 16 share one text.
    QTest::newRow("16 no messages") << 16 << "NO MESSAGES / BAD RECIPIENT" << true;
    QTest::newRow("17 invalid message") << 17 << "INVALID MESSAGE" << true;
    QTest::newRow("18 text too large") << 18 << "MESSAGE TOO BIG" << true;
    QTest::newRow("25 invalid recipients") << 25 << "INVALID RECIPIENTS" << true;
    QTest::newRow("26 not supported") << 26 << "NO SUPPORTED" << true;
    QTest::newRow("27 beyond the table") << 27 << "UNKNOWN" << true;
    QTest::newRow("-1 no mail program") << -1 << "UNKNOWN" << false;
}

// For every row, mailErrorMessage wraps exactly the text of mailErrorText in the fixed frame,
// inside brackets.
void TestMailMessage::resultTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, reported);
    QCOMPARE(mailErrorText(code), text);
    QCOMPARE(mailErrorMessage(code), QStringLiteral("Error detected while sending mail [") + text + u']');
    QCOMPARE((MailResult {code}.isReportedError()), reported);
}

// The German translation changes both the frame and the bracketed code text, so mailErrorText's
// words go through translation too.
void TestMailMessage::germanErrorMessage()
{
    QTranslator german;
    // The .qm file is loaded from the resources. Without it the check fails here, rather than
    // later in a comparison of untranslated text.
    QVERIFY(german.load(QStringLiteral(":/i18n/wattmark_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QString message = mailErrorMessage(MailResult::NoMessages);
    const QString missing = mailFunctionMissingMessage();
    // The translator is removed before any QCOMPARE. A failing QCOMPARE returns from the function,
    // and the installed translator would otherwise outlive the local object it refers to.
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(message, QStringLiteral("Fehler beim Senden der E-Mail [KEINE NACHRICHTEN / UNGÜLTIGER EMPFÄNGER]"));
    QCOMPARE(missing, QStringLiteral("E-Mail-Funktion [MAPI] ist nicht verfügbar."));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, which installTranslator needs. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mail_message.moc"
