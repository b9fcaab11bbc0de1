#pragma once
// The Customer Information page of the estimation window: the ten customer texts the report
// prints, the note shown while the report leaves them out, and the buttons that empty them and
// open the report layout of the program setup.

#include "ui/setup/setup_page.h"
#include "ui/widgets/app_context.h"

#include <QWidget>

#include <array>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace wattmark {

// The customer edits, in the order of the project file's information lines 1 to 10.
inline constexpr int CustomerFieldCount = 10;
inline constexpr std::array<const char *, CustomerFieldCount> CustomerFieldNames {
    "PREPFOR",    "Titlefor", "Companyfor", "AddressFor", "ZipFor",
    "CountryFor", "Telfor",   "Faxfor",     "EmailFor",   "PROJECTNAME"};
using CustomerTexts = std::array<QString, CustomerFieldCount>;

class CustomerPage final : public QWidget
{
    Q_OBJECT

public:
    explicit CustomerPage(AppContext &context, QWidget *parent = nullptr);

    QString projectName() const;
    QString customerEmail() const;
    CustomerTexts customerTexts() const;
    // Fills the edits (a changed text counts as a change to the project).
    void setCustomerTexts(const CustomerTexts &texts);

    // "&Reset": empties the edits in the order of a new project; each that had text reports a
    // change.
    void clearCustomerInformation();
    // The note is shown exactly while the setup leaves the customer information off the report.
    void refreshCustomerNote();
    // The project name gets the focus, whichever field had it before.
    void focusFirstField();

    // How "Report &Layout" and the note's link open the program setup window.
    void setSetupWindowOpener(SetupWindowOpener opener);

    // The window's button bar goes at the foot of the page, with "&Reset" and "Report &Layout" at
    // its left end.
    void addButtonBar(QHBoxLayout *buttons);

signals:
    // A customer text changed; the project is marked modified before.
    void customerTextChanged();

private:
    // Every change of a customer text.
    void markProjectModified();
    void openSetup(SetupPage page);

    AppContext &m_context;
    SetupWindowOpener m_openSetup;

    QVBoxLayout *m_layout {nullptr};
    std::array<QLineEdit *, CustomerFieldCount> m_customerEdits {}; // in the order of CustomerFieldNames
    QLabel *m_noteCaption {nullptr};
    QLabel *m_noteText {nullptr};
    QLabel *m_noteLink {nullptr};
    QPushButton *m_resetButton {nullptr};
    QPushButton *m_reportLayoutButton {nullptr};
};

} // namespace wattmark
