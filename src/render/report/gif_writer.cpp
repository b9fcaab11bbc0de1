/*
 * Encodes an image as a single-frame 8-bit GIF with giflib into memory. Up to 256 distinct colours
 * are used as they are, sorted by value. More colours are reduced to 256 by weighted median cut.
 * Each distinct colour is then mapped once to its nearest palette entry. The pixel lines are
 * written through a callback that appends to a QByteArray.
 */
#include "render/report/gif_writer.h"

#include <QCoreApplication>
#include <QHash>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace wattmark {

namespace {

// The most entries an 8-bit GIF colour map can hold.
constexpr int PaletteSize = 256;

// One distinct opaque colour and its number of pixels.
struct ColourCount
{
    QRgb colour;
    quint32 count;
};

// Median cut over the picture's colours, weighted by how often each occurs: the box with the most
// pixels and more than one colour is split at the median of its widest channel, until there are
// `wanted` boxes; each box gives the weighted mean of its colours.
std::vector<QRgb> medianCut(std::vector<ColourCount> colours, int wanted)
{
    struct Box
    {
        size_t begin;
        size_t end;
        quint64 pixels;
    };
    // Pixel total of the colours in [begin, end) of `colours`, which is reordered in place as
    // boxes are split.
    const auto pixelsOf = [&colours](size_t begin, size_t end) {
        quint64 pixels = 0;
        for (size_t i = begin; i < end; ++i)
            pixels += colours[i].count;
        return pixels;
    };
    std::vector<Box> boxes {{0, colours.size(), pixelsOf(0, colours.size())}};
    while (static_cast<int>(boxes.size()) < wanted) {
        auto widest = boxes.end();
        for (auto box = boxes.begin(); box != boxes.end(); ++box)
            if (box->end - box->begin > 1 && (widest == boxes.end() || box->pixels > widest->pixels))
                widest = box;
        // When no box has two or more colours, there are fewer distinct colours than wanted, and
        // the palette stays shorter.
        if (widest == boxes.end())
            break;
        std::array<int, 3> low {255, 255, 255};
        std::array<int, 3> high {0, 0, 0};
        for (size_t i = widest->begin; i < widest->end; ++i) {
            const std::array<int, 3> channels {qRed(colours[i].colour), qGreen(colours[i].colour),
                                               qBlue(colours[i].colour)};
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], channels[c]);
                high[c] = std::max(high[c], channels[c]);
            }
        }
        int channel = 0;
        for (int c = 1; c < 3; ++c)
            if (high[c] - low[c] > high[channel] - low[channel])
                channel = c;
        const auto value = [channel](QRgb colour) {
            return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
        };
        // Sorting only this box's range keeps every box a contiguous run of `colours`.
        std::sort(colours.begin() + static_cast<std::ptrdiff_t>(widest->begin),
                  colours.begin() + static_cast<std::ptrdiff_t>(widest->end),
                  [&value](const ColourCount &a, const ColourCount &b) { return value(a.colour) < value(b.colour); });
        quint64 half = widest->pixels / 2;
        size_t split = widest->begin;
        quint64 seen = 0;
        // The walk stops before the colour that would carry the count past half. Example: counts
        // 5, 1, 1, 1 give 8 pixels and a half of 4; the first colour already exceeds it, so the
        // split stays at begin.
        while (split < widest->end - 1 && seen + colours[split].count <= half)
            seen += colours[split++].count;
        // The clamp keeps at least one colour on each side. In the example the split moves to
        // begin+1, so the heavy colour gets a box of its own.
        split = std::clamp(split, widest->begin + 1, widest->end - 1);
        const Box upper {split, widest->end, pixelsOf(split, widest->end)};
        widest->end = split;
        widest->pixels = pixelsOf(widest->begin, split);
        boxes.push_back(upper);
    }
    std::vector<QRgb> palette;
    for (const Box &box : boxes) {
        quint64 red = 0, green = 0, blue = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            red += quint64(qRed(colours[i].colour)) * colours[i].count;
            green += quint64(qGreen(colours[i].colour)) * colours[i].count;
            blue += quint64(qBlue(colours[i].colour)) * colours[i].count;
        }
        // The guard avoids dividing by zero for a box with no pixels.
        const quint64 pixels = std::max<quint64>(box.pixels, 1);
        palette.push_back(qRgb(int(red / pixels), int(green / pixels), int(blue / pixels)));
    }
    return palette;
}

// Returns the palette index with the smallest weighted squared distance, green weighing most; on a
// tie the lower index wins. With at most 255 per channel the distance stays below 600000, well
// within int.
int nearest(const std::vector<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int red = qRed(palette[i]) - qRed(colour);
        const int green = qGreen(palette[i]) - qGreen(colour);
        const int blue = qBlue(palette[i]) - qBlue(colour);
        const int distance = 2 * red * red + 4 * green * green + 3 * blue * blue;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Output callback for EGifOpen: UserData is the QByteArray given there, and the whole chunk is
// reported as written.
int writeToArray(GifFileType *file, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(file->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// The GIF library's reason, after our own words for what failed.
QString gifProblem(int status)
{
    return QCoreApplication::translate("ReportExport", "the GIF picture could not be made (%1)")
        .arg(QString::fromLatin1(GifErrorString(status)));
}

} // namespace

QByteArray encodeGif(const QImage &image, QString *error)
{
    // `error` may be null; it is set only on failure, and the result is then empty.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    if (image.isNull())
        return fail(QCoreApplication::translate("ReportExport", "no picture to write"));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();

    // The picture's colours and how often each occurs.
    QHash<QRgb, quint32> counts;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            ++counts[line[x] | 0xff000000u];
    }
    // In the order of their values, not the hash's (which changes from run to run): the same
    // picture gives the same file.
    std::vector<QRgb> palette;
    // With at most 256 colours each one gets its own entry, and every pixel maps back exactly.
    if (counts.size() <= PaletteSize) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            palette.push_back(it.key());
        std::sort(palette.begin(), palette.end());
    } else {
        std::vector<ColourCount> colours;
        colours.reserve(counts.size());
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            colours.push_back({it.key(), it.value()});
        // Sorting fixes the input order for median cut, so the same picture gives the same palette
        // despite the hash's order.
        std::sort(colours.begin(), colours.end(),
                  [](const ColourCount &a, const ColourCount &b) { return a.colour < b.colour; });
        palette = medianCut(std::move(colours), PaletteSize);
    }
    // Nearest is searched once per distinct colour rather than once per pixel; the pixel loop then
    // only looks up the table.
    QHash<QRgb, GifByteType> indexOf;
    indexOf.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        indexOf.insert(it.key(), static_cast<GifByteType>(nearest(palette, it.key())));

    // giflib wants a colour map of a power of two entries.
    int mapSize = 2;
    // The map size is the next power of two, and never less than 2: 5 colours give 8 entries and 1
    // colour gives 2. The unused entries are black.
    while (mapSize < static_cast<int>(palette.size()))
        mapSize *= 2;
    std::vector<GifColorType> colours(mapSize, GifColorType {0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = {static_cast<GifByteType>(qRed(palette[i])), static_cast<GifByteType>(qGreen(palette[i])),
                      static_cast<GifByteType>(qBlue(palette[i]))};

    QByteArray bytes;
    int status = 0;
    GifFileType *file = EGifOpen(&bytes, writeToArray, &status);
    if (!file)
        return fail(gifProblem(status));
    ColorMapObject *map = GifMakeMapObject(mapSize, colours.data());
    // The screen has colour resolution 8, background index 0 and the map as its global colour map;
    // the image covers the whole screen, is not interlaced and has no local map.
    bool written = map && EGifPutScreenDesc(file, width, height, 8, 0, map) == GIF_OK
        && EGifPutImageDesc(file, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifByteType> line(static_cast<size_t>(width));
    for (int y = 0; written && y < height; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = indexOf.value(pixels[x] | 0xff000000u);
        written = EGifPutLine(file, line.data(), width) == GIF_OK;
    }
    // The library's error is read now, because the handle is gone after EGifCloseFile.
    const QString problem = written ? QString() : gifProblem(file->Error);
    GifFreeMapObject(map);
    // The file is closed even after a failed write; a close failure is reported only if the
    // writing itself succeeded, so the first problem wins.
    if (EGifCloseFile(file, &status) != GIF_OK && written)
        return fail(gifProblem(status));
    if (!written)
        return fail(problem);
    return bytes;
}

} // namespace wattmark
