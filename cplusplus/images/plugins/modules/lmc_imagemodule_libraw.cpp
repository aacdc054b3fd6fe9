/*
 * Turns raw camera files into images through LibRaw, either from the embedded preview or by
 * developing the sensor data. Both entry points open the file with the same helpers and let
 * chooseSource pick between the two, so the size reported up front follows the same choice as the
 * image. A development first passes the memory limit and a reservation, then runs unpack, process
 * and export in that order. The exported buffer becomes a QImage, which is turned upright; only a
 * full development goes on to the colour profile and cache.
 */
#include "images/plugins/lmc_imageplugin_libraw.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelimits.h"
#include "images/plugins/lmc_imagemodule.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"
#include "singletons/scripts/lmc_scriptsmetadata.h"

#include <QDebug>
#include <QFile>

#include <libraw/libraw.h>

#include <cstring>
#include <exception>
#include <memory>

// The LibRaw half of the raw plug-in, in the module lumento_imagemodule_libraw.

namespace {

// LibRaw's default handlers print straight to stderr; a damaged file belongs in our log.
void logDataError(void *, const char *file, const int offset) {
    // A negative offset marks a premature end of file. The name arrives in the encoding openFile
    // gave it, hence decodeName.
    if(offset < 0)
        qWarning().noquote() << "LibRaw:" << QFile::decodeName(file) << "Unexpected end of file";
    else
        qWarning().noquote() << "LibRaw:" << QFile::decodeName(file) << "data corrupted at" << offset;
}
void logMemoryError(void *, const char *file, const char *where) {
    qWarning().noquote() << "LibRaw:" << QFile::decodeName(file) << "Out of memory in" << QString::fromLatin1(where);
}

QString librawError(int code) { return QString::fromLatin1(libraw_strerror(code)); }

// Buffers made by LibRaw must go back through its own function, not through delete.
struct MemImageDeleter {
    void operator()(libraw_processed_image_t *m) const { LibRaw::dcraw_clear_mem(m); }
};
using MemImage = std::unique_ptr<libraw_processed_image_t, MemImageDeleter>;

// recycle() before destruction, as LibRaw asks
struct ProcessorDeleter {
    void operator()(LibRaw *p) const {
        p->recycle();
        delete p;
    }
};
using Processor = std::unique_ptr<LibRaw, ProcessorDeleter>;

Processor newProcessor() {
    Processor p(new LibRaw(0));
    // Set before any file is opened, so problems met while opening reach the log too.
    p->set_dataerror_handler(&logDataError, nullptr);
    p->set_memerror_handler(&logMemoryError, nullptr);
    return p;
}

// Returns LibRaw's error code. The parameters are set before the open because LibRaw already uses
// the flip setting there; with its default, the picture would be turned by LibRaw and again by the
// Exif step.
int openFile(LibRaw &raw, const QString &path, bool half) {
    libraw_output_params_t &o = raw.imgdata.params;
    o.use_camera_wb = 1;
    // turned upright afterwards from the Exif data, like every other plug-in
    o.user_flip = 0;
    o.user_qual = 2;
    o.half_size = half ? 1 : 0;
    return raw.open_file(QFile::encodeName(path).constData());
}

// Empty when LibRaw's working image for the development (four 16-bit samples a
// pixel) fits the process-wide allocation limit, else why it is refused. A forged
// header must not make it allocate and fill whatever the file claims.
QString allocationRefusal(const libraw_image_sizes_t &s, bool half) {
    // Half size rounds up, so an odd width of 6001 gives 3001. At 8 bytes a pixel, 6000 x 4000
    // needs 192,000,000 bytes in full and 48,000,000 at half size.
    const qint64 w = half ? (s.width + 1) / 2 : s.width;
    const qint64 h = half ? (s.height + 1) / 2 : s.height;
    if(LMCImageLimits::refusal(w, h, 8).isEmpty())
        return QString();
    return QStringLiteral("Image too large: %1 x %2 pixels exceed the memory limit of %3 MB")
        .arg(s.width)
        .arg(s.height)
        .arg(LMCImageLimits::limitBytes() >> 20);
}

// Orientations 5 to 8 turn the picture by a quarter.
bool turnsByAQuarter(int orientation) { return orientation >= 5 && orientation <= 8; }

// Holds no state: every call makes its own LibRaw processor, and nothing of it is left for the
// next call.
class LibrawDecoder : public LMCImageDecoder {
public:
    QSize loadSize(const QString &path) override;
    QImage loadImage(const QString &path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
};

const LMCImageModule librawModule = {
    "libraw",
    [](LMCImagePlugin *) -> LMCImageDecoder * { return new LibrawDecoder; },
    []() { return QString::fromLatin1(libraw_version()); },
    nullptr,
};

} // namespace

LUMENTO_IMAGE_MODULE(libraw, librawModule)

QImage LMCImagePluginLibraw::imageFromMemory(libraw_processed_image_t *memory, QString &error) {

    // Takes ownership at once, so each early return frees the buffer. The pointer must not be
    // null, as it is read without a check.
    MemImage mem(memory);

    // An embedded preview may be a complete JPEG file. Decoding it makes separate pixels, so the
    // buffer can be freed on return.
    if(mem->type == LIBRAW_IMAGE_JPEG) {
        QImage img;
        if(!img.loadFromData(mem->data, int(mem->data_size)))
            error = QStringLiteral("Failed to load JPEG data!");
        return img;
    }

    const int w = mem->width, h = mem->height, colors = mem->colors, bits = mem->bits;
    QImage::Format format = QImage::Format_Invalid;
    if(colors == 3 && bits == 8)
        format = QImage::Format_RGB888;
    else if(colors == 3 && bits == 16)
        format = QImage::Format_RGBX64;
    else if(colors == 1 && bits == 8)
        format = QImage::Format_Grayscale8;
    else if(colors == 1 && bits == 16)
        format = QImage::Format_Grayscale16;
    // Other combinations are refused, for example four colours at 8 bits.
    if(format == QImage::Format_Invalid) {
        error = QStringLiteral("Unsupported RAW output format (colors=%1 bits=%2)").arg(colors).arg(bits);
        return QImage();
    }

    // rows are packed, top to bottom
    const qsizetype rowBytes = qsizetype(w) * colors * (bits / 8);
    // Guards the reads below against running past the buffer: 6000 x 4000 with three 8-bit samples
    // needs 72,000,000 bytes.
    if(rowBytes * h > qsizetype(mem->data_size)) {
        error = QStringLiteral("Failed to create memory image: %1").arg(QStringLiteral("fewer bytes than pixels"));
        return QImage();
    }

    // LibRaw's rows already are the pixels of these formats: the image keeps LibRaw's
    // buffer instead of a copy, which for 24 MP costs a fifth of a full development
    if(format != QImage::Format_RGBX64) {
        libraw_processed_image_t *m = mem.get();
        // The row length is passed explicitly because Qt would otherwise expect rows aligned to 4
        // bytes: five RGB pixels take 15 bytes here, not 16. The cleanup function frees the buffer
        // when the last image sharing it is gone.
        QImage img(
            m->data, w, h, rowBytes, format, [](void *p) { LibRaw::dcraw_clear_mem(static_cast<libraw_processed_image_t *>(p)); }, m);
        if(img.isNull()) {
            error = QStringLiteral("Failed to allocate QImage.");
            return QImage();
        }
        // Let go only once the image is valid. Earlier, a failed construction would leak the
        // buffer; without it, the buffer would be freed twice.
        mem.release();
        return img;
    }

    // Three 16-bit samples take 6 bytes a pixel, while this Qt format uses 8, so the rows have to
    // be copied and widened.
    QImage img(w, h, format);
    if(img.isNull()) {
        error = QStringLiteral("Failed to allocate QImage.");
        return QImage();
    }
    for(int y = 0; y < h; ++y) {
        const uchar *src = mem->data + qsizetype(y) * rowBytes;
        quint64 *px = reinterpret_cast<quint64 *>(img.scanLine(y));
        for(int x = 0; x < w; ++x) {
            quint16 rgb[3];
            std::memcpy(rgb, src + qsizetype(x) * 6, 6);
            // Red goes into the lowest 16 bits and the unused fourth sample is filled with ones:
            // samples 1, 2, 3 give 0xFFFF000300020001.
            px[x] = quint64(rgb[0]) | quint64(rgb[1]) << 16 | quint64(rgb[2]) << 32 | quint64(0xFFFF) << 48;
        }
    }
    return img;
}

// Only opens the file and never unpacks it, so the answer comes without decoding pixels. Any
// failure, exceptions included, is logged and gives -1 x -1.
QSize LibrawDecoder::loadSize(const QString &path) {

    try {
        Processor raw = newProcessor();
        const int ret = openFile(*raw, path, false);
        if(ret != LIBRAW_SUCCESS) {
            qWarning().noquote() << "Failed to run open_file:" << librawError(ret);
            return QSize(-1, -1);
        }
        const libraw_image_sizes_t &s = raw->imgdata.sizes;
        const QSize full(s.width, s.height);
        const QSize preview(raw->imgdata.thumbnail.twidth, raw->imgdata.thumbnail.theight);
        // the size loadImage hands out for the whole picture: the preview when that
        // stands in for it, upright as the picture is shown
        const bool previewStandsIn =
            LMCImagePluginLibraw::chooseSource(QSize(), preview, QSize(s.iwidth, s.iheight), full, LMCSettingsCPP::get().getFiletypesRAWUseEmbeddedIfAvailable())
                .preview;
        QSize size = previewStandsIn ? preview : full;
        // Has to follow the same setting as the turn in loadImage. With orientation 6, 6000 x 4000
        // is reported as 4000 x 6000.
        if(LMCSettingsCPP::get().getMetadataAutoRotation() && turnsByAQuarter(LMCScriptsMetaData::get().getExifOrientation(path)))
            size.transpose();
        return size;
    } catch(const std::exception &e) {
        qWarning() << "LibRaw failed:" << e.what();
    } catch(...) {
        qWarning() << "LibRaw failed with an unknown exception";
    }
    return QSize(-1, -1);
}

QImage LibrawDecoder::loadImage(const QString &path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;

    auto fail = [&errorText](const QString &msg) { return LMCImagePlugin::failLoad(errorText, msg); };

    // Declared outside the try block because they are needed after it. The processor and the
    // reservation end with the block, before the image is turned and scaled.
    QImage img;
    bool developed = false;
    bool half = false;

    try {
        Processor raw = newProcessor();
        // Opened at full size first, since the choice of source needs the sizes read from the
        // file.
        int ret = openFile(*raw, path, false);
        if(ret != LIBRAW_SUCCESS)
            return fail(QStringLiteral("Failed to run open_file: %1").arg(librawError(ret)));

        // A reference into the processor, so after a reopen below it shows the newly read values.
        const libraw_image_sizes_t &s = raw->imgdata.sizes;
        const LMCImagePluginLibraw::Source source =
            LMCImagePluginLibraw::chooseSource(requestedSize, QSize(raw->imgdata.thumbnail.twidth, raw->imgdata.thumbnail.theight), QSize(s.iwidth, s.iheight),
                         QSize(s.width, s.height), LMCSettingsCPP::get().getFiletypesRAWUseEmbeddedIfAvailable());
        half = source.half;

        LMCDecodeReservation reservation;
        MemImage mem;
        if(source.preview) {
            ret = raw->unpack_thumb();
            if(ret == LIBRAW_SUCCESS) {
                // A failure here does not fall back to developing; the check on mem below ends the
                // load.
                mem.reset(raw->dcraw_make_mem_thumb(&ret));
            } else {
                qDebug().noquote() << "No usable preview, developing instead:" << librawError(ret);
                // a failed read may have recycled the processor: open the file again
                raw->recycle();
                ret = openFile(*raw, path, half);
                if(ret != LIBRAW_SUCCESS)
                    return fail(QStringLiteral("Failed to run open_file: %1").arg(librawError(ret)));
                developed = true;
            }
        } else {
            // The file is already open, so the half-size choice is set directly; it takes effect
            // when the image is processed.
            raw->imgdata.params.half_size = half ? 1 : 0;
            developed = true;
        }

        if(developed) {
            // Comes before unpack, so that an oversized claim in the header is refused before the
            // large buffers exist. Previews skip this check and the reservation.
            const QString refusal = allocationRefusal(raw->imgdata.sizes, half);
            if(!refusal.isEmpty())
                return fail(refusal);
            // the working image of four 16-bit samples, shared with every decode beside it
            const qint64 w = half ? (s.width + 1) / 2 : s.width;
            const qint64 h = half ? (s.height + 1) / 2 : s.height;
            if(!LMCImagePlugin::reserveDecode(w * h * 8, reservation, errorText))
                return QImage();
            ret = raw->unpack();
            if(ret != LIBRAW_SUCCESS)
                return fail(QStringLiteral("Failed to run %1: %2").arg(QStringLiteral("unpack"), librawError(ret)));
            ret = raw->dcraw_process();
            if(ret != LIBRAW_SUCCESS)
                return fail(QStringLiteral("Failed to run dcraw_process: %1").arg(librawError(ret)));
            mem.reset(raw->dcraw_make_mem_image(&ret));
        }

        // Both are tested because the export calls report failure through ret as well as by a null
        // pointer.
        if(!mem || ret != LIBRAW_SUCCESS)
            return fail(QStringLiteral("Failed to create memory image: %1").arg(librawError(ret)));

        QString error;
        // Ownership moves into the call, which frees the buffer or ties it to the image.
        img = LMCImagePluginLibraw::imageFromMemory(mem.release(), error);
        if(img.isNull())
            return fail(error);
    } catch(const std::exception &e) {
        return fail(QStringLiteral("LibRaw failed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch(...) {
        return fail(QStringLiteral("LibRaw failed with an unknown exception"));
    }

    // Must come before fullSize is taken, so that the size reported is that of the upright
    // picture.
    if(LMCSettingsCPP::get().getMetadataAutoRotation())
        LMCScriptsImages::get().applyExifOrientation(path, img);

    fullSize = img.size();

    // previews and half-size results stand in for the picture: no profile, no cache
    if(!developed || half)
        return img;

    // Gets the picture before it is scaled to the request, so the result does not depend on the
    // size asked for.
    LMCImagePlugin::applyProfileAndCache(path, img);

    // Fits the picture into the box and also enlarges it: both 6000 x 4000 and 600 x 400 become
    // 1500 x 1000 for a request of 1500 x 1500. Previews and half-size results have already been
    // returned unscaled.
    if(!requestedSize.isEmpty())
        return img.scaled(requestedSize, Qt::KeepAspectRatio,
                          LMCSettingsCPP::get().getImageviewRescalingSmooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
    return img;
}
