#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The one bound on what a plug-in or renderer allocates for a picture: the
// process-wide allocation limit of QImageReader (in MB, 0 for none), against the
// bytes a pixel really takes in what is allocated: 8 for a 16-bit RGBA decode, the
// sum of every full-size buffer a compositor keeps at once. Checked before the
// allocation, from the header, so a forged or hostile file never gets its claim.
class LMCImageLimits {

public:
    // The limit in bytes; fallbackMB when none is set (0: no bound at all).
    static qint64 limitBytes(int fallbackMB = 0);

    // Empty when width x height pixels of bytesPerPixel fit the limit (or fallbackMB
    // when none is set), else why the picture is refused.
    static QString refusal(qint64 width, qint64 height, int bytesPerPixel, int fallbackMB = 0);
    static QString refusal(const QSize &size, int bytesPerPixel, int fallbackMB = 0) {
        return refusal(size.width(), size.height(), bytesPerPixel, fallbackMB);
    }

    // The most pixels of bytesPerPixel the limit holds; fallbackMB when none is set,
    // and without either as many as a QImage can address.
    static qint64 maxPixels(int bytesPerPixel, int fallbackMB);

    // What a decoder allocates a pixel in this format: 4 for an unknown one. Inline, so
    // that code built without the rest of the image service shares the rule.
    static int bytesPerPixel(QImage::Format format) {
        if(format == QImage::Format_Invalid)
            return 4;
        // depth in bits; one- and eight-bit pictures are widened to 32 bits for the view
        const int depth = int(QImage::toPixelFormat(format).bitsPerPixel());
        return qMax(4, (depth + 7) / 8);
    }

    // The size scaled down, aspect ratio kept, until its pixels of bytesPerPixel fit
    // the limit (or fallbackMB) and neither side exceeds maxSide (no bound when 0).
    // At least 1 x 1; an empty size stays as it is.
    static QSize fitted(const QSize &size, int bytesPerPixel, int maxSide, int fallbackMB);

    // The largest side of a texture the view can draw; 16384 while it is unknown.
    static int textureSide();

    // What renderers assume when no allocation limit is set.
    static constexpr int fallbackLimitMB = 2048;
};
