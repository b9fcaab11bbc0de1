#pragma once
// The report's e-mail dialog over fake services, for the tests of the dialog and of the system's
// mail hand-over.

#include "support/window_fixture.h"
#include "ui/reports/email_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace wattmark::testing {

// The Report page's PDF export as the dialog sees it: writes a small stand-in file, or fails as
// told, and notes the paths it was given.
struct PdfExportProbe
{
    QStringList paths;
    Done<FileFailure> exported; // what the export gives back when it gets to writing: done or the failure told
    std::function<void()> during; // runs while the "export" is going on

    EmailReportWindow::PdfExport function()
    {
        return [this](const QString &path) -> Done<FileFailure> {
            paths << path;
            if (during)
                during();
            if (!exported)
                return exported;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write("%PDF-1.4\n") < 0)
                return Unexpected(FileFailure::fromDevice(file, path));
            return {};
        };
    }
};

// The dialog over fake services, with our folder in a temporary folder of the test's.
struct EmailDialog
{
    EmailDialog()
    {
        if (!root.isValid())
            qFatal("no temporary folder");
        test.context.privateFolder = PrivateFolder(root.path());
        window = std::make_unique<EmailReportWindow>(test.context);
    }

    void open(const QString &customerEmail)
    {
        window->setProject(customerEmail, pdf.function());
        window->show();
    }
    void createMail() { mouseClickButton(window.get(), "CreateMail"); }

    QString folder() const { return root.filePath(QStringLiteral("wattmark")); }
    QString attachment(const QString &name = QStringLiteral("report.pdf")) const { return folder() + u'/' + name; }
    QLineEdit *addr() { return findControl<QLineEdit>(window.get(), "Addr"); }
    QLineEdit *subject() { return findControl<QLineEdit>(window.get(), "SUBJECT"); }
    QPlainTextEdit *memo() { return findControl<QPlainTextEdit>(window.get(), "Memo1"); }
    QString status() { return findControl<QLabel>(window.get(), "MAILSTAT")->text(); }
    bool createMailEnabled() { return findControl<QPushButton>(window.get(), "CreateMail")->isEnabled(); }

    QTemporaryDir root;
    TestContext test;
    PdfExportProbe pdf;
    std::unique_ptr<EmailReportWindow> window;
};

} // namespace wattmark::testing
