#pragma once
// The formula calculator window: `TFM` for English units, `TFM2` for metric units, chosen by the
// unit system of the stored values it is given. Five pages of formula groups; each group reads
// its boxes, calculates through the core (formulas/formula_engine.h) and shows the result. The
// stored values belong to the caller and outlive the window, so a window created again shows
// them again.

#include "core/formulas/formula_engine.h"
#include "ui/services/services.h"

#include <QDialog>
#include <QList>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace wattmark {

class FormulaEdit;
struct FormulaWindowTexts;

class FormulaWindow final : public QDialog
{
    Q_OBJECT

public:
    FormulaWindow(FormulaInputs &inputs, const Services &services, QWidget *parent = nullptr);
    ~FormulaWindow() override;

    UnitSystem units() const { return m_inputs.units; }

    // What the main window's command does: the first page, shown modally.
    int execOnFirstPage();
    void selectFirstPage();

signals:
    // "&Help" asks for a help topic ("FORMULAS"); the main window's help shows it.
    void helpRequested(const QString &topic);

protected:
    // Each opening shows the stored values and runs every calculation.
    void showEvent(QShowEvent *event) override;
    // Leaving an input box runs its range rule and its group's calculation.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text(const char *source) const; // translated in the window's context
    QGroupBox *buildGroup(FormulaGroup group, QList<QLabel *> &captions);
    QWidget *buildPage(std::initializer_list<FormulaGroup> groups);

    void showInputsAndResults();
    void calculate(FormulaGroup group);
    void leaveInput(FormulaInput input);
    void refreshInputs();
    void applyThreePhaseSelection();
    void goToNextPage();
    void goToPreviousPage();

    FormulaEdit *edit(FormulaInput input) const { return m_edits[std::size_t(input)]; }
    QLabel *result(FormulaGroup group) const { return m_results[std::size_t(group)]; }

    FormulaInputs &m_inputs;
    Services m_services;
    const FormulaWindowTexts &m_texts;

    QTabWidget *m_pages {nullptr};
    QComboBox *m_fanPressureUnit {nullptr};
    QComboBox *m_pumpPressureUnit {nullptr};
    QComboBox *m_threePhaseSelection {nullptr};
    std::array<FormulaEdit *, FormulaInputCount> m_edits {};
    std::array<QLabel *, FormulaGroupCount> m_results {};
};

} // namespace wattmark
