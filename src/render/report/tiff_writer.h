#pragma once
// TIFF files of several pages. Qt's TIFF plugin writes one picture per file; libtiff writes each
// page as a directory of its own, LZW-compressed.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace wattmark {

// One TIFF file holding `pages` in order, each with its resolution; an empty array, and the reason
// in `error`, when it cannot be made.
QByteArray encodeTiff(const QList<QImage> &pages, QString *error = nullptr);

} // namespace wattmark
