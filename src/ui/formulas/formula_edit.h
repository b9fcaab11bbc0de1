#pragma once
// The number box of the formula calculators. The user can type only Backspace, the digits and
// the two separators of the locale, up to a number of characters (thousands separators not
// counted); pasted text goes through the same filter. The program itself may show a longer text
// (a value with grouping and decimals).

#include "ui/widgets/limited_boxes.h"

namespace wattmark {

class FormulaEdit final : public LimitedLineEdit
{
    Q_OBJECT

public:
    explicit FormulaEdit(QWidget *parent = nullptr);

protected:
    bool takesCharacter(QChar character) const override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace wattmark
