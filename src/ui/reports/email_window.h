#pragma once
// The e-mail dialog of the report: recipient, subject and text of a mail that carries the energy
// report as a PDF attachment to the user's own mail program, and the progress of preparing it.
// It is made once and reused: the subject and the text stay from one mail to the next, the address
// is the customer's again at every opening.

#include "core/result/expected.h"
#include "core/storage/file_failure.h"
#include "ui/widgets/app_context.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wattmark {

struct MailResult;

class EmailReportWindow final : public QDialog
{
    Q_OBJECT

public:
    // Writes the prepared energy report as a PDF file to the path given, without asking anything;
    // why not when it could not.
    using PdfExport = std::function<Done<FileFailure>(const QString &pdfPath)>;

    explicit EmailReportWindow(AppContext &context, QWidget *parent = nullptr);
    ~EmailReportWindow() override;

    // Shows the dialog modally for the project: the address is the customer's e-mail address,
    // `exportPdf` writes the attachment when the user creates the mail.
    void showForProject(const QString &customerEmail, PdfExport exportPdf);
    // What showForProject() does before it shows the dialog.
    void setProject(const QString &customerEmail, PdfExport exportPdf);

    // "Create &E-Mail".
    void createMail();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void showAddress();
    void setStatus(const QString &text);
    bool refuseAddress(const QString &address);
    void tellResult(const MailResult &result, const QString &attachmentPath);
    void finish();

    AppContext &m_context;
    QString m_customerEmail;
    PdfExport m_exportPdf;
    bool m_busy {false}; // a mail is being prepared: the dialog stays open

    QLineEdit *m_addressEdit {nullptr};
    QLineEdit *m_subjectEdit {nullptr};
    QPlainTextEdit *m_messageMemo {nullptr};
    QLabel *m_mailStatusLabel {nullptr};
    QPushButton *m_createMailButton {nullptr};
    QPushButton *m_goBackButton {nullptr};
};

} // namespace wattmark
