/*
 * Builds the energy group as a grid of four number boxes plus a free-text emission source. Each
 * number box is range-checked through checkBox when focus leaves it, or on demand through
 * checkBoxWithFocus for the box that still has focus. The fallback for a rejected text is read
 * from the setup in effect at the moment of the check. takeForm and showForm copy texts between
 * the boxes and an EnergyValueForm.
 */
#include "ui/setup/energy_value_group.h"

#include "ui/setup/setup_page_widgets.h"
#include "ui/widgets/limited_boxes.h"
#include "ui/widgets/numeric_key_filter.h"
#include "ui/widgets/parameter_controls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace wattmark {

namespace {

// Gives the group its translated strings under the context "TMULTIP".
struct TMULTIP
{
    Q_DECLARE_TR_FUNCTIONS(TMULTIP)
};

} // namespace

EnergyValueGroup::EnergyValueGroup(AppContext &context, QWidget *parent)
    : QGroupBox(TMULTIP::tr(" Energy and environment "), parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("EnergyValue"));
    auto *grid = new QGridLayout(this);
    // captions, hints, names and places are all indexed in EnergyValueField order, so an array
    // index and its field always match.
    const std::array<QString, EnergyValueFieldCount> captions {
        TMULTIP::tr("Emission factor (kg CO2/kWh):"), TMULTIP::tr("Service life (years):"),
        TMULTIP::tr("Discount rate (%):"), TMULTIP::tr("Energy price escalation (% per year):")};
    const std::array<QString, EnergyValueFieldCount> hints {
        TMULTIP::tr("CO2 emitted per kWh of grid electricity, 0 to 2"), TMULTIP::tr("Years the drive runs, 1 to 30"),
        TMULTIP::tr("Rate future savings are discounted at, 0 to 30 %"),
        TMULTIP::tr("Yearly change of the energy price, -10 to 20 %")};
    const std::array<const char *, EnergyValueFieldCount> names {"CO2FACTOR", "LIFEYEARS", "DISCOUNTRATE",
                                                                 "ESCALATION"};
    // Factor and source on the first row, the three lifetime values on the second.
    const std::array<std::pair<int, int>, EnergyValueFieldCount> places {{{0, 0}, {1, 0}, {1, 2}, {1, 4}}};
    for (int index = 0; index < EnergyValueFieldCount; ++index) {
        const auto field = static_cast<EnergyValueField>(index);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(names[index]));
        edit->setFixedWidth(ShortBoxWidth);
        edit->setAlignment(Qt::AlignRight);
        edit->setToolTip(hints[index]);
        // The energy price may fall: the escalation's box takes a minus sign as well.
        installNumericKeyFilter(
            edit, field == EnergyValueField::Escalation ? NumberSign::MayBeNegative : NumberSign::PositiveOnly);
        // The lambda captures the field, so each box is checked against its own range.
        callWhenLeft(edit, this, [this, field](QLineEdit *left) { checkBox(left, field); });
        auto *caption = new QLabel(captions[index], this);
        caption->setBuddy(edit);
        // Each caption takes a cell and its box the next one: the discount rate at place (1, 2)
        // puts its caption in column 2 and its box in column 3.
        grid->addWidget(caption, places[index].first, places[index].second);
        grid->addWidget(edit, places[index].first, places[index].second + 1);
        m_edits[index] = edit;
    }
    auto *source = new LimitedLineEdit(this);
    // The source text has its own typing limit and gets no range check.
    source->setTypingLimit(EmissionSourceKept);
    m_sourceEdit = source;
    m_sourceEdit->setObjectName(QStringLiteral("CO2SOURCE"));
    m_sourceEdit->setToolTip(TMULTIP::tr("Where the emission factor comes from; shown on the report"));
    auto *sourceCaption = new QLabel(TMULTIP::tr("Source:"), this);
    sourceCaption->setBuddy(m_sourceEdit);
    grid->addWidget(sourceCaption, 0, 2);
    // The source spans columns 3 to 5 on the first row, beside the factor in columns 0 and 1.
    grid->addWidget(m_sourceEdit, 0, 3, 1, 3);
    // Column 5 takes all extra width.
    grid->setColumnStretch(5, 1);
}

// Compares the pointer with the four number boxes only, so a null pointer, the source box or any
// other widget checks nothing.
void EnergyValueGroup::checkBoxWithFocus(const QWidget *focused)
{
    for (int index = 0; index < EnergyValueFieldCount; ++index)
        if (focused == m_edits[index])
            checkBox(m_edits[index], static_cast<EnergyValueField>(index));
}

void EnergyValueGroup::checkBox(QLineEdit *edit, EnergyValueField field)
{
    // The fallback text comes from the setup's energy values turned into form texts, taken at the
    // field's index.
    const QString inEffect = energyValueForm(m_context.setup.energyValue).numbers[static_cast<int>(field)];
    showRangeCheck(edit, checkEnergyValueText(field, edit->text()), inEffect, m_context.services.beep);
}

void EnergyValueGroup::takeForm(EnergyValueForm &form) const
{
    for (int index = 0; index < EnergyValueFieldCount; ++index)
        form.numbers[index] = m_edits[index]->text();
    form.source = m_sourceEdit->text();
}

void EnergyValueGroup::showForm(const EnergyValueForm &form)
{
    for (int index = 0; index < EnergyValueFieldCount; ++index)
        m_edits[index]->setText(form.numbers[index]);
    m_sourceEdit->setText(form.source);
}

} // namespace wattmark
