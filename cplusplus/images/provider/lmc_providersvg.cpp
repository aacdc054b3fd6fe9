#include "images/provider/lmc_providersvg.h"

#include "images/lmc_rendersvg.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

QImage LMCProviderSVG::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {

    QSvgRenderer svg(id);
    if(!svg.isValid()) {
        qWarning() << "Error: invalid svg file";
        return QImage();
    }

    QSize natural;
    const QImage img = lmcRenderSvg(svg, requestedSize, natural);
    if(size != nullptr)
        *size = natural;
    return img;
}
