/*
 * Builds the Report Layout tab: two memos for the company's address and who prepared the report, a
 * logo file box with a button that opens the logo window, two hidden closing-line boxes, the paper
 * size list, and the "Show Title" box handed in by the preferences page. takeForm and showForm
 * copy these controls to and from a SetupForm. chooseLogo exchanges the logo file name with the
 * logo window through m_context.setup.logoFileName. The box's tooltip doubles as the form's
 * logoHint, so it survives a take-and-show round trip.
 */
#include "ui/setup/report_layout_page.h"

#include "ui/setup/logo_window.h"
#include "ui/widgets/limited_boxes.h"
#include "ui/widgets/picture_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives tr() the translation context TMULTIP, the same one the setup window and the sensitivity
// group declare, so the strings of all the setup pages share one context.
struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

} // namespace

ReportLayoutPage::ReportLayoutPage(AppContext &context, QCheckBox *showTitle, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    const QString hint = TMULTIP::tr("Information that will be shown on the energy estimation report");
    auto *companyInfo = new LimitedMemo(this);
    auto *preparedBy = new LimitedMemo(this);
    m_companyInfoMemo = companyInfo;
    m_companyInfoMemo->setObjectName(QStringLiteral("CompanyInfo"));
    m_preparedByMemo = preparedBy;
    m_preparedByMemo->setObjectName(QStringLiteral("PRBY"));
    // Both memos get the same typing limit and tooltip. Tab moves focus out of the memo instead of
    // typing a tab character, so keyboard users can leave the box.
    for (LimitedMemo *memo : {companyInfo, preparedBy}) {
        memo->setTypingLimit(MemoTyped);
        memo->setToolTip(hint);
        memo->setTabChangesFocus(true);
        memo->setFixedHeight(86);
    }

    m_logoFileEdit = new QLineEdit(this);
    m_logoFileEdit->setObjectName(QStringLiteral("LOGOFILEN"));
    m_logoFileEdit->setToolTip(TMULTIP::tr("Custom logo file selected"));
    auto *viewLogo = new QPushButton(TMULTIP::tr("&View/Select Company Logo"), this);
    viewLogo->setObjectName(QStringLiteral("VIEWLOGO"));
    viewLogo->setAutoDefault(false);
    connect(viewLogo, &QPushButton::clicked, this, &ReportLayoutPage::chooseLogo);

    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoFileEdit, 1);
    logoRow->addWidget(viewLogo);

    // Two closing-line boxes, named "Closing_Line1" and "Closing_Line2". They are never shown, but
    // takeForm and showForm still carry their text, so the form's closing lines pass through
    // unchanged.
    for (int line = 0; line < 2; ++line) {
        auto *edit = new LimitedLineEdit(this);
        edit->setObjectName(QStringLiteral("Closing_Line%1").arg(line + 1));
        edit->setTypingLimit(ClosingLineKept);
        edit->setVisible(false);
        m_closingLines[line] = edit;
    }

    // The paper the report is laid out on; the entries in the order of PaperSize.
    m_paperSizeList = new QComboBox(this);
    m_paperSizeList->setObjectName(QStringLiteral("PAPERSIZE"));
    m_paperSizeList->addItems({TMULTIP::tr("A4"), TMULTIP::tr("Letter")});
    m_paperSizeList->setToolTip(TMULTIP::tr("The paper the energy estimation report is printed on"));
    auto *paperLabel = new QLabel(TMULTIP::tr("Paper size:"), this);
    paperLabel->setBuddy(m_paperSizeList);
    auto *paperRow = new QHBoxLayout;
    paperRow->addWidget(paperLabel);
    paperRow->addWidget(m_paperSizeList);
    paperRow->addStretch(1);

    auto *form = new QVBoxLayout;
    form->addWidget(new QLabel(TMULTIP::tr("Company Address Information"), this));
    form->addWidget(m_companyInfoMemo);
    form->addWidget(new QLabel(TMULTIP::tr("Prepared by"), this));
    form->addWidget(m_preparedByMemo);
    form->addWidget(new QLabel(TMULTIP::tr("Custom Logo Filename:"), this));
    form->addLayout(logoRow);
    form->addLayout(paperRow);
    // Adding the box to this page's layout makes it a child of this page, so it is shown here even
    // though the preferences page made it.
    form->addWidget(showTitle);
    form->addWidget(m_closingLines[0]);
    form->addWidget(m_closingLines[1]);
    form->addStretch(1);

    auto *picture = new PictureWidget(this);
    picture->setObjectName(QStringLiteral("ReportLayoutPicture"));
    picture->setPicture(QStringLiteral(":/images/wattmark.svg"));
    picture->setFixedSize(96, 96);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(picture, 0, Qt::AlignTop);
}

ReportLayoutPage::~ReportLayoutPage() = default;

void ReportLayoutPage::chooseLogo()
{
    // The box's current text is written into the setup. After choose() returns true, the box is
    // refilled from the same field.
    m_context.setup.logoFileName = m_logoFileEdit->text();
    // Centred over the setup window, as any of its dialogs.
    if (!m_logoWindow)
        m_logoWindow = std::make_unique<LogoWindow>(m_context, window());
    if (m_logoWindow->choose())
        m_logoFileEdit->setText(m_context.setup.logoFileName);
    // Runs whether or not the choice was confirmed. takeForm reads this tooltip back as the form's
    // logoHint.
    m_logoFileEdit->setToolTip(m_context.setup.logoFileName);
}

void ReportLayoutPage::takeForm(SetupForm &form) const
{
    for (int line = 0; line < 2; ++line)
        form.closingLines[line] = m_closingLines[line]->text();
    form.logoFileName = m_logoFileEdit->text();
    form.paperSize = static_cast<PaperSize>(m_paperSizeList->currentIndex());
    // The tooltip is stored as the hint. showForm puts it back, falling back to the default text
    // when the hint is empty.
    form.logoHint = m_logoFileEdit->toolTip();
    form.companyInfo = m_companyInfoMemo->toPlainText();
    form.preparedBy = m_preparedByMemo->toPlainText();
}

void ReportLayoutPage::showForm(const SetupForm &form)
{
    for (int line = 0; line < 2; ++line)
        m_closingLines[line]->setText(form.closingLines[line]);
    m_logoFileEdit->setText(form.logoFileName);
    m_paperSizeList->setCurrentIndex(static_cast<int>(form.paperSize));
    m_logoFileEdit->setToolTip(form.logoHint.isEmpty() ? TMULTIP::tr("Custom logo file selected") : form.logoHint);
    // setPlainText clears the memo's undo history and moves its cursor, so the text is only
    // replaced when it differs. This matters because showForm also runs after reset and save, when
    // the memos usually already match.
    if (m_companyInfoMemo->toPlainText() != form.companyInfo)
        m_companyInfoMemo->setPlainText(form.companyInfo);
    if (m_preparedByMemo->toPlainText() != form.preparedBy)
        m_preparedByMemo->setPlainText(form.preparedBy);
}

} // namespace wattmark
