#pragma once

#include "lmc_scriptsimages.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the image services.
class LMCScriptsImagesQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsImages)
    QML_SINGLETON

public:
    explicit LMCScriptsImagesQML(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE double getPixelDensity(QString modelName) { return LMCScriptsImages::get().getPixelDensity(modelName); }
    Q_INVOKABLE bool isItAnimated(QString path) { return LMCScriptsImages::get().isItAnimated(path); }
    Q_INVOKABLE bool isSVG(QString path) { return LMCScriptsImages::get().isSVG(path); }
};
