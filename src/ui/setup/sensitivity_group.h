#pragma once
// The setup window's group of the sensitivity spans: one box per uncertain input, checked like
// the other number boxes when the user leaves it. The window fills it when it is shown and takes
// the spans from it when the setup is saved.

#include "core/sensitivity/sensitivity_ranges.h"

#include <QGroupBox>

#include <array>

class QLineEdit;

namespace wattmark {

class Beep;

class SensitivityGroup final : public QGroupBox
{
    Q_OBJECT

public:
    // `beep` sounds when a box's value had to be brought into its limits.
    explicit SensitivityGroup(Beep &beep, QWidget *parent = nullptr);

    void showRanges(const SensitivityRanges &ranges);
    // The boxes' spans; an emptied box keeps its span of `previous`. A box still being edited is
    // checked first.
    SensitivityRanges ranges(const SensitivityRanges &previous);

private:
    void checkBox(QLineEdit *edit, SensitivityInput input);

    Beep &m_beep;
    SensitivityRanges m_shown;
    std::array<QLineEdit *, SensitivityInputCount> m_edits {};
};

} // namespace wattmark
