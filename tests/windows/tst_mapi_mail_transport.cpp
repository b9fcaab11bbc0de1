// The Windows mail hand-over: what MAPISendMail receives, and what its return codes, a missing
// MAPI32.DLL and one without MAPISendMail come to. The stand-in MAPI32.DLL beside this test is
// found before the system's, as it would be beside the program.

#include "ui/platform/mapi_mail_transport_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;

class TestMapiMailTransport : public QObject
{
    Q_OBJECT

private slots:
    void messageAsReceived_data();
    void messageAsReceived();
    void returnCodes_data();
    void returnCodes();
    void libraryMissingOrWithoutEntry();

private:
    // Holds the record file and gives paths for the attachment and the missing library; the
    // attachment itself is never created, and the folder goes away with the test object.
    QTemporaryDir m_folder;
    QString recordPath() const { return m_folder.filePath(QStringLiteral("record.txt")); }
    QStringList send(const MailMessage &message, int result, MailResult &outcome);
};

QStringList TestMapiMailTransport::send(const MailMessage &message, int result, MailResult &outcome)
{
    // Removed first so that a record left by an earlier row cannot pass for this call's.
    QFile::remove(recordPath());
    qputenv("WATTMARK_MAPI_RECORD", QDir::toNativeSeparators(recordPath()).toLocal8Bit());
    qputenv("WATTMARK_MAPI_RESULT", QByteArray::number(result));
    MapiMailTransport transport; // MAPI32.DLL by name, as the program loads it
    outcome = transport.send(message);
    QFile record(recordPath());
    if (!record.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the last newline; a note text holding a newline
    // spans two lines, as the report row expects.
    return QString::fromLocal8Bit(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestMapiMailTransport::messageAsReceived_data()
{
    QTest::addColumn<MailMessage>("message");
    QTest::addColumn<QStringList>("expected");

    // The message gives the attachment with forward slashes, but the transport must hand it over
    // with native separators.
    const QString attachment = QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("Bericht.pdf")));
    // Recipient class 1 (MAPI_TO), the address given an SMTP: prefix, position -1 and the bare
    // file name as the attachment's shown name.
    QTest::newRow("the report mail") << MailMessage {QStringLiteral("kunde@example.de"), QStringLiteral("Angebot"),
                                                     QStringLiteral("Guten Tag,\nanbei der Bericht."),
                                                     m_folder.filePath(QStringLiteral("Bericht.pdf"))}
                                     << QStringList {
                                            QStringLiteral("subject=Angebot"),
                                            QStringLiteral("text=Guten Tag,"),
                                            QStringLiteral("anbei der Bericht."),
                                            QStringLiteral("originator=none"),
                                            QStringLiteral("recipients=1"),
                                            QStringLiteral("recipient=1|kunde@example.de|SMTP:kunde@example.de"),
                                            QStringLiteral("files=1"),
                                            QStringLiteral("file=-1|%1|Bericht.pdf").arg(attachment)};
    QTest::newRow("no recipient, no subject, no text")
        << MailMessage {QString(), QString(), QString(), m_folder.filePath(QStringLiteral("Bericht.pdf"))}
        << QStringList {QStringLiteral("subject=(none)"),  QStringLiteral("text=(none)"),
                        QStringLiteral("originator=none"), QStringLiteral("recipients=0"),
                        QStringLiteral("files=1"),         QStringLiteral("file=-1|%1|Bericht.pdf").arg(attachment)};
    // Passes only if the transport converts to the ANSI code page, the one fromLocal8Bit decodes
    // the record with; an empty attachment path gives no file at all.
    QTest::newRow("umlauts in the ANSI code page")
        << MailMessage {QString(), QStringLiteral("Lüfter Halle 3"), QStringLiteral("Grüße"), QString()}
        << QStringList {QStringLiteral("subject=Lüfter Halle 3"), QStringLiteral("text=Grüße"),
                        QStringLiteral("originator=none"), QStringLiteral("recipients=0"), QStringLiteral("files=0")};
}

void TestMapiMailTransport::messageAsReceived()
{
    QFETCH(MailMessage, message);
    QFETCH(QStringList, expected);
    MailResult outcome;
    const QStringList record = send(message, 0, outcome);
    QCOMPARE(outcome, MailResult {MailResult::Success});
    QVERIFY2(!record.isEmpty(), "the stand-in MAPISendMail was not called");
    // Logon handle 0, the flags "log on with a user interface" and "show the compose dialog".
    QCOMPARE(record.mid(0, 4),
             (QStringList {QStringLiteral("session=0"), QStringLiteral("parent=none"), QStringLiteral("flags=9"),
                           QStringLiteral("reserved=0")}));
    // The fields after the four fixed ones, compared in order.
    QCOMPARE(record.mid(4), expected);
}

// The codes are MAPI's: success, user abort and logon failure are expected to stay unreported,
// attachment not found and not supported to be reported.
void TestMapiMailTransport::returnCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("reported");
    QTest::newRow("success") << 0 << false;
    QTest::newRow("user abort") << 1 << false;
    QTest::newRow("logon failure") << 3 << false;
    QTest::newRow("attachment not found") << 11 << true;
    QTest::newRow("not supported") << 26 << true;
}

void TestMapiMailTransport::returnCodes()
{
    QFETCH(int, code);
    QFETCH(bool, reported);
    MailResult outcome;
    // An empty message is enough, since only the outcome is checked here, not the record.
    send(MailMessage {}, code, outcome);
    // The code must come back unchanged, so callers can tell the cases apart.
    QCOMPARE(outcome.code, code);
    QVERIFY(!outcome.functionMissing);
    QCOMPARE(outcome.isReportedError(), reported);
}

void TestMapiMailTransport::libraryMissingOrWithoutEntry()
{
    // No such file is ever created in the folder, so loading fails and the transport reports no
    // mail program.
    MapiMailTransport missing(m_folder.filePath(QStringLiteral("NOMAPI32.DLL")));
    QCOMPARE(missing.send(MailMessage {}), MailResult {MailResult::NoMailProgram});
    MapiMailTransport withoutEntry(QStringLiteral(WATTMARK_MAPI_WITHOUT_SEND_MAIL));
    QCOMPARE(withoutEntry.send(MailMessage {}), MailResult::missingFunction());
}

QTEST_MAIN(TestMapiMailTransport)
#include "tst_mapi_mail_transport.moc"
