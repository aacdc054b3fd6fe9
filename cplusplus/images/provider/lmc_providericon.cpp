/*
 * Serves file type icons by mapping an id, a file name or a bare type, to an SVG in the resources
 * and letting the SVG provider it owns render that at the requested size. The lookup falls from
 * the whole name to the suffix to an "unknown" icon.
 */
#include "images/provider/lmc_providericon.h"

#include "images/provider/lmc_providersvg.h"

#include <QFile>

LMCProviderIcon::LMCProviderIcon() : QQuickImageProvider(QQuickImageProvider::Image), m_svg(std::make_unique<LMCProviderSVG>()) {}

LMCProviderIcon::~LMCProviderIcon() = default;

QString LMCProviderIcon::iconPathFor(const QString &id) {

    const QString name = id.toLower();
    const bool network = name.startsWith(QLatin1String("network_"));

    const QString direct = QStringLiteral(":/filetypes/") + name + QStringLiteral(".svg");
    if(QFile::exists(direct))
        return direct;

    if(name.contains(QLatin1Char('.'))) {
        const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        // The cut at the last dot loses the prefix, so it is put back: "network_a.ZIP" looks for
        // "network_zip.svg".
        const QString bySuffix = QStringLiteral(":/filetypes/") + (network ? QStringLiteral("network_") : QString()) + suffix + QStringLiteral(".svg");
        if(QFile::exists(bySuffix))
            return bySuffix;
    }

    return network ? QStringLiteral(":/filetypes/network_unknown.svg") : QStringLiteral(":/filetypes/unknown.svg");
}

QImage LMCProviderIcon::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
    return m_svg->requestImage(iconPathFor(id), size, requestedSize);
}
