#include "lmc_scriptsimages.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

LMCScriptsImages &LMCScriptsImages::get() {
    static LMCScriptsImages instance;
    return instance;
}

LMCScriptsImages::LMCScriptsImages() : QObject(nullptr) {}

double LMCScriptsImages::getPixelDensity(QString modelName) {
    Q_UNUSED(modelName)
    if(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return 1.0;
    return qApp->devicePixelRatio();
}

bool LMCScriptsImages::isItAnimated(QString path) {
    qDebug() << "args: path =" << path;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1;
}

bool LMCScriptsImages::isSVG(QString path) {
    qDebug() << "args: path =" << path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}
