#pragma once
// The Custom Efficiency page of the setup window: the two control methods the user defines, each
// with its selection, its title and its efficiency curve.

#include "core/setup/program_setup.h"
#include "ui/widgets/app_context.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace wattmark {

class CustomEfficiencyPage final : public QWidget
{
    Q_OBJECT

public:
    explicit CustomEfficiencyPage(AppContext &context, QWidget *parent = nullptr);

    // The page's controls into the form, and the form into the controls.
    void takeForm(SetupForm &form) const;
    void showForm(const SetupForm &form);

private:
    static constexpr std::array<Curve, 2> Curves {Curve::Custom1, Curve::Custom2};

    std::array<std::array<QLineEdit *, FlowPointCount>, Curves.size()> m_curveEdits {};
    std::array<QCheckBox *, 2> m_selections {};
    std::array<QLineEdit *, 2> m_titles {};
    std::array<QComboBox *, 2> m_lists {};
};

} // namespace wattmark
