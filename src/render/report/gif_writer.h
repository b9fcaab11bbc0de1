#pragma once
// GIF files, which Qt reads but does not write: the picture reduced to a palette of at most 256
// colours (its own colours when it has no more; otherwise by median cut) and written with giflib.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace wattmark {

// The GIF file of `image`; an empty array, and the reason in `error`, when it cannot be made.
QByteArray encodeGif(const QImage &image, QString *error = nullptr);

} // namespace wattmark
