#pragma once
// The push buttons of every window: an object name the tests and the help find it by, a caption
// with its access key, and a hint.

#include <QString>
#include <QStyle>

#include <optional>

class QPushButton;
class QWidget;

namespace wattmark {

struct ButtonExtras
{
    std::optional<QStyle::StandardPixmap> icon {}; // from the style of `parent`
    int minimumWidth {0};
    // False: Return in the window never presses it, even while it has the focus.
    bool autoDefault {true};
};

QPushButton *makeButton(const QString &objectName, const QString &caption, const QString &hint, QWidget *parent,
                        const ButtonExtras &extras = {});

} // namespace wattmark
