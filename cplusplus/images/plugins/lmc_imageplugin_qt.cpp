#include "images/plugins/lmc_imageplugin_qt.h"

#include "images/lmc_rendersvg.h"
#include "images/lmc_svgsafe.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelimits.h"
#include "lmc_settingscpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QColorSpace>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include <cstring>

namespace {

bool rotatesBy90(QImageIOHandler::Transformations t) {
    return t == QImageIOHandler::TransformationRotate90 || t == QImageIOHandler::TransformationMirrorAndRotate90 ||
           t == QImageIOHandler::TransformationFlipAndRotate90 || t == QImageIOHandler::TransformationRotate270;
}

// Empty when the whole picture fits the allocation limit, at the bytes a pixel
// takes in the format the decoder writes (8 for 16-bit RGBA), else why it is
// refused. A smaller requested size does not lift it: a reader that scales while it
// decodes still works through every pixel, so a bomb would tie up a worker.
QString allocationRefusal(const QSize &fullSize, QImage::Format format) {
    return LMCImageLimits::refusal(fullSize, LMCImageLimits::bytesPerPixel(format));
}

// The bytes a decode of a picture of fullSize allocates at its peak: the decoded
// picture at the depth the decoder writes, and a second 32-bit picture of the full size
// where it is turned upright or made shallower for scaling. libjpeg decodes at an
// eighth, a quarter or a half of the size where that still covers the requested size.
qint64 decodeCost(const QSize &fullSize, const QSize &requestedSize, QImage::Format format, bool scaledByDecoder, bool turned) {
    const qint64 w = fullSize.width();
    const qint64 h = fullSize.height();
    if(scaledByDecoder) {
        const QSize target = fullSize.scaled(requestedSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // as Qt's JPEG reader picks its denominator
        const qint64 ratio = qMin(w / target.width(), h / target.height());
        const qint64 denom = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
        const qint64 decoded = ((w + denom - 1) / denom) * ((h + denom - 1) / denom) * 4;
        return decoded * (turned ? 2 : 1) + qint64(target.width()) * target.height() * 4;
    }
    const int bpp = LMCImageLimits::bytesPerPixel(format);
    qint64 bytes = w * h * bpp;
    if(turned || (bpp > 4 && !requestedSize.isEmpty()))
        bytes += w * h * 4;
    return bytes;
}

// Whether every pixel of a rendered picture is fully transparent.
bool drawsNothing(const QImage &img) {
    for(int y = 0; y < img.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for(int x = 0; x < img.width(); ++x)
            if(qAlpha(row[x]) != 0)
                return false;
    }
    return true;
}

// An SVG, by its name or its content, drawn from what LMCSvgSafe leaves of it. The
// pictures written into it and the drawing are reserved from the decode budget.
QImage loadSvg(const QString &path, const QSize &requestedSize, QSize &fullSize, QString &errorText) {
    QSvgRenderer svg;
    LMCDecodeReservation pictures;
    QString why = LMCSvgSafe::load(path, svg, &pictures);
    if(!why.isEmpty())
        return LMCImagePlugin::refusedLoad(errorText, why);
    QSize natural;
    const QImage img = lmcRenderSvg(svg, requestedSize, natural, why);
    if(!why.isEmpty())
        return LMCImagePlugin::refusedLoad(errorText, why);
    if(img.isNull())
        return LMCImagePlugin::failLoad(errorText, QStringLiteral("Not enough memory to draw the SVG at %1 x %2").arg(natural.width()).arg(natural.height()));
    // an empty screen at "100%" would say nothing
    if(drawsNothing(img))
        return LMCImagePlugin::failLoad(errorText, QStringLiteral("The SVG draws nothing"));
    fullSize = natural;
    return img;
}

// Without the pictures written into it: the size is the drawing's own.
QSize loadSvgSize(const QString &path) {
    QSvgRenderer svg;
    const QString why = LMCSvgSafe::load(path, svg, nullptr);
    if(why.isEmpty())
        return svg.defaultSize();
    qWarning().noquote() << why;
    return QSize(-1, -1);
}

// Why a JPEG came back in part, empty when its data runs to the end-of-image
// marker. A file cut short still decodes: the decoder fills the rest with grey and
// says nothing. Segments are skipped by their lengths; scans end at the first
// marker that is neither a stuffed byte nor a restart.
QString jpegCutShort(const QString &path) {
    QFile file(path);
    if(!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return QString();
    const qint64 size = file.size();
    const uchar *data = file.map(0, size);
    if(data == nullptr)
        return QString();
    const QString cut = QStringLiteral("The file is incomplete: the rest of the picture is missing");
    if(data[0] != 0xFF || data[1] != 0xD8)
        return QString();
    qint64 pos = 2;
    while(pos + 1 < size) {
        if(data[pos] != 0xFF) {
            ++pos;
            continue;
        }
        const uchar marker = data[pos + 1];
        if(marker == 0xFF) {
            ++pos;
            continue;
        }
        pos += 2;
        if(marker == 0xD9)
            return QString();
        if(marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if(pos + 2 > size)
            return cut;
        const qint64 length = (qint64(data[pos]) << 8) | data[pos + 1];
        if(length < 2 || pos + length > size)
            return cut;
        pos += length;
        if(marker != 0xDA)
            continue;
        // the entropy-coded data of a scan
        for(;;) {
            const void *ff = std::memchr(data + pos, 0xFF, size_t(size - pos));
            if(ff == nullptr)
                return cut;
            pos = static_cast<const uchar *>(ff) - data;
            if(pos + 1 >= size)
                return cut;
            const uchar next = data[pos + 1];
            if(next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
                pos += next == 0xFF ? 1 : 2;
                continue;
            }
            break;
        }
    }
    return cut;
}

// A decoded picture about to be scaled down, turned into 32-bit premultiplied pixels
// in its own memory first: scaling converts a deeper or unpremultiplied picture
// itself, into a second buffer of the full size.
void shrinkForScaling(QImage &img) {
    const QImage::Format f = img.format();
    if(f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied || img.depth() < 32)
        return;
    img.convertTo(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The reader's own auto-transform returns the turned image without its colour
// space, so an embedded profile of a rotated photo would never be applied. The
// order is the reader's: mirror, flip, then a quarter turn clockwise.
QImage readUpright(QImageReader &reader, bool autoRotate) {
    QImage img = reader.read();
    const QImageIOHandler::Transformations t = reader.transformation();
    if(!autoRotate || img.isNull() || t == QImageIOHandler::TransformationNone)
        return img;
    const QColorSpace space = img.colorSpace();
    if(t & (QImageIOHandler::TransformationMirror | QImageIOHandler::TransformationFlip))
        img = img.mirrored(t.testFlag(QImageIOHandler::TransformationMirror), t.testFlag(QImageIOHandler::TransformationFlip));
    if(t.testFlag(QImageIOHandler::TransformationRotate90))
        img = img.transformed(QTransform().rotate(90));
    if(space.isValid())
        img.setColorSpace(space);
    return img;
}

LMCImagePlugin::FormatTable qtFormats() {
    LMCImagePlugin::FormatTable f;
    auto add = [&f](int id, const char *desc, QStringList suffixes, QStringList mimetypes) {
        f.insert(id, {QStringList{QString::fromUtf8(desc)}, suffixes, mimetypes});
    };
    add(53218, "Animated Windows cursors", {"ani"}, {"application/x-navi-animation"});
    add(66696, "AVIF: AV1 Image File Format", {"avif", "avifs"}, {"image/avif", "image/avif-sequence"});
    add(45621, "BMP: Microsoft Windows bitmap", {"bmp", "dib"}, {"image/bmp", "image/x-ms-bmp"});
    add(54432, "Cine File Format", {"cine"}, {});
    add(58156, "CUR: Microsoft Windows cursor format", {"cur"}, {"image/x-win-bitmap"});
    add(74447, "DirectDraw Surface", {"dds"}, {});
    add(74586, "OpenEXR", {"exr"}, {"image/x-exr"});
    add(52412, "GIF: Graphics Interchange Format", {"gif"}, {"image/gif"});
    add(22226, "HEIF: High Efficiency Image Format", {"heif", "heic"}, {"image/heif", "image/heic"});
    add(66646, "Microsoft Windows icon format", {"ico"}, {"image/vnd.microsoft.icon", "image/x-icon"});
    add(12454, "JPEG File Interchange Format", {"jfif"}, {});
    add(11485, "JPEG: Joint Photographic Experts Group JFIF format", {"jpeg", "jpg", "jpe", "jif"}, {"image/jpeg"});
    add(13245, "JPEG-2000", {"jpeg2000", "j2k", "jp2", "jpc", "jpx", "jpf", "j2c"}, {"image/jp2", "image/jpx", "image/jpm"});
    add(34567, "JPEG XL", {"jxl"}, {"image/jxl"});
    add(44445, "JPEG-XR", {"jxr", "hdp", "wdp"}, {});
    add(97621, "Krita Document", {"kra"}, {"application/x-krita"});
    add(13695, "MNG: Multiple-image Network Graphics", {"mng"}, {"video/x-mng"});
    add(77332, "OBM file", {"obm"}, {});
    add(84523, "OpenRaster", {"ora"}, {"image/openraster"});
    add(16685, "PBM: Portable bitmap format (black and white)", {"pbm"}, {"image/x-portable-anymap"});
    add(25566, "PCX: ZSoft PiCture eXchange", {"pcx"}, {"image/vnd.zbrush.pcx", "image/x-pcx"});
    add(33344, "Adobe PhotoDeluxe", {"pdd"}, {});
    add(44444, "Portable Float Map", {"pfm"}, {});
    add(85444, "PGM: Portable graymap format (gray scale)", {"pgm"}, {"image/x-portable-greymap", "image/x-portable-anymap"});
    add(98765, "Portable float map format 16-bit half", {"phm"}, {});
    add(55585, "Softimage PIC", {"pic"}, {});
    add(46215, "PNG: Portable Network Graphics", {"png"}, {"image/png"});
    add(77521, "PPM: Portable pixmap format (color)", {"ppm", "pnm"}, {"image/x-portable-pixmap", "image/x-portable-anymap"});
    add(26486, "Adobe PhotoShop", {"psd", "psb", "psdt"}, {"image/vnd.adobe.photoshop"});
    add(11278, "PIXAR format", {"pxr"}, {});
    add(31111, "Quite OK image format", {"qoi"}, {});
    add(99344, "Apple QuickTake Picture", {"qtk"}, {});
    add(22255, "RED R3D file format", {"r3d"}, {});
    add(33352, "SGI images", {"rgba", "rgb", "sgi", "bw"}, {"image/sgi"});
    add(11113, "HDR: Radiance RGBE image format", {"rgbe", "hdr", "rad"}, {});
    add(56223, "Scitex Continuous Tone Picture", {"sct", "ch", "ct"}, {});
    add(91919, "SUN Rasterfile", {"sun", "ras", "sr", "im1", "im24", "im32", "im8", "rast", "rs", "scr"}, {});
    add(26112, "SVG: Scalable Vector Graphics", {"svg", "svgz"}, {"image/svg+xml"});
    add(85621, "TGA: Truevision Targa image", {"tga", "icb", "vda", "vst"}, {"image/x-targa", "image/x-tga"});
    add(44462, "TIFF: Tagged Image File Format", {"tiff", "tif"}, {"image/tiff", "image/tiff-fx"});
    add(12788, "Wireless Bitmap", {"wbmp"}, {"image/vnd.wap.wbmp"});
    add(28282, "WEBP: Google web image format", {"webp"}, {"image/webp"});
    add(87775, "X BitMap", {"xbm", "bm"}, {"image/x-xbitmap", "image/x-xbm"});
    add(16443, "Gimp XCF", {"xcf"}, {"image/x-xcf"});
    add(44474, "X PixMap", {"xpm", "pm"}, {"image/x-xpixmap", "image/x-xpmi"});
    return f;
}

} // namespace

LMCImagePluginQt::LMCImagePluginQt(QObject *parent) : LMCImagePlugin(parent) {

    setupFormats(qtFormats(), QStringLiteral("qt"), {13245});

    // Ask Qt which writers exist instead of probing with files: a probe in the
    // shared temporary folder would create or truncate files that are not ours.
    // Asking loads every image plug-in of Qt, which the start does not need.
    setWritableFormatsLater([this]() {
        QSet<QByteArray> writers;
        for(const QByteArray &f : QImageWriter::supportedImageFormats())
            writers.insert(f.toLower());
        QSet<int> writable;
        const QSet<int> enabled = enabledFormats();
        for(const int id : enabled) {
            const QList<QStringList> &row = formats().value(id);
            if(row.size() > 1 && !row.at(1).isEmpty() && writers.contains(row.at(1).first().toLatin1()))
                writable.insert(id);
        }
        return writable;
    });
}

QSize LMCImagePluginQt::loadSize(QString path) {

    const QString suffix = QFileInfo(path).suffix().toLower();

    if(suffix == QLatin1String("svg") || suffix == QLatin1String("svgz"))
        return loadSvgSize(path);

    const bool autoRotate = LMCSettingsCPP::get().getMetadataAutoRotation();
    QImageReader reader(path);
    // an SVG under another name: Qt's own SVG reader would follow what it names
    if(LMCSvgSafe::isSvgFormat(reader.format()))
        return loadSvgSize(path);
    reader.setAutoTransform(autoRotate);
    QSize s = reader.size();
    if(s.width() == -1 || s.height() == -1) {
        const QImage img = reader.read();
        return img.isNull() ? QSize(-1, -1) : img.size();
    }
    if(autoRotate && rotatesBy90(reader.transformation()))
        s.transpose();
    return s;
}

QImage LMCImagePluginQt::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;

    const QString suffix = QFileInfo(path).suffix().toLower();

    if(suffix == QLatin1String("svg") || suffix == QLatin1String("svgz"))
        return loadSvg(path, requestedSize, fullSize, errorText);

    bool read = false;
    bool profileApplied = false;
    bool scaled = false;
    QImage img;

    const bool autoRotate = LMCSettingsCPP::get().getMetadataAutoRotation();
    // The process-wide allocation limit that main sets stays in force: a forged
    // header must not make a decoder allocate whatever it claims.
    QImageReader reader(path);
    // An SVG under another name. Asked before anything makes the reader parse it: Qt's
    // own SVG reader would follow what it names. QImage's load below finds the same.
    if(LMCSvgSafe::isSvgFormat(reader.format())) {
        LMCScriptsImages::get().recordFrameCount(path, 1);
        return loadSvg(path, requestedSize, fullSize, errorText);
    }
    // turned upright by readUpright(), which keeps the colour space
    reader.setAutoTransform(false);
    fullSize = reader.size();
    // The reader measures the stored orientation; what we hand out is upright.
    const bool transposed = autoRotate && fullSize.isValid() && rotatesBy90(reader.transformation());
    if(transposed)
        fullSize.transpose();

    // Refused by the header, before the decoder allocates what a forged or hostile
    // file claims.
    if(fullSize.isValid()) {
        const QString refusal = allocationRefusal(fullSize, reader.imageFormat());
        if(!refusal.isEmpty()) {
            errorText += refusal + QLatin1Char('\n');
            qWarning().noquote() << refusal;
            return QImage();
        }
    }

    // The view asks on the GUI thread whether a file animates; it is learned here, on
    // the decoding thread. Counting the frames leaves the reader where it is.
    if(reader.canRead())
        LMCScriptsImages::get().recordFrameCount(path, reader.supportsAnimation() ? reader.imageCount() : 1);

    // Qt scales one-bit images with their colour table replaced by black and white, so
    // they are widened before anything scales them (the view needs full colour anyway).
    auto applyAndCache = [&]() {
        if(img.format() == QImage::Format_Mono || img.format() == QImage::Format_MonoLSB)
            img.convertTo(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        profileApplied = true;
        applyProfileAndCache(path, img);
    };
    const bool oneBit = reader.imageFormat() == QImage::Format_Mono || reader.imageFormat() == QImage::Format_MonoLSB;
    // libjpeg decodes at a fraction of the size; every other reader decodes whole
    // and scales afterwards
    const bool jpeg = reader.format() == "jpeg";

    // What the decode below allocates, shared with every decode running beside it. A
    // header without a size leaves the bound to the reader's own allocation limit.
    LMCDecodeReservation reservation;
    if(fullSize.isValid()) {
        const bool scaledByDecoder = jpeg && !oneBit && !requestedSize.isEmpty() && !fullSize.isEmpty();
        const qint64 bytes = decodeCost(fullSize, requestedSize, reader.imageFormat(), scaledByDecoder,
                                        autoRotate && reader.transformation() != QImageIOHandler::TransformationNone);
        if(!reserveDecode(bytes, reservation, errorText))
            return QImage();
    }

    // What the file says under our key is not ours; a picture cut short says so.
    auto decoded = [&]() {
        if(img.isNull())
            return;
        if(!partialReason(img).isEmpty())
            markPartial(img, QString());
        if(jpeg) {
            const QString cut = jpegCutShort(path);
            if(!cut.isEmpty()) {
                qWarning().noquote() << cut << path;
                markPartial(img, cut);
            }
        }
    };

    if(!fullSize.isValid() || (oneBit && !requestedSize.isEmpty())) {
        img = readUpright(reader, autoRotate);
        decoded();
        read = true;
        fullSize = img.size();
        if(!img.isNull())
            applyAndCache();
    }

    // After a successful read above the reader is at its end; decoding the same file
    // a second time through QImage would only repeat the work.
    if(!reader.canRead() && !(read && !img.isNull())) {
        qDebug() << "unable to read image with reader, trying direct QImage";
        img.load(path);
        decoded();
        read = true;
        fullSize = img.size();
        if(img.isNull()) {
            errorText += QStringLiteral("image reader and QImage unable to read image\n");
            qWarning() << "image reader and QImage unable to read image";
            return QImage();
        }
        errorText = QString();
        applyAndCache();
    }

    bool done = false;
    QSize scaleAfterwards;
    if(!requestedSize.isEmpty() && !fullSize.isEmpty()) {
        scaled = true;
        if(read) {
            img = img.scaled(requestedSize, Qt::KeepAspectRatio,
                             LMCSettingsCPP::get().getImageviewRescalingSmooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
            done = true;
        } else if(!jpeg) {
            // as the reader would, but without its second buffer of the full size
            scaleAfterwards = fullSize.scaled(requestedSize, Qt::KeepAspectRatio);
        } else {
            QSize target = fullSize.scaled(requestedSize, Qt::KeepAspectRatio);
            // the scaled size is set in the stored orientation, before the rotation
            if(transposed)
                target.transpose();
            reader.setScaledSize(target);
        }
    } else if(read) {
        done = true;
    }

    if(!done && reader.canRead() && suffix != QLatin1String("jxl")) {
        img = readUpright(reader, autoRotate);
        decoded();
        if(!img.isNull() && scaleAfterwards.isValid()) {
            shrinkForScaling(img);
            img = img.scaled(scaleAfterwards, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if(!img.isNull() && !scaled)
            applyAndCache();
    }

    if(img.isNull()) {
        const QString err = reader.errorString();
        errorText += err + QLatin1Char('\n');
        qWarning() << err;
        return QImage();
    }

    if(!profileApplied)
        LMCScriptsColorProfiles::get().applyColorProfile(path, img);

    return img;
}

bool LMCImagePluginQt::writeImage(QImage image, QString path) {
    QImageWriter writer(path, QByteArray());
    if(!writer.canWrite()) {
        qDebug() << "Qt plugin cannot write this format:" << path;
        return false;
    }
    qDebug() << "Attempting to write image with Qt plugin";
    return writer.write(image);
}
