#pragma once
// The Efficiency Setup page of the setup window: the efficiency curves of the drive and of the
// three mechanical control methods, one column of boxes per curve, and "&Reset" to their defaults.

#include "core/setup/program_setup.h"
#include "ui/widgets/app_context.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;

namespace wattmark {

class EfficiencySetupPage final : public QWidget
{
    Q_OBJECT

public:
    // The curves of the page's columns, from left to right.
    static constexpr std::array<Curve, 4> Curves {Curve::Vfd, Curve::Damper, Curve::InletVane, Curve::Valve};

    explicit EfficiencySetupPage(AppContext &context, QWidget *parent = nullptr);

    // The page's controls into the form, and the form into the controls.
    void takeForm(SetupForm &form) const;
    void showForm(const SetupForm &form);

signals:
    // "&Reset" was clicked.
    void resetRequested();

private:
    std::array<std::array<QLineEdit *, FlowPointCount>, Curves.size()> m_curveEdits {};
    std::array<QCheckBox *, 3> m_methodSelections {};
};

} // namespace wattmark
