#pragma once
// The setup window's group of the energy values: the emission factor and its source, the service
// life, the discount rate and the escalation of the energy price. Each number box is checked
// against its range when the user leaves it, like the curve boxes.

#include "core/setup/energy_value_settings.h"
#include "ui/widgets/app_context.h"

#include <QGroupBox>

#include <array>

class QLineEdit;

namespace wattmark {

class EnergyValueGroup final : public QGroupBox
{
    Q_OBJECT

public:
    explicit EnergyValueGroup(AppContext &context, QWidget *parent = nullptr);

    // The number box that is `focused`, if one is, checked as if the user left it.
    void checkBoxWithFocus(const QWidget *focused);

    void takeForm(EnergyValueForm &form) const;
    void showForm(const EnergyValueForm &form);

private:
    // Clamped with a beep; a text that is not a number goes back to the value in effect.
    void checkBox(QLineEdit *edit, EnergyValueField field);

    AppContext &m_context;
    std::array<QLineEdit *, EnergyValueFieldCount> m_edits {};
    QLineEdit *m_sourceEdit {nullptr};
};

} // namespace wattmark
