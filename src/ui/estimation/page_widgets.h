#pragma once
// Small makers of the controls the pages of the estimation window have in common: labels for
// figures, bold headings and sunken panels.

#include <QString>
#include <QStringList>
#include <Qt>

class QColor;
class QFrame;
class QLabel;
class QWidget;

namespace wattmark {

// A label for a figure the program writes: plain text, vertically centred.
QLabel *plainLabel(const QString &name, QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft);

// A bold label (`name` may be empty), its font scaled by `scale`.
QLabel *boldLabel(const QString &name, const QString &text, QWidget *parent, double scale = 1.0);

// A sunken frame around a group of rows.
QFrame *panel(QWidget *parent);

void setTextColour(QLabel *label, const QColor &colour);

// A word-wrapped label in dark red for warnings that do not stop anything; hidden until it has one.
QLabel *systemCurveWarningLabel(const QString &name, QWidget *parent);
// One warning per line; the label is hidden when there is none.
void showWarningLines(QLabel *label, const QStringList &warnings);

} // namespace wattmark
