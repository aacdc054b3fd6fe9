#include "images/plugins/lmc_imageplugin_libsai.h"

#include "images/lmc_imagecache.h"
#include "images/lmc_imagelimits.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <climits>

namespace {

const QString openError = QStringLiteral("Error opening SAI file for reading.");

// Bytes an image may take: the program's allocation limit, or what a QImage can address.
quint64 maxImageBytes() {
    return quint64(LMCImageLimits::maxPixels(1, 0));
}

// The painting is composed in three pictures of the canvas at once: the canvas, the
// layer kept apart for the next to merge into or clip to, and the layer being painted.
constexpr int kCanvasBytesPerPixel = 12;

QString tooLarge(quint64 w, quint64 h) {
    const QString refusal = LMCImageLimits::refusal(qint64(w), qint64(h), kCanvasBytesPerPixel);
    return refusal.isEmpty() ? QStringLiteral("Image too large: %1 x %2 pixels").arg(w).arg(h) : refusal;
}

// Whether any pixel of a decoded layer (four bytes a pixel, alpha last) is not fully
// transparent.
bool showsAnything(const std::vector<std::uint8_t> &pixels) {
    for(std::size_t i = 3; i < pixels.size(); i += 4)
        if(pixels[i] != 0)
            return true;
    return false;
}

bool shuttingDown() { return QCoreApplication::closingDown() || LMCNotifyCPP::get().getShuttingDown(); }

Qt::TransformationMode scalingMode() {
    return LMCSettingsCPP::get().getImageviewRescalingSmooth() ? Qt::SmoothTransformation : Qt::FastTransformation;
}

// Paints the layer's tile image at `at` onto target, at the given opacity. With a
// clip image, only where that image's alpha mask is set (alpha of 128 or more, as
// QImage::createAlphaMask decides it); QBitmap would do the same but cannot be used
// off the GUI thread.
void paintLayer(QImage &target, const QImage &tile, QPoint at, qreal opacity, const QImage *clipTo) {
    QImage source = tile;
    if(clipTo != nullptr) {
        const QImage mask = clipTo->createAlphaMask();
        source = tile.copy();
        for(int y = 0; y < source.height(); ++y) {
            const qint64 ty = qint64(at.y()) + y;
            QRgb *row = reinterpret_cast<QRgb *>(source.scanLine(y));
            const bool rowInside = !mask.isNull() && ty >= 0 && ty < mask.height();
            const uchar *bits = rowInside ? mask.constScanLine(int(ty)) : nullptr;
            for(int x = 0; x < source.width(); ++x) {
                const qint64 tx = qint64(at.x()) + x;
                const bool inside = bits != nullptr && tx >= 0 && tx < mask.width() && ((bits[tx >> 3] >> (tx & 7)) & 1) != 0;
                if(!inside)
                    row[x] = 0;
            }
        }
    }
    QPainter p(&target);
    p.setOpacity(opacity);
    p.drawImage(at, source);
}

// The layers are painted onto the white canvas as they arrive. Only the last one is
// kept apart, since the next may be merged into it or clipped to it.
class Compositor {

public:
    explicit Compositor(QImage &canvas) : m_canvas(canvas) {}

    enum class Below { None, Transparent, Image };
    Below below() const { return m_state; }
    QImage &belowImage() { return m_below; }

    void push(QImage layer) {
        flush();
        m_below = std::move(layer);
        m_state = Below::Image;
    }
    void pushTransparent() {
        flush();
        m_state = Below::Transparent;
    }
    void finish() { flush(); }

private:
    void flush() {
        if(m_state == Below::Image) {
            QPainter p(&m_canvas);
            p.drawImage(QPoint(0, 0), m_below);
        }
        m_below = QImage();
    }

    QImage &m_canvas;
    QImage m_below;
    Below m_state = Below::None;
};

} // namespace

LMCImagePluginLibsai::LMCImagePluginLibsai(const sai::KeyTable &keys, QObject *parent) : LMCImagePlugin(parent), m_keys(keys) {
    FormatTable f;
    const QString name = isAvailable() ? QStringLiteral("PaintTool Sai") : unreadableFormatName();
    f.insert(63535, {QStringList{name}, QStringList{QStringLiteral("sai")}, QStringList{}});
    setupFormats(f, QStringLiteral("libsai"), {});
}

std::vector<std::uint8_t> LMCImagePluginLibsai::decodeLayerTiles(const LayerHeader &header, sai::VirtualFileEntry &entry,
                                                                 std::uint64_t maxBytes, bool *complete) {
    return sai::decodeLayerTiles(header, entry, maxBytes == 0 ? maxImageBytes() : maxBytes, complete);
}

QString LMCImagePluginLibsai::unreadableError() {
    return QStringLiteral("SAI paintings cannot be read by this build of Lumento.");
}

QString LMCImagePluginLibsai::unreadableFormatName() {
    return QStringLiteral("PaintTool Sai (cannot be read by this build)");
}

QString LMCImagePluginLibsai::blendModeWarning(std::uint32_t code) {
    switch(code) {
    case 0x6D756C20:
        return QStringLiteral("Multiply blending not yet implemented");
    case 0x70617373:
        return QStringLiteral("PassThrough blending not yet implemented");
    case 0x7363726E:
        return QStringLiteral("Screen blending not yet implemented");
    case 0x6F766572:
        return QStringLiteral("Overlay blending not yet implemented");
    case 0x61646420:
        return QStringLiteral("Luminosity blending not yet implemented");
    case 0x73756220:
        return QStringLiteral("Shade blending not yet implemented");
    case 0x61647362:
        return QStringLiteral("LumiShade blending not yet implemented");
    case 0x6362696E:
        return QStringLiteral("Binary blending not yet implemented");
    }
    return QString();
}

QSize LMCImagePluginLibsai::loadSize(QString path) {
    sai::PaintDocument doc(QFile::encodeName(path).toStdString(), m_keys);
    if(!doc.isOpen() || !doc.hasValidRoot()) {
        qWarning().noquote() << (isAvailable() ? openError : unreadableError());
        return QSize();
    }
    const sai::CanvasSize canvas = doc.canvasSize();
    if(canvas.width > INT_MAX || canvas.height > INT_MAX) {
        qWarning().noquote() << tooLarge(canvas.width, canvas.height);
        return QSize();
    }
    return QSize(int(canvas.width), int(canvas.height));
}

QImage LMCImagePluginLibsai::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;

    auto fail = [&errorText](const QString &msg) { return failLoad(errorText, msg); };

    // a painting read with other keys fails at its root directory
    sai::PaintDocument doc(QFile::encodeName(path).toStdString(), m_keys);
    if(!doc.isOpen() || !doc.hasValidRoot())
        return fail(isAvailable() ? openError : unreadableError());

    const sai::CanvasSize canvas = doc.canvasSize();
    if(canvas.width > INT_MAX || canvas.height > INT_MAX)
        return fail(tooLarge(canvas.width, canvas.height));
    const QSize full(int(canvas.width), int(canvas.height));
    fullSize = full;

    if(!requestedSize.isEmpty() && qMax(requestedSize.width(), requestedSize.height()) <= 512) {
        const sai::Thumbnail thumb = doc.thumbnail(maxImageBytes());
        if(!thumb.pixels.empty()) {
            const QImage img = QImage(thumb.pixels.data(), int(thumb.width), int(thumb.height), qsizetype(thumb.width) * 4,
                                      QImage::Format_ARGB32_Premultiplied)
                                   .copy();
            if(!img.isNull()) {
                if(full.width() <= requestedSize.width() && full.height() <= requestedSize.height())
                    return img;
                return img.scaled(full.scaled(requestedSize, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio, scalingMode());
            }
        }
    }

    if(full.isEmpty())
        return fail(QStringLiteral("The SAI file has no canvas size."));
    const QString refusal = LMCImageLimits::refusal(full, kCanvasBytesPerPixel);
    if(!refusal.isEmpty())
        return fail(refusal);
    // What a layer's own pixels may take beside the three pictures of the canvas: as
    // much as the canvas in whole tiles, and a clipped layer is copied once more.
    const qint64 canvasBytes = qint64(full.width()) * full.height() * kCanvasBytesPerPixel;
    const qint64 limit = LMCImageLimits::limitBytes();
    const qint64 tiled = ((qint64(full.width()) + 31) / 32) * ((qint64(full.height()) + 31) / 32) * 32 * 32 * 4;
    const qint64 layerBytes = limit > 0 ? qBound(qint64(1), (limit - canvasBytes) / 2, tiled) : tiled;

    // all of it shared with every decode beside this one, a thumbnail held to its bound
    LMCDecodeReservation reservation;
    if(!reserveDecode(canvasBytes + 2 * layerBytes, reservation, errorText))
        return QImage();

    QImage result(full, QImage::Format_ARGB32_Premultiplied);
    if(result.isNull())
        return fail(QStringLiteral("Failed to allocate QImage."));
    result.fill(Qt::white);

    Compositor layers(result);
    bool allocationFailed = false;
    // layers read whole, drawn with tiles missing, and not read at all (file, header
    // or pixels)
    quint64 whole = 0;
    quint64 damaged = 0;
    quint64 unreadable = 0;

    const std::uint64_t missing = doc.forEachLayerFile([&](sai::VirtualFileEntry &entry) {
        if(shuttingDown())
            return false;

        LayerHeader header;
        if(!sai::readLayerHeader(entry, header)) {
            ++unreadable;
            return true;
        }
        const bool sectionsEnd = sai::skipTaggedSections(entry);

        if(header.type == LayerHeader::blendLayer) {
            const QString warning = blendModeWarning(header.blendMode);
            if(!warning.isEmpty())
                qWarning().noquote() << warning;
            ++whole;
            return true;
        }
        if(header.type != LayerHeader::pixelLayer && header.type != LayerHeader::pixelLayer3) {
            layers.pushTransparent();
            ++whole;
            return true;
        }
        if(header.visible == 0) {
            ++whole;
            return true;
        }

        bool complete = false;
        std::vector<std::uint8_t> pixels =
            sectionsEnd ? decodeLayerTiles(header, entry, std::uint64_t(layerBytes), &complete) : std::vector<std::uint8_t>();
        // a damaged layer of which nothing shows was not read: a painting of nothing
        // else would pass for a blank canvas
        if(!complete && !pixels.empty() && !showsAnything(pixels))
            pixels.clear();
        // a layer without width or height has nothing to show and nothing missing
        const bool noPixels = sectionsEnd && (header.width == 0 || header.height == 0);
        if(noPixels || (!pixels.empty() && complete))
            ++whole;
        else if(!pixels.empty())
            ++damaged;
        else
            ++unreadable;
        if(pixels.empty()) {
            layers.pushTransparent();
            return true;
        }
        // painted at once, so the decoded buffer is used in place
        const QImage tile(pixels.data(), int(header.width), int(header.height), qsizetype(header.width) * 4, QImage::Format_ARGB32);
        const QPoint at(header.x, header.y);
        const qreal opacity = header.opacity / 100.0;

        // a first layer has nothing below: it is drawn on its own, unclipped
        const Compositor::Below below = layers.below();
        if(header.mergeBelow != 0 && below != Compositor::Below::None) {
            // merged into a transparent layer, clipped to its empty mask: nothing shows
            if(below == Compositor::Below::Image)
                paintLayer(layers.belowImage(), tile, at, opacity, &layers.belowImage());
            return true;
        }
        const bool clip = header.clipBelow != 0 && below != Compositor::Below::None;
        if(clip && below == Compositor::Below::Transparent) {
            layers.pushTransparent();
            return true;
        }
        QImage layer(full, QImage::Format_ARGB32_Premultiplied);
        if(layer.isNull()) {
            allocationFailed = true;
            return false;
        }
        layer.fill(Qt::transparent);
        paintLayer(layer, tile, at, opacity, clip ? &layers.belowImage() : nullptr);
        layers.push(std::move(layer));
        return true;
    });

    if(shuttingDown())
        return QImage();
    if(allocationFailed)
        return fail(QStringLiteral("Failed to allocate QImage."));
    unreadable += missing;

    // a white canvas alone would pass for a painting
    if(whole + damaged == 0 && unreadable == 0)
        return fail(QStringLiteral("The SAI file has no layers."));
    if(whole + damaged == 0)
        return fail(QStringLiteral("None of the %1 layers of the SAI file could be read.").arg(unreadable));

    layers.finish();
    if(damaged + unreadable > 0) {
        const QString why = QStringLiteral("%1 of the %2 layers of the SAI file could not be read in full.")
                                .arg(damaged + unreadable)
                                .arg(whole + damaged + unreadable);
        qWarning().noquote() << why << path;
        markPartial(result, why);
    }

    LMCImageCache::get().saveImageToCache(path, QString(), result);

    if(requestedSize.isEmpty())
        return result;
    return result.scaled(full.scaled(requestedSize, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio, scalingMode());
}
