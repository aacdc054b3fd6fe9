#include "images/provider/lmc_providersvg.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

QImage LMCProviderSVG::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {

    QSvgRenderer svg(id);
    if(!svg.isValid()) {
        qWarning() << "Error: invalid svg file";
        return QImage();
    }

    QSize natural = svg.defaultSize();
    // an SVG without width, height and view box reports 0 x 0: no size to go by
    if(natural.isEmpty())
        natural = QSize(512, 512);
    if(size != nullptr)
        *size = natural;

    QImage img;
    if(!requestedSize.isEmpty())
        img = QImage(natural.scaled(requestedSize, Qt::KeepAspectRatio), QImage::Format_ARGB32);
    else
        img = QImage(natural, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);

    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    svg.render(&painter);
    painter.end();

    return img;
}
