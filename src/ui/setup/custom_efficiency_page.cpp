/*
 * Builds two groups side by side, one per custom control method, each with a selection box, a
 * title box, a flow-to-efficiency grid and a hidden Disabled/Enabled list. The controls are kept
 * in arrays indexed by the method's position, 0 or 1. takeForm and showForm copy them to and from
 * a SetupForm, with the curve texts going by the curve's own index.
 */
#include "ui/setup/custom_efficiency_page.h"

#include "ui/setup/setup_page_widgets.h"
#include "ui/widgets/limited_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wattmark {

namespace {

// Gives the page its translated strings under the context "TMULTIP".
struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

} // namespace

CustomEfficiencyPage::CustomEfficiencyPage(AppContext &context, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    for (int custom = 0; custom < 2; ++custom) {
        auto *group = new QGroupBox(defaultCustomTitle(custom), this);
        auto *select = new QCheckBox(TMULTIP::tr("Selected"), group);
        // Object names count from 1: the first group's box is "CUST1SELECT" and the second's is
        // "CUST2SELECT".
        select->setObjectName(QStringLiteral("CUST%1SELECT").arg(custom + 1));
        select->setToolTip(TMULTIP::tr("Click here to select custom control method"));
        m_selections[custom] = select;

        auto *title = new LimitedLineEdit(group);
        title->setObjectName(QStringLiteral("CustomTitle%1").arg(custom + 1));
        title->setTypingLimit(CustomTitleTyped);
        title->setToolTip(TMULTIP::tr("Enter custom control title here"));
        m_titles[custom] = title;
        auto *titleRow = new QHBoxLayout;
        titleRow->addWidget(new QLabel(TMULTIP::tr("Title:"), group));
        titleRow->addWidget(title, 1);

        auto *grid = new QGridLayout;
        grid->addWidget(headerLabel(TMULTIP::tr("Flow"), group), 0, 0);
        grid->addWidget(headerLabel(TMULTIP::tr("Efficiency"), group), 0, 1);
        // Row 0 holds the headers, so flow point n sits on row n + 1.
        for (int point = 0; point < FlowPointCount; ++point) {
            grid->addWidget(new QLabel(flowCaption(point), group), point + 1, 0, Qt::AlignCenter);
            // The first group edits the Custom1 curve and the second edits Custom2.
            QLineEdit *edit = makeCurveEdit(context, Curves[custom], point, group);
            grid->addWidget(edit, point + 1, 1, Qt::AlignCenter);
            m_curveEdits[custom][point] = edit;
        }
        // The empty third column takes all extra width, so the flow and efficiency columns keep
        // their natural width.
        grid->setColumnStretch(2, 1);

        // Mirrors the selection into the parameter table, so that project files carry it.
        auto *list = new QComboBox(group);
        // The names are "CST01" and "CST02"; index 0 is Disabled and index 1 is Enabled.
        list->setObjectName(QStringLiteral("CST0%1").arg(custom + 1));
        list->addItems({TMULTIP::tr("Disabled"), TMULTIP::tr("Enabled")});
        list->setVisible(false);
        m_lists[custom] = list;

        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(select);
        groupLayout->addLayout(titleRow);
        groupLayout->addLayout(grid);
        groupLayout->addWidget(list);
        groupLayout->addStretch(1);
        layout->addWidget(group);
    }
}

void CustomEfficiencyPage::takeForm(SetupForm &form) const
{
    for (int custom = 0; custom < 2; ++custom) {
        // curveTexts is indexed by the curve's enum value, not by the group's position, so the two
        // groups land in the Custom1 and Custom2 rows of the form.
        for (int point = 0; point < FlowPointCount; ++point)
            form.curveTexts[static_cast<int>(Curves[custom])][point] = m_curveEdits[custom][point]->text();
        // The check box and the hidden list are stored separately, each from its own control.
        form.customSelected[custom] = m_selections[custom]->isChecked();
        form.customListIndex[custom] = m_lists[custom]->currentIndex();
        form.customTitles[custom] = m_titles[custom]->text();
    }
}

void CustomEfficiencyPage::showForm(const SetupForm &form)
{
    for (int custom = 0; custom < 2; ++custom) {
        for (int point = 0; point < FlowPointCount; ++point)
            m_curveEdits[custom][point]->setText(form.curveTexts[static_cast<int>(Curves[custom])][point]);
        m_selections[custom]->setChecked(form.customSelected[custom]);
        m_lists[custom]->setCurrentIndex(form.customListIndex[custom]);
        m_titles[custom]->setText(form.customTitles[custom]);
    }
}

} // namespace wattmark
