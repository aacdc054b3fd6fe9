#pragma once

#include "lmc_scriptsmetadata.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What QML sees of the metadata services: the orientation, the GPS texts of the map
// and the panels, and the face tags; every call goes straight through.
class LMCScriptsMetaDataQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsMetaData)
    QML_SINGLETON

public:
    explicit LMCScriptsMetaDataQML(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE int getExifOrientation(QString path) { return LMCScriptsMetaData::get().getExifOrientation(path); }
    Q_INVOKABLE QString convertGPSToDecimalForOpenStreetMap(QString gps) {
        return LMCScriptsMetaData::get().convertGPSToDecimalForOpenStreetMap(gps);
    }
    Q_INVOKABLE QString convertGPSDecimalToDegree(double lat, double lon) {
        return LMCScriptsMetaData::get().convertGPSDecimalToDegree(lat, lon);
    }
    Q_INVOKABLE bool areFaceTagsSupported(QString filename) { return LMCScriptsMetaData::get().areFaceTagsSupported(filename); }
    Q_INVOKABLE QVariantList getFaceTags(QString filename) { return LMCScriptsMetaData::get().getFaceTags(filename); }
    // false when the file kept what it held: the tagger tells the user
    Q_INVOKABLE bool setFaceTags(QString filename, QVariantList tags) { return LMCScriptsMetaData::get().setFaceTags(filename, tags); }
};
