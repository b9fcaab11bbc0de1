/*
 * Builds, once at construction, a table from template object names to what each object should
 * show, and answers the render layer's lookups from that table. The constructor writes in a fixed
 * order: the captions, the customer and motor data, the duty cycle, the results-page rows, the
 * energy block, the graphs and, when enabled, the sensitivity page. setText and setRow both write
 * into the one QHash m_fills, so a later write to the same name replaces only the field it sets.
 * The free helpers shape the customer texts and the operating hours for the report data and the
 * fill.
 */
#include "core/reports/report_fill.h"

#include "core/estimation/energy_value.h"
#include "core/estimation/power_unit.h"
#include "core/estimation/results_ranking.h"
#include "core/estimation/system_curve.h"
#include "core/numbers/number_format.h"
#include "core/state/program_state.h"

#include <QCoreApplication>

namespace wattmark {

namespace {

// The report's captions and fixed labels, keyed like the estimation window's hidden caption labels.
struct Caption
{
    // The template object name the caption is set on.
    const char *object;
    // Source and key sit in their own aggregate so that the braced pair QT_TRANSLATE_NOOP3 expands
    // to can initialize it directly.
    struct
    {
        const char *source;
        const char *key;
    } text;
};
// QT_TRANSLATE_NOOP3 only marks these texts for the translation tools; the constructor translates
// them at run time. The three page labels share the key PAGELBL01A and the three memos share
// Memo27A, so each group takes one translation.
constexpr Caption Captions[] = {
    {"FLD01", QT_TRANSLATE_NOOP3("TFANFORM", "Cost per kWh :", "FLD01A")},
    {"FLD02", QT_TRANSLATE_NOOP3("TFANFORM", "Motor Power:", "FLD02A")},
    {"FLD03", QT_TRANSLATE_NOOP3("TFANFORM", "Motor Efficiency :", "FLD03A")},
    {"FLD04", QT_TRANSLATE_NOOP3("TFANFORM", "Drive Efficiency :", "FLD04A")},
    {"FLD05", QT_TRANSLATE_NOOP3("TFANFORM", "Company Incentive :", "FLD05A")},
    {"FLD06", QT_TRANSLATE_NOOP3("TFANFORM", "Variable Frequency Drive Cost :", "FLD06A")},
    {"HDR01", QT_TRANSLATE_NOOP3("TFANFORM", "Operation/AC Motor Data/Drive Data", "HDR01A")},
    {"HDR02", QT_TRANSLATE_NOOP3("TFANFORM", "Annual Energy Cost", "HDR02A")},
    {"HDR03", QT_TRANSLATE_NOOP3("TFANFORM", "Annual Energy Savings", "HDR03A")},
    {"HDR04", QT_TRANSLATE_NOOP3("TFANFORM", "Duty Cycle", "HDR04A")},
    {"HDR05", QT_TRANSLATE_NOOP3("TFANFORM", "Flow (%)", "HDR05A")},
    {"HDR06", QT_TRANSLATE_NOOP3("TFANFORM", "Time (Hrs)", "HDR06A")},
    {"HDR07", QT_TRANSLATE_NOOP3("TFANFORM", "Time (%)", "HDR07A")},
    {"HDR08", QT_TRANSLATE_NOOP3("TFANFORM", "Payback Time VFD versus:", "HDR08A")},
    {"HDR09", QT_TRANSLATE_NOOP3("TFANFORM", "(Includes Incentive)", "HDR09A")},
    {"PROJECTNM01", QT_TRANSLATE_NOOP3("TFANFORM", "Project Name:", "PROJECTNM01A")},
    {"LBLAH01", QT_TRANSLATE_NOOP3("TFANFORM", "Annual Operating Hours:", "LBLAH01A")},
    {"PAGELBL01", QT_TRANSLATE_NOOP3("TFANFORM", "Page:", "PAGELBL01A")},
    {"PAGELBL02", QT_TRANSLATE_NOOP3("TFANFORM", "Page:", "PAGELBL01A")},
    {"PAGELBL03", QT_TRANSLATE_NOOP3("TFANFORM", "Page:", "PAGELBL01A")},
    {"TO_Field", QT_TRANSLATE_NOOP3("TFANFORM", "Customer:", "TO_FieldA")},
    {"PREPARED_BY_FIELD", QT_TRANSLATE_NOOP3("TFANFORM", "Prepared by:", "PREPARED_BY_FIELDA")},
    {"Memo27",
     QT_TRANSLATE_NOOP3("TFANFORM",
                        "Calculations are based on the data available. We accept no liability for the accuracy of the "
                        "data provided or of the resulting report.",
                        "Memo27A")},
    {"Memo30",
     QT_TRANSLATE_NOOP3("TFANFORM",
                        "Calculations are based on the data available. We accept no liability for the accuracy of the "
                        "data provided or of the resulting report.",
                        "Memo27A")},
    {"Memo31",
     QT_TRANSLATE_NOOP3("TFANFORM",
                        "Calculations are based on the data available. We accept no liability for the accuracy of the "
                        "data provided or of the resulting report.",
                        "Memo27A")},
};

// Numbers rows from 1 with at least two digits. For example, prefix "COMPARE_SYSTEM_", row 0 and
// suffix "C" give "COMPARE_SYSTEM_01C", and row 9 gives "...10". Rows from 99 on would get three
// digits.
QString rowName(const char *prefix, int row, const char *suffix = "")
{
    return QStringLiteral("%1%2%3")
        .arg(QLatin1String(prefix))
        .arg(row + 1, 2, 10, QChar(u'0'))
        .arg(QLatin1String(suffix));
}

} // namespace

ReportCustomer reportCustomer(const std::array<QString, CustomerTextCount> &texts)
{
    // Maps the information-line order to the struct's fields: index 0 is the name, 1 the title, 2
    // the company, and 3 to 7 the address, zip, country, telephone and fax. Index 8 has no field
    // here, and index 9 is read separately as the project name.
    return {texts[2], texts[0], texts[1], texts[3], texts[4], texts[5], texts[6], texts[7]};
}

ReportData makeReportData(ApplicationKind kind, const std::array<QString, CustomerTextCount> &customerTexts,
                          const EstimateInputs &inputs, const ResultsPageRows &resultsPage, const QString &companyInfo,
                          const QString &preparedBy)
{
    ReportData data;
    data.kind = kind;
    data.customer = reportCustomer(customerTexts);
    // The project name is the last information line.
    data.projectName = customerTexts[CustomerTextCount - 1];
    data.inputs = inputs;
    data.resultsPage = resultsPage;
    data.companyInfo = companyInfo;
    data.preparedBy = preparedBy;
    // graphPictures, measuredDutyNote, sensitivity and tornadoPicture keep their defaults. A
    // ReportFill built from this alone therefore shows no graphs and no sensitivity page.
    return data;
}

QString customerBlock(const ReportCustomer &customer)
{
    QStringList lines;
    // Empty texts are skipped so that the block has no blank lines. A customer with no texts at
    // all yields an empty string.
    const auto add = [&lines](const QString &line) {
        if (!line.isEmpty())
            lines << line;
    };
    add(customer.company);
    // A title is only printed in front of a name. A title with no name is dropped, and "Dr." with
    // "Lee" gives "Dr. Lee".
    if (!customer.name.isEmpty())
        add(customer.title.isEmpty() ? customer.name : customer.title + u' ' + customer.name);
    add(customer.address);
    add(customer.cityStateZip);
    add(customer.country);
    const QString telephone = QCoreApplication::translate("TFANFORM", "Tel: ", "IDS_364") + customer.telephone;
    const QString fax = QCoreApplication::translate("TFANFORM", "Fax: ", "IDS_365") + customer.fax;
    // Telephone and fax share one line when both are given, as "Tel: 1 / Fax: 2". Otherwise only
    // the one present is added, and neither label appears when both are empty.
    if (!customer.telephone.isEmpty() && !customer.fax.isEmpty())
        add(telephone + QStringLiteral(" / ") + fax);
    else if (!customer.telephone.isEmpty())
        add(telephone);
    else if (!customer.fax.isEmpty())
        add(fax);
    return lines.join(u'\n');
}

std::int64_t reportHours(const EstimateInputs &inputs)
{
    // The cast comes before the multiplication, so the product is computed in 64 bits and cannot
    // overflow int. For example, 16 x 5 x 50 gives 4000.
    return static_cast<std::int64_t>(inputs.hoursPerDay) * inputs.daysPerWeek * inputs.weeksPerYear;
}

ReportFill::ReportFill(const ReportData &data, const ProgramSetup &setup, const PictureCheck &pictureLoads)
{
    // A picture only counts as shown when it has a path and a checker exists that accepts it. An
    // empty PictureCheck is never called, so it cannot throw std::bad_function_call.
    const auto loads = [&pictureLoads](const QString &path) {
        return !path.isEmpty() && pictureLoads && pictureLoads(path);
    };

    // The captions are written first; objects set later in the constructor replace their text.
    for (const Caption &caption : Captions)
        setText(QLatin1String(caption.object),
                QCoreApplication::translate("TFANFORM", caption.text.source, caption.text.key));

    setText(QStringLiteral("APPLICATION_TYPE"),
            data.kind == ApplicationKind::Pump ? QCoreApplication::translate("TFANFORM", "Pump Application", "IDS_343")
                                               : QCoreApplication::translate("TFANFORM", "Fan Application", "IDS_342"));
    setText(QStringLiteral("PROJECT_NO_FIELD"), data.projectName);
    const std::int64_t hours = reportHours(data.inputs);
    // FormatNumber with zero decimals; the singular unit is used only for exactly one hour.
    setText(QStringLiteral("HOURS_OF_OPERATION"),
            FormatNumber(0, static_cast<double>(hours))
                + (hours == 1 ? QCoreApplication::translate("TFANFORM", " Hour", "annual operating hours, one")
                              : QCoreApplication::translate("TFANFORM", " Hours", "IDS_360")));
    setText(QStringLiteral("PRINT_TITLE_FIELD"), ProductTitle);
    setText(QStringLiteral("PRINT_TITLE_FIELD2"), ProductTitle);
    setText(QStringLiteral("PRINT_TITLE_FIELD3"), ProductTitle);
    // Only the visibility is set, so the template keeps the logo's own picture.
    m_fills[QStringLiteral("MAIN_LOGO")].visible = setup.option(ShowTitle);
    setText(QStringLiteral("COMPANY_INFO_FIELD"), data.companyInfo);
    setText(QStringLiteral("PREPBY_INFO_FIELD"), data.preparedBy);
    // With the option off, COMPANY_LOGO_FIELD is never entered in m_fills and keeps its template
    // content. With it on, the file name is set even when the file fails to load, but the object
    // is then hidden.
    if (setup.option(UseCustomLogo)) {
        ObjectFill &logo = m_fills[QStringLiteral("COMPANY_LOGO_FIELD")];
        logo.picture = setup.logoFileName;
        logo.visible = loads(setup.logoFileName);
    }
    const bool showCustomer = setup.option(ShowCustomerInformation);
    m_fills[QStringLiteral("TO_Field")].visible = showCustomer;
    // When hidden, the field is set to an empty text rather than left unset; an unset field would
    // keep whatever text the template holds.
    setText(QStringLiteral("CUSTOMER_INFO_FIELD"), showCustomer ? customerBlock(data.customer) : QString());

    // Operating and motor data.
    const EstimateInputs &in = data.inputs;
    const QString &currency = setup.currencySymbol;
    const QString powerUnit = powerUnitText(setup.powerInKw);
    setText(QStringLiteral("KWHR_FIELD"), currency + u' ' + FormatNumber(2, in.energyPrice));
    setText(QStringLiteral("MTRHP_FIELD"), motorPowerText(in.motorPower, setup.powerInKw));
    // Efficiencies are fractions and shown as percent with one decimal, so 0.955 prints as 95.5 %.
    setText(QStringLiteral("MTREFF_FIELD"), FormatNumber(1, in.motorEfficiency * 100) + QStringLiteral(" %"));
    setText(QStringLiteral("VFDEFF_FIELD"), FormatNumber(1, in.driveEfficiency * 100) + QStringLiteral(" %"));
    // The incentive is shown as an amount per power unit, in the form rate, currency, "/", unit.
    setText(QStringLiteral("INCENTIVE_FIELD"), FormatNumber(1, in.incentiveRate) + u' ' + currency + u'/' + powerUnit);
    setText(QStringLiteral("VFDCOST_FIELD"), currency + u' ' + FormatNumber(0, in.driveCost));
    // The drive's system curve, in one line under the drive data; empty for the plain cube law.
    setText(QStringLiteral("SYSTEMCURVENOTE"), systemCurveNote(in));

    // The duty cycle.
    for (int point = 0; point < FlowPointCount; ++point) {
        const int percent = in.dutyPercent[point];
        const QString flow = QString::number(flowPercent(point));
        // The names come from the flow percent, not from the point index, as in TIMEH_<flow>. The
        // hours are computed in double so fractions survive: 8736 h at 15 % gives 1310.4 Hrs.
        setText(QStringLiteral("TIMEH_") + flow,
                FormatNumber(1, static_cast<double>(hours) * percent / 100)
                    + QCoreApplication::translate("TFANFORM", " Hrs", "IDS_377"));
        setText(QStringLiteral("TIMEP_") + flow, FormatNumber(0, static_cast<double>(percent)) + QStringLiteral(" %"));
    }

    // Always set, so that an empty note blanks the template's line.
    setText(QStringLiteral("MEASUREDDUTYNOTE"), data.measuredDutyNote);

    // The comparison tables, row by row as the results page shows them.
    const ResultsPageRows &page = data.resultsPage;
    for (int row = 0; row < CostRowCount; ++row) {
        // Each name and value pair takes the row's visibility from the results page, so rows the
        // page hides are hidden on the report too.
        setRow(rowName("COMPARE_SYSTEM_", row), page.costs[row].name, page.costs[row].visible);
        setRow(rowName("COMPARE_SYSTEM_", row, "C"), page.costs[row].value, page.costs[row].visible);
    }
    for (int row = 0; row < SavingsRowCount; ++row) {
        setRow(rowName("COMPARE_SYSTEM_", row, "S"), page.savings[row].name, page.savings[row].visible);
        setRow(rowName("COMPARE_SYSTEM_", row, "CS"), page.savings[row].value, page.savings[row].visible);
    }
    for (int row = 0; row < PaybackRowCount; ++row) {
        setRow(rowName("PAYBACK_SYSTEM_", row), page.paybacks[row].name, page.paybacks[row].visible);
        // Payback values follow a different naming pattern, SYSTEM_01_PAYBACK, rather than the
        // rowName form.
        setRow(QStringLiteral("SYSTEM_%1_PAYBACK").arg(row + 1, 2, 10, QChar(u'0')), page.paybacks[row].value,
               page.paybacks[row].visible);
    }

    fillEnergyAndEnvironment(page.lifetime, setup.energyValue);

    // The graphs.
    for (int graph = 0; graph < ReportGraphCount; ++graph) {
        // Graphs are named from 1, as ENERGY_PICTURE1 to ENERGY_PICTURE3, matching
        // graphPictures[0..2]. Each is hidden when its path is empty or fails to load.
        ObjectFill &picture = m_fills[QStringLiteral("ENERGY_PICTURE%1").arg(graph + 1)];
        picture.picture = data.graphPictures[graph];
        picture.visible = loads(data.graphPictures[graph]);
    }

    // The page needs both the setup option and a computed result. Without either, no SENS_ object
    // is entered, and showsPage hides the page.
    m_showsSensitivity = setup.sensitivityReport && data.sensitivity.has_value();
    if (m_showsSensitivity) {
        fillSensitivity(*data.sensitivity, setup);
        ObjectFill &tornado = m_fills[QStringLiteral("SENS_TORNADO")];
        tornado.picture = data.tornadoPicture;
        tornado.visible = loads(data.tornadoPicture);
    }
}

bool ReportFill::showsPage(const QString &part) const
{
    // An empty part name is always shown; "sensitivity" is shown only as decided in the
    // constructor. Any other part name is never shown.
    return part.isEmpty() || (part == u"sensitivity" && m_showsSensitivity);
}

bool ReportFill::fillObject(const QString &name, ReportObjectContent &object) const
{
    // A name that was never written returns false, so the caller keeps the template content.
    const auto found = m_fills.constFind(name);
    if (found == m_fills.cend())
        return false;
    // Only the fields that were written override `object`. MAIN_LOGO, for instance, sets just the
    // visibility and leaves the text and picture as passed in.
    if (found->text)
        object.text = *found->text;
    if (found->visible)
        object.visible = *found->visible;
    if (found->picture)
        object.picture = *found->picture;
    return true;
}

void ReportFill::fillEnergyAndEnvironment(const LifetimeTexts &lifetime, const EnergyValueSettings &settings)
{
    static constexpr Caption EnergyCaptions[] = {
        {"ENERGYENV_HDR",
         QT_TRANSLATE_NOOP3("TFANFORM", "Energy and environment: VFD versus No Speed Control", "report block")},
        {"ENERGYENV_KWH_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Energy saved per year", "report block")},
        {"ENERGYENV_CO2_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "CO2 avoided per year", "report block")},
        {"ENERGYENV_FACTOR_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Emission factor", "report block")},
        {"ENERGYENV_NPV_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Net present value", "report block")},
        {"ENERGYENV_IRR_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Internal rate of return", "report block")},
        {"ENERGYENV_YEARS_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Service life", "report block")},
        {"ENERGYENV_RATES_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Discount / escalation", "report block")},
    };
    for (const Caption &caption : EnergyCaptions)
        setText(QLatin1String(caption.object),
                QCoreApplication::translate("TFANFORM", caption.text.source, caption.text.key));
    setText(QStringLiteral("ENERGYENV_KWH"), lifetime.energySaved);
    setText(QStringLiteral("ENERGYENV_CO2"), lifetime.co2Avoided);
    setText(QStringLiteral("ENERGYENV_FACTOR"), emissionFactorText(settings.emissionFactor));
    setText(QStringLiteral("ENERGYENV_SOURCE"), settings.emissionSource);
    setText(QStringLiteral("ENERGYENV_NPV"), lifetime.npv);
    setText(QStringLiteral("ENERGYENV_IRR"), lifetime.irr);
    setText(QStringLiteral("ENERGYENV_YEARS"), serviceLifeText(settings.years));
    // Discount and escalation share one text. Only a positive escalation gets a "+" in front, so
    // zero shows with no sign.
    setText(QStringLiteral("ENERGYENV_RATES"),
            FormatNumber(1, settings.discountPercent) + QStringLiteral(" % / ")
                + (settings.escalationPercent > 0 ? QStringLiteral("+") : QString())
                + FormatNumber(1, settings.escalationPercent) + QStringLiteral(" %"));
}

void ReportFill::fillSensitivity(const SensitivityResult &result, const ProgramSetup &setup)
{
    static constexpr Caption SensitivityCaptions[] = {
        {"SENS_HDR_INPUT", QT_TRANSLATE_NOOP3("TFANFORM", "Input", "report sensitivity table")},
        {"SENS_HDR_LOW", QT_TRANSLATE_NOOP3("TFANFORM", "Low value", "report sensitivity table")},
        {"SENS_HDR_HIGH", QT_TRANSLATE_NOOP3("TFANFORM", "High value", "report sensitivity table")},
        {"SENS_HDR_SAVINGS_LOW", QT_TRANSLATE_NOOP3("TFANFORM", "Savings\nat low", "report sensitivity table")},
        {"SENS_HDR_SAVINGS_HIGH", QT_TRANSLATE_NOOP3("TFANFORM", "Savings\nat high", "report sensitivity table")},
        {"SENS_HDR_PAYBACK_LOW", QT_TRANSLATE_NOOP3("TFANFORM", "Payback\nat low", "report sensitivity table")},
        {"SENS_HDR_PAYBACK_HIGH", QT_TRANSLATE_NOOP3("TFANFORM", "Payback\nat high", "report sensitivity table")},
        {"SENS_RANGE_HDR_BASE", QT_TRANSLATE_NOOP3("TFANFORM", "Base", "report sensitivity table")},
        {"SENS_RANGE_HDR_LOW", QT_TRANSLATE_NOOP3("TFANFORM", "Low", "report sensitivity table")},
        {"SENS_RANGE_HDR_HIGH", QT_TRANSLATE_NOOP3("TFANFORM", "High", "report sensitivity table")},
        {"SENS_RANGE_SAVINGS_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Annual savings", "sensitivity figure")},
        {"SENS_RANGE_PAYBACK_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Payback", "sensitivity figure")},
        {"SENS_RANGE_NPV_LABEL", QT_TRANSLATE_NOOP3("TFANFORM", "Net present value", "sensitivity figure")},
        {"SENS_RANGE_NOTE",
         QT_TRANSLATE_NOOP3("TFANFORM",
                            "The range combines the deviations of the inputs below and above the base value as the "
                            "square root of the sum of their squares. It is not a worst case, and it is a confidence "
                            "interval only as far as the spans of the inputs are.",
                            "report sensitivity table")},
    };
    for (const Caption &caption : SensitivityCaptions)
        setText(QLatin1String(caption.object),
                QCoreApplication::translate("TFANFORM", caption.text.source, caption.text.key));

    // The comparison's display name goes into the title, the intro and the range header, so all
    // three name the same method.
    const QString comparison = methodName(result.comparison, setup);
    setText(QStringLiteral("SENS_TITLE"),
            QCoreApplication::translate("TFANFORM", "Savings Sensitivity: VFD versus %1", "report sensitivity page")
                .arg(comparison));
    setText(QStringLiteral("SENS_INTRO"),
            QCoreApplication::translate("TFANFORM",
                                        "Each input moved alone to the low and to the high end of its span, the "
                                        "others at their base values: the annual savings and the payback (incentive "
                                        "included) against %1.",
                                        "report sensitivity page")
                .arg(comparison));
    setText(QStringLiteral("SENS_RANGE_HDR"),
            QCoreApplication::translate("TFANFORM", "Combined range against %1", "report sensitivity table")
                .arg(comparison));

    const QString &currency = setup.currencySymbol;
    // A missing amount shows the not-computable text instead of a number.
    const auto money = [&currency](const std::optional<double> &amount) {
        return amount ? moneyText(currency, *amount) : notComputableText();
    };
    // A payback is "Never" where the drive does not pay back, "n/a" where the savings cannot be told.
    const auto payback = [](const SensitivityFigures &figures) {
        // The payback is judged by the savings. When the savings are known, paybackText gets the
        // years even if they are empty ("Never" by the comment above); when the savings are
        // unknown, the payback is not computable.
        return figures.annualSavings ? paybackText(figures.paybackYears) : notComputableText();
    };
    // Rows are written in tornado order, and the first row gets suffix 01 in every column, as in
    // SENS_INPUT_01 and SENS_LOW_01.
    const std::vector<SensitivityRow> rows = tornadoOrder(result);
    for (size_t index = 0; index < rows.size(); ++index) {
        const SensitivityRow &row = rows[index];
        // The index is converted with two digits, the same padding that rowName uses.
        const auto name = [index](const char *column) {
            return QStringLiteral("SENS_%1_%2").arg(QLatin1String(column)).arg(index + 1, 2, 10, QChar(u'0'));
        };
        setText(name("INPUT"), sensitivityInputName(row.input));
        setText(name("LOW"), sensitivityValueText(row.input, row.low, currency, setup.currencySubUnit));
        setText(name("HIGH"), sensitivityValueText(row.input, row.high, currency, setup.currencySubUnit));
        setText(name("SAVINGS_LOW"), money(row.atLow.annualSavings));
        setText(name("SAVINGS_HIGH"), money(row.atHigh.annualSavings));
        setText(name("PAYBACK_LOW"), payback(row.atLow));
        setText(name("PAYBACK_HIGH"), payback(row.atHigh));
    }

    // The ranges: an end that cannot be told stays empty; the payback's open upper end is "Never".
    const auto moneyRange = [&](const char *figure, const FigureRange &range) {
        const QString prefix = QStringLiteral("SENS_RANGE_%1_").arg(QLatin1String(figure));
        setText(prefix + QStringLiteral("BASE"), money(range.base));
        // A low or high end is shown only alongside a known base. Otherwise it is set to an empty
        // text, which also clears the template's placeholder.
        setText(prefix + QStringLiteral("LOW"), range.base && range.low ? money(range.low) : QString());
        setText(prefix + QStringLiteral("HIGH"), range.base && range.high ? money(range.high) : QString());
    };
    moneyRange("SAVINGS", result.annualSavings);
    moneyRange("NPV", result.npv);
    const FigureRange &years = result.paybackYears;
    // Whether the payback can be told depends on the base savings, not on the payback figures
    // themselves.
    const bool computable = result.base.annualSavings.has_value();
    setText(QStringLiteral("SENS_RANGE_PAYBACK_BASE"), computable ? paybackText(years.base) : notComputableText());
    setText(QStringLiteral("SENS_RANGE_PAYBACK_LOW"),
            computable && years.base && years.low ? paybackText(years.low) : QString());
    // The high end has no check on years.high, so an open upper end still reaches paybackText and
    // prints as "Never". The low end needs a value.
    setText(QStringLiteral("SENS_RANGE_PAYBACK_HIGH"), computable && years.base ? paybackText(years.high) : QString());
}

void ReportFill::setText(const QString &name, const QString &text)
{
    // operator[] creates the entry on first use. Only the text is replaced; the visibility and
    // picture set earlier remain.
    m_fills[name].text = text;
}

void ReportFill::setRow(const QString &name, const QString &text, bool visible)
{
    // A row sets the text and the visibility together, so a row written a second time fully
    // replaces both.
    ObjectFill &fill = m_fills[name];
    fill.text = text;
    fill.visible = visible;
}

} // namespace wattmark
