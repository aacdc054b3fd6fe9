#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include "other/lmc_helper.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString LMCScriptsFilesPaths::cleanPath(QString path) {

    const bool network = path.startsWith(QLatin1String("//"));

    const QUrl url(path, QUrl::TolerantMode);
    if(url.isLocalFile())
        path = url.toLocalFile();
    else if(path.startsWith(QLatin1String("image://full/")))
        path = path.mid(13);
    else if(path.startsWith(QLatin1String("image://thumb/")))
        path = path.mid(14);

    const QFileInfo info(path);
    if(info.isSymLink() && QFileInfo::exists(info.symLinkTarget()))
        path = info.symLinkTarget();

    QString cleaned = QDir::cleanPath(path);
    if(network) {
        while(cleaned.startsWith(QLatin1Char('/')))
            cleaned.remove(0, 1);
        cleaned.prepend(QStringLiteral("//"));
    }
    return cleaned;
}

QString LMCScriptsFilesPaths::getFilename(QString fullpath) {
    if(fullpath.isEmpty())
        return QString();
    return QFileInfo(LMCHelper::getContainerFileFromPath(fullpath)).fileName();
}
