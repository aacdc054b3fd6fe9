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
    explicit LMCScriptsImagesQML(QObject *parent = nullptr) : QObject(parent) {
        // queued from the decoding threads to the GUI thread
        connect(&LMCScriptsImages::get(), &LMCScriptsImages::animatedLearned, this, &LMCScriptsImagesQML::animatedLearned);
    }

    Q_INVOKABLE double getPixelDensity(QString modelName) { return LMCScriptsImages::get().getPixelDensity(modelName); }
    Q_INVOKABLE bool isItAnimated(QString path) { return LMCScriptsImages::get().isItAnimated(path); }
    Q_INVOKABLE bool isSVG(QString path) { return LMCScriptsImages::get().isSVG(path); }
    // at once, not on a worker: the reload that follows must not find the old entry
    Q_INVOKABLE void removeThumbnailFor(QString path) { LMCScriptsImages::get().removeThumbnailFor(path); }
    Q_INVOKABLE bool isPDFDocument(QString path) { return LMCScriptsImages::get().isPDFDocument(path); }
    Q_INVOKABLE bool isArchive(QString path) { return LMCScriptsImages::get().isArchive(path, false); }
    Q_INVOKABLE QStringList listArchiveContentWithoutThread(QString path) {
        return LMCScriptsImages::get().listArchiveContentWithoutThread(path, QString());
    }

    // star ratings and bar codes
    Q_INVOKABLE bool canHaveStarRating(QString path) { return LMCScriptsImages::get().canHaveStarRating(path); }
    Q_INVOKABLE int getStarRating(QString path) { return LMCScriptsImages::get().getStarRating(path); }
    Q_INVOKABLE bool setStarRating(int star, QString path) { return LMCScriptsImages::get().setStarRating(star, path); }
    Q_INVOKABLE QVariantList getZXingData(QString path) { return LMCScriptsImages::get().getZXingData(path); }

Q_SIGNALS:
    // a file shown as a still turned out to animate, or the other way round
    void animatedLearned(QString path, bool animated);
};
