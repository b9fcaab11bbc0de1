/*
 * Builds a little-endian TIFF of several pages in memory. The header comes first, with the first
 * directory's offset left at zero. Each page then adds its PackBits-compressed RGB strip, then the
 * values too large for a directory entry, then its directory. previousLink holds the position of
 * the one link still to fill: first the header's offset, then each directory's trailing
 * next-directory word. Each new directory patches that link, so the last page's link stays zero. A
 * null or empty page, no pages at all, or a file beyond 32-bit offsets returns an empty array and
 * sets the reason.
 */
#include "render/report/tiff_writer.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace wattmark {

namespace {

// The TIFF type codes for 16-bit, 32-bit and two-32-bit rational values.
enum FieldType : std::uint16_t { Short = 3, Long = 4, Rational = 5 };

// One 12-byte directory entry: tag, type, count, and four bytes that hold the value or the offset
// where the values are stored.
struct Field
{
    std::uint16_t tag;
    FieldType type;
    std::uint32_t count;
    std::uint32_t value; // the value itself, or the offset of the values
};

// Little-endian, to match the "II" byte order the header declares.
void append16(QByteArray &bytes, std::uint16_t value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

void append32(QByteArray &bytes, std::uint32_t value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, 4);
}

// Overwrites four bytes already written at `at`; it is used to link a directory once its offset is
// known, so `at` must lie inside `bytes`.
void put32(QByteArray &bytes, qsizetype at, std::uint32_t value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// PackBits: runs of three or more equal bytes as a count and the byte, everything else as
// literal groups of up to 128 bytes. Each row is packed on its own.
void packBits(const uchar *data, qsizetype size, QByteArray &out)
{
    // Worked example: A A A A B packs as 253, A (a run of 4 is 257 - 4), then 0, B (a literal
    // group of one). A run of two equal bytes goes into a literal group, because a run costs the
    // same two bytes.
    qsizetype index = 0;
    while (index < size) {
        qsizetype run = 1;
        while (index + run < size && run < 128 && data[index + run] == data[index])
            ++run;
        if (run >= 3) {
            out.append(static_cast<char>(257 - run));
            out.append(static_cast<char>(data[index]));
            index += run;
            continue;
        }
        const qsizetype start = index;
        qsizetype length = 0;
        // A literal group ends after 128 bytes, or just before three equal bytes, which then start
        // a run on the next pass.
        while (index < size && length < 128) {
            if (index + 2 < size && data[index] == data[index + 1] && data[index] == data[index + 2])
                break;
            ++index;
            ++length;
        }
        out.append(static_cast<char>(length - 1));
        out.append(reinterpret_cast<const char *>(data + start), length);
    }
}

std::uint32_t dotsPerInch(int dotsPerMeter)
{
    // For example 11811 dots per meter gives 299.99, rounded to 300. An image without a resolution
    // (zero) gets 72.
    const long inch = std::lround(dotsPerMeter * 0.0254);
    return static_cast<std::uint32_t>(inch > 0 ? inch : 72);
}

} // namespace

QByteArray encodeTiff(const QList<QImage> &pages, QString *error)
{
    // The reason is stored only when the caller passed somewhere to put it.
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QByteArray();
    };
    if (pages.isEmpty())
        return fail(QCoreApplication::translate("ReportExport", "no pages to write"));

    // "II" marks little-endian byte order and 42 is the TIFF magic number; the first directory's
    // offset follows.
    QByteArray file("II*\0", 4);
    const qsizetype firstDirectoryOffset = file.size();
    append32(file, 0); // filled in below
    qsizetype previousLink = firstDirectoryOffset;

    for (const QImage &page : pages) {
        if (page.isNull() || page.width() <= 0 || page.height() <= 0)
            return fail(QCoreApplication::translate("ReportExport", "a page could not be drawn"));
        // RGB888 gives three bytes per pixel. Each scan line is packed with only width × 3 bytes,
        // so any padding at the end of a line is left out.
        const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
        const auto width = static_cast<std::uint32_t>(rgb.width());
        const auto height = static_cast<std::uint32_t>(rgb.height());

        // The picture data: one strip of all rows.
        const auto stripOffset = static_cast<std::uint32_t>(file.size());
        for (int row = 0; row < rgb.height(); ++row)
            packBits(rgb.constScanLine(row), static_cast<qsizetype>(width) * 3, file);
        // The strip's byte count is the compressed size, measured after all rows are packed.
        const auto stripSize = static_cast<std::uint32_t>(file.size() - stripOffset);
        // Pads to an even offset, so the values and the directory that follow start on a word
        // boundary.
        if (file.size() % 2)
            file.append('\0');

        // Values that do not fit into a field: bits per sample and the two resolutions.
        const auto bitsOffset = static_cast<std::uint32_t>(file.size());
        for (int sample = 0; sample < 3; ++sample)
            append16(file, 8);
        const auto xResolutionOffset = static_cast<std::uint32_t>(file.size());
        // Each resolution is a rational: dots per inch over 1.
        append32(file, dotsPerInch(rgb.dotsPerMeterX()));
        append32(file, 1);
        const auto yResolutionOffset = static_cast<std::uint32_t>(file.size());
        append32(file, dotsPerInch(rgb.dotsPerMeterY()));
        append32(file, 1);

        // The entries are in ascending tag order, the order TIFF readers expect in a directory.
        const std::vector<Field> fields {
            {256, Long, 1, width}, // ImageWidth
            {257, Long, 1, height}, // ImageLength
            {258, Short, 3, bitsOffset}, // BitsPerSample 8, 8, 8
            {259, Short, 1, 32773}, // Compression: PackBits
            {262, Short, 1, 2}, // PhotometricInterpretation: RGB
            {273, Long, 1, stripOffset}, // StripOffsets
            {277, Short, 1, 3}, // SamplesPerPixel
            {278, Long, 1, height}, // RowsPerStrip
            {279, Long, 1, stripSize}, // StripByteCounts
            {282, Rational, 1, xResolutionOffset}, // XResolution
            {283, Rational, 1, yResolutionOffset}, // YResolution
            {284, Short, 1, 1}, // PlanarConfiguration: chunky
            {296, Short, 1, 2}, // ResolutionUnit: inch
        };
        const auto directoryOffset = static_cast<std::uint32_t>(file.size());
        // For the first page this fills the header's offset; for later pages it fills the previous
        // directory's next link.
        put32(file, previousLink, directoryOffset);
        append16(file, static_cast<std::uint16_t>(fields.size()));
        for (const Field &field : fields) {
            append16(file, field.tag);
            append16(file, field.type);
            append32(file, field.count);
            // A single 16-bit value sits in the first two bytes of the four-byte value field, with
            // the rest zeroed.
            if (field.type == Short && field.count == 1) {
                append16(file, static_cast<std::uint16_t>(field.value)); // left-justified in the field
                append16(file, 0);
            } else {
                append32(file, field.value);
            }
        }
        previousLink = file.size();
        append32(file, 0); // the next page's directory, or none
    }
    // Every offset is a 32-bit value, so a file this large cannot be addressed and is refused.
    if (file.size() > std::numeric_limits<std::uint32_t>::max())
        return fail(QCoreApplication::translate("ReportExport", "the pages are too large for a TIFF file"));
    return file;
}

} // namespace wattmark
