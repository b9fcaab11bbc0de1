/*
 * Lays out a grid with a flow column and one column of efficiency boxes per entry of Curves, with
 * three hidden selection boxes and a reset button below it. Reset only emits resetRequested, and
 * filling in defaults is left to whoever listens. takeForm and showForm copy every box, hidden
 * ones included, between the page and a SetupForm.
 */
#include "ui/setup/efficiency_setup_page.h"

#include "ui/setup/setup_page_widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives the page its translated strings under the context "TMULTIP".
struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

// Object names of the three hidden selection boxes, indexed like form.methodSelected.
constexpr std::array<const char *, 3> MethodSelectionNames {"DAMPERSELECT", "INLETVANESELECT", "VALVESELECT"};

} // namespace

EfficiencySetupPage::EfficiencySetupPage(AppContext &context, QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    // There are five headers: the flow column, then one per entry of Curves in the same order.
    const std::array<QString, 5> headers {TMULTIP::tr("Flow"), TMULTIP::tr("VFD / Inverter"),
                                          TMULTIP::tr("Outlet Damper"), TMULTIP::tr("Inlet Guide Vane"),
                                          TMULTIP::tr("Throttling Valve")};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(headerLabel(headers[column], this), 0, column);
    for (int point = 0; point < FlowPointCount; ++point)
        grid->addWidget(new QLabel(flowCaption(point), this), point + 1, 0, Qt::AlignCenter);
    // Made column by column, so that Tab goes down a curve, as the user enters one.
    for (int column = 0; column < static_cast<int>(Curves.size()); ++column) {
        for (int point = 0; point < FlowPointCount; ++point) {
            // m_curveEdits goes by the column's position in Curves, while the form goes by the
            // curve's enum value.
            QLineEdit *edit = makeCurveEdit(context, Curves[column], point, this);
            grid->addWidget(edit, point + 1, column + 1, Qt::AlignCenter);
            // Only the drive's value at full flow enters the calculation; the others are kept.
            if (Curves[column] == Curve::Vfd && point > 0)
                edit->setVisible(false);
            m_curveEdits[column][point] = edit;
        }
    }

    auto *reset = new QPushButton(TMULTIP::tr("&Reset"), this);
    reset->setObjectName(QStringLiteral("BitBtn20"));
    reset->setToolTip(TMULTIP::tr("Reset efficiency values to default."));
    // Keeps the button from becoming the dialog's default when it has focus, so Enter does not
    // reset the curves.
    reset->setAutoDefault(false);
    // The click is forwarded as the page's own signal, and the page changes no box itself.
    connect(reset, &QPushButton::clicked, this, &EfficiencySetupPage::resetRequested);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    // These boxes are hidden, yet takeForm and showForm read and write them, so a loaded setup's
    // selections pass through the window.
    for (int method = 0; method < 3; ++method) {
        auto *box = new QCheckBox(TMULTIP::tr("Selected"), this);
        box->setObjectName(QLatin1String(MethodSelectionNames[method]));
        box->setVisible(false);
        m_methodSelections[method] = box;
        bottom->addWidget(box);
    }
    bottom->addWidget(reset);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The stretch pushes the button row to the bottom of the page.
    layout->addStretch(1);
    layout->addLayout(bottom);
}

// The hidden drive boxes are copied too, so their values pass through unchanged.
void EfficiencySetupPage::takeForm(SetupForm &form) const
{
    for (int column = 0; column < static_cast<int>(Curves.size()); ++column)
        for (int point = 0; point < FlowPointCount; ++point)
            form.curveTexts[static_cast<int>(Curves[column])][point] = m_curveEdits[column][point]->text();
    for (int method = 0; method < 3; ++method)
        form.methodSelected[method] = m_methodSelections[method]->isChecked();
}

void EfficiencySetupPage::showForm(const SetupForm &form)
{
    for (int column = 0; column < static_cast<int>(Curves.size()); ++column)
        for (int point = 0; point < FlowPointCount; ++point)
            m_curveEdits[column][point]->setText(form.curveTexts[static_cast<int>(Curves[column])][point]);
    for (int method = 0; method < 3; ++method)
        m_methodSelections[method]->setChecked(form.methodSelected[method]);
}

} // namespace wattmark
