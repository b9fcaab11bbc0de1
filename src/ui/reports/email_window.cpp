/*
 * Runs the report's e-mail dialog: the user fills in address, subject and text, and Create E-Mail
 * checks the address, writes the report PDF into the private folder, hands the mail to the mail
 * service and reports the outcome. setProject must come before showing, since showEvent puts the
 * stored customer address back into the field and clears the status. While a mail is being
 * prepared, m_busy blocks a second click and closing. On every path after the address check,
 * finish clears m_busy, enables the button again and accepts the dialog.
 */
#include "ui/reports/email_window.h"

#include "core/mail/mail_message.h"
#include "core/mail/mail_result.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives tr() the translation context TEMAILREPORT, the same as the dialog's object name.
struct TEMAILREPORT
{
    Q_DECLARE_TR_FUNCTIONS(TEMAILREPORT)
};

// None gives an empty text. The address is quoted in the text for a leading hyphen and for a
// non-address, but not for a control character.
QString addressProblemText(MailAddressProblem problem, const QString &address)
{
    switch (problem) {
    case MailAddressProblem::None:
        break;
    case MailAddressProblem::Option:
        return TEMAILREPORT::tr("The e-mail address \"%1\" begins with a hyphen, so the mail program would take it "
                                "for an option. Please correct the address.",
                                "address refused")
            .arg(address);
    case MailAddressProblem::ControlCharacter:
        return TEMAILREPORT::tr("The e-mail address holds a line break or another control character. Please "
                                "correct the address.",
                                "address refused");
    case MailAddressProblem::NotAnAddress:
        return TEMAILREPORT::tr("\"%1\" is not an e-mail address. Please correct the address.", "address refused")
            .arg(address);
    }
    return {};
}

} // namespace

EmailReportWindow::EmailReportWindow(AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TEMAILREPORT"));
    setWindowTitle(TEMAILREPORT::tr("E-Mail Report"));

    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("Addr"));
    m_subjectEdit = new QLineEdit(this);
    m_subjectEdit->setObjectName(QStringLiteral("SUBJECT"));
    m_messageMemo = new QPlainTextEdit(this);
    m_messageMemo->setObjectName(QStringLiteral("Memo1"));
    m_messageMemo->setTabChangesFocus(true);
    // The fixed memo size, together with SetFixedSize on the layout, keeps the whole dialog at one
    // size.
    m_messageMemo->setFixedSize(420, 160);
    auto *Label2 = new QLabel(TEMAILREPORT::tr("Status:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    m_mailStatusLabel = new QLabel(this);
    m_mailStatusLabel->setObjectName(QStringLiteral("MAILSTAT"));

    auto *fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addRow(TEMAILREPORT::tr("To:"), m_addressEdit);
    fields->addRow(TEMAILREPORT::tr("Subject:"), m_subjectEdit);
    fields->addRow(TEMAILREPORT::tr("Message:"), m_messageMemo);
    fields->addRow(Label2, m_mailStatusLabel);

    m_createMailButton = new QPushButton(TEMAILREPORT::tr("Create &E-Mail"), this);
    m_createMailButton->setObjectName(QStringLiteral("CreateMail"));
    // Not auto-default, so Return in a line edit does not create a mail.
    m_createMailButton->setAutoDefault(false);
    m_goBackButton = new QPushButton(TEMAILREPORT::tr("&Go back"), this);
    m_goBackButton->setObjectName(QStringLiteral("GoBack2"));
    m_goBackButton->setAutoDefault(false);
    connect(m_createMailButton, &QPushButton::clicked, this, &EmailReportWindow::createMail);
    connect(m_goBackButton, &QPushButton::clicked, this, &EmailReportWindow::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_createMailButton);
    buttons->addWidget(m_goBackButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

EmailReportWindow::~EmailReportWindow() = default;

void EmailReportWindow::setProject(const QString &customerEmail, PdfExport exportPdf)
{
    m_customerEmail = customerEmail;
    m_exportPdf = std::move(exportPdf);
}

void EmailReportWindow::showForProject(const QString &customerEmail, PdfExport exportPdf)
{
    setProject(customerEmail, std::move(exportPdf));
    exec();
}

void EmailReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // This runs on every showing, so an address typed last time is replaced by the customer's,
    // while the subject and the text keep what was typed.
    showAddress();
}

void EmailReportWindow::showAddress()
{
    m_mailStatusLabel->clear();
    m_addressEdit->setText(m_customerEmail);
}

void EmailReportWindow::reject()
{
    // Escape and "Go back" wait until the mail is handed over.
    if (!m_busy)
        QDialog::reject();
}

void EmailReportWindow::setStatus(const QString &text)
{
    m_mailStatusLabel->setText(text);
    // repaint() paints at once instead of on a later event cycle, so the text is on screen before
    // the work that follows starts.
    m_mailStatusLabel->repaint();
}

bool EmailReportWindow::refuseAddress(const QString &address)
{
    const MailAddressProblem problem = mailAddressProblem(address);
    if (problem == MailAddressProblem::None)
        return false;
    // The address is trimmed only for the message; the check sees it as typed.
    m_context.services.messages.warning(addressProblemText(problem, address.trimmed()));
    m_addressEdit->setFocus();
    m_addressEdit->selectAll();
    return true;
}

void EmailReportWindow::createMail()
{
    // m_busy refuses a call that arrives while a mail is still in progress.
    if (m_busy || refuseAddress(m_addressEdit->text()))
        return;

    m_busy = true;
    m_createMailButton->setEnabled(false);
    setStatus(TEMAILREPORT::tr("Preparing Attachement...", "IDS_0"));

    // The file name itself is translated. An empty path is taken as having no folder for the
    // attachment.
    const QString attachmentPath = m_context.privateFolder.filePath(TEMAILREPORT::tr("report.pdf", "IDS_6"));
    if (attachmentPath.isEmpty()) {
        // No folder for the attachment: the mail goes out without it.
        m_context.services.messages.error(
            TEMAILREPORT::tr("An error occurred exporting the active estimation!", "IDS_3"));
    } else {
        // Without a report to export there is nothing to attach: that fails as an export does.
        const Done<FileFailure> exported
            = m_exportPdf ? m_exportPdf(attachmentPath) : Done<FileFailure>(Unexpected(FileFailure {}));
        // A failed export ends the attempt before any mail program is started, and finish() then
        // closes the dialog.
        if (!exported) {
            showFileFailure(m_context.services.messages, exported.error(),
                            TEMAILREPORT::tr("An error occurred during export of the report !", "IDS_2"),
                            MessageIcon::Error);
            finish();
            return;
        }
    }

    setStatus(TEMAILREPORT::tr("Opening email program...", "IDS_4"));
    // The address is read again from the field, as checked above. attachmentPath is passed even
    // when it is empty.
    const MailResult result = m_context.services.mail.send(
        reportMail(m_addressEdit->text(), m_subjectEdit->text(), m_messageMemo->toPlainText(), attachmentPath));
    tellResult(result, attachmentPath);
    finish();
}

void EmailReportWindow::tellResult(const MailResult &result, const QString &attachmentPath)
{
    Messages &messages = m_context.services.messages;
    // NoMailProgram: if a report was written, the user is offered its folder so it can be attached
    // by hand; otherwise a plain warning is shown.
    if (result.code == MailResult::NoMailProgram) {
        setStatus(TEMAILREPORT::tr("No e-mail program could be opened.", "no mail program"));
        if (attachmentPath.isEmpty()) {
            messages.warning(TEMAILREPORT::tr("No e-mail program could be opened.", "no mail program"));
            return;
        }
        const QString text = TEMAILREPORT::tr("No e-mail program could be opened. The report has been saved as\n"
                                              "%1\nso that you can attach it to a mail yourself.",
                                              "no mail program")
                                 .arg(attachmentPath);
        if (messages.showWithAction(MessageIcon::Warning, text, TEMAILREPORT::tr("Open &Folder", "no mail program")))
            m_context.services.launcher.openFile(QFileInfo(attachmentPath).absolutePath());
        return;
    }

    // Other results: a missing function gets an information, a result that isReportedError() gets
    // its error text, and any other result shows no message; in each of these cases the status
    // ends at Ok.
    if (result.functionMissing)
        messages.information(mailFunctionMissingMessage());
    else if (result.isReportedError())
        messages.error(mailErrorMessage(result.code));
    setStatus(TEMAILREPORT::tr("Ok", "IDS_5"));
}

void EmailReportWindow::finish()
{
    // accept() closes the dialog after every attempt, even a failed export or send; only a refused
    // address keeps it open.
    m_busy = false;
    m_createMailButton->setEnabled(true);
    accept();
}

} // namespace wattmark
