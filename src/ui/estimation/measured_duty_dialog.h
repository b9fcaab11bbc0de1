#pragma once
// The import of a measured log into the duty cycle: the file's first rows as they were read, how
// it is read (delimiter, decimal mark, time form, each changeable), the column and what it holds,
// the limits, and a live histogram of the ten flow points with the percentages, the span, the
// samples used, skipped and at standstill, and the gaps. OK gives the percentages (and the hours
// when ticked) to the System Data page; Cancel changes nothing.

#include "core/measured/log_format.h"
#include "core/measured/measured_duty.h"
#include "core/measured/measured_source.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace wattmark {

class DutyChartWidget;

// What OK takes over.
struct MeasuredDutyChoice
{
    std::array<int, FlowPointCount> dutyPercent {};
    bool applyHours {false};
    OperatingTime hours;
    MeasuredSource source;
};

class MeasuredDutyDialog final : public QDialog
{
    Q_OBJECT

public:
    // `head` and `format` as readLogHead and sniffLogFormat gave them for `path`;
    // `staticHeadPercent` turns a speed into a flow.
    MeasuredDutyDialog(const QString &path, const LogHead &head, const LogFormat &format, double staticHeadPercent,
                       QWidget *parent = nullptr);
    ~MeasuredDutyDialog() override;

    // The duty of the choices made, when the log gives one.
    const std::optional<MeasuredDuty> &duty() const { return m_duty; }
    MeasuredDutyChoice choice() const;

private:
    // The format from the delimiter chosen, then the decimal mark and time form chosen.
    void rereadFormat();
    // The columns of the format into the column box, the preview into the table.
    void showFormat();
    // The duty of the choices, into the histogram and the figures.
    void remeasure();
    MeasuredDutyOptions options() const;

    QString m_path;
    LogHead m_head;
    LogFormat m_format;
    double m_staticHeadPercent;
    std::optional<MeasuredDuty> m_duty;
    bool m_updating {false};

    QTableWidget *m_preview {nullptr};
    QComboBox *m_delimiter {nullptr};
    QComboBox *m_decimalMark {nullptr};
    QComboBox *m_timeFormat {nullptr};
    QLineEdit *m_interval {nullptr};
    QComboBox *m_column {nullptr};
    QComboBox *m_quantity {nullptr};
    QLineEdit *m_designFlow {nullptr};
    QLineEdit *m_gapLimit {nullptr};
    QLineEdit *m_standstill {nullptr};
    DutyChartWidget *m_histogram {nullptr};
    QLabel *m_percents {nullptr};
    QLabel *m_summary {nullptr};
    QLabel *m_problem {nullptr};
    QCheckBox *m_applyHours {nullptr};
    QDialogButtonBox *m_buttons {nullptr};
};

} // namespace wattmark
