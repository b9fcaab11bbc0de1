// The mail hand-over of the free desktops: xdg-email (a stand-in first on the search path) with its
// arguments and exit codes, one that is missing, cannot run or runs on, and the e-mail dialog
// through it. Not built for Windows, whose hand-over windows/tst_mapi_mail_transport tests.

#include "support/email_dialog_fixture.h"
#include "support/environment_override.h"
#include "support/window_fixture.h"
#include "ui/platform/xdg_email_transport_posix.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmark;
using namespace wattmark::testing;

// Runs XdgEmailTransport against a shell script put first on PATH under the name xdg-email, which
// records the arguments it receives. Each test builds an XdgEmailStandIn before the transport and
// sets any WATTMARK_TEST_* variables before calling send, because the script reads them when it
// runs. The tests check the order in which message fields become arguments, how exit codes map to
// MailResult codes, a program that is absent or cannot start, a program that keeps running past
// the timeout, and EmailReportWindow sending through the transport.
Q_DECLARE_METATYPE(wattmark::MailResult)
Q_DECLARE_METATYPE(wattmark::MailMessage)

namespace {

// A stand-in for xdg-email, first on the search path while the object lives. It writes its
// arguments, each ended by a NUL byte, to a file; then it runs on for $WATTMARK_TEST_SLEEP seconds
// where that is set, is killed where $WATTMARK_TEST_EXIT is "killed", and otherwise exits with
// $WATTMARK_TEST_EXIT.
class XdgEmailStandIn
{
public:
    // The loop's output is redirected as a whole, so the arguments file is written before the
    // script sleeps, kills itself or exits; ran() is therefore true in every one of those cases.
    // `exec sleep` replaces the shell, so the process keeps running. An unset WATTMARK_TEST_EXIT
    // gives exit 0.
    static constexpr const char *Recording
        = "#!/bin/sh\n"
          "for argument in \"$@\"; do printf '%s\\000' \"$argument\"; done"
          " > \"$WATTMARK_TEST_RECORD\"\n"
          "if [ -n \"$WATTMARK_TEST_SLEEP\" ]; then exec sleep \"$WATTMARK_TEST_SLEEP\"; fi\n"
          "if [ \"$WATTMARK_TEST_EXIT\" = killed ]; then kill -KILL $$; fi\n"
          "exit \"${WATTMARK_TEST_EXIT:-0}\"\n";

    // Members are built in declaration order, so m_bin exists before m_path and m_record use its
    // path. They are destroyed in reverse order, so PATH and the record variable are restored
    // before the directory is removed.
    explicit XdgEmailStandIn(const QByteArray &script = Recording)
        : m_path("PATH", m_bin.path() + u':' + qEnvironmentVariable("PATH"))
        , m_record("WATTMARK_TEST_RECORD", m_bin.filePath(QStringLiteral("arguments")))
    {
        QFile file(m_bin.filePath(QStringLiteral("xdg-email")));
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            qFatal("cannot write the stand-in xdg-email");
        file.close();
        // Without the owner execute bit, the file on PATH could not be run as xdg-email.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    bool ran() const { return QFile::exists(m_bin.filePath(QStringLiteral("arguments"))); }
    QStringList arguments() const
    {
        QFile file(m_bin.filePath(QStringLiteral("arguments")));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<xdg-email did not run>")};
        QStringList arguments;
        for (const QByteArray &argument : file.readAll().split('\0'))
            arguments << QString::fromUtf8(argument);
        // Splitting "a\0b\0" gives "a", "b" and a trailing empty element, which this removes. An
        // empty file gives [""], which becomes an empty list.
        arguments.removeLast(); // after the last NUL
        return arguments;
    }

private:
    QTemporaryDir m_bin;
    EnvironmentOverride m_path;
    EnvironmentOverride m_record;
};

} // namespace

class TestXdgEmailTransport : public QObject
{
    Q_OBJECT

private slots:
    void xdgEmailArguments_data();
    void xdgEmailArguments();
    void xdgEmailExitCodes_data();
    void xdgEmailExitCodes();
    void xdgEmailMissing();
    void xdgEmailCannotRun();
    void xdgEmailStillRunning();
    void dialogThroughXdgEmail();
};

void TestXdgEmailTransport::xdgEmailArguments_data()
{
    QTest::addColumn<MailMessage>("mail");
    QTest::addColumn<QStringList>("arguments");

    const QString attachment = QStringLiteral("/run/user/1000/wattmark/Bericht mit Leerzeichen.pdf");
    // Expected order: --utf8, then subject, body and attachment, each after its option, with the
    // recipient last. Quotes, $HOME and backticks must arrive unchanged as single arguments.
    QTest::newRow("everything") << MailMessage {"kunde@example.com", "Angebot für Pumpe 3 – 15 % Ersparnis",
                                                "Guten Tag,\n\n\"anbei\" $HOME `id` der Bericht.", attachment}
                                << QStringList {"--utf8",
                                                "--subject",
                                                "Angebot für Pumpe 3 – 15 % Ersparnis",
                                                "--body",
                                                "Guten Tag,\n\n\"anbei\" $HOME `id` der Bericht.",
                                                "--attach",
                                                attachment,
                                                "kunde@example.com"};
    // Empty fields leave out both the option and its value, including the recipient.
    QTest::newRow("only the attachment") << MailMessage {{}, {}, {}, attachment}
                                         << QStringList {"--utf8", "--attach", attachment};
    // Text that looks like an option still arrives as the value following its own option.
    QTest::newRow("text like an option") << MailMessage {"a@example.com", "-s", "--attach /etc/passwd", {}}
                                         << QStringList {
                                                "--utf8",       "--subject", "-s", "--body", "--attach /etc/passwd",
                                                "a@example.com"};
}

void TestXdgEmailTransport::xdgEmailArguments()
{
    QFETCH(MailMessage, mail);
    QFETCH(QStringList, arguments);

    XdgEmailStandIn xdgEmail;
    XdgEmailTransport transport;
    QCOMPARE(transport.send(mail).code, int(MailResult::Success));
    QCOMPARE(xdgEmail.arguments(), arguments);
}

void TestXdgEmailTransport::xdgEmailExitCodes_data()
{
    QTest::addColumn<QString>("exit");
    QTest::addColumn<int>("code");

    // Exit 3 and exit 4 both map to NoMailProgram. Exit 9 and a killed process fall back to
    // Unknown.
    QTest::newRow("0 success") << "0" << int(MailResult::Success);
    QTest::newRow("1 syntax error") << "1" << int(MailResult::InvalidMessage);
    QTest::newRow("2 file missing") << "2" << int(MailResult::AttachmentNotFound);
    QTest::newRow("3 no tool") << "3" << int(MailResult::NoMailProgram);
    QTest::newRow("4 action failed") << "4" << int(MailResult::NoMailProgram);
    QTest::newRow("5 no permission") << "5" << int(MailResult::AttachmentOpenFailure);
    QTest::newRow("9 not documented") << "9" << int(MailResult::Unknown);
    QTest::newRow("killed") << "killed" << int(MailResult::Unknown);
}

void TestXdgEmailTransport::xdgEmailExitCodes()
{
    QFETCH(QString, exit);
    QFETCH(int, code);

    XdgEmailStandIn xdgEmail;
    const EnvironmentOverride exitCode("WATTMARK_TEST_EXIT", exit);
    XdgEmailTransport transport;
    const MailResult result = transport.send({QStringLiteral("kunde@example.com"), {}, {}, {}});
    QCOMPARE(result.code, code);
    // The program did start, so none of these results counts as the function being missing.
    QVERIFY(!result.functionMissing);
    QVERIFY(xdgEmail.ran());
}

void TestXdgEmailTransport::xdgEmailMissing()
{
    QTemporaryDir emptyBin;
    QVERIFY(emptyBin.isValid());
    // With PATH holding only an empty directory, no xdg-email is found. The result is
    // NoMailProgram, and functionMissing stays false, unlike the cannot-run case below.
    const EnvironmentOverride path("PATH", emptyBin.path());
    XdgEmailTransport transport;
    const MailResult result = transport.send({QStringLiteral("kunde@example.com"), {}, {}, {}});
    QCOMPARE(result.code, int(MailResult::NoMailProgram));
    QVERIFY(!result.functionMissing);
}

void TestXdgEmailTransport::xdgEmailCannotRun()
{
    // The file exists but its interpreter does not, so starting it fails. This is reported as
    // functionMissing with code UserAbort.
    XdgEmailStandIn xdgEmail("#!/nonexistent/interpreter\n");
    XdgEmailTransport transport;
    const MailResult result = transport.send({QStringLiteral("kunde@example.com"), {}, {}, {}});
    QVERIFY(result.functionMissing);
    QCOMPARE(result.code, int(MailResult::UserAbort));
}

void TestXdgEmailTransport::xdgEmailStillRunning()
{
    // xdg-email may wait for the mail program it started until that program ends; the dialog
    // does not wait that long.
    XdgEmailStandIn xdgEmail;
    const EnvironmentOverride sleep("WATTMARK_TEST_SLEEP", QStringLiteral("60"));
    QElapsedTimer timer;
    timer.start();
    {
        // The script sleeps 60 s and the transport waits 200 ms, yet send still reports Success.
        // The inner block destroys the transport before the elapsed check, so the 20 s bound also
        // covers the destructor, which must not wait for the sleep to end.
        XdgEmailTransport transport(std::chrono::milliseconds(200));
        QCOMPARE(transport.send({QStringLiteral("kunde@example.com"), {}, {}, {}}).code, int(MailResult::Success));
        QVERIFY(xdgEmail.ran());
    }
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

void TestXdgEmailTransport::dialogThroughXdgEmail()
{
    XdgEmailStandIn xdgEmail;
    EmailDialog dialog;
    XdgEmailTransport transport;
    TestContext &fakes = dialog.test;
    // Only the mail transport is real; the other services are the fixture's fakes. The window's
    // send therefore reaches the script.
    AppContext context {fakes.settings,
                        Services {fakes.messages, fakes.beep, fakes.fileDialogs, fakes.launcher, fakes.clock,
                                  fakes.exit, fakes.exportOptions, transport},
                        Language::English};
    context.privateFolder = PrivateFolder(dialog.root.path());
    EmailReportWindow window(context);
    window.setProject(QStringLiteral("kunde@example.com"), dialog.pdf.function());
    window.show();
    QTest::keyClicks(findControl<QLineEdit>(&window, "SUBJECT"), QStringLiteral("Energiebericht"));
    mouseClickButton(&window, "CreateMail");

    // Only a subject was typed, so no --body appears. The attachment is the file the dialog
    // fixture's PDF function produced.
    QCOMPARE(
        xdgEmail.arguments(),
        (QStringList {"--utf8", "--subject", "Energiebericht", "--attach", dialog.attachment(), "kunde@example.com"}));
    QVERIFY(fakes.messages.shown.isEmpty());
    QCOMPARE(findControl<QLabel>(&window, "MAILSTAT")->text(), QStringLiteral("Ok"));
    // A successful send leaves no message shown, sets MAILSTAT to "Ok" and hides the window.
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestXdgEmailTransport)
#include "tst_xdg_email_transport_posix.moc"
