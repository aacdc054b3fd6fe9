#include "lmc_scriptsimages.h"

#include <QGuiApplication>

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
