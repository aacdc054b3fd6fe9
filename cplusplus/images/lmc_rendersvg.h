#pragma once

#include "images/lmc_imagelimits.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Renders a valid SVG at its own size, or fitted into a non-empty requested size,
// and never beyond the largest texture or the allocation limit: a few bytes of SVG
// may claim any size. An SVG without width, height and view box reports 0 x 0: it
// renders at 512 x 512. naturalSize receives the size before fitting. A null image
// when even the bounded size cannot be allocated, or when the decode budget refuses
// it: refusal says why then.
inline QImage lmcRenderSvg(QSvgRenderer &svg, const QSize &requestedSize, QSize &naturalSize, QString &refusal) {
    naturalSize = svg.defaultSize();
    if(naturalSize.isEmpty())
        naturalSize = QSize(512, 512);

    const QSize wanted = requestedSize.isEmpty() ? naturalSize : naturalSize.scaled(requestedSize, Qt::KeepAspectRatio);
    const QSize size = LMCImageLimits::fitted(wanted, 4, LMCImageLimits::textureSide(), LMCImageLimits::fallbackLimitMB);

    const LMCDecodeReservation reservation = LMCDecodeBudget::get().reserve(qint64(size.width()) * size.height() * 4, refusal);
    if(!refusal.isEmpty())
        return QImage();
    QImage img(size, requestedSize.isEmpty() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    if(img.isNull())
        return img;
    img.fill(Qt::transparent);

    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    svg.render(&painter);
    painter.end();
    return img;
}
