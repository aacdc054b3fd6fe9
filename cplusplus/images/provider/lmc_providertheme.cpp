/*
 * Turns a desktop icon name into one of the built-in SVG resources and has LMCProviderSVG draw it.
 * The lookup goes from the specific to the general: file type, place, generic folder, unknown. The
 * first match decides, so the order of the tests matters.
 */
#include "images/provider/lmc_providertheme.h"

#include "images/provider/lmc_providersvg.h"

#include <QDebug>
#include <QFile>

LMCProviderTheme::LMCProviderTheme() : QQuickImageProvider(QQuickImageProvider::Image), m_svg(std::make_unique<LMCProviderSVG>()) {}

// Defined here because unique_ptr needs the complete LMCProviderSVG to delete it, and the header
// only declares that class.
LMCProviderTheme::~LMCProviderTheme() = default;

QString LMCProviderTheme::iconPathFor(const QString &id) {

    const QString name = id == QLatin1String("inode-directory") ? QStringLiteral("folder") : id.toLower();

    qDebug() << "Icon not found in theme, using fallback icon:" << name;

    const QString filetype = QStringLiteral(":/filetypes/") + name + QStringLiteral(".svg");
    if(name != QLatin1String("folder") && QFile::exists(filetype))
        return filetype;

    const QString place = QStringLiteral(":/other/filedialog-") + name + QStringLiteral(".svg");
    if(QFile::exists(place))
        return place;

    // A name such as "folder-abc" without an icon of its own ends here.
    if(name.contains(QLatin1String("folder")) || name.contains(QLatin1String("directory")))
        return QStringLiteral(":/other/filedialog-folder.svg");

    return QStringLiteral(":/filetypes/unknown.svg");
}

QImage LMCProviderTheme::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
    return m_svg->requestImage(iconPathFor(id), size, requestedSize);
}
