#pragma once
// Small makers of the controls the pages of the setup window have in common: the bold column
// headings, the flow captions and the boxes of the efficiency curves.

#include "core/setup/program_setup.h"
#include "ui/widgets/app_context.h"

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace wattmark {

// The width of the setup window's short boxes: the curve values, the energy values and the
// user-defined currency.
inline constexpr int ShortBoxWidth = 64;

// A bold heading centred over its column.
QLabel *headerLabel(const QString &text, QWidget *parent);

// "100%", "90%", ... for a flow index.
QString flowCaption(int flowIndex);

// The box of one value of a curve, named after the value ("VFDE100", "C2E10", ...): it takes the
// keys of a number, and leaving it checks the value against its parameter's range.
QLineEdit *makeCurveEdit(AppContext &context, Curve curve, int flowIndex, QWidget *parent);

} // namespace wattmark
