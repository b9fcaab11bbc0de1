#pragma once
// The results page's panel on how sure the savings are: the method the drive is compared with
// (a list of the methods it can be compared with), and the annual savings, the payback and the
// lifetime value against it, each with its range over the uncertain inputs.

#include "core/sensitivity/sensitivity.h"
#include "core/setup/program_setup.h"

#include <QFrame>

#include <vector>

class QComboBox;
class QLabel;

namespace wattmark {

class SensitivityPanel final : public QFrame
{
    Q_OBJECT

public:
    explicit SensitivityPanel(QWidget *parent = nullptr);

    // `result` against its comparison, which the list shows among `choices`.
    void showSensitivity(const SensitivityResult &result, const std::vector<Method> &choices,
                         const ProgramSetup &setup);

signals:
    // The user chose another method to compare the drive with.
    void comparisonChosen(Method method);

private:
    QComboBox *m_comparison {nullptr}; // SENSCOMPARISON
    QLabel *m_savings {nullptr}; // SENSSAVINGS
    QLabel *m_payback {nullptr}; // SENSPAYBACK
    QLabel *m_npv {nullptr}; // SENSNPV
    bool m_showing {false};
};

} // namespace wattmark
