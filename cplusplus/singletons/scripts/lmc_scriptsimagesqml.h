#pragma once

#include "lmc_scriptsimages.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the image services: so far the one operation they have.
class LMCScriptsImagesQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsImages)
    QML_SINGLETON

public:
    explicit LMCScriptsImagesQML(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE double getPixelDensity(QString modelName) { return LMCScriptsImages::get().getPixelDensity(modelName); }
};
