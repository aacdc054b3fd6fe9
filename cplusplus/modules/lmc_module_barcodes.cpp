#include "other/lmc_modules.h"
#include "singletons/scripts/lmc_barcodemodule.h"

#include <QDebug>
#include <QPoint>

// the text of a result as UTF-8, not as a wide string
#define ZX_USE_UTF8
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>

#include <exception>

namespace {

// the caller hands no empty image
QVariantList readBarcodes(const QImage &source) {

    // zxing-cpp 1.4 knows no formats with alpha: the alpha byte is skipped as padding
    QImage img = source;
    ZXing::ImageFormat format = ZXing::ImageFormat::Lum;
    switch(img.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB;
        break;
    case QImage::Format_RGB888:
        format = ZXing::ImageFormat::RGB;
        break;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        format = ZXing::ImageFormat::RGBX;
        break;
    case QImage::Format_Grayscale8:
        break;
    default:
        // everything else, premultiplied pixels included, is read as grey
        img = img.convertToFormat(QImage::Format_Grayscale8);
        break;
    }

    const ZXing::ImageView view(img.constBits(), img.width(), img.height(), format, int(img.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setMaxNumberOfSymbols(10);

    ZXing::Results results;
    try {
        results = ZXing::ReadBarcodes(view, hints);
    } catch(const std::exception &e) {
        qWarning() << "ERROR reading bar codes (caught exception):" << e.what();
        return {};
    }

    QVariantList ret;
    ret.reserve(qsizetype(results.size()) * 3);
    for(const ZXing::Result &r : results) {
        const ZXing::Position &pos = r.position();
        const QPoint topLeft(pos.topLeft().x, pos.topLeft().y);
        const QPoint bottomRight(pos.bottomRight().x, pos.bottomRight().y);
        ret << QString::fromStdString(r.text()) << topLeft << (bottomRight - topLeft);
    }
    return ret;
}

const LMCBarcodeModule barcodeModule{&readBarcodes};

} // namespace

LUMENTO_MODULE(barcodes, "lumento_module_barcodes", barcodeModule)
