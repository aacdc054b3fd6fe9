#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Renders a valid SVG at its own size, or fitted into a non-empty requested size.
// An SVG without width, height and view box reports 0 x 0: it renders at 512 x 512.
// naturalSize receives the size before fitting.
inline QImage lmcRenderSvg(QSvgRenderer &svg, const QSize &requestedSize, QSize &naturalSize) {
    naturalSize = svg.defaultSize();
    if(naturalSize.isEmpty())
        naturalSize = QSize(512, 512);

    QImage img;
    if(!requestedSize.isEmpty())
        img = QImage(naturalSize.scaled(requestedSize, Qt::KeepAspectRatio), QImage::Format_ARGB32);
    else
        img = QImage(naturalSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);

    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    svg.render(&painter);
    painter.end();
    return img;
}
