#pragma once
// The Report Layout page of the setup window: the company's address and who prepared the report,
// the custom logo file and the paper the report is laid out on.

#include "core/setup/program_setup.h"
#include "ui/widgets/app_context.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace wattmark {

class LogoWindow;

class ReportLayoutPage final : public QWidget
{
    Q_OBJECT

public:
    // `showTitle` is the report option "Show Title", made with the other options on the
    // preferences page and shown here below the paper size.
    ReportLayoutPage(AppContext &context, QCheckBox *showTitle, QWidget *parent = nullptr);
    ~ReportLayoutPage() override;

    // The page's controls into the form, and the form into the controls.
    void takeForm(SetupForm &form) const;
    void showForm(const SetupForm &form);

private:
    // "&View/Select Company Logo": the logo window on the file name in the box, which takes the
    // name the user confirmed there.
    void chooseLogo();

    AppContext &m_context;
    std::unique_ptr<LogoWindow> m_logoWindow;
    QPlainTextEdit *m_companyInfoMemo {nullptr};
    QPlainTextEdit *m_preparedByMemo {nullptr};
    QLineEdit *m_logoFileEdit {nullptr};
    QComboBox *m_paperSizeList {nullptr};
    std::array<QLineEdit *, 2> m_closingLines {};
};

} // namespace wattmark
