#pragma once
// TIFF files of several pages: Qt's TIFF plugin writes one picture per file, so the report's pages
// are written here, each as a directory of its own (8-bit RGB, PackBits compressed, with its
// resolution in dots per inch). Baseline TIFF: every TIFF reader opens it.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace wattmark {

// One TIFF file holding `pages` in order, each with its resolution; an empty array, and the reason
// in `error`, when it cannot be made.
QByteArray encodeTiff(const QList<QImage> &pages, QString *error = nullptr);

} // namespace wattmark
