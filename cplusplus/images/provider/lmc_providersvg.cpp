#include "images/provider/lmc_providersvg.h"

#include "images/lmc_rendersvg.h"
#include "images/lmc_svgsafe.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

QImage LMCProviderSVG::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {

    // A path arrives percent-encoded where it holds characters that an address would
    // read otherwise ("#", "?", "%"); the engine leaves those encoded.
    const QString path = id.contains(QLatin1Char('%')) ? QUrl::fromPercentEncoding(id.toUtf8()) : id;
    QSvgRenderer svg;
    LMCDecodeReservation pictures;
    QString why = LMCSvgSafe::load(path, svg, &pictures);
    if(!why.isEmpty()) {
        qWarning() << "Error: invalid svg file";
        qDebug().noquote() << why << path;
        return QImage();
    }

    QSize natural;
    const QImage img = lmcRenderSvg(svg, requestedSize, natural, why);
    if(!why.isEmpty())
        qWarning().noquote() << why << path;
    if(size != nullptr)
        *size = natural;
    return img;
}
