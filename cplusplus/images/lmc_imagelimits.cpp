#include "images/lmc_imagelimits.h"

#include "singletons/scripts/lmc_scriptsimages.h"

#include <QImageReader>

#include <climits>
#include <cmath>

qint64 LMCImageLimits::limitBytes(int fallbackMB) {
    const int mb = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : fallbackMB;
    return qint64(qMax(0, mb)) * 1024 * 1024;
}

QString LMCImageLimits::refusal(qint64 width, qint64 height, int bytesPerPixel, int fallbackMB) {
    const qint64 limit = limitBytes(fallbackMB);
    if(limit <= 0)
        return QString();
    // sides beyond 2^31 cannot come from a header we read; the product stays in range
    const qint64 w = qBound(qint64(0), width, qint64(INT_MAX));
    const qint64 h = qBound(qint64(0), height, qint64(INT_MAX));
    if(w == 0 || h == 0 || w * h <= limit / qMax(1, bytesPerPixel))
        return QString();
    return QStringLiteral("Image too large: %1 x %2 pixels exceed the memory limit of %3 MB").arg(width).arg(height).arg(limit >> 20);
}

qint64 LMCImageLimits::maxPixels(int bytesPerPixel, int fallbackMB) {
    const qint64 limit = limitBytes(fallbackMB);
    return (limit > 0 ? limit : qint64(INT_MAX)) / qMax(1, bytesPerPixel);
}

QSize LMCImageLimits::fitted(const QSize &size, int bytesPerPixel, int maxSide, int fallbackMB) {
    if(size.isEmpty())
        return size;
    double w = size.width();
    double h = size.height();
    if(maxSide > 0 && (w > maxSide || h > maxSide)) {
        const double f = qMin(maxSide / w, maxSide / h);
        w *= f;
        h *= f;
    }
    const double pixels = double(maxPixels(bytesPerPixel, fallbackMB));
    if(w * h > pixels) {
        const double f = std::sqrt(pixels / (w * h));
        w *= f;
        h *= f;
    }
    return QSize(qMax(1, int(std::floor(w + 1e-6))), qMax(1, int(std::floor(h + 1e-6))));
}

int LMCImageLimits::textureSide() {
    const int side = LMCScriptsImages::get().knownMaxTextureLimit();
    return side > 0 ? side : 16384;
}
