#include "report/tiff_writer.h"

#include <tiffio.h>

#include <cstring>

namespace wattmark {

namespace {

// libtiff writes through these into memory.
struct MemoryFile
{
    QByteArray bytes;
    toff_t position {0};
};

tsize_t readMemory(thandle_t handle, tdata_t data, tsize_t size)
{
    auto *file = static_cast<MemoryFile *>(handle);
    const qint64 available = std::max<qint64>(0, file->bytes.size() - static_cast<qint64>(file->position));
    const qint64 count = std::min<qint64>(available, size);
    std::memcpy(data, file->bytes.constData() + file->position, static_cast<size_t>(count));
    file->position += static_cast<toff_t>(count);
    return static_cast<tsize_t>(count);
}

tsize_t writeMemory(thandle_t handle, tdata_t data, tsize_t size)
{
    auto *file = static_cast<MemoryFile *>(handle);
    const qint64 end = static_cast<qint64>(file->position) + size;
    if (end > file->bytes.size())
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, data, static_cast<size_t>(size));
    file->position = static_cast<toff_t>(end);
    return size;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence)
{
    auto *file = static_cast<MemoryFile *>(handle);
    if (whence == SEEK_CUR)
        offset += file->position;
    else if (whence == SEEK_END)
        offset += static_cast<toff_t>(file->bytes.size());
    file->position = offset;
    return offset;
}

int closeMemory(thandle_t)
{
    return 0;
}

toff_t sizeOfMemory(thandle_t handle)
{
    return static_cast<toff_t>(static_cast<MemoryFile *>(handle)->bytes.size());
}

int mapMemory(thandle_t, tdata_t *, toff_t *)
{
    return 0;
}

void unmapMemory(thandle_t, tdata_t, toff_t)
{ }

bool writePage(TIFF *tiff, const QImage &page, int number, int count)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
    const float xResolution = static_cast<float>(rgb.dotsPerMeterX() * 0.0254);
    const float yResolution = static_cast<float>(rgb.dotsPerMeterY() * 0.0254);
    bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rgb.width()))
        && TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rgb.height()))
        && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3)
        && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB)
        && TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
        && TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW)
        && TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL)
        && TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0))
        && TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH)
        && TIFFSetField(tiff, TIFFTAG_XRESOLUTION, xResolution) && TIFFSetField(tiff, TIFFTAG_YRESOLUTION, yResolution)
        && TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE)
        && TIFFSetField(tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(number), static_cast<uint16_t>(count));
    for (int y = 0; ok && y < rgb.height(); ++y)
        ok = TIFFWriteScanline(tiff, const_cast<uchar *>(rgb.constScanLine(y)), static_cast<uint32_t>(y), 0) == 1;
    return ok && TIFFWriteDirectory(tiff);
}

} // namespace

QByteArray encodeTiff(const QList<QImage> &pages, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    if (pages.isEmpty())
        return fail(QStringLiteral("no pages to write"));
    // libtiff reports its problems through handlers that print; the caller reports ours.
    const TIFFErrorHandler previousError = TIFFSetErrorHandler(nullptr);
    const TIFFErrorHandler previousWarning = TIFFSetWarningHandler(nullptr);
    MemoryFile memory;
    bool ok = false;
    if (TIFF *tiff = TIFFClientOpen("report.tif", "w", &memory, readMemory, writeMemory, seekMemory, closeMemory,
                                    sizeOfMemory, mapMemory, unmapMemory)) {
        ok = true;
        for (int page = 0; ok && page < pages.size(); ++page)
            ok = writePage(tiff, pages[page], page, static_cast<int>(pages.size()));
        TIFFClose(tiff);
    }
    TIFFSetErrorHandler(previousError);
    TIFFSetWarningHandler(previousWarning);
    if (!ok)
        return fail(QStringLiteral("the TIFF file could not be written"));
    return memory.bytes;
}

} // namespace wattmark
