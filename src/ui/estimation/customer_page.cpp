/*
 * Builds the customer page's ten length-limited edits, the note about hidden customer information,
 * and the Reset and Report Layout buttons. The edits are laid out in display order but stored in
 * the order of CustomerFieldNames, so customerTexts and setCustomerTexts follow that order. Every
 * text change, typed or set in code, marks the project modified and then emits
 * customerTextChanged. The note's link and the Report Layout button go through the opener set by
 * setSetupWindowOpener, and the note's visibility is refreshed afterwards.
 */
#include "ui/estimation/customer_page.h"

#include "ui/estimation/page_widgets.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/limited_boxes.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wattmark {

namespace {

// Gives tr() the TFANFORM translation context, so these texts are looked up under that context.
struct TFANFORM
{
    Q_DECLARE_TR_FUNCTIONS(TFANFORM)
};

// The order in which a new project empties the customer edits (each that had text reports a change).
constexpr std::array<const char *, CustomerFieldCount> CustomerResetOrder {
    "Companyfor", "PREPFOR", "Titlefor", "AddressFor", "ZipFor",
    "CountryFor", "Telfor",  "Faxfor",   "EmailFor",   "PROJECTNAME"};

// A linear search by text, not by pointer. For example, "Companyfor" gives 2. A name not in the
// list would give CustomerFieldCount, but every name passed in this file is in the list.
int customerFieldIndex(const char *name)
{
    const auto found = std::find_if(CustomerFieldNames.begin(), CustomerFieldNames.end(),
                                    [name](const char *field) { return qstrcmp(field, name) == 0; });
    return static_cast<int>(found - CustomerFieldNames.begin());
}

// A label that reacts to a click with the left mouse button, drawn like a link.
class ClickLabel final : public QLabel
{
public:
    ClickLabel(const QString &text, QWidget *parent, std::function<void()> onClick)
        : QLabel(text, parent)
        , m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
        setPalette(colours);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The base handler runs first. The click fires only for the left button released inside
        // the label, so a press dragged off the label does nothing.
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

CustomerPage::CustomerPage(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    struct Field
    {
        const char *name;
        QString caption;
        int maxLength;
    };
    // Display order, top to bottom. It differs from CustomerFieldNames: "PROJECTNAME" is row 0
    // here but index 9 there.
    const std::array<Field, CustomerFieldCount> fields {
        Field {"PROJECTNAME", TFANFORM::tr("Project Name:"), 45},
        Field {"Companyfor", TFANFORM::tr("Company :"), 45},
        Field {"PREPFOR", TFANFORM::tr("Name :"), 45},
        Field {"Titlefor", TFANFORM::tr("Title :"), 5},
        Field {"AddressFor", TFANFORM::tr("Address :"), 45},
        Field {"ZipFor", TFANFORM::tr("City / State / Zip :"), 45},
        Field {"CountryFor", TFANFORM::tr("Country:"), 25},
        Field {"Telfor", TFANFORM::tr("Telephone number :"), 25},
        Field {"Faxfor", TFANFORM::tr("Fax number :"), 25},
        Field {"EmailFor", TFANFORM::tr("E-Mail Address :"), 45},
    };

    auto *form = new QGridLayout;
    form->setColumnStretch(2, 1);
    const QFontMetrics metrics(font());
    for (int row = 0; row < CustomerFieldCount; ++row) {
        const Field &field = fields[row];
        auto *edit = new LimitedLineEdit(this);
        edit->setObjectName(QLatin1String(field.name));
        edit->setTypingLimit(field.maxLength);
        // The width is sized for at least six average characters plus 16 pixels of margin, capped
        // at 360. For example, 45 characters at an average width of 7 gives 331 pixels.
        const int characters = std::max(field.maxLength, 6);
        edit->setMinimumWidth(std::min(metrics.averageCharWidth() * characters + 16, 360));
        // The five-character title gets a fixed width of five wide "M" characters instead, so it
        // never stretches.
        if (field.maxLength <= 5)
            edit->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("MMMMM")) + 16);
        auto *caption = new QLabel(field.caption, this);
        caption->setBuddy(edit);
        form->addWidget(caption, row, 0);
        form->addWidget(edit, row, 1, Qt::AlignLeft);
        // The edit is stored by its CustomerFieldNames position, not its row.
        m_customerEdits[customerFieldIndex(field.name)] = edit;
        // This also fires for setText and clear, so filling or emptying the edits in code marks
        // the project modified whenever a text actually changes.
        connect(edit, &QLineEdit::textChanged, this, &CustomerPage::markProjectModified);
    }

    // The note shown while the report leaves the customer information out.
    m_noteCaption = boldLabel(QStringLiteral("NOTE1"), TFANFORM::tr("NOTE:"), this);
    m_noteText = new QLabel(
        TFANFORM::tr(
            "Customer information is currently disabled and will not show on the final report, to enable click "),
        this);
    m_noteText->setObjectName(QStringLiteral("NOTE2"));
    // The link opens the preferences page of the setup.
    m_noteLink = new ClickLabel(TFANFORM::tr("here."), this, [this] { openSetup(SetupPage::Preferences); });
    m_noteLink->setObjectName(QStringLiteral("NOTE3"));
    m_noteLink->setToolTip(TFANFORM::tr("Click here to change customer information setting."));
    auto *note = new QHBoxLayout;
    note->setSpacing(4);
    note->addWidget(m_noteCaption);
    note->addWidget(m_noteText);
    note->addWidget(m_noteLink);
    note->addStretch(1);

    m_resetButton = makeButton(QStringLiteral("BitBtn20"), TFANFORM::tr("&Reset"),
                               TFANFORM::tr("Clear customer information"), this);
    m_reportLayoutButton = makeButton(QStringLiteral("BitBtn18"), TFANFORM::tr("Report &Layout"),
                                      TFANFORM::tr("View/Edit Report layout"), this);
    connect(m_resetButton, &QPushButton::clicked, this, &CustomerPage::clearCustomerInformation);
    connect(m_reportLayoutButton, &QPushButton::clicked, this, [this] { openSetup(SetupPage::ReportLayout); });

    m_layout = new QVBoxLayout(this);
    m_layout->addLayout(form);
    m_layout->addSpacing(12);
    m_layout->addLayout(note);
    m_layout->addStretch(1);
}

void CustomerPage::addButtonBar(QHBoxLayout *buttons)
{
    // Indexes 0 and 1 put Reset and Report Layout before the bar's own buttons. The bar then lands
    // at the foot of the page, after the stretch.
    buttons->insertWidget(0, m_resetButton);
    buttons->insertWidget(1, m_reportLayoutButton);
    m_layout->addLayout(buttons);
}

QString CustomerPage::projectName() const
{
    return m_customerEdits[customerFieldIndex("PROJECTNAME")]->text();
}

QString CustomerPage::customerEmail() const
{
    return m_customerEdits[customerFieldIndex("EmailFor")]->text();
}

CustomerTexts CustomerPage::customerTexts() const
{
    CustomerTexts texts;
    // Ordered as CustomerFieldNames, which is the order of the project file's information lines.
    for (int field = 0; field < CustomerFieldCount; ++field)
        texts[field] = m_customerEdits[field]->text();
    return texts;
}

void CustomerPage::setCustomerTexts(const CustomerTexts &texts)
{
    for (int field = 0; field < CustomerFieldCount; ++field)
        m_customerEdits[field]->setText(texts[field]);
}

void CustomerPage::clearCustomerInformation()
{
    // An edit that is already empty emits no change when cleared.
    for (const char *name : CustomerResetOrder)
        m_customerEdits[customerFieldIndex(name)]->clear();
}

void CustomerPage::refreshCustomerNote()
{
    // The note is visible exactly while this option is off.
    const bool hidden = m_context.setup.option(ShowCustomerInformation);
    for (QLabel *note : {m_noteCaption, m_noteText, m_noteLink})
        note->setVisible(!hidden);
}

void CustomerPage::focusFirstField()
{
    m_customerEdits[customerFieldIndex("PROJECTNAME")]->setFocus(Qt::OtherFocusReason);
}

void CustomerPage::setSetupWindowOpener(SetupWindowOpener opener)
{
    m_openSetup = std::move(opener);
}

void CustomerPage::markProjectModified()
{
    // The flag is set before the signal, so receivers already see the project as modified.
    m_context.state.projectModified = true;
    emit customerTextChanged();
}

void CustomerPage::openSetup(SetupPage page)
{
    // Without an opener nothing opens, but the note is still refreshed from the current setup once
    // the opener, if any, has returned.
    if (m_openSetup)
        m_openSetup(page);
    refreshCustomerNote();
}

} // namespace wattmark
