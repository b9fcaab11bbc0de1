#pragma once
// An icon drawn from one of the program's SVG pictures at the size it is shown, sharp on any
// screen. The picture is read only when the icon is first drawn, so creating the windows' icons
// costs nothing at start-up.

#include <QIcon>
#include <QString>

namespace wattmark {

QIcon svgIcon(const QString &path);

} // namespace wattmark
