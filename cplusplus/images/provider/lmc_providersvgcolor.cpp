/*
 * Recolours an SVG after rendering it. The id is split into a colour and a path, LMCProviderSVG
 * draws the path, and the pixels are then rewritten in place. Fully transparent pixels stay as
 * they are, and an id without a colour gives the plain rendering.
 */
#include "images/provider/lmc_providersvgcolor.h"

#include "images/provider/lmc_providersvg.h"

#include <QColor>

QImage LMCProviderSVGColor::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {

    if(requestedSize == QSize(0, 0)) {
        QImage empty(1, 1, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }

    LMCProviderSVG svg;

    const QString separator = QStringLiteral(":://::");
    const qsizetype pos = id.indexOf(separator);
    if(pos < 0)
        return svg.requestImage(id, size, requestedSize);

    // For "red:://:::/x.svg" pos is 3 and the separator has 6 characters, so the path ":/x.svg"
    // starts at 9.
    const QColor color(id.left(pos));
    QImage img = svg.requestImage(id.mid(pos + separator.size()), size, requestedSize);
    // The loop reads each pixel as a 32-bit QRgb, so any other depth is returned uncoloured.
    if(img.isNull() || img.depth() != 32)
        return img;

    // The common rendering gives premultiplied pixels at the natural size; the
    // replacement colours must be stored in the same form.
    const bool premultiplied = img.format() == QImage::Format_ARGB32_Premultiplied;
    QRgb target = color.rgba();
    // Red (255,0,0) gives (0,255,255) at alpha 32, premultiplied to (0,32,32,32).
    QRgb inverse = qRgba(255 - color.red(), 255 - color.green(), 255 - color.blue(), 32);
    if(premultiplied) {
        target = qPremultiply(target);
        inverse = qPremultiply(inverse);
    }

    for(int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for(int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            if(qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255)
                line[x] = target;
            else if(qAlpha(p) != 0)
                line[x] = inverse;
        }
    }

    return img;
}
